// The candidate marks lines and polylines offer while a dimension line locates the points it measures.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/DimensionPointsTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace dimension_points_test {

using dimension_points_test_support::kLocateEnds;
using dimension_points_test_support::kLocateLines;
using dimension_points_test_support::PlannedDimension;
using dimension_points_test_support::ServicesView;
using dimension_points_test_support::Candidate;
using dimension_points_test_support::candidatesOf;

class DimensionPointsTest : public ::testing::Test
{
protected:
    void SetUp() override { dimenLine::fDimenLimit = 1000.0; }
    void TearDown() override { dimenLine::fDimenLimit = mSavedLimit; }

    // Vertical, crossing the line (0, 0)-(10, 0) at x = 5.
    PlannedDimension across() { return PlannedDimension(pvector(location(5, -20), vector(0, 1, 40)), plan); }
    // Horizontal, 20 below the line.
    PlannedDimension along() { return PlannedDimension(pvector(location(-5, -20), vector(1, 0, 20)), plan); }

    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
    ServicesView view;
    Line line{pvector(location(0, 0), vector(1, 0, 10))};

private:
    double mSavedLimit = dimenLine::fDimenLimit;
};

TEST_F(DimensionPointsTest, ALineOffersItsMarksByTheLocateBitsAndTheDirectionOfTheDimension)
{
    struct Case
    {
        const char* what;
        std::uint32_t locate;
        bool across;
        std::vector<std::int32_t> kinds;
    };
    const std::vector<Case> cases{
        {"ends, perpendicular", kLocateEnds, true, {Line::kLineMark}},
        {"ends, parallel", kLocateEnds, false, {Line::kStartMark, Line::kEndMark}},
        {"lines, perpendicular", kLocateLines, true, {Line::kLineMark}},
        {"lines, parallel", kLocateLines, false, {}},
        {"neither bit", 0x1000, true, {}},
    };
    for (const Case& c : cases) {
        document.defaults.locateSettings = c.locate;
        PlannedDimension dim = c.across ? across() : along();
        line.loadPoints(dim, view);
        std::vector<std::int32_t> kinds;
        for (const Candidate& candidate : candidatesOf(dim)) {
            EXPECT_EQ(candidate.marked, &line) << c.what;
            kinds.push_back(candidate.kind);
        }
        EXPECT_EQ(kinds, c.kinds) << c.what;
    }
}

TEST_F(DimensionPointsTest, NothingIsOfferedToAViewThatHidesTheLineOrBeyondTheLimit)
{
    document.defaults.locateSettings = kLocateEnds;
    PlannedDimension hidden = along();
    view.shows = false;
    line.loadPoints(hidden, view);
    EXPECT_EQ(hidden.getMarkTempSize(), 0u);

    view.shows = true;
    dimenLine::fDimenLimit = 19.5;
    PlannedDimension far = along();
    line.loadPoints(far, view);
    EXPECT_EQ(far.getMarkTempSize(), 0u);

    document.withDefaults = false;
    dimenLine::fDimenLimit = 1000.0;
    PlannedDimension withoutDefaults = along();
    line.loadPoints(withoutDefaults, view);
    EXPECT_EQ(withoutDefaults.getMarkTempSize(), 0u);
}

TEST_F(DimensionPointsTest, APolylineHandsItsEdgesCandidatesToItself)
{
    document.defaults.locateSettings = kLocateEnds;
    // An L: the horizontal edge's end meets a vertical edge, which the horizontal dimension crosses at right
    // angles, so the horizontal edge offers its start only and the vertical edge its line mark.
    auto poly = polyline_test_support::outline({location(0, 0), location(10, 0), location(10, 10)}, false);
    PlannedDimension dim = along();
    Line other(pvector(location(0, 5), vector(1, 0, 10)));
    dim.markTemp.push_back(std::make_unique<DimenMarkInfo>(&other, LegacyDimenMarkType(Line::kStartMark)));

    poly->loadPoints(dim, view);
    const std::vector<Candidate> candidates = candidatesOf(dim);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].owner, &other) << "an earlier candidate keeps its owner";
    EXPECT_EQ(candidates[1].marked, poly->getEdgePtr(0));
    EXPECT_EQ(candidates[1].kind, Line::kStartMark);
    EXPECT_EQ(candidates[2].marked, poly->getEdgePtr(1));
    EXPECT_EQ(candidates[2].kind, Line::kLineMark);
    for (std::size_t i = 1; i < candidates.size(); ++i)
        EXPECT_EQ(candidates[i].owner, poly.get());

    view.shows = false;
    PlannedDimension unseen = along();
    poly->loadPoints(unseen, view);
    EXPECT_EQ(unseen.getMarkTempSize(), 0u);
}

} // namespace dimension_points_test
