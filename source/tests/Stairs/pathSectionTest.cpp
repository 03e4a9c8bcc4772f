// Path sections: defaults, the stored record in its current and older layouts, copies, end links, part
// symbols and named values.

#include "source/Stairs/pathSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/OtherObjects/DeprecatedLObject.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/Symbol/PartSymbol.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/LegacyPolylineRecordBytes.h"
#include "ZKModel/tests/support/MaterialsListRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RailingTestSupport.h"
#include "source/tests/support/PathSectionTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace path_section_test {

using container_test_support::Reader;
using container_test_support::written;
using path_section_test_support::OldRecord;
using path_section_test_support::oldRecord;
using path_section_test_support::TestSection;
using path_section_test_support::TestSymbol;
using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

class pathSectionTest : public ::testing::Test
{
protected:
    path_section_test_support::SymbolFactory factory;
};

// A section with a value of its own in every stored field.
void fill(pathSection& section)
{
    section.setWidth(42.5);
    section.setTopHeight(120.0);
    section.setBottomHeight(12.0);
    section.setLowerHeight(2.0);
    section.setEndLink(0, 7);
    section.setEndLink(1, 70000);
    section.setOrder(1);
    section.setTopOrder(3);
    section.setGoesDown(true);
    section.setHeightsLocked(true);
    section.setShowArrow(false);
    section.setMakeEndOpenings(false);
    section.setRailingLeft(false);
    section.setRailingRight(true);
    section.setHasTreadSurface(false);
    section.setStoredTreadOverhang(24);
    section.setStoredTreadThickness(-3);
}

void expectSameFields(const pathSection& a, const pathSection& b)
{
    EXPECT_DOUBLE_EQ(a.getWidth(), b.getWidth());
    EXPECT_DOUBLE_EQ(a.getTopHeight(), b.getTopHeight());
    EXPECT_DOUBLE_EQ(a.getBottomHeight(), b.getBottomHeight());
    EXPECT_DOUBLE_EQ(a.getLowerHeight(), b.getLowerHeight());
    EXPECT_EQ(a.getEndLink(0), b.getEndLink(0));
    EXPECT_EQ(a.getEndLink(1), b.getEndLink(1));
    EXPECT_EQ(a.getOrder(), b.getOrder());
    EXPECT_EQ(a.getTopOrder(), b.getTopOrder());
    EXPECT_EQ(a.getGoesDown(), b.getGoesDown());
    EXPECT_EQ(a.getHeightsLocked(), b.getHeightsLocked());
    EXPECT_EQ(a.getShowArrow(), b.getShowArrow());
    EXPECT_EQ(a.getMakeEndOpenings(), b.getMakeEndOpenings());
    EXPECT_EQ(a.getRailingLeft(), b.getRailingLeft());
    EXPECT_EQ(a.getRailingRight(), b.getRailingRight());
    EXPECT_EQ(a.getStoredTreadOverhang(), b.getStoredTreadOverhang());
    EXPECT_EQ(a.getStoredTreadThickness(), b.getStoredTreadThickness());
    EXPECT_TRUE(static_cast<const RailingObject&>(a) == static_cast<const RailingObject&>(b));
}

TEST_F(pathSectionTest, NewSectionsHoldTheDefaultsAndOneBoxedEdge)
{
    const TestSection section;
    EXPECT_EQ(section.which(), 44);
    EXPECT_DOUBLE_EQ(section.getWidth(), 39.0);
    EXPECT_EQ(section.getStoredTreadOverhang(), 16);
    EXPECT_EQ(section.getStoredTreadThickness(), 16);
    EXPECT_DOUBLE_EQ(section.getTreadThickness(), 1.0);
    EXPECT_EQ(section.getEndLink(0), -1);
    EXPECT_EQ(section.getEndLink(1), -1);
    EXPECT_TRUE(section.getShowArrow());
    EXPECT_TRUE(section.getHasTreadSurface());
    EXPECT_FALSE(section.needsNetworkRefresh());
    EXPECT_TRUE(section.hasFlagB(CADObject::kModelFlag2));
    ASSERT_EQ(section.numEdges(), 1);
    EXPECT_NE(section.getEdgePtr(0)->getLineBox(), nullptr);
    EXPECT_EQ(section.getObjectHelpIndex(), 6044);
}

