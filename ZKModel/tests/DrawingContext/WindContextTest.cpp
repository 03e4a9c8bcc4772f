#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/frame.h>

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace wind_context_test {

namespace support = wind_context_test_support;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0xC8C8C8;

// A window context that keeps the segments reaching the device and the lines drawn, instead of drawing them.
class RecordingContext : public windContext
{
public:
    RecordingContext() : windContext(static_cast<layerGroup*>(nullptr)) {}

    using windContext::deviceLine;
    void deviceLine(tPoint<double>& from, tPoint<double>& to, bool, bool, bool) override
    {
        segments.emplace_back(from, to);
    }

    std::vector<std::pair<tPoint<double>, tPoint<double>>> segments;
};

// A window context over a device that counts the lines it is asked for and draws them.
class LineCountingContext : public windContext
{
public:
    LineCountingContext(TrelmView& view, wxSharedDC dc) : windContext(view, std::move(dc)) {}

    void drawLine(const location& from, const location& to) override
    {
        lines.emplace_back(from, to);
        windContext::drawLine(from, to);
    }

    std::vector<std::pair<location, location>> lines;
};

std::vector<location> square(double left, double top, double right, double bottom)
{
    return {location(left, top), location(right, top), location(right, bottom), location(left, bottom)};
}

// ---- Without a device

struct AlignmentCase
{
    bool align;
    bool thickLines;
    tPoint<double> from;
    tPoint<double> to;
    bool reachesDevice;
    bool swapped;
};

TEST(WindContextTest, SegmentsReachTheDeviceClippedAndAlignedForLinePatterns)
{
    support::registerWindowPreferences();
    const std::vector<AlignmentCase> cases = {
        {true, false, {10, 50}, {90, 50}, true, true},     // left to right: turned
        {true, false, {90, 50}, {10, 50}, true, false},    // right to left: unchanged
        {true, false, {50, 10}, {50, 90}, true, true},     // straight down: 90 degrees counts as below 90
        {true, false, {50, 90}, {50, 10}, true, false},    // straight up (270 degrees): unchanged
        {false, false, {10, 50}, {90, 50}, true, false},   // no alignment
        {false, false, {200, 200}, {300, 200}, false, false}, // outside the clip rectangle, thin lines
        {false, true, {200, 200}, {300, 200}, true, false},   // thick lines are not clipped here
    };
    for (const AlignmentCase& c : cases) {
        RecordingContext dc;
        dc.setDeviceClipRect(tRect<double>{0, 0, 100, 100});
        dc.setThickLines(c.thickLines);
        dc.setLinePatternAlign(c.align);
        dc.drawLine(location(c.from.x, c.from.y), location(c.to.x, c.to.y));
        ASSERT_EQ(dc.segments.size(), c.reachesDevice ? 1u : 0u) << c.from.x << "," << c.from.y;
        if (!c.reachesDevice)
            continue;
        const tPoint<double>& first = c.swapped ? c.to : c.from;
        EXPECT_DOUBLE_EQ(dc.segments[0].first.x, first.x);
        EXPECT_DOUBLE_EQ(dc.segments[0].first.y, first.y);
    }
}

TEST(WindContextTest, CopiesShareTheDeviceButNotTheAlignment)
{
    support::registerWindowPreferences();
    windContext source(static_cast<layerGroup*>(nullptr));
    source.setLinePatternAlign(true);
    source.setGrayScale(true);
    const windContext copy(source);
    EXPECT_FALSE(copy.getLinePatternAlign());
    EXPECT_FALSE(copy.hasDeviceContext());
    windContext assigned(static_cast<layerGroup*>(nullptr));
    assigned = source;
    EXPECT_TRUE(assigned.getGrayScale());
}

TEST(WindContextTest, AnArcTooSmallToSeeIsItsChord)
{
    support::registerWindowPreferences();
    support::TestView view;
    LineCountingContext dc(view, nullptr);
    dc.drawArc(location(0, 0), 1e-21, location(1, 2), location(3, 4), false);
    ASSERT_EQ(dc.lines.size(), 1u);
    EXPECT_EQ(dc.lines[0].first, location(1, 2));
    EXPECT_EQ(dc.lines[0].second, location(3, 4));
}

// ---- On a bitmap

class WindContextBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        support::registerWindowPreferences(RGBColor(200, 200, 200));
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
    }

    std::unique_ptr<support::WhiteBitmap> surface;
    support::TestView view;
};

struct PixelCase
{
    location from;
    location to;
    std::vector<POINT> drawn;
    std::vector<POINT> left;
};

