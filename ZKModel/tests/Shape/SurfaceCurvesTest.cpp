#include "ZKModel/Shape/Surface.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <Geom2d_Circle.hxx>
#include <Standard_Failure.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Ax3.hxx>
#include <gp_GTrsf2d.hxx>
#include <gtest/gtest.h>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Shape/ParametricTransform.h"

namespace surface_curves_test {

constexpr double kNear = 1e-9;
constexpr double kPi = std::numbers::pi;

std::shared_ptr<ParametricTransform> affine(double m11, double m22, double tx = 0.0, double ty = 0.0)
{
    gp_GTrsf2d t;
    t.SetValue(1, 1, m11);
    t.SetValue(2, 2, m22);
    t.SetTranslationPart(gp_XY(tx, ty));
    auto mapping = std::make_shared<ParametricTransform>();
    mapping->setTransform(t);
    return mapping;
}

Surface planeWith(std::shared_ptr<ParametricMapping> const& mapping)
{
    Surface plane;
    plane.setParametricMapping(mapping);
    return plane;
}

void expectAt(gp_Pnt2d const& actual, gp_Pnt2d const& expected)
{
    EXPECT_NEAR(actual.X(), expected.X(), 1e-9);
    EXPECT_NEAR(actual.Y(), expected.Y(), 1e-9);
}

void expectAt(location const& actual, location const& expected)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9);
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9);
}

bool isDirect(Geom2d_Conic const& conic)
{
    return conic.XAxis().Direction().Crossed(conic.YAxis().Direction()) > 0.0;
}


TEST(SurfaceCurvesTest, StraightLineRunsFromItsEndBackToItsStartAndComesBack)
{
    Surface const plane;
    Line const line(pvector(location(0, 0), location(10, 0)));
    double first = -1.0;
    double last = -1.0;
    Handle(Geom2d_Curve) const curve = plane.makeCurve(line, first, last);
    auto const straight = Handle(Geom2d_Line)::DownCast(curve);
    ASSERT_FALSE(straight.IsNull());
    expectAt(straight->Location(), gp_Pnt2d(10, 0));
    EXPECT_NEAR(straight->Direction().X(), -1.0, kNear);
    EXPECT_NEAR(straight->Direction().Y(), 0.0, kNear);
    EXPECT_EQ(first, 0.0);
    EXPECT_NEAR(last, 10.0, kNear);

    std::unique_ptr<Line> const back = plane.fromCurve(curve, first, last);
    EXPECT_EQ(dynamic_cast<cirArc*>(back.get()), nullptr);
    expectAt(back->getLoc(0), location(0, 0));
    expectAt(back->getLoc(1), location(10, 0));
}

TEST(SurfaceCurvesTest, CounterClockwiseQuarterArcBecomesAnIndirectCircleFromEndOneToEndZero)
{
    Surface const plane;
    cirArc const arc(location(0, 0), 2.0, 0.0, kPi / 2.0, false);
    ASSERT_EQ(arc.getSide(), 1);
    double first = 0.0;
    double last = 0.0;
    auto const circle = Handle(Geom2d_Circle)::DownCast(plane.makeCurve(arc, first, last));
    ASSERT_FALSE(circle.IsNull());
    EXPECT_NEAR(circle->Radius(), 2.0, kNear);
    EXPECT_FALSE(isDirect(*circle));
    EXPECT_NEAR(first, 3.0 * kPi / 2.0, kNear);
    EXPECT_NEAR(last, 2.0 * kPi, kNear);
    expectAt(circle->Value(first), gp_Pnt2d(0, 2));
    expectAt(circle->Value(last), gp_Pnt2d(2, 0));
}

// Under every mapping the curve runs from the arc's end 1 (at first) to its end 0 (at last). Mirrors flip the
// sense of the circle. fromCurve gives back an arc with the same ends and side when both scales are equal;
// under a mirror in one direction only it gives the chord between the same ends.
TEST(SurfaceCurvesTest, ArcCurvesFollowTheMappingAndComeBackAsTheSameArc)
{
    struct Case
    {
        char const* name;
        double m11;
        double m22;
        bool side0;
        bool expectDirect;
        bool expectArcBack;
    };
    for (Case const c :
         {Case{"identity ccw", 1, 1, false, false, true}, Case{"identity cw", 1, 1, true, true, true},
          Case{"mirror in v", 1, -1, false, true, false}, Case{"mirror in u", -1, 1, false, true, false},
          Case{"turned half", -1, -1, false, false, true}, Case{"turned half cw", -1, -1, true, true, true},
          Case{"scaled", 3, 3, true, true, true}}) {
        SCOPED_TRACE(c.name);
        Surface const plane = planeWith(affine(c.m11, c.m22, 5.0, -2.0));
        cirArc const arc(location(1, 1), 2.0, 0.3, 1.9, c.side0);
        double first = 0.0;
        double last = 0.0;
        Handle(Geom2d_Curve) const curve = plane.makeCurve(arc, first, last);
        auto const circle = Handle(Geom2d_Circle)::DownCast(curve);
        ASSERT_FALSE(circle.IsNull());
        EXPECT_EQ(isDirect(*circle), c.expectDirect);
        EXPECT_LT(first, last);
        expectAt(circle->Value(first), plane.transformParametric(arc.getLoc(1)));
        expectAt(circle->Value(last), plane.transformParametric(arc.getLoc(0)));

        std::unique_ptr<Line> const back = plane.fromCurve(curve, first, last);
        expectAt(back->getLoc(0), arc.getLoc(0));
        expectAt(back->getLoc(1), arc.getLoc(1));
        auto const* backArc = dynamic_cast<cirArc const*>(back.get());
        EXPECT_EQ(backArc != nullptr, c.expectArcBack);
        if (backArc != nullptr) {
            EXPECT_EQ(backArc->getSide(), arc.getSide());
            EXPECT_NEAR(backArc->getArcRadius(), 2.0, kNear);
        }
    }
}

