// The text box: a new box, tab counting and the tab-stop model, column widths, copies, flags and the arrow
// interface with the start points of old arrows.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"

namespace text_obj_test {

using Stops = std::vector<std::int16_t>;

Stops stopsOf(const textObj& text)
{
    Stops stops;
    for (std::size_t i = 0; i < text.getNumTabStops(); ++i)
        stops.push_back(text.getTabStop(i));
    return stops;
}

void setStops(textObj& text, const Stops& stops)
{
    text.clearTabStops();
    for (std::size_t i = 0; i < stops.size(); ++i)
        text.setTabStop(i, stops[i]);
}

TEST(textObj, NewBox)
{
    textObj text(nullptr);
    EXPECT_EQ(text.which(), 25);
    EXPECT_EQ(text.getObjectHelpIndex(), 6025);
    EXPECT_EQ(text.getObjectPVector().start, location(0, 0));
    EXPECT_DOUBLE_EQ(text.getObjectPVector().vec.vGetx(), 0);
    EXPECT_DOUBLE_EQ(text.getObjectPVector().vec.vGety(), -1);
    EXPECT_DOUBLE_EQ(text.getBoxHeight(), 0);
    EXPECT_DOUBLE_EQ(text.getBoxWidth(), 0);
    EXPECT_DOUBLE_EQ(text.getCharSize(), 4 * sm_in);
    const double tabUnit = 0.68 * 4 * sm_in;
    EXPECT_DOUBLE_EQ(text.getLeftMargin(), tabUnit / 2);
    EXPECT_DOUBLE_EQ(text.getRightMargin(), tabUnit / 2);
    EXPECT_DOUBLE_EQ(text.getTopMargin(), 0);
    EXPECT_DOUBLE_EQ(text.getBottomMargin(), 0);
    Stops expected;
    for (int i = 1; i <= 20; ++i)
        expected.push_back(static_cast<std::int16_t>(10 * i));
    EXPECT_EQ(stopsOf(text), expected);
    EXPECT_EQ(text.getTextFlags(), 0);
    EXPECT_FALSE(text.getArrowPresent());
    EXPECT_TRUE(text.isPersistent());
    text.setHidden(true);
    EXPECT_FALSE(text.isPersistent()) << "a hidden text is not saved";
}

TEST(textObj, RoomLabelNameAndLayer)
{
    textObj text(nullptr);
    EXPECT_EQ(text.getObjectNameIndex(), 6025);
    EXPECT_EQ(text.getDefaultLayerIndex(), LayerID(-4));
    text.setRoomLabel(true);
    EXPECT_EQ(text.getObjectNameIndex(), 6032);
    EXPECT_EQ(text.getDefaultLayerIndex(), LayerID(-3));
}

TEST(textObj, CalculateNumTabs)
{
    struct Case
    {
        std::string text;
        std::uint8_t tabs;
    };
    const Case cases[] = {
        {"a\tb\r\nc\td\te", 2},            // the second line has two
        {"", 0},                           // empty
        {"a\tb\rc\td", 2},                 // a carriage return alone does not start a line
        {std::string("a\0\t\t", 4), 0},    // the count stops at the first NUL
        {"\t\t\t\n\t", 3},                 // the first line has the most
    };
    for (const Case& c : cases) {
        textObj text(nullptr);
        text.setTextFlag(textObj::kHasTabs, true);
        text.setText(c.text, false);
        EXPECT_EQ(text.calculateNumTabs(), c.tabs) << c.text;
        EXPECT_EQ(text.getNumTabs(), c.tabs);
        EXPECT_EQ(text.hasTextFlag(textObj::kHasTabs), c.tabs > 0) << c.text;
    }
}

TEST(textObj, ConstGetTabStopExtrapolatesWithoutStoring)
{
    struct Case
    {
        Stops stops;
        std::size_t index;
        std::int16_t expected;
    };
    const Case cases[] = {
        {{10, 20}, 5, 50}, {{}, 5, 50}, {{10, 20}, 1, 20}, {{10, 25}, 3, 35}, {{}, 1, 10},
        {{}, 4000, 32767}, // held at the largest stop instead of wrapping round
    };
    for (const Case& c : cases) {
        textObj text(nullptr);
        setStops(text, c.stops);
        const textObj& constText = text;
        EXPECT_EQ(constText.getTabStop(c.index), c.expected) << c.index;
        EXPECT_EQ(stopsOf(text), c.stops) << "nothing is stored";
    }
}

TEST(textObj, NonConstGetTabStopStoresTheStopItMakes)
{
    struct Case
    {
        Stops stops;
        std::size_t index;
        std::int16_t expected;
        Stops after;
    };
    const Case cases[] = {
        {{}, 3, 10, {2, 4, 6, 10}},
        {{10, 25}, 3, 55, {10, 25, 40, 55}},
        {{10}, 2, 12, {10, 11, 12}}, // a single stop steps by 1
        {{10, 20}, 1, 20, {10, 20}},
    };
    for (const Case& c : cases) {
        textObj text(nullptr);
        setStops(text, c.stops);
        EXPECT_EQ(text.getTabStop(c.index), c.expected);
        EXPECT_EQ(stopsOf(text), c.after);
    }
}

TEST(textObj, ExtrapolatedStopsAreHeldAtTheLargestStop)
{
    textObj text(nullptr);
    setStops(text, {10, 200});
    EXPECT_EQ(text.getTabStop(255), 32767) << "200 + 190 steps of 254 would wrap negative";
    EXPECT_EQ(text.getNumTabStops(), 256u);
    for (std::size_t i = 1; i < text.getNumTabStops(); ++i)
        EXPECT_GT(text.getTabStop(i), text.getTabStop(i - 1)) << i;
}

TEST(textObj, SetTabStopFillsMissingPositionsEvenly)
{
    stream_test_support::ReportRecorder reports;
    struct Case
    {
        Stops stops;
        std::size_t index;
        std::int16_t value;
        Stops after;
        std::size_t assertions;
    };
    const Case cases[] = {
        {{10, 20}, 4, 60, {10, 20, 33, 46, 60}, 0},
        {{10, 20}, 0, 7, {7, 20}, 0},
        {{}, 1, 30, {15, 30}, 0},
        // Fill stops that are not positive are reported and kept.
        {{10}, 3, -20, {10, 0, -10, -20}, 2},
    };
    for (const Case& c : cases) {
        const std::size_t before = reports.assertionTexts().size();
        textObj text(nullptr);
        setStops(text, c.stops);
        text.setTabStop(c.index, c.value);
        EXPECT_EQ(stopsOf(text), c.after);
        const std::vector<std::string> texts = reports.assertionTexts();
        ASSERT_EQ(texts.size() - before, c.assertions);
        for (std::size_t i = before; i < texts.size(); ++i)
            EXPECT_NE(texts[i].find("startStop + i*inc > 0"), std::string::npos);
    }
}

TEST(textObj, ColumnWidths)
{
    textObj text(nullptr);
    text.setCharSize(10);
    const double unit = text.getCharWidthForTabStops();
    EXPECT_DOUBLE_EQ(unit, 6.8);
    setStops(text, {10, 20, 30});
    EXPECT_DOUBLE_EQ(text.getColumnWidth(0), 10 * unit);
    EXPECT_DOUBLE_EQ(text.getColumnWidth(4), 10 * unit) << "missing stops are extrapolated";

    text.setColumnWidth(0, 2.5 * unit);
    EXPECT_EQ(stopsOf(text), (Stops{3, 13, 23})) << "rounded up to 3 units, every stop moves by 3 - 10";
    text.setColumnWidth(1, 0);
    text.setColumnWidth(1, -5);
    EXPECT_EQ(stopsOf(text), (Stops{3, 13, 23})) << "a width of 0 or less is ignored";
    text.setColumnWidth(1, 9.5 * unit);
    EXPECT_EQ(stopsOf(text), (Stops{3, 13, 23})) << "the same width moves nothing";
    text.setColumnWidth(2, 12.01 * unit);
    EXPECT_EQ(stopsOf(text), (Stops{3, 13, 26}));
}

textObj filledText()
{
    textObj text(nullptr);
    text.setText("A\tB", false);
    text.calculateNumTabs();
    setStops(text, {5, 15});
    text.setAlignment(text::HorizontalAlignment::right);
    text.setTextFlag(textObj::kRoomLabel, true);
    text.setTextFlag(textObj::kShowTableGrid, true);
    text.setSizeFlag(textObj::kAutomaticWidth, true);
    text.setMargins(1, 2, 3, 4);
    text.setHyperLink("www.example.com");
    text.setViewRotation(0.5);
    text.setArrowPresent(nullptr, true);
    return text;
}

void expectSameTextFields(const textObj& copy, const textObj& original)
{
    EXPECT_EQ(copy.getText(), original.getText());
    EXPECT_EQ(copy.getNumTabs(), original.getNumTabs());
    EXPECT_EQ(copy.getTabStop(0), 5);
    EXPECT_EQ(copy.getTabStop(1), 15);
    EXPECT_EQ(copy.getAlignment(), original.getAlignment());
    EXPECT_EQ(copy.hasSizeFlag(textObj::kAutomaticWidth), original.hasSizeFlag(textObj::kAutomaticWidth));
    EXPECT_DOUBLE_EQ(copy.getLeftMargin(), 1);
    EXPECT_DOUBLE_EQ(copy.getTopMargin(), 2);
    EXPECT_DOUBLE_EQ(copy.getRightMargin(), 3);
    EXPECT_DOUBLE_EQ(copy.getBottomMargin(), 4);
    EXPECT_EQ(copy.getHyperLink(), "www.example.com");
    EXPECT_FALSE(copy.getArrowPresent()) << "copies never carry arrow data";
}

TEST(textObj, CopiesTakeTheTextFieldsButNoArrow)
{
    const textObj original = filledText();
    ASSERT_TRUE(original.getArrowPresent());

    const textObj copied(original);
    expectSameTextFields(copied, original);
    EXPECT_EQ(copied.getNumTabStops(), 2u);
    EXPECT_EQ(copied.getTextFlags(), original.getTextFlags());
    EXPECT_DOUBLE_EQ(copied.getViewRotation(), 0.5) << "the copy constructor takes the view rotation";
    EXPECT_NE(&copied.getLink(), &original.getLink()) << "each box owns its link";

    textObj assigned(nullptr);
    assigned = original;
    expectSameTextFields(assigned, original);
    EXPECT_DOUBLE_EQ(assigned.getViewRotation(), 0) << "assignment does not";

    std::unique_ptr<lobject> made(original.makeCopy());
    auto* const copy = dynamic_cast<textObj*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isRoomLabel()) << "a copied room label is a plain text";
    EXPECT_TRUE(copy->hasTextFlag(textObj::kShowTableGrid));
    EXPECT_EQ(copy->getBasePlanPtr(), nullptr);
}