TEST_F(pathSectionTest, WritesItsFieldsAfterThePolylineComponentsAndRailingParts)
{
    TestSection section;
    fill(section);
    section.setPartSymbol(pathSection::kNewelPart, new TestSymbol(5), false);
    ByteBuilder expected;
    expected.raw(written([&](baseIOStream& stream) { section.polyLine::write(stream); }));
    expected.raw(materials_list_record_bytes::emptyComponentsBytes(currentStreamVersion));
    expected.raw(written([&](baseIOStream& stream) { section.RailingObject::write(stream); }));
    expected.f64(42.5).f64(120.0).f64(12.0).f64(2.0).i32(7).i32(70000).i16(1).i16(3);
    expected.u8(1).u8(1).u8(0).u8(0).u8(0).u8(1).u8(0).i16(24).i16(-3);
    expected.u8(0).u8(1).u16(Streamable::objectMarker).i16(TestSymbol::kType).i32(5);
    EXPECT_EQ(written([&](baseIOStream& stream) { section.write(stream); }), expected.bytes());
}

TEST_F(pathSectionTest, ARoundTripKeepsEveryFieldTheComponentsAndTheSymbols)
{
    TestSection source;
    fill(source);
    source.getEdgePtr(0)->setPvector(pvector(location(0, 0), location(120, 0)));
    source.setPartSymbol(pathSection::kBalusterPart, new TestSymbol(9), false);
    matRecord accessory;
    accessory.type = 77;
    source.addChildAccessory(accessory);
    Reader reader(written([&](baseIOStream& stream) { source.write(stream); }));
    TestSection copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    expectSameFields(copy, source);
    EXPECT_FALSE(copy.getHasTreadSurface());
    ASSERT_EQ(copy.numEdges(), 1);
    EXPECT_DOUBLE_EQ(copy.getLineLength(), 120.0);
    const auto* const symbol = dynamic_cast<const TestSymbol*>(copy.getPartSymbol(pathSection::kBalusterPart));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->value, 9);
    EXPECT_EQ(copy.getPartSymbol(pathSection::kNewelPart), nullptr);
    ASSERT_EQ(copy.getChildAccesories().size(), 1u);
    EXPECT_EQ(copy.getChildAccesories()[0].type, 77);
}

TEST_F(pathSectionTest, StreamsBefore1812HaveNoTreadSurfaceSwitch)
{
    TestSection source;
    fill(source);
    std::vector<std::uint8_t> bytes = written([&](baseIOStream& stream) { source.write(stream); }, 1811);
    // The switch is the byte before the two tread sizes and the two symbol presence bytes.
    bytes.erase(bytes.end() - 7);
    Reader reader(bytes, 1811);
    TestSection copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    expectSameFields(copy, source);
    EXPECT_TRUE(copy.getHasTreadSurface());
}

