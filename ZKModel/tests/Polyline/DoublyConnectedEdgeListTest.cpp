#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeListOverlay.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace dcel_test {

using polyline_test_support::outline;
using polyline_test_support::square;

std::shared_ptr<polyLine> shared(std::unique_ptr<polyLine> p) { return std::shared_ptr<polyLine>(p.release()); }

std::shared_ptr<polyLine> circleOutline(const location& centre, double radius, double startAngle,
                                        bool clockwise = false)
{
    const double turn = clockwise ? -2.0 * std::numbers::pi : 2.0 * std::numbers::pi;
    auto result = std::make_shared<polyLine>();
    result->pAdd(new cirArc(centre, radius, startAngle, startAngle + turn, clockwise));
    result->closePoly(true);
    return result;
}

std::string failureOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const DCELException& failure)
    {
        return failure.getText();
    }
    return {};
}

// The faces of an overlay of the inputs selected as inside (or outside) every input, as outlines.
std::vector<std::shared_ptr<polyLine>> overlaySelected(const std::vector<std::shared_ptr<polyLine>>& inputs,
                                                       bool inside)
{
    resetDCELIdentifierCounters();
    DCEL list(inputs);
    AttributeManager selection = inside ? list.getAttributes() : list.getComplementAttributes();
    list.computeOverlay();
    list.recomputeFaces(selection, inside, true);
    std::vector<std::shared_ptr<polyLine>> out;
    list.createPolyLines(out, !inside);
    return out;
}

TEST(DoublyConnectedEdgeListTest, VerticesMergeWithinTheToleranceBoundsIncluded)
{
    DCEL list;
    DCELVertex* origin = list.getVertex({10.0, 20.0});
    const double t = dcel_tolerance::kVertex;
    EXPECT_EQ(list.getVertex({10.0 + t, 20.0 + t}), origin);
    EXPECT_EQ(list.getVertex({10.0 - t, 20.0 - t}), origin);
    EXPECT_NE(list.getVertex({10.0 + 2.5 * t, 20.0}), origin);
    EXPECT_NE(list.getVertex({10.0, 20.0 + 2.5 * t}), origin);
    EXPECT_EQ(list.getVerticesInInsertionOrder().size(), 3u);
}

TEST(DoublyConnectedEdgeListTest, SquareBecomesOneClockwiseLoopWithItsAttribute)
{
    auto input = shared(square(0, 0, 2));
    resetDCELIdentifierCounters();
    DCEL list({input});
    ASSERT_EQ(list.getEdgePairs().size(), 4u);
    ASSERT_EQ(list.getFaces().size(), 1u);
    DCELFace& face = *list.getFaces().front();
    EXPECT_FALSE(face.getAttributes().getAttribute(0).isComplement);
    // The loop is closed and runs along the outline (interior on the right).
    DCELHalfEdge* start = face.getOuter();
    DCELHalfEdge* h = start;
    int steps = 0;
    do
    {
        EXPECT_EQ(h->getNext()->getPrev(), h);
        EXPECT_EQ(h->getNext()->getOrigin(), h->getDestination());
        EXPECT_FALSE(h->edgeAttributes().getAttribute(0).isComplement);
        EXPECT_TRUE(h->getCoEdge()->edgeAttributes().getAttribute(0).isComplement);
        h = h->getNext();
        ++steps;
    } while (h != start && steps < 10);
    EXPECT_EQ(steps, 4);
}

