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

// A three-point angular dimension about the origin with the arc point at the angle, radius 10.
Angular3PtDimension angular(double arcDegrees, Point3 first, Point3 second)
{
    Angular3PtDimension dimension;
    const double a = arcDegrees * M_PI / 180.0;
    dimension.setCenterPoint({0, 0, 0});
    dimension.setArcPoint({10 * std::cos(a), 10 * std::sin(a), 0});
    dimension.setXLine1Point(first);
    dimension.setXLine2Point(second);
    dimension.setDimexe(1.0);
    dimension.setDimexo(0.5);
    return dimension;
}

Point3 atDegrees(double degrees, double radius)
{
    const double a = degrees * M_PI / 180.0;
    return {radius * std::cos(a), radius * std::sin(a), 0};
}

TEST(DWGDirectToolkitTest, AnAngularDimensionLineJoinsTheExtensionRaysAtTheArcRadius)
{
    const Angular3PtDimension dimension = angular(45, {5, 0, 0}, {0, 5, 0});
    EXPECT_NEAR(dimension.getRadius(), 10.0, 1e-9);
    const Segment3 line = dimension.getDimensionLine();
    expectPoint(line.start, 10, 0);
    expectPoint(line.end, 0, 10);
    const Segment3 first = dimension.getFirstExtension();
    expectPoint(first.start, 5.5, 0);
    expectPoint(first.end, 11, 0);
    const Segment3 second = dimension.getSecondExtension();
    expectPoint(second.start, 0, 5.5);
    expectPoint(second.end, 0, 11);
    EXPECT_NEAR(dimension.getStartAngle(), 0.0, 1e-9);
    EXPECT_NEAR(dimension.getEndAngle(), M_PI / 2.0, 1e-9);
}

TEST(DWGDirectToolkitTest, AnArcOutsideTheAngleFromTheFirstToTheSecondLineSwapsTheExtensionLines)
{
    struct Case
    {
        double arc;
        bool swapped;
    };
    for (const Case& c : {Case{350, false}, Case{10, true}, Case{0, true}, Case{345, false}, Case{300, true}}) {
        SCOPED_TRACE(c.arc);
        const Angular3PtDimension dimension = angular(c.arc, atDegrees(340, 5), atDegrees(20, 5));
        const Point3 firstOrigin = dimension.getFirstExtension().start;
        const Point3 expected = atDegrees(c.swapped ? 20 : 340, 5.5);
        expectPoint(firstOrigin, expected.x, expected.y);
    }
}

TEST(DWGDirectToolkitTest, AnArcNearerTheCentreThanTheOriginTurnsTheExtensionLineAround)
{
    const Angular3PtDimension dimension = angular(45, {20, 0, 0}, {0, 5, 0});
    const Segment3 first = dimension.getFirstExtension();
    expectPoint(first.start, 11, 0);
    expectPoint(first.end, 20.5, 0);
}

} // namespace dwg_direct_toolkit_test
