#include <gtest/gtest.h>

#include <algorithm>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/RenderEngine/Mesh3DAlgorithm.h"
#include "ZKCommon/tests/support/MeshTestSupport.h"

namespace {

using meshtest::faces;
using meshtest::vertices;

// The plane x = 0.5 keeping the side x > 0.5 (normal +x) or x < 0.5 (normal -x).
PVector3 planeAtHalfX(double normalX)
{
    return PVector3(Location3(0.5, 0, 0), Vector3(normalX, 0, 0));
}

MeshSmoothingGroup const& onlyGroup(std::shared_ptr<Mesh3D> const& mesh)
{
    return mesh->get_smoothing_groups().front();
}

// Whether every vertex of every face lies at x >= limit.
bool allCornersAtLeast(MeshSmoothingGroup const& group, double limit)
{
    return std::all_of(group.faces().begin(), group.faces().end(), [&](MeshFace const& face) {
        return std::all_of(face.vertex.begin(), face.vertex.end(),
                           [&](std::uint32_t v) { return group.vertices()[v].position.getX() >= limit - 1e-12; });
    });
}

TEST(MeshClip, OneCornerInsideGivesOneTriangle)
{
    const auto input = meshtest::meshOf(
        MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces({{0, 1, 2}})));
    const auto clipped = Mesh3DAlgorithm::clipMesh(input, planeAtHalfX(1));
    MeshSmoothingGroup const& group = onlyGroup(clipped);
    ASSERT_EQ(group.faces().size(), 1u);
    // Vertex 0 stays: the dropped face still names it while the vertices are merged.
    EXPECT_EQ(group.vertices().size(), 4u);
    EXPECT_TRUE(allCornersAtLeast(group, 0.5));
    // The input is not changed.
    EXPECT_EQ(onlyGroup(input).vertices().size(), 3u);
    EXPECT_EQ(onlyGroup(input).faces()[0].vertex, (std::array<std::uint32_t, 3>{0, 1, 2}));
}

TEST(MeshClip, TwoCornersInsideGiveTwoTrianglesLinkedAcrossTheDiagonal)
{
    MeshSmoothingGroup triangle(vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces({{0, 1, 2}}));
    triangle.faces()[0].uv = {tPoint<double>{0, 0}, tPoint<double>{1, 0}, tPoint<double>{0, 1}};
    triangle.faces()[0].textureRotation = 1.5;
    const auto clipped = Mesh3DAlgorithm::clipMesh(meshtest::meshOf(triangle), planeAtHalfX(-1));
    MeshSmoothingGroup const& group = onlyGroup(clipped);
    ASSERT_EQ(group.faces().size(), 2u);
    EXPECT_EQ(group.vertices().size(), 4u);
    MeshFace const& second = group.faces()[0]; // (Q0, Q2, Q3) comes first
    MeshFace const& first = group.faces()[1];  // (Q0, Q1, Q2)
    EXPECT_EQ(second.adjacent[0], 1);
    EXPECT_EQ(first.adjacent[2], 0);
    EXPECT_EQ(first.vertex[0], second.vertex[0]);
    EXPECT_EQ(first.vertex[2], second.vertex[1]);
    EXPECT_EQ(first.textureRotation, 1.5);
    // Q1 and Q2 lie halfway along the edges from corner 1 to its neighbours: interpolated texture.
    EXPECT_DOUBLE_EQ(first.uv[1].x, 0.5);
    EXPECT_DOUBLE_EQ(first.uv[1].y, 0.0);
    EXPECT_DOUBLE_EQ(first.uv[2].x, 0.5);
    EXPECT_DOUBLE_EQ(first.uv[2].y, 0.5);
    for (MeshVertex const& vertex : group.vertices())
        EXPECT_LE(vertex.position.getX(), 0.5 + 1e-12);
}

TEST(MeshClip, VertexOnThePlaneCountsAsOutside)
{
    // Corner 1 lies on the plane x = 1: only corner 0 is inside the side x < 1, so one triangle remains.
    const auto input =
        meshtest::meshOf(MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), faces({{0, 1, 2}})));
    const auto clipped = Mesh3DAlgorithm::clipMesh(input, PVector3(Location3(1, 0, 0), Vector3(-1, 0, 0)));
    EXPECT_EQ(onlyGroup(clipped).faces().size(), 1u);

    // All three on the plane: nothing is left.
    const auto flat = Mesh3DAlgorithm::clipMesh(input, PVector3(Location3(0, 0, 0), Vector3(0, 0, 1)));
    EXPECT_TRUE(onlyGroup(flat).faces().empty());
    EXPECT_EQ(onlyGroup(flat).vertices().size(), 1u);
}

TEST(MeshClip, SharedClippedEdgeYieldsOneMergedVertex)
{
    // The square's diagonal 0-2 is crossed by x = 0.5; both triangles make a vertex there, merged into one.
    const auto clipped = Mesh3DAlgorithm::clipMesh(meshtest::meshOf(meshtest::unitSquare()), planeAtHalfX(1));
    MeshSmoothingGroup const& group = onlyGroup(clipped);
    // Kept: (1,0), (1,1), the crossings at (0.5,0), (0.5,0.5), (0.5,1), and vertex 0 (named by the dropped
    // faces while the vertices are merged).
    EXPECT_EQ(group.vertices().size(), 6u);
    EXPECT_EQ(group.faces().size(), 3u);
    EXPECT_TRUE(allCornersAtLeast(group, 0.5));
}