TEST_F(WindContextBitmapTest, LinesLeaveTheirEndPixelOutButNeverVanish)
{
    const std::vector<PixelCase> cases = {
        {location(10, 10), location(20, 10), {{10, 10}, {19, 10}}, {{20, 10}, {9, 10}}},
        {location(30, 10), location(30, 20), {{30, 10}, {30, 19}}, {{30, 20}}},
        {location(5.2, 40.1), location(5.3, 39.9), {{5, 40}}, {{6, 40}, {4, 40}}}, // both ends on one pixel
    };
    for (const PixelCase& c : cases) {
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
        windContext dc(view, surface->dc);
        dc.stackPen(0, RGBColor(255, 0, 0), 1, false);
        dc.drawLine(c.from, c.to);
        for (const POINT& p : c.drawn)
            EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), p.x, p.y), kRed) << p.x << "," << p.y;
        for (const POINT& p : c.left)
            EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), p.x, p.y), kWhite) << p.x << "," << p.y;
        dc.unstackPen();
    }
}

TEST_F(WindContextBitmapTest, AnXorPenDrawnTwiceRestoresThePicture)
{
    windContext dc(view, surface->dc);
    dc.stackPen(0, RGBColor(255, 0, 0), 1, true);
    dc.drawLine(location(5, 30), location(50, 35));
    EXPECT_LT(support::countColour(dc.getLegacyDC(), RECT{0, 0, 64, 64}, kWhite), 64 * 64);
    dc.drawLine(location(5, 30), location(50, 35));
    EXPECT_EQ(support::countColour(dc.getLegacyDC(), RECT{0, 0, 64, 64}, kWhite), 64 * 64);
    dc.unstackPen();
}

struct CircleCase
{
    double scaleY;
    unsigned short lineStyle;
    std::size_t lines;
};

TEST_F(WindContextBitmapTest, CirclesAreArcsOrPolygonsAsTheViewAsks)
{
    const std::vector<CircleCase> cases = {
        {1.0, 0, 0},   // uniform, solid: one device arc
        {1.04, 0, 0},  // within 5 %
        {1.2, 0, 36},  // non-uniform: the 36-gon
    };
    for (const CircleCase& c : cases) {
        view.transform = devTrans();
        view.transform.setScale(1.0, c.scaleY);
        LineCountingContext dc(view, surface->dc);
        dc.setLineStyle(c.lineStyle);
        dc.drawCircle(location(32, 32), 10, 0, RGBColor(0, 0, 0), 0, 0, 0, 1);
        EXPECT_EQ(dc.lines.size(), c.lines) << c.scaleY << " style " << c.lineStyle;
    }
}

TEST_F(WindContextBitmapTest, ASolidCircleIsDrawnThroughItsTopAndSides)
{
    windContext dc(view, surface->dc);
    dc.stackPen(0, RGBColor(255, 0, 0), 1, false);
    dc.drawCircle(location(32, 32), 10, 0, RGBColor(0, 0, 0), 0, 0, 0, 1);
    EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), 32, 22), kRed);
    EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), 42, 32), kRed);
    EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), 22, 32), kRed);
    EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), 32, 32), kWhite);
    dc.unstackPen();
}

struct BackgroundCase
{
    short type;
    short flags;
    std::uint32_t inside;
};

TEST_F(WindContextBitmapTest, SolidPatternsFillWithTheSelectedBrushOrTheAskedColour)
{
    const std::vector<BackgroundCase> cases = {
        {1, 0, kRed},   // the brush already selected
        {1, 1, kGrey},  // a solid brush of the background colour
        {1, 5, kBlue},  // a solid brush of the colour
    };
    for (const BackgroundCase& c : cases) {
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
        windContext dc(view, surface->dc);
        drawingContext::brushSelector selected(dc, RGBColor(255, 0, 0));
        dc.paintPattern(square(10, 10, 50, 50), c.type, 1.0, 0.0, RGBColor(0, 0, 255), 0, 0, c.flags);
        EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), 30, 30), c.inside) << c.flags;
        EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), 5, 5), kWhite);
    }
}

TEST_F(WindContextBitmapTest, WhileMovingOnlySolidFillsAreFilled)
{
    for (const short type : {short{1}, short{2}}) {
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
        LineCountingContext dc(view, surface->dc);
        drawingContext::brushSelector selected(dc, RGBColor(255, 0, 0));
        dc.setMoving(true);
        dc.paintPattern(square(10, 10, 50, 50), type, 1.0, 0.0, RGBColor(0, 0, 255), 0, 0, 0);
        EXPECT_EQ(dc.lines.size(), type == 1 ? 0u : 4u);
        EXPECT_EQ(support::pixelAt(dc.getLegacyDC(), 30, 30), type == 1 ? kRed : kWhite);
        if (type == 2) {
            EXPECT_EQ(dc.lines.back().first, location(10, 50));
            EXPECT_EQ(dc.lines.back().second, location(10, 10));
        }
    }
}