TEST(DoublyConnectedEdgeListTest, CounterClockwiseOutlineIsReversedInPlace)
{
    auto input = shared(outline({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    ASSERT_LT(input->getArea(), 0.0);
    DCEL list({input});
    EXPECT_GT(input->getArea(), 0.0);
}

TEST(DoublyConnectedEdgeListTest, WholeCircleIsCutAtItsBottomOrAtItsTop)
{
    struct Case
    {
        double startAngle;
        location expectedCut;
    };
    const Case cases[] = {{0.0, {5.0, 1.0}}, {-std::numbers::pi / 2.0, {5.0, 9.0}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.startAngle);
        const std::vector<std::shared_ptr<polyLine>> inputs{circleOutline({5.0, 5.0}, 4.0, c.startAngle)};
        DCEL list(inputs);
        ASSERT_EQ(list.getEdgePairs().size(), 2u);
        DCELEdgePair& first = *list.getEdgePairs()[0];
        EXPECT_NEAR(first.getVertexB()->getLocation().pGetx(), c.expectedCut.pGetx(), 1e-9);
        EXPECT_NEAR(first.getVertexB()->getLocation().pGety(), c.expectedCut.pGety(), 1e-9);
        EXPECT_EQ(first.getSourceLines(), list.getEdgePairs()[1]->getSourceLines());
    }
}

TEST(DoublyConnectedEdgeListTest, RingWhoseLastPointRepeatsTheFirstIsClosed)
{
    const std::vector<location> ring{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DCEL list(ring);
    EXPECT_EQ(list.getEdgePairs().size(), 4u);
    std::vector<DCELHalfEdge*> cycles;
    list.findBoundaryCycles(cycles);
    EXPECT_EQ(cycles.size(), 2u);
}

TEST(DoublyConnectedEdgeListTest, NullOutlineFails)
{
    EXPECT_EQ(failureOf([] { DCEL list(std::vector<std::shared_ptr<polyLine>>{nullptr}); }),
              "DCEL::DCEL - bad polyline.");
}

TEST(DoublyConnectedEdgeListTest, SplitKeepsBothCyclesClosed)
{
    auto input = shared(square(0, 0, 2));
    DCEL list({input});
    DCELVertex* middle = list.getVertex({0.0, 1.0});
    DCELEdgePair* left = nullptr;
    for (auto& pair : list.getEdgePairs())
        if (pair->getVertexA()->getLocation().pGetx() == 0.0 && pair->getVertexB()->getLocation().pGetx() == 0.0)
            left = pair.get();
    ASSERT_NE(left, nullptr);
    DCELEdgePair* piece = left->split(list, middle);
    EXPECT_EQ(piece->getUpperVtx(), middle);
    EXPECT_EQ(left->getLowerVtx(), middle);
    for (auto& pair : list.getEdgePairs())
        for (DCELHalfEdge* h : {&pair->getFirst(), &pair->getSecond()})
        {
            ASSERT_NE(h->getNext(), nullptr);
            EXPECT_EQ(h->getNext()->getPrev(), h);
            EXPECT_EQ(h->getNext()->getOrigin(), h->getDestination());
        }
    EXPECT_EQ(piece->getFirst().getFace(), left->getOutgoingEdge(middle)->getFace());
}

TEST(DoublyConnectedEdgeListTest, SharedSideIsConsolidatedIntoOnePairWithBothInputs)
{
    auto a = shared(square(0, 0, 1));
    auto b = shared(square(1, 0, 1));
    DCEL list({a, b});
    list.subdivideIntersectingEdges();
    list.consolidateCoincidentEdges();
    ASSERT_EQ(list.getEdgePairs().size(), 7u);
    int shared = 0;
    for (auto& pair : list.getEdgePairs())
        if (pair->getSourceLines().size() == 2)
        {
            ++shared;
            EXPECT_EQ(pair->getUpward().edgeAttributes().count(), 2u);
        }
    EXPECT_EQ(shared, 1);
}

TEST(DoublyConnectedEdgeListTest, ThousandthSplitOfOnePassFails)
{
    // Two zigzags that cross each other far more than a thousand times.
    std::vector<location> vertical;
    std::vector<location> horizontal;
    for (int i = 0; i <= 40; ++i)
    {
        vertical.emplace_back(i * 0.5, i % 2 == 0 ? 0.0 : 20.0);
        horizontal.emplace_back(i % 2 == 0 ? -1.0 : 21.0, 0.25 + i * 0.45);
    }
    vertical.emplace_back(20.0, -2.0);
    vertical.emplace_back(0.0, -2.0);
    horizontal.emplace_back(-2.0, 18.5);
    horizontal.emplace_back(-2.0, 0.25);
    const std::vector<std::shared_ptr<polyLine>> inputs{shared(outline(vertical)), shared(outline(horizontal))};
    DCEL list(inputs);
    EXPECT_EQ(failureOf([&] { list.subdivideIntersectingEdges(); }),
              "DCEL::subdivideIntersectingEdges() - split too many edges");
}

TEST(DoublyConnectedEdgeListTest, IntersectionOfOverlappingSquaresIsTheirOverlapClockwise)
{
    const auto out = overlaySelected({shared(square(0, 0, 2)), shared(square(1, 1, 2))}, true);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0]->getArea(), 1.0, 1e-9);
    EXPECT_EQ(out[0]->numEdges(), 4);
    for (const location& corner : polyline_test_support::starts(*out[0]))
    {
        EXPECT_GE(corner.pGetx(), 1.0 - 1e-9);
        EXPECT_LE(corner.pGetx(), 2.0 + 1e-9);
    }
}

TEST(DoublyConnectedEdgeListTest, OutsideEverySquareSelectsTheUnionOutline)
{
    const auto out = overlaySelected({shared(square(0, 0, 2)), shared(square(1, 1, 2))}, false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(std::fabs(out[0]->getArea()), 7.0, 1e-9);
    EXPECT_EQ(out[0]->numEdges(), 8);
}

TEST(DoublyConnectedEdgeListTest, SelectedRegionKeepsItsHoleChained)
{
    auto outer = shared(square(0, 0, 10));
    polyLine* hole = outline({{4, 4}, {6, 4}, {6, 6}, {4, 6}}).release();
    outer->connectPoly(hole, 1);
    ASSERT_EQ(outer->getContained(), hole);
    const auto out = overlaySelected({outer}, true);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_NE(out[0]->getContained(), nullptr);
    EXPECT_NEAR(out[0]->getArea(), 100.0, 1e-9);
    EXPECT_NEAR(out[0]->getContained()->getArea(), -4.0, 1e-9);
}

TEST(DoublyConnectedEdgeListTest, ZeroLengthLinesReappearWhereTheyStood)
{
    auto input = std::make_shared<polyLine>();
    const std::vector<location> corners{{0, 0}, {0, 2}, {0, 2}, {2, 2}, {2, 0}, {0, 0}};
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        input->pAdd(new Line(pvector(corners[i], corners[i + 1])));
    input->closePoly(true);
    const auto out = overlaySelected({input, shared(square(-1, -1, 4))}, true);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0]->numEdges(), 5);
    int zeroLength = 0;
    for (long i = 0; i < out[0]->numEdges(); ++i)
    {
        const Line* edge = out[0]->getEdgePtr(i);
        if (edge->getLoc(0) == edge->getLoc(1))
        {
            ++zeroLength;
            EXPECT_EQ(edge->getLoc(0), location(0, 2));
        }
    }
    EXPECT_EQ(zeroLength, 1);
}

TEST(DoublyConnectedEdgeListTest, CircleAloneIsRejoinedIntoOneWholeEdge)
{
    auto circle = circleOutline({0, 0}, 3.0, 0.3);
    resetDCELIdentifierCounters();
    DCEL list({circle});
    list.computeOverlay();
    ASSERT_EQ(list.getEdgePairs().size(), 1u);
    DCELEdgePair& pair = *list.getEdgePairs().front();
    EXPECT_EQ(pair.getFirst().getNext(), &pair.getFirst());
    EXPECT_EQ(pair.getSecond().getNext(), &pair.getSecond());
    SegmentGeometry& geometry = pair.getFirst().getSegmentGeometry();
    EXPECT_NEAR(geometry.getCentre().pGetx(), 0.0, 1e-9);
    EXPECT_NEAR(geometry.getCentre().pGety(), 0.0, 1e-9);
}

TEST(DoublyConnectedEdgeListTest, IntersectionOfCircleAndSquareKeepsArcs)
{
    const auto out = overlaySelected({circleOutline({0, 0}, 2.0, 0.0, true), shared(square(0, -5, 10))}, true);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0]->getArea(), std::numbers::pi * 2.0, 1e-6);
    EXPECT_TRUE(out[0]->hasArcs());
}

