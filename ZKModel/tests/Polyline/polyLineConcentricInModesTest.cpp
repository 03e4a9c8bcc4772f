#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_concentric_modes_test {

using polyline_test_support::holes;
using polyline_test_support::square;
using polyline_test_support::starts;

constexpr short kPlatformEdgeMode = 1;
constexpr short kFootingMode = 3;

using polyline_test_support::expectCorners;

// A platform edge from a to b whose record has the kind and the edge offset (sixteenths of an inch).
Line* platformEdge(const location& a, const location& b, std::uint8_t kind, std::int16_t offset)
{
    Line* edge = platEd::newPlatEd(0);
    edge->setPvector(pvector(a, b));
    auto* record = static_cast<platEd*>(edge->getUtilPtr());
    record->setEdgeKind(kind);
    record->setHeight(offset);
    return edge;
}

// A clockwise outline through the points, each edge a platform edge of the given kind and offset.
std::unique_ptr<polyLine> platform(const std::vector<location>& points, const std::vector<std::uint8_t>& kinds,
                                   const std::vector<std::int16_t>& offsets)
{
    auto poly = std::make_unique<polyLine>();
    for (std::size_t i = 0; i < points.size(); ++i)
        poly->pAdd(platformEdge(points[i], points[(i + 1) % points.size()], kinds[i], offsets[i]));
    poly->closePoly(true);
    return poly;
}

TEST(PolyLineConcentricInPlatformEdges, EdgesOfKindTwoOrMoreMoveByTheirOwnOffset)
{
    // The left edge (kind 2, 32 sixteenths) moves in by 2 inches; kind 1 counts as an ordinary edge.
    auto poly = platform({{0, 0}, {0, 20}, {20, 20}, {20, 0}}, {2, 1, 0, 0}, {32, 160, 160, 160});
    std::unique_ptr<polyLine> copy(poly->concentricIn(1.0, kPlatformEdgeMode));
    expectCorners(*copy, {{2, 1}, {2, 19}, {19, 19}, {19, 1}});
    EXPECT_NEAR(poly->getArea(), 400.0, 1e-9);
}

TEST(PolyLineConcentricInPlatformEdges, OtherModesIgnoreTheRecords)
{
    auto poly = platform({{0, 0}, {0, 20}, {20, 20}, {20, 0}}, {2, 1, 0, 0}, {32, 160, 160, 160});
    std::unique_ptr<polyLine> copy(poly->concentricIn(1.0, 0));
    expectCorners(*copy, {{1, 1}, {1, 19}, {19, 19}, {19, 1}});
}

TEST(PolyLineConcentricInPlatformEdges, ParallelNeighboursMovedApartAreBridged)
{
    // The bottom side is two collinear edges; the left one moves in by 3 inches, the right one by 1.
    auto poly = platform({{0, 0}, {0, 20}, {20, 20}, {20, 0}, {10, 0}}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 48});
    std::unique_ptr<polyLine> copy(poly->concentricIn(1.0, kPlatformEdgeMode));
    expectCorners(*copy, {{1, 3}, {1, 19}, {19, 19}, {19, 1}, {10, 1}, {10, 3}});
    EXPECT_NEAR(copy->getArea(), 18.0 * 18.0 - 9.0 * 2.0, 1e-9);
}

TEST(PolyLineConcentricInPlatformEdges, LockIsClearedOnlyWhereTheCommonAmountApplies)
{
    auto poly = platform({{0, 0}, {0, 20}, {20, 20}, {20, 0}}, {2, 0, 0, 0}, {0, 0, 0, 0});
    for (Line* edge : poly->occupiedEdges())
        edge->setFlagA(CADObject::kKeepPlaceOnOffset, true);
    std::unique_ptr<polyLine> copy(poly->concentricIn(1.0, kPlatformEdgeMode));
    std::vector<bool> locks;
    for (const Line* edge : copy->occupiedEdges())
        locks.push_back(edge->hasFlagA(CADObject::kKeepPlaceOnOffset));
    EXPECT_EQ(locks, (std::vector<bool>{true, false, false, false}));
}

std::unique_ptr<polyLineS2> slabOfKind(std::uint8_t kind, std::int32_t footing)
{
    auto outer = square(0, 0, 40);
    auto hole = square(10, 10, 10);
    hole->reversePoly(false);
    outer->connectPoly(hole.release(), 1);
    auto slab = std::make_unique<polyLineS2>(*outer, true);
    slab->setPolyType(kind);
    slab->setIntParam2(footing);
    return slab;
}

TEST(PolyLineConcentricInFooting, ASlabWithFootingMovesInByItsFootingWidth)
{
    // 96 sixteenths: 6 inches, whatever distance is asked; the hole (kind 0) is left as copied.
    auto slab = slabOfKind(polyLineS2::kSlabWithFootingPolyline, 96);
    std::unique_ptr<polyLine> copy(slab->concentricIn(1.0, kFootingMode));
    expectCorners(*copy, {{6, 6}, {6, 34}, {34, 34}, {34, 6}});
    ASSERT_EQ(holes(*copy).size(), 1u);
    EXPECT_NEAR(holes(*copy)[0]->getArea(), -100.0, 1e-9);
}

TEST(PolyLineConcentricInFooting, OtherPolylinesAreLeftAsCopied)
{
    auto slab = slabOfKind(polyLineS2::kSlabPolyline, 96);
    std::unique_ptr<polyLine> fromSlab(slab->concentricIn(1.0, kFootingMode));
    EXPECT_NEAR(fromSlab->getArea(), 1600.0, 1e-9);
    auto plain = square(0, 0, 40);
    std::unique_ptr<polyLine> fromPlain(plain->concentricIn(1.0, kFootingMode));
    expectCorners(*fromPlain, {{0, 0}, {0, 40}, {40, 40}, {40, 0}});
}

} // namespace poly_concentric_modes_test
