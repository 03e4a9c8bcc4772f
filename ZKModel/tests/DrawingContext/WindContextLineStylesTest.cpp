#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Line/lineStyleSet.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace wind_context_line_styles_test {

namespace support = wind_context_test_support;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr int kRow = 20;
constexpr int kWidth = 120;

// A style of the elements (inches; negative lengths are gaps), not solid unless it has no gap or dot.
lineStyle styleOf(const std::vector<double>& lengths)
{
    lineStyle style;
    for (double length : lengths) {
        lineSegment element;
        element.length = length;
        style.spec.addSegment(element);
    }
    style.spec.isSolid = false;
    return style;
}

lineStyle solidStyle()
{
    lineStyle style = styleOf({1.0, -1.0});
    style.spec.isSolid = true;
    return style;
}

class WindContextLineStylesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        support::registerWindowPreferences();
        surface = std::make_unique<support::WhiteBitmap>(kWidth, 40);
        dc = std::make_unique<windContext>(view, surface->dc);
        // 10 pixels to the pattern inch: a 1-inch dash is 10 pixels; the end pieces are 0.625 pixels.
        dc->setLineStyleDPI(10);
        dc->stackPen(0, RGBColor(255, 0, 0), 1, false);
    }

    void TearDown() override
    {
        if (dc)
            dc->unstackPen();
    }

    void clear()
    {
        surface->dc->SetBackground(*wxWHITE_BRUSH);
        surface->dc->Clear();
    }

    // The row drawn on: '#' for a red pixel, '.' for any other.
    std::string row(int from = 0, int to = kWidth)
    {
        std::string pixels;
        for (int x = from; x < to; ++x)
            pixels += support::pixelAt(dc->getLegacyDC(), x, kRow) == kRed ? '#' : '.';
        return pixels;
    }

    void drawRow(const lineStyle& style, double from, double to, bool noEndCap = true, bool noStartCap = true)
    {
        tPoint<double> p{from, kRow};
        tPoint<double> q{to, kRow};
        dc->deviceLine(style, p, q, noEndCap, noStartCap, false);
    }

    std::unique_ptr<support::WhiteBitmap> surface;
    support::TestView view;
    std::unique_ptr<windContext> dc;
};

struct RowCase
{
    const char* what;
    lineStyle style;
    double from;
    double to;
    std::string expected; // pixels 0..39 of the row
};

TEST_F(WindContextLineStylesTest, PatternsAreLaidOutInStepWithThePlanOrigin)
{
    const std::string none(40, '.');
    const std::vector<RowCase> cases = {
        {"solid flag: one plain segment", solidStyle(), 3, 37, std::string(3, '.') + std::string(34, '#') + "..."},
        {"all elements of length 0", styleOf({0.0, 0.0}), 3, 37, none},
        // Started 3 pixels after the origin: 3 pixels into the first dash.
        {"dash and gap anchored on x = 0", styleOf({1.0, -1.0}), 3, 37,
         "...#######..........##########.........."},
        {"given right to left", styleOf({1.0, -1.0}), 37, 3, "...#######..........##########.........."},
        {"dash, gap, dot, gap", styleOf({0.5, -0.5, 0.0, -0.5}), 0, 40, "#####.....#....#####.....#....#####....."},
    };
    for (const RowCase& c : cases) {
        clear();
        drawRow(c.style, c.from, c.to);
        EXPECT_EQ(row(0, 40), c.expected) << c.what;
    }
}

TEST_F(WindContextLineStylesTest, CollinearPiecesContinueTheDashes)
{
    const lineStyle dashed = styleOf({0.7, -0.3});
    drawRow(dashed, 4, 101);
    const std::string whole = row();
    clear();
    drawRow(dashed, 4, 47);
    drawRow(dashed, 47, 101);
    EXPECT_EQ(row(), whole);
}

struct EndCase
{
    const char* what;
    bool raw;
    double to;
    std::string expected; // pixels 0..39
};

TEST_F(WindContextLineStylesTest, EndsAreSolidUnlessTheLineShowsTheRawPattern)
{
    dc->setLineStyleDPI(100); // 5-pixel dashes and gaps, 6.25-pixel end pieces
    const std::vector<EndCase> cases = {
        {"shorter than two end pieces", false, 12, std::string(12, '#') + std::string(28, '.')},
        // The first dash lies within the start piece; the last dash stretches to the end.
        {"long line", false, 40, "######....#####.....#####.....##########"},
        {"raw pattern starts with element 0", true, 40, "#####.....#####.....#####.....#####....."},
    };
    for (const EndCase& c : cases) {
        clear();
        dc->setLineStylePreview(c.raw);
        drawRow(styleOf({0.05, -0.05}), 0, c.to, false, false);
        EXPECT_EQ(row(0, 40), c.expected) << c.what;
    }
}

TEST_F(WindContextLineStylesTest, ATextElementIsWrittenOnlyWhereItHasRoom)
{
    lineStyle property = styleOf({2.0});
    property.spec.segments[0].text = "AB";
    property.spec.segments[0].height = 1.0;
    dc->setLineStylePreview(true);
    // 20 pixels are needed: 15 is less than 95 % of that, so the piece is a line.
    drawRow(property, 0, 15);
    EXPECT_EQ(row(0, 20), std::string(15, '#') + std::string(5, '.'));
    // With room the piece is the text, not a line through it.
    clear();
    drawRow(property, 0, 20);
    EXPECT_NE(row(0, 20), std::string(20, '#'));
}

