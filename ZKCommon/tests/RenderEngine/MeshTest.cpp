#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ZKCommon/RenderEngine/Mesh3D.h"
#include "ZKCommon/tests/support/MeshTestSupport.h"

namespace {

using meshtest::faces;
using meshtest::vertices;

struct EdgeLineCase
{
    const char* name;
    MeshSmoothingGroup group;
    std::size_t expectedLines;
};

class EdgeLineCount : public ::testing::TestWithParam<EdgeLineCase>
{
};

TEST_P(EdgeLineCount, CountsBoundaryEdgesOnce)
{
    Mesh3D mesh({GetParam().group});
    mesh.auto_calculate_adjacency();
    mesh.auto_calculate_edge_lines();
    std::vector<MeshLine> const& lines = mesh.get_smoothing_groups().front().lines();
    EXPECT_EQ(lines.size(), GetParam().expectedLines);
    for (MeshLine const& line : lines)
        EXPECT_EQ(line.kind, MeshLine::edgeLine);
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, EdgeLineCount,
    ::testing::Values(
        EdgeLineCase{"isolatedTriangle", MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces({{0, 1, 2}})),
                     3},
        EdgeLineCase{"sharedEdge", meshtest::unitSquare(), 4},
        // The second triangle repeats the positions of vertices 1 and 0 under its own indices.
        EdgeLineCase{"coincidentSeparateVertices",
                     MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, -1, 0}}),
                                        faces({{0, 1, 2}, {3, 4, 5}})),
                     5}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(MeshEdgeLines, EndsAreOrderedByPositionAndSorted)
{
    Mesh3D mesh({MeshSmoothingGroup(vertices({{1, 0, 0}, {0, 0, 0}, {0, 1, 0}}), faces({{0, 1, 2}}))});
    mesh.auto_calculate_edge_lines();
    // Lexicographically smaller end first; lines sorted by first end, then second end.
    const std::vector<MeshLine> expected{MeshLine(1, 2, MeshLine::edgeLine), MeshLine(1, 0, MeshLine::edgeLine),
                                         MeshLine(2, 0, MeshLine::edgeLine)};
    EXPECT_EQ(mesh.get_smoothing_groups().front().lines(), expected);
}

TEST(MeshEdgeLines, RecalculationReplacesEdgeLinesAndKeepsOthersInFront)
{
    MeshSmoothingGroup group = meshtest::unitSquare();
    group.lines() = {MeshLine(0, 1, MeshLine::edgeLine), MeshLine(1, 3, MeshLine::surfacePatternLine),
                     MeshLine(2, 3, MeshLine::edgeLine), MeshLine(0, 3, static_cast<MeshLine::lineType>(4))};
    Mesh3D mesh({group});
    mesh.auto_calculate_adjacency();
    mesh.auto_calculate_edge_lines();
    const std::vector<MeshLine> once = mesh.get_smoothing_groups().front().lines();
    mesh.auto_calculate_edge_lines();
    const std::vector<MeshLine> twice = mesh.get_smoothing_groups().front().lines();

    EXPECT_EQ(once, twice);
    ASSERT_EQ(twice.size(), 6u);
    EXPECT_EQ(twice[0], MeshLine(1, 3, MeshLine::surfacePatternLine));
    EXPECT_EQ(twice[1].kind, 4);
    for (std::size_t i = 2; i < twice.size(); ++i)
        EXPECT_EQ(twice[i].kind, MeshLine::edgeLine);
}

TEST(MeshSmoothingGroupAccess, RangeChecksThrowNamingTheCondition)
{
    const MeshSmoothingGroup empty;
    try {
        empty.getEdgeLine(0);
        FAIL() << "getEdgeLine on a group without lines returned";
    } catch (std::runtime_error const& e) {
        EXPECT_NE(std::string(e.what()).find("!m_lines.empty() && lIndex == index"), std::string::npos) << e.what();
    }
    EXPECT_THROW(empty.vertexLocation(0), std::runtime_error);

    MeshSmoothingGroup square = meshtest::unitSquare();
    square.lines() = {MeshLine(0, 1, MeshLine::edgeLine)};
    EXPECT_THROW(square.getEdgeLine(1), std::runtime_error);
    EXPECT_THROW(square.vertexLocation(4), std::runtime_error);
    EXPECT_EQ(square.vertexLocation(2), Location3(1, 1, 0));
    EXPECT_EQ(square.getPatternLine(7), MeshLine());
    EXPECT_EQ(MeshLine(), MeshLine(0, 0, MeshLine::untypedLine));
}

