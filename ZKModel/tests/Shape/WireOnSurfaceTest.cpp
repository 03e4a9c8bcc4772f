#include "ZKModel/Shape/WireOnSurface.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax3.hxx>
#include <gtest/gtest.h>

#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace wire_on_surface_test {

using polyline_test_support::outline;

std::vector<TopoDS_Edge> wireEdges(TopoDS_Wire const& wire)
{
    std::vector<TopoDS_Edge> edges;
    for (TopoDS_Iterator it(wire); it.More(); it.Next())
        edges.push_back(TopoDS::Edge(it.Value()));
    return edges;
}

gp_Pnt firstPoint(TopoDS_Edge const& edge)
{
    return BRep_Tool::Pnt(TopExp::FirstVertex(edge));
}

double faceArea(Surface const& surface, TopoDS_Wire const& wire)
{
    BRepBuilderAPI_MakeFace face(surface.getSurface(), wire);
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(face.Face(), properties);
    return std::abs(properties.Mass());
}


TEST(WireOnSurfaceTest, RectangleOnAPlaneRunsBackwardsThroughItsCorners)
{
    Surface const plane = Surface::makePlane(Location3(0, 0, 2), Vector3(0, 0, 1), Vector3(1, 0, 0));
    std::vector<location> const corners{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    auto const rectangle = outline(corners);
    WireOnSurface const made(*rectangle, plane);

    std::vector<TopoDS_Edge> const edges = wireEdges(made.getWire());
    ASSERT_EQ(edges.size(), 4u);
    std::size_t const expectedCorner[] = {0, 3, 2, 1};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        gp_Pnt const p = firstPoint(edges[i]);
        location const& corner = corners[expectedCorner[i]];
        EXPECT_NEAR(p.Distance(gp_Pnt(corner.pGetx(), corner.pGety(), 2.0)), 0.0, 1e-7) << i;
        double first = 0.0, last = 0.0;
        EXPECT_FALSE(BRep_Tool::Curve(edges[i], first, last).IsNull()) << i;
    }
    EXPECT_NEAR(faceArea(plane, made.getWire()), 12.0, 1e-7);
}

TEST(WireOnSurfaceTest, RectangleInTheParametersOfACylinderBoundsAPieceOfItsSide)
{
    double const radius = 5.0;
    Surface const tube(Surface::SurfaceHandle(new Geom_CylindricalSurface(gp_Ax3(), radius)));
    double const quarter = std::numbers::pi / 2.0;
    auto const patch = outline({{0, 0}, {quarter, 0}, {quarter, 4}, {0, 4}});
    WireOnSurface const made(*patch, tube);
    ASSERT_EQ(wireEdges(made.getWire()).size(), 4u);
    for (TopoDS_Edge const& edge : made.getEdges())
        for (TopoDS_Vertex const& vertex : {TopExp::FirstVertex(edge), TopExp::LastVertex(edge)}) {
            gp_Pnt const p = BRep_Tool::Pnt(vertex);
            EXPECT_NEAR(std::hypot(p.X(), p.Y()), radius, 1e-7);
        }
    EXPECT_NEAR(faceArea(tube, made.getWire()), radius * quarter * 4.0, 1e-6);
}

TEST(WireOnSurfaceTest, EdgeCollapsingToOnePointIsDegeneratedAndSharesItsVertex)
{
    Surface const plane;
    auto const shape = outline({{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 3}});
    WireOnSurface const made(*shape, plane);
    ASSERT_EQ(made.getEdges().size(), 5u);
    EXPECT_TRUE(made.isDegenerated(1));
    EXPECT_TRUE(BRep_Tool::Degenerated(made.getEdges()[1]));
    std::vector<TopoDS_Edge> const inWire = wireEdges(made.getWire());
    ASSERT_EQ(inWire.size(), 4u);
    for (TopoDS_Edge const& edge : inWire)
        EXPECT_FALSE(edge.IsSame(made.getEdges()[1]));
    TopoDS_Edge const& collapsed = made.getEdges()[1];
    EXPECT_TRUE(TopExp::FirstVertex(collapsed).IsSame(TopExp::LastVertex(collapsed)));
    // The edge before the collapsed one ends where the edge after it starts: one vertex.
    EXPECT_TRUE(TopExp::FirstVertex(made.getEdges()[0]).IsSame(TopExp::LastVertex(made.getEdges()[2])));
    EXPECT_NEAR(faceArea(plane, made.getWire()), 12.0, 1e-7);
}

} // namespace wire_on_surface_test
