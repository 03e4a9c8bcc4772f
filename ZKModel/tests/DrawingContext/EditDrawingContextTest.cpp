#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <boost/optional.hpp>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace edit_drawing_context_test {

namespace support = wind_context_test_support;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The plane through the origin tilted 60 degrees about the x axis: a drawing point (x, y) lies at
// (x, y / 2, y * sqrt(3) / 2), which a plan view shows at (x, y / 2).
Surface tiltedPlane()
{
    const double tilt = M_PI / 3.0;
    return Surface::makePlane(Location3(0, 0, 0), Vector3(0, -std::sin(tilt), std::cos(tilt)), Vector3(1, 0, 0));
}

std::vector<location> square(double left, double top, double right, double bottom)
{
    return {location(left, top), location(right, top), location(right, bottom), location(left, bottom)};
}

// Records the lines asked of the context before drawing them.
class LineRecordingContext : public EditDrawingContext
{
public:
    using EditDrawingContext::EditDrawingContext;

    void drawLine(const location& from, const location& to) override
    {
        lines.emplace_back(from, to);
        EditDrawingContext::drawLine(from, to);
    }

    std::vector<std::pair<location, location>> lines;
};

class EditDrawingContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        support::registerWindowPreferences();
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
        window = std::make_unique<windContext>(view, surface->dc);
    }

    void freshBitmap()
    {
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
        window = std::make_unique<windContext>(view, surface->dc);
    }

    std::uint32_t pixel(int x, int y) const { return support::pixelAt(window->getLegacyDC(), x, y); }
    // Whether a pixel within one pixel of (x, y) was drawn on.
    bool drawnNear(int x, int y) const
    {
        const std::vector<std::uint32_t> around = support::coloursOf(window->getLegacyDC(), RECT{x - 1, y - 1, x + 2, y + 2});
        return std::any_of(around.begin(), around.end(), [](std::uint32_t colour) { return colour != kWhite; });
    }
    std::vector<std::uint32_t> allPixels() const { return support::coloursOf(window->getLegacyDC(), RECT{0, 0, 64, 64}); }

    // Draws in red through the context.
    static void inRed(drawingContext& dc, const std::function<void()>& draw)
    {
        dc.stackPen(0, RGBColor(255, 0, 0), 1, false);
        draw();
        dc.unstackPen();
    }

    std::unique_ptr<support::WhiteBitmap> surface;
    support::TestView view;
    std::unique_ptr<windContext> window;
};

TEST_F(EditDrawingContextTest, TwoDimensionalOnlyDrawsExactlyAsAWindowContext)
{
    const auto drawAll = [](drawingContext& dc) {
        dc.drawLine(location(5, 40), location(60, 40));
        dc.drawArc(location(32, 32), 12, location(44, 32), location(20, 32), false);
        dc.drawCircle(location(20, 20), 8, 1, RGBColor(0, 0, 255), 0, 0, 0, 1);
        dc.drawPolygon({location(40, 5), location(60, 5), location(50, 20)});
        dc.paintPattern(square(5, 50, 30, 60), 1, 1.0, 0.0, RGBColor(0, 255, 0), 0, 0, 5);
    };
    inRed(*window, [&] { drawAll(*window); });
    const std::vector<std::uint32_t> asWindow = allPixels();
    freshBitmap();
    EditDrawingContext edit(*window, tiltedPlane());
    edit.setDraw2DOnly(true);
    inRed(edit, [&] { drawAll(edit); });
    EXPECT_EQ(allPixels(), asWindow);
}

struct BentLineCase
{
    const char* what;
    std::function<Surface()> surface;
    int drawnRow;
    int emptyRow;
};

TEST_F(EditDrawingContextTest, ALineLiesOnTheSurfaceAsTheViewSeesIt)
{
    const BentLineCase cases[] = {
        {"flat", [] { return Surface(); }, 30, 15},
        {"tilted", tiltedPlane, 15, 30},
    };
    for (const BentLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshBitmap();
        EditDrawingContext edit(*window, c.surface());
        inRed(edit, [&] { edit.drawLine(location(20, 30), location(40, 30)); });
        EXPECT_EQ(pixel(30, c.drawnRow), kRed);
        EXPECT_EQ(pixel(30, c.emptyRow), kWhite);
    }
}

TEST_F(EditDrawingContextTest, AContextMadeForAnEditDrawsOnTheEditsSurface)
{
    edit_test_support::FakeEdit inPlan;
    edit_test_support::FakeEdit onTiltedFace;
    onTiltedFace.setEditSurface(tiltedPlane());
    const std::pair<const Edit*, int> cases[] = {{&inPlan, 30}, {&onTiltedFace, 15}};
    for (const auto& [edit, drawnRow] : cases) {
        SCOPED_TRACE(drawnRow);
        freshBitmap();
        EditDrawingContext context(*window, *edit);
        inRed(context, [&] { context.drawLine(location(20, 30), location(40, 30)); });
        EXPECT_EQ(pixel(30, drawnRow), kRed);
    }
    // The context keeps its own copy: a later change of the edit's surface does not reach it.
    freshBitmap();
    EditDrawingContext context(*window, onTiltedFace);
    onTiltedFace.setEditSurface(Surface());
    inRed(context, [&] { context.drawLine(location(20, 30), location(40, 30)); });
    EXPECT_EQ(pixel(30, 15), kRed);
    EXPECT_EQ(pixel(30, 30), kWhite);
}