TEST(MeshClip, WholeMeshInsideOrOutside)
{
    MeshSmoothingGroup square = meshtest::unitSquare();
    square.vertices().push_back(MeshVertex{Location3(9, 9, 9), Vector3()}); // unused
    square.vertices().push_back(MeshVertex{Location3(1, 1, 0), Vector3()}); // duplicate position, unused
    square.lines() = {MeshLine(0, 1, MeshLine::edgeLine)};
    const auto input = meshtest::meshOf(square);

    const auto kept = Mesh3DAlgorithm::clipMesh(input, PVector3(Location3(0, 0, -1), Vector3(0, 0, 1)));
    EXPECT_EQ(onlyGroup(kept).vertices().size(), 4u);
    EXPECT_EQ(onlyGroup(kept).faces().size(), 2u);
    EXPECT_EQ(onlyGroup(kept).lines().size(), 1u);

    const auto dropped = Mesh3DAlgorithm::clipMesh(input, PVector3(Location3(0, 0, 1), Vector3(0, 0, 1)));
    ASSERT_EQ(dropped->get_smoothing_groups().size(), 1u);
    EXPECT_TRUE(onlyGroup(dropped).faces().empty());
    EXPECT_TRUE(onlyGroup(dropped).lines().empty());
}

TEST(MeshClip, LineCrossingThePlaneGetsANewEndOnIt)
{
    MeshSmoothingGroup group(vertices({{0, 0, 0}, {1, 0, 0}}), {});
    group.lines() = {MeshLine(0, 1, MeshLine::surfacePatternLine)};
    const auto clipped = Mesh3DAlgorithm::clipMesh(meshtest::meshOf(group), planeAtHalfX(-1));
    MeshSmoothingGroup const& result = onlyGroup(clipped);
    ASSERT_EQ(result.lines().size(), 1u);
    MeshLine const& line = result.lines()[0];
    EXPECT_EQ(line.kind, MeshLine::surfacePatternLine);
    EXPECT_EQ(result.vertices()[line.vertex[0]].position, Location3(0, 0, 0));
    EXPECT_DOUBLE_EQ(result.vertices()[line.vertex[1]].position.getX(), 0.5);
}

TEST(MeshClip, NullInputThrows)
{
    EXPECT_THROW(Mesh3DAlgorithm::clipMesh(nullptr, planeAtHalfX(1)), ArtException);
}

TEST(MeshConsolidation, DroppedFacesLeaveNoStaleNeighbour)
{
    MeshSmoothingGroup group(vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), faces({{0, 0, 0}, {0, 1, 2}, {0, 2, 3}}));
    group.faces()[1].adjacent = {0, -1, 2};
    group.faces()[2].adjacent = {1, 7, -1};
    Mesh3DAlgorithm::consolidateFaces(group);
    ASSERT_EQ(group.faces().size(), 2u);
    EXPECT_EQ(group.faces()[0].adjacent, (std::array<std::int32_t, 3>{-1, -1, 1}));
    EXPECT_EQ(group.faces()[1].adjacent, (std::array<std::int32_t, 3>{0, -1, -1}));
}

TEST(MeshConsolidation, MergesEqualPositionsIntoTheFirstVisited)
{
    MeshSmoothingGroup group(vertices({{5, 5, 5}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1e-15, 0, 0}}), faces({{4, 2, 3}}));
    group.vertices()[1].normal = Vector3(0, 0, 1);
    group.lines() = {MeshLine(1, 2, MeshLine::edgeLine)};
    Mesh3DAlgorithm::consolidateVertices(group);
    ASSERT_EQ(group.vertices().size(), 3u);
    EXPECT_EQ(group.lines()[0], MeshLine(0, 1, MeshLine::edgeLine));
    EXPECT_EQ(group.faces()[0].vertex, (std::array<std::uint32_t, 3>{0, 1, 2}));
    EXPECT_EQ(group.vertices()[0].normal, Vector3(0, 0, 1));
}

TEST(MeshConsolidation, BadIndexLeavesTheGroupUntouched)
{
    MeshSmoothingGroup group(vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces({{0, 1, 2}, {0, 1, 9}}));
    const MeshSmoothingGroup before = group;
    EXPECT_THROW(Mesh3DAlgorithm::consolidateVertices(group), std::out_of_range);
    EXPECT_TRUE(group.equivalent(before));
}

TEST(MeshSeparation, SplitsByEdgeConnectivity)
{
    // Two triangles that share only a vertex: two pieces.
    MeshSmoothingGroup bowtie(vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}}),
                              faces({{0, 1, 2}, {2, 3, 4}}));
    bowtie.setMatComponent(3);
    bowtie.attributes().setSingleSidedSurfaces(true);
    bowtie.lines() = {MeshLine(0, 1, MeshLine::edgeLine)};
    Mesh3D bowtieMesh({bowtie});
    bowtieMesh.auto_calculate_adjacency();
    const auto pieces = Mesh3DAlgorithm::separateSmoothingGroupsByAdjacency(bowtieMesh.get_smoothing_groups()[0]);
    ASSERT_EQ(pieces.size(), 2u);
    for (MeshSmoothingGroup const& piece : pieces) {
        EXPECT_EQ(piece.faces().size(), 1u);
        EXPECT_TRUE(piece.lines().empty());
        EXPECT_EQ(piece.getMatComponent(), 3);
        EXPECT_TRUE(piece.attributes().getSingleSidedSurfaces());
    }

    // A strip of three triangles connected by edges stays whole.
    Mesh3D strip({MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}}),
                                     faces({{0, 1, 2}, {1, 3, 2}, {2, 3, 4}}))});
    strip.auto_calculate_adjacency();
    const auto whole = Mesh3DAlgorithm::separateSmoothingGroupsByAdjacency(strip.get_smoothing_groups()[0]);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].faces().size(), 3u);
}

} // namespace