TEST(DoublyConnectedEdgeListTest, EdgePassingThroughAnEventVertexFails)
{
    const std::vector<std::shared_ptr<polyLine>> inputs{shared(square(0, 0, 2))};
    DCEL list(inputs);
    DCELVertex* middle = list.getVertex({0.0, 1.0});
    DCELEdgePair* left = nullptr;
    for (auto& pair : list.getEdgePairs())
        if (pair->getVertexA()->getLocation().pGetx() == 0.0 && pair->getVertexB()->getLocation().pGetx() == 0.0)
            left = pair.get();
    ASSERT_NE(left, nullptr);
    DCELVertex* current = middle;
    SweepStatus status{EdgeAboutVertexSorter(&current)};
    status.insert(left);
    OverlayHandler handler(list);
    EventPoint event(middle);
    std::vector<DCELEdgePair*> passing;
    EXPECT_EQ(failureOf([&] { handler.OnHandleEventPoint(event, status, status.begin(), status.end(), {}, passing); }),
              "OverlayHandler::OnHandleEventPoint - shouldn't have found a contained vertex if segments have been "
              "presubdivided.");
}

TEST(DoublyConnectedEdgeListTest, MergeTogglingCancelsOppositeFlagsOfOneInput)
{
    int a = 0;
    int b = 0;
    AttributeManager target;
    target.append({&a, false, 0});
    AttributeManager source;
    source.append({&a, true, 0});
    source.append({&b, false, 1});
    target.mergeToggling(source);
    ASSERT_EQ(target.count(), 1u);
    EXPECT_EQ(target.entries()[0].geometry, &b);
}

} // namespace dcel_test

