// The hit tests of a dimension line: the part a point touches, the segment it falls in, and whether the line
// reaches an edge.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_reach_test {

using dimension_test_support::markAt;

// A manual line from (0, 0) to (1000, 0) with marks at 0 and 1000, 30 to the right; snap distance 1. The
// defaults' extension lines run 5 beyond the line and 6 towards the marked point.
class dimenLineReachTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSnap = ApplicationStates::getSnapDistance();
        ApplicationStates::setSnapDistance(1.0);
        line = new dimenLine(Vector3(0, 1, 0), Location3(0, 0, 0), Location3(1000, 0, 0), 12.0, &plan, view,
                             dimenLine::kManual);
        line->dMark = {markAt(0, 30), markAt(1000, 30)};
    }
    void TearDown() override
    {
        plan.clearDimList();
        ApplicationStates::setSnapDistance(savedSnap);
    }

    double savedSnap = 1.0;
    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_test_support::PlainView view;
    dimenLine* line = nullptr;
};

TEST_F(dimenLineReachTest, APointFindsTheExtensionLineBeforeTheLine)
{
    struct Case
    {
        location at;
        dimenLine::part part;
    };
    const std::vector<Case> cases{
        {location(0.5, -3), dimenLine::kExtensionPart},
        {location(0.5, 0), dimenLine::kExtensionPart},
        {location(200, 0.25), dimenLine::kLinePart},
        {location(200, 3), dimenLine::kNoPart},
    };
    for (const Case& c : cases) {
        double dist = 0.0;
        const dimenLine::part found = line->findPart(&plan, &view, c.at, dist);
        EXPECT_EQ(found, c.part) << c.at.pGetx() << ", " << c.at.pGety();
        if (found == dimenLine::kNoPart)
            EXPECT_EQ(dist, std::numeric_limits<double>::max());
        else
            EXPECT_LE(dist, 1.0);
    }
}

TEST_F(dimenLineReachTest, APointOnAMiddleMarkFallsInTheSegmentStartingThere)
{
    line->dMark = {markAt(0), markAt(10), markAt(20)};
    EXPECT_EQ(line->getSegmentIndex(location(5, 0)), 0);
    EXPECT_EQ(line->getSegmentIndex(location(10, 0)), 1);
    EXPECT_EQ(line->getSegmentIndex(location(25, 0)), -1);
    line->dMark = {markAt(0)};
    EXPECT_EQ(line->getSegmentIndex(location(0, 0)), -1);
}

TEST_F(dimenLineReachTest, TheLineReachesOnlyEdgesAcrossItNearItsEnds)
{
    const devTrans& t = view.getView2DConv();
    struct Case
    {
        pvector edge;
        bool reaches;
    };
    // At scale 1 the reach is 16, the side limit twice the length or fDimenLimit.
    const std::vector<Case> cases{
        {pvector(location(500, -50), location(500, 50)), true},
        {pvector(location(1010, -50), location(1010, 50)), true},
        {pvector(location(1020, -50), location(1020, 50)), false},
        {pvector(location(500, -50), location(600, 50)), false},
    };
    const double saved = dimenLine::fDimenLimit;
    dimenLine::setDimenLimit(100.0);
    for (const Case& c : cases)
        EXPECT_EQ(line->reaches(t, c.edge), c.reaches) << c.edge.start.pGetx();
    dimenLine::setDimenLimit(saved);
}

} // namespace dimen_line_reach_test
