// Edge slots, slot order, joining and construction of polylines.

#include <gtest/gtest.h>

#include "ZKModel/Utility/roomLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_edges_test {

using polyline_test_support::outline;
using polyline_test_support::starts;

// Five straight edges along the x axis, one per unit.
std::unique_ptr<polyLine> fiveEdges(std::vector<Line*>& edges)
{
    auto p = std::make_unique<polyLine>();
    for (int k = 0; k < 5; ++k) {
        edges.push_back(new Line(pvector(location(k, 0), location(k + 1, 0))));
        p->pAdd(edges.back());
    }
    return p;
}

TEST(polyLineEdgesTest, plainRemovalLeavesAGapThatTheNextAdditionFills)
{
    std::vector<Line*> edges;
    auto p = fiveEdges(edges);
    EXPECT_EQ(p->pRem(edges[2], true), 2);
    EXPECT_TRUE(p->isLineNULL(2));
    EXPECT_EQ(p->numEdges(), 5);
    EXPECT_EQ(p->getFirstFree(), 2);
    EXPECT_EQ(edges[2]->getSequence(), -1);
    EXPECT_EQ(edges[2]->getPolyLinePtr(), nullptr);
    for (long slot : {0L, 1L, 3L, 4L})
        EXPECT_EQ(p->getEdgePtr(slot)->getSequence(), slot);

    auto* fresh = new Line(pvector(location(9, 9), location(10, 9)));
    EXPECT_EQ(p->pAdd(fresh), 2);
    EXPECT_EQ(p->getFirstFree(), 5);
    delete edges[2];
}

TEST(polyLineEdgesTest, compactingRemovalRenumbersTheLaterEdges)
{
    std::vector<Line*> edges;
    auto p = fiveEdges(edges);
    EXPECT_EQ(p->pRemComp(edges[2]), 2);
    EXPECT_EQ(p->numEdges(), 4);
    EXPECT_EQ(edges[3]->getSequence(), 2);
    EXPECT_EQ(edges[4]->getSequence(), 3);
    delete edges[2];
}

TEST(polyLineEdgesTest, removingTheLastEdgeTrimsTrailingGaps)
{
    std::vector<Line*> edges;
    auto p = fiveEdges(edges);
    for (std::size_t k = 0; k < 4; ++k) {
        p->pRem(edges[k], true);
        delete edges[k];
    }
    EXPECT_EQ(p->numEdges(), 5);
    p->pRem(edges[4], true);
    EXPECT_EQ(p->numEdges(), 0);
    delete edges[4];
}

TEST(polyLineEdgesTest, aLineThatIsInAListIsRefusedAndKeepsItsOwner)
{
    polyLine owner;
    auto* line = new Line(pvector(location(0, 0), location(1, 0)));
    owner.pAdd(line);
    polyLine other;
    EXPECT_EQ(other.pAdd(line), -1);
    EXPECT_EQ(other.numEdges(), 0);
    EXPECT_EQ(line->getPolyLinePtr(), &owner);

    Line stranger(pvector(location(0, 0), location(1, 0)));
    stranger.setSequence(7);
    EXPECT_EQ(other.pAdd(&stranger), -1);
    EXPECT_EQ(other.pRem(line, true), -1) << "a line of another polyline is not removed";
    EXPECT_EQ(line->getPolyLinePtr(), &owner);
}

TEST(polyLineEdgesTest, insertionIndexesAreClampedToTheSlots)
{
    struct Case
    {
        long index;
        long expected;
        location expectedFirstStart;
    };
    const Case cases[] = {{-4, 0, location(5, 5)}, {1, 1, location(0, 0)}, {99, 2, location(0, 0)}};
    for (const Case& c : cases) {
        auto p = outline({{0, 0}, {1, 0}, {2, 0}}, false);
        auto* line = new Line(pvector(location(5, 5), location(6, 5)));
        EXPECT_EQ(p->pAddNo(line, c.index), c.expected) << c.index;
        EXPECT_EQ(line->getSequence(), c.expected);
        EXPECT_EQ(p->numEdges(), 3);
        EXPECT_EQ(starts(*p).front(), c.expectedFirstStart);
    }
}

