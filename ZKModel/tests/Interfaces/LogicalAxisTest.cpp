// Logical axes: the nearest axis of segments, circles and outlines, and the choice between an axis and its
// perpendicular in CAD plans, elevation views and at the middle of an axis.

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKModel/Interfaces/LogicalAxis.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace logical_axis_test {

using model_test_support::ShownMessages;
using model_test_support::TestDocument;
using polyline_test_support::segment;
using snap_test_support::SnapEnvironment;

// A view of 10 device pixels per plan unit; it may say it shows an elevation, looking along `looking`.
class AxisView : public TrelmView, public TrelmViewDLLInterface
{
public:
    AxisView() : plan2D(100.0, 100.0, 10.0, 10.0) {}

    const genTrans& getViewConv() const override { return camera; }
    const devTrans& getView2DConv() const override { return plan2D; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }
    bool isElevationView() const override { return elevation; }

    void lookAlong(const Vector3& direction)
    {
        elevation = true;
        camera.setEyeToCenterLog(PVector3(Location3(0.0, 0.0, 0.0), direction));
    }

    devTrans plan2D;
    devTrans3 camera;
    bool elevation = false;
};

// An object with axes that sits in a plan.
class AxisObject : public LogicalAxis, public BasePlanPointerInterface
{
public:
    using LogicalAxis::getLogicalAxisForCircle;
    using LogicalAxis::getLogicalAxisNearPVector;
    using LogicalAxis::getLogicalAxisNearPVectorArray;

    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return plan; }
    void setBasePlanPtr(basePlan* newPlan) override { plan = newPlan; }

    basePlan* plan = nullptr;
};

void expectSegment(const std::optional<pvector>& actual, const pvector& expected, const std::string& name)
{
    ASSERT_TRUE(actual.has_value()) << name;
    for (short end = 0; end < 2; ++end) {
        EXPECT_NEAR(actual->getLoc(end).pGetx(), expected.getLoc(end).pGetx(), 1e-9) << name << " end " << end;
        EXPECT_NEAR(actual->getLoc(end).pGety(), expected.getLoc(end).pGety(), 1e-9) << name << " end " << end;
    }
}

class LogicalAxisTest : public ::testing::Test
{
protected:
    SnapEnvironment snapping{5}; // half a plan unit in the view
    AxisView view;
    AxisObject object;
};

