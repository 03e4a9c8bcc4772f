#include <gtest/gtest.h>

#include "ZKModel/Material/ColorToMaterial.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

#include <stdexcept>

namespace color_to_material_test {

class ColorToMaterialTest : public ::testing::Test
{
protected:
    ColorToMaterialTest()
    {
        for (int color = 0; color < colorToMaterial::kNumColors; ++color)
            table[color] = static_cast<short>(100 + color);
    }

    ColorToMaterialScope scope;
    colorToMaterial& mapping = colorToMaterial::GetColorToMaterial();
    short table[colorToMaterial::kNumColors];
    model_test_support::ShownMessages shown;
};

TEST_F(ColorToMaterialTest, FieldsWaitForTheTable)
{
    short field = -1;
    mapping.mapColor(5, &field);
    EXPECT_EQ(field, 5);
    EXPECT_TRUE(mapping.hasPendingFields());
    mapping.setMapping(table);
    EXPECT_EQ(field, 105);
    EXPECT_FALSE(mapping.hasPendingFields());
}

TEST_F(ColorToMaterialTest, KnownTableMapsAtOnceUntilCleared)
{
    mapping.setMapping(table);
    short field = -1;
    mapping.mapColor(7, &field);
    EXPECT_EQ(field, 107);
    EXPECT_FALSE(mapping.hasPendingFields());

    mapping.clear();
    mapping.mapColor(7, &field);
    EXPECT_EQ(field, 7);
    EXPECT_TRUE(mapping.hasPendingFields());
}

TEST_F(ColorToMaterialTest, BadColoursAndFieldsAreReported)
{
    short field = 3;
    mapping.mapColor(40, &field);
    EXPECT_EQ(field, colorToMaterial::kNoMaterial);
    mapping.mapColor(1, nullptr);
    EXPECT_EQ(material_test_support::reported(shown), (std::vector<std::string>{"314004258", "material != NULL"}));
    EXPECT_FALSE(mapping.hasPendingFields());
}

TEST_F(ColorToMaterialTest, PendingValueChangedOutOfRangeStaysAndIsReported)
{
    short field = 0;
    mapping.mapColor(2, &field);
    field = 45;
    mapping.setMapping(table);
    EXPECT_EQ(field, 45);
    EXPECT_EQ(material_test_support::reported(shown), std::vector<std::string>{"314004258"});
}

TEST_F(ColorToMaterialTest, ReplacedFieldReceivesTheMapping)
{
    short original = 0;
    mapping.mapColor(9, &original);
    short moved = original;
    mapping.replaceColor(&original, &moved);
    mapping.setMapping(table);
    EXPECT_EQ(original, 9);
    EXPECT_EQ(moved, 109);
}

// A reader that fails part way leaves no address of its objects behind.
TEST(ColorToMaterialScopeTest, FailedReadingLeavesNothingPending)
{
    try {
        ColorToMaterialScope reading;
        short field = 0;
        colorToMaterial::GetColorToMaterial().mapColor(4, &field);
        throw std::runtime_error("damaged file");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(colorToMaterial::GetColorToMaterial().hasPendingFields());
}

} // namespace color_to_material_test
