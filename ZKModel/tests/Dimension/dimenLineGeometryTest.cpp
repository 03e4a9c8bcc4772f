// The 2-D forms and queries of a dimension line, its transformations with what they do to the marks, the
// conversion of old elevation lines and the dashed centre cross.

#include <gtest/gtest.h>

#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/FakeLayersContext.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_geometry_test {

using dimension_test_support::markAt;

// A line between the two 3-D points, without a plan.
std::unique_ptr<dimenLine> lineBetween(const Location3& from, const Location3& to)
{
    auto line = std::make_unique<dimenLine>();
    line->setDimenLine(from, to);
    return line;
}

void expectNear(const location& actual, const location& expected)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9);
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9);
}

void expectNear(const Location3& actual, const Location3& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-9);
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-9);
    EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-9);
}

TEST(dimenLineGeometryTest, WithoutAPlanTheViewAndPlanFormsAreEqualAndAnswerThePlaneQueries)
{
    auto line = lineBetween(Location3(10, 0, 0), Location3(2, 0, 0));
    EXPECT_EQ(line->getViewParametricPVector(), line->getPlanParametricPVector());
    EXPECT_DOUBLE_EQ(line->vGetx(), -1.0) << "the cosine, not the length";
    EXPECT_DOUBLE_EQ(line->pGetx(), 10.0);
    expectNear(line->getLoc(1), location(2, 0));
    expectNear(line->locAlong(3, 1), location(5, 0));
    EXPECT_DOUBLE_EQ(line->unitVectRight().getDY(), 1.0) << "right of a line along -x";
    EXPECT_EQ(line->getCadPlanPtr(), nullptr);

    auto upward = lineBetween(Location3(0, 0, 0), Location3(0, 5, 0));
    EXPECT_DOUBLE_EQ(upward->dot(vector(0.0, 1.0, 2.0)), 10.0);
    EXPECT_TRUE(upward->perpenTo(vector(1.0, 0.0), 1e-6));
    EXPECT_TRUE(upward->sameAngleAs(vector(0.0, 3.0), 1e-6));
    EXPECT_FALSE(upward->sameAngleAs(vector(0.0, -3.0), 1e-6));
    EXPECT_TRUE(upward->parallelTo(vector(0.0, -3.0), 1e-6));
    EXPECT_DOUBLE_EQ(upward->overlapLength(pvector(location(1, 2), location(1, 9))), 3.0);

    upward->setlocation(location(4, 4));
    expectNear(upward->getLine().getLoc(1), Location3(4, 9, 0));
}

TEST(dimenLineGeometryTest, DistanceFromAnEndFollowsTheThreeDimensionalLine)
{
    auto line = lineBetween(Location3(0, 0, 0), Location3(0, 0, 10));
    struct Case
    {
        Location3 point;
        double fromStart;
    };
    for (const Case& c : {Case{Location3(3, 0, 4), 4.0}, Case{Location3(0, 7, 12), 12.0}, Case{Location3(0, 0, -2), -2.0}}) {
        EXPECT_DOUBLE_EQ(line->distFromLoc(0, c.point), c.fromStart);
        EXPECT_DOUBLE_EQ(line->distFromLoc(1, c.point), c.fromStart - 10.0);
    }
    EXPECT_GT(line->distFromLoc(1, Location3(0, 0, 12)), 0.0) << "beyond the end: positive from both ends";
}

TEST(dimenLineGeometryTest, MovesKeepTheMarksAndReversingExchangesTheEnds)
{
    auto line = lineBetween(Location3(0, 0, 0), Location3(100, 0, 0));
    line->dMark = {markAt(0, 5), markAt(100, 5)};
    line->move3(Vector3(1, 2, 3));
    expectNear(line->getLine().getLoc(0), Location3(1, 2, 3));
    line->move2D(vector(10.0, 0.0));
    expectNear(line->getLine().getLoc(1), Location3(111, 2, 3));
    EXPECT_TRUE(line->reverseObject());
    expectNear(line->getLine().getLoc(0), Location3(111, 2, 3));
    expectNear(line->getLine().getLoc(1), Location3(11, 2, 3));
    EXPECT_DOUBLE_EQ(line->dMark[1].getDistance(), 100.0);
    expectNear(line->getMoveEnd(Surface(), 1), location(11, 2));
}

