#include <gtest/gtest.h>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Dimension/dimenLineBox2.h"

namespace {

// A box 10 long along +x from (0, 0), 4 wide.
box2 numberBox()
{
    box2 box;
    box.setOrientation(vector(1.0, 0.0, 1.0));
    box.setLength(10.0);
    box.setWidth(4.0);
    return box;
}

TEST(box2Test, IsNearMeasuresHowFarOutsideThePointLies)
{
    struct Case
    {
        location point;
        double tolerance;
        bool near;
        double distance;
    };
    const Case cases[] = {
        {{12.0, 1.0}, 3.0, true, 2.0},  // beyond the end by 2, beside the axis by 1
        {{5.0, 1.0}, 0.0, true, 0.0},   // inside
        {{5.0, 3.5}, 2.0, true, 1.5},   // beside the box by 1.5
        {{5.0, 5.0}, 3.0, false, -1.0}, // on the widened edge: not near
        {{-2.5, 0.0}, 3.0, true, 2.5},  // before the start
        {{5.0, 2.5}, -1.0, false, -1.0}, // a negative tolerance counts as 0
    };
    const box2 box = numberBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.pGetx() << "," << c.point.pGety());
        double distance = -1.0;
        EXPECT_EQ(box.isNear(c.point, c.tolerance, distance), c.near);
        EXPECT_DOUBLE_EQ(distance, c.distance);
    }
}

TEST(box2Test, TheCornersGrowTheTargetWithoutHeight)
{
    box2 box = numberBox();
    box.setLocation(location(1.0, 1.0));
    BoundingBox target(BoundingBox::planOnly, false, true);
    target.include(Location3(0.0, 0.0, 5.0));
    box.includeInBoundingBox(target);
    EXPECT_EQ(target.getXmin(), 0.0);
    EXPECT_EQ(target.getXmax(), 11.0);
    EXPECT_EQ(target.getYmin(), -1.0);
    EXPECT_EQ(target.getYmax(), 3.0);
    EXPECT_EQ(target.getType(), BoundingBox::planOnly);
}

} // namespace