TEST_F(pathSectionTest, ReadsTheHeightsAndLinksOfOlderLayouts)
{
    const struct
    {
        const char* name;
        OldRecord record;
        double top;
        double bottom;
        double lower;
        std::int32_t link0;
    } cases[] = {
        {"int16 fractions", {902, ByteBuilder().i16(1600).i16(160), ByteBuilder().i32(-1).i32(3)}, 100, 10, 10, -1},
        {"int16 links", {899, ByteBuilder().i16(1600).i16(160), ByteBuilder().i16(-1).i16(3)}, 100, 10, 10, -1},
        {"int32 fractions", {903, ByteBuilder().i32(70000).i32(160), ByteBuilder().i32(300).i32(3)}, 4375, 10, 10,
         300},
        {"int32 fractions up to 1672", {1672, ByteBuilder().i32(1600).i32(160).f64(3.0), ByteBuilder().i32(2).i32(3)},
         100, 10, 3.0, 2},
        {"doubles with a lower height",
         {1673, ByteBuilder().f64(99.5).f64(9.5).f64(-4.0), ByteBuilder().i32(300).i32(3)}, 99.5, 9.5, -4.0, 300},
        {"before 1661 no lower height", {1660, ByteBuilder().i32(1600).i32(160), ByteBuilder().i32(2).i32(3)}, 100, 10,
         10, 2},
        {"every switch", {1716, ByteBuilder().f64(99.5).f64(9.5).f64(-4.0), ByteBuilder().i32(2).i32(3)}, 99.5, 9.5,
         -4.0, 2},
    };
    for (const auto& c : cases) {
        Reader reader(oldRecord(c.record), c.record.version);
        TestSection section;
        section.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.name;
        EXPECT_DOUBLE_EQ(section.getWidth(), 36.0) << c.name;
        EXPECT_DOUBLE_EQ(section.getTopHeight(), c.top) << c.name;
        EXPECT_DOUBLE_EQ(section.getBottomHeight(), c.bottom) << c.name;
        EXPECT_DOUBLE_EQ(section.getLowerHeight(), c.lower) << c.name;
        EXPECT_EQ(section.getEndLink(0), c.link0) << c.name;
        EXPECT_EQ(section.getEndLink(1), 3) << c.name;
        EXPECT_EQ(section.getGoesDown(), c.record.version >= 1699) << c.name;
        EXPECT_EQ(section.getOrder(), c.record.version >= 1707 ? 2 : 0) << c.name;
    }
}

TEST_F(pathSectionTest, TheOlderLayoutIsNeverReadFromANewerStream)
{
    ReportRecorder reports;
    TestSection section;
    const std::vector<std::uint8_t> bytes(16, 0);
    Reader reader(bytes, pathSection::kVersionRampRailings);
    section.readLegacy(reader.stream);
    EXPECT_EQ(reports.assertionTexts(),
              std::vector<std::string>{"Assertion failed:  s.getVersion() < kVersionRampRailings"});
    EXPECT_EQ(reader.stream.getPosition(), 0u);
}

TEST_F(pathSectionTest, SideOffsetsAndTreadSizes)
{
    TestSection section;
    section.setWidth(36.0);
    EXPECT_DOUBLE_EQ(section.getSideOffset(0, 0.0), -18.0);
    EXPECT_DOUBLE_EQ(section.getSideOffset(1, 2.0), 19.0);
    section.setStoredTreadOverhang(24);
    EXPECT_DOUBLE_EQ(section.getTreadOverhang(), 1.5);
    section.setHasTreadSurface(false);
    EXPECT_DOUBLE_EQ(section.getTreadOverhang(), 0.0);
    EXPECT_DOUBLE_EQ(section.getTreadThickness(), 0.0);
}

TEST_F(pathSectionTest, EndLinksOutsideTheTwoEndsAnswerNoneAndStoreNothing)
{
    ReportRecorder reports;
    TestSection section;
    section.setEndLink(0, 4);
    section.setEndLink(1, 5);
    section.setEndLink(2, 9);
    section.setEndLink(-1, 9);
    EXPECT_EQ(section.getEndLink(2), -1);
    EXPECT_EQ(section.getEndLink(0), 4);
    EXPECT_EQ(section.getEndLink(1), 5);
    EXPECT_EQ(reports.assertionTexts().size(), 3u);
}