TEST_F(LogicalAxisTest, InACadPlanTheAxisThatDoesNotPointRightIsChosen)
{
    TestDocument document;
    model_test_support::EmptyCadPlan plan(document);
    object.plan = &plan;
    const double h = std::sqrt(0.5);
    struct Case
    {
        std::string name;
        pvector axis;
        std::optional<pvector> expected;
    };
    const Case cases[] = {
        {"vertical", segment(0, 0, 0, 4), segment(0, 0, 0, 4)},
        {"+x yields its perpendicular", segment(0, 0, 4, 0), segment(2, -2, 2, 2)},
        {"-x", segment(4, 0, 0, 0), segment(4, 0, 0, 0)},
        {"down-right has neither", segment(0, 0, 4 * h, -4 * h), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto answer = object.getLogicalAxisNearPVector(c.axis, location(1.0, 0.1), view, true, false);
        if (c.expected)
            expectSegment(answer, *c.expected, c.name);
        else
            EXPECT_FALSE(answer.has_value()) << c.name;
    }
}

TEST_F(LogicalAxisTest, AnAxisSpanningTheLocationBeatsOnesOutsideTheirSpan)
{
    const pvector a = segment(0, 5, 10, 5);    // spans x = 3, side distance 5
    const pvector b = segment(-10, 0, 2, 0);   // beyond its end by 1, side distance 0
    const pvector offB = segment(-10, 1, 2, 1);     // beyond its end by 1, side distance 1
    const pvector nearA = segment(0, 0.5, 10, 0.5); // spans x = 3, side distance 0.5
    const location at(3.0, 0.0);
    struct Case
    {
        std::string name;
        std::vector<pvector> axes;
        pvector expected;
    };
    const Case cases[] = {
        {"A then B", {a, b}, a},
        {"B then A: B's side distance is smaller", {b, a}, b},
        {"B then a spanning axis no nearer than B", {b, nearA, a}, b},
        {"B then a spanning axis nearer than B", {offB, a, nearA}, nearA},
        {"one axis beyond its end", {b}, b},
    };
    for (const Case& c : cases)
        expectSegment(object.getLogicalAxisNearPVectorArray(c.axes, at, view, false, false, false), c.expected, c.name);
}

TEST_F(LogicalAxisTest, TheMiddleOfTheAxisGivesItsPerpendicular)
{
    const pvector axis = segment(0, 0, 10, 0);
    const pvector across = segment(5, -5, 5, 5);
    struct Case
    {
        std::string name;
        double x;
        bool force;
        pvector expected;
    };
    const Case cases[] = {
        {"at the middle", 5.0, false, across},
        {"within the snap distance", 5.49, false, across},
        {"beyond the snap distance", 5.51, false, axis},
        {"forced", 9.0, true, across},
    };
    for (const Case& c : cases)
        expectSegment(object.getLogicalAxisNearPVectorArray({axis}, location(c.x, 1.0), view, true, c.force, true),
                      c.expected, c.name);
}

TEST_F(LogicalAxisTest, AnElevationViewAnswersTheAxisItLooksAcross)
{
    const pvector axis = segment(0, 0, 10, 0);
    const pvector across = segment(5, -5, 5, 5);
    struct Case
    {
        std::string name;
        Vector3 looking;
        std::optional<pvector> expected;
    };
    const Case cases[] = {
        {"looking along y sees the x axis across", Vector3(0, 1, 0), across},
        {"looking along x", Vector3(1, 0, 0), axis},
        {"looking diagonally", Vector3(1, 1, 0), std::nullopt},
        {"looking down: the middle rule", Vector3(0.05, 0, -1), axis},
    };
    for (const Case& c : cases) {
        view.lookAlong(c.looking);
        const auto answer = object.getLogicalAxisNearPVectorArray({axis}, location(1.0, 1.0), view, true, false, false);
        if (c.expected)
            expectSegment(answer, *c.expected, c.name);
        else
            EXPECT_FALSE(answer.has_value()) << c.name;
    }
}

TEST_F(LogicalAxisTest, ACircleOffersTheSidesOfItsSquare)
{
    const pvector circle(location(0.0, 0.0), vector(1.0, 0.0, 2.0)); // radius 2
    struct Case
    {
        std::string name;
        location at;
        pvector expected;
    };
    const Case cases[] = {
        {"right side", location(2.5, 0.5), segment(2, -2, 2, 2)},
        {"left side", location(-2.5, 0.5), segment(-2, -2, -2, 2)},
        {"bottom side", location(0.5, -2.5), segment(2, -2, -2, -2)},
        {"top side", location(0.5, 2.5), segment(2, 2, -2, 2)},
    };
    for (const Case& c : cases)
        expectSegment(object.getLogicalAxisForCircle(circle, c.at, view, true), c.expected, c.name);
}

TEST_F(LogicalAxisTest, APolylineOffersItsEdges)
{
    const auto outline = polyline_test_support::square(0.0, 0.0, 10.0);
    expectSegment(outline->getLogicalAxisNearLoc(location(3.0, 10.5), view, true), segment(0, 10, 10, 10), "top");
    expectSegment(outline->getLogicalAxisNearLoc(location(10.4, 3.0), view, true), segment(10, 10, 10, 0), "right");
}

TEST_F(LogicalAxisTest, NoAxesIsReportedAndAnswersTheZeroSegment)
{
    ShownMessages shown;
    const auto answer = object.getLogicalAxisNearPVectorArray({}, location(1.0, 1.0), view, false, false, true);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->getLoc(1).pGetx(), 0.0);
    EXPECT_EQ(shown.all().size(), 1u);
}

} // namespace logical_axis_test
