// The hole chain of a polyline, comparison and copies.

#include <gtest/gtest.h>

#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_holes_test {

using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;

struct Container
{
    std::unique_ptr<polyLine> outer = square(0, 0, 10);
    polyLine* a = square(1, 1, 1).release();
    polyLine* b = square(3, 3, 1).release();

    Container()
    {
        outer->connectPoly(a, 1);
        outer->connectPoly(b, 1);
    }
};

TEST(polyLineHolesTest, connectingAtTheFrontOrTheEnd)
{
    for (short atEnd : {0, 1}) {
        Container c;
        polyLine* h = square(5, 5, 1).release();
        EXPECT_EQ(c.outer->connectPoly(h, atEnd), 1);
        const auto expected = atEnd != 0 ? std::vector<const polyLine*>{c.a, c.b, h}
                                         : std::vector<const polyLine*>{h, c.a, c.b};
        EXPECT_EQ(holes(*c.outer), expected);
        EXPECT_EQ(h->getContainer(), c.outer.get());
        EXPECT_EQ(c.outer->getNumHoles(), 3u);
        EXPECT_EQ(h->getNumHoles(), 0u);
    }
}

TEST(polyLineHolesTest, aContainerWithHolesCannotBecomeAHole)
{
    Container c;
    auto other = square(20, 20, 5);
    EXPECT_EQ(other->connectPoly(c.outer.get(), 1), 0);
    EXPECT_EQ(c.outer->getNumHoles(), 2u);
    EXPECT_EQ(c.outer->disconnectPoly(), 0);
}

TEST(polyLineHolesTest, reconnectingAHoleMovesItBetweenContainers)
{
    Container c;
    auto other = square(20, 20, 5);
    EXPECT_EQ(other->connectPoly(c.a, 1), 1);
    EXPECT_EQ(holes(*c.outer), (std::vector<const polyLine*>{c.b}));
    EXPECT_EQ(holes(*other), (std::vector<const polyLine*>{c.a}));
}

TEST(polyLineHolesTest, destroyingAHoleRelinksTheChain)
{
    Container c;
    polyLine* third = square(5, 5, 1).release();
    c.outer->connectPoly(third, 1);
    delete c.b;
    EXPECT_EQ(holes(*c.outer), (std::vector<const polyLine*>{c.a, third}));
    EXPECT_EQ(c.a->getContained(), third);
}

TEST(polyLineHolesTest, swappingNeighbouringHolesExchangesTheirPlaces)
{
    Container c;
    c.a->swapPolys(*c.b);
    EXPECT_EQ(holes(*c.outer), (std::vector<const polyLine*>{c.b, c.a}));
    c.b->swapPolys(*c.a);
    EXPECT_EQ(holes(*c.outer), (std::vector<const polyLine*>{c.a, c.b}));
}

TEST(polyLineHolesTest, swappingContainersExchangesTheirChains)
{
    Container first;
    auto second = square(50, 50, 10);
    polyLine* h = square(51, 51, 1).release();
    second->connectPoly(h, 1);
    first.outer->swapPolys(*second);
    EXPECT_EQ(holes(*first.outer), (std::vector<const polyLine*>{h}));
    EXPECT_EQ(h->getContainer(), first.outer.get());
    EXPECT_EQ(holes(*second), (std::vector<const polyLine*>{first.a, first.b}));
    EXPECT_EQ(first.a->getContainer(), second.get());
}

TEST(polyLineHolesTest, deleteContainedDeletesTheRestOfTheChain)
{
    Container c;
    c.a->deleteContained();
    EXPECT_EQ(holes(*c.outer), (std::vector<const polyLine*>{c.a}));
}

TEST(polyLineHolesTest, matchingHoleIsTheNearestByCentreAndTheFirstOnTies)
{
    Container c;
    auto probe = square(2, 2, 1);
    EXPECT_EQ(c.outer->getMatchingHole(*probe), c.a);
}

TEST(polyLineHolesTest, copiesTakeTheHolesOnlyWhenAsked)
{
    Container c;
    polyLine withHoles(*c.outer, true, true);
    ASSERT_EQ(withHoles.getNumHoles(), 2u);
    EXPECT_EQ(*holes(withHoles)[0], *c.a);
    EXPECT_EQ(holes(withHoles)[1]->getContainer(), &withHoles);
    polyLine withoutHoles(*c.outer, false, true);
    EXPECT_EQ(withoutHoles.getNumHoles(), 0u);
    EXPECT_EQ(withoutHoles, *c.outer) << "holes are not compared";
    polyLine noEdges(*c.outer, false, false);
    EXPECT_EQ(noEdges.numEdges(), 0);
}

TEST(polyLineHolesTest, equalityAndCongruence)
{
    auto closed = square(0, 0, 1);
    auto open = outline({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, false);
    EXPECT_FALSE(*closed == *open);

    auto rotated = square(0, 0, 1);
    rotated->reorder(1);
    EXPECT_TRUE(closed->isCongruent(*rotated, 1e-6));
    EXPECT_FALSE(*closed == *rotated);
    auto reversed = square(0, 0, 1);
    reversed->reversePoly(false);
    EXPECT_FALSE(closed->isCongruent(*reversed, 1e-6));
}

TEST(polyLineHolesTest, aNewPolylineStandsAlone)
{
    polyLine p;
    EXPECT_EQ(p.numEdges(), 0);
    EXPECT_FALSE(p.isClosed());
    EXPECT_EQ(p.getContainer(), &p);
    EXPECT_EQ(p.getFrameWidth(), 1.0);
    EXPECT_EQ(p.getObjectPVector(), pvector(location(0, 0), vector(0.0, 1.0, 1.0)));
    EXPECT_EQ(polyLine(10).numEdges(), 0);
}

} // namespace