TEST(MeshAdjacency, SharedIndicesLinkAcrossTheEdgeOnly)
{
    Mesh3D mesh({meshtest::unitSquare()});
    mesh.auto_calculate_adjacency();
    std::vector<MeshFace> const& linked = mesh.get_smoothing_groups().front().faces();
    // Face 0 (0,1,2) meets face 1 across its edge 2-0; face 1 (0,2,3) across its edge 0-2.
    EXPECT_EQ(linked[0].adjacent, (std::array<std::int32_t, 3>{-1, -1, 1}));
    EXPECT_EQ(linked[1].adjacent, (std::array<std::int32_t, 3>{0, -1, -1}));

    Mesh3D touching({MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                                        faces({{0, 1, 2}, {3, 4, 5}}))});
    touching.auto_calculate_adjacency();
    for (MeshFace const& face : touching.get_smoothing_groups().front().faces())
        EXPECT_EQ(face.adjacent, (std::array<std::int32_t, 3>{-1, -1, -1}));
}

TEST(MeshAdjacency, InvalidFacesNeitherGiveNorReceiveNeighbours)
{
    std::vector<MeshFace> list = faces({{0, 1, 2}, {0, 2, 2}});
    EXPECT_FALSE(Mesh3D::calculateAdjacency(list, 0, 1, true));
    EXPECT_FALSE(Mesh3D::calculateAdjacency(list, 1, 0, true));
    EXPECT_FALSE(Mesh3D::calculateAdjacency(list, 0, 0, true));
    EXPECT_EQ(list[0].adjacent, (std::array<std::int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(list[1].adjacent, (std::array<std::int32_t, 3>{-1, -1, -1}));
}

TEST(MeshNormals, FlatGroupIsPlanarWithUnitNormals)
{
    Mesh3D mesh({meshtest::unitSquare()});
    mesh.auto_calculate_normals();
    MeshSmoothingGroup const& group = mesh.get_smoothing_groups().front();
    EXPECT_TRUE(group.attributes().isPlanar());
    // Counter-clockwise seen from above: the face normal (p2 - p0) x (p1 - p0) points down.
    for (MeshVertex const& vertex : group.vertices())
        EXPECT_TRUE(vertex.normal.equalWithin(Vector3(0, 0, -1), 10));
    // The interface's face normal uses the other order and points up.
    EXPECT_TRUE(group.getNormal(0).equalWithin(Vector3(0, 0, 1), 10));
    EXPECT_EQ(Mesh3D::calculate_face_normal(group.faces()[0], group.vertices()), Vector3(0, 0, -1));

    mesh.reverse_normals();
    EXPECT_TRUE(mesh.get_smoothing_groups().front().vertices()[0].normal.equalWithin(Vector3(0, 0, 1), 10));
}

TEST(MeshNormals, FoldedGroupIsNotPlanar)
{
    MeshSmoothingGroup folded(vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}), faces({{0, 1, 2}, {0, 2, 3}}));
    Mesh3D mesh({folded});
    mesh.auto_calculate_normals();
    EXPECT_FALSE(mesh.get_smoothing_groups().front().attributes().isPlanar());

    Mesh3D empty({MeshSmoothingGroup()});
    empty.auto_calculate_normals();
    EXPECT_TRUE(empty.get_smoothing_groups().front().attributes().isPlanar());
}

TEST(MeshBoundingBox, CoversAllVerticesAndIsEmptyWithoutThem)
{
    EXPECT_FALSE(Mesh3D().calculate_bounding_box().isGood());
    Mesh3D mesh({meshtest::unitSquare(), MeshSmoothingGroup(vertices({{-2, 0.5, 3}}), {})});
    const BoundingBox box = mesh.calculate_bounding_box();
    EXPECT_DOUBLE_EQ(box.getXmin(), -2);
    EXPECT_DOUBLE_EQ(box.getXmax(), 1);
    EXPECT_DOUBLE_EQ(box.getYmin(), 0);
    EXPECT_DOUBLE_EQ(box.getYmax(), 1);
    EXPECT_DOUBLE_EQ(box.getZmin(), 0);
    EXPECT_DOUBLE_EQ(box.getZmax(), 3);
}

