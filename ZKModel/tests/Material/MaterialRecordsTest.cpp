#include <gtest/gtest.h>

#include "ZKModel/Material/matCategory.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

namespace material_records_test {

using material_test_support::Bytes;
using material_test_support::FakePlanInfo;
using material_test_support::FakePlanInfoResolver;
using material_test_support::PlanDocument;
using material_test_support::RecordFile;
using material_test_support::fixedText;
using material_test_support::readsAll;
using material_test_support::record;
using material_test_support::writtenBytes;
using testsupport::ByteBuilder;

TEST(matCategoryTest, StoredFormOfTheName)
{
    matCategory named("Tile");
    EXPECT_EQ(writtenBytes(named), (ByteBuilder().i16(4).raw({'T', 'i', 'l', 'e', 0}).bytes()));
    matCategory unnamed(nullptr);
    EXPECT_EQ(writtenBytes(unnamed), ByteBuilder().i16(0).bytes());
}

TEST(matCategoryTest, ReadsByVersion)
{
    struct Case
    {
        int version;
        Bytes stored;
        std::optional<std::string> name;
        bool pending;
    };
    const Case cases[] = {
        {300, ByteBuilder().i16(0).bytes(), std::nullopt, false},
        {300, ByteBuilder().i16(5).raw({'S', 't', 'o', 'n', 'e', 0}).bytes(), "Stone", false},
        {299, ByteBuilder().i32(1).bytes(), "old", true}, // the name follows as a record of its own
        {299, ByteBuilder().i32(0).bytes(), "old", false},
    };
    for (const Case& c : cases) {
        matCategory category("old");
        EXPECT_TRUE(readsAll(category, c.stored, c.version)) << c.version;
        EXPECT_EQ(category.getName(), c.name) << c.version;
        EXPECT_EQ(category.isNamePending(), c.pending) << c.version;
    }
}

// A plan of a document with (or without) plan information, and the record readers' reports.
class RecordReadingTest : public ::testing::Test
{
protected:
    FakePlanInfoResolver resolver;
    FakePlanInfo planInfo;
    PlanDocument document{&planInfo};
    model_test_support::TestPlan plan{document};
    PlanDocument documentWithoutInfo{nullptr};
    model_test_support::TestPlan planWithoutInfo{documentWithoutInfo};
    material_test_support::MaterialFactory factory;
    model_test_support::ShownMessages shown;
};

TEST_F(RecordReadingTest, OldCategoryTakesItsNameFromTheNextRecord)
{
    RecordFile file(ByteBuilder()
                        .raw(record(matCategory::typeCode, ByteBuilder().i32(1).bytes()))
                        .raw(record(18, {'S', 't', 'o', 'n', 'e', 0}))
                        .bytes(),
                    250);
    file.next();
    matCategory* const category = matCategory::readCategory(file.io, &plan);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->getName(), "Stone");
    ASSERT_EQ(planInfo.categories.size(), 1u);
    EXPECT_EQ(planInfo.categories[0].get(), category);
}

TEST_F(RecordReadingTest, RefusedCategoryIsDropped)
{
    planInfo.acceptRecords = false;
    RecordFile file(record(matCategory::typeCode, ByteBuilder().i16(4).raw({'T', 'i', 'l', 'e', 0}).bytes()), 400);
    file.next();
    EXPECT_EQ(matCategory::readCategory(file.io, &plan), nullptr);
    EXPECT_TRUE(planInfo.categories.empty());
}

TEST_F(RecordReadingTest, ReadersWithoutPlanOrPlanInformationReadNothing)
{
    RecordFile file(record(matCategory::typeCode, ByteBuilder().i16(0).bytes()), 400);
    file.next();
    EXPECT_EQ(matCategory::readCategory(file.io, nullptr), nullptr);
    EXPECT_EQ(matCategory::readCategory(file.io, &planWithoutInfo), nullptr);
    std::shared_ptr<matDesc> out = std::make_shared<matDesc>();
    const matDesc* const before = out.get();
    matDesc::readMaterial(file.io, nullptr, out);
    matDesc::readMaterial(file.io, &planWithoutInfo, out);
    EXPECT_EQ(out.get(), before);
    const std::vector<std::string> expected = {"pln != NULL", "314002999", "pln != NULL", "314002999"};
    EXPECT_EQ(material_test_support::reported(shown), expected);
}

// An old material record whose texture name follows as a record of its own.
Bytes oldMaterialRecordWithTexture()
{
    ByteBuilder body;
    body.raw(fixedText("Pine", 32)).i16(4).i16(0).u8(0).u8(1).u8(0).u8(5);
    body.i16(0).i16(0).i16(0).i16(0).u8(0).u8(0).i16(0).raw(fixedText("", 6));
    body.i32(1).f32(20).f32(20).u32(0).i32(0).f32(1).raw({60, 60, 30, 60, 0, 0});
    return ByteBuilder()
        .raw(record(matDesc::typeCode, body.bytes()))
        .raw(record(18, {'p', 'i', 'n', 'e', '.', 'j', 'p', 'g', 0}))
        .bytes();
}

TEST_F(RecordReadingTest, OldMaterialTakesItsTextureFromTheNextRecord)
{
    RecordFile file(oldMaterialRecordWithTexture(), 190);
    ReadingContext context;
    context.currentPlan = reinterpret_cast<::plan*>(&plan);
    file.io.setReadingContext(context);
    file.next();
    std::shared_ptr<matDesc> out;
    matDesc::readMaterial(file.io, &plan, out);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getMaterialName(), "Pine");
    EXPECT_EQ(out->getTextureNameConst(), fileString("pine.jpg"));
    ASSERT_EQ(planInfo.materials.size(), 1u);
    EXPECT_EQ(planInfo.materials[0], out);
}

TEST_F(RecordReadingTest, RefusedMaterialIsEmptied)
{
    planInfo.acceptRecords = false;
    RecordFile file(oldMaterialRecordWithTexture(), 190);
    file.next();
    std::shared_ptr<matDesc> out;
    matDesc::readMaterial(file.io, &plan, out);
    EXPECT_EQ(out, nullptr);
}

} // namespace material_records_test
