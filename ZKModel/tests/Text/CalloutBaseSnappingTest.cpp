// The callout base as a target: the centre mark dimension lines locate, how near a dimension line must come to
// a point, temporary dimensions during an edit, snap points and logical axes.

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Text/CalloutBase.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/DimensionPointsTestSupport.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace callout_base_snapping_test {

using dimension_points_test_support::Candidate;
using dimension_points_test_support::candidatesOf;
using dimension_points_test_support::PlannedDimension;
using dimension_points_test_support::ServicesView;

// A callout without a figure of its own: centre, radius and, when given, a cross-section vector.
class PlainCallout : public CalloutBase
{
public:
    PlainCallout(const location& centre, double radius) : CalloutBase(nullptr)
    {
        move2D(vector(location(0, 0), centre));
        setRadius(radius);
    }
    lobject* makeCopy() const override { return new PlainCallout(*this); }
    std::int16_t which() const override { return 27; }
};

constexpr std::uint32_t kLocateCalloutsBit = 1u << kLocateCallouts;

class DimensionLimitTest : public ::testing::Test
{
protected:
    void SetUp() override { dimenLine::fDimenLimit = 1000.0; }
    void TearDown() override { dimenLine::fDimenLimit = mSavedLimit; }

private:
    double mSavedLimit = dimenLine::fDimenLimit;
};

using DimensionLineReach = DimensionLimitTest;

TEST_F(DimensionLineReach, PointsBeyondTheEndsAndBesideTheLine)
{
    struct Case
    {
        const char* what;
        double lineLength;
        double pixelsPerUnit;
        double limit;
        location point;
        bool reaches;
    };
    // A reach of 16 pixels, at most a foot (12 inches) and at most a quarter of the line.
    const Case cases[] = {
        {"on the line", 200, 1, 1000, location(100, 0), true},
        {"beyond the end within a foot", 200, 1, 1000, location(211, 0), true},
        {"16 pixels are more than a foot", 200, 1, 1000, location(213, 0), false},
        {"before the start within a foot", 200, 1, 1000, location(-11, 0), true},
        {"before the start beyond a foot", 200, 1, 1000, location(-13, 0), false},
        {"16 pixels at 10 per unit", 200, 10, 1000, location(201.5, 0), true},
        {"beyond 16 pixels at 10 per unit", 200, 10, 1000, location(201.7, 0), false},
        {"a quarter of a short line", 8, 1, 1000, location(9.9, 0), true},
        {"beyond a quarter of a short line", 8, 1, 1000, location(10.1, 0), false},
        {"beside within twice the length", 200, 1, 1000, location(100, -399), true},
        {"beside beyond twice the length", 200, 1, 1000, location(100, 401), false},
        {"beside beyond the shared limit", 200, 1, 50, location(100, 51), false},
    };
    for (const Case& c : cases) {
        dimenLine::fDimenLimit = c.limit;
        const dimenLine line(pvector(location(0, 0), location(c.lineLength, 0)));
        const devTrans view(100.0 * c.pixelsPerUnit, 100.0 * c.pixelsPerUnit, 100.0, 100.0);
        EXPECT_EQ(line.reaches(view, c.point), c.reaches) << c.what;
    }
}

class CalloutDimensionPoints : public DimensionLimitTest
{
protected:
    // Horizontal, 3 below the callout centre (0, 0), 20 long.
    std::vector<Candidate> offered(CalloutBase& callout)
    {
        PlannedDimension line(pvector(location(-10, -3), vector(1, 0, 20)), plan);
        callout.loadPoints(line, view);
        return candidatesOf(line);
    }

    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
    ServicesView view;
};

TEST_F(CalloutDimensionPoints, TheCentreIsOfferedOnlyWhenLocatedShownAndReached)
{
    struct Case
    {
        const char* what;
        std::uint32_t locate;
        bool shown;
        location centre;
        bool offered;
    };
    const Case cases[] = {
        {"callouts located", kLocateCalloutsBit, true, location(0, 0), true},
        {"the default locate settings", DimensionDefaults::kDefaultLocateSettings, true, location(0, 0), true},
        {"only CAD lines located", 0x6000, true, location(0, 0), false},
        {"hidden in the view", kLocateCalloutsBit, false, location(0, 0), false},
        {"farther beside than twice the line", kLocateCalloutsBit, true, location(0, 40), false},
    };
    for (const Case& c : cases) {
        document.defaults.locateSettings = c.locate;
        view.shows = c.shown;
        PlainCallout callout(c.centre, 2);
        const std::vector<Candidate> candidates = offered(callout);
        if (!c.offered) {
            EXPECT_TRUE(candidates.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(candidates.size(), 1u) << c.what;
        EXPECT_EQ(candidates[0].marked, &callout) << c.what;
        EXPECT_EQ(candidates[0].kind, 0) << c.what;
    }
}

genPlanInfo* planInformation()
{
    static int tag = 0;
    return reinterpret_cast<genPlanInfo*>(&tag);
}

class CalloutTempDimensions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        defaults.setMarkCADInside(true);
        TemporaryDimensionDefaults::installLookup(
            [this](const genPlanInfo& info) { return &info == planInformation() ? &defaults : nullptr; });
        DimensioningHelper::installTempCADDimensionMaker(
            [this](std::list<dimenLine*>&, CADObject& object, TrelmView&, const location& at, Line* edge, long,
                   bool) { requests.push_back({&object, at, edge}); });
        edit.view = &view;
        edit.genInfo = planInformation();
        edit.setCurrentLocation(location(2, 3));
    }
    void TearDown() override
    {
        TemporaryDimensionDefaults::installLookup({});
        DimensioningHelper::installTempCADDimensionMaker({});
    }

    struct Request
    {
        CADObject* object;
        location at;
        Line* edge;
    };
    TemporaryDimensionDefaults defaults;
    std::vector<Request> requests;
    ServicesView view;
    edit_test_support::FakeEdit edit;
    PlainCallout callout{location(5, 5), 4};
};

TEST_F(CalloutTempDimensions, TheHelperDimensionsTheCalloutAtTheEditPointer)
{
    std::list<dimenLine*> out;
    callout.createTempDimension(out, edit);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].object, &callout);
    EXPECT_EQ(requests[0].at, location(2, 3));
    EXPECT_EQ(requests[0].edge, nullptr);
}

