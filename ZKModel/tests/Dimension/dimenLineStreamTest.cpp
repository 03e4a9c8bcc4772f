#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <boost/uuid/uuid_io.hpp>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionStreamTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_stream_test {

using dimension_stream_test_support::currentMarkBytes;
using dimension_stream_test_support::DimensionFactory;
using dimension_stream_test_support::markWithCurrentSettings;
using dimension_test_support::DefaultsTable;
using dimension_test_support::InfoDocument;
using model_test_support::TestPlan;
using testsupport::ByteBuilder;

std::vector<std::uint8_t> asBytes(const std::vector<unsigned char>& data)
{
    return {data.begin(), data.end()};
}

class dimenLineStreamTest : public ::testing::Test
{
protected:
    std::unique_ptr<Line> managedLine()
    {
        auto line = std::make_unique<Line>(pvector(location(0.0, 0.0), location(10.0, 0.0)));
        line->setManager(document);
        return line;
    }

    // A manual line from (1, 2, 3) to (11, 2, 3) with side (0, 1, 0) and marks at 0 and 10 on the objects.
    std::unique_ptr<dimenLine> lineWithMarks(lobject* first, lobject* second)
    {
        auto line = std::make_unique<dimenLine>(nullptr, nullptr);
        line->setType(dimenLine::kManual);
        line->setDimenLine(Location3(1.0, 2.0, 3.0), Location3(11.0, 2.0, 3.0));
        line->setSideVector(Vector3(0.0, 1.0, 0.0));
        line->dMark = {markWithCurrentSettings(0.0, -2.0, 0), markWithCurrentSettings(10.0, -2.0, 1)};
        line->dMark[0].setMarkedObject(first);
        line->dMark[1].setMarkedObject(second);
        line->setFlags(dimenLine::kFlagOldFile);
        line->setDistToFixedMark(36.0);
        line->setSuppressWallWidths(true);
        line->setArrowSize(nullptr, 40);
        return line;
    }

    std::unique_ptr<dimenLine> readAt(int version, const std::vector<std::uint8_t>& bytes)
    {
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        Dyn_BuffIOStream in(data, version, baseIOStream::in);
        in.setManagedDocumentPtr(&document, false);
        auto line = std::make_unique<dimenLine>(nullptr, &plan);
        line->read(in);
        EXPECT_EQ(in.getPosition(), data.size()) << "the whole record is read at version " << version;
        return line;
    }

    InfoDocument document;
    TestPlan plan{document};
    DefaultsTable defaults;
    DimensionFactory factory;
};

TEST_F(dimenLineStreamTest, CurrentRecordByteForByte)
{
    auto first = managedLine();
    auto second = managedLine();
    auto line = lineWithMarks(first.get(), second.get());
    line->setReferencedDimensionDefaultId(defaults.current->id);

    const std::vector<std::uint8_t> mixin =
        asBytes(stream_test_support::objectBytes(static_cast<const Dimension&>(*line)));
    ByteBuilder expected;
    expected.raw(std::vector<std::uint8_t>(16, 0)).u8(0).raw(mixin);
    expected.str(boost::uuids::to_string(*defaults.current->id));
    expected.f64(10.0).f64(0.0).f64(0.0).f64(1.0).f64(2.0).f64(3.0);
    expected.f64(0.0).f64(1.0).f64(0.0);
    expected.i16(dimenLine::kManual).i32(2);
    expected.raw(currentMarkBytes(0.0, -2.0, 0, first->getID()).bytes());
    expected.raw(currentMarkBytes(10.0, -2.0, 1, second->getID()).bytes());
    expected.u8(dimenLine::kFlagOldFile).f64(36.0).i16(line->getLayoutPage()).u8(1);

    EXPECT_EQ(asBytes(stream_test_support::objectBytes(*line)), expected.bytes());
}

TEST_F(dimenLineStreamTest, RoundTripKeepsTheLineAndSharesTheStoredDefaults)
{
    auto first = managedLine();
    auto second = managedLine();
    auto line = lineWithMarks(first.get(), second.get());
    DimensionDefaultValues* other = defaults.add();
    line->setReferencedDimensionDefaultId(std::make_shared<boost::uuids::uuid>(*other->id));

    const auto read = readAt(currentStreamVersion, asBytes(stream_test_support::objectBytes(*line)));
    EXPECT_EQ(read->getType(), dimenLine::kManual);
    EXPECT_EQ(read->getReferencedDimensionDefaultId(), other->id) << "the defaults' own identity is shared";
    EXPECT_EQ(read->getLine().getLoc(1), Location3(11.0, 2.0, 3.0));
    EXPECT_EQ(read->getSideVector(), Vector3(0.0, 1.0, 0.0));
    ASSERT_EQ(read->dMark.size(), 2u);
    EXPECT_EQ(read->dMark[0].getMarkedObject(), first.get());
    EXPECT_EQ(read->dMark[1].getMarkedObject(), second.get());
    EXPECT_EQ(read->dMark[1].getDistance(), 10.0);
    EXPECT_EQ(read->getArrowSize(nullptr), 40);
    EXPECT_EQ(read->getFlags(), dimenLine::kFlagOldFile);
    EXPECT_EQ(read->getDistToFixedMark(), 36.0);
    EXPECT_EQ(read->getLayoutPage(), line->getLayoutPage());
    EXPECT_TRUE(read->getSuppressWallWidths());
}

