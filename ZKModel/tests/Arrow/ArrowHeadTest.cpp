#include "ZKModel/Arrow/ArrowHead.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"

namespace arrow_head_test {

// A context that keeps the figures it is asked to draw.
class FigureRecordingContext : public drawing_context_test::TestContext
{
public:
    struct Arc
    {
        location centre;
        double radius;
        location start;
        location end;
        bool clockwise;
    };
    struct Circle
    {
        double radius;
        short fill;
        RGBColor colour;
    };
    struct Fill
    {
        std::vector<location> points;
        RGBColor colour;
    };

    void drawLine(const location& from, const location& to) override
    {
        lines.push_back({from, to});
        figures.push_back("line");
    }
    void drawArc(const location& centre, double radius, const location& start, const location& end,
                 bool clockwise) override
    {
        arcs.push_back({centre, radius, start, end, clockwise});
        figures.push_back("arc");
    }
    void drawCircle(const location&, double radius, short fill, RGBColor colour, short, short, short,
                    unsigned short) override
    {
        circles.push_back({radius, fill, colour});
        figures.push_back(fill != 0 ? "filled circle" : "circle");
    }
    void paintPattern(const std::vector<location>& points, short, double, double, const RGBColor& colour, double,
                      double, short) override
    {
        fills.push_back({points, colour});
        figures.push_back("fill");
    }
    bool isRefDisplaySimple() const override { return simpleReferences; }

    bool simpleReferences = false;
    std::vector<std::pair<location, location>> lines;
    std::vector<Arc> arcs;
    std::vector<Circle> circles;
    std::vector<Fill> fills;
    std::vector<std::string> figures;
};

class ArrowHeadTest : public ::testing::Test
{
protected:
    void SetUp() override { drawing_context_test::registerDrawingPreferences(0, RGBColor(96, 96, 96)); }

    // Draws the kind pointing along +x from (10, 20) at size 8 (one unit S = 0.5 with sm_frac 1/16).
    void draw(unsigned char kind, bool useDefaults = true, ColorInfo fill = ColorInfo(RGBColor(10, 20, 30)))
    {
        ArrowHead::arrowHeadDraw(context, &plan, pvector(tip, vector(1.0, 0.0, 4.0)), kind, kSize, fill,
                                 useDefaults);
    }
    // The plan point of the head's frame point (u, v).
    location at(double u, double v) const { return location(tip.pGetx() + u * kUnit, tip.pGety() + v * kUnit); }

    static constexpr short kSize = 8;
    static constexpr double kUnit = 0.5;
    const location tip{10.0, 20.0};
    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
    FigureRecordingContext context;
};

void expectNear(const location& actual, const location& expected)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9);
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9);
}

TEST_F(ArrowHeadTest, KindAttributesAnswerTheFourQuestions)
{
    ASSERT_DOUBLE_EQ(sm_frac, 0.0625);
    struct Case
    {
        unsigned char kind;
        double filled;
        double trim;
        double centred;
        double width;
    };
    const std::vector<Case> cases{
        {0, 0, 0, 0, 4},          {1, 0, 0, 1, 8},          {3, 1, 0, 1, 8},        {12, 0, 0, 0, 2},
        {13, 1, 0.5, 0, 8},       {16, 1, 0, 0, 8},         {19, 1, 0.25, 1, 4},    {25, 1, 0.25, 0, 4},
        {26, 0, 0, 0, 4},         {28, 1, 0.455, 0, 8 / 3.0}, {31, 1, 8 * 0.86 * 0.0625, 0, 2},
        {34, 1, 8 * 0.82 * 0.0625, 0, 2}, {37, 1, 0, 0, 8 / 3.0}, {38, 0, 0, 0, 8 / 3.0}, {39, 1, 0, 0, 2},
        {44, 0, 0, 0, 8 / 3.0},   {48, 0, 0, 0, 2},         {49, 0, 0, 0, 0},       {200, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ArrowHead::arrowInfo(plan, c.kind, kSize, ArrowHead::kIsFilled), c.filled) << int(c.kind);
        EXPECT_NEAR(ArrowHead::arrowInfo(plan, c.kind, kSize, ArrowHead::kTrimLength), c.trim, 1e-12) << int(c.kind);
        EXPECT_DOUBLE_EQ(ArrowHead::arrowInfo(plan, c.kind, kSize, ArrowHead::kIsCentred), c.centred) << int(c.kind);
        EXPECT_NEAR(ArrowHead::arrowInfo(plan, c.kind, kSize, ArrowHead::kWidthInSteps), c.width, 1e-12)
            << int(c.kind);
    }
    for (int kind = 0; kind <= 255; ++kind)
        EXPECT_EQ(ArrowHead::arrowInfo(plan, static_cast<unsigned char>(kind), kSize, 4), 0.0) << kind;
}

