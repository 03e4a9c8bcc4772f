#include <gtest/gtest.h>

#include <vector>

#include "ZKCommon/Geometry/Box2D.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace box_2d_test {

using geometry_test_support::readFromBytes;
using geometry_test_support::writtenBytes;
using testsupport::ByteBuilder;

Box2D sampleBox()
{
    Box2D box;
    box.setOrigin(location(1, 1));
    box.setXDelta(vector(3.0, 0.0));
    box.setYDelta(vector(0.0, 2.0));
    return box;
}

TEST(Box2DTest, CenterAndCornersOfAParallelogram)
{
    const Box2D box = sampleBox();
    EXPECT_EQ(box.getCenter(), location(2.5, 2));
    std::vector<location> corners{location(9, 9)};
    box.getCornerLocs(corners);
    EXPECT_EQ(corners, (std::vector<location>{location(4, 1), location(4, 3), location(1, 3), location(1, 1)}));
}

TEST(Box2DTest, EmptyOnlyWhenBothDeltasVanish)
{
    Box2D box;
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.getXDelta(), vector());
    box = sampleBox();
    box.setXDelta(vector(0.0, 0.0));
    EXPECT_FALSE(box.isEmpty());
    box.setYDelta(vector(1.0, 0.0, 1e-17));
    EXPECT_TRUE(box.isEmpty());
}

TEST(Box2DTest, StreamHoldsOriginAndBothDeltas)
{
    const Box2D box = sampleBox();
    const auto expected = ByteBuilder()
                              .f64(1)
                              .f64(1)
                              .f64(1)
                              .f64(0)
                              .f64(3)
                              .f64(0)
                              .f64(1)
                              .f64(2)
                              .bytes();
    ASSERT_EQ(expected.size(), 64u);
    EXPECT_EQ(writtenBytes(box), expected);

    Box2D read;
    EXPECT_EQ(readFromBytes(expected, currentStreamVersion, read), 64u);
    EXPECT_EQ(read.getOrigin(), box.getOrigin());
    EXPECT_EQ(read.getXDelta(), box.getXDelta());
    EXPECT_EQ(read.getYDelta(), box.getYDelta());
}

} // namespace box_2d_test
