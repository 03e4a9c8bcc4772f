#include "ZKCommon/DrawingContext/BoxDrawing.h"

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace box_drawing_test {

struct Segment
{
    location from;
    location to;
};

// Keeps the lines, arcs and fills drawn.
class BoxContext : public drawing_context_test::TestContext
{
public:
    void drawLine(const location& from, const location& to) override { lines.push_back({from, to}); }
    void drawArc(const location& centre, double radius, const location& start, const location& end, bool) override
    {
        arcCentres.push_back(centre);
        arcRadii.push_back(radius);
        lines.push_back({start, end});
        ++arcs;
    }
    void paintPattern(const std::vector<location>& polygon, short, double, double, const RGBColor&, double, double,
                      short) override
    {
        fills.push_back(polygon);
    }
    std::vector<Segment> lines;
    std::vector<location> arcCentres;
    std::vector<double> arcRadii;
    std::vector<std::vector<location>> fills;
    int arcs = 0;
};

void expectAt(const location& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.pGetx(), x, 1e-9) << what;
    EXPECT_NEAR(p.pGety(), y, 1e-9) << what;
}

TEST(BoxDrawingTest, RoundedOutlineHas53PointsAndClosesOnItsFirst)
{
    RoundRectOutline out;
    EXPECT_EQ(roundRectLocs(out, location(0, 0), location(100, 0), 20, 5), 53);
    struct Expected
    {
        int index;
        double x;
        double y;
    } const points[] = {
        {0, 0, -5},  {1, 0, 5},    {13, 5, 10},   {14, 95, 10}, {26, 100, 5},
        {27, 100, -5}, {39, 95, -10}, {40, 5, -10}, {52, 0, -5},
    };
    for (const Expected& e : points)
        expectAt(out[static_cast<std::size_t>(e.index)], e.x, e.y, std::to_string(e.index).c_str());
    EXPECT_EQ(out[52].pGetx(), out[0].pGetx());
    EXPECT_EQ(out[52].pGety(), out[0].pGety());
    // Each corner point lies r from its corner's centre; the middle of the first corner turned 45 degrees.
    expectAt(out[7], 5 - 5 * std::cos(M_PI / 4), 5 + 5 * std::sin(M_PI / 4), "corner middle");
}

TEST(BoxDrawingTest, SquareBoxIsFilledAndOutlinedWithFourEdges)
{
    BoxContext context;
    logBox2(context, location(0, 0), location(0, 50), -10, 0, 1, RGBColor(0, 0, 0), 4, 0, 0, 1);
    ASSERT_EQ(context.lines.size(), 4u);
    expectAt(context.lines[0].from, -5, 0, "left at a");
    expectAt(context.lines[0].to, 5, 0, "right at a");
    expectAt(context.lines[1].to, 5, 50, "right at b");
    expectAt(context.lines[2].to, -5, 50, "left at b");
    ASSERT_EQ(context.fills.size(), 1u);
    EXPECT_EQ(context.fills[0].size(), 4u);
}

TEST(BoxDrawingTest, RoundedBoxDrawsFourArcsBetweenFourEdges)
{
    BoxContext context;
    cadDrawBox(context, location(0, 0), location(100, 0), 20, 5, 1, RGBColor(0, 0, 0), 4, 0, 0, 1);
    EXPECT_EQ(context.arcs, 4);
    EXPECT_EQ(context.lines.size(), 8u);
    const double centres[4][2] = {{5, 5}, {95, 5}, {95, -5}, {5, -5}};
    for (int k = 0; k < 4; ++k)
    {
        expectAt(context.arcCentres[static_cast<std::size_t>(k)], centres[k][0], centres[k][1], "arc centre");
        EXPECT_DOUBLE_EQ(context.arcRadii[static_cast<std::size_t>(k)], 5);
    }
    ASSERT_EQ(context.fills.size(), 1u);
    EXPECT_EQ(context.fills[0].size(), 53u);
}

TEST(BoxDrawingTest, MovingContextOutlinesWithoutFilling)
{
    BoxContext context;
    context.setMoving(true);
    logBox2(context, location(0, 0), location(100, 0), 20, 5, 1, RGBColor(0, 0, 0), 4, 0, 0, 1);
    EXPECT_TRUE(context.fills.empty());
    EXPECT_EQ(context.arcs, 4);
}

} // namespace box_drawing_test
