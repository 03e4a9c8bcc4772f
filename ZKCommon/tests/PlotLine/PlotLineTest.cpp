#include "ZKCommon/PlotLine/PlotLine.h"
#include "ZKCommon/PlotLine/PlotLineArray.h"
#include "ZKCommon/IO/pictIO.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/PlotLineTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

using plot_line_test::asBytes;
using plot_line_test::lineOf;
using testsupport::ByteBuilder;

TEST(PlotLineTest, DefaultLineWritesSeventeenBytesAndReadsBack)
{
    PlotLine line;
    const auto bytes = stream_test_support::objectBytes(line);
    EXPECT_EQ(bytes, asBytes(ByteBuilder().u8(0x38).f64(0).f64(0).bytes()));

    PlotLine back(lineOf(7, 7, 8, 9));
    stream_test_support::readObjectBytes(back, bytes);
    EXPECT_EQ(back.getBits().to_ulong(), 0x38u);
    EXPECT_EQ(back.getWeight(), -1);
    EXPECT_EQ(back.getStart().x, 0);
    EXPECT_EQ(back.getEnd().y, 0);
}

TEST(PlotLineTest, ColouredWeightedLineStoresColourWeightAndBothEnds)
{
    PlotLine line = lineOf(1, 2, 3, 4);
    line.setColorInfo(ColorInfo(RGBColor(10, 20, 30)));
    line.setWeight(3);
    const auto bytes = stream_test_support::objectBytes(line);
    EXPECT_EQ(bytes, asBytes(ByteBuilder().u8(0x00).u8(0).u8(10).u8(20).u8(30).i16(3).f64(1).f64(2).f64(3).f64(4).bytes()));

    PlotLine back;
    stream_test_support::readObjectBytes(back, bytes);
    EXPECT_EQ(back, line);
}

TEST(PlotLineTest, OlderVersionsReadTheirCoordinateForms)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {448, ByteBuilder().i32(1).i32(2).i32(3).i32(4).u8(0x18).bytes()},
        {516, ByteBuilder().u8(0x18).i32(1).i32(2).i32(3).i32(4).bytes()},
        {1417, ByteBuilder().u8(0x18).f32(1).f32(2).f32(3).f32(4).bytes()},
        {1418, ByteBuilder().u8(0x18).f64(1).f64(2).f64(3).f64(4).bytes()},
    };
    for (const Case& c : cases) {
        PlotLine line;
        stream_test_support::readObjectBytes(line, asBytes(c.bytes), c.version);
        EXPECT_EQ(line, lineOf(1, 2, 3, 4)) << "version " << c.version;
    }
}

TEST(PlotLineTest, ZeroWeightMeansDefaultUpToVersion1030)
{
    struct Case
    {
        int version;
        std::int16_t weight;
        bool defaultWeight;
    };
    for (const Case c : {Case{1030, -1, true}, Case{1031, 0, false}}) {
        PlotLine line;
        stream_test_support::readObjectBytes(line, asBytes(ByteBuilder().u8(0x08).i16(0).f32(0).f32(0).f32(1).f32(1).bytes()), c.version);
        EXPECT_EQ(line.getWeight(), c.weight) << c.version;
        EXPECT_EQ(line.test(PL_DEFAULTWEIGHT), c.defaultWeight) << c.version;
    }
    PlotLine narrow;
    stream_test_support::readObjectBytes(narrow, asBytes(ByteBuilder().u8(0x08).u8(4).f32(0).f32(0).f32(1).f32(1).bytes()), 899);
    EXPECT_EQ(narrow.getWeight(), 4);
}

TEST(PlotLineTest, ZeroLengthLineStoresOneEnd)
{
    PlotLine line = lineOf(5, 6, 5, 6);
    line.setWeight(2);
    EXPECT_EQ(stream_test_support::objectBytes(line), asBytes(ByteBuilder().u8(0x28).i16(2).f64(5).f64(6).bytes()));
    PlotLine back;
    stream_test_support::readObjectBytes(back, stream_test_support::objectBytes(line));
    EXPECT_EQ(back.getEnd().x, 5);
    EXPECT_EQ(back.getEnd().y, 6);
}

TEST(PlotLineTest, ShortLinesAndBadLines)
{
    PlotLine shortLine = lineOf(0, 0, 0.5, 0.4);
    EXPECT_TRUE(shortLine.elimIfShort(1.0));
    EXPECT_TRUE(shortLine.test(PL_DELETE));
    EXPECT_FALSE(lineOf(0, 0, 0.6, 0.5).elimIfShort(1.0));
    EXPECT_TRUE(lineOf(0, std::nan(""), 1, 1).isLineBad());
    EXPECT_FALSE(lineOf(0, 0, 1, 1).isLineBad());
}