TEST_F(dimenLineStreamTest, OrphanedMarksAreAnchoredBeforeWritingAndShortLinesAreNotPersistent)
{
    auto first = managedLine();
    auto second = managedLine();
    auto line = lineWithMarks(first.get(), second.get());
    line->dMark.push_back(markWithCurrentSettings(5.0, 0.0, 2));
    stream_test_support::objectBytes(*line);
    EXPECT_EQ(line->dMark.size(), 2u) << "a mark of nothing on a line without plan is dropped";

    second.reset();
    stream_test_support::objectBytes(*line);
    EXPECT_EQ(line->dMark.size(), 1u) << "the mark of a deleted object is dropped";
    EXPECT_FALSE(line->isPersistent());
}

TEST_F(dimenLineStreamTest, ReferencedDefaultsOfOlderAndEmptyRecords)
{
    auto line = lineWithMarks(nullptr, nullptr);
    line->dMark.clear();
    std::vector<std::uint8_t> bytes = asBytes(stream_test_support::objectBytes(*line));
    const auto empty = readAt(currentStreamVersion, bytes);
    EXPECT_EQ(empty->getReferencedDimensionDefaultId(), nullptr) << "an empty text names no defaults";

    // Version 1693 has no text: the line takes the current defaults. The rest of its layout is the current one.
    const std::size_t textAt = 16 + 1 + stream_test_support::objectBytes(static_cast<const Dimension&>(*line)).size();
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(textAt),
                bytes.begin() + static_cast<std::ptrdiff_t>(textAt + 5));
    const auto old = readAt(1693, bytes);
    EXPECT_EQ(old->getReferencedDimensionDefaultId(), defaults.current->id);
}

// A record of version 1400: a legacy identifier, no mix-in and no defaults text, a plan segment, no side
// vector, the layer, no marks, the flags, the legacy arrows with the number height and the arrow colour.
ByteBuilder version1400Record(std::uint8_t flags, std::int16_t numberHeight)
{
    ByteBuilder bytes;
    bytes.i32(-1);
    bytes.f64(1.0).f64(2.0).f64(1.0).f64(0.0).f64(10.0);
    bytes.i16(dimenLine::kManual).i32(7).i32(0);
    bytes.u8(flags);
    bytes.u8(4).i16(24).i16(numberHeight);
    bytes.u8(0).u8(10).u8(20).u8(30);
    bytes.f64(12.0).i16(2);
    return bytes;
}

TEST_F(dimenLineStreamTest, Version1400ReadsItsLegacyFields)
{
    const auto line = readAt(1400, version1400Record(0x80 | 0x08 | 0x04 | 0x01, 96).bytes());
    EXPECT_EQ(line->getLine().getLoc(0), Location3(1.0, 2.0, 0.0));
    EXPECT_EQ(line->getLine().getLoc(1), Location3(11.0, 2.0, 0.0)) << "a plan segment at height 0";
    EXPECT_EQ(line->getSideVector().getVectorLength(), 0.0);
    EXPECT_EQ(line->getRawLayerIndex(), LayerID(7));
    EXPECT_TRUE(line->dMark.empty());
    EXPECT_EQ(line->getFlags(), 0x01) << "0x80 and 0x04 cleared, 0x08 moved to the suppress switch";
    EXPECT_TRUE(line->getSuppressWallWidths());
    EXPECT_EQ(line->getArrowSize(nullptr), 24);
    EXPECT_EQ(line->getArrowType(nullptr), 4);
    EXPECT_EQ(line->getArrowFillColor(nullptr).getColorRGB(), RGBColor(10, 20, 30));
    ASSERT_TRUE(line->getOwnNumberHeight().has_value());
    EXPECT_DOUBLE_EQ(*line->getOwnNumberHeight(), 96 * sm_frac);
    EXPECT_EQ(line->getDistToFixedMark(), 12.0);
    EXPECT_EQ(line->getLayoutPage(), 2);
    EXPECT_EQ(line->getReferencedDimensionDefaultId(), defaults.current->id);

    EXPECT_FALSE(readAt(1400, version1400Record(0, 32766).bytes())->getOwnNumberHeight().has_value())
        << "32766 means no height of the line's own";
}

