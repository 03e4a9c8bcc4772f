#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ZKCommon/RenderEngine/Triangulate.h"

namespace {

std::vector<MeshConversionVertex> polygonOf(std::vector<Location3> const& points)
{
    std::vector<MeshConversionVertex> polygon;
    for (Location3 const& p : points)
        polygon.push_back(MeshConversionVertex{p, Vector3(0, 0, 1), p.getX(), p.getY()});
    return polygon;
}

std::vector<Location3> positionsOf(std::vector<MeshConversionVertex> const& records)
{
    std::vector<Location3> positions;
    for (MeshConversionVertex const& record : records)
        positions.push_back(record.position);
    return positions;
}

struct TriangulationCase
{
    const char* name;
    Triangulate::ProjectionDirection direction;
    std::vector<Location3> polygon;
    bool expectedResult;
    std::vector<Location3> expectedTriangles;
    std::size_t expectedRemaining;
};

class Triangulation : public ::testing::TestWithParam<TriangulationCase>
{
};

TEST_P(Triangulation, CutsEarsInOrder)
{
    TriangulationCase const& c = GetParam();
    std::vector<MeshConversionVertex> polygon = polygonOf(c.polygon);
    std::vector<MeshConversionVertex> triangles;
    EXPECT_EQ(Triangulate(c.direction).triangulate(polygon, triangles), c.expectedResult);
    EXPECT_EQ(positionsOf(triangles), c.expectedTriangles);
    EXPECT_EQ(polygon.size(), c.expectedRemaining);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, Triangulation,
    ::testing::Values(
        TriangulationCase{"triangle", Triangulate::alongZ, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true,
                          {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 3},
        TriangulationCase{"needle", Triangulate::alongZ, {{0, 0, 0}, {1, 0, 0}, {2, 1e-9, 0}}, true, {}, 3},
        TriangulationCase{"square", Triangulate::alongZ, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true,
                          {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 3},
        TriangulationCase{"vertexOnEdge",
                          Triangulate::alongZ,
                          {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}},
                          true,
                          {{0, 2, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 0, 0}, {2, 2, 0},
                           {0, 2, 0}},
                          3},
        // An L shape: the reflex corner at (1,1) must not be cut across.
        TriangulationCase{"concave",
                          Triangulate::alongZ,
                          {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
                          true,
                          {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0},
                           {1, 2, 0}, {0, 0, 0}, {1, 2, 0}, {0, 2, 0}},
                          3},
        TriangulationCase{"verticalSquareAlongY", Triangulate::alongY,
                          {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, true,
                          {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 0}, {2, 0, 2}, {0, 0, 2}}, 3},
        TriangulationCase{"verticalRectangleAlongZ", Triangulate::alongZ,
                          {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, false, {}, 4},
        TriangulationCase{"tooFewVertices", Triangulate::alongZ, {{0, 0, 0}, {1, 0, 0}}, false, {}, 2}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(Triangulation, CopiesWholeRecordsAndRejectsUnknownDirections)
{
    std::vector<MeshConversionVertex> polygon = polygonOf({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}});
    polygon[1].normal = Vector3(1, 2, 3);
    std::vector<MeshConversionVertex> triangles;
    ASSERT_TRUE(Triangulate(Triangulate::alongZ).triangulate(polygon, triangles));
    ASSERT_EQ(triangles.size(), 3u);
    EXPECT_EQ(triangles[1].normal, Vector3(1, 2, 3));
    EXPECT_EQ(triangles[1].u, 3.0);

    EXPECT_THROW(Triangulate(static_cast<Triangulate::ProjectionDirection>(3)), std::invalid_argument);
}

} // namespace