TEST_F(ArrowHeadTest, KindAndSizeMarkersTakeTheCurrentDimensionDefaults)
{
    document.defaults.arrowType = 13;
    document.defaults.arrowSize = 16;
    EXPECT_DOUBLE_EQ(ArrowHead::arrowInfo(plan, 255, 32766, ArrowHead::kTrimLength), 16 * 0.0625);
    EXPECT_DOUBLE_EQ(ArrowHead::arrowInfo(plan, 255, 8, ArrowHead::kTrimLength), 8 * 0.0625);

    document.defaults.arrowFillColor = ColorInfo(RGBColor(1, 2, 3));
    ArrowHead::arrowHeadDraw(context, &plan, pvector(tip, vector(1.0, 0.0, 4.0)), 255, 32766, ColorInfo(), true);
    ASSERT_EQ(context.fills.size(), 1u);
    EXPECT_EQ(context.fills[0].colour, RGBColor(1, 2, 3));
    expectNear(context.fills[0].points[1], location(10.0 - 1.0, 20.0 - 1.0));
}

TEST_F(ArrowHeadTest, MissingInformationOrDefaultsRaiseTheNullPointerError)
{
    struct Case
    {
        bool information;
        bool defaults;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        document.withInformation = c.information;
        document.withDefaults = c.defaults;
        EXPECT_THROW(draw(13), ArtException);
        EXPECT_THROW(ArrowHead::arrowInfo(plan, 13, kSize, 0), ArtException);
    }
    ArrowHead::arrowHeadDraw(context, nullptr, pvector(tip, vector(1.0, 0.0, 4.0)), 13, kSize, ColorInfo(), true);
    EXPECT_TRUE(context.figures.empty());
}

TEST_F(ArrowHeadTest, StraightFiguresLieInTheHeadsFrame)
{
    struct Case
    {
        unsigned char kind;
        std::vector<std::pair<location, location>> lines;
    };
    const std::vector<Case> cases{
        {0, {{at(0, 0), at(-1, 0.5)}}},
        {5, {{at(0, 0), at(-1, -0.5)}}},
        {6, {{at(-0.75, -0.75), at(0.75, 0.75)}}},
        {11, {{at(0, 0), at(-1, -0.5)}, {at(0, 0), at(-1, 0.5)}}},
        {21, {{at(0, -0.5), at(-1, 0)}, {at(-1, 0), at(0, 0.5)}, {at(0, 0.5), at(0, -0.5)}}},
        {200, {{at(1, -1), at(-1, -1)}, {at(1, -1), at(-1, 1)}, {at(-1, 1), at(1, 1)}, {at(-1, -1), at(1, 1)}}},
    };
    for (const Case& c : cases) {
        context.lines.clear();
        draw(c.kind);
        ASSERT_EQ(context.lines.size(), c.lines.size()) << int(c.kind);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            expectNear(context.lines[i].first, c.lines[i].first);
            expectNear(context.lines[i].second, c.lines[i].second);
        }
    }
}

