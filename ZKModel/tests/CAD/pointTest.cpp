// CAD points: their drawing and view, their stored form, merging on a move, deletion and the selection, and
// the whole-pixel rectangles they invalidate.

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/CAD/pointList.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace point_test {

using model_test_support::ShownMessages;
using model_test_support::TestDocument;
using model_test_support::TestPlan;

// A plan with a CAD drawing whose points are kept in a list of their own.
class DrawingPlan : public TestPlan
{
public:
    using TestPlan::TestPlan;
    picture* getPicture() const override { return &drawing; }
    picture* getPicture() override { return &drawing; }

    mutable picture drawing{*this};
    PointList points{drawing};
};

// A view whose plan transform maps plan units one to one onto pixels.
class PixelView : public TrelmView
{
public:
    const genTrans& getViewConv() const override { return trans; }
    const devTrans& getView2DConv() const override { return trans; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }

    devTrans trans;
};

class PointTest : public ::testing::Test
{
protected:
    PointTest()
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefCadSnapIndicatorSize, "Cad Snap Indicator Size", std::any(6L)));
    }

    point* place(double x, double y)
    {
        auto* added = new point(location(x, y));
        plan.points.adopt(added);
        return added;
    }

    TestDocument document;
    DrawingPlan plan{document};
    PixelView view;
};

TEST_F(PointTest, APointIsInViewOnlyInThePlanOfItsDrawing)
{
    point loose(location(1.0, 2.0));
    EXPECT_FALSE(loose.isInView(&plan, true));
    EXPECT_EQ(loose.getBasePlanPtr(), nullptr);

    point* placed = place(1.0, 2.0);
    DrawingPlan otherPlan{document};
    EXPECT_TRUE(placed->isInView(&plan, false));
    EXPECT_FALSE(placed->isInView(&otherPlan, false));
    EXPECT_EQ(placed->getBasePlanPtr(), &plan);
    EXPECT_EQ(placed->getDrawing(), &plan.drawing);
}

TEST_F(PointTest, StoredAsPositionAndSelection)
{
    point marker(location(2.5, -4.0));
    marker.setSelected(true);
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, 1829, baseIOStream::out);
    marker.write(out);

    const std::vector<std::uint8_t> tail = testsupport::ByteBuilder().f64(2.5).f64(-4.0).u8(1).bytes();
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);

    struct Case
    {
        int version;
        bool selected;
    };
    for (const Case c : {Case{1829, true}, Case{1665, true}, Case{1664, false}}) {
        SCOPED_TRACE(c.version);
        std::vector<unsigned char> stored = bytes;
        if (c.version <= 1664)
            stored.pop_back(); // those versions have no selection byte
        Dyn_BuffIOStream in(stored, c.version, baseIOStream::in);
        ReadingContext context;
        context.currentBasePlan = &plan;
        in.setReadingContext(context);
        point read;
        read.read(in);
        EXPECT_EQ(read.getCenter().pGetx(), 2.5);
        EXPECT_EQ(read.getCenter().pGety(), -4.0);
        EXPECT_EQ(read.isSelected(), c.selected);
    }
}

TEST_F(PointTest, ReadingOutsideAPlanIsBadData)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, 1829, baseIOStream::out);
    point(location(1.0, 1.0)).write(out);
    Dyn_BuffIOStream in(bytes, 1829, baseIOStream::in);
    point read;
    EXPECT_EQ(([&] {
                  try {
                      read.read(in);
                  } catch (baseIOStream::exception code) {
                      return code;
                  }
                  return baseIOStream::aborted;
              }()),
              baseIOStream::badFormat);
}

TEST_F(PointTest, MovingOntoOtherPointsDeletesOnlyTheFirstOfThem)
{
    point* moved = place(0.0, 0.0);
    point* far = place(5.0, 5.0);
    point* first = place(10.0, 10.0);
    point* second = place(10.00004, 10.00004); // also within 0.0001 of the target
    moved->movePoint(&view, location(10.00002, 10.00002));
    EXPECT_EQ(plan.points.getPoints(), (std::vector<point*>{moved, far, second}));
    (void)first;

    point* near = place(20.0, 20.00006);
    moved->movePoint(&view, location(20.00005, 20.0)); // Manhattan 0.00011: kept
    EXPECT_EQ(plan.points.getPoints().back(), near);
}

TEST_F(PointTest, DeletingTheSelectedPointSelectsTheFirstRemainingOne)
{
    point* first = place(0.0, 0.0);
    point* second = place(1.0, 0.0);
    point* third = place(2.0, 0.0);
    plan.points.select(third);
    plan.points.setPendingPoint(third);

    point::deletePoint(third, nullptr); // without a view nothing happens
    EXPECT_EQ(plan.points.getPoints().size(), 3u);

    point::deletePoint(third, &view);
    EXPECT_EQ(plan.points.getPendingPoint(), nullptr);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());

    point::deletePoint(first, &view);
    EXPECT_TRUE(second->isSelected());
    point::deletePoint(second, &view);
    EXPECT_TRUE(plan.points.getPoints().empty());
}

