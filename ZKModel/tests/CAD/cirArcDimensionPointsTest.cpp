// The candidate marks an arc offers while a dimension line locates the points it measures.

#include <gtest/gtest.h>

#include <vector>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/DimensionPointsTestSupport.h"

namespace cir_arc_dimension_points_test {

using dimension_points_test_support::Candidate;
using dimension_points_test_support::candidatesOf;
using dimension_points_test_support::kLocateEnds;
using dimension_points_test_support::kLocateLines;
using dimension_points_test_support::PlannedDimension;
using dimension_points_test_support::ServicesView;

constexpr double kPi = 3.14159265358979323846;

class CirArcDimensionPointsTest : public ::testing::Test
{
protected:
    void SetUp() override { dimenLine::fDimenLimit = 1000.0; }
    void TearDown() override { dimenLine::fDimenLimit = mSavedLimit; }

    // Horizontal, 3 below the centre of the arcs (inside their radius of 5).
    PlannedDimension along() { return PlannedDimension(pvector(location(-10, -3), vector(1, 0, 20)), plan); }

    std::vector<std::int32_t> kindsOffered(cirArc& arc)
    {
        PlannedDimension dim = along();
        arc.loadPoints(dim, view);
        std::vector<std::int32_t> kinds;
        for (const Candidate& candidate : candidatesOf(dim)) {
            EXPECT_EQ(candidate.marked, &arc);
            kinds.push_back(candidate.kind);
        }
        return kinds;
    }

    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
    ServicesView view;

private:
    double mSavedLimit = dimenLine::fDimenLimit;
};

TEST_F(CirArcDimensionPointsTest, TheCirclePointsOnTheArcAreOfferedBeforeAndAfterTheCentre)
{
    struct Case
    {
        const char* what;
        double toAngle;
        std::uint32_t locate;
        std::vector<std::int32_t> kinds;
    };
    // The circle point before the centre along the line is (-5, 0), the one after it (5, 0).
    const std::vector<Case> cases{
        {"half circle, lines", kPi, kLocateLines, {cirArc::kCircleStartMark, cirArc::kCircleEndMark}},
        {"quarter circle, lines", kPi / 2, kLocateLines, {cirArc::kCircleEndMark}},
        {"quarter circle, ends", kPi / 2, kLocateEnds, {cirArc::kCircleEndMark, Line::kStartMark, Line::kEndMark}},
        {"neither bit", kPi, 0x1000, {}},
    };
    for (const Case& c : cases) {
        document.defaults.locateSettings = c.locate;
        cirArc arc(location(0, 0), 5.0, 0.0, c.toAngle, false);
        EXPECT_EQ(kindsOffered(arc), c.kinds) << c.what;
    }
}

TEST_F(CirArcDimensionPointsTest, TheCentreIsOfferedWhenTheDrawingShowsArcCentres)
{
    document.defaults.locateSettings = kLocateLines;
    picture drawing(plan);
    auto* arc = new cirArc(location(0, 0), 5.0, 0.0, kPi / 2, false);
    drawing.addA(arc, -1, true);
    EXPECT_EQ(kindsOffered(*arc), (std::vector<std::int32_t>{cirArc::kCircleEndMark}));
    drawing.setShowArcCenters(true);
    EXPECT_EQ(kindsOffered(*arc), (std::vector<std::int32_t>{cirArc::kCircleEndMark, cirArc::kCenterMark}));
    view.shows = false;
    EXPECT_TRUE(kindsOffered(*arc).empty());
}

} // namespace cir_arc_dimension_points_test