TEST(textObj, CopyKeepsTargetStopsBeyondTheSource)
{
    textObj source(nullptr);
    setStops(source, {7, 8});
    textObj target(nullptr);
    target = source;
    Stops expected{7, 8};
    for (int i = 3; i <= 20; ++i)
        expected.push_back(static_cast<std::int16_t>(10 * i));
    EXPECT_EQ(stopsOf(target), expected);
}

TEST(textObj, EquivalentByText)
{
    textObj a(nullptr);
    textObj b(nullptr);
    a.setText("Kitchen", false);
    b.setText("Kitchen", false);
    b.setCharSize(99);
    EXPECT_TRUE(a.equivalent(b));
    b.setText("Bath", false);
    EXPECT_FALSE(a.equivalent(b));
}

TEST(textObj, ArrowDataOnlyWhenPresent)
{
    textObj text(nullptr);
    EXPECT_FALSE(text.canHaveArrow());
    EXPECT_EQ(text.getArrowType(nullptr), arrowInfo::kDefaultArrowType);
    text.setArrowType(nullptr, 3);
    EXPECT_EQ(text.getArrowType(nullptr), arrowInfo::kDefaultArrowType) << "without arrow data nothing is set";

    text.setArrowPresent(nullptr, true);
    EXPECT_TRUE(text.canHaveArrow());
    EXPECT_TRUE(text.isArrowAlwaysPresent());
    text.setArrowType(nullptr, 3);
    text.setArrowSize(nullptr, 40);
    EXPECT_EQ(text.getArrowType(nullptr), 3);
    EXPECT_EQ(text.getArrowSize(nullptr), 40);

    text.setArrowPresent(nullptr, false);
    EXPECT_FALSE(text.getArrowPresent());
    EXPECT_EQ(text.getArrowType(nullptr), arrowInfo::kDefaultArrowType);
}