namespace dcel_test {

// Switches the sweep to its general mode (crossings found during the sweep) for one scope.
class GeneralSweep
{
public:
    GeneralSweep() : _presubdivide(gbPresubdivideSegments), _simple(gbSimpleEventHandling)
    {
        gbPresubdivideSegments = false;
        gbSimpleEventHandling = false;
    }
    ~GeneralSweep()
    {
        gbPresubdivideSegments = _presubdivide;
        gbSimpleEventHandling = _simple;
    }

private:
    bool _presubdivide;
    bool _simple;
};

double areaOf(const std::vector<std::shared_ptr<polyLine>>& outlines)
{
    double sum = 0.0;
    for (const auto& p : outlines)
        sum += std::abs(p->getTotalArea());
    return sum;
}

TEST(DoublyConnectedEdgeListTest, GeneralSweepFindsTheCrossingsItself)
{
    struct Case
    {
        const char* name;
        std::function<std::vector<std::shared_ptr<polyLine>>()> inputs;
        double inside, outside;
    };
    const Case cases[] = {
        {"overlapping squares", [] { return std::vector{shared(square(0, 0, 2)), shared(square(1, 1, 2))}; }, 1.0, 7.0},
        {"plus sign",
         [] {
             return std::vector{shared(outline({{0, 1}, {0, 2}, {3, 2}, {3, 1}})),
                                shared(outline({{1, 0}, {1, 3}, {2, 3}, {2, 0}}))};
         },
         1.0, 5.0},
        // Eight crossings: the diamond's tips reach 0.5 beyond each side of the square.
        {"square and diamond",
         [] {
             return std::vector{shared(square(0, 0, 4)),
                                shared(outline({{2, -0.5}, {-0.5, 2}, {2, 4.5}, {4.5, 2}}))};
         },
         11.5, 17.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GeneralSweep general;
        const auto inside = overlaySelected(c.inputs(), true);
        ASSERT_EQ(inside.size(), 1u);
        EXPECT_NEAR(areaOf(inside), c.inside, 1e-9);
        const auto outside = overlaySelected(c.inputs(), false);
        ASSERT_EQ(outside.size(), 1u);
        EXPECT_NEAR(areaOf(outside), c.outside, 1e-9);
    }
}

TEST(DoublyConnectedEdgeListTest, CrossingAtAnExistingVertexSplitsThePairsAndAsksForAnotherRun)
{
    GeneralSweep general;
    resetDCELIdentifierCounters();
    DCEL list;
    DCELVertex* top = list.getVertex({0, 2});
    DCELVertex* bottom = list.getVertex({0, -2});
    DCELVertex* left = list.getVertex({-2, 0});
    DCELVertex* right = list.getVertex({2, 0});
    DCELVertex* middle = list.getVertex({0, 0});
    list.addEdgePair(std::make_unique<DCELEdgePair>(top, bottom, std::vector<Line*>{}));
    list.addEdgePair(std::make_unique<DCELEdgePair>(left, right, std::vector<Line*>{}));
    DCELEdgePair* vertical = list.getEdgePairs()[0].get();
    DCELEdgePair* horizontal = list.getEdgePairs()[1].get();

    EventPointHandler handler;
    handler.setMustRerun(middle, {middle}, vertical, horizontal, list);
    EXPECT_TRUE(handler.mustRerun());
    EXPECT_EQ(list.getEdgePairs().size(), 4u);
    EXPECT_EQ(middle->getIncidentEdgePairs().size(), 4u);

    // Pairs that already end at a found vertex are left alone.
    EventPointHandler quiet;
    quiet.setMustRerun(middle, {middle}, vertical, horizontal, list);
    EXPECT_FALSE(quiet.mustRerun());
    EXPECT_EQ(list.getEdgePairs().size(), 4u);
}

} // namespace dcel_test