// Unequal scales make ellipses with the major axis along the larger scale; they come back as chords.
TEST(SurfaceCurvesTest, UnequalScalesGiveEllipsesThatComeBackAsChords)
{
    struct Case
    {
        double m11;
        double m22;
        double majorX;
        double majorY;
    };
    for (Case const c : {Case{2, 1, 1, 0}, Case{1, 2, 0, 1}}) {
        SCOPED_TRACE(c.m22);
        Surface const plane = planeWith(affine(c.m11, c.m22));
        cirArc const arc(location(0, 0), 1.0, 0.2, 1.3, false);
        double first = 0.0;
        double last = 0.0;
        Handle(Geom2d_Curve) const curve = plane.makeCurve(arc, first, last);
        auto const ellipse = Handle(Geom2d_Ellipse)::DownCast(curve);
        ASSERT_FALSE(ellipse.IsNull());
        EXPECT_NEAR(ellipse->MajorRadius(), 2.0, kNear);
        EXPECT_NEAR(ellipse->MinorRadius(), 1.0, kNear);
        EXPECT_NEAR(ellipse->XAxis().Direction().X(), c.majorX, kNear);
        EXPECT_NEAR(ellipse->XAxis().Direction().Y(), c.majorY, kNear);
        expectAt(ellipse->Value(first), plane.transformParametric(arc.getLoc(1)));
        expectAt(ellipse->Value(last), plane.transformParametric(arc.getLoc(0)));

        std::unique_ptr<Line> const back = plane.fromCurve(curve, first, last);
        EXPECT_EQ(dynamic_cast<cirArc*>(back.get()), nullptr);
        expectAt(back->getLoc(0), arc.getLoc(0));
        expectAt(back->getLoc(1), arc.getLoc(1));
    }
}

TEST(SurfaceCurvesTest, StraightLineWithAZeroImageFailsInTheKernel)
{
    Surface const flattened = planeWith(affine(1, 0));
    Line const line(pvector(location(0, 0), location(0, 5)));
    double first = 0.0;
    double last = 0.0;
    EXPECT_THROW(flattened.makeCurve(line, first, last), Standard_Failure);
}

TEST(SurfaceCurvesTest, FacetedPointsRunFromTheLineStartToItsEnd)
{
    Surface const plane = Surface::makePlane(Location3(0, 0, 4), Vector3(0, 0, 1), Vector3(1, 0, 0));
    std::vector<Location3> points;
    plane.getFacetedPoints(Line(pvector(location(1, 2), location(6, 2))), 0.01, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], Location3(1, 2, 4));
    EXPECT_EQ(points[1], Location3(6, 2, 4));

    points.clear();
    cirArc const arc(location(0, 0), 10.0, 0.0, kPi / 2.0, false);
    plane.getFacetedPoints(arc, 0.01, points);
    ASSERT_GT(points.size(), 4u);
    EXPECT_NEAR(points.front().getX(), 10.0, 1e-9);
    EXPECT_NEAR(points.back().getX(), 0.0, 1e-9);
    EXPECT_NEAR(points.back().getY(), 10.0, 1e-9);
    for (Location3 const& p : points)
        EXPECT_NEAR(std::hypot(p.getX(), p.getY()), 10.0, 1e-9);

    // On a cylinder of radius 3 a straight line in (u, v) across the angle is a helix piece.
    Surface const tube(Surface::SurfaceHandle(new Geom_CylindricalSurface(gp_Ax3(), 3.0)));
    points.clear();
    tube.getFacetedPoints(Line(pvector(location(0, 0), location(kPi, 5))), 0.01, points);
    ASSERT_GT(points.size(), 4u);
    EXPECT_NEAR(points.front().getX(), 3.0, 1e-9);
    EXPECT_NEAR(points.back().getX(), -3.0, 1e-9);
    EXPECT_NEAR(points.back().getZ(), 5.0, 1e-9);
    for (Location3 const& p : points)
        EXPECT_NEAR(std::hypot(p.getX(), p.getY()), 3.0, 1e-9);
}

} // namespace surface_curves_test
