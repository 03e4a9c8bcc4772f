#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineBooleanTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

using polyline_boolean_test_support::BooleanMethod;
using polyline_boolean_test_support::holeSquare;
using polyline_boolean_test_support::Results;
using polyline_boolean_test_support::squareWithHole;
using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;

std::vector<double> outlineAreas(const std::vector<polyLine*>& list)
{
    std::vector<double> areas;
    for (const polyLine* p : list)
        areas.push_back(p->getArea());
    std::sort(areas.rbegin(), areas.rend());
    return areas;
}

std::vector<double> outlineAreas(const PolyLineList& list)
{
    std::vector<polyLine*> raw;
    for (const auto& p : list)
        raw.push_back(p.get());
    return outlineAreas(raw);
}

void expectAreas(const std::vector<double>& expected, const std::vector<double>& actual, const std::string& name)
{
    ASSERT_EQ(expected.size(), actual.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-6) << name << " piece " << i;
}

struct BooleanCase
{
    const char* name;
    std::function<std::unique_ptr<polyLine>()> a;
    std::function<std::unique_ptr<polyLine>()> b;
    short type;
    std::vector<double> areas;
    unsigned holesOfFirst;
};

// An L of area 600 and a 20 x 10 rectangle over the end of its foot.
std::unique_ptr<polyLine> ell()
{
    return outline({{0, 0}, {0, 30}, {10, 30}, {10, 10}, {40, 10}, {40, 0}});
}

std::unique_ptr<polyLine> rectangleOverFoot()
{
    return outline({{30, -5}, {30, 5}, {50, 5}, {50, -5}});
}

const std::vector<BooleanCase>& booleanCases()
{
    static const std::vector<BooleanCase> cases{
        {"union of overlapping squares", [] { return square(0, 0, 10); }, [] { return square(5, 5, 10); }, 0,
         {175.0}, 0},
        {"intersection of overlapping squares", [] { return square(0, 0, 10); }, [] { return square(5, 5, 10); }, 1,
         {25.0}, 0},
        {"difference of overlapping squares", [] { return square(0, 0, 10); }, [] { return square(5, 5, 10); }, 2,
         {75.0}, 0},
        {"union of an L and a rectangle", ell, rectangleOverFoot, 0, {750.0}, 0},
        {"intersection of an L and a rectangle", ell, rectangleOverFoot, 1, {50.0}, 0},
        {"union with a square inside", [] { return square(0, 0, 20); }, [] { return square(5, 5, 5); }, 0, {400.0}, 0},
        {"intersection with a square inside", [] { return square(0, 0, 20); }, [] { return square(5, 5, 5); }, 1,
         {25.0}, 0},
        {"union keeps the outer hole", [] { return square(0, 0, 10); },
         [] { return squareWithHole(5, 5, 20, 18, 18, 4); }, 0, {475.0}, 1},
    };
    return cases;
}

// Each case through both methods: the preference chooses, the results agree.
class BooleanTable : public ::testing::TestWithParam<std::tuple<bool, int>>
{
};

TEST_P(BooleanTable, ResultAreasAndInputsUnchanged)
{
    const auto [old, index] = GetParam();
    const BooleanCase& c = booleanCases()[static_cast<std::size_t>(index)];
    const BooleanMethod method(old);
    auto a = c.a();
    auto b = c.b();
    const long edgesA = a->numEdges();
    const double areaA = a->getTotalArea();
    const double areaB = b->getTotalArea();
    Results out;
    a->newMergePolyOR(b.get(), out.list, c.type);
    const std::string name = std::string(c.name) + (old ? " (crossing engine)" : " (edge lists)");
    expectAreas(c.areas, outlineAreas(out.list), name);
    if (!out.list.empty()) {
        EXPECT_EQ(c.holesOfFirst, out[0].getNumHoles()) << name;
    }
    EXPECT_EQ(edgesA, a->numEdges()) << name;
    EXPECT_NEAR(areaA, a->getTotalArea(), 1e-9) << name;
    EXPECT_NEAR(areaB, b->getTotalArea(), 1e-9) << name;
}

INSTANTIATE_TEST_SUITE_P(BothMethods, BooleanTable,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Range(0, static_cast<int>(booleanCases().size()))));

TEST(NewMergePolyOR, PreferenceOffGivesTheEdgeListResults)
{
    const BooleanMethod method(false);
    auto a = square(0, 0, 10);
    auto b = square(20, 0, 10);
    PolyLineList direct;
    PolyOp::Union(*a, *b, direct);
    Results out;
    a->newMergePolyOR(b.get(), out.list, polyLine::kBoolUnion);
    expectAreas(outlineAreas(direct), outlineAreas(out.list), "disjoint squares");
}

TEST(NewMergePolyOR, OtherTypesAreAUnionForTheEdgeLists)
{
    const BooleanMethod method(false);
    auto a = square(0, 0, 10);
    auto b = square(5, 5, 10);
    Results out;
    a->newMergePolyOR(b.get(), out.list, 7);
    expectAreas({175.0}, outlineAreas(out.list), "type 7");
}

TEST(NewMergePolyOR, ShortEdgeStaysInTheCallersPolyline)
{
    for (bool old : {false, true}) {
        const BooleanMethod method(old);
        auto a = outline({{0, 0}, {0, 10}, {10, 10}, {10, 5e-9}, {10, 0}});
        auto b = square(5, 5, 10);
        Results out;
        a->newMergePolyOR(b.get(), out.list, polyLine::kBoolUnion);
        EXPECT_EQ(5, a->numEdges());
        expectAreas({175.0}, outlineAreas(out.list), old ? "engine" : "edge lists");
    }
}