TEST(MeshReversal, SwapsCornersAndTextureButKeepsAdjacency)
{
    MeshSmoothingGroup group = meshtest::unitSquare();
    group.faces()[0].uv = {tPoint<double>{0, 0}, tPoint<double>{1, 0}, tPoint<double>{1, 1}};
    group.faces()[0].adjacent = {-1, -1, 1};
    Mesh3D mesh({group});
    mesh.reverse_faces();
    MeshFace const& face = mesh.get_smoothing_groups().front().faces()[0];
    EXPECT_EQ(face.vertex, (std::array<std::uint32_t, 3>{0, 2, 1}));
    EXPECT_EQ(face.uv[1].x, 1);
    EXPECT_EQ(face.uv[1].y, 1);
    EXPECT_EQ(face.uv[2].y, 0);
    EXPECT_EQ(face.adjacent, (std::array<std::int32_t, 3>{-1, -1, 1}));
}

TEST(MeshTexture, UsableCoordinatesNeedSpreadInBothDirections)
{
    MeshFace face(0, 1, 2);
    EXPECT_FALSE(face.hasUV());
    face.uv = {tPoint<double>{0.5, 0}, tPoint<double>{0.5, 1}, tPoint<double>{0.5, 2}};
    EXPECT_FALSE(face.hasUV());
    face.uv[1].x = 0.5 + 1e-15;
    EXPECT_FALSE(face.hasUV());
    face.uv[2].x = 1;
    EXPECT_TRUE(face.hasUV());

    MeshSmoothingGroup textured = meshtest::unitSquare();
    textured.faces()[0] = face;
    Mesh3D mesh({textured, MeshSmoothingGroup()});
    mesh.auto_calculate_initial_state();
    EXPECT_FALSE(mesh.get_smoothing_groups()[0].attributes().getUVPrecalculated());
    EXPECT_TRUE(mesh.get_smoothing_groups()[1].attributes().getUVPrecalculated());
}

TEST(MeshAttributesWord, BitsAndCombination)
{
    MeshAttributes a;
    EXPECT_EQ(a.getWord(), 0u);
    a.setPlanar(true);
    a.setSingleSidedSurfaces(true);
    EXPECT_EQ(a.getWord(), 5u);
    MeshAttributes b;
    b.setPlanar(true);
    b.setUVPrecalculated(true);
    b += a;
    EXPECT_EQ(b.getWord(), 3u);
    a += b;
    EXPECT_EQ(a.getWord(), 1u);
}

TEST(MeshElementOrder, TolerantComparisons)
{
    const double t = meshPositionTolerance;
    EXPECT_FALSE(location3Less()(Location3(0, 0, 0), Location3(t / 2, 0, 0)));
    EXPECT_TRUE(location3Less()(Location3(0, 5, 0), Location3(2 * t, 0, 0)));
    EXPECT_TRUE(location3Less()(Location3(0, 0, 0), Location3(t / 2, 0, 1)));
    EXPECT_TRUE((MeshVertex{Location3(0, 0, 0), Vector3(1, 0, 0)} == MeshVertex{Location3(0, t / 2, 0), Vector3()}));

    MeshConversionVertex low;
    MeshConversionVertex high;
    high.u = 1;
    EXPECT_TRUE(high < low);
    EXPECT_FALSE(low < high);
    high.u = 1e-13;
    EXPECT_FALSE(high < low);
    EXPECT_FALSE(low < high);

    EXPECT_TRUE(MeshLine(1, 2, MeshLine::edgeLine).equivalent(MeshLine(2, 1, MeshLine::edgeLine)));
    EXPECT_FALSE(MeshLine(1, 2, MeshLine::edgeLine) == MeshLine(2, 1, MeshLine::edgeLine));
    EXPECT_TRUE(MeshLine(1, 2, MeshLine::untypedLine) < MeshLine(2, 0, MeshLine::edgeLine));
}

TEST(MeshEquivalence, ComparesGroupsFieldByField)
{
    const MeshSmoothingGroup square = meshtest::unitSquare();
    MeshSmoothingGroup other = square;
    EXPECT_TRUE(other.equivalent(square));
    other.setMatComponent(2);
    EXPECT_FALSE(other.equivalent(square));
    other = square;
    other.vertices()[1].position.setX(1 + 1e-15);
    other.vertices()[1].normal = Vector3(0, 0, 1);
    EXPECT_TRUE(other.equivalent(square));
    other.faces()[1].adjacent[0] = 0;
    EXPECT_FALSE(other.equivalent(square));

    Mesh3D doubled({square});
    doubled += doubled;
    EXPECT_EQ(doubled.get_smoothing_groups().size(), 2u);
    EXPECT_FALSE(doubled.equivalent(Mesh3D({square})));
}

} // namespace
