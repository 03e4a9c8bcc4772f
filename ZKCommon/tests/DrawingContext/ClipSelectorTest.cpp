// The clip selectors: the device clip rectangle of the context, the region that reaches the device, and
// what comes back when they go out of scope.

#include <gtest/gtest.h>

#include <algorithm>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/DrawingContext/ClipSelectors.h"

namespace drawing_context_test {

class ClipSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context.addLayer(0, RGBColor(), 1, 0);
        context.device = &device;
        device.offset = POINT{100, 200};
        context.setDeviceClipRect(tRect<double>{-1, -2, 300, 400});
        context.calls.clear();
    }

    // Gives the device a rectangular clip region, as if an outer selector had clipped already.
    void clipDeviceTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        gdi::OwnedObject<gdi::Region> outer(gdi::createRectRgn(left, top, right, bottom));
        device.selectClipRgn(outer.get());
        device.applied.clear();
    }

    static std::vector<std::pair<int, int>> cornersOf(const gdi::RegionShape& shape)
    {
        std::vector<std::pair<int, int>> corners;
        for (const POINT& point : shape.points)
            corners.emplace_back(point.x, point.y);
        return corners;
    }

    RecordingDevice device;
    TestContext context;
};

TEST_F(ClipSelectorTest, PolygonClipIncludesItsRightAndBottomEdgesWithinTheClipInForce)
{
    clipDeviceTo(0, 0, 50, 50);
    const std::vector<location> square{{0, 0}, {10, 0}, {10, -5}, {0, -5}};
    {
        const drawingContext::clipRegionSelector clip(context, square);
        ASSERT_TRUE(device.clip);
        ASSERT_EQ(device.clip->size(), 2u); // the polygon and the rectangle in force
        EXPECT_EQ(cornersOf(device.clip->at(0)),
                  (std::vector<std::pair<int, int>>{{100, 200}, {111, 200}, {111, 206}, {100, 206}}));
        EXPECT_EQ(device.clip->at(0).fillMode, gdi::ALTERNATE);
        EXPECT_EQ(device.clip->at(1).kind, gdi::RegionShape::Kind::rectangle);
    }
    ASSERT_TRUE(device.clip);
    EXPECT_EQ(device.clip->size(), 1u);
    EXPECT_EQ(context.calls,
              (std::vector<std::string>{"setDeviceClipRect(0,0,10,5)", "setDeviceClipRect(-1,-2,300,400)"}));
}

TEST_F(ClipSelectorTest, PolygonOfFewerThanThreePointsIsReportedAndClipsNothingMore)
{
    struct Case
    {
        std::vector<location> points;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {{{0, 0}, {4, -4}}, {"Assertion failed:  pntsLog.size() > 2"}},
        {{{3, 0}}, {"Assertion failed:  pntsLog.size() > 2", "Assertion failed:  pnts != NULL"}},
        {{}, {"Assertion failed:  pntsLog.size() > 2", "Assertion failed:  pnts != NULL"}},
    };
    clipDeviceTo(0, 0, 50, 50);
    const gdi::RegionShapes inForce = *device.clip;
    for (const Case& c : cases) {
        stream_test_support::ReportRecorder reports;
        {
            const drawingContext::clipRegionSelector clip(context, c.points);
            EXPECT_EQ(*device.clip, inForce);
        }
        EXPECT_EQ(*device.clip, inForce);
        EXPECT_EQ(reports.assertionTexts(), c.reports) << c.points.size() << " points";
        EXPECT_EQ(context.getDeviceClipRect().right, 300);
    }
}

TEST_F(ClipSelectorTest, RectangleClipRoundsAndReplacesTheClipInForce)
{
    clipDeviceTo(0, 0, 50, 50);
    const tRect<double> rect{1.4, 2.6, 10.5, 20.2};
    {
        const drawingContext::clipRectSelector clip(context, rect);
        ASSERT_TRUE(device.clip);
        ASSERT_EQ(device.clip->size(), 1u);
        const RECT& bounds = device.clip->front().bounds;
        EXPECT_EQ(bounds.left, 101);
        EXPECT_EQ(bounds.top, 203);
        EXPECT_EQ(bounds.right, 111);
        EXPECT_EQ(bounds.bottom, 220);
        EXPECT_EQ(context.getDeviceClipRect().right, 10.5);
    }
    EXPECT_EQ(device.clip->front().bounds.right, 50);
    EXPECT_EQ(context.getDeviceClipRect().right, 300);
}

