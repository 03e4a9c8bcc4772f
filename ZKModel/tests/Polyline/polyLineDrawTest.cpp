// Drawing polylines: the outline as one path, short-edge merging, hidden edges, the cached fill pieces, holes
// and the selection highlight, through the window context (recorded, or on a bitmap read back pixel by pixel).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace poly_line_draw_test {

namespace support = wind_context_test_support;
using polyline_test_support::outline;
using polyline_test_support::square;

// A window context without a device that keeps, in order, the path brackets, the lines and the fills it is
// asked for. Logical units map to device units times `scale`.
class RecordingContext : public windContext
{
public:
    explicit RecordingContext(double scale = 1.0) : windContext(static_cast<layerGroup*>(nullptr)) { zoom(scale); }

    void zoom(double scale)
    {
        devTrans transform;
        transform.setScale(scale, 0.0);
        setDevTrans(transform);
    }

    void drawLine(const location& from, const location& to) override
    {
        lines.emplace_back(from, to);
        std::ostringstream text;
        text << "line " << from.pGetx() << "," << from.pGety() << " " << to.pGetx() << "," << to.pGety();
        events.push_back(text.str());
    }
    void beginPolyline(bool closed) override { events.push_back(closed ? "begin closed" : "begin open"); }
    void endPolyline() override { events.push_back("end"); }
    void paintPattern(const std::vector<location>& polygon, short, double, double, const RGBColor&, double, double,
                      short) override
    {
        fills.push_back(polygon);
    }
    bool isCaptureContext() override { return blockCapture; }

    bool blockCapture = false;
    std::vector<std::string> events;
    std::vector<std::pair<location, location>> lines;
    std::vector<std::vector<location>> fills;
};

std::unique_ptr<polyLine> filled(std::unique_ptr<polyLine> p, const RGBColor& colour = RGBColor(0, 0, 255))
{
    p->setFillType(1);
    p->setFillColor(colour);
    return p;
}

// A closed outline of n corners on a circle of radius 100, with corner 6 moved to within `gap` of corner 5
// along the circle, so that the fifth edge is gap long.
std::unique_ptr<polyLine> ringWithShortEdge(int n, double gap)
{
    std::vector<location> corners;
    for (int k = 0; k < n; ++k) {
        const double angle = -2.0 * M_PI * k / n;
        corners.emplace_back(100.0 * std::cos(angle), 100.0 * std::sin(angle));
    }
    const location& from = corners[5];
    const location& to = corners[6];
    const double dx = to.pGetx() - from.pGetx();
    const double dy = to.pGety() - from.pGety();
    const double length = std::hypot(dx, dy);
    corners[6] = location(from.pGetx() + dx * gap / length, from.pGety() + dy * gap / length);
    return outline(corners);
}

bool isNear(const location& a, const location& b)
{
    return std::hypot(a.pGetx() - b.pGetx(), a.pGety() - b.pGety()) < 1e-9;
}

// Whether every line starts where the one before ended, and the last ends where the first started.
bool isOneClosedRun(const std::vector<std::pair<location, location>>& lines)
{
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (!isNear(lines[k].second, lines[(k + 1) % lines.size()].first))
            return false;
    return true;
}

// The recorded tests: fills read the window preferences.
class polyLineDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { support::registerWindowPreferences(); }
};

// ---- Outline

TEST_F(polyLineDrawTest, aClosedSquareIsOnePathWithItsFirstEdgeDrawnLast)
{
    auto p = square(0, 0, 10); // edges 1 (0,0)-(0,10), 2 up to (10,10), 3 down to (10,0), 4 back to (0,0)
    RecordingContext dc;
    p->drawOutline(dc);
    const std::vector<std::string> expected = {"begin closed", "line 0,10 10,10", "line 10,10 10,0",
                                               "line 10,0 0,0",  "line 0,0 0,10",   "end"};
    EXPECT_EQ(dc.events, expected);
}

