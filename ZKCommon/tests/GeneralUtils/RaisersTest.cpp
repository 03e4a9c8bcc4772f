#include "ZKCommon/GeneralUtils/Raisers.h"

#include "ZKCommon/Error/ArtException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace raisers_test {

TEST(Raisers, PointerRaisersThrowArtExceptionsWithEmptyText)
{
    struct Case
    {
        void (*raise)(const char*, const char*, unsigned int);
        ExceptionType type;
    };
    for (const Case& c : {Case{&NullPointerRaiser::Throw, ExceptionType(272000004)},
                          Case{&BadPointerRaiser::Throw, ExceptionType(272000005)}}) {
        try {
            c.raise("mOwner", "Owner.cpp", 42);
            FAIL() << "no exception";
        } catch (const ArtException& raised) {
            EXPECT_EQ(raised.getExceptionType(), c.type);
            EXPECT_STREQ(raised.what(), "");
            EXPECT_STREQ(raised.getFile(), "Owner.cpp");
            EXPECT_EQ(raised.getLine(), 42);
        }
    }
}

TEST(Raisers, StdRaiserNamesExpressionFileAndLine)
{
    try {
        StdRaiser<std::runtime_error>::Throw("type != 0", "Streamable.cpp", 118);
        FAIL() << "no exception";
    } catch (const std::runtime_error& raised) {
        EXPECT_STREQ(raised.what(), "Expression type != 0 failed in Streamable.cpp, line: 118");
    }
}

TEST(Raisers, CheckMacrosThrowOnlyWhenTheCheckFails)
{
    int value = 0;
    int* present = &value;
    int* missing = nullptr;
    EXPECT_NO_THROW(ZK_THROW_IF_NULL(present));
    EXPECT_THROW(ZK_THROW_IF_NULL(missing), ArtException);

    const int type = 0;
    EXPECT_NO_THROW(ZK_THROW_UNLESS(type == 0));
    try {
        ZK_THROW_UNLESS(type != 0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& raised) {
        EXPECT_EQ(std::string(raised.what()).rfind("Expression type != 0 failed in ", 0), 0u);
    }
}

} // namespace raisers_test
