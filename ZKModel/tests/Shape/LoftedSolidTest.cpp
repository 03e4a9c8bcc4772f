#include "ZKModel/Shape/LoftedSolid.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <gtest/gtest.h>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace lofted_solid_test {

using polyline_test_support::outline;
constexpr double kPi = std::numbers::pi;

Surface planeAt(double height)
{
    return Surface::makePlane(Location3(0, 0, height), Vector3(0, 0, 1), Vector3(1, 0, 0));
}

std::unique_ptr<polyLine> rectangle(double x0, double y0, double x1, double y1)
{
    return outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Holes run the other way round than their outline.
std::unique_ptr<polyLine> hole(double x0, double y0, double x1, double y1)
{
    return outline({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
}

std::unique_ptr<polyLine> circle(double radius)
{
    auto result = std::make_unique<polyLine>();
    result->pAdd(new cirArc(location(0, 0), radius, 0.0, kPi, false));
    result->pAdd(new cirArc(location(0, 0), radius, kPi, 2.0 * kPi, false));
    result->closePoly(true);
    return result;
}

struct FaceCounts
{
    int planes = 0;
    int cylinders = 0;
    int others = 0;
    int total() const { return planes + cylinders + others; }
};

FaceCounts countFaces(TopoDS_Shape const& shape)
{
    FaceCounts counts;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        Handle(Geom_Surface) const surface = BRep_Tool::Surface(TopoDS::Face(it.Current()));
        if (surface->IsKind(STANDARD_TYPE(Geom_Plane)))
            ++counts.planes;
        else if (surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
            ++counts.cylinders;
        else
            ++counts.others;
    }
    return counts;
}

double volumeOf(TopoDS_Shape const& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return std::abs(properties.Mass());
}

int wireCount(TopoDS_Face const& face)
{
    int count = 0;
    for (TopoDS_Iterator it(face); it.More(); it.Next())
        ++count;
    return count;
}


TEST(LoftedSolidTest, RectanglesOnParallelPlanesMakeABox)
{
    Surface bottomPlane = planeAt(0.0);
    Surface topPlane = planeAt(5.0);
    auto bottom = rectangle(0, 0, 4, 3);
    auto top = rectangle(0, 0, 4, 3);
    LoftedSolid const loft(bottom.get(), top.get(), &bottomPlane, &topPlane);
    FaceCounts const faces = countFaces(loft.getSolid());
    EXPECT_EQ(faces.planes, 6);
    EXPECT_EQ(faces.total(), 6);
    EXPECT_NEAR(volumeOf(loft.getSolid()), 60.0, 1e-6);
}

TEST(LoftedSolidTest, OutlinesWithDifferentEdgeCountsGiveOnlyTheCaps)
{
    Surface bottomPlane = planeAt(0.0);
    Surface topPlane = planeAt(5.0);
    auto bottom = rectangle(0, 0, 4, 3);
    auto top = outline({{0, 0}, {2, -1}, {4, 0}, {4, 3}, {0, 3}});
    LoftedSolid const loft(bottom.get(), top.get(), &bottomPlane, &topPlane);
    EXPECT_EQ(countFaces(loft.getSolid()).total(), 2);
}

// Circles above each other on one axis: cylindrical sides for equal radii, ruled ones for a smaller top.
TEST(LoftedSolidTest, CirclesOnOneAxisMakeACylinderOrAConeFrustum)
{
    struct Case
    {
        double topRadius;
        int cylinders;
        int others;
        double volume;
    };
    double const height = 10.0;
    for (Case const c : {Case{3.0, 2, 0, kPi * 9.0 * height},
                         Case{1.5, 0, 2, kPi * height / 3.0 * (9.0 + 4.5 + 2.25)}}) {
        SCOPED_TRACE(c.topRadius);
        Surface bottomPlane = planeAt(0.0);
        Surface topPlane = planeAt(height);
        auto bottom = circle(3.0);
        auto top = circle(c.topRadius);
        LoftedSolid const loft(bottom.get(), top.get(), &bottomPlane, &topPlane);
        FaceCounts const faces = countFaces(loft.getSolid());
        EXPECT_EQ(faces.planes, 2);
        EXPECT_EQ(faces.cylinders, c.cylinders);
        EXPECT_EQ(faces.others, c.others);
        EXPECT_NEAR(volumeOf(loft.getSolid()), c.volume, c.volume * 1e-6);
    }
}

TEST(LoftedSolidTest, OutlineWithAHoleGivesCapsWithTwoWiresAndInnerSides)
{
    Surface bottomPlane = planeAt(0.0);
    Surface topPlane = planeAt(2.0);
    auto bottom = rectangle(0, 0, 10, 10);
    auto top = rectangle(0, 0, 10, 10);
    auto bottomHole = hole(4, 4, 6, 6);
    auto topHole = hole(4, 4, 6, 6);
    bottom->setContained(bottomHole.get());
    top->setContained(topHole.get());
    LoftedSolid const loft(bottom.get(), top.get(), &bottomPlane, &topPlane);
    bottom->setContained(nullptr);
    top->setContained(nullptr);

    EXPECT_EQ(countFaces(loft.getSolid()).planes, 10);
    int capsWithTwoWires = 0;
    for (TopExp_Explorer it(loft.getSolid(), TopAbs_FACE); it.More(); it.Next())
        capsWithTwoWires += wireCount(TopoDS::Face(it.Current())) == 2 ? 1 : 0;
    EXPECT_EQ(capsWithTwoWires, 2);
    EXPECT_NEAR(volumeOf(loft.getSolid()), (100.0 - 4.0) * 2.0, 1e-6);
}

// A corner drawn twice on both outlines gives a pair of collapsed edges: no side face for it.
TEST(LoftedSolidTest, EdgesCollapsedOnBothOutlinesGetNoSideFace)
{
    Surface bottomPlane = planeAt(0.0);
    Surface topPlane = planeAt(5.0);
    auto bottom = outline({{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 3}});
    auto top = outline({{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 3}});
    LoftedSolid const loft(bottom.get(), top.get(), &bottomPlane, &topPlane);
    EXPECT_EQ(countFaces(loft.getSolid()).total(), 6);
    EXPECT_NEAR(volumeOf(loft.getSolid()), 60.0, 1e-6);
}

TEST(PolylineToFaceTest, FaceCoversTheOutlineLessItsHoles)
{
    Surface plane = planeAt(3.0);
    auto outer = rectangle(0, 0, 10, 10);
    auto inner = hole(2, 2, 5, 5);
    outer->setContained(inner.get());
    PolylineToFace const made(outer.get(), &plane);
    outer->setContained(nullptr);
    EXPECT_EQ(wireCount(made.getFace()), 2);
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(made.getFace(), properties);
    EXPECT_NEAR(std::abs(properties.Mass()), 91.0, 1e-6);
}

} // namespace lofted_solid_test