TEST(polyLineEdgesTest, slotOrderOperations)
{
    auto p = outline({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const std::vector<location> before = starts(*p);
    p->reorder(2);
    EXPECT_EQ(starts(*p), (std::vector<location>{before[2], before[3], before[0], before[1]}));
    for (long slot = 0; slot < 4; ++slot)
        EXPECT_EQ(p->getEdgePtr(slot)->getSequence(), slot);

    EXPECT_EQ(p->incrementIndex(3), 0);
    EXPECT_EQ(p->decrementIndex(0), 3);

    const std::vector<location> unchanged = starts(*p);
    p->reorder(9);
    p->pSwapNo(0, 9);
    EXPECT_EQ(starts(*p), unchanged) << "invalid indexes change nothing";
}

TEST(polyLineEdgesTest, fillingFromPoints)
{
    const std::vector<location> repeatsFirst{{0, 0}, {0, 1}, {0, 0}};
    EXPECT_EQ(outline(repeatsFirst)->numEdges(), 2) << "no closing edge when the ends coincide";
    const Location3 points3[] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 5}};
    polyLine from3;
    from3.createFrom(points3, 3, true);
    EXPECT_EQ(from3.numEdges(), 3) << "the 3-D form always adds the closing edge";

    EXPECT_TRUE(isClockwise({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_FALSE(isClockwise({{1, 0}, {1, 1}, {0, 1}, {0, 0}}));

    polyLine reversed;
    reversed.createFrom({{0, 0}, {0, 1}, {1, 1}}, true, true);
    EXPECT_LT(reversed.getArea(), 0.0);
    EXPECT_TRUE(reversed.isClosed());

    const pvector segments[] = {pvector(location(0, 0), location(1, 0)), pvector(location(1, 0), location(0, 0))};
    polyLine fromSegments;
    fromSegments.createFromPVectorArray(segments, 2);
    EXPECT_TRUE(fromSegments.isClosed());

    polyLine open;
    open.makeClosed();
    EXPECT_TRUE(open.isClosed());
    auto touching = outline({{0, 0}, {1, 0}, {0, 0}}, false);
    touching->makeClosed();
    EXPECT_EQ(touching->numEdges(), 3) << "a zero-length closing edge is added";
}

TEST(polyLineEdgesTest, joiningAListOfOpenPolylines)
{
    std::vector<std::shared_ptr<polyLine>> list;
    list.push_back(outline({{0, 0}, {1, 0}}, false));
    list.push_back(outline({{1, 0}, {1, 1}}, false));
    list.push_back(outline({{5, 5}, {6, 5}}, false));
    list[1]->getEdgePtr(0)->setPvector(pvector(location(1, 5e-9), location(1, 1)));
    polyLine::connectPolylines(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->numEdges(), 2);

    std::vector<std::shared_ptr<polyLine>> backOverItself;
    backOverItself.push_back(outline({{0, 0}, {1, 0}}, false));
    backOverItself.push_back(outline({{1, 0}, {0, 0}}, false));
    polyLine::connectPolylines(backOverItself);
    EXPECT_EQ(backOverItself.size(), 2u);
}

TEST(polyLineEdgesTest, aPolylineJoinedToItselfCloses)
{
    auto p = outline({{0, 0}, {1, 0}, {1, 1}}, false);
    polyLine::connectPolylines(*p, *p, 1, 0);
    EXPECT_TRUE(p->isClosed());
}

TEST(polyLineEdgesTest, emptyEdgeIsSharedAndOutOfRangeEndsAreTheOrigin)
{
    polyLine p;
    EXPECT_EQ(p.getLineAt(3), p.getLineAt(-1));
    EXPECT_EQ(p.getEndPoint(1), location(0, 0));
    auto points = outline({{0, 0}, {2, 0}}, false);
    points->addPoint(location(2, 0), 1);
    EXPECT_EQ(points->numEdges(), 1) << "adding the current end point adds nothing";
    points->addPoint(location(2, 3), 1);
    EXPECT_EQ(points->getEndPoint(1), location(2, 3));
}

TEST(polyLineEdgesTest, addedPointCopiesTheRecordOfTheEdgeItContinues)
{
    auto chain = outline({{0, 0}, {2, 0}, {2, 2}}, false);
    chain->getEdgePtr(1)->setUtilPtr(new roomLine());
    chain->getEdgePtr(0)->setUtilPtr(new roomLine());
    chain->addPoint(location(0, 2), 1, true);
    chain->addPoint(location(-2, 0), 0, true);
    chain->addPoint(location(-2, 2), 1, false);
    ASSERT_EQ(chain->numEdges(), 5);
    const utility* copied = chain->getEdgePtr(3)->getUtilPtr();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, chain->getEdgePtr(2)->getUtilPtr()) << "a copy, not the record itself";
    EXPECT_EQ(copied->getLinePtr(), chain->getEdgePtr(3));
    EXPECT_NE(chain->getEdgePtr(0)->getUtilPtr(), nullptr) << "the edge before the start";
    EXPECT_EQ(chain->getEdgePtr(4)->getUtilPtr(), nullptr) << "added without its record";
}

} // namespace
