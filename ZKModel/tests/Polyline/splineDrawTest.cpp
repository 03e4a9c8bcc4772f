// Drawing a spline: a stale curve is regenerated first (also when two drawing threads draw it at once), the
// base polyline's fill and the curve's outline; and the handles drawn as edit feedback.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "ZKModel/tests/support/splineTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace spline_draw_test {

namespace support = wind_context_test_support;
using spline_test_support::Curve;
using spline_test_support::near;
using spline_test_support::segmentsOf;

// A window context without a device that keeps the lines and fills it is asked for; logical units map to
// device units times 10, so that no segment of the curves below is short enough to be merged.
class RecordingContext : public windContext
{
public:
    RecordingContext() : windContext(static_cast<layerGroup*>(nullptr))
    {
        devTrans transform;
        transform.setScale(10.0, 0.0);
        setDevTrans(transform);
    }

    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    void paintPattern(const std::vector<location>& polygon, short, double, double, const RGBColor&, double, double,
                      short) override
    {
        fills.push_back(polygon);
    }

    std::vector<std::pair<location, location>> lines;
    std::vector<std::vector<location>> fills;
};

class splineDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { support::registerWindowPreferences(); }
};

// A stale curve is regenerated before it draws; the outline runs along the curve's segments, and the fill
// is the base polyline's.
TEST_F(splineDrawTest, drawRegeneratesAStaleCurveThenFillsAndOutlines)
{
    for (const bool filled : {false, true}) {
        Curve c({{0, 0}, {0, 40}, {60, 50}, {90, 10}}, true);
        c.base->setFillType(filled ? 1 : 0);
        c.base->setFillColor(RGBColor(0, 0, 255));
        c.curve->controlPointsLockAngle(false);
        c.curve->moveCtrlPoint(c.edge(1), 0, location(-10, 60));
        ASSERT_TRUE(c.curve->needsRegen());

        RecordingContext dc;
        c.curve->draw(dc);
        EXPECT_FALSE(c.curve->needsRegen());
        const auto segments = segmentsOf(*c.curve);
        ASSERT_EQ(dc.lines.size(), segments.size());
        for (const auto& [from, to] : dc.lines) {
            const bool onCurve = std::any_of(segments.begin(), segments.end(), [&](const auto& segment) {
                return near(segment.first, from) && near(segment.second, to);
            });
            EXPECT_TRUE(onCurve);
        }
        EXPECT_EQ(dc.fills.empty(), !filled);
    }
}

// Two drawing threads that find the same curve stale regenerate it one after the other: both draw the whole
// curve, and the segments stay those of one regeneration.
TEST_F(splineDrawTest, concurrentDrawsOfAStaleCurveAreSerialized)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}, {90, 10}, {120, 60}}, false);
    const std::size_t expected = segmentsOf(*c.curve).size();
    for (int round = 0; round < 20; ++round) {
        c.curve->invalidatePolylineCache();
        RecordingContext first;
        RecordingContext second;
        std::thread a([&] { c.curve->draw(first); });
        std::thread b([&] { c.curve->draw(second); });
        a.join();
        b.join();
        EXPECT_EQ(first.lines.size(), expected) << round;
        EXPECT_EQ(second.lines.size(), expected) << round;
        EXPECT_EQ(segmentsOf(*c.curve).size(), expected) << round;
    }
}

// Records the edit's indicator state each time it is set.
class IndicatorRecordingEdit : public edit_test_support::FakeEdit
{
public:
    void setShowStartEndIndicators(bool show) override
    {
        settings.push_back(show);
        FakeEdit::setShowStartEndIndicators(show);
    }
    std::vector<bool> settings;
};

class HandleRecordingContext : public EditDrawingContext
{
public:
    using EditDrawingContext::EditDrawingContext;
    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    std::vector<std::pair<location, location>> lines;
};

// The handles are drawn for advanced splines only, and not while a side face of a polyline is edited; the
// edit's indicator state is off while they are drawn and comes back afterwards.
TEST_F(splineDrawTest, editDrawShowsTheHandlesOfAdvancedSplines)
{
    SKIP_WITHOUT_DISPLAY();
    const struct
    {
        const char* name;
        bool advanced;
        EditSurfacePtr surface;
        bool indicators;
        bool drawn;
    } cases[] = {
        {"advanced", true, EditSurfaceDefault, true, true},
        {"advanced, indicators off", true, EditSurfaceDefault, false, true},
        {"not advanced", false, EditSurfaceDefault, true, false},
        {"side face", true, std::make_shared<PolylineEditSurfaceData>(2), true, false},
        {"no side face", true, std::make_shared<PolylineEditSurfaceData>(INT_MAX), true, true},
    };
    RecordingContext window;
    const Surface plane = Surface::makePlane(Location3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    for (const auto& item : cases) {
        Curve c({{0, 0}, {0, 40}, {60, 50}}, false, item.advanced);
        IndicatorRecordingEdit edit;
        edit.FakeEdit::setShowStartEndIndicators(item.indicators);
        edit.setEditSurface(item.surface);
        HandleRecordingContext dc(window, plane);
        c.curve->editDraw(dc, edit);

        std::vector<std::pair<location, location>> expected;
        if (item.drawn)
            for (long slot = 0; slot < 2; ++slot) {
                const CtrlPoints& handles = c.handles(slot);
                expected.emplace_back(c.edge(slot)->getLoc(0), handles.mStartCtrl);
                expected.emplace_back(c.edge(slot)->getLoc(1), handles.mEndCtrl);
            }
        ASSERT_EQ(dc.lines.size(), expected.size()) << item.name;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_TRUE(near(dc.lines[k].first, expected[k].first)) << item.name << k;
            EXPECT_TRUE(near(dc.lines[k].second, expected[k].second)) << item.name << k;
        }
        EXPECT_EQ(edit.getShowStartEndIndicators(), item.indicators) << item.name;
        const std::vector<bool> settings =
            item.drawn ? std::vector<bool>{false, item.indicators} : std::vector<bool>{};
        EXPECT_EQ(edit.settings, settings) << item.name;
    }
}

} // namespace spline_draw_test
