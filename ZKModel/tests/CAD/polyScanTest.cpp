#include "ZKModel/CAD/polyScan.h"

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace poly_scan_test {

constexpr short kForwards = 0;
constexpr short kBackwards = 1;

// The slots of the edges a walk from the edge in slot `from` answers, in order.
std::vector<long> walk(const polyLine& outline, long from, short direction)
{
    std::vector<long> slots;
    polyScan scan(outline.getEdgePtr(from), direction);
    for (Line* edge = scan.next(); edge != nullptr; edge = scan.next()) {
        slots.push_back(edge->getSequence());
        if (slots.size() > 20)
            break; // a walk that never ends
    }
    return slots;
}

std::unique_ptr<polyLine> pentagon(bool closed)
{
    return polyline_test_support::outline({{0, 0}, {0, 2}, {2, 3}, {4, 2}, {4, 0}}, closed);
}

TEST(polyScan, WalksTheEdgesOfAnOutline)
{
    const auto closed = pentagon(true);
    const auto open = pentagon(false); // four edges
    struct Case
    {
        const polyLine* outline;
        long from;
        short direction;
        std::vector<long> expected;
    };
    const Case cases[] = {
        {closed.get(), 2, kForwards, {2, 3, 4, 0, 1}},
        {closed.get(), 2, kBackwards, {2, 1, 0, 4, 3}},
        {closed.get(), 0, kForwards, {0, 1, 2, 3, 4}},
        {closed.get(), 4, kForwards, {4, 0, 1, 2, 3}},
        {closed.get(), 0, kBackwards, {0, 4, 3, 2, 1}},
        {open.get(), 1, kForwards, {1, 2, 3}},
        {open.get(), 1, kBackwards, {1, 0}},
        {open.get(), 3, kForwards, {3}},
        {open.get(), 0, kBackwards, {0}},
        {open.get(), 0, 5, {0}}, // any direction but 0 walks backwards
    };
    for (const Case& item : cases)
        EXPECT_EQ(walk(*item.outline, item.from, item.direction), item.expected)
            << (item.outline->isClosed() ? "closed" : "open") << " from " << item.from << " direction "
            << item.direction;
}

TEST(polyScan, PassesOverEmptySlots)
{
    for (bool closed : {true, false}) {
        const auto outline = pentagon(closed);
        const std::unique_ptr<Line> removed(outline->getEdgePtr(2));
        outline->pRem(removed.get(), false);
        ASSERT_TRUE(outline->isLineNULL(2));
        ASSERT_EQ(outline->isClosed(), closed);
        const std::vector<long> forwards = closed ? std::vector<long>{3, 4, 0, 1} : std::vector<long>{3};
        const std::vector<long> backwards = closed ? std::vector<long>{1, 0, 4, 3} : std::vector<long>{1, 0};
        EXPECT_EQ(walk(*outline, 3, kForwards), forwards) << closed;
        EXPECT_EQ(walk(*outline, 1, kBackwards), backwards) << closed;
    }
}

TEST(polyScan, LineWithoutOutlineIsAnsweredOnce)
{
    Line alone(pvector(location(0, 0), location(1, 0)));
    polyScan scan(&alone, kForwards);
    EXPECT_EQ(scan.next(), &alone);
    EXPECT_EQ(scan.next(), nullptr);

    polyScan empty;
    EXPECT_EQ(empty.next(), nullptr);
    scan.reset(nullptr, kBackwards);
    EXPECT_EQ(scan.next(), nullptr);
}

// Removing opens the outline at the first edge answered, so a removing walk that starts part-way ends at the
// last slot.
TEST(polyScan, RemovingVisitedEdgesTakesTheOutlineApart)
{
    struct Case
    {
        long from;
        std::vector<long> takenSlots;
    };
    const Case cases[] = {{0, {0, 1, 2, 3, 4}}, {3, {3, 4}}};
    for (const Case& item : cases) {
        const auto outline = pentagon(true);
        std::vector<Line*> expected;
        for (long slot : item.takenSlots)
            expected.push_back(outline->getEdgePtr(slot));

        polyScan scan(outline->getEdgePtr(item.from), kForwards);
        scan.removeVisited = 1;
        std::vector<std::unique_ptr<Line>> taken;
        for (Line* edge = scan.next(); edge != nullptr && taken.size() <= 5; edge = scan.next())
            taken.emplace_back(edge);

        ASSERT_EQ(taken.size(), expected.size()) << item.from;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].get(), expected[i]) << item.from << ": " << i;
            EXPECT_FALSE(outline->hasLine(taken[i].get())) << item.from << ": " << i;
        }
        EXPECT_EQ(outline->numEdges(), 5 - static_cast<long>(taken.size())) << item.from;
        EXPECT_FALSE(outline->isClosed()) << item.from;
    }
}

} // namespace poly_scan_test