TEST(dimenLineGeometryTest, ResizingScalesMarksNumbersAndOnlyAnOwnArrowSize)
{
    auto line = lineBetween(Location3(0, 0, 0), Location3(100, 0, 0));
    dimenMark mark = markAt(40, -6);
    mark.setNumOffset(vector(3.0, 4.0));
    line->dMark = {markAt(0), mark};
    line->setOwnNumberHeight(9.0);
    line->resize3(Location3(0, 0, 0), Vector3(2, 2, 2));
    expectNear(line->getLine().getLoc(1), Location3(200, 0, 0));
    EXPECT_DOUBLE_EQ(line->dMark[1].getDistance(), 80.0);
    EXPECT_DOUBLE_EQ(line->dMark[1].getDistToMark(), -12.0);
    EXPECT_DOUBLE_EQ(line->dMark[1].getNumOffset().getVectorLength(), 10.0);
    EXPECT_DOUBLE_EQ(*line->getOwnNumberHeight(), 18.0);
    EXPECT_TRUE(line->isArrowSizeDefault()) << "a default size stays the default";

    line->setArrowSize(nullptr, 7);
    line->resizeArrowsAndFont(2.0);
    EXPECT_EQ(line->getArrowSize(nullptr), 14);
}

TEST(dimenLineGeometryTest, ReflectingFlipsTheMarksOfHorizontalElevationLinesAndTheSidesOfOthers)
{
    const pvector mirror(location(50, 0), location(50, 10));
    struct Case
    {
        dimenLine::dimensionType kind;
        double along[3];
        double beside;
    };
    for (const Case& c : {Case{dimenLine::kElevationHorizontal, {100, 60, 0}, 5.0},
                          Case{dimenLine::kManual, {0, 40, 100}, -5.0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto line = lineBetween(Location3(0, 0, 0), Location3(100, 0, 0));
        line->setType(c.kind);
        line->dMark = {markAt(0, 5), markAt(40, 5), markAt(100, 5)};
        line->dMark[1].setNumOffset(vector(2.0, 0.0));
        line->vreflect(mirror);
        expectNear(line->getLine().getLoc(0), Location3(100, 0, 0));
        expectNear(line->getLine().getLoc(1), Location3(0, 0, 0));
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(line->dMark[i].getDistance(), c.along[i]) << i;
            EXPECT_DOUBLE_EQ(line->dMark[i].getDistToMark(), c.beside) << i;
        }
        EXPECT_NEAR(line->dMark[1].getNumOffset().getDX(), -2.0, 1e-12);
    }
}

TEST(dimenLineGeometryTest, OldElevationLinesAreMappedOntoThePlansSurfaceOnlyUpTo1430)
{
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan(document);
    for (int version : {1431, 1430}) {
        auto line = lineBetween(Location3(0, 0, 5), Location3(10, 0, 5));
        line->fixElevationViewDims(version, &plan);
        const bool mapped = version == 1430;
        expectNear(line->getLine().getLoc(0), Location3(0, 0, mapped ? 0 : 5));
        EXPECT_DOUBLE_EQ(line->getSideVector().getDY(), mapped ? 1.0 : 0.0) << version;
    }
}

TEST(dimenLineGeometryTest, TheBoundaryIsAClosedPolylineOfTheLine)
{
    auto line = lineBetween(Location3(0, 0, 0), Location3(30, 40, 0));
    std::unique_ptr<polyLineS2> holder;
    const polyLineS2* boundary = line->getBoundaryPolyline(holder, 7);
    ASSERT_EQ(boundary, holder.get());
    EXPECT_TRUE(boundary->isClosed());
    EXPECT_EQ(boundary->numEdges(), 1);
}

// Keeps the segments it is asked to draw.
class SegmentContext : public model_test_support::FakeLayersContext
{
public:
    void drawLine(const location& from, const location& to) override { segments.emplace_back(from, to); }
    std::vector<std::pair<location, location>> segments;
};

TEST(dimenLineGeometryTest, TheCrossHasEqualDashesAndGapsOnBothArms)
{
    installStandardLayerLookup(); // layer selections resolve layers through it
    const double h = 2.5 * sm_in;
    struct Case
    {
        unsigned int dashes;
        double dashLength;
    };
    for (const Case& c : {Case{0, 0.0}, Case{1, 2 * h}, Case{3, 2 * h / 5}}) {
        SCOPED_TRACE(c.dashes);
        SegmentContext context;
        context.addLayer(-1, RGBColor(0, 0, 0), 1, 0);
        context.addLayer(0, RGBColor(0, 0, 0), 1, 0);
        context.addLayer(LayerID().getValue(), RGBColor(0, 0, 0), 1, 0); // selected before any selection
        dimenLine::drawCross(context, location(10, 20), c.dashes);
        ASSERT_EQ(context.segments.size(), 2 * c.dashes);
        for (const auto& [from, to] : context.segments)
            EXPECT_NEAR(from.DistToLoc(to), c.dashLength, 1e-9);
        if (c.dashes == 3) {
            expectNear(context.segments[0].first, location(10 - h, 20));
            expectNear(context.segments[2].second, location(10 + h, 20));
            expectNear(context.segments[3].first, location(10, 20 - h));
        }
    }
}

} // namespace dimen_line_geometry_test