TEST(PlotLineTest, FromThreeDimensionalLineMatchesFlagsToColourAndWeight)
{
    PlotLine3D line3(Location3(1, 2, 3), Location3(4, 5, 6));
    line3.setColorInfo(ColorInfo(RGBColor(1, 2, 3)));
    line3.setWeight(4);
    const PlotLine line(line3);
    EXPECT_FALSE(line.test(PL_DEFAULTCOLOR));
    EXPECT_FALSE(line.test(PL_DEFAULTWEIGHT));
    EXPECT_EQ(line.getEnd().x, 4);
    EXPECT_EQ(line.getEnd().y, 5);
}

class PlotLineArrayTest : public ::testing::Test
{
protected:
    // Lines i = 0 .. count - 1 from (i, 0) to (i, 1).
    static PlotLineArray numbered(int count)
    {
        PlotLineArray array;
        for (int i = 0; i < count; ++i)
            array.addLine(lineOf(i, 0, i, 1));
        return array;
    }
    static std::vector<double> startsOf(const PlotLineArray& array)
    {
        std::vector<double> starts;
        for (unsigned i = 0; i < array.getLineCount(); ++i)
            starts.push_back(array.getLine(i).getStart().x);
        return starts;
    }
    stream_test_support::ReportRecorder reports;
};

TEST_F(PlotLineArrayTest, DeleteLinesKeepsTheOthersInOrder)
{
    PlotLineArray array = numbered(5);
    std::vector<long> indices{3, 1};
    array.deleteLines(indices);
    EXPECT_EQ(startsOf(array), (std::vector<double>{0, 2, 4}));
    EXPECT_TRUE(reports.assertionTexts().empty());
}

TEST_F(PlotLineArrayTest, DeleteLinesDropsRepeatedAndOutOfRangeIndicesAndReportsThem)
{
    PlotLineArray array = numbered(5);
    std::vector<long> indices{1, 1, 9, -2};
    array.deleteLines(indices);
    EXPECT_EQ(startsOf(array), (std::vector<double>{0, 2, 3, 4}));
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
}

TEST_F(PlotLineArrayTest, MarkedLinesAreRemovedTogether)
{
    PlotLineArray array = numbered(4);
    array.markForDelete(2);
    array.markForDelete(0);
    array.deleteMarkedLines();
    EXPECT_EQ(startsOf(array), (std::vector<double>{1, 3}));
    array.deleteMarkedLines();
    EXPECT_EQ(array.getLineCount(), 2u);
}

TEST_F(PlotLineArrayTest, ExtentsDropBadLinesAndStayInvalidWhenEmpty)
{
    PlotLineArray array;
    tRect<double> extents;
    array.getExtents(extents);
    EXPECT_EQ(extents.left, std::numeric_limits<double>::max());
    EXPECT_EQ(extents.right, -std::numeric_limits<double>::max());

    array.addLine(lineOf(1, 2, 3, -4));
    array.addLine(lineOf(std::nan(""), 0, 5, 5));
    array.getExtents(extents);
    EXPECT_EQ(array.getLineCount(), 1u);
    EXPECT_EQ(extents.left, 1);
    EXPECT_EQ(extents.top, -4);
    EXPECT_EQ(extents.right, 3);
    EXPECT_EQ(extents.bottom, 2);
}

TEST_F(PlotLineArrayTest, ResolvedWeightAndColourFallBackToTheKindsDefaults)
{
    PlotLineArray array;
    array.addLine(lineOf(0, 0, 1, 1));
    array.addLine(plot_line_test::patternLineOf(0, 0, 1, 1));
    array.setDefaultPatternColor(ColorInfo(RGBColor(9, 9, 9)));
    EXPECT_EQ(array.getLineWeightResolved(0), 2);
    EXPECT_EQ(array.getLineWeightResolved(1), 1);
    EXPECT_EQ(array.getLineColorResolved(0).getColorRGB(), RGBColor(0, 0, 0));
    EXPECT_EQ(array.getLineColorResolved(1).getColorRGB(), RGBColor(9, 9, 9));
    array.setLineWeight(0xFFFF, 0);
    EXPECT_TRUE(array.isDefault(0));
    array.setLineWeight(6, 0);
    EXPECT_FALSE(array.isDefault(0));
    EXPECT_EQ(array.getLineWeightResolved(0), 6);
}

TEST_F(PlotLineArrayTest, ClipKeepsOnlyTheVisibleParts)
{
    PlotLineArray array;
    array.addLine(lineOf(-5, 5, 15, 5));
    array.addLine(lineOf(20, 20, 30, 30));
    array.clip(tRect<double>{0, 0, 10, 10});
    ASSERT_EQ(array.getLineCount(), 1u);
    EXPECT_EQ(array.getLine(0), lineOf(0, 5, 10, 5));
}

