// The plan drawing of a path section: the direction arrow with its label, the arrow test and the section
// numbers, recorded by a drawing context.

#include "source/Stairs/pathSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "source/tests/support/PathSectionTestSupport.h"

namespace path_section_draw_test {

using path_section_test_support::TestSection;

// A context that keeps the lines, arcs, texts and fills it is asked to draw.
class RecordingContext : public drawing_context_test::TestContext
{
public:
    struct Text
    {
        location at;
        std::string text;
    };

    void drawLine(const location& from, const location& to) override { lines.push_back({from, to}); }
    void drawArc(const location&, double radius, const location&, const location&, bool) override
    {
        arcs.push_back(radius);
    }
    void drawText(const location& at, const std::string& text, double, double, bool, text::HorizontalAlignment,
                  boost::optional<const textObj&>) override
    {
        texts.push_back({at, text});
    }
    void paintPattern(const std::vector<location>& points, short, double, double, const RGBColor&, double, double,
                      short) override
    {
        fills.push_back(points);
    }
    bool isMoving() const override { return moving; }

    bool moving = false;
    std::vector<std::pair<location, location>> lines;
    std::vector<double> arcs;
    std::vector<Text> texts;
    std::vector<std::vector<location>> fills;
};

class pathSectionDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installStandardLayerLookup();
        drawing_context_test::registerDrawingPreferences();
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(0)));
        context.addLayer(0, RGBColor(0, 0, 0), 1, 0);
        context.addLayer(-1, RGBColor(1, 2, 3), 1, 0);
        context.addLayer(-55, RGBColor(4, 5, 6), 1, 0);
    }

    // A section in the plan whose straight path runs from (0, 0) along +x.
    TestSection& section(double length)
    {
        auto* const made = new TestSection();
        made->setWidth(36.0);
        made->getEdgePtr(0)->setPvector(pvector(location(0, 0), location(length, 0)));
        pic.addA(made, -1, false);
        return *made;
    }

    // The lines drawn along the path (y within the shaft's shift of it).
    std::vector<std::pair<location, location>> shaftLines() const
    {
        std::vector<std::pair<location, location>> found;
        for (const auto& line : context.lines)
            if (std::abs(line.first.pGety() - line.second.pGety()) < 1e-9 && std::abs(line.first.pGety()) <= 2.0 &&
                std::abs(line.first.pGetx() - line.second.pGetx()) > 1e-9)
                found.push_back(line);
        return found;
    }

    path_section_test_support::SymbolFactory factory;
    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
    picture pic{plan};
    RecordingContext context;
};

TEST_F(pathSectionDrawTest, TheArrowRunsEightFeetFrom22InchesOnALongPath)
{
    section(200.0).drawArrow(context);
    const auto shaft = shaftLines();
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_NEAR(shaft[0].first.pGetx(), 22.0, 1e-9);
    EXPECT_NEAR(shaft[0].second.pGetx(), 118.0, 1e-9);
    ASSERT_EQ(context.texts.size(), 1u);
    EXPECT_EQ(context.texts[0].text, "UP");
    EXPECT_FALSE(context.fills.empty()) << "the head";
}

TEST_F(pathSectionDrawTest, ShortPathsDrawNoShaftButAlwaysTheHead)
{
    for (const double length : {30.0, 16.0, 12.0}) {
        context.fills.clear();
        context.lines.clear();
        section(length).drawArrow(context);
        EXPECT_TRUE(shaftLines().empty()) << length;
        EXPECT_FALSE(context.fills.empty()) << length;
    }
}

TEST_F(pathSectionDrawTest, BelowSixteenInchesTheLabelMovesFourInchesToTheRight)
{
    section(30.0).drawArrow(context);
    section(12.0).drawArrow(context);
    ASSERT_EQ(context.texts.size(), 2u);
    EXPECT_NEAR(context.texts[1].at.pGetx(), context.texts[0].at.pGetx(), 1e-9);
    EXPECT_NEAR(context.texts[1].at.pGety() - context.texts[0].at.pGety(), -4.0, 1e-9);
}

TEST_F(pathSectionDrawTest, ADownwardFlightIsLabelledFromItsHighEnd)
{
    TestSection& down = section(200.0);
    down.setGoesDown(true);
    down.drawArrow(context);
    ASSERT_EQ(context.texts.size(), 1u);
    EXPECT_EQ(context.texts[0].text, "DN");
    const auto shaft = shaftLines();
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_NEAR(shaft[0].first.pGetx(), 178.0, 1e-9);
    EXPECT_NEAR(shaft[0].second.pGetx(), 82.0, 1e-9);
}

TEST_F(pathSectionDrawTest, TheLeadingSectionOfItsNetworkCarriesTheArrow)
{
    const struct
    {
        bool show;
        bool down;
        std::int16_t order;
        std::int16_t topOrder;
        bool draws;
    } cases[] = {
        {true, false, 0, 3, true},  {false, false, 0, 3, false}, {true, false, 1, 3, false},
        {true, true, 3, 3, true},   {true, true, 0, 3, false},
    };
    for (const auto& c : cases) {
        TestSection& made = section(200.0);
        made.setShowArrow(c.show);
        made.setGoesDown(c.down);
        made.setOrder(c.order);
        made.setTopOrder(c.topOrder);
        EXPECT_EQ(made.drawsChainArrow(), c.draws) << c.show << c.down << c.order;
    }
    // A lone section is its own lowest section: at order 2 it carries the arrow only when shorter than 16 in.
    TestSection& second = section(12.0);
    second.setOrder(2);
    EXPECT_TRUE(second.drawsChainArrow());
}

TEST_F(pathSectionDrawTest, DrawingShowsTheArrowOnlyWhenNotMoving)
{
    TestSection& made = section(200.0);
    made.draw(context);
    EXPECT_EQ(context.texts.size(), 1u);
    context.texts.clear();
    context.moving = true;
    made.draw(context);
    EXPECT_TRUE(context.texts.empty());
}

TEST_F(pathSectionDrawTest, SectionNumbersNameEachEdgeOfTheSection)
{
    TestSection& single = section(100.0);
    single.drawSectionNumbers(context);
    ASSERT_EQ(context.texts.size(), 1u);
    EXPECT_EQ(context.texts[0].text, "1");

    context.texts.clear();
    TestSection& twoEdges = section(100.0);
    Line* const second = lineBox::newLineBox();
    second->setPvector(pvector(location(100, 0), location(100, 60)));
    twoEdges.pAdd(second);
    twoEdges.drawSectionNumbers(context);
    ASSERT_EQ(context.texts.size(), 2u);
    EXPECT_EQ(context.texts[0].text, "1-1");
    EXPECT_EQ(context.texts[1].text, "1-2");
}

} // namespace path_section_draw_test
