// Where a line crosses an outline, and which edge a point lies along or near the corner of.

#include <gtest/gtest.h>

#include <cfloat>

#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_crossings_test {

using polyline_test_support::outline;
using polyline_test_support::square;

// square(0, 0, 10) runs left (0), top (1), right (2), bottom (3).
TEST(PolyLineCrossings, NearestCrossingOfALine)
{
    auto box = square(0, 0, 10);
    Line* hit = nullptr;
    const pvector horizontal(location(2, 5), vector(1.0, 0.0));
    EXPECT_TRUE(box->polyCross(&horizontal, location(2, 5), &hit, nullptr).DistToLoc(location(0, 5)) < 1e-9);
    EXPECT_EQ(hit, box->getEdgePtr(0));
    EXPECT_TRUE(box->polyCross(&horizontal, location(9, 5), &hit, nullptr).DistToLoc(location(10, 5)) < 1e-9);
    EXPECT_EQ(hit, box->getEdgePtr(2));

    const pvector missing(location(20, 0), vector(0.0, 1.0));
    EXPECT_EQ(box->polyCross(&missing, location(20, 5), &hit, nullptr), location(0, 0));
    EXPECT_EQ(hit, nullptr);
    EXPECT_EQ(box->polyCross(static_cast<const pvector*>(nullptr), location(0, 0), &hit, nullptr), location(0, 0));
    EXPECT_EQ(hit, nullptr);
}

TEST(PolyLineCrossings, OpenOutlineCountsBeyondItsFreeEnds)
{
    auto corner = outline({{0, 0}, {10, 0}, {10, 10}}, false);
    Line* hit = nullptr;
    const pvector beforeStart(location(-3, 5), vector(0.0, 1.0));
    EXPECT_TRUE(corner->polyCross(&beforeStart, location(-3, 5), &hit, nullptr).DistToLoc(location(-3, 0)) < 1e-9);
    EXPECT_EQ(hit, corner->getEdgePtr(0));

    const pvector beyondEnd(location(5, 14), vector(1.0, 0.0));
    EXPECT_TRUE(corner->polyCross(&beyondEnd, location(5, 14), &hit, nullptr).DistToLoc(location(10, 14)) < 1e-9);
    EXPECT_EQ(hit, corner->getEdgePtr(1));

    auto closed = outline({{0, 0}, {10, 0}, {10, 10}}, true);
    closed->polyCross(&beforeStart, location(-3, 5), &hit, nullptr);
    EXPECT_EQ(hit, nullptr);
}

TEST(PolyLineCrossings, ExcludedEdgeAndItsNeighboursArePassedOver)
{
    auto box = square(0, 0, 10);
    Line* bottom = box->getEdgePtr(3);
    Line* hit = nullptr;
    const pvector upLong(location(5, 5), location(5, 20));
    EXPECT_EQ(box->polyCross(&upLong, location(5, 5), &hit, bottom), location(5, 5));
    EXPECT_EQ(hit, box->getEdgePtr(1));

    const pvector upShort(location(5, 5), location(5, 8));
    box->polyCross(&upShort, location(5, 5), &hit, bottom);
    EXPECT_EQ(hit, nullptr);

    const pvector across(location(-5, 5), location(15, 5));
    box->polyCross(&across, location(5, 5), &hit, bottom);
    EXPECT_EQ(hit, nullptr);
}

TEST(PolyLineCrossings, LinesAlongAndAtTheEndsOfEdges)
{
    auto box = square(0, 0, 100);
    Line* along = nullptr;
    Line* atEnd = nullptr;
    EXPECT_DOUBLE_EQ(box->findLinesOnPoly(location(50, 2), &along, &atEnd), 2.0);
    EXPECT_EQ(along, box->getEdgePtr(3));
    EXPECT_EQ(atEnd, nullptr);

    along = nullptr;
    EXPECT_DOUBLE_EQ(box->findLinesOnPoly(location(2, 97), &along, &atEnd), 2.0);
    EXPECT_EQ(atEnd, box->getEdgePtr(1));
    EXPECT_EQ(along, nullptr);

    // Along an edge there is no distance limit; beyond the corners there is.
    along = nullptr;
    EXPECT_DOUBLE_EQ(box->findLinesOnPoly(location(50, 40), &along, &atEnd), 40.0);
    EXPECT_EQ(along, box->getEdgePtr(3));
    EXPECT_EQ(box->findLinesOnPoly(location(200, 200), &along, &atEnd), DBL_MAX);
}

} // namespace polyline_crossings_test
