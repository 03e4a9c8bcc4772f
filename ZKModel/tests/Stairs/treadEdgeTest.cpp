// The record of a tread outline edge: two flags in one stored byte.

#include <gtest/gtest.h>

#include <memory>

#include "ZKModel/Stairs/treadEdge.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace tread_edge_test {

using container_test_support::Reader;
using container_test_support::written;

TEST(treadEdgeTest, TheFlagsRoundTripThroughOneByteAndOtherBitsAreDropped)
{
    const struct
    {
        std::uint8_t stored;
        bool nose;
        bool back;
    } cases[] = {{0x00, false, false}, {0x01, true, false}, {0x02, false, true}, {0xFF, true, true},
                 {0xFC, false, false}};
    for (const auto& c : cases) {
        Reader reader(testsupport::ByteBuilder().u8(c.stored).bytes());
        treadEdge edge;
        edge.read(reader.stream);
        EXPECT_EQ(edge.isNoseEdge(), c.nose) << int(c.stored);
        EXPECT_EQ(edge.isTreadBackEdge(), c.back) << int(c.stored);
        EXPECT_TRUE(reader.atEnd());
        const std::uint8_t kept = c.stored & 0x03;
        EXPECT_EQ(written([&](baseIOStream& stream) { edge.write(stream); }), std::vector<std::uint8_t>{kept});
    }
}

TEST(treadEdgeTest, CopiesAndAssignmentsTakeBothFlags)
{
    treadEdge edge;
    EXPECT_EQ(edge.which(), 279);
    edge.setNoseEdge(true);
    edge.setTreadBackEdge(true);
    edge.setNoseEdge(false);
    std::unique_ptr<utility> copy(edge.makeCopy());
    auto* copied = dynamic_cast<treadEdge*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->isNoseEdge());
    EXPECT_TRUE(copied->isTreadBackEdge());

    treadEdge other;
    other.setNoseEdge(true);
    copied->assignu(&other);
    EXPECT_TRUE(copied->isNoseEdge());
    EXPECT_FALSE(copied->isTreadBackEdge());
}

} // namespace tread_edge_test
