#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <TopExp_Explorer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include "ZKCommon/Geometry/SolidAtCanonicalAngles.h"

namespace facet_angles_test {

constexpr double pi = std::numbers::pi;

TEST(FacetAnglesTest, GoodFacetAngleFillsTheCircleWithWholeFacets)
{
    EXPECT_DOUBLE_EQ(SolidAtCanonicalAngles::calcGoodFacetAngle(0.3), 2 * pi / 21);
    EXPECT_DOUBLE_EQ(SolidAtCanonicalAngles::calcGoodFacetAngle(2.0), pi / 4);
    EXPECT_DOUBLE_EQ(SolidAtCanonicalAngles::calcGoodFacetAngle(0.0), 2 * pi / 10000);
}

TEST(FacetAnglesTest, FacetAngleFollowsTheRadius)
{
    struct Case
    {
        double radius;
        double angle;
    };
    const Case cases[] = {{0.0, 0.1308996938995747},
                          {-5.0, 0.1308996938995747},
                          {100.0, 0.1308996938995747},
                          {1000.0, 0.05235987755982988},
                          {300.0, 2 * pi / 79}};
    for (Case const& c : cases)
        EXPECT_DOUBLE_EQ(SolidAtCanonicalAngles::calcFacetAngle(c.radius), c.angle) << "radius " << c.radius;
}

TEST(FacetAnglesTest, CanonicalAnglesAreAppendedInIncreasingOrder)
{
    std::vector<double> out{7.0};
    SolidAtCanonicalAngles::calcCanonicalAngles(-0.5, 0.5, 0.2, out);
    ASSERT_EQ(out.size(), 6u);
    const double expected[] = {7.0, -0.4, -0.2, 0.0, 0.2, 0.4};
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-15);

    std::vector<double> none;
    SolidAtCanonicalAngles::calcCanonicalAngles(0.5, -0.5, 0.2, none);
    SolidAtCanonicalAngles::calcCanonicalAngles(0.0, 1.0, 0.0, none);
    SolidAtCanonicalAngles::calcCanonicalAngles(0.0, 1.0, -0.1, none);
    EXPECT_TRUE(none.empty());
}

TEST(FacetAnglesTest, CylindricalSurfacesAreRecognisedThroughTrimming)
{
    Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
    Handle(Geom_Surface) trimmed = new Geom_RectangularTrimmedSurface(cylinder, 0.0, 1.0, 0.0, 1.0);
    Handle(Geom_Surface) roundExtrusion =
        new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(gp_Ax2(), 3.0), gp_Dir(0, 0, 1));
    Handle(Geom_Surface) ellipticExtrusion =
        new Geom_SurfaceOfLinearExtrusion(new Geom_Ellipse(gp_Ax2(), 3.0, 1.0), gp_Dir(0, 0, 1));
    EXPECT_TRUE(SolidAtCanonicalAngles::isCylindricalSurface(trimmed));
    EXPECT_TRUE(SolidAtCanonicalAngles::isCylindricalSurface(roundExtrusion));
    EXPECT_FALSE(SolidAtCanonicalAngles::isCylindricalSurface(ellipticExtrusion));
    EXPECT_FALSE(SolidAtCanonicalAngles::isCylindricalSurface(new Geom_Plane(gp_Ax3())));
    EXPECT_FALSE(SolidAtCanonicalAngles::isCylindricalSurface(Handle(Geom_Surface)()));
}

TEST(FacetAnglesTest, StraightEdgeIsCutAtItsEndsOnly)
{
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    std::vector<double> params;
    SolidAtCanonicalAngles::calculateParameters(edge, {}, 0.01, params);
    double first = 0.0, last = 0.0;
    BRep_Tool::Range(edge, first, last);
    EXPECT_EQ(params, (std::vector<double>{first, last}));
}

// The bottom circle of a half cylinder face (angles 0 to pi, heights 0 to 10).
struct HalfCylinder
{
    TopoDS_Face face;
    TopoDS_Edge bottom;

    HalfCylinder()
    {
        Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), 5.0);
        face = BRepBuilderAPI_MakeFace(cylinder, 0.0, pi, 0.0, 10.0, 1e-7);
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
            const TopoDS_Edge edge = TopoDS::Edge(edges.Current());
            double f = 0.0, l = 0.0;
            auto circle = Handle(Geom_Circle)::DownCast(BRep_Tool::Curve(edge, f, l));
            if (!circle.IsNull() && std::fabs(circle->Location().Z()) < 1e-9)
                bottom = edge;
        }
    }
};

TEST(FacetAnglesTest, CurvedEdgeOfOneCylinderFaceIsCutAtItsCanonicalAngles)
{
    const HalfCylinder half;
    ASSERT_FALSE(half.bottom.IsNull());
    std::vector<double> params;
    SolidAtCanonicalAngles::calculateParameters(half.bottom, {{half.face, pi / 4}}, 0.01, params);
    const std::vector<double> expected{0.0, pi / 4, pi / 2, 3 * pi / 4, pi};
    ASSERT_EQ(params.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(params[i], expected[i], 1e-12) << i;
}

TEST(FacetAnglesTest, CurvedEdgeIsRefinedWhereItStraysFromItsChords)
{
    // Without a cylindrical face the only cuts are the ends; the half circle strays far from that chord.
    const HalfCylinder half;
    std::vector<double> params;
    Handle(Geom_Surface) plane = new Geom_Plane(gp_Ax3());
    const TopoDS_Face flat = BRepBuilderAPI_MakeFace(plane, -10, 10, -10, 10, 1e-7);
    SolidAtCanonicalAngles::calculateParameters(half.bottom, {{flat, pi / 8}}, 0.01, params);
    ASSERT_GT(params.size(), 2u);
    EXPECT_EQ(params.front(), 0.0);
    EXPECT_EQ(params.back(), pi);
    for (std::size_t i = 1; i < params.size(); ++i)
        EXPECT_LT(params[i - 1], params[i]);
}

TEST(FacetAnglesTest, CircleSharedByASideAndACapStaysWithinTheDeflectionOfItsChords)
{
    // A wide cylinder: the side alone would cut its rim every 30 degrees, whose chords stray about 1 unit.
    constexpr double radius = 30.0;
    constexpr double deflection = 0.05;
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(radius, 1.0).Shape();
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
    TopExp::MapShapesAndAncestors(cylinder, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
    int rims = 0;
    for (int i = 1; i <= facesOfEdges.Extent(); ++i) {
        const TopoDS_Edge edge = TopoDS::Edge(facesOfEdges.FindKey(i));
        double first = 0.0, last = 0.0;
        if (Handle(Geom_Circle)::DownCast(BRep_Tool::Curve(edge, first, last)).IsNull())
            continue;
        ++rims;
        std::vector<FaceFacetAnglePair> faces;
        for (TopoDS_Shape const& face : facesOfEdges.FindFromIndex(i))
            faces.push_back({TopoDS::Face(face), pi / 6});
        std::vector<double> params;
        SolidAtCanonicalAngles::calculateParameters(edge, faces, deflection, params);
        ASSERT_GT(params.size(), 13u);
        for (std::size_t k = 1; k < params.size(); ++k) {
            const double sagitta = radius * (1.0 - std::cos((params[k] - params[k - 1]) / 2.0));
            EXPECT_LE(sagitta, deflection * 1.001) << "between " << params[k - 1] << " and " << params[k];
        }
    }
    EXPECT_EQ(rims, 2);
}

} // namespace facet_angles_test