TEST_F(dimenLineStreamTest, OldNumbersInInchesTakeTheDefaultsFirstFormatShownInInches)
{
    numberFormatter feetAndInches;
    feetAndInches.setPrimaryUnit("'");
    feetAndInches.setSecondaryUnit("\"");
    feetAndInches.setUseSecondaryUnit(true);
    feetAndInches.setDenominator(16);
    defaults.current->firstNumberFormat = feetAndInches;

    struct Case
    {
        const char* what;
        std::uint8_t flags;
        bool planInContext;
        bool option39;
        bool converted;
    };
    const Case cases[] = {
        {"inches, plan named, option clear", 0x04, true, false, true},
        {"option 39 set", 0x04, true, true, false},
        {"no plan named by the stream", 0x04, false, false, false},
        {"numbers not in inches", 0x00, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plan.options.set(39, c.option39);
        std::vector<unsigned char> data = version1400Record(c.flags, 32766).bytes();
        Dyn_BuffIOStream in(data, 1400, baseIOStream::in);
        in.setManagedDocumentPtr(&document, false);
        ReadingContext context;
        context.currentBasePlan = c.planInContext ? &plan : nullptr;
        in.setReadingContext(context);
        dimenLine line(nullptr, &plan);
        line.read(in);

        EXPECT_EQ(line.getFlags() & dimenLine::kFlagNumbersInInches, 0) << "always cleared";
        EXPECT_EQ(line.getFirstFormatFromDefaults(), !c.converted);
        if (!c.converted)
            continue;
        const numberFormatter own = line.Dimension::getFirstNumberFormat(nullptr);
        EXPECT_EQ(own.getPrimaryUnit(), "\"");
        EXPECT_EQ(own.getSecondaryUnit(), "");
        EXPECT_FALSE(own.getUseSecondaryUnit());
        EXPECT_EQ(own.getDenominator(), 16) << "the rest of the defaults' format is kept";
    }
}

TEST_F(dimenLineStreamTest, BeforeLayoutPagesALayoutTakesItsPageFromTheLayer)
{
    ByteBuilder bytes;
    bytes.f64(0.0).f64(0.0).f64(1.0).f64(0.0).f64(5.0);
    bytes.i16(dimenLine::kManual).i32(4).i32(0).u8(0);
    bytes.u8(4).i16(24).i16(32766).u8(0).u8(1).u8(2).u8(3).u8(0).f64(12.0);
    for (const bool layout : {true, false}) {
        SCOPED_TRACE(layout);
        document.setLayout(layout);
        const auto line = readAt(1000, bytes.bytes());
        EXPECT_EQ(line->getLayoutPage(), layout ? 4 : 0);
        EXPECT_EQ(line->getRawLayerIndex(), LayerID(layout ? -1 : 4));
        EXPECT_TRUE(line->isManaged()) << "a line of a file without identities joins the document";
    }
    document.setLayout(false);
}

// An old record file (version 440): the line's record with `declared` marks, then a record of `stored` marks at
// 0, 10, 20 ... along the line.
material_test_support::Bytes version440File(std::int16_t declared, std::int32_t stored)
{
    using material_test_support::record;
    ByteBuilder line;
    line.f64(0.0).f64(0.0).f64(1.0).f64(0.0).f64(20.0).u8(0).u8(0);
    line.i16(dimenLine::kManual).u8(3).i16(declared).u8(0).u8(0).raw(std::vector<std::uint8_t>(8, 0));
    line.u8(4).i16(24).i16(32766).u8(0).u8(1).u8(2).u8(3).u8(0);
    ByteBuilder marks;
    marks.i32(stored);
    for (std::int32_t i = 0; i < stored; ++i)
        marks.f32(10.0f * static_cast<float>(i)).i16(0).i16(-6).u8(5).u8(0).i32(5).i32(i).i32(0).u8(0).u8(0);
    return ByteBuilder().raw(record(dimenLine::kTypeCode, line.bytes())).raw(record(1, marks.bytes())).bytes();
}

TEST_F(dimenLineStreamTest, OldRecordFilesKeepTheMarksInARecordOfTheirOwn)
{
    material_test_support::RecordFile records(version440File(2, 2), 440);
    records.next();
    std::unique_ptr<dimenLine> line(dimenLine::readDimen(records.io, &plan));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getLine().getLoc(1), Location3(20.0, 0.0, 0.0));
    EXPECT_EQ(line->getRawLayerIndex(), LayerID(3));
    ASSERT_EQ(line->dMark.size(), 2u);
    EXPECT_EQ(line->dMark[1].getDistance(), 10.0);
    EXPECT_EQ(line->dMark[1].getDistToMark(), -6.0);
    EXPECT_EQ(line->dMark[1].getLegacyObjectIndex(), 1);
    EXPECT_EQ(line->getFlags(), dimenLine::kFlagOldFile);
    EXPECT_EQ(plan.dimensions.front(), line.get()) << "listed at the front of the plan's list";
}

TEST_F(dimenLineStreamTest, OldRecordFileWithAnotherMarkCountIsReported)
{
    stream_test_support::ReportRecorder reports;
    material_test_support::RecordFile records(version440File(3, 2), 440);
    records.next();
    std::unique_ptr<dimenLine> line(dimenLine::readDimen(records.io, nullptr));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_EQ(line->dMark.size(), 2u) << "the marks that are there";
    EXPECT_EQ(line->getBasePlanPtr(), nullptr);
}

} // namespace dimen_line_stream_test