TEST_F(polyLineDrawTest, anOpenOutlineDrawsItsEdgesInOrder)
{
    auto p = outline({{0, 0}, {0, 10}, {10, 10}}, false);
    RecordingContext dc;
    p->drawOutline(dc);
    const std::vector<std::string> expected = {"begin open", "line 0,0 0,10", "line 0,10 10,10", "end"};
    EXPECT_EQ(dc.events, expected);
}

struct MergeCase
{
    const char* name;
    int corners;
    double scale;
    bool arrowOnShortEdge;
    bool blockCapture;
    std::size_t lines;
};

TEST_F(polyLineDrawTest, shortEdgesOfLongOutlinesMergeIntoTheirNeighbours)
{
    // The short edge is 0.5 plan units long: 0.5 device units at scale 1, 5 at scale 10.
    const std::vector<MergeCase> cases = {
        {"twelve edges merge the short one", 12, 1.0, false, false, 11},
        {"ten edges draw all", 10, 1.0, false, false, 10},
        {"eleven edges merge", 11, 1.0, false, false, 10},
        {"zoomed in the edge is long enough", 12, 10.0, false, false, 12},
        {"an arrow edge is never merged", 12, 1.0, true, false, 12},
        {"a CAD block keeps every edge", 12, 1.0, false, true, 12},
    };
    for (const MergeCase& c : cases) {
        auto p = ringWithShortEdge(c.corners, 0.5);
        p->getEdgePtr(5)->setFlagA(CADObject::kArrow, c.arrowOnShortEdge);
        RecordingContext dc(c.scale);
        dc.blockCapture = c.blockCapture;
        p->drawOutline(dc);
        EXPECT_EQ(dc.lines.size(), c.lines) << c.name;
        EXPECT_TRUE(isOneClosedRun(dc.lines)) << c.name;
    }
}

// A skipped last edge has no later edge to absorb it: it is drawn as the pending segment, and the path still
// closes through the first edge.
TEST_F(polyLineDrawTest, aShortLastEdgeIsDrawnAsThePendingSegment)
{
    std::vector<location> corners;
    for (int k = 0; k < 12; ++k)
        corners.emplace_back(100.0 * std::cos(-2.0 * M_PI * k / 12), 100.0 * std::sin(-2.0 * M_PI * k / 12));
    corners.emplace_back(corners.front().pGetx() + 0.3, corners.front().pGety() - 0.3); // a 13th, short closing edge
    auto p = outline(corners);
    RecordingContext dc;
    p->drawOutline(dc);
    ASSERT_EQ(dc.lines.size(), 13u);
    EXPECT_TRUE(isNear(dc.lines[11].first, corners[12]));
    EXPECT_TRUE(isNear(dc.lines[11].second, corners[0]));
    EXPECT_TRUE(isOneClosedRun(dc.lines));
}

struct HiddenEdgeCase
{
    const char* name;
    bool gableFlag;
    bool blockCapture;
    std::size_t lines;
};

TEST_F(polyLineDrawTest, smoothJoinedEdgesDrawOnlyWhenHiddenEdgesAreDrawn)
{
    const std::vector<HiddenEdgeCase> cases = {
        {"plain drawing leaves it out", false, false, 3},
        {"CAD flag 8 draws it", true, false, 4},
        {"a CAD block draws it", false, true, 4},
    };
    for (const HiddenEdgeCase& c : cases) {
        for (long marked : {0L, 2L}) { // the first edge is drawn last, as the closing edge
            auto p = square(0, 0, 10);
            p->getEdgePtr(marked)->setLineMark(Line::kInvisible, true);
            p->setFlagA(CADObject::kGableRoofLine, c.gableFlag);
            RecordingContext dc;
            dc.blockCapture = c.blockCapture;
            p->drawOutline(dc);
            EXPECT_EQ(dc.lines.size(), c.lines) << c.name << ", edge " << marked;
        }
    }
}