TEST_F(PlotLineArrayTest, StreamFormIsTheDefaultsThenTheLines)
{
    PlotLineArray array;
    array.addLine(lineOf(0, 0, 0, 0));
    const auto expected = ByteBuilder()
                              .u16(2).u16(1).i16(0).i16(0).u8(1)
                              .u8(0).u8(0).u8(0).u8(0)
                              .u8(0).u8(0).u8(0).u8(0)
                              .i32(1)
                              .u8(0x38).f64(0).f64(0)
                              .bytes();
    EXPECT_EQ(stream_test_support::objectBytes(array), asBytes(expected));

    PlotLineArray back;
    back.setDefaultLineWeight(7);
    stream_test_support::readObjectBytes(back, stream_test_support::objectBytes(array));
    EXPECT_EQ(back.getDefaultLineWeight(), 2);
    EXPECT_EQ(back.getLineCount(), 1u);
}

TEST_F(PlotLineArrayTest, OldDefaultWeightsOfZeroOrAllOnesReadAsOne)
{
    const auto body = [](std::uint16_t weight) {
        return ByteBuilder().i32(0).u16(weight).u16(weight).u8(0).u8(0).u8(1)
            .u8(0).u8(1).u8(2).u8(3).u8(0).u8(4).u8(5).u8(6).bytes();
    };
    struct Case
    {
        int version;
        std::uint16_t stored;
        unsigned short expected;
    };
    for (const Case c : {Case{1030, 0, 1}, Case{1031, 0, 0}, Case{1031, 0xFFFF, 1}, Case{1200, 3, 3}}) {
        PlotLineArray array;
        stream_test_support::readObjectBytes(array, asBytes(body(c.stored)), c.version);
        EXPECT_EQ(array.getDefaultLineWeight(), c.expected) << c.version << " " << c.stored;
        EXPECT_EQ(array.getDefaultPatternLineWeight(), c.expected);
        EXPECT_EQ(array.getDefaultPatternColor().getColorRGB(), RGBColor(4, 5, 6));
    }
}

TEST_F(PlotLineArrayTest, LineCountsThatCannotFitTheDataAreRejected)
{
    const auto withCount = [](std::int32_t count) {
        return ByteBuilder().u16(2).u16(1).i16(0).i16(0).u8(1).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0)
            .i32(count).u8(0x38).f64(0).f64(0).bytes();
    };
    for (std::int32_t count : {2, -1, 0x7FFFFFFF}) {
        PlotLineArray array;
        EXPECT_THROW(stream_test_support::readObjectBytes(array, asBytes(withCount(count))), baseIOStream::exception) << count;
    }
    PlotLineArray array;
    stream_test_support::readObjectBytes(array, asBytes(withCount(1)));
    EXPECT_EQ(array.getLineCount(), 1u);
}

TEST_F(PlotLineArrayTest, VeryOldStreamsSkipTheLinesBeyondTheCount)
{
    const auto bytes = ByteBuilder().i32(2).i32(1).u8(2).u8(1).u8(0).u8(0).u8(1)
                           .i32(1).i32(2).i32(3).i32(4).u8(0x18)
                           .i32(5).i32(6).i32(7).i32(8).u8(0x18)
                           .bytes();
    PlotLineArray array;
    stream_test_support::readObjectBytes(array, asBytes(bytes), 340);
    ASSERT_EQ(array.getLineCount(), 1u);
    EXPECT_EQ(array.getLine(0), lineOf(1, 2, 3, 4));
}

TEST_F(PlotLineArrayTest, LegacyRecordsGiveFlagsWeightAndPaletteColour)
{
    // One record of type 112 with two lines, then a record of another type.
    const auto bytes = ByteBuilder()
                           .i16(24).i16(112)
                           .i16(1).i16(2).i16(3).i16(4).u16(0x04C3)
                           .i16(5).i16(6).i16(7).i16(8).u16(0xFF05)
                           .i16(4).i16(100)
                           .bytes();
    struct Case
    {
        int version;
        bool openingIndicator;
    };
    for (const Case c : {Case{209, true}, Case{208, false}}) {
        const auto path = stream_test_support::scratchPath("legacy-lines.dat");
        stream_test_support::writeFileBytes(path, bytes);
        pictIO io;
        ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
        io.setVersion(c.version);
        short length = 0;
        ASSERT_NE(io.readnext(length, true), nullptr);
        PlotLineArray array(io, 5);
        ASSERT_EQ(array.getLineCount(), 2u) << c.version;
        const PlotLine& first = array.getLine(0);
        EXPECT_EQ(first, first);
        EXPECT_TRUE(first.test(PL_PATTERN));
        EXPECT_EQ(first.test(PL_OPENINGINDICATOR), c.openingIndicator) << c.version;
        EXPECT_EQ(first.getWeight(), 3);
        EXPECT_FALSE(first.test(PL_DEFAULTWEIGHT));
        EXPECT_EQ(first.getColorInfo().getColorRGB(), RGBColor(255, 0, 0));
        EXPECT_TRUE(array.getLine(1).getColorInfo().isDefaultColor());
        EXPECT_EQ(array.getLine(1).getEnd().y, 8);
        EXPECT_EQ(array.getDefaultLineWeight(), 2);
        const objectHeader* next = io.readnext(length, false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->type, 100);
    }
}
