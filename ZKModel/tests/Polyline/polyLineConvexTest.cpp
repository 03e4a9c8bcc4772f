// Convex pieces of outlines: each piece convex, no piece keeps a hole, the pieces' areas add up to the
// outline's area less its holes, and cut edges are hidden.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

using polyline_test_support::outline;
using polyline_test_support::square;

struct Pieces
{
    std::vector<std::unique_ptr<polyLine>> list;

    double totalArea() const
    {
        double sum = 0.0;
        for (const auto& piece : list)
            sum += piece->getArea();
        return sum;
    }
};

Pieces convexPiecesOf(const polyLine& source)
{
    std::vector<polyLine*> raw;
    source.makeConvex(raw, 0.0);
    Pieces pieces;
    for (polyLine* piece : raw)
        pieces.list.emplace_back(piece);
    return pieces;
}

// No corner of the clockwise piece turns left.
bool isConvexClockwise(const polyLine& piece)
{
    const std::vector<location> corners = polyline_test_support::starts(piece);
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const vector in(corners[(i + n - 1) % n], corners[i]);
        const vector out(corners[i], corners[(i + 1) % n]);
        if (in.sinewith(out) > 1e-4)
            return false;
    }
    return n >= 3 && piece.getArea() > 0.0;
}

std::unique_ptr<polyLine> withHole(std::unique_ptr<polyLine> container, std::unique_ptr<polyLine> hole)
{
    hole->makeCounterClockWise();
    container->connectPoly(hole.release(), 1);
    return container;
}

struct ConvexCase
{
    std::string name;
    std::vector<location> points;
    double expectedArea;
    std::size_t minPieces;
};

void PrintTo(const ConvexCase& c, std::ostream* os)
{
    *os << c.name;
}

class MakeConvexOutlines : public testing::TestWithParam<ConvexCase>
{
};

TEST_P(MakeConvexOutlines, givesConvexPiecesCoveringTheOutline)
{
    const ConvexCase& c = GetParam();
    auto source = outline(c.points);
    source->makeClockWise();
    const Pieces pieces = convexPiecesOf(*source);
    ASSERT_GE(pieces.list.size(), c.minPieces);
    EXPECT_NEAR(pieces.totalArea(), c.expectedArea, 1e-6);
    for (const auto& piece : pieces.list) {
        EXPECT_TRUE(isConvexClockwise(*piece));
        EXPECT_EQ(piece->getContained(), nullptr);
    }
    EXPECT_NEAR(source->getArea(), c.expectedArea, 1e-6) << "the source outline must not change";
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, MakeConvexOutlines,
    testing::Values(ConvexCase{"Rectangle", {{0, 0}, {0, 50}, {100, 50}, {100, 0}}, 5000.0, 1},
                    ConvexCase{"LShape", {{0, 0}, {0, 100}, {50, 100}, {50, 50}, {100, 50}, {100, 0}}, 7500.0, 2},
                    ConvexCase{"UShape",
                               {{0, 0}, {0, 100}, {30, 100}, {30, 30}, {70, 30}, {70, 100}, {100, 100}, {100, 0}},
                               100.0 * 100.0 - 40.0 * 70.0, 3},
                    ConvexCase{"Plus",
                               {{40, 0}, {40, 40}, {0, 40}, {0, 60}, {40, 60}, {40, 100}, {60, 100}, {60, 60},
                                {100, 60}, {100, 40}, {60, 40}, {60, 0}},
                               20.0 * 100.0 * 2 - 20.0 * 20.0, 3},
                    ConvexCase{"Comb",
                               {{0, 0}, {0, 80}, {20, 80}, {20, 20}, {40, 20}, {40, 80}, {60, 80}, {60, 20},
                                {80, 20}, {80, 80}, {100, 80}, {100, 0}},
                               100.0 * 80.0 - 2 * 20.0 * 60.0, 4},
                    ConvexCase{"Arrowhead", {{0, 0}, {50, 100}, {100, 0}, {50, 30}}, 100.0 * 100.0 / 2 - 100.0 * 30.0 / 2,
                               2}),
    [](const testing::TestParamInfo<ConvexCase>& info) { return info.param.name; });

TEST(MakeConvex, rectangleGivesItselfAsTheOnlyPiece)
{
    auto rectangle = outline({{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    const Pieces pieces = convexPiecesOf(*rectangle);
    ASSERT_EQ(pieces.list.size(), 1u);
    EXPECT_TRUE(pieces.list.front()->isCongruent(*rectangle, 1e-9));
}

TEST(MakeConvex, lShapeCutEdgeIsHiddenOnBothPieces)
{
    auto shape = outline({{0, 0}, {0, 100}, {50, 100}, {50, 50}, {100, 50}, {100, 0}});
    const Pieces pieces = convexPiecesOf(*shape);
    ASSERT_EQ(pieces.list.size(), 2u);
    for (const auto& piece : pieces.list) {
        int hidden = 0;
        for (Line* edge : piece->getLines())
            if (edge != nullptr && (edge->getFlagsA() & polyLine::kHiddenCutEdge) != 0) {
                ++hidden;
                EXPECT_TRUE(edge->getLoc(STARTV).isCloseTo(location(50, 50), 1e6) ||
                            edge->getLoc(ENDV).isCloseTo(location(50, 50), 1e6));
            }
        EXPECT_EQ(hidden, 1);
    }
}

TEST(MakeConvex, squareWithHoleIsBridgedIntoHolelessPieces)
{
    auto source = withHole(square(0, 0, 100), square(40, 40, 20));
    const Pieces pieces = convexPiecesOf(*source);
    ASSERT_GE(pieces.list.size(), 4u);
    EXPECT_NEAR(pieces.totalArea(), 100.0 * 100.0 - 20.0 * 20.0, 1e-6);
    for (const auto& piece : pieces.list) {
        EXPECT_TRUE(isConvexClockwise(*piece));
        EXPECT_EQ(piece->getContained(), nullptr);
    }
    EXPECT_EQ(source->getNumHoles(), 1u);
}

TEST(MakeConvex, openOrDegenerateOutlinesGiveNoPieces)
{
    auto open = outline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, false);
    EXPECT_TRUE(convexPiecesOf(*open).list.empty());
    auto twoEdges = outline({{0, 0}, {0, 100}});
    EXPECT_TRUE(convexPiecesOf(*twoEdges).list.empty());
}

} // namespace
