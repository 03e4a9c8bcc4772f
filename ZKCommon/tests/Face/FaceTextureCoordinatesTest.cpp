#include <gtest/gtest.h>

#include <numbers>
#include <utility>
#include <vector>

#include "ZKCommon/Face/adjacency_material_information.h"

namespace face_texture_coordinates_test {

adjacency_material_information textureRecord(std::vector<std::pair<double, double>> const& uv)
{
    adjacency_material_information record(static_cast<int>(uv.size()));
    for (unsigned k = 0; k < uv.size(); ++k)
        record.setTextureCoordinatePair(k, {uv[k].first, uv[k].second});
    return record;
}

std::vector<double> textureOf(adjacency_material_information const& record)
{
    std::vector<double> values;
    record.saveTextureCoordinates(record.getCount(), values);
    return values;
}

TEST(FaceTextureCoordinatesTest, CalculatedCoordinatesArePatternSizedAndTurned)
{
    const adjacency_material_information record = textureRecord({{24, 10}, {1, 0}});
    double u = 0.0, v = 0.0;
    record.getCalculatedTextureCoordinates(0, 48, 0, 0, u, v);
    EXPECT_DOUBLE_EQ(u, 0.5);
    EXPECT_DOUBLE_EQ(v, 10);
    record.getCalculatedTextureCoordinates(1, 1, 1, std::numbers::pi / 2, u, v);
    EXPECT_NEAR(u, 0.0, 1e-15);
    EXPECT_NEAR(v, -1.0, 1e-15);
    record.getCalculatedTextureCoordinates(0, -3, 5, 0, u, v);
    EXPECT_DOUBLE_EQ(u, 24);
    EXPECT_DOUBLE_EQ(v, 2);
}

TEST(FaceTextureCoordinatesTest, SaveAppendsAndRestoreOverwritesFromTheStart)
{
    adjacency_material_information record = textureRecord({{1, 2}, {3, 4}, {5, 6}});
    std::vector<double> saved{-1};
    record.saveTextureCoordinates(2, saved);
    EXPECT_EQ(saved, (std::vector<double>{-1, 1, 2, 3, 4}));

    record.restoreTextureCoordinates({9, 8});
    EXPECT_EQ(textureOf(record), (std::vector<double>{9, 8, 3, 4, 5, 6}));
}

TEST(FaceTextureCoordinatesTest, SaveAndRestoreStayWithinTheRecord)
{
    adjacency_material_information record = textureRecord({{1, 2}});
    std::vector<double> saved;
    record.saveTextureCoordinates(5, saved);
    EXPECT_EQ(saved, (std::vector<double>{1, 2}));
    record.restoreTextureCoordinates({7, 6, 5, 4, 3});
    EXPECT_EQ(textureOf(record), (std::vector<double>{7, 6}));
    EXPECT_EQ(record.getCount(), 1);

    adjacency_material_information bare;
    bare.restoreTextureCoordinates({1, 2});
    saved.clear();
    bare.saveTextureCoordinates(1, saved);
    EXPECT_TRUE(saved.empty());
}

TEST(FaceTextureCoordinatesTest, InterpolatedVertexGoesIntoBothArrays)
{
    adjacency_material_information record = textureRecord({{0, 0}, {10, 0}});
    record.setPatternCoordinate(0, {0, 0});
    record.setPatternCoordinate(1, {0, 20});
    record.addInterpolatedVertex(0, 1, 5);
    ASSERT_EQ(record.getCount(), 3);
    EXPECT_EQ(textureOf(record), (std::vector<double>{0, 0, 5, 0, 10, 0}));
    EXPECT_EQ(record.getPatternCoordinate(1).x, 0);
    EXPECT_EQ(record.getPatternCoordinate(1).y, 5);

    record.addInterpolatedVertex(3, 0, 1);
    record.addInterpolatedVertex(0, -1, 1);
    EXPECT_EQ(record.getCount(), 3);
}

TEST(FaceTextureCoordinatesTest, SelfAssignmentKeepsTheCoordinates)
{
    adjacency_material_information record = textureRecord({{1, 2}, {3, 4}});
    adjacency_material_information& alias = record;
    record = alias;
    EXPECT_EQ(textureOf(record), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(record.getCount(), 2);
}

} // namespace face_texture_coordinates_test
