#include "ZKModel/Shape/EightCornerSolid.h"

#include <array>
#include <string>
#include <vector>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_TShape.hxx>
#include <gtest/gtest.h>

#include "ZKModel/Shape/Shape.h"

namespace eight_corner_solid_test {

using Corners = std::array<Location3, 8>;

// Corner k of an axis-aligned box: bit 0 selects the larger x, bit 1 the larger y, bit 2 the larger z.
Corners boxCorners(double dx, double dy, double dz)
{
    Corners corners;
    for (int k = 0; k < 8; ++k)
        corners[k] = Location3((k & 1) != 0 ? dx : 0.0, (k & 2) != 0 ? dy : 0.0, (k & 4) != 0 ? dz : 0.0);
    return corners;
}

int countOf(TopoDS_Shape const& shape, TopAbs_ShapeEnum kind)
{
    TopTools_IndexedMapOfShape found;
    TopExp::MapShapes(shape, kind, found);
    return found.Extent();
}

std::vector<TopoDS_Face> facesOf(TopoDS_Shape const& shape)
{
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        faces.push_back(TopoDS::Face(explorer.Current()));
    return faces;
}

int countTriangles(TopoDS_Shape const& shape)
{
    int triangles = 0;
    for (TopoDS_Face const& face : facesOf(shape))
        triangles += countOf(face, TopAbs_EDGE) == 3 ? 1 : 0;
    return triangles;
}

bool hasEdgeBetween(TopoDS_Shape const& shape, gp_Pnt const& a, gp_Pnt const& b)
{
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next())
    {
        TopoDS_Vertex first;
        TopoDS_Vertex last;
        TopExp::Vertices(TopoDS::Edge(explorer.Current()), first, last);
        const gp_Pnt p = BRep_Tool::Pnt(first);
        const gp_Pnt q = BRep_Tool::Pnt(last);
        if ((p.IsEqual(a, 1e-12) && q.IsEqual(b, 1e-12)) || (p.IsEqual(b, 1e-12) && q.IsEqual(a, 1e-12)))
            return true;
    }
    return false;
}

// A unit box whose corner 7 is raised to z = 1.5: only the top face leaves its plane.
Corners twistedBox()
{
    Corners corners = boxCorners(1, 1, 1);
    corners[7] = Location3(1, 1, 1.5);
    return corners;
}

// Corners 4 and 5 in one point; the other faces stay planar (the sides through 0, 2, 4, 6 and through
// 1, 3, 7, 5 lean towards each other).
Corners collapsedTopEdge()
{
    return {Location3(0, 0, 0), Location3(2, 0, 0), Location3(0, 2, 0), Location3(2, 2, 0),
            Location3(0, 0, 4), Location3(0, 0, 4), Location3(0, 2, 2), Location3(1, 2, 2)};
}

// The top shrunk to a centred half-size square.
Corners frustum()
{
    Corners corners = boxCorners(1, 1, 1);
    for (int k = 4; k < 8; ++k)
        corners[k] = Location3(corners[k].getX() == 0 ? 0.25 : 0.75, corners[k].getY() == 0 ? 0.25 : 0.75, 1);
    return corners;
}

TEST(EightCornerSolidTest, BuildsClosedSolidsWithOutwardFaces)
{
    struct Case
    {
        std::string name;
        Corners corners;
        int faces;
        int triangles;
        int edges;
        int vertices;
        double volume;
    };
    const std::vector<Case> cases = {
        {"box", boxCorners(2, 3, 4), 6, 0, 12, 8, 24.0},
        {"frustum", frustum(), 6, 0, 12, 8, 7.0 / 12.0},
        {"collapsed top edge", collapsedTopEdge(), 6, 2, 11, 7, 22.0 / 3.0},
        {"twisted top", twistedBox(), 7, 2, 13, 8, 13.0 / 12.0},
    };
    for (Case const& c : cases)
    {
        const EightCornerSolid built(c.corners);
        TopoDS_Solid const& solid = built.getSolid();
        ASSERT_FALSE(solid.IsNull()) << c.name;
        EXPECT_EQ(countOf(solid, TopAbs_SHELL), 1) << c.name;
        EXPECT_EQ(countOf(solid, TopAbs_FACE), c.faces) << c.name;
        EXPECT_EQ(countTriangles(solid), c.triangles) << c.name;
        EXPECT_EQ(countOf(solid, TopAbs_EDGE), c.edges) << c.name;
        EXPECT_EQ(countOf(solid, TopAbs_VERTEX), c.vertices) << c.name;
        // Inward faces would give a negative volume, wrong curves on the faces a wrong one.
        EXPECT_NEAR(Shape(solid).calcVolume(), c.volume, 1e-9) << c.name;
        EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid()) << c.name;
        for (TopoDS_Face const& face : facesOf(solid))
            EXPECT_TRUE(face.TShape()->Checked()) << c.name;
    }
}

