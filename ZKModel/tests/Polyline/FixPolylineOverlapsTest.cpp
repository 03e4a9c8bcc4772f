#include <gtest/gtest.h>

#include <cmath>

#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/ExtrusionSupport.h"
#include "ZKModel/Polyline/FixPolylineOverlaps.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace fix_polyline_overlaps_test {

using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;
using Outlines = std::vector<std::shared_ptr<polyLine>>;

// A counter-clockwise square, as a hole is stored.
std::unique_ptr<polyLine> holeSquare(double x, double y, double side)
{
    return outline({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

std::shared_ptr<polyLine> withHoles(std::unique_ptr<polyLine> container, std::vector<std::unique_ptr<polyLine>> cut)
{
    for (std::unique_ptr<polyLine>& hole : cut)
        container->connectPoly(hole.release(), 1);
    return std::shared_ptr<polyLine>(container.release());
}

double totalArea(const polyLine& container)
{
    double area = container.getArea();
    for (const polyLine* hole : holes(container))
        area += hole->getArea();
    return area;
}

TEST(FixPolylineOverlaps, RepairsOutlinesAndTheirHoles)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<polyLine>()> make;
        std::size_t outlines;
        std::size_t holes;
        double area;
    };
    auto holesOf = [](auto... squares) {
        std::vector<std::unique_ptr<polyLine>> list;
        (list.push_back(holeSquare(squares[0], squares[1], squares[2])), ...);
        return list;
    };
    const Case cases[] = {
        {"bow-tie keeps its positive piece",
         [] { return std::shared_ptr<polyLine>(outline({{0, 0}, {0, 2}, {4, 0}, {4, 2}})); }, 1, 0, 2.0},
        {"overlapping holes become one",
         [&] { return withHoles(square(0, 0, 10), holesOf(std::array{2.0, 2.0, 3.0}, std::array{4.0, 4.0, 3.0})); },
         1, 1, 100.0 - 17.0},
        {"a hole across the boundary cuts a notch",
         [&] { return withHoles(square(0, 0, 10), holesOf(std::array{8.0, 4.0, 4.0})); }, 1, 0, 100.0 - 8.0},
        {"a hole outside is deleted",
         [&] { return withHoles(square(0, 0, 10), holesOf(std::array{20.0, 20.0, 2.0})); }, 1, 0, 100.0},
        {"separate holes stay",
         [&] { return withHoles(square(0, 0, 10), holesOf(std::array{1.0, 1.0, 2.0}, std::array{5.0, 5.0, 2.0})); },
         1, 2, 92.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlines list{c.make()};
        FixPolylineOverlapsImplementation(list);
        ASSERT_EQ(list.size(), c.outlines);
        EXPECT_EQ(holes(*list[0]).size(), c.holes);
        EXPECT_NEAR(totalArea(*list[0]), c.area, 1e-9);
        for (const polyLine* hole : holes(*list[0]))
            EXPECT_LT(hole->getArea(), 0.0);
    }
}

TEST(FixPolylineOverlaps, AFailedDifferenceKeepsTheOutlineWithItsHoles)
{
    std::vector<std::unique_ptr<polyLine>> cut;
    cut.push_back(holeSquare(2, 2, 3));
    cut.push_back(holeSquare(4, 4, 3));
    Outlines list{withHoles(square(0, 0, 10), std::move(cut))};
    const polyLine* original = list[0].get();
    const std::vector<location> firstHole = starts(*holes(*original)[0]);
    int calls = 0;
    fix_polyline_overlaps::fixOverlaps(list, [&](const std::shared_ptr<polyLine>& from, const Outlines& subtract,
                                                 Outlines& out) {
        ++calls;
        EXPECT_EQ(from.get(), original);
        EXPECT_EQ(subtract.size(), 2u);
        for (const auto& s : subtract)
            EXPECT_GT(s->getArea(), 0.0); // holes are reversed into outlines
        out.push_back(std::make_shared<polyLine>()); // partial output of a failed operation
        return false;
    });
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get(), original);
    const std::vector<const polyLine*> kept = holes(*list[0]);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(starts(*kept[0]), firstHole);
    EXPECT_NEAR(kept[0]->getArea(), -9.0, 1e-12);
    EXPECT_NEAR(kept[1]->getArea(), -9.0, 1e-12);
}

TEST(polyLineBackLine, LongestUpwardEdgeOrLeftmostVerticalEdge)
{
    // Closed, clockwise: up the left side (3 long), then a short upward jog on the right going back down.
    auto closed = outline({{0, 0}, {0, 3}, {2, 3}, {2, 0}});
    ASSERT_NE(closed->getBackLine(), nullptr);
    EXPECT_EQ(closed->getBackLine()->getLoc(0), location(0, 0));
    auto tilted = outline({{0, 0}, {0.1, 3}, {2, 3}, {2, 0}}); // 1.9 degrees off vertical
    EXPECT_NE(tilted->getBackLine(), nullptr);
    auto leaning = outline({{0, 0}, {1, 3}, {2, 3}, {2, 0}}); // 18 degrees off vertical
    EXPECT_EQ(leaning->getBackLine(), nullptr);

    auto open = outline({{5, 0}, {5, 2}, {1, 2}, {1, 4}, {3, 4}}, false);
    ASSERT_NE(open->getBackLine(), nullptr);
    EXPECT_EQ(open->getBackLine()->getLoc(0), location(1, 2));
    auto flat = outline({{0, 0}, {4, 0}}, false);
    EXPECT_EQ(flat->getBackLine(), nullptr);
}

TEST(ExtrusionSupport, ProfilesArePlacedByTheirBackLine)
{
    struct Case
    {
        bool keepPosition;
        double minY;
    };
    for (const Case c : {Case{true, -3.0}, Case{false, 0.0}}) {
        const auto profile = outline({{2, 1}, {2, 4}, {5, 4}, {5, 1}});
        const double referenceEndY = profile->getObjectPVector().getLoc(1).pGety();
        const std::unique_ptr<polyLine> placed = ExtrusionSupport::getExtrusionPolyline(*profile, c.keepPosition);
        BoundingBox box;
        placed->getBoundingBox(nullptr, box);
        EXPECT_NEAR(box.getXmin(), 0.0, 1e-12);
        EXPECT_NEAR(box.getYmin(), c.minY + (4.0 - referenceEndY), 1e-12);
        EXPECT_EQ(placed->numEdges(), 4);
        EXPECT_NEAR(placed->getFrameWidth(), 3.0, 1e-12);
    }
    const auto noBackLine = outline({{3, 1}, {5, 2}, {7, 1}}, false);
    const std::unique_ptr<polyLine> moved = ExtrusionSupport::getExtrusionPolyline(*noBackLine, true);
    EXPECT_EQ(moved->getEdgePtr(0)->getLoc(0), location(0, 0));
    EXPECT_EQ(moved->getEdgePtr(1)->getLoc(1), location(4, 0));
}

TEST(ExtrusionSupport, ProfileArcsBecomeFacetsOfFifteenDegrees)
{
    polyLine quarter;
    quarter.pAdd(new cirArc(location(0, 0), 10.0, 0.0, std::numbers::pi / 2.0, false));
    const std::unique_ptr<polyLine> faceted = ExtrusionSupport::getExtrusionPolyline(quarter, true);
    ASSERT_EQ(faceted->numEdges(), 6);
    EXPECT_EQ(faceted->getEdgePtr(0)->getLoc(0), location(0, 0)); // the arc started at (10, 0)
    for (Line* edge : faceted->getLines())
        EXPECT_NEAR(edge->getLineLength(), 2.0 * 10.0 * std::sin(ExtrusionSupport::ProfileFacetAngle / 2.0), 1e-9);
}

} // namespace fix_polyline_overlaps_test