TEST_F(WindContextBitmapTest, AHatchWithoutADocumentIsLeftOutAfterTheBackground)
{
    const stream_test_support::ReportRecorder reports;
    windContext dc(view, surface->dc);
    drawingContext::penSelector pen(dc, gdi::PS_SOLID, 1, RGBColor(0, 0, 255));
    dc.paintPattern(square(10, 10, 50, 50), 2, 4.0, 0.0, RGBColor(0, 0, 255), 0, 0, 0);
    EXPECT_EQ(support::countColour(dc.getLegacyDC(), RECT{12, 12, 48, 48}, kGrey), 36 * 36);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("NULL != pDoc"), std::string::npos);
}

class WindContextHatchTest : public WindContextBitmapTest
{
protected:
    void SetUp() override
    {
        WindContextBitmapTest::SetUp();
        std::shared_ptr<Document> shared = document.sharedDocument();
        view.setSharedDocumentPtr(shared);
        auto lines = std::make_unique<pattern>();
        lines->setupDefaultPattern(3, 1.0, 1.0, 0);
        document.table.resize(1);
        document.table[0].setName(patternName("Lines", "lines.pat"));
        document.table[0].setPattern(std::move(lines));
    }

    // The blue pixels inside and outside the painted square.
    std::pair<int, int> paintBlue(short type)
    {
        windContext dc(view, surface->dc);
        drawingContext::penSelector pen(dc, gdi::PS_SOLID, 1, RGBColor(0, 0, 255));
        dc.paintPattern(square(10, 10, 50, 50), type, 4.0, 0.0, RGBColor(0, 0, 255), 0, 0, 0);
        const int everywhere = support::countColour(dc.getLegacyDC(), RECT{0, 0, 64, 64}, kBlue);
        const int inside = support::countColour(dc.getLegacyDC(), RECT{10, 10, 51, 51}, kBlue);
        return {inside, everywhere - inside};
    }

    support::PatternDocument document;
};

TEST_F(WindContextHatchTest, BuiltInAndPlanPatternsHatchInsideTheOutlineOnly)
{
    for (const short type : {short{2}, short{7}, short{20}}) {
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
        const auto [inside, outside] = paintBlue(type);
        EXPECT_GT(inside, 20) << type;
        EXPECT_EQ(outside, 0) << type;
    }
}

TEST_F(WindContextHatchTest, APatternMissingFromThePlanDrawsNothing)
{
    windContext dc(view, surface->dc);
    dc.paintPattern(square(10, 10, 50, 50), 21, 4.0, 0.0, RGBColor(0, 0, 255), 0, 0, 0);
    EXPECT_EQ(support::countColour(dc.getLegacyDC(), RECT{0, 0, 64, 64}, kWhite), 64 * 64);
}

// ---- On a window

class PaintedFrame : public wxFrame, public coreWindow
{
public:
    PaintedFrame() : wxFrame(nullptr, wxID_ANY, "window context", wxDefaultPosition, wxSize(160, 120)) {}
};

TEST(WindContextWindowTest, AContextForAWindowClipsToItsClientAreaWithAMargin)
{
    SKIP_WITHOUT_DISPLAY();
    support::registerWindowPreferences();
    auto* frame = new PaintedFrame;
    frame->wxFrame::Show();
    testsupport::pumpEventsUntil([frame] { return frame->IsShownOnScreen(); });
    support::TestView view;
    {
        windContext dc(view, *frame);
        const wxSize client = frame->GetClientSize();
        EXPECT_EQ(dc.getWindow(), frame);
        EXPECT_TRUE(dc.hasDeviceContext());
        const tRect<double> clip = dc.getDeviceClipRect();
        EXPECT_DOUBLE_EQ(clip.left, -20);
        EXPECT_DOUBLE_EQ(clip.top, -20);
        EXPECT_DOUBLE_EQ(clip.right, client.x + 20);
        EXPECT_DOUBLE_EQ(clip.bottom, client.y + 20);
        EXPECT_TRUE(dc.isRectInClipRegion(tRect<double>{1, 1, 5, 5}));
        EXPECT_FALSE(dc.isRectInClipRegion(tRect<double>{client.x + 50.0, 1, client.x + 60.0, 5}));
        dc.stackPen(0, RGBColor(255, 0, 0), 1, false);
        dc.drawLine(location(1, 1), location(40, 1));
        dc.unstackPen();
    }
    frame->Destroy();
    testsupport::pumpEvents(10);
}

} // namespace wind_context_test