TEST_F(ClipSelectorTest, CircleClipIsTheCircleInscribedInTheSquare)
{
    context.scale = 2;
    {
        const drawingContext::clipCircleSelector clip(context, location(2, 3), 4);
        ASSERT_TRUE(device.clip);
        const gdi::RegionShape& circle = device.clip->front();
        EXPECT_EQ(circle.kind, gdi::RegionShape::Kind::roundRectangle);
        EXPECT_EQ(circle.bounds.left, 104);
        EXPECT_EQ(circle.bounds.top, 194);
        EXPECT_EQ(circle.bounds.right, 113);
        EXPECT_EQ(circle.bounds.bottom, 203);
        EXPECT_EQ(circle.cornerWidth, 8);
        EXPECT_EQ(circle.cornerHeight, 8);
    }
    EXPECT_FALSE(device.clip);
    EXPECT_EQ(context.calls,
              (std::vector<std::string>{"setDeviceClipRect(4,-6,12,2)", "setDeviceClipRect(-1,-2,300,400)"}));
}

TEST_F(ClipSelectorTest, WithoutADeviceOnlyTheClipRectangleChanges)
{
    context.device = nullptr;
    {
        const drawingContext::clipRegionSelector polygon(context, {{0, 0}, {2, 0}, {0, -2}});
        const drawingContext::clipRectSelector rect(context, tRect<double>{0, 0, 1, 1});
        const POINT points[3] = {{0, 0}, {1, 0}, {0, 1}};
        const drawingContext::clipExclusivePolygonSelector exclusive(context, points, 3);
    }
    EXPECT_TRUE(device.applied.empty());
    EXPECT_EQ(context.getDeviceClipRect().bottom, 400);
}

TEST_F(ClipSelectorTest, ExclusivePolygonReplacesTheClipAndPutsItBack)
{
    clipDeviceTo(0, 0, 50, 50);
    const POINT triangle[3] = {{0, 0}, {8, 0}, {0, 8}};
    HGDIOBJ pen = device.getCurrentObject(gdi::ObjectKind::pen);
    HGDIOBJ brush = device.getCurrentObject(gdi::ObjectKind::brush);
    {
        const drawingContext::clipExclusivePolygonSelector clip(context, triangle, 3);
        ASSERT_TRUE(device.clip);
        ASSERT_EQ(device.clip->size(), 1u);
        EXPECT_EQ(cornersOf(device.clip->front()), (std::vector<std::pair<int, int>>{{100, 200}, {108, 200}, {100, 208}}));
        EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), pen);
        EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::brush), brush);
    }
    ASSERT_TRUE(device.clip);
    EXPECT_EQ(device.clip->front().bounds.right, 50);
}

TEST_F(ClipSelectorTest, ExclusivePolygonWithoutAreaChangesNothing)
{
    const POINT line[2] = {{0, 0}, {8, 0}};
    {
        const drawingContext::clipExclusivePolygonSelector none(context, line, 0);
        const drawingContext::clipExclusivePolygonSelector two(context, line, 2);
        const drawingContext::clipExclusivePolygonSelector missing(context, nullptr, 3);
    }
    EXPECT_EQ(std::count_if(device.applied.begin(), device.applied.end(),
                            [](const std::string& change) { return change.rfind("clip", 0) == 0; }),
              0);
    EXPECT_FALSE(device.clip);
}

TEST_F(ClipSelectorTest, ExclusivePolygonOnADeviceWithoutClippingRemovesItsClipAgain)
{
    const POINT triangle[3] = {{0, 0}, {8, 0}, {0, 8}};
    {
        const drawingContext::clipExclusivePolygonSelector clip(context, triangle, 3);
        EXPECT_TRUE(device.clip);
    }
    EXPECT_FALSE(device.clip);
}

} // namespace drawing_context_test