TEST_F(EditDrawingContextTest, ArcsAndCirclesOnATiltedSurfaceAreFlattenedAndNeverFilled)
{
    EditDrawingContext edit(*window, tiltedPlane());
    inRed(edit, [&] { edit.drawCircle(location(32, 40), 16, 1, RGBColor(255, 0, 0), 0, 0, 0, 1); });
    // The circle becomes an ellipse from y 12 to 28 on the device, 16 wide on each side of x 32.
    // The arcs are drawn as chords within one pixel of the curve.
    for (const auto& [x, y] : {std::pair{32, 28}, std::pair{32, 12}, std::pair{48, 20}, std::pair{16, 20}})
        EXPECT_TRUE(drawnNear(x, y)) << x << "," << y;
    EXPECT_EQ(pixel(32, 20), kWhite);
    EXPECT_EQ(pixel(32, 40), kWhite);
}

TEST_F(EditDrawingContextTest, FillPatternsShowTheirOutlineOnly)
{
    inRed(*window, [&] { window->paintPattern(square(10, 10, 50, 50), 1, 1.0, 0.0, RGBColor(255, 0, 0), 0, 0, 5); });
    ASSERT_EQ(pixel(30, 30), kRed); // a window context fills it
    freshBitmap();
    EditDrawingContext edit(*window, Surface());
    inRed(edit, [&] { edit.paintPattern(square(10, 10, 50, 50), 1, 1.0, 0.0, RGBColor(0, 0, 255), 0, 0, 5); });
    EXPECT_EQ(pixel(30, 10), kRed);
    EXPECT_EQ(pixel(50, 30), kRed);
    EXPECT_EQ(pixel(30, 30), kWhite);
}

struct FewPointsCase
{
    std::vector<location> points;
    std::vector<std::pair<location, location>> lines;
};

TEST_F(EditDrawingContextTest, PolygonsOfFewerThanThreePointsAreDrawnAsALine)
{
    const location a(10, 10);
    const location b(40, 20);
    const FewPointsCase cases[] = {
        {{}, {}},
        {{a}, {{a, a}}},
        {{a, b}, {{a, b}}},
        {{a, b, location(10, 40)}, {}}, // one polygon in space, no lines
    };
    for (const FewPointsCase& c : cases) {
        LineRecordingContext edit(*window, Surface());
        edit.drawPolygon(c.points);
        ASSERT_EQ(edit.lines.size(), c.lines.size()) << c.points.size() << " points";
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(edit.lines[i].first, c.lines[i].first);
            EXPECT_EQ(edit.lines[i].second, c.lines[i].second);
        }
    }
}

TEST_F(EditDrawingContextTest, APolygonOnATiltedSurfaceIsOutlinedWhereTheViewSeesIt)
{
    EditDrawingContext edit(*window, tiltedPlane());
    inRed(edit, [&] { edit.drawPolygon(square(10, 20, 50, 60)); });
    EXPECT_EQ(pixel(30, 10), kRed);
    EXPECT_EQ(pixel(30, 30), kRed);
    EXPECT_EQ(pixel(10, 20), kRed);
    EXPECT_EQ(pixel(30, 45), kWhite);
}

TEST_F(EditDrawingContextTest, TextOnASurfaceNeedsACurrentFontClass)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
        prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(0)));
    EditDrawingContext edit(*window, Surface());
    inRed(edit, [&] { edit.drawText(location(10, 30), "Wall", 12.0, 0.0, false, text::HorizontalAlignment::left, boost::none); });
    EXPECT_EQ(support::countColour(window->getLegacyDC(), RECT{0, 0, 64, 64}, kWhite), 64 * 64);

    const vector along(1.0, 0.0);
    const fontclass setUp(edit, fontObj(), gdi::R2_COPYPEN, &along, 12.0, 1.0, fontclass::freeDirection);
    edit.drawText(location(10, 30), "Wall", 12.0, 0.0, false, text::HorizontalAlignment::left, boost::none);
    EXPECT_LT(support::countColour(window->getLegacyDC(), RECT{0, 0, 64, 64}, kWhite), 64 * 64);
}

TEST_F(EditDrawingContextTest, ASurfaceSelectorPutsThePreviousSurfaceBack)
{
    const Surface tilted = tiltedPlane();
    EditDrawingContext edit(*window, Surface());
    {
        EditDrawingContext::DrawingSurfaceSelector selected(edit, tilted);
        EXPECT_TRUE(edit.getSurface() == tilted);
    }
    EXPECT_TRUE(edit.getSurface() == Surface());
}

} // namespace edit_drawing_context_test