TEST_F(PointTest, TheRectangleIsTheIndicatorWithAMargin)
{
    point marker(location(10.0, 20.0));
    tRect<double> rect;
    const twoThreeTrans trans(&view.trans, &view.trans, nullptr);
    marker.setObjectRectImpl(view, rect, trans);
    const location centre = view.trans.toDev(location(10.0, 20.0));
    EXPECT_DOUBLE_EQ(rect.left, centre.pGetx() - 9.0);
    EXPECT_DOUBLE_EQ(rect.right, centre.pGetx() + 9.0);
    EXPECT_DOUBLE_EQ(rect.top, centre.pGety() - 9.0);
    EXPECT_DOUBLE_EQ(rect.bottom, centre.pGety() + 9.0);
}

TEST(wholePixelRectTest, RoundsOutwardAndSaturates)
{
    const ShownMessages shown;
    const tRect<std::int32_t> inRange = wholePixelRect(tRect<double>(1.5, -2.5, 3.2, 4.0), true);
    EXPECT_EQ(inRange.left, 1);
    EXPECT_EQ(inRange.top, -3);
    EXPECT_EQ(inRange.right, 4);
    EXPECT_EQ(inRange.bottom, 4);
    EXPECT_TRUE(shown.ids().empty());

    using Limits = std::numeric_limits<std::int32_t>;
    const tRect<std::int32_t> huge = wholePixelRect(tRect<double>(-1e12, 0.0, 1e12, 0.0), true);
    EXPECT_EQ(huge.left, Limits::min());
    EXPECT_EQ(huge.right, Limits::max());
    EXPECT_EQ(shown.ids(), (std::vector<long>{314004325, 314004325}));

    const tRect<std::int32_t> quiet = wholePixelRect(tRect<double>(-1e12, 0.0, 0.0, 0.0), false);
    EXPECT_EQ(quiet.left, Limits::min());
    EXPECT_EQ(shown.ids().size(), 2u);
}

// ---- Drawing

// Records the pens and the device lines (device points) that reach it.
class LineRecordingDevice : public LegacyDeviceContext
{
public:
    std::vector<std::string> drawn;

protected:
    void applyPen(const LOGPEN& pen) override
    {
        drawn.push_back("pen " + std::to_string(pen.lopnWidth.x) + " " + std::to_string(pen.lopnColor));
    }
    void drawDeviceLine(const POINT& from, const POINT& to) override
    {
        drawn.push_back(std::to_string(from.x) + "," + std::to_string(from.y) + " " + std::to_string(to.x) + "," +
                        std::to_string(to.y));
    }
};

class PointDrawingTest : public ::testing::Test
{
protected:
    PointDrawingTest()
    {
        PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
        prefs.insert(std::make_shared<SinglePref>(prefMovingColor, "Moving Color", std::any(RGBColor(96, 96, 96))));
        prefs.insert(
            std::make_shared<SinglePref>(prefHandleFillColor, "Handle Fill Color", std::any(RGBColor(224, 224, 224))));
        context.device = &device;
    }

    void setIndicatorSize(int size)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefCadSnapIndicatorSize, "Cad Snap Indicator Size", std::any(static_cast<long>(size))));
    }

    // What the device received, after the pen it starts with.
    std::vector<std::string> drawnAfterStart() const
    {
        return std::vector<std::string>(device.drawn.begin() + static_cast<std::ptrdiff_t>(startCount), device.drawn.end());
    }

    LineRecordingDevice device;
    std::size_t startCount = device.drawn.size();
    drawing_context_test::TestContext context;
};

const std::string kMovingPen = "pen 4 " + std::to_string(RGBColor(96, 96, 96).getColorRef());
const std::string kFillPen = "pen 2 " + std::to_string(RGBColor(224, 224, 224).getColorRef());
// The stock black pen that the device had before.
const std::string kBlackPen = "pen 0 0";

TEST_F(PointDrawingTest, AnUnselectedPointIsAGreyXOverADarkerWiderOne)
{
    setIndicatorSize(3);
    point marker(location(10.4, -19.6)); // device (10.4, 19.6) rounds to (10, 20)
    marker.draw(context);
    const std::vector<std::string> x = {"7,17 13,23", "7,23 13,17"};
    EXPECT_EQ(drawnAfterStart(), (std::vector<std::string>{kMovingPen, x[0], x[1], kBlackPen, kFillPen, x[0], x[1],
                                                            kBlackPen}));
}

TEST_F(PointDrawingTest, ASelectedPointIsTheDarkerXOnly)
{
    setIndicatorSize(3);
    point marker(location(10.0, -20.0));
    marker.setSelected(true);
    marker.draw(context);
    EXPECT_EQ(drawnAfterStart(), (std::vector<std::string>{kMovingPen, "7,17 13,23", "7,23 13,17", kBlackPen}));
}

TEST_F(PointDrawingTest, WithIndicatorSizeZeroTheXIsOnePixel)
{
    setIndicatorSize(0);
    point marker(location(5.0, -6.0));
    marker.setSelected(true);
    marker.draw(context);
    EXPECT_EQ(drawnAfterStart(), (std::vector<std::string>{kMovingPen, "5,6 6,6", "5,6 6,6", kBlackPen}));
}

TEST_F(PointDrawingTest, AContextWithoutADeviceDrawsNothing)
{
    setIndicatorSize(3);
    context.device = nullptr;
    point marker(location(1.0, 1.0));
    EXPECT_NO_THROW(marker.draw(context));
    EXPECT_EQ(drawnAfterStart(), std::vector<std::string>{});
}

} // namespace point_test
