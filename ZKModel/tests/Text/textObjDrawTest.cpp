// Drawing a text box: where the lines of text go and how they are aligned, the table's title row, grid lines
// and column lines, drawing while moving, the fill, the text's origin in a view and the bounds.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/Text/textObj.h"

namespace text_obj_draw_test {

struct DrawnText
{
    location at;
    std::string text;
    double width;
    bool continuation;
    text::HorizontalAlignment alignment;
};

class RecordingContext : public drawing_context_test::TestContext
{
public:
    void drawText(const location& at, const std::string& text, double, double width, bool continuation,
                  text::HorizontalAlignment alignment, boost::optional<const textObj&>) override
    {
        texts.push_back({at, text, width, continuation, alignment});
    }
    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    void paintPattern(const std::vector<location>&, short, double, double, const RGBColor& colour, double, double,
                      short) override
    {
        fillColours.push_back(colour);
    }

    std::vector<DrawnText> texts;
    std::vector<RGBColor> fillColours;
    std::vector<std::pair<location, location>> lines;
};

// A box reading left to right whose top edge's middle is at (0, 0): 20 wide, 10 high, character size 1
// (line height 1.55, tab unit 0.68), margins left 1, top 0.5, right 2.
textObj boxWith(const std::string& text)
{
    textObj box(nullptr);
    box.setCharSize(1.0);
    box.setMargins(1.0, 0.5, 2.0, 0.0);
    box.setBoxWidth(20.0);
    box.setBoxHeight(10.0);
    box.setText(text, false);
    return box;
}

void expectAt(const location& actual, double x, double y)
{
    EXPECT_NEAR(actual.pGetx(), x, 1e-9);
    EXPECT_NEAR(actual.pGety(), y, 1e-9);
}

TEST(textObjDraw, PlainLinesStepDownFromTheTopLeftInsideTheMargins)
{
    textObj box = boxWith("ab\rcd");
    box.setAlignment(text::HorizontalAlignment::right);
    RecordingContext dc;
    box.draw(dc);
    ASSERT_EQ(dc.texts.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        expectAt(dc.texts[i].at, -10.0 + 1.0, -0.5 - 1.55 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(dc.texts[i].width, 17.0);
        EXPECT_EQ(dc.texts[i].continuation, i > 0);
        EXPECT_EQ(dc.texts[i].alignment, text::HorizontalAlignment::right);
    }
    EXPECT_EQ(dc.texts[0].text, "ab\r");
    EXPECT_TRUE(dc.lines.empty()) << "no grid unless asked for";
}

TEST(textObjDraw, EmptyTextDrawsNoText)
{
    textObj box = boxWith("");
    RecordingContext dc;
    box.draw(dc);
    EXPECT_TRUE(dc.texts.empty());
}

// A table of two columns (stops 10 and 20 tab units) and three rows.
textObj tableWith(std::uint8_t flags)
{
    textObj box = boxWith("Title\r\nx\ty\r\nz\tw\r\n");
    box.clearTabStops();
    box.appendTabStop(10);
    box.appendTabStop(20);
    box.calculateNumTabs();
    box.setOutlineShown(true);
    for (const auto flag : {textObj::kShowTableGrid, textObj::kDoubleLineUnderHeader, textObj::kTitleRow})
        box.setTextFlag(flag, (flags & flag) != 0);
    return box;
}

TEST(textObjDraw, TitleRowIsCentredAndCellsStartAtTheirColumns)
{
    textObj box = tableWith(textObj::kTitleRow);
    RecordingContext dc;
    box.draw(dc);
    ASSERT_EQ(dc.texts.size(), 5u);
    EXPECT_EQ(dc.texts[0].text, "Title\r");
    EXPECT_EQ(dc.texts[0].alignment, text::HorizontalAlignment::center);
    EXPECT_DOUBLE_EQ(dc.texts[0].width, 17.0);
    EXPECT_FALSE(dc.texts[0].continuation);
    // Row 1: "x" in the first column (0 to 6.8 tab units), "y" from 6.8 to the end of the text area.
    expectAt(dc.texts[1].at, -9.0, -0.5 - 1.55);
    EXPECT_NEAR(dc.texts[1].width, 6.8 - 2.0 - 1.0, 1e-9);
    expectAt(dc.texts[2].at, -9.0 + 6.8, -0.5 - 1.55);
    EXPECT_NEAR(dc.texts[2].width, 17.0 - 2.0 - (6.8 + 1.0), 1e-9);
    EXPECT_TRUE(dc.texts[2].continuation);
}

TEST(textObjDraw, GridRowLinesAreDoubledUnderTheHeadingRows)
{
    struct Case
    {
        std::uint8_t flags;
        std::size_t rowLines; // lines drawn under rows 1 and 2
        std::size_t columnLines;
        double columnTop;
    };
    const double h = 1.55;
    const Case cases[] = {
        {textObj::kShowTableGrid, 2, 1, 0.0},
        {textObj::kShowTableGrid | textObj::kDoubleLineUnderHeader, 3, 1, 0.0},
        {textObj::kShowTableGrid | textObj::kTitleRow, 3, 1, -h},
        {textObj::kShowTableGrid | textObj::kDoubleLineUnderHeader | textObj::kTitleRow, 4, 1, -h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flags));
        textObj box = tableWith(c.flags);
        RecordingContext dc;
        box.draw(dc);
        ASSERT_EQ(dc.lines.size(), c.rowLines + 4 + c.columnLines);
        for (std::size_t i = 0; i < c.rowLines; ++i) {
            EXPECT_NEAR(dc.lines[i].first.pGetx(), -10.0, 1e-9);
            EXPECT_NEAR(dc.lines[i].second.pGetx(), 10.0, 1e-9);
        }
        const auto& column = dc.lines.back();
        EXPECT_NEAR(column.first.pGetx(), -10.0 + 6.8, 1e-9);
        EXPECT_NEAR(std::max(column.first.pGety(), column.second.pGety()), c.columnTop, 1e-9);
        EXPECT_NEAR(std::min(column.first.pGety(), column.second.pGety()), -10.0, 1e-9);
    }
}

TEST(textObjDraw, DoubleLineLiesAroundTheRowBoundary)
{
    textObj box = tableWith(textObj::kShowTableGrid | textObj::kDoubleLineUnderHeader);
    RecordingContext dc;
    box.horizGridLines(dc, 1, location(-10, 0), vector(1, 0, 1), vector(0, -1, 2), 20);
    ASSERT_EQ(dc.lines.size(), 2u);
    expectAt(dc.lines[0].first, -10.0, -2.0 + 0.06);
    expectAt(dc.lines[0].second, 10.0, -2.0 + 0.06);
    expectAt(dc.lines[1].first, -10.0, -2.0 - 0.06);
    box.setTextFlag(textObj::kShowTableGrid, false);
    dc.lines.clear();
    box.horizGridLines(dc, 1, location(-10, 0), vector(1, 0, 1), vector(0, -1, 2), 20);
    EXPECT_TRUE(dc.lines.empty()) << "no grid shown";
}

TEST(textObjDraw, MovingDrawsOnlyTheOutlineAndGrid)
{
    textObj box = tableWith(0);
    RecordingContext dc;
    dc.setMoving(true);
    box.draw(dc);
    EXPECT_TRUE(dc.texts.empty());
    EXPECT_EQ(dc.lines.size(), 2u + 4u + 1u);
}

TEST(textObjDraw, SolidFillIsWhiteWithoutColourOutputAndTheBoxKeepsItsFill)
{
    for (const bool colourOutput : {true, false}) {
        textObj box = boxWith("a");
        box.setFillType(1);
        box.setFillColor(RGBColor(10, 20, 30));
        RecordingContext dc;
        dc.colorOutput = colourOutput;
        box.draw(dc);
        ASSERT_EQ(dc.fillColours.size(), 1u);
        EXPECT_EQ(dc.fillColours[0], colourOutput ? RGBColor(10, 20, 30) : RGBColor(255, 255, 255));
        EXPECT_EQ(box.getFillColorRgb(), RGBColor(10, 20, 30));
    }
}

TEST(textObjDraw, BoundsCoverTheBoxAndTwiceItForARoomLabel)
{
    struct Case
    {
        bool roomLabel;
        double halfWidth;
        double height;
    };
    for (const Case& c : {Case{false, 10.0, 10.0}, Case{true, 20.0, 40.0}}) {
        textObj box = boxWith("a");
        box.setRoomLabel(c.roomLabel);
        BoundingBox bounds;
        box.getBoundingBox(nullptr, bounds);
        EXPECT_NEAR(bounds.getXmin(), -c.halfWidth, 1e-9);
        EXPECT_NEAR(bounds.getXmax(), c.halfWidth, 1e-9);
        EXPECT_NEAR(bounds.getYmin(), -c.height, 1e-9);
        EXPECT_NEAR(bounds.getYmax(), 0.0, 1e-9);
        EXPECT_EQ(bounds.getZmin(), 0.0);
    }
}

TEST(textObjDraw, LevelTextTurnsItsOriginAboutTheCentre)
{
    textObj box = boxWith("a");
    EXPECT_EQ(box.getTextVect(90.0, false, 1).start, box.getOrigin()) << "not level: unturned";
    box.setLevelInView(true);
    // Centre (0, -5), origin (0, 0).
    struct Case
    {
        double angle;
        bool mirrored;
        int mode;
        double x, y, dx, dy;
    };
    const Case cases[] = {
        {90.0, false, 0, 5.0, -5.0, 0.0, -1.0},
        {90.0, true, 1, 5.0, -5.0, 1.0, 0.0},
        {90.0, false, 1, -5.0, -5.0, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const pvector vect = box.getTextVect(c.angle, c.mirrored, c.mode);
        expectAt(vect.start, c.x, c.y);
        EXPECT_NEAR(vect.vec.vGetx(), c.dx, 1e-9);
        EXPECT_NEAR(vect.vec.vGety(), c.dy, 1e-9);
    }
}

} // namespace text_obj_draw_test
