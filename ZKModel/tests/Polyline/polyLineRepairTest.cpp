// Repair of outlines: gap closing, bridges, short and empty edges, collinear joins and spikes.

#include <gtest/gtest.h>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_repair_test {

using polyline_test_support::outline;
using polyline_test_support::starts;

struct Segment
{
    location from;
    location to;
};

// A polyline made of the given segments as they are (gaps included).
std::unique_ptr<polyLine> fromSegments(const std::vector<Segment>& segments, bool closed)
{
    auto result = std::make_unique<polyLine>();
    for (const Segment& s : segments)
        result->pAdd(new Line(pvector(s.from, s.to)));
    result->closePoly(closed);
    return result;
}

void expectPoints(const std::vector<location>& actual, const std::vector<location>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].pGetx(), expected[i].pGetx(), 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].pGety(), expected[i].pGety(), 1e-9) << "point " << i;
    }
}

void expectEdgesMeet(const polyLine& poly)
{
    for (long i = 0; i + 1 < poly.numEdges(); ++i)
        EXPECT_LT(poly.getEdgePtr(i)->getLoc(1).DistToLoc(poly.getEdgePtr(i + 1)->getLoc(0)), 1e-9) << "joint " << i;
}

TEST(polyLineRepair, StretchesPulledApartSquareCornersShut)
{
    // Every edge of a 10 x 10 square stops 0.5 short of the next corner.
    auto square = fromSegments({{{0, 0}, {0, 9.5}}, {{0, 10}, {9.5, 10}}, {{10, 10}, {10, 0.5}}, {{10, 0}, {0.5, 0}}},
                               true);
    EXPECT_EQ(square->polyRepair(false, 1.0, false), 1);
    EXPECT_EQ(square->numEdges(), 4);
    expectPoints(starts(*square), {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_NEAR(square->getEdgePtr(3)->getLoc(1).pGetx(), 0.0, 1e-9);
}

TEST(polyLineRepair, BridgesCollinearGapWithMarkedCopy)
{
    auto run = fromSegments({{{0, 0}, {10, 0}}, {{10.5, 0}, {20, 0}}}, false);
    run->getEdgePtr(0)->setRawLineType(7);
    EXPECT_EQ(run->polyRepair(false, 1.0, true), 1);
    ASSERT_EQ(run->numEdges(), 3);
    const Line* bridge = run->getEdgePtr(1);
    EXPECT_EQ(bridge->getLoc(0), location(10, 0));
    EXPECT_EQ(bridge->getLoc(1), location(10.5, 0));
    EXPECT_TRUE(bridge->hasFlagA(polyLine::kWorkMark));
    EXPECT_EQ(bridge->getRawLineType(), 7);
    EXPECT_FALSE(run->getEdgePtr(0)->hasFlagA(polyLine::kWorkMark));
    expectEdgesMeet(*run);
}

TEST(polyLineRepair, BridgeWithoutMarkNewCarriesNoWorkMark)
{
    auto run = fromSegments({{{0, 0}, {10, 0}}, {{10.5, 0}, {20, 0}}}, false);
    run->polyRepair(false, 1.0, false);
    ASSERT_EQ(run->numEdges(), 3);
    EXPECT_FALSE(run->getEdgePtr(1)->hasFlagA(polyLine::kWorkMark));
}

TEST(polyLineRepair, OpenPolylineFirstJointIsNotWrappedAndTinyGapsStay)
{
    auto run = outline({{0, 0}, {10, 0}, {10, 10}}, false);
    EXPECT_EQ(run->polyRepair(false, 1.0, false), 0);
    EXPECT_EQ(run->numEdges(), 2);
    polyLine empty;
    EXPECT_EQ(empty.polyRepair(false, 1.0, false), 0);
}

TEST(polyLineRepair, TinyGapMovesThePreviousEdgeEnd)
{
    // Parallel edges have no crossing to stretch to; a gap below a tenth of the tolerance adds no bridge.
    auto run = fromSegments({{{0, 0}, {10, 0}}, {{10.05, 0}, {20, 0}}}, false);
    EXPECT_EQ(run->polyRepair(false, 1.0, false), 1);
    ASSERT_EQ(run->numEdges(), 2);
    EXPECT_EQ(run->getEdgePtr(0)->getLoc(1), location(10.05, 0));
}

TEST(polyLineRepair, RepairCoversEveryHoleOfTheChain)
{
    auto container = outline({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    auto hole = fromSegments({{{10, 10}, {20, 10}}, {{20, 10}, {20, 19.5}}, {{20, 20}, {10, 20}}, {{10, 20}, {10, 10}}},
                             true);
    container->connectPoly(hole.release(), 1);
    EXPECT_TRUE(container->polyRepairC(false, 1.0));
    expectEdgesMeet(*container->getContained());
    EXPECT_FALSE(container->polyRepairC(false, 1.0));
}

TEST(polyLineRepair, SimpleRepairAddsAtMostTenBridges)
{
    std::vector<Segment> pieces;
    for (int i = 0; i < 13; ++i)
        pieces.push_back({{2.0 * i, 0}, {2.0 * i + 1.0, 0}});
    auto run = fromSegments(pieces, false);
    EXPECT_TRUE(run->polyRepairSimple(0.5));
    EXPECT_EQ(run->numEdges(), 23);
    EXPECT_EQ(run->getEdgePtr(1)->getLoc(0), location(1, 0));
    EXPECT_EQ(run->getEdgePtr(1)->getLoc(1), location(2, 0));
    EXPECT_FALSE(fromSegments(pieces, false)->polyRepairSimple(1.0));
}

TEST(polyLineRepair, ZeroLengthEdgesGoUnlessMarkedToSurvive)
{
    auto run = outline({{0, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 10}}, false);
    ASSERT_EQ(run->numEdges(), 4);
    Line* kept = run->getEdgePtr(1);
    kept->setLineMark(Line::kZeroLengthBreak | Line::kKeepShort, true);
    run->getEdgePtr(0)->setKeepShort(true);
    run->removeZeroLengthEdges();
    ASSERT_EQ(run->numEdges(), 3);
    EXPECT_EQ(run->getEdgePtr(1), kept);
    EXPECT_FALSE(kept->hasLineMark(Line::kKeepShort));
    EXPECT_TRUE(kept->hasLineMark(Line::kZeroLengthBreak));
    EXPECT_FALSE(run->getEdgePtr(0)->hasLineMark(Line::kKeepShort));
}

TEST(polyLineRepair, RemoveLineJoinsNeighboursAtTheirCrossing)
{
    auto trapezoid = outline({{0, 0}, {10, 0}, {7, 3}, {3, 3}});
    EXPECT_TRUE(trapezoid->removeLine(trapezoid->getEdgePtr(2), 0.01, false));
    expectPoints(starts(*trapezoid), {{0, 0}, {10, 0}, {5, 5}});

    auto triangle = outline({{0, 0}, {10, 0}, {5, 5}});
    EXPECT_FALSE(triangle->removeLine(triangle->getEdgePtr(1), 0.01, false));
    EXPECT_EQ(triangle->numEdges(), 3);
}

TEST(polyLineRepair, ElimShortEmptiesClosedTwoEdgeOutline)
{
    auto sliver = outline({{0, 0}, {0.5, 0}});
    ASSERT_EQ(sliver->numEdges(), 2);
    EXPECT_TRUE(sliver->elimShort(1.0, 0.0, 0.0, false));
    EXPECT_EQ(sliver->numEdges(), 0);
}

TEST(polyLineRepair, ElimShortDropsShortOpenEndEdge)
{
    auto run = outline({{0, 0}, {0.5, 0}, {0.5, 10}, {10, 10}}, false);
    EXPECT_TRUE(run->elimShort(1.0, 0.0, 0.0, false));
    expectPoints(starts(*run), {{0.5, 0}, {0.5, 10}});
}

TEST(polyLineRepair, ElimShortRemovesShortCornerCutOfSquare)
{
    // A 0.5 chamfer at the top right corner of a 10 x 10 square.
    auto chamfered = outline({{0, 0}, {0, 10}, {9.5, 10}, {10, 9.5}, {10, 0}});
    EXPECT_TRUE(chamfered->elimShort(0.1, 1.0, 0.0, false));
    expectPoints(starts(*chamfered), {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
}

TEST(polyLineRepair, ElimSpikeKeepsTheLongerOfTwoAntiparallelEdges)
{
    auto spiked = outline({{0, 0}, {0, 10}, {5, 10}, {5, 15}, {5, 12}, {10, 12}, {10, 0}});
    EXPECT_EQ(elimSpike(spiked->getEdgePtr(2), 0.0001), 1);
    expectPoints(starts(*spiked), {{0, 0}, {0, 10}, {5, 10}, {5, 12}, {10, 12}, {10, 0}});

    auto square = outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_EQ(elimSpike(square->getEdgePtr(0), 0.0001), 0);
    auto open = outline({{0, 0}, {0, 10}, {0, 5}}, false);
    EXPECT_EQ(elimSpike(open->getEdgePtr(0), 0.0001), 0);
}

TEST(polyLineRepair, ShortLineProcessWorksOnACopy)
{
    auto square = outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_EQ(square->shortLineProcess(1.0), nullptr);

    auto withStep = outline({{0, 0}, {0, 5}, {0, 5}, {0, 10}, {10, 10}, {10, 0}});
    const long before = withStep->numEdges();
    std::unique_ptr<polyLine> cleaned = withStep->shortLineProcess(1.0);
    ASSERT_NE(cleaned, nullptr);
    EXPECT_EQ(withStep->numEdges(), before);
    expectPoints(starts(*cleaned), {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
}

TEST(polyLineRepair, CombineCollinearJoinsThreeEdgesIntoOne)
{
    auto run = outline({{0, 0}, {0, 3}, {0, 6}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_TRUE(run->combineCollinear(0.01, 0.0001, 0.0));
    expectPoints(starts(*run), {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_FALSE(run->combineCollinear(0.01, 0.0001, 0.0));
}

} // namespace poly_repair_test