TEST(NewMergePolyOR, NullOtherDoesNothing)
{
    auto a = square(0, 0, 10);
    Results out;
    a->newMergePolyOR(nullptr, out.list, polyLine::kBoolUnion);
    EXPECT_TRUE(out.list.empty());
}

TEST(BoolOp, NonEmptyOutputIsEmptiedWithoutDeletingTheCallersPolylines)
{
    auto a = square(0, 0, 10);
    auto b = square(5, 5, 10);
    auto mine = square(100, 100, 1);
    std::vector<polyLine*> out{mine.get()};
    a->boolOp(*b, out, polyLine::kBoolIntersection);
    ASSERT_EQ(1u, out.size());
    EXPECT_NE(mine.get(), out[0]);
    EXPECT_NEAR(25.0, out[0]->getArea(), 1e-9);
    EXPECT_EQ(4, mine->numEdges()) << "the caller's polyline is still alive";
    delete out[0];
}

class MergePolySUB : public ::testing::TestWithParam<bool>
{
protected:
    BooleanMethod method{GetParam()};
};

TEST_P(MergePolySUB, SquareMinusInnerSquareIsASquareWithAHole)
{
    auto a = square(0, 0, 30);
    auto b = square(10, 10, 5);
    Results out;
    EXPECT_FALSE(a->newMergePolySUB(b.get(), out.list, 0.0));
    ASSERT_EQ(1u, out.size());
    EXPECT_NEAR(900.0, out[0].getArea(), 1e-9);
    ASSERT_EQ(1u, holes(out[0]).size());
    EXPECT_NEAR(-25.0, holes(out[0])[0]->getArea(), 1e-9);
    EXPECT_NEAR(900.0, a->getArea(), 1e-9);
    EXPECT_EQ(0u, a->getNumHoles());
}

TEST_P(MergePolySUB, PartInTheSubtractedHoleSurvivesUnlessSmall)
{
    // The subtracted square covers all of a except a 3 x 3 part inside its hole.
    for (auto [minArea, pieces] : {std::pair{0.0, 1u}, std::pair{10.0, 0u}}) {
        auto a = square(0, 0, 30);
        auto b = squareWithHole(-10, -10, 50, 5, 5, 3);
        Results out;
        EXPECT_FALSE(a->newMergePolySUB(b.get(), out.list, minArea));
        ASSERT_EQ(pieces, out.size()) << "minimum area " << minArea;
        if (pieces != 0) {
            EXPECT_NEAR(9.0, out[0].getArea(), 1e-9);
        }
    }
}

TEST_P(MergePolySUB, HoleOfNoMoreThanTheMinimumAreaIsDropped)
{
    auto a = square(0, 0, 30);
    auto b = square(10, 10, 3);
    Results out;
    a->newMergePolySUB(b.get(), out.list, 10.0);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(0u, out[0].getNumHoles());
}

TEST_P(MergePolySUB, NullOtherLeavesTheOutputAlone)
{
    auto a = square(0, 0, 30);
    auto mine = square(100, 100, 1);
    std::vector<polyLine*> out{mine.get()};
    EXPECT_FALSE(a->newMergePolySUB(nullptr, out, 0.0));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(mine.get(), out[0]);
}

TEST_P(MergePolySUB, FixupCutsTheStringLeftByTheSubtraction)
{
    // Subtracting a bar that leaves two squares joined only along a line: the fix-up separates them.
    auto a = square(0, 0, 30);
    auto b = outline({{10, 0}, {10, 30}, {20, 30}, {20, 0}});
    Results out;
    EXPECT_FALSE(a->newMergePolySUBFixup(b.get(), out.list, 1.0, 0.01, 0.0));
    expectAreas({300.0, 300.0}, outlineAreas(out.list), "two sides left");
    EXPECT_EQ(out.list.end(), std::find(out.list.begin(), out.list.end(), nullptr));
}

INSTANTIATE_TEST_SUITE_P(BothMethods, MergePolySUB, ::testing::Bool());

TEST(IntersectionDifference, EngineReturnsTheSameSharedOutlineForOneKeptAndNoneRemoved)
{
    const BooleanMethod method(true);
    const auto a = std::shared_ptr<polyLine>(square(0, 0, 10).release());
    PolyLineList out;
    polyLine::IntersectionDifference({a}, {}, out);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(a, out[0]);
}

TEST(IntersectionDifference, BothMethodsIntersectTheKeptAndRemoveTheRest)
{
    for (bool old : {false, true}) {
        const BooleanMethod method(old);
        const PolyLineList keep{std::shared_ptr<polyLine>(square(0, 0, 20).release()),
                                std::shared_ptr<polyLine>(square(10, 0, 20).release())};
        const PolyLineList remove{std::shared_ptr<polyLine>(square(12, 12, 4).release())};
        PolyLineList out;
        polyLine::IntersectionDifference(keep, remove, out);
        ASSERT_EQ(1u, out.size()) << (old ? "engine" : "edge lists");
        EXPECT_NEAR(200.0, out[0]->getArea(), 1e-9);
        EXPECT_EQ(1u, out[0]->getNumHoles());
    }
}

TEST(UseOldPolyBoolOp, FollowsThePreferenceAtEveryCall)
{
    EXPECT_FALSE(polyLine::useOldPolyBoolOp());
    {
        const BooleanMethod method(true);
        EXPECT_TRUE(polyLine::useOldPolyBoolOp());
    }
    EXPECT_FALSE(polyLine::useOldPolyBoolOp());
}

} // namespace