TEST(EightCornerSolidTest, CollapsedEdgeTurnsItsTwoFacesIntoTrianglesAroundOneVertex)
{
    // Corners 4 and 5 share one vertex. Of the four faces at it, the top face (4, 5, 7, 6) and the side
    // through 0, 1, 5, 4 lose the collapsed edge; the sides through 2, 0, 4, 6 and 1, 3, 7, 5 keep four edges.
    const EightCornerSolid built(collapsedTopEdge());
    const gp_Pnt shared(0, 0, 4);
    std::vector<int> edgesOfFacesAtVertex;
    for (TopoDS_Face const& face : facesOf(built.getSolid()))
    {
        TopTools_IndexedMapOfShape vertices;
        TopExp::MapShapes(face, TopAbs_VERTEX, vertices);
        for (int i = 1; i <= vertices.Extent(); ++i)
            if (BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))).IsEqual(shared, 0.0))
                edgesOfFacesAtVertex.push_back(countOf(face, TopAbs_EDGE));
    }
    EXPECT_EQ(edgesOfFacesAtVertex, (std::vector<int>{3, 3, 4, 4}));
}

TEST(EightCornerSolidTest, TwistedTopIsSplitFromTheEndOfItsFirstEdgeToTheEndOfItsThird)
{
    // The top face runs 4 -> 5 -> 7 -> 6: its first edge ends at corner 5, its third at corner 6.
    const EightCornerSolid built(twistedBox());
    EXPECT_TRUE(hasEdgeBetween(built.getSolid(), gp_Pnt(1, 0, 1), gp_Pnt(0, 1, 1)));
    EXPECT_FALSE(hasEdgeBetween(built.getSolid(), gp_Pnt(0, 0, 1), gp_Pnt(1, 1, 1.5)));
}

TEST(EightCornerSolidTest, NearlyPlanarFaceWithinToleranceStaysOneFace)
{
    Corners corners = boxCorners(1, 1, 1);
    corners[7] = Location3(1, 1, 1 + 5e-8);
    const EightCornerSolid built(corners);
    EXPECT_EQ(countOf(built.getSolid(), TopAbs_FACE), 6);
}

TEST(EightCornerSolidTest, FacesWithMoreThanOneCollapsedEdgeThrowOpenCascadeFailures)
{
    std::vector<Corners> cases;
    Corners apex = boxCorners(1, 1, 1);
    for (int k = 4; k < 8; ++k)
        apex[k] = Location3(0.5, 0.5, 1);
    cases.push_back(apex);
    Corners wedge = boxCorners(1, 1, 1);
    wedge[5] = wedge[4];
    wedge[7] = wedge[6];
    cases.push_back(wedge);
    for (Corners const& corners : cases)
        EXPECT_THROW(EightCornerSolid{corners}, Standard_Failure);
}

TEST(EightCornerSolidTest, CollinearCornersOfAFaceThrowOpenCascadeFailures)
{
    // Corner 5 collapsed onto 4 and corner 7 on the line through 4 and 6: the top triangle has no plane.
    Corners corners = boxCorners(1, 1, 1);
    corners[5] = corners[4];
    corners[7] = Location3(0, 2, 1);
    EXPECT_THROW(EightCornerSolid{corners}, Standard_Failure);
}

} // namespace eight_corner_solid_test
