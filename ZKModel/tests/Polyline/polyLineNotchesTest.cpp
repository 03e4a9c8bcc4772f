#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_notches_test {

using polyline_test_support::holes;
using polyline_test_support::segment;
using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;

std::unique_ptr<polyLine> holeOf(std::unique_ptr<polyLine> outer)
{
    outer->reversePoly(false);
    return outer;
}

void addHole(polyLine& container, std::unique_ptr<polyLine> hole)
{
    container.connectPoly(hole.release(), 1);
}

struct OwnedPieces
{
    std::vector<polyLine*> list;
    ~OwnedPieces()
    {
        for (polyLine* piece : list)
            delete piece;
    }
};

TEST(PolyLineClipPolyHole, HoleAcrossTheEdgeBecomesANotchAndInnerHoleStays)
{
    auto poly = square(0, 0, 10);
    addHole(*poly, holeOf(square(8, 4, 4)));
    addHole(*poly, holeOf(square(2, 2, 2)));
    poly->clipPolyHole();
    EXPECT_NEAR(poly->getArea(), 92.0, 1e-9);
    EXPECT_EQ(poly->numEdges(), 8);
    ASSERT_EQ(holes(*poly).size(), 1u);
    EXPECT_NEAR(holes(*poly)[0]->getArea(), -4.0, 1e-9);
    EXPECT_EQ(holes(*poly)[0]->getContainer(), poly.get());
}

TEST(PolyLineClipPolyHole, HoleCuttingTheOutlineInTwoIsLinkedAgain)
{
    auto poly = square(0, 0, 10);
    addHole(*poly, holeOf(outline({{4, -1}, {4, 11}, {6, 11}, {6, -1}})));
    const std::vector<location> holeCorners = starts(*holes(*poly)[0]);
    poly->clipPolyHole();
    EXPECT_EQ(starts(*poly), (std::vector<location>{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    ASSERT_EQ(holes(*poly).size(), 1u);
    EXPECT_EQ(starts(*holes(*poly)[0]), holeCorners);
    EXPECT_NEAR(holes(*poly)[0]->getArea(), -24.0, 1e-9);
}

TEST(PolyLineClipPolyHole, WithoutHolesNothingHappens)
{
    auto poly = square(0, 0, 10);
    poly->clipPolyHole();
    EXPECT_EQ(poly->numEdges(), 4);
    EXPECT_EQ(poly->getContained(), nullptr);
}

TEST(PolyLineCutOutHole, SmallSquareDeepInsideIsCopiedInReversed)
{
    auto big = square(0, 0, 100);
    auto small = square(40, 40, 10);
    OwnedPieces out;
    big->cutOutHoleOptimized(*small, out.list);
    ASSERT_EQ(out.list.size(), 1u);
    const polyLine& result = *out.list[0];
    EXPECT_EQ(starts(result), starts(*big));
    ASSERT_EQ(holes(result).size(), 1u);
    // The same corners taken the other way round: the copied edges, reversed in place.
    EXPECT_EQ(starts(*holes(result)[0]),
              (std::vector<location>{{40, 40}, {50, 40}, {50, 50}, {40, 50}}));
    EXPECT_NEAR(holes(result)[0]->getArea(), -100.0, 1e-9);
    EXPECT_EQ(big->getContained(), nullptr);
    EXPECT_NEAR(small->getArea(), 100.0, 1e-9);
}

TEST(PolyLineCutOutHole, HoleAcrossTheEdgeIsSubtracted)
{
    auto big = square(0, 0, 10);
    auto cutter = square(8, 4, 4);
    OwnedPieces out;
    big->cutOutHoleOptimized(*cutter, out.list);
    ASSERT_EQ(out.list.size(), 1u);
    EXPECT_NEAR(out.list[0]->getArea(), 92.0, 1e-9);
    EXPECT_EQ(out.list[0]->getContained(), nullptr);
}

TEST(PolyLineCutOutHole, HoleWithAnArcTakesTheGeneralSubtraction)
{
    auto big = square(0, 0, 100);
    polyLine rounded;
    rounded.pAdd(new Line(segment(40, 40, 40, 50)));
    rounded.pAdd(new cirArc(location(45, 50), 5.0, M_PI, 0.0, true));
    rounded.pAdd(new Line(segment(50, 50, 50, 40)));
    rounded.pAdd(new Line(segment(50, 40, 40, 40)));
    rounded.closePoly(true);
    OwnedPieces out;
    big->cutOutHoleOptimized(rounded, out.list);
    ASSERT_EQ(out.list.size(), 1u);
    ASSERT_EQ(holes(*out.list[0]).size(), 1u);
    EXPECT_NEAR(holes(*out.list[0])[0]->getArea(), -rounded.getArea(), 0.5);
    EXPECT_NEAR(out.list[0]->getArea(), 10000.0, 1e-6);
}

TEST(PolyLineAddHoleOrNotch, CoveredPieceLeavesAndTheOthersAreCut)
{
    auto cutter = square(-1, -1, 12);
    std::vector<polyLine*> pieces{square(0, 0, 10).release(), square(20, 0, 10).release(),
                                  outline({{10, 0}, {10, 5}, {15, 5}, {15, 0}}).release()};
    cutter->addHoleOrNotch(pieces);
    OwnedPieces owned{pieces};
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0]->getArea(), 100.0, 1e-9);
    EXPECT_NEAR(pieces[1]->getArea(), 20.0, 1e-9);
    EXPECT_LT(cutter->getArea(), 0.0);
}

TEST(PolyLineAssemble, TwoOpenChainsCloseIntoOneOutline)
{
    polyLine* list[2] = {outline({{0, 0}, {0, 10}, {10, 10}}, false).release(),
                         outline({{10, 10}, {10, 0}, {0, 0}}, false).release()};
    std::unique_ptr<polyLine> result(polyLine::assemblePolylines(list, 2));
    EXPECT_EQ(result.get(), list[0]);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_TRUE(result->isClosed());
    EXPECT_EQ(result->numEdges(), 4);
    EXPECT_NEAR(result->getArea(), 100.0, 1e-9);
}

TEST(PolyLineAssemble, NullListOrFirstEntryThrows)
{
    EXPECT_THROW(polyLine::assemblePolylines(nullptr, 2), ArtException);
    polyLine* list[2] = {nullptr, nullptr};
    EXPECT_THROW(polyLine::assemblePolylines(list, 2), ArtException);
}

// Records the polygon the fill is painted through.
class PolygonContext : public drawing_context_test::TestContext
{
public:
    std::vector<location> painted;
    void paintPattern(const std::vector<location>& polygon, short, double, double, const RGBColor&, double, double,
                      short) override
    {
        painted = polygon;
    }
};

TEST(PolyLineFill, PaintsThroughTheEdgeStarts)
{
    drawing_context_test::TestLayerLookup lookup;
    drawing_context_test::RecordingDevice device;
    PolygonContext context;
    context.addLayer(0, RGBColor(0, 0, 255), 1, 0);
    context.device = &device;
    auto poly = square(0, 0, 10);
    FillObject fill;
    fill.setStyle(1);
    fill.setColor(ColorInfo(RGBColor(200, 0, 0), false));
    poly->setFill(fill);
    poly->fillPolyLine(context);
    EXPECT_EQ(context.painted, starts(*poly));
}

} // namespace poly_notches_test