// ---- Fill

TEST_F(polyLineDrawTest, theFillIsPaintedAsConvexPiecesCoveringTheOutline)
{
    auto l = filled(outline({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}}), RGBColor(10, 20, 30));
    RecordingContext dc;
    l->drawFill(dc);
    ASSERT_GE(l->numFillPieces(), 2u);
    EXPECT_EQ(dc.fills.size(), l->numFillPieces());
    double area = 0.0;
    for (const std::vector<location>& piece : dc.fills) {
        auto p = outline(piece);
        area += std::fabs(p->getArea());
    }
    EXPECT_NEAR(area, 300.0, 1e-6);
}

TEST_F(polyLineDrawTest, nothingIsFilledWithoutAFillOrWhileMovingOrForSimpleReferences)
{
    enum class State { noFillType, open, moving, simpleReference };
    for (State state : {State::noFillType, State::open, State::moving, State::simpleReference}) {
        auto p = state == State::open ? filled(outline({{0, 0}, {0, 10}, {10, 10}}, false)) : filled(square(0, 0, 10));
        if (state == State::noFillType)
            p->setFillType(0);
        RecordingContext dc;
        dc.setMoving(state == State::moving);
        dc.setRefDisplaySimple(state == State::simpleReference);
        p->drawFill(dc);
        EXPECT_TRUE(dc.fills.empty()) << static_cast<int>(state);
        EXPECT_EQ(p->numFillPieces(), 0u) << static_cast<int>(state);
    }
}

struct ZoomCase
{
    double first;
    double second;
    bool rebuilt;
};

TEST_F(polyLineDrawTest, fillPiecesAreRebuiltOnlyWhenZoomedInMoreThanTwofold)
{
    const std::vector<ZoomCase> cases = {
        {1.0, 3.0, true}, {1.0, 2.0, false}, {1.0, 2.5, true}, {3.0, 1.0, false}, {1.0, 1.0, false}};
    for (const ZoomCase& c : cases) {
        auto p = filled(square(0, 0, 10));
        RecordingContext dc(c.first);
        p->drawFill(dc);
        EXPECT_DOUBLE_EQ(p->getFillPieceTolerance(), 8.0 / c.first);
        dc.zoom(c.second);
        p->drawFill(dc);
        const double expected = c.rebuilt ? 8.0 / c.second : 8.0 / c.first;
        EXPECT_DOUBLE_EQ(p->getFillPieceTolerance(), expected) << c.first << " -> " << c.second;
        EXPECT_EQ(dc.fills.size(), 2 * p->numFillPieces());
    }
}

TEST_F(polyLineDrawTest, aCounterClockwiseContainerIsTurnedClockwiseBeforeItIsFilled)
{
    auto p = filled(outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    ASSERT_LT(p->getArea(), 0.0);
    RecordingContext dc;
    p->drawFill(dc);
    EXPECT_GT(p->getArea(), 0.0);
    EXPECT_EQ(dc.fills.size(), 1u);
}

TEST_F(polyLineDrawTest, drawingThreadsShareTheFillPiecesSafely)
{
    auto p = filled(outline({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}}));
    auto drawAt = [&p](double firstScale) {
        RecordingContext dc(firstScale);
        for (int k = 0; k < 200; ++k) {
            dc.zoom(k % 2 == 0 ? firstScale : firstScale * 4.0); // every zoom-in rebuilds
            p->drawFill(dc);
        }
        return dc.fills.size();
    };
    std::size_t a = 0;
    std::size_t b = 0;
    std::thread first([&] { a = drawAt(1.0); });
    std::thread second([&] { b = drawAt(0.5); });
    first.join();
    second.join();
    EXPECT_GE(a, 200u);
    EXPECT_GE(b, 200u);
}

// ---- Holes

// A square container with a square hole in its middle.
struct WithHole
{
    explicit WithHole(double corner = 0.0, double side = 40.0)
        : outer(square(corner, corner, side)), hole(square(corner + side / 4, corner + side / 4, side / 2).release())
    {
        outer->connectPoly(hole, 1);
    }

