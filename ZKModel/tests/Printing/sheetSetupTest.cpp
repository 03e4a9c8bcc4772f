#include "ZKModel/Printing/sheetSetup.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/PrintingTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace {

using printing_test_support::PrintOverlap;

class sheetSetupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        printing_test_support::loadBuiltInUnits();
        ASSERT_EQ(sm_index, 0);
        ASSERT_EQ(sm_exact, 1.0);
    }

    // A sheet `width` wide (portrait), on paper 11 inches wide printing 10.
    static sheetSetup wideSheet(double width)
    {
        sheetSetup setup;
        setup.setSheetSize(sheetSize(width, 40, false, "wide"));
        setup.setPaperRect({0, 0, 11, 17});
        setup.setPrintableRect({0.5, 0.5, 10.5, 16.5});
        return setup;
    }
};

TEST_F(sheetSetupTest, DrawingScaleFromAmountsAndFromAScale)
{
    scaleInfo const standard;
    EXPECT_DOUBLE_EQ(standard.getScale(), 1.0 / 48);
    EXPECT_EQ(standard.formatAsString(), "1/4 in = 1 ft");

    struct Case
    {
        double scale;
        double paper;
        double model;
    };
    for (const Case& c : {Case{1 / 48.0, 1, 4}, Case{1 / 50.0, 0.24, 1}, Case{1 / 96.0, 1, 8}}) {
        SCOPED_TRACE(c.scale);
        scaleInfo const made(c.scale);
        EXPECT_DOUBLE_EQ(made.getPaperAmount(), c.paper);
        EXPECT_DOUBLE_EQ(made.getModelAmount(), c.model);
        EXPECT_EQ(made.getPaperUnit(), "in");
        EXPECT_EQ(made.getModelUnit(), "ft");
        EXPECT_DOUBLE_EQ(made.getScale(), c.scale);
    }

    scaleInfo scaled;
    scaled.scaleTo(1 / 96.0);
    EXPECT_DOUBLE_EQ(scaled.getPaperAmount(), 0.125);
}

TEST_F(sheetSetupTest, ScaleThatIsNotAPositiveNumberCountsAsOne)
{
    struct Case
    {
        scaleInfo scale;
        double expected;
    };
    const Case cases[] = {
        {scaleInfo(1, 0, "in", "ft"), 1.0},      // model amount 0: an infinite scale
        {scaleInfo(-1, 4, "in", "ft"), 1.0},     // negative
        {scaleInfo(0.5, 2, "in", "lb"), 0.25},   // units of different kinds: the paper amount unconverted
        {scaleInfo(0, 0, "in", "ft"), 1.0},      // 0 / 0
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.scale.getScale(), c.expected) << c.scale.formatAsString();
}

TEST_F(sheetSetupTest, CalcPagesRoundsTenthsHalfToEvenAndSurvivesEmptyAreas)
{
    struct Case
    {
        double factor, sheet, printable, paper;
        int pages;
    };
    const Case cases[] = {
        {0.98, 17, 8, 8.5, 3},   // 10 x 17 / 7.84 = 21.68 -> 22 tenths
        {0.98, 8.5, 8, 8.5, 1},  // the sheet is the paper
        {1.0, 10.5, 10, 20, 1},  // 10.5 tenths round to 10, not 11
        {1.0, 11.5, 10, 20, 2},  // 11.5 tenths round to 12
        {1.0, 17, 0, 8.5, 1},    // nothing printable
        {1.0, 17, -4, 8.5, 1},
        {0.0, 17, 8, 8.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.sheet << " " << c.printable << " " << c.paper);
        EXPECT_EQ(sheetSetup::calcPages(c.factor, c.sheet, c.printable, c.paper), c.pages);
    }
}

TEST_F(sheetSetupTest, PrintOverlapIsLimitedToZeroToTwenty)
{
    struct Case
    {
        long overlap;
        double sheetWidth;
        int pages;
    };
    const Case cases[] = {
        {25, 16, 2}, // as 20: 20 tenths; unlimited it would be 21.3 tenths, 3 pages
        {20, 16, 2},
        {-3, 21, 3}, // as 0: 21 tenths; unlimited it would be 20.4 tenths, 2 pages
        {0, 21, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlap);
        PrintOverlap overlap(c.overlap);
        EXPECT_EQ(wideSheet(c.sheetWidth).getPagesWide(), c.pages);
    }
    PrintOverlap overlap(0);
    sheetSetup tall = wideSheet(21);
    tall.setLandscape(true); // 40 down on 16 printable of 17
    EXPECT_EQ(tall.getPagesHigh(), 2);
    EXPECT_EQ(tall.getPagesWide(), 4); // 40 across on 10 of 11
}

TEST_F(sheetSetupTest, SheetRectSwapsInLandscapeAndConvertsMillimetres)
{
    sheetSetup setup;
    setup.setSheetSize(sheetSize(210, 297, true, "ISO A4  (210 mm x 297 mm)"));
    setup.setLandscape(true);
    tRect<double> const rect = setup.getSheetRect();
    EXPECT_EQ(rect.left, 0.0);
    EXPECT_EQ(rect.top, 0.0);
    EXPECT_DOUBLE_EQ(rect.right, 297 / 25.4);
    EXPECT_DOUBLE_EQ(rect.bottom, 210 / 25.4);
    EXPECT_TRUE(setup.isGood());
    EXPECT_FALSE(sheetSetup().isGood());
}

