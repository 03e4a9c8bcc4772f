#include "platform/Rendering/MeshToHorizon.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/Rendering/tests/support/RenderingTestSupport.h"

namespace mesh_to_horizon_test {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

std::set<Edge> edgesOf(std::vector<MeshLine> const& lines)
{
    std::set<Edge> edges;
    for (MeshLine const& line : lines)
        edges.insert(std::minmax(line.vertex[0], line.vertex[1]));
    return edges;
}

// The outline of the unit cube seen towards its corner (1, 1, 1) (vertex 7): the six edges around the three
// faces that meet there, without the three edges that meet at vertex 7.
const std::set<Edge> cornerOutline{{1, 3}, {2, 3}, {2, 6}, {4, 6}, {4, 5}, {1, 5}};

} // namespace mesh_to_horizon_test

using namespace mesh_to_horizon_test;

TEST(MeshToHorizon, TheOutlineOfAClosedCubeFromAnEyeOrAlongAViewDirection)
{
    const MeshSmoothingGroup cube = rendering_test_support::unitCube();
    const render_engine::MeshToHorizon horizon;

    const std::vector<MeshLine> fromEye = horizon.getHorizonLines(Location3(10, 3, 2), cube);
    EXPECT_EQ(fromEye.size(), 6u);
    EXPECT_EQ(edgesOf(fromEye), cornerOutline);

    const std::vector<MeshLine> alongDirection = horizon.getHorizonLines(Vector3(-1, -1, -1), cube);
    EXPECT_EQ(alongDirection.size(), 6u);
    EXPECT_EQ(edgesOf(alongDirection), cornerOutline);
    EXPECT_EQ(alongDirection[0].kind, MeshLine::edgeLine);
}

TEST(MeshToHorizon, SeenFaceOnACubeShowsItsFaceOutline)
{
    const std::vector<MeshLine> lines =
        render_engine::MeshToHorizon().getHorizonLines(Vector3(0, 0, -1), rendering_test_support::unitCube());
    EXPECT_EQ(edgesOf(lines), (std::set<Edge>{{4, 5}, {5, 7}, {6, 7}, {4, 6}}));
}

// Only triangles that share vertices are neighbours: a square's open border and a cube whose triangles each
// have vertices of their own give no horizon.
TEST(MeshToHorizon, OpenBordersAndUnsharedVerticesGiveNoLines)
{
    const render_engine::MeshToHorizon horizon;
    EXPECT_TRUE(horizon.getHorizonLines(Location3(0, 0, 5), rendering_test_support::square(Location3(), 1)).empty());

    const MeshSmoothingGroup cube = rendering_test_support::unitCube();
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    for (MeshFace const& face : cube.faces()) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t corner : face.vertex)
            vertices.push_back(cube.vertices()[corner]);
        faces.emplace_back(first, first + 1, first + 2);
    }
    EXPECT_TRUE(horizon.getHorizonLines(Location3(10, 3, 2), MeshSmoothingGroup(vertices, faces)).empty());
}
