#include "ZKCommon/GeneralUtils/isPointerBad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace is_pointer_bad_test {

const void* address(std::uintptr_t value)
{
    return reinterpret_cast<const void*>(value);
}

TEST(IsPointerBadTest, NullAndKernelAddressesAreBad)
{
    EXPECT_TRUE(isPointerBad(nullptr));
    EXPECT_TRUE(isPointerBad(address(0x8000000000000000u)));
    EXPECT_TRUE(isPointerBad(address(0xFFFF800000000000u)));
    EXPECT_TRUE(isPointerBad(address(0xFFFFFFFFFFFFFFF0u)));
}

TEST(IsPointerBadTest, UserAddressesAreGood)
{
    const auto heap = std::make_unique<int>(1);
    int stack = 0;
    EXPECT_FALSE(isPointerBad(heap.get()));
    EXPECT_FALSE(isPointerBad(&stack));
    EXPECT_FALSE(isPointerBad(address(0x80000000u)));
    EXPECT_FALSE(isPointerBad(address(0x00007FFFFFFFF000u)));
}

} // namespace is_pointer_bad_test
