#include "source/GenPlanInfo.h"

#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "source/Plan.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace gen_plan_info_legacy_test {

using material_test_support::Bytes;
using material_test_support::RecordFile;
using material_test_support::fixedText;
using material_test_support::record;
using testsupport::ByteBuilder;

constexpr int kRecordVersion = 900;
constexpr std::int16_t kPlanInfoRecord = 210;

// The plan information record as version 900 stores it: no identity, sub-document part or version block;
// wall types 4 and 5, the eight old wall thicknesses (imperial row first), the display values, the old
// 3-D colour with its pad byte, percentages 62, 72, 36, the old view-option word, the backdrop by name,
// 43 roles, and empty material lists, schedule table and symbol records.
Bytes planInfo900()
{
    ByteBuilder bytes;
    bytes.i16(0).i16(4).i16(5);
    for (std::int16_t thickness : {1, 77, 3, 4, 5, 88, 7, 8})
        bytes.i16(thickness);
    bytes.i16(0).i16(9);
    for (int i = 0; i < 8; ++i)
        bytes.f64(i);
    bytes.u8(1).u8(2).u8(3).u8(0).u8(62).u8(72).u8(36).u16(0x12);
    bytes.i32(11).i16(12).i32(13).i32(360).i32(360).u8(1).str("");
    bytes.i16(43);
    for (int role = 0; role < 43; ++role)
        bytes.i16(static_cast<std::int16_t>(role));
    bytes.i32(0).i32(0).i32(0);
    return bytes.bytes();
}

// A wall type as record version 330 stores it: a 64-byte name, lines in use, main line, eight line slots.
Bytes wallType330(const std::string& name)
{
    ByteBuilder bytes;
    bytes.raw(fixedText(name, 64)).u8(2).u8(1);
    for (int i = 0; i < 8; ++i)
        bytes.i16(static_cast<std::int16_t>(i * 32)).i16(1).u8(0).u8(255).u8(3).u8(255).u8(4);
    return bytes.bytes();
}

class GenPlanInfoLegacyTest : public document_test_support::DocumentTest
{
protected:
    plan& addFloor(std::int16_t number)
    {
        auto floor = std::make_shared<plan>(*document);
        floor->setFloorNumber(number);
        document->setFloor(number, floor);
        return *floor;
    }

    genPlanInfo* readFrom(const Bytes& body, plan* floor)
    {
        RecordFile file(record(kPlanInfoRecord, body), kRecordVersion);
        file.next();
        return genPlanInfo::readLegacyPlanInfo(file.io, floor);
    }

    std::shared_ptr<Document> document = Document::create();
};

TEST_F(GenPlanInfoLegacyTest, FloorOneGivesItsDocumentThePlanInformationOfTheRecord)
{
    plan& floor = addFloor(1);
    genPlanInfo* info = readFrom(planInfo900(), &floor);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(document->getGenInfo(), info);
    EXPECT_EQ(info->getExteriorWallType(), 4);
    EXPECT_EQ(info->getInteriorWallType(), 5);
    EXPECT_EQ(info->getDefaultWallThickness(), 77);
    EXPECT_EQ(info->getPercentages(), (std::array<std::uint8_t, 3>{31, 36, 18}));
    EXPECT_EQ(info->getTransientFlag(), 0);
    EXPECT_TRUE(shown.ids().empty());
}

TEST_F(GenPlanInfoLegacyTest, OtherFloorsKeepThePlanInformationTheDocumentHas)
{
    genPlanInfo& held = document->createGenPlanInfo();
    plan& floor = addFloor(2);
    EXPECT_EQ(readFrom(planInfo900(), &floor), nullptr);
    EXPECT_EQ(document->getGenInfo(), &held);
    genPlanInfo* const replacement = readFrom(planInfo900(), &addFloor(1));
    EXPECT_EQ(document->getGenInfo(), replacement);
    EXPECT_NE(replacement, &held);
}

TEST_F(GenPlanInfoLegacyTest, ADamagedRecordIsReportedAndNoFloorIsAnAssertion)
{
    Bytes cut = planInfo900();
    cut.resize(40);
    EXPECT_NE(readFrom(cut, &addFloor(1)), nullptr);
    EXPECT_EQ(shown.ids(), (std::vector<long>{272030113}));
    EXPECT_EQ(readFrom(planInfo900(), nullptr), nullptr);
    EXPECT_EQ(shown.ids().size(), 2U);
}

TEST_F(GenPlanInfoLegacyTest, WallTypeRecordsAreAppendedAndHugeCountsAreReported)
{
    genPlanInfo& info = document->createGenPlanInfo();
    std::size_t const before = info.getNumMaterialLayers();
    ByteBuilder body;
    body.i32(2).raw(wallType330("Brick")).raw(wallType330("Frame"));
    RecordFile file(record(215, body.bytes()), 330);
    file.next();
    info.readLegacyMaterialLayers(file.io);
    ASSERT_EQ(info.getNumMaterialLayers(), before + 2);
    EXPECT_EQ(info.getMaterialLayers(static_cast<unsigned>(before)).getName(), "Brick");
    EXPECT_EQ(info.getMaterialLayers(static_cast<unsigned>(before + 1)).getName(), "Frame");

    RecordFile hostile(record(215, ByteBuilder().i32(0x7FFFFFFF).bytes()), 330);
    hostile.next();
    info.readLegacyMaterialLayers(hostile.io);
    EXPECT_EQ(info.getNumMaterialLayers(), before + 2);
    EXPECT_EQ(shown.ids(), (std::vector<long>{272030113}));
}

TEST_F(GenPlanInfoLegacyTest, RecordsBeforeVersion300CountWallTypesInSixteenBits)
{
    genPlanInfo& info = document->createGenPlanInfo();
    std::size_t const before = info.getNumMaterialLayers();
    ByteBuilder set;
    set.raw(fixedText("Old", 64)).u8(2).u8(1).u8(0);
    for (int i = 0; i < 8; ++i)
        set.i16(static_cast<std::int16_t>(i * 32)).i16(1).u8(0).u8(255).u8(3).u8(255).u8(4);
    ByteBuilder body;
    body.i16(1).i16(0).raw(set.bytes());
    RecordFile file(record(215, body.bytes()), 290);
    file.next();
    info.readLegacyMaterialLayers(file.io);
    ASSERT_EQ(info.getNumMaterialLayers(), before + 1);
    EXPECT_EQ(info.getMaterialLayers(static_cast<unsigned>(before)).getName(), "Old");
    EXPECT_TRUE(shown.ids().empty());
}

} // namespace gen_plan_info_legacy_test