    std::unique_ptr<polyLine> outer;
    polyLine* hole;
};

TEST_F(polyLineDrawTest, aHoleDrawsOnItsOwnOnlyWhileItIsDragged)
{
    WithHole chain;
    RecordingContext withContainer;
    chain.outer->draw(withContainer);
    EXPECT_EQ(withContainer.lines.size(), 8u);

    for (bool moving : {false, true}) {
        RecordingContext dc;
        dc.setMoving(moving);
        chain.hole->draw(dc);
        EXPECT_EQ(dc.lines.size(), moving ? 4u : 0u);
    }
}

TEST_F(polyLineDrawTest, simpleDrawingLeavesTheHolesOut)
{
    WithHole chain;
    RecordingContext dc;
    chain.outer->simpledraw(dc);
    EXPECT_EQ(dc.lines.size(), 4u);
}

// ---- On a bitmap

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t packed(const RGBColor& c)
{
    return c.Red() | (c.Green() << 8) | (static_cast<std::uint32_t>(c.Blue()) << 16);
}

class polyLineDrawBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        support::registerWindowPreferences(kBackground);
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
    }

    std::uint32_t pixel(windContext& dc, int x, int y) { return support::pixelAt(dc.getLegacyDC(), x, y); }

    const RGBColor kBackground{200, 200, 200};
    std::unique_ptr<support::WhiteBitmap> surface;
    support::TestView view;
};

TEST_F(polyLineDrawBitmapTest, aFilledSquareShowsItsFillInsideAndItsOutlineAround)
{
    auto p = filled(square(12, 12, 40), RGBColor(0, 0, 255));
    windContext dc(view, surface->dc);
    dc.stackPen(0, RGBColor(255, 0, 0), 1, false);
    p->draw(dc);
    dc.unstackPen();
    EXPECT_EQ(pixel(dc, 32, 32), kBlue);
    EXPECT_EQ(pixel(dc, 12, 32), kRed);
    EXPECT_EQ(pixel(dc, 32, 12), kRed);
    EXPECT_EQ(pixel(dc, 5, 5), kWhite);
}

TEST_F(polyLineDrawBitmapTest, theHoleOfAFilledContainerStaysOpen)
{
    auto outer = filled(square(8, 8, 48), RGBColor(0, 0, 255));
    polyLine* hole = outline({{24, 24}, {40, 24}, {40, 40}, {24, 40}}).release();
    outer->connectPoly(hole, 1);
    windContext dc(view, surface->dc);
    dc.stackPen(0, RGBColor(255, 0, 0), 1, false);
    outer->draw(dc);
    dc.unstackPen();
    for (const POINT& inFill : {POINT{32, 12}, POINT{52, 32}, POINT{32, 52}, POINT{12, 32}})
        EXPECT_EQ(pixel(dc, inFill.x, inFill.y), kBlue) << inFill.x << "," << inFill.y;
    EXPECT_EQ(pixel(dc, 32, 32), kWhite);
    EXPECT_EQ(pixel(dc, 24, 32), kRed);
}

TEST_F(polyLineDrawBitmapTest, aSelectedContainerShowsThePreferenceColourAndItsHolesTheTransparentOne)
{
    const RGBColor selection(30, 160, 90);
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
        prefSelectionHighlightColor, "Selection Highlight Color", std::any(selection)));
    WithHole chain(12.0, 40.0);
    windContext dc(view, surface->dc);
    chain.outer->drawSelectionFill(dc, false);
    EXPECT_EQ(pixel(dc, 16, 16), packed(selection));
    EXPECT_EQ(pixel(dc, 32, 32), packed(RGBColor(201, 200, 200)));
    EXPECT_EQ(pixel(dc, 5, 5), kWhite);
}

} // namespace poly_line_draw_test