TEST_F(CalloutTempDimensions, TheEdgeRunsAgainstTheCalloutOrTheEditedEdge)
{
    struct Case
    {
        const char* what;
        Line* edited;
        double x;
        double y;
    };
    Line edge(pvector(location(0, 0), location(0, 7)));
    const Case cases[] = {
        {"the callout's own segment", nullptr, -4, 0},
        {"the edited edge", &edge, 0, -7},
    };
    for (const Case& c : cases) {
        edit.setEditedLine(c.edited);
        const vector direction = callout.getTempDimenEdge(edit);
        EXPECT_NEAR(direction.getDX(), c.x, 1e-12) << c.what;
        EXPECT_NEAR(direction.getDY(), c.y, 1e-12) << c.what;
    }
}

TEST(CalloutSnapping, TheCrossSectionLineAndTheFigureCentres)
{
    struct Case
    {
        const char* what;
        bool doubleCallout;
        SnapFilter kind;
        location from;
        double tolerance;
        std::optional<location> expected;
    };
    // Centre (0, 0), radius 10, cross-section line to (100, 0).
    const Case cases[] = {
        {"end point of the line", false, kEndPointSnap, location(98, 1), 5, location(100, 0)},
        {"middle of the line", false, kMidPointSnap, location(51, 2), 5, location(50, 0)},
        {"nearest point on the line", false, kObjectSnap, location(30, 3), 5, location(30, 0)},
        {"nearest point too far", false, kObjectSnap, location(30, 8), 5, std::nullopt},
        {"the centre", false, kCenterSnap, location(1, 1), 5, location(0, 0)},
        {"no second centre on a single callout", false, kCenterSnap, location(99, 0), 5, std::nullopt},
        {"the second centre of a double callout", true, kCenterSnap, location(99, 0), 5, location(100, 0)},
        {"the nearer of two centres", true, kCenterSnap, location(60, 0), 100, location(100, 0)},
        {"a tie goes to the first centre", true, kCenterSnap, location(50, 0), 100, location(0, 0)},
        {"a centre exactly at the tolerance", false, kCenterSnap, location(5, 0), 5, std::nullopt},
        {"quadrants are not offered", false, kQuadrantSnap, location(10, 0), 5, std::nullopt},
        {"points are not offered", false, kPointSnap, location(0, 0), 5, std::nullopt},
    };
    for (const Case& c : cases) {
        PlainCallout callout(location(0, 0), 10);
        callout.setCrossSectionVector(vector(100.0, 0.0));
        callout.setCalloutFlags(c.doubleCallout ? CalloutBase::kDoubleCallout : 0);
        const std::optional<location> found = callout.getSnapToPoint2D(c.kind, c.from, c.tolerance);
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.what;
        if (found) {
            EXPECT_NEAR(found->pGetx(), c.expected->pGetx(), 1e-9) << c.what;
            EXPECT_NEAR(found->pGety(), c.expected->pGety(), 1e-9) << c.what;
        }
    }
}

TEST(CalloutSnapping, TheLineTurnsWithTheCallout)
{
    PlainCallout callout(location(0, 0), 10);
    callout.setCrossSectionVector(vector(100.0, 0.0));
    transform quarterTurn(transform::Rotation, 0.0, 1.0);
    callout.rotate(quarterTurn);
    const std::optional<location> end = callout.getSnapToPoint2D(kEndPointSnap, location(1, 99), 5);
    ASSERT_TRUE(end.has_value());
    EXPECT_NEAR(end->pGetx(), 0, 1e-9);
    EXPECT_NEAR(end->pGety(), 100, 1e-9);
}

TEST(CalloutAxes, TheSidesOfTheSquareAroundTheSegmentRadius)
{
    snap_test_support::SnapEnvironment snapping{5}; // half a plan unit in the view
    ServicesView view;
    view.transform = devTrans(100.0, 100.0, 10.0, 10.0);
    struct Case
    {
        const char* what;
        location at;
        pvector expected;
    };
    const Case cases[] = {
        {"right side", location(2.5, 0.5), polyline_test_support::segment(2, -2, 2, 2)},
        {"top side", location(0.5, 2.5), polyline_test_support::segment(2, 2, -2, 2)},
    };
    // A used fixed diameter does not change the axes: they follow the segment's radius of 2.
    PlainCallout callout(location(0, 0), 2);
    callout.setFixedDiameter(24);
    callout.setUseFixedDiameter(true);
    for (const Case& c : cases) {
        const std::optional<pvector> axis = callout.getLogicalAxisNearLoc(c.at, view, true);
        ASSERT_TRUE(axis.has_value()) << c.what;
        for (short end = 0; end < 2; ++end) {
            EXPECT_NEAR(axis->getLoc(end).pGetx(), c.expected.getLoc(end).pGetx(), 1e-9) << c.what;
            EXPECT_NEAR(axis->getLoc(end).pGety(), c.expected.getLoc(end).pGety(), 1e-9) << c.what;
        }
    }
}

} // namespace callout_base_snapping_test
