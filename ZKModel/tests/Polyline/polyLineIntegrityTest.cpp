// Integrity checks of outlines: legal closed outlines, orientation of containers and holes, self-crossings
// with their warnings and error highlight, spikes and overlapping holes.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_integrity_test {

using polyline_test_support::outline;
using polyline_test_support::square;
using stream_test_support::ReportRecorder;

// An outline of another kind, with a name, that belongs to a document.
class KindOfOutline : public polyLine
{
public:
    KindOfOutline(std::int16_t type, std::string name) : mType(type), mName(std::move(name)) {}
    std::int16_t which() const override { return mType; }
    std::string getObjectName() const override { return mName; }
    bool shouldCircleOverlapError() const override { return true; }

private:
    std::int16_t mType;
    std::string mName;
};

std::unique_ptr<KindOfOutline> filledBowTie(std::int16_t type, const std::string& name)
{
    auto bowTie = std::make_unique<KindOfOutline>(type, name);
    bowTie->createFrom({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false, true);
    FillObject fill;
    fill.setStyle(1);
    bowTie->setFill(fill);
    return bowTie;
}

TEST(PolyLineIntegrity, LegalClosedOutlines)
{
    polyLine twoStraight;
    twoStraight.pAdd(new Line(pvector(location(0, 0), location(10, 0))));
    twoStraight.pAdd(new Line(pvector(location(10, 0), location(0, 0))));
    EXPECT_FALSE(twoStraight.isLegalClosed());

    polyLine lineAndArc;
    lineAndArc.pAdd(new Line(pvector(location(-1, 0), location(1, 0))));
    lineAndArc.pAdd(new cirArc(location(0, 0), 1.0, 0.0, std::numbers::pi, true));
    EXPECT_TRUE(lineAndArc.isLegalClosed());

    polyLine single;
    single.pAdd(new Line(pvector(location(0, 0), location(10, 0))));
    EXPECT_FALSE(single.isLegalClosed());
    EXPECT_TRUE(outline({{0, 0}, {0, 1}, {1, 0}})->isLegalClosed());
}

TEST(PolyLineIntegrity, CheckPolyOutTurnsOnlyCounterClockwiseContainers)
{
    auto container = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_LT(container->getArea(), 0.0);
    EXPECT_TRUE(container->checkPolyOut(false));
    EXPECT_GT(container->getArea(), 0.0);
    EXPECT_FALSE(container->checkPolyOut(false));

    polyLine* hole = outline({{2, 2}, {4, 2}, {4, 4}, {2, 4}}).release();
    container->connectPoly(hole, 1);
    EXPECT_FALSE(hole->checkPolyOut(false));
    EXPECT_LT(hole->getArea(), 0.0);
}

struct HoleCase
{
    const char* name;
    double side;
    bool reported;
};

TEST(PolyLineIntegrity, ClockwiseHoleIsReportedAboveATenthOfAnArea)
{
    const HoleCase cases[] = {
        {"area 0.05", std::sqrt(0.05), false},
        {"area 5", std::sqrt(5.0), true},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRecorder reports;
        auto container = square(0, 0, 10);
        polyLine* hole = square(2, 2, c.side).release();
        container->connectPoly(hole, 1);
        EXPECT_EQ(hole->checkInsideOut(true), c.reported);
        EXPECT_EQ(reports.ids(), c.reported ? std::vector<long>{polyLine::kHoleWrongWayWarning} : std::vector<long>{});
        EXPECT_FALSE(container->checkInsideOut(true));
    }
}

TEST(PolyLineIntegrity, HolesOutsideTheirContainer)
{
    ReportRecorder reports;
    auto container = square(0, 0, 10);
    polyLine* hole = outline({{8, 8}, {12, 8}, {12, 12}, {8, 12}}).release();
    container->connectPoly(hole, 1);
    EXPECT_TRUE(container->checkContainersForInsideOut(true));
    EXPECT_TRUE(hole->checkContainedOverlap(true));
    EXPECT_FALSE(container->checkContainedOverlap(true));
    EXPECT_FALSE(hole->checkContainersForInsideOut(false));
    EXPECT_EQ(reports.ids(),
              (std::vector<long>{polyLine::kHoleOutsideContainerWarning, polyLine::kHoleNotInsideWarning}));
}

struct OverlapCase
{
    const char* name;
    std::int16_t type;
    std::string objectName;
    bool fault;
    std::vector<long> reported;
};

TEST(PolyLineIntegrity, SelfCrossingOutlinesOfBuiltKinds)
{
    const OverlapCase cases[] = {
        {"slab with a name", 263, "Slab", true, {polyLine::kNamedOverlapWarning}},
        {"slab without a name", 263, "", true, {polyLine::kUnnamedOverlapWarning}},
        {"roof is not tested for crossings", 50, "Roof", false, {}},
        {"plain polyline is not checked", polyLine::kPolyLineType, "Polyline", false, {}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRecorder reports;
        auto bowTie = filledBowTie(c.type, c.objectName);
        EXPECT_EQ(bowTie->checkOverlapError(true), c.fault);
        EXPECT_EQ(reports.ids(), c.reported);
    }
}

bool highlightDraws()
{
    drawing_context_test::TestContext context;
    ApplicationStates::getCircleErrorHighlightFunc()(context);
    return !context.calls.empty();
}

TEST(PolyLineIntegrity, ErrorHighlightShowsOnlyWhileTheWarningShows)
{
    bool drawnDuringMessage = false;
    const error::MessagingHooks saved = error::messagingHooks();
    // The message goes to the dialog once the toolkit runs (an earlier window test started it), else to the
    // system box: watch both.
    const auto showMessage = [&](const error::MessageInformation& message) {
        drawnDuringMessage = highlightDraws();
        return message.mLayout.getButton(0);
    };
    error::messagingHooks().showSystemBox = showMessage;
    error::messagingHooks().showDialog = [&](const error::MessageInformation& message) {
        return error::DialogAnswer{showMessage(message), false};
    };
    // Each message an hour after the last, and later than any shown by earlier tests, so none counts as a
    // recent duplicate.
    std::int64_t clock = (saved.currentTime ? saved.currentTime() : 0) + 24 * 3600;
    error::messagingHooks().currentTime = [&clock] { return clock += 3600; };
    auto bowTie = filledBowTie(263, "Slab");
    const bool fault = bowTie->checkOverlapError(true);
    bowTie.reset();
    const bool drawnAfterwards = highlightDraws();
    error::messagingHooks().showSystemBox = saved.showSystemBox;
    error::messagingHooks().showDialog = saved.showDialog;
    error::messagingHooks().currentTime = saved.currentTime;

    EXPECT_TRUE(fault);
    EXPECT_TRUE(drawnDuringMessage);
    EXPECT_FALSE(drawnAfterwards);
}

TEST(PolyLineIntegrity, SelfIntersections)
{
    auto bowTie = outline({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    const polyLine::SelfIntersection found = bowTie->findOneSelfIntersection();
    ASSERT_NE(found.first, nullptr);
    EXPECT_TRUE(found.at.DistToLoc(location(5, 5)) < 1e-9);
    EXPECT_TRUE(bowTie->checkSelfIntersectionX());

    // Adjacent straight edges meet only at their shared vertex.
    auto zigzag = outline({{0, 0}, {10, 0}, {0, 1}, {10, 2}}, false);
    EXPECT_EQ(zigzag->findOneSelfIntersection().first, nullptr);

    // An arc that bulges back across the edge before it.
    polyLine bulge;
    bulge.pAdd(new Line(pvector(location(0, 0), location(10, 0))));
    bulge.pAdd(new cirArc(location(8, 0), 2.0, 0.0, std::numbers::pi, true));
    EXPECT_NE(bulge.findOneSelfIntersection().first, nullptr);

    auto container = square(0, 0, 20);
    container->connectPoly(outline({{2, 2}, {6, 6}, {6, 2}, {2, 6}}).release(), 1);
    EXPECT_EQ(container->findOneSelfIntersection().first, nullptr);
    EXPECT_TRUE(container->checkSelfIntersectionX());
}

TEST(PolyLineIntegrity, SpikeIsReported)
{
    ReportRecorder reports;
    // A, B reverses A and is shorter, C continues A.
    auto spike = outline({{0, 0}, {0, 10}, {10, 10}, {6, 10}, {20, 10}, {20, 0}});
    EXPECT_TRUE(spike->checkDoubleBack());
    EXPECT_EQ(reports.ids(), std::vector<long>{polyLine::kDoubleBackWarning});
    EXPECT_FALSE(square(0, 0, 10)->checkDoubleBack());
}

TEST(PolyLineIntegrity, OverlappingHoles)
{
    struct Case
    {
        const char* name;
        std::vector<location> second;
        bool intersect;
    };
    const Case cases[] = {
        {"apart", {{30, 30}, {30, 40}, {40, 40}, {40, 30}}, false},
        {"edges cross", {{15, 5}, {15, 25}, {35, 25}, {35, 5}}, true},
        {"one inside the other", {{12, 12}, {12, 14}, {14, 14}, {14, 12}}, true},
        {"bar across, no corner or centre inside", {{12, 0}, {12, 60}, {14, 60}, {14, 0}}, true},
        {"side by side, sharing an edge", {{20, 10}, {20, 20}, {30, 20}, {30, 10}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto container = square(0, 0, 100);
        polyLine* first = outline({{10, 10}, {20, 10}, {20, 20}, {10, 20}}).release();
        polyLine* second = outline(c.second).release();
        second->reversePoly(false);
        container->connectPoly(first, 1);
        container->connectPoly(second, 1);
        first->setIsHole(true);
        EXPECT_EQ(first->checkHoleIntersect(), c.intersect);
        EXPECT_FALSE(container->checkHoleIntersect());
    }
}

} // namespace polyline_integrity_test
