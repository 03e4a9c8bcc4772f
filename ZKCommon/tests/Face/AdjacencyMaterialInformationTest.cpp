#include "ZKCommon/Face/adjacency_material_information.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace adjacency_material_test {

struct Pair
{
    double u;
    double v;
};

// A record of the given texture and pattern pairs (both lists of one length).
adjacency_material_information makeRecord(std::vector<Pair> const& texture, std::vector<Pair> const& pattern)
{
    adjacency_material_information record(static_cast<int>(texture.size()));
    for (unsigned i = 0; i < texture.size(); ++i) {
        record.setTextureCoordinatePair(i, {texture[i].u, texture[i].v});
        record.setPatternCoordinate(i, {pattern[i].u, pattern[i].v});
    }
    return record;
}

std::vector<double> textureOf(adjacency_material_information const& record)
{
    std::vector<double> values;
    for (int i = 0; i < 2 * record.getCount(); ++i)
        values.push_back(record.getTextureCoordinate(i));
    return values;
}

std::vector<double> patternOf(adjacency_material_information const& record)
{
    std::vector<double> values;
    for (int i = 0; i < record.getCount(); ++i) {
        values.push_back(record.getPatternCoordinate(i).x);
        values.push_back(record.getPatternCoordinate(i).y);
    }
    return values;
}

TEST(FaceTextureRecordTest, NewRecordsHoldZeroPairsOrNone)
{
    const adjacency_material_information empty;
    EXPECT_EQ(empty.getCount(), 0);
    EXPECT_FALSE(empty.hasCoordinateArrays());
    EXPECT_EQ(empty.getPat_trans(), transform3());
    EXPECT_EQ(empty.getTransformFlag(), 0);
    EXPECT_FALSE(empty.getTextureFrameFlag());

    const adjacency_material_information sized(3);
    EXPECT_TRUE(sized.hasCoordinateArrays());
    EXPECT_EQ(textureOf(sized), std::vector<double>(6, 0.0));
    EXPECT_FALSE(adjacency_material_information(0).hasCoordinateArrays());
}

TEST(FaceTextureRecordTest, InterpolatedVertexLiesTheDistanceAlongBothArrays)
{
    adjacency_material_information record = makeRecord({{0, 0}, {10, 0}}, {{0, 0}, {0, 20}});
    record.addInterpolatedVertex(0, 1, 5);
    EXPECT_EQ(record.getCount(), 3);
    EXPECT_EQ(textureOf(record), (std::vector<double>{0, 0, 5, 0, 10, 0}));
    EXPECT_EQ(patternOf(record), (std::vector<double>{0, 0, 0, 5, 0, 20}));

    // Between equal pairs the way runs along +v.
    adjacency_material_information same = makeRecord({{1, 1}, {1, 1}}, {{2, 2}, {2, 2}});
    same.addInterpolatedVertex(1, 0, 3);
    EXPECT_EQ(textureOf(same), (std::vector<double>{1, 1, 1, 1, 1, 4}));
}

TEST(FaceTextureRecordTest, InterpolationNeedsArraysAndVerticesOfTheRecord)
{
    const std::pair<int, int> outside[] = {{2, 0}, {0, -1}, {-1, 1}, {0, 2}};
    for (auto const& [a, b] : outside) {
        adjacency_material_information record = makeRecord({{0, 0}, {10, 0}}, {{0, 0}, {0, 20}});
        record.addInterpolatedVertex(a, b, 5);
        EXPECT_EQ(record.getCount(), 2) << a << " " << b;
    }
    adjacency_material_information bare;
    bare.addInterpolatedVertex(0, 0, 1);
    EXPECT_EQ(bare.getCount(), 0);
}

TEST(FaceTextureRecordTest, CopiesAreDeepAndCarryThePlacement)
{
    adjacency_material_information original = makeRecord({{1, 2}, {3, 4}}, {{5, 6}, {7, 8}});
    original.setPatternAxes(0, 2);
    original.setTransformFlag(1);
    original.setOffsets(0.5, -0.5);
    original.setTextureFrameFlag(true);
    original.setPat_trans(transform3::makeTranslation(Vector3(1, 2, 3)));

    adjacency_material_information copy;
    copy = original;
    original.setTextureCoordinate(99, 0);
    EXPECT_EQ(textureOf(copy), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(patternOf(copy), (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(copy.getPatternAxis1(), 0);
    EXPECT_EQ(copy.getPatternAxis2(), 2);
    EXPECT_EQ(copy.getTransformFlag(), 1);
    EXPECT_EQ(copy.getUOffset(), 0.5);
    EXPECT_EQ(copy.getVOffset(), -0.5);
    EXPECT_TRUE(copy.getTextureFrameFlag());
    EXPECT_EQ(copy.getPat_trans(), transform3::makeTranslation(Vector3(1, 2, 3)));
}

TEST(FaceTextureRecordTest, IndicesBeyondTheArraysThrowAndSetCountGrowsThem)
{
    adjacency_material_information record = makeRecord({{1, 2}}, {{3, 4}});
    EXPECT_THROW(record.setTextureCoordinate(1, 2), std::out_of_range);
    EXPECT_THROW(record.getPatternCoordinate(1), std::out_of_range);
    record.setCount(2);
    EXPECT_EQ(textureOf(record), (std::vector<double>{1, 2, 0, 0}));
    EXPECT_EQ(patternOf(record), (std::vector<double>{3, 4, 0, 0}));
}

} // namespace adjacency_material_test
