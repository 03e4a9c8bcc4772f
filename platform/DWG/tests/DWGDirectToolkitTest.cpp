// The dimension lines that aligned and rotated dimensions compute from their definition points.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/DWG/DWGDirectToolkit.h"

namespace dwg_direct_toolkit_test {

using namespace DWGDirectToolkit;

void expectPoint(const Point3& actual, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.z, z, 1e-9);
}

TEST(DWGDirectToolkitTest, AnAlignedDimensionLineRunsParallelToItsPointsThroughTheDimensionLinePoint)
{
    struct Case
    {
        const char* name;
        Point3 dimLinePoint;
        double offsetY;
    };
    for (const Case& c : {Case{"on the baseline", {4, 0, 0}, 0.0}, Case{"to the left", {3, 5, 0}, 5.0},
                          Case{"to the right", {20, -2, 0}, -2.0}}) {
        SCOPED_TRACE(c.name);
        AlignedDimension dimension;
        dimension.setXLine1Point({0, 0, 7});
        dimension.setXLine2Point({10, 0, 7});
        dimension.setDimLinePoint(c.dimLinePoint);
        const Segment3 line = dimension.getDimensionLine();
        expectPoint(line.start, 0, c.offsetY, 7);
        expectPoint(line.end, 10, c.offsetY, 7);
    }
}

TEST(DWGDirectToolkitTest, ARotatedDimensionMeasuresTheProjectionOnItsDirection)
{
    RotatedDimension dimension;
    dimension.setXLine1Point({0, 0, 0});
    dimension.setXLine2Point({10, 4, 0});
    dimension.setDimLinePoint({0, 6, 0});
    const Segment3 horizontal = dimension.getDimensionLine();
    expectPoint(horizontal.start, 0, 6);
    expectPoint(horizontal.end, 10, 6);

    dimension.setXLine2Point({10, 0, 0});
    dimension.setRotation(M_PI / 2.0);
    const Segment3 across = dimension.getDimensionLine();
    EXPECT_NEAR(std::hypot(across.end.x - across.start.x, across.end.y - across.start.y), 0.0, 1e-9);
}

} // namespace dwg_direct_toolkit_test