TEST_F(ArrowHeadTest, FilledKindsFillFirstThenDrawTheirEdges)
{
    draw(13);
    const std::vector<std::string> triangle{"fill", "line", "line", "line"};
    EXPECT_EQ(context.figures, triangle);
    const std::vector<location> points = context.fills[0].points;
    EXPECT_EQ(context.fills[0].colour, RGBColor(10, 20, 30));

    context.figures.clear();
    context.fills.clear();
    draw(16);
    EXPECT_EQ(context.figures, triangle);
    ASSERT_EQ(context.fills[0].points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        expectNear(context.fills[0].points[i], points[i]);
}

TEST_F(ArrowHeadTest, WhatIsDrawnDependsOnTheKindAndTheContext)
{
    struct Case
    {
        unsigned char kind;
        bool simpleReferences;
        bool useDefaults;
        std::vector<std::string> figures;
    };
    const std::vector<Case> cases{
        {26, false, true, {}},
        {22, false, true, {"circle", "filled circle"}},
        {22, true, true, {"circle"}},
        {24, false, true, {"circle", "circle", "filled circle"}},
        {13, true, true, {"line", "line", "line"}},
        {255, false, false, {"line", "line", "line", "line"}},
        {30, false, true, {"arc", "arc"}},
        {28, false, true, {"fill", "arc", "arc", "arc"}},
        {28, true, true, {"arc", "arc", "arc"}},
        {37, false, true, {"fill", "arc", "arc"}},
        {42, false, true, {"arc"}},
    };
    for (const Case& c : cases) {
        context.figures.clear();
        context.simpleReferences = c.simpleReferences;
        draw(c.kind, c.useDefaults);
        EXPECT_EQ(context.figures, c.figures) << int(c.kind) << " simple " << c.simpleReferences;
    }
}

TEST_F(ArrowHeadTest, MovingObjectsFillInTheMovingColour)
{
    context.setMoving(true);
    draw(22);
    ASSERT_EQ(context.circles.size(), 2u);
    EXPECT_EQ(context.circles[0].colour, RGBColor(0, 0, 0));
    EXPECT_EQ(context.circles[1].colour, RGBColor(96, 96, 96));
}

TEST_F(ArrowHeadTest, CurvedArrowsBowTowardsTheAxis)
{
    draw(28);
    ASSERT_EQ(context.arcs.size(), 3u);
    ASSERT_EQ(context.fills.size(), 1u);
    const FigureRecordingContext::Arc& right = context.arcs[0];
    const FigureRecordingContext::Arc& left = context.arcs[1];
    const FigureRecordingContext::Arc& back = context.arcs[2];
    EXPECT_NEAR(right.radius, 1.5213, 1e-4);
    EXPECT_NEAR(left.radius, right.radius, 1e-12);
    EXPECT_NEAR(back.radius, 0.0972, 1e-4);
    expectNear(right.start, at(0, 0));
    expectNear(right.end, at(-1, -1.0 / 6.0));
    expectNear(left.end, at(-1, 1.0 / 6.0));
    expectNear(back.start, at(-1, -1.0 / 6.0));
    expectNear(back.end, at(-1, 1.0 / 6.0));
    // The side centres lie away from the axis; the back turns counter-clockwise through the axis point.
    EXPECT_LT(right.centre.pGety(), tip.pGety() - 2 * kUnit);
    EXPECT_GT(left.centre.pGety(), tip.pGety() + 2 * kUnit);
    expectNear(back.centre, at(-1.1, 0));
    EXPECT_FALSE(back.clockwise);

    const std::vector<location>& polygon = context.fills[0].points;
    ASSERT_EQ(polygon.size(), 20u);
    expectNear(polygon[0], at(0, 0));
    expectNear(polygon[5], at(-1, -1.0 / 6.0));
    EXPECT_NEAR(polygon[10].pGetx(), at(-1.1 + std::sqrt(0.01 + 1.0 / 36.0), 0).pGetx(), 1e-9);
    EXPECT_NEAR(polygon[10].pGety(), tip.pGety(), 1e-9);
    expectNear(polygon[15], at(-1, 1.0 / 6.0));
    // The last point steps back along the left side, short of the tip.
    EXPECT_GT(std::hypot(polygon[19].pGetx() - tip.pGetx(), polygon[19].pGety() - tip.pGety()), 0.01);
}

TEST_F(ArrowHeadTest, OneSidedCurvedArrowsFillFromTipToAxis)
{
    draw(37);
    ASSERT_EQ(context.fills.size(), 1u);
    const std::vector<location> right = context.fills[0].points;
    ASSERT_EQ(right.size(), 11u);
    expectNear(right.front(), at(0, 0));
    expectNear(right[5], at(-1, -1.0 / 6.0));
    EXPECT_NEAR(right.back().pGety(), tip.pGety(), 1e-9);

    context.fills.clear();
    draw(43);
    const std::vector<location> left = context.fills[0].points;
    ASSERT_EQ(left.size(), 11u);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const location& mirror = right[right.size() - 1 - i];
        expectNear(left[i], location(mirror.pGetx(), 2 * tip.pGety() - mirror.pGety()));
    }
    expectNear(left.back(), at(0, 0));
}

TEST_F(ArrowHeadTest, AllKindsAreOffered)
{
    std::vector<int> kinds{99};
    ArrowHead::getAllowedArrowHeads(kinds);
    ASSERT_EQ(kinds.size(), 49u);
    for (int kind = 0; kind <= 48; ++kind)
        EXPECT_EQ(kinds[kind], kind);
}

} // namespace arrow_head_test