TEST(textObj, OldArrowsStartAtTheSideFacingTheirPoint)
{
    // A box with its top middle at the origin, 10 high and 20 wide, reading along +x.
    textObj text(nullptr);
    text.setBoxHeight(10);
    text.setBoxWidth(20);
    struct Case
    {
        location point;
        location start;
    };
    const Case cases[] = {
        {location(3, 4), location(0, 0)},     // above, within the width: top middle
        {location(3, -6), location(0, 0)},    // just below the centre: still the top
        {location(2, -30), location(0, -10)}, // far below: bottom middle
        {location(-15, -5), location(-10, -5)},
        {location(15, 0), location(10, -5)},
    };
    for (const Case& c : cases) {
        arrowObject arrow;
        arrow.getTip(0) = c.point;
        EXPECT_EQ(text.getStartLoc(0, arrow), c.start) << c.point.pGetx() << ", " << c.point.pGety();
    }
    arrowObject fromBend;
    fromBend.setFlag(1, false);
    fromBend.getTip(1) = location(-15, -5);
    fromBend.getBend(1) = location(2, -30);
    EXPECT_EQ(text.getStartLoc(1, fromBend), location(0, -10)) << "without its flag the bend counts";
}

TEST(textObj, VresizeScalesSizeAndMargins)
{
    textObj text(nullptr);
    text.setCharSize(10);
    text.setMargins(1, 2, 3, 4);
    text.vresize(location(0, 0), 2, 5);
    EXPECT_DOUBLE_EQ(text.getCharSize(), 20);
    EXPECT_DOUBLE_EQ(text.getLeftMargin(), 2);
    EXPECT_DOUBLE_EQ(text.getTopMargin(), 4);
    EXPECT_DOUBLE_EQ(text.getRightMargin(), 6);
    EXPECT_DOUBLE_EQ(text.getBottomMargin(), 8);
}

// Associated data whose texts use the macro "m" = "1", with a macro manager of its own.
class MacroData : public model_test_support::NoAssociatedData
{
public:
    void getUserDefMacros(const MacroParsable&, UserDefMacros& macros) const override
    {
        macros.emplace("m", UserDefMacro("1"));
    }
    const TextMacroManager& getTextMacroManager() const override { return manager; }
    TextMacroManager& getTextMacroManager() override { return manager; }
    TextMacroManager manager;
};

TEST(textObj, CopyingIntoAnotherDocumentCarriesTheTextsMacros)
{
    textObj text(nullptr);
    MacroData source;
    MacroData target;
    text.copyAssociatedData(source, target);
    ASSERT_TRUE(target.manager.getUserDefMacro("m").has_value());
    EXPECT_EQ(target.manager.getUserDefMacro("m")->getValue(), "1");
}

} // namespace text_obj_test
