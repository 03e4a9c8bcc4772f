// Drawing a box: fill and diagonals, the outline, the highlight while moving, and the batt insulation symbol
// with its count of arcs and its outline strip for arcs too small to see.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/Box/CadRect.h"

namespace box_interface_drawing_test {

struct Arc
{
    location centre;
    double radius;
    location start;
    location end;
    bool reversed;
};

// Records lines, arcs and filled polygons at `scale` device pixels a unit.
class RecordingContext : public drawing_context_test::TestContext
{
public:
    explicit RecordingContext(double pixelsPerUnit = 10.0) { scale = pixelsPerUnit; }

    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    void drawArc(const location& centre, double radius, const location& start, const location& end,
                 bool reversed) override
    {
        arcs.push_back({centre, radius, start, end, reversed});
    }
    void polygon(const std::vector<location>& points) override { polygons.push_back(points); }
    void paintPattern(const std::vector<location>& points, short, double, double, const RGBColor&, double, double,
                      short) override
    {
        fills.push_back(points);
    }

    std::vector<std::pair<location, location>> lines;
    std::vector<Arc> arcs;
    std::vector<std::vector<location>> polygons;
    std::vector<std::vector<location>> fills;
};

// A box along x from (0, 0), `width` wide and `length` long.
CadRect boxOf(double width, double length)
{
    CadRect box;
    box.setAxis(location(0, 0), location(length, 0));
    box.setWidth(width);
    return box;
}

CadRect insulationOf(double width, double length)
{
    CadRect box = boxOf(width, length);
    box.setBoxFlag(BoxInterface::insulationBox, true);
    return box;
}

TEST(BoxInterfaceDrawingTest, InsulationArcsByTheShapeOfTheBox)
{
    struct Case
    {
        std::string name;
        double width;
        double length;
        std::size_t arcs;
        std::size_t joins;
    };
    const std::vector<Case> cases = {
        {"10 x 100: 8 x round(6)", 10, 100, 48, 47},
        {"10 x 20: a ratio of exactly 2", 10, 20, 8, 7},
        {"10 x 25: 8 x round(1.5), a half to the even", 10, 25, 16, 15},
        {"10 x 35: 8 x round(2.1)", 10, 35, 16, 15},
        {"0.005 wide: too narrow to count, arcs wider than the box", 0.005, 10, 8, 0},
    };
    for (const Case& c : cases) {
        const CadRect box = insulationOf(c.width, c.length);
        RecordingContext dc;
        box.drawInsul(dc);
        EXPECT_EQ(dc.arcs.size(), c.arcs) << c.name;
        EXPECT_EQ(dc.lines.size(), c.joins) << c.name;
        EXPECT_TRUE(dc.fills.empty() && dc.polygons.empty()) << c.name << ": no fill and no outline";
    }
}

TEST(BoxInterfaceDrawingTest, InsulationArcsFillTheLengthAndAlternateBetweenTheSides)
{
    const CadRect box = insulationOf(10, 20);
    RecordingContext dc;
    box.drawInsul(dc);
    ASSERT_EQ(dc.arcs.size(), 8u);
    const double margin = 0.25;
    const double radius = (20 - 2 * margin) / 12.5;
    const Arc& first = dc.arcs.front();
    EXPECT_NEAR(first.radius, radius, 1e-12);
    EXPECT_NEAR(first.start.pGetx(), margin, 1e-12) << "the first arc starts a margin from the start edge";
    EXPECT_NEAR(first.centre.pGety(), 5 - margin - radius, 1e-12) << "on the left base line";
    EXPECT_TRUE(first.reversed);
    const Arc& second = dc.arcs[1];
    EXPECT_NEAR(second.centre.pGety(), -5 + margin + radius, 1e-12) << "on the right base line";
    EXPECT_FALSE(second.reversed);
    EXPECT_NEAR(second.start.pGetx() - first.start.pGetx(), 1.5 * radius, 1e-12);
    EXPECT_NEAR(dc.arcs.back().end.pGetx(), 20 - margin, 1e-9) << "the last arc ends a margin from the end edge";
    EXPECT_EQ(dc.lines.front().first, first.end);
    EXPECT_EQ(dc.lines.front().second, second.start);
}

// A long, thin box would ask for millions of arcs less than a pixel across: it draws its outline strip.
TEST(BoxInterfaceDrawingTest, ArcsTooSmallToSeeDrawTheOutlineStrip)
{
    const CadRect box = insulationOf(0.02, 10000);
    RecordingContext dc(1.0);
    box.drawInsul(dc);
    EXPECT_TRUE(dc.arcs.empty());
    ASSERT_EQ(dc.lines.size(), 4u);
    EXPECT_EQ(dc.lines[0].first, location(0, 0.01));
    EXPECT_EQ(dc.lines[0].second, location(10000, 0.01));

    RecordingContext zoomedIn(1000.0);
    insulationOf(10, 20).drawInsul(zoomedIn);
    EXPECT_EQ(zoomedIn.arcs.size(), 8u) << "visible arcs are still drawn";
}

TEST(BoxInterfaceDrawingTest, AMovingInsulationBoxDrawsAsAnOrdinaryBox)
{
    CadRect box = insulationOf(10, 100);
    box.setBoxFlag(BoxInterface::drawDiagonals, true);
    RecordingContext placed;
    box.draw(placed);
    EXPECT_EQ(placed.arcs.size(), 48u);

    RecordingContext moving;
    moving.setMoving(true);
    box.draw(moving);
    EXPECT_TRUE(moving.arcs.empty());
    EXPECT_EQ(moving.polygons.size(), 1u) << "the move highlight";
    EXPECT_EQ(moving.lines.size(), 4u) << "the outline; no diagonals while moving";
}

TEST(BoxInterfaceDrawingTest, FillDiagonalsOutlineAndHighlightByTheBoxsSettings)
{
    struct Case
    {
        std::string name;
        bool outline;
        std::uint16_t fillType;
        bool diagonals;
        double radius;
        bool moving;
        std::size_t lines;
        std::size_t fills;
        std::size_t highlights;
    };
    const std::vector<Case> cases = {
        {"the outline alone", true, 0, false, 0.0, false, 4, 0, 0},
        {"filled with diagonals", true, 1, true, 0.0, false, 6, 1, 0},
        {"outline off, no fill, moving: only the highlight", false, 0, false, 0.0, true, 0, 0, 1},
        {"outline off, no fill, placed: nothing", false, 0, false, 0.0, false, 0, 0, 0},
        {"a rounded box draws no diagonals", false, 1, true, 2.0, false, 0, 1, 0},
        {"a slanted box keeps its diagonals", true, 0, true, 2.0, false, 6, 0, 0},
    };
    for (const Case& c : cases) {
        CadRect box = boxOf(10, 40);
        box.setOutlineShown(c.outline);
        box.setFillType(c.fillType);
        box.setFillColor(RGBColor(40, 80, 120));
        box.setBoxFlag(BoxInterface::drawDiagonals, c.diagonals);
        box.setBoxFlag(BoxInterface::slantedBox, c.name.find("slanted") != std::string::npos);
        box.setCornerRadius(c.radius);
        RecordingContext dc;
        dc.setMoving(c.moving);
        box.draw(dc);
        EXPECT_EQ(dc.lines.size(), c.lines) << c.name;
        EXPECT_EQ(dc.fills.size(), c.fills) << c.name;
        EXPECT_EQ(dc.polygons.size(), c.highlights) << c.name;
    }
}

TEST(BoxInterfaceDrawingTest, ARoundedOutlineIsClosedBackToItsFirstPoint)
{
    CadRect box = boxOf(10, 40);
    box.setCornerRadius(2.0);
    std::vector<location> outline;
    box.calcOutline(outline);
    RecordingContext dc;
    box.drawOutline(dc, false);
    ASSERT_EQ(dc.lines.size(), outline.size());
    EXPECT_EQ(dc.lines.back().second, outline.front());
}

} // namespace box_interface_drawing_test
