// Path sections measured along their path and parallel lines, their outline and picking, and the side and
// end drags.

#include "source/Stairs/pathSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapFilter.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "source/tests/support/PathSectionTestSupport.h"

namespace path_section_geometry_test {

using path_section_test_support::TestSection;

void expectAt(const location& actual, double x, double y, const char* what = "")
{
    EXPECT_NEAR(actual.pGetx(), x, 1e-9) << what;
    EXPECT_NEAR(actual.pGety(), y, 1e-9) << what;
}

class pathSectionGeometryTest : public ::testing::Test
{
protected:
    // A section of the width whose path runs through the points.
    std::unique_ptr<TestSection> section(double width, const std::vector<location>& points)
    {
        auto made = std::make_unique<TestSection>();
        made->setWidth(width);
        made->getEdgePtr(0)->setPvector(pvector(points[0], points[1]));
        for (std::size_t i = 2; i < points.size(); ++i) {
            Line* const edge = lineBox::newLineBox();
            edge->setPvector(pvector(points[i - 1], points[i]));
            made->pAdd(edge);
        }
        return made;
    }

    path_section_test_support::SymbolFactory factory;
};

TEST_F(pathSectionGeometryTest, MeasuresAlongThePathFromEitherEnd)
{
    const auto path = section(36.0, {{0, 0}, {120, 0}});
    const location p = path->locAlongC(30.0, 1);
    expectAt(p, 90.0, 0.0);
    EXPECT_DOUBLE_EQ(path->distAlongC(1, p), 30.0);
    EXPECT_DOUBLE_EQ(path->distAlongC(0, p), 90.0);
    EXPECT_DOUBLE_EQ(path->getSideOffset(0, 0.0), -18.0);
    vector direction;
    ASSERT_TRUE(path->getDirectionAt(&direction, 30.0, 1));
    EXPECT_NEAR(direction.getDX(), -1.0, 1e-12);
    expectAt(path->getEndLocation(1), 120.0, 0.0);
}

TEST_F(pathSectionGeometryTest, FindsTheEdgeAtADistanceAndWhereItStarts)
{
    const auto path = section(36.0, {{0, 0}, {100, 0}, {100, 50}});
    double start = -1.0;
    EXPECT_EQ(path->getEdgeAtDistance(100.0, 0, &start), path->getEdgePtr(0));
    EXPECT_DOUBLE_EQ(start, 0.0);
    EXPECT_EQ(path->getEdgeAtDistance(120.0, 0, &start), path->getEdgePtr(1));
    EXPECT_DOUBLE_EQ(start, 100.0);
    EXPECT_EQ(path->getEdgeAtDistance(500.0, 0, &start), path->getEdgePtr(1)) << "beyond the end: the last edge";
    EXPECT_EQ(path->getEdgeAtDistance(10.0, 1, &start), path->getEdgePtr(1));
    expectAt(path->locAlongC(120.0, 0), 100.0, 20.0);
}

TEST_F(pathSectionGeometryTest, APathWithoutEdgesAnswersNoEdgeAndNoDirection)
{
    stream_test_support::ReportRecorder reports;
    TestSection path;
    path.clearPoly();
    EXPECT_EQ(path.getEdgeAtDistance(5.0, 0, nullptr), nullptr);
    vector direction(1.0, 0.0);
    EXPECT_FALSE(path.getDirectionAt(&direction, 5.0, 0));
    expectAt(path.locAlongC(5.0, 0), 0.0, 0.0);
    EXPECT_THROW(path.clampedEndLocation(0), ArtException);
}

TEST_F(pathSectionGeometryTest, APointBeforeAnInnerEdgeBelongsToItOnlyWithinHalfTheWidth)
{
    // The second edge turns sharply back; the point lies 21 in behind its start, beyond half the width,
    // where that edge would otherwise be the nearer (21.2 + 7.1 against 10 + 20 for the first edge).
    const auto path = section(36.0, {{0, 0}, {100, 0}, {50, 50}});
    EXPECT_NEAR(path->distAlongC(0, location(110.0, -20.0)), 110.0, 1e-9);
    const auto single = section(36.0, {{0, 0}, {100, 0}});
    EXPECT_NEAR(single->distAlongC(0, location(-30.0, 0.0)), -30.0, 1e-9) << "the first edge is always a candidate";
}

TEST_F(pathSectionGeometryTest, MeasuresAlongLinesParallelToThePath)
{
    const auto path = section(36.0, {{0, 0}, {100, 0}, {100, 50}});
    EXPECT_DOUBLE_EQ(path->getWalkLineLength(), 150.0);
    EXPECT_DOUBLE_EQ(path->lengthAtOffset(0.0, pathSection::kOffsetByTurn), 150.0);
    EXPECT_DOUBLE_EQ(path->edgeWalkLength(path->getEdgePtr(1)), 50.0);
    EXPECT_DOUBLE_EQ(path->edgeWalkLength(nullptr), 0.0);
    location at;
    ASSERT_TRUE(path->locAlongAtOffset(&at, 40.0, 0, 8.0, pathSection::kOffsetByTurn));
    expectAt(at, 40.0, 10.0, "10 in toward side 0");
    EXPECT_DOUBLE_EQ(path->walkToCentreDistance(40.0, 8.0), 40.0);
    EXPECT_DOUBLE_EQ(path->distAlongAtOffset(location(40.0, 10.0), 8.0), 40.0);
}

TEST_F(pathSectionGeometryTest, OnAnArcLinesTowardTheInsideAreShorter)
{
    const double pi = 3.14159265358979323846;
    // Half circles of radius 50 from (0, 0) to (100, 0): over (50, 50) the path turns right, so side 0 lies
    // outside; under (50, -50) it turns left and side 0 lies inside.
    const struct
    {
        double bulgeY;
        double side0Radius;
    } cases[] = {{50.0, 68.0}, {-50.0, 32.0}};
    for (const auto& c : cases) {
        TestSection path;
        path.setWidth(36.0);
        auto* const arc = new cirArc();
        ASSERT_EQ(arc->arcSetup(pvector(location(0, 0), location(100, 0)), location(50, c.bulgeY)), 1);
        arc->setUtilPtr(new lineBox());
        path.clearPoly();
        path.pAdd(arc);
        EXPECT_NEAR(path.getLineLength(), pi * 50.0, 1e-9) << c.bulgeY;
        EXPECT_NEAR(path.getWalkLineLength(), pi * 50.0, 1e-9) << c.bulgeY;
        EXPECT_NEAR(path.lengthAtOffset(0.0, pathSection::kOffsetByTurn), pi * c.side0Radius, 1e-6) << c.bulgeY;
        location side0Middle;
        ASSERT_TRUE(path.locAlongAtOffset(&side0Middle, pi * c.side0Radius / 2.0, 0, 0.0, pathSection::kOffsetByTurn));
        expectAt(side0Middle, 50.0, c.bulgeY > 0 ? 68.0 : -32.0, "middle of side 0");
    }
}

TEST_F(pathSectionGeometryTest, SideLinesRunAlongAndAcrossTheFlight)
{
    const auto path = section(36.0, {{0, 0}, {120, 0}});
    Line line;
    const Line* const side0 = path->makeSideLine(pathSection::kSide0, &line, nullptr, 0);
    ASSERT_EQ(side0, &line);
    expectAt(side0->getLoc(0), 0.0, 18.0);
    expectAt(side0->getLoc(1), 120.0, 18.0);
    const std::unique_ptr<Line> side1(path->makeSideLine(pathSection::kSide1Reversed, nullptr, nullptr, 5));
    expectAt(side1->getLoc(0), 120.0, -18.0);
    const std::unique_ptr<Line> finish(path->makeSideLine(pathSection::kFinishLine, nullptr, nullptr, -1));
    EXPECT_NEAR(finish->getLoc(0).pGetx(), 120.0, 1e-9);
    EXPECT_NEAR(finish->chordLength(), 36.0, 1e-9);
    model_test_support::ShownMessages shown;
    EXPECT_EQ(path->makeSideLine(4, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(shown.ids(), std::vector<long>{272000001});
}

TEST_F(pathSectionGeometryTest, TheFootprintShrinksOnlyAtJoinedEnds)
{
    const auto path = section(36.0, {{0, 0}, {120, 0}});
    path->setEndLink(1, 4);
    for (const bool shrink : {false, true}) {
        const std::unique_ptr<polyLineS2> footprint(path->buildFootprint(shrink));
        ASSERT_EQ(footprint->numEdges(), 4) << shrink;
        EXPECT_TRUE(footprint->isClosed());
        double smallestX = 1e9;
        double largestX = -1e9;
        for (const Line* const edge : footprint->occupiedEdges())
            for (short end = 0; end < 2; ++end) {
                smallestX = std::min(smallestX, edge->getLoc(end).pGetx());
                largestX = std::max(largestX, edge->getLoc(end).pGetx());
            }
        EXPECT_NEAR(smallestX, 0.0, 1e-9) << shrink;
        EXPECT_NEAR(largestX, shrink ? 119.8 : 120.0, 1e-9) << shrink;
        EXPECT_NEAR(std::abs(footprint->getArea()), 36.0 * (shrink ? 119.8 : 120.0), 1e-6) << shrink;
    }
}

TEST_F(pathSectionGeometryTest, AHitAtOrBeyondTheMiddleOfAnEdgeSetsTheResultPart)
{
    const auto path = section(36.0, {{0, 0}, {100, 0}, {100, 100}});
    const struct
    {
        location point;
        bool hit;
        long edge;
        std::int16_t part;
    } cases[] = {
        {{50, 5}, true, 0, 1},   {{49, -17}, true, 0, 0}, {{-1, 0}, true, 0, 0}, {{-3, 0}, false, -1, 0},
        {{50, 21}, false, -1, 0}, {{100, 50}, true, 1, 1}, {{100, 102}, true, 1, 1},
    };
    for (const auto& c : cases) {
        FindInfoResult result;
        EXPECT_EQ(path->hitTest(c.point, 2.0, result), c.hit) << c.point.pGetx() << "," << c.point.pGety();
        if (!c.hit)
            continue;
        EXPECT_EQ(result.mDistance, 0.0);
        EXPECT_EQ(result.mEdge, path->getEdgePtr(c.edge));
        EXPECT_EQ(result.mPart, c.part) << c.point.pGetx() << "," << c.point.pGety();
    }
}

TEST_F(pathSectionGeometryTest, JoinsOnlyToOtherSectionsThatLetTheirHeightsChange)
{
    const auto path = section(36.0, {{0, 0}, {120, 0}});
    const auto other = section(36.0, {{120, 0}, {200, 0}});
    polyLine plain;
    plain.createFrom(std::vector<location>{{120, 0}, {200, 0}}, false, false);
    short end = 2;
    EXPECT_FALSE(path->canConnect(*plain.getEdgePtr(0), end));
    EXPECT_FALSE(path->canConnect(*path->getEdgePtr(0), end));
    other->setHeightsLocked(true);
    EXPECT_FALSE(path->canConnect(*other->getEdgePtr(0), end));
    other->setHeightsLocked(false);
    end = 3;
    path->canConnect(*other->getEdgePtr(0), end);
    EXPECT_EQ(end, 1);
}

TEST_F(pathSectionGeometryTest, DraggingASideKeepsTheOtherSideAndAtLeastAFoot)
{
    const struct
    {
        int side;
        double delta;
        double width;
        double pathY;
    } cases[] = {
        {0, -30.0, 12.0, -12.0}, // side 1 stays at -18
        {0, 6.0, 42.0, 3.0},
        {1, -10.0, 26.0, 5.0}, // side 0 stays at +18
        {1, 4.0, 40.0, -2.0},
    };
    for (const auto& c : cases) {
        const auto path = section(36.0, {{0, 0}, {120, 0}});
        path->resizeSide(c.side, c.delta);
        EXPECT_DOUBLE_EQ(path->getWidth(), c.width) << c.side << " " << c.delta;
        EXPECT_NEAR(path->getEdgePtr(0)->getLoc(0).pGety(), c.pathY, 1e-9) << c.side << " " << c.delta;
    }
    const auto dragged = section(36.0, {{0, 0}, {120, 0}});
    dragged->dragSide(0, pvector(location(60, 18), location(60, -12)));
    EXPECT_DOUBLE_EQ(dragged->getWidth(), 12.0);
    EXPECT_NEAR(dragged->getEdgePtr(0)->getLoc(0).pGety(), -12.0, 1e-9);
}

TEST_F(pathSectionGeometryTest, DraggingAnEndLengthensItsEdge)
{
    const auto path = section(36.0, {{0, 0}, {100, 0}, {100, 50}});
    path->resizeSide(pathSection::kStartSide, 10.0);
    expectAt(path->getEndLocation(0), -10.0, 0.0);
    path->resizeSide(pathSection::kFinishSide, -20.0);
    expectAt(path->getEndLocation(1), 100.0, 30.0);
}

TEST_F(pathSectionGeometryTest, EndEdgesStayBetweenSixInchesAndAHundredFeet)
{
    const struct
    {
        double length;
        double clamped;
    } cases[] = {{3.0, 6.0}, {6.0, 6.0}, {50.0, 50.0}, {1300.0, 1200.0}};
    for (const auto& c : cases) {
        const auto path = section(36.0, {{0, 0}, {c.length, 0}});
        expectAt(path->clampedEndLocation(1), c.clamped, 0.0, "end 1");
        expectAt(path->clampedEndLocation(0), c.length - c.clamped, 0.0, "end 0");
    }
}

TEST_F(pathSectionGeometryTest, AnEndDraggedTooCloseStopsSixInchesFromTheOtherEnd)
{
    const Surface surface;
    const auto path = section(36.0, {{0, 0}, {100, 0}});
    path->moveEnd(surface, 1, location(3.0, 0.0));
    expectAt(path->getEndLocation(1), 6.0, 0.0, "too short");
    path->moveEnd(surface, 1, location(40.0, 0.0));
    expectAt(path->getEndLocation(1), 40.0, 0.0, "within the limits");
    path->moveEnd(surface, 0, location(38.0, 0.0));
    expectAt(path->getEndLocation(0), 34.0, 0.0, "end 0");
}

TEST_F(pathSectionGeometryTest, SnapsToTheCornersOfItsOutlineThenToItsPath)
{
    const auto path = section(36.0, {{0, 0}, {120, 0}});
    const std::optional<location> corner = path->getSnapToPoint2D(kEndPointSnap, location(1.0, 17.0), 3.0);
    ASSERT_TRUE(corner.has_value());
    expectAt(*corner, 0.0, 18.0, "outline corner");
    const std::optional<location> pathEnd = path->getSnapToPoint2D(kEndPointSnap, location(119.0, 1.0), 3.0);
    ASSERT_TRUE(pathEnd.has_value());
    expectAt(*pathEnd, 120.0, 0.0, "path end");
    EXPECT_FALSE(path->getSnapToPoint2D(kEndPointSnap, location(60.0, 0.0), 3.0).has_value());
}

} // namespace path_section_geometry_test