TEST_F(WindContextLineStylesTest, ADashedCircleIsTwoHalvesOfChords)
{
    support::PatternDocument document;
    std::shared_ptr<Document> shared = document.sharedDocument();
    view.setSharedDocumentPtr(shared);
    lineStyleSet styles;
    styles.addLineStyle(solidStyle());
    styles.addLineStyle(styleOf({0.4, -0.4}));
    windContext::setPlanLineStyleSetAccess([&](genPlanInfo&) { return &styles; });
    dc->setLineStyle(1);
    dc->drawCircle(location(60, 20), 15, 0, RGBColor(0, 0, 0), 0, 0, 0, 1);
    const int red = support::countColour(dc->getLegacyDC(), RECT{0, 0, kWidth, 40}, kRed);
    // About half of a circumference of 94 pixels is drawn.
    EXPECT_GT(red, 30);
    EXPECT_LT(red, 70);
    // An arc from a point back to itself is the whole circle, as dashed as the circle itself.
    clear();
    dc->drawArc(location(60, 20), 15, location(75, 20), location(75, 20), false);
    EXPECT_NEAR(support::countColour(dc->getLegacyDC(), RECT{0, 0, kWidth, 40}, kRed), red, 6);
    windContext::setPlanLineStyleSetAccess({});
}

TEST_F(WindContextLineStylesTest, TextOnAnArcIsWrittenLetterByLetterInsteadOfChords)
{
    support::PatternDocument document;
    std::shared_ptr<Document> shared = document.sharedDocument();
    view.setSharedDocumentPtr(shared);
    const location centre(60, 20);
    const double radius = 17;
    // Pixels drawn more than 2 pixels off the circle: letters stand out of it, chords never do.
    const auto drawnOffTheCircle = [&] {
        int count = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (support::pixelAt(dc->getLegacyDC(), x, y) != 0xFFFFFF &&
                    std::fabs(std::hypot(x - centre.pGetx(), y - centre.pGety()) - radius) > 2.0)
                    ++count;
        return count;
    };
    for (const std::string text : {"HI", ""}) {
        SCOPED_TRACE(text);
        lineStyle property = styleOf({2.0});
        property.spec.segments[0].text = text;
        property.spec.segments[0].height = 1.0;
        lineStyleSet styles;
        styles.addLineStyle(solidStyle());
        styles.addLineStyle(property);
        windContext::setPlanLineStyleSetAccess([&](genPlanInfo&) { return &styles; });
        clear();
        dc->setLineStyle(1);
        dc->drawCircle(centre, radius, 0, RGBColor(0, 0, 0), 0, 0, 0, 1);
        EXPECT_EQ(drawnOffTheCircle() > 0, !text.empty());
    }
    windContext::setPlanLineStyleSetAccess({});
}

TEST_F(WindContextLineStylesTest, LineStylesComeFromThePlanOfTheView)
{
    lineStyleSet styles;
    styles.addLineStyle(solidStyle());
    styles.addLineStyle(styleOf({0.25, -0.5}));
    windContext::setPlanLineStyleSetAccess([&](genPlanInfo&) { return &styles; });

    windContext withoutView(static_cast<layerGroup*>(nullptr));
    EXPECT_THROW(withoutView.whichLineStyle(1), ArtException);

    support::PatternDocument document;
    document.withPlanInformation = false;
    std::shared_ptr<Document> shared = document.sharedDocument();
    view.setSharedDocumentPtr(shared);
    windContext noPlanInformation(view, surface->dc);
    EXPECT_THROW(noPlanInformation.whichLineStyle(1), ArtException);

    document.withPlanInformation = true;
    windContext withPlan(view, surface->dc);
    EXPECT_EQ(withPlan.whichLineStyle(1).spec, styles.getLineStyle(1).spec);
    windContext::setPlanLineStyleSetAccess({});
}

// The columns of the pixels drawn away from the line's row (text stands out of it, plain pieces never do).
std::optional<std::pair<int, int>> inkAwayFromTheRow(HDC device)
{
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < 40; ++y)
            if (std::abs(y - kRow) > 1 && support::pixelAt(device, x, y) != 0xFFFFFF) {
                span = span ? std::pair{span->first, x} : std::pair{x, x};
                break;
            }
    return span;
}

TEST_F(WindContextLineStylesTest, TextIsMeasuredAtTheResolutionItIsLaidOutAt)
{
    // The device has 96 pixels to the inch; the line-style resolution is another one.
    for (const double dpi : {10.0, 24.0}) {
        SCOPED_TRACE(dpi);
        dc->setLineStyleDPI(dpi);
        lineStyle text = styleOf({1.0});
        text.spec.segments[0].text = "HIHI";
        text.spec.segments[0].fontName = "Sans";
        text.spec.segments[0].height = 0.8;
        lineStyle measured = text;
        dc->calculateLineStyleWidths(measured);
        const double piece = measured.spec.segments[0].length * dpi * dc->getPatternScale();
        ASSERT_GT(piece, 4.0);
        ASSERT_LT(piece, kWidth / 1.1);

        clear();
        drawRow(text, 0, piece * 1.02);
        const auto ink = inkAwayFromTheRow(dc->getLegacyDC());
        ASSERT_TRUE(ink) << "a piece as long as its text shows the text";
        const int inkWidth = ink->second - ink->first + 1;
        EXPECT_LE(inkWidth, piece + 2.0) << "the text stays within its piece";
        EXPECT_GE(inkWidth, piece * 0.5) << "the piece is not far longer than the text";

        clear();
        drawRow(text, 0, piece * 0.8);
        EXPECT_FALSE(inkAwayFromTheRow(dc->getLegacyDC())) << "a piece too short for its text is drawn as a line";
    }
}

} // namespace wind_context_line_styles_test