TEST_F(sheetSetupTest, FrameRectangleResizesTheSheet)
{
    sheetSetup setup;
    setup.setSheetSize(sheetSize(210, 297, true, "ISO A4"));
    // Exactly the sheet at 1/48: nothing changes, not even the metric sizes.
    setup.syncFromFrameRect({0, 0, 210 / 25.4 * 48, 297 / 25.4 * 48});
    EXPECT_EQ(setup.getSheetSize(), sheetSize(210, 297, true, "ISO A4"));

    setup.syncFromFrameRect({100, 800, 100 + 10 * 48, 800 - 14 * 48});
    EXPECT_EQ(setup.getSheetSize(), sheetSize(10, 14, false, "10\" x 14\""));

    setup.setLandscape(true);
    setup.syncFromFrameRect({0, 0, 11 * 48, 8.5 * 48});
    EXPECT_EQ(setup.getSheetSize(), sheetSize(8.5, 11, false, "8.5\" x 11\""));
}

TEST_F(sheetSetupTest, SheetFromPaperMatchesTheListExactly)
{
    getSheetSizes().assign(sheetSizes::getBuiltInSizes().begin(), sheetSizes::getBuiltInSizes().end());
    sheetSetup setup;
    setup.setPaperLandscape(true);
    setup.setPaperRect({0, 8.5, 11, 0});
    setup.extractSheetFromPaper();
    EXPECT_TRUE(setup.isLandscape());
    EXPECT_EQ(setup.getSheetSize().getName(), "Letter  (8\xBD\" x 11\")");

    setup.setPaperLandscape(false);
    setup.setPaperRect({0, 0, 8.5, 11.01});
    setup.extractSheetFromPaper();
    EXPECT_FALSE(setup.isLandscape());
    EXPECT_EQ(setup.getSheetSize().getName(), "Letter  (8\xBD\" x 11\")"); // no match: kept
    getSheetSizes().clear();
}

TEST_F(sheetSetupTest, LineScales)
{
    struct Case
    {
        lineScaleInfo scale;
        double dotsPerInch;
    };
    const Case cases[] = {
        {lineScaleInfo(), 2540},             // 100 per mm
        {lineScaleInfo(300, "in"), 300},
        {lineScaleInfo(0, "in"), 600},       // no length
        {lineScaleInfo(-5, "in"), 600},
        {lineScaleInfo(100, "furlongs"), 600}, // unknown unit
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.scale.getScaleDPI(), c.dotsPerInch, 1e-9) << c.scale.getValue() << " " << c.scale.getUnit();

    sheetSetup setup;
    setup.calculateConsumerLineScale();
    EXPECT_DOUBLE_EQ(setup.getLineScale().getScaleDPI(), 300);
    EXPECT_DOUBLE_EQ(setup.calculateLineScale(-600, 0), 96);         // 600 / (1/48 x 300)
    EXPECT_DOUBLE_EQ(setup.calculateLineScale(600, 1 / 96.0), 192);
}

// The stream form as written now, with the scales at the end.
testsupport::ByteBuilder& setupBytes(testsupport::ByteBuilder& bytes)
{
    return bytes.f64(0).f64(0).f64(8.5).f64(11)
        .f64(0.25).f64(0.25).f64(8.25).f64(10.75)
        .f64(8.5).f64(11).u8(0).str("Letter")
        .u8(1).u8(0).u8(0).u8(1);
}

TEST_F(sheetSetupTest, StreamFormByteForByte)
{
    sheetSetup setup;
    setup.setPaperRect({0, 0, 8.5, 11});
    setup.setPrintableRect({0.25, 0.25, 8.25, 10.75});
    setup.setSheetSize(sheetSize(8.5, 11, false, "Letter"));
    setup.setLandscape(true);
    setup.setShowSheet(false);
    setup.setDrawingScale(scaleInfo(1, 8, "in", "ft"));
    setup.setLineScale(lineScaleInfo(300, "in"));

    testsupport::ByteBuilder expected;
    setupBytes(expected).f64(1).f64(8).str("in").str("ft").f64(300).str("in");
    std::vector<unsigned char> written;
    Dyn_BuffIOStream out(written, 1829, baseIOStream::out);
    setup.write(out);
    EXPECT_EQ(written, expected.bytes());
}

TEST_F(sheetSetupTest, OldStreamsKeepTheScalesTheyDoNotCarry)
{
    struct Case
    {
        int version;
        bool hasScale;
        bool hasLineScale;
    };
    for (const Case& c : {Case{998, false, false}, Case{999, true, false}, Case{1012, true, false},
                          Case{1013, true, true}}) {
        SCOPED_TRACE(c.version);
        testsupport::ByteBuilder stored;
        setupBytes(stored);
        if (c.hasScale)
            stored.f64(1).f64(8).str("in").str("ft");
        if (c.hasLineScale)
            stored.f64(300).str("in");
        std::vector<unsigned char> bytes = stored.bytes();
        Dyn_BuffIOStream in(bytes, c.version, baseIOStream::in);
        sheetSetup setup;
        setup.read(in);
        EXPECT_EQ(in.getPosition(), bytes.size());
        EXPECT_EQ(setup.getSheetSize(), sheetSize(8.5, 11, false, "Letter"));
        EXPECT_TRUE(setup.isLandscape());
        EXPECT_FALSE(setup.getShowSheet());
        EXPECT_TRUE(setup.getShowPageDivisions());
        EXPECT_EQ(setup.getDrawingScale(), c.hasScale ? scaleInfo(1, 8, "in", "ft") : scaleInfo());
        EXPECT_EQ(setup.getLineScale(), c.hasLineScale ? lineScaleInfo(300, "in") : lineScaleInfo());
    }
}

} // namespace