TEST_F(pathSectionTest, CopiesJoinNothingAndCopyOnlyTheSymbolsInUse)
{
    TestSection source;
    fill(source);
    source.setPartSymbol(pathSection::kBalusterPart, new TestSymbol(1), false);
    source.setPartSymbol(pathSection::kNewelPart, new TestSymbol(2), false);
    source.setPartStyle(pathSection::kBalusterPart, 2);
    source.setPartStyle(pathSection::kNewelPart, 1);
    const TestSection copy(source);
    EXPECT_EQ(copy.getEndLink(0), -1);
    EXPECT_EQ(copy.getEndLink(1), -1);
    EXPECT_DOUBLE_EQ(copy.getWidth(), 42.5);
    EXPECT_FALSE(copy.getHasTreadSurface());
    const auto* const baluster = dynamic_cast<const TestSymbol*>(copy.getPartSymbol(pathSection::kBalusterPart));
    ASSERT_NE(baluster, nullptr);
    EXPECT_NE(baluster, source.getPartSymbol(pathSection::kBalusterPart));
    EXPECT_EQ(baluster->value, 1);
    EXPECT_EQ(copy.getPartSymbol(pathSection::kNewelPart), nullptr);
}

TEST_F(pathSectionTest, PartStylesAreCheckedAndLimited)
{
    TestSection section;
    section.setBalusterType(3);
    EXPECT_EQ(section.getPartStyleChecked(0), 0);
    EXPECT_EQ(section.getPartStyle(0), 3);
    section.setPartStyle(0, 5);
    EXPECT_EQ(section.getPartStyle(0), 0);
    section.setPartStyle(1, 2);
    EXPECT_EQ(section.getNewelType(), 2);
    EXPECT_TRUE(section.usesPartSymbol(1));
    const struct
    {
        int part;
        std::int16_t style;
        std::int16_t checked;
    } cases[] = {{0, -1, -1}, {0, 1, 1}, {0, 2, 2}, {0, 3, 0}, {1, 0, 0}, {2, 2, 0}, {2, -4, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(section.checkPartStyle(c.part, c.style), c.checked) << c.part << " " << c.style;
    EXPECT_EQ(section.setPartStyleChecked(0, 1), 1);
    EXPECT_EQ(section.getBalusterType(), 1);
    EXPECT_EQ(section.setPartStyleChecked(0, -2), -1);
    EXPECT_EQ(section.getBalusterType(), 1);
    EXPECT_EQ(section.getNumPartStyles(1), 2);
    EXPECT_EQ(section.getNumPartStyles(2), 0);
    EXPECT_EQ(section.getPartLibraryMask(0), 0x8000);
    EXPECT_EQ(section.getPartLibraryCategory(1), 15);
}

TEST_F(pathSectionTest, ReplacingASymbolDeletesTheOldOneUnlessKept)
{
    TestSection section;
    auto* const first = new TestSymbol(1);
    section.setPartSymbol(0, first, false);
    std::unique_ptr<TestSymbol> kept(first);
    section.setPartSymbol(0, new TestSymbol(2), true);
    EXPECT_EQ(kept->value, 1) << "a kept symbol is not deleted";
    section.setPartSymbol(0, nullptr, false);
    EXPECT_EQ(section.getPartSymbol(0), nullptr);
    section.setPartSymbol(2, new TestSymbol(3), false);
    EXPECT_EQ(section.getPartSymbol(2), nullptr);
}

TEST_F(pathSectionTest, APartObjectOutOfRangeIsReportedAndAnswersNone)
{
    model_test_support::ShownMessages shown;
    TestSection section;
    EXPECT_EQ(section.getPartObject(2), nullptr);
    EXPECT_EQ(static_cast<const TestSection&>(section).getPartObject(-1), nullptr);
    ASSERT_EQ(shown.ids(), (std::vector<long>{272000001, 272000001}));
    for (const error::MessageInformation& message : shown.all())
        EXPECT_NE(message.mMessage.find("314010026"), std::string::npos) << message.mMessage;
}

TEST_F(pathSectionTest, PublishesThePerimeterAndTheEdgeCountOnly)
{
    const TestSection section;
    const std::vector<std::string> names = section.getNVNames(false);
    for (const char* kept : {"perimeter", "num_lines"})
        EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
    for (const char* removed : {"area", "hole_area", "hole_perimeter", "is_closed", "is_hole", "thickness",
                                "visible_length", "volume"})
        EXPECT_EQ(std::find(names.begin(), names.end(), removed), names.end()) << removed;
}

} // namespace path_section_test
