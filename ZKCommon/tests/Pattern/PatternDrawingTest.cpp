#include "ZKCommon/Pattern/PatternDrawTarget.h"
#include "ZKCommon/Pattern/pattern.h"

#include <any>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

namespace {

// Collects dashes (gather mode); the context is only there to satisfy the interface.
class GatherTarget : public PatternDrawTarget
{
public:
    unsigned short getPatternLineWeight() const override { return weight; }
    RGBColor getCurrentColor() const override { return colour; }
    bool wantsWholeNumbers() const override { return false; }
    drawingContext& getDrawingContext() override { return context; }

    drawing_context_test::TestContext context;
    unsigned short weight = 1;
    RGBColor colour{0, 0, 0};
};

// One family along x: dash 1, gap 1, lines 10 apart, origin (0, 0).
pattern dashedAlongX()
{
    pattern result;
    patternData& data = result.getPatternData();
    data.resize(1);
    data.dashes[0] = 1;
    data.gaps[0] = 1;
    data.periods[0] = 2;
    data.spacings[0] = 10;
    data.lineKinds[0] = patternData::dashed;
    return result;
}

std::vector<Location3> outline(const std::vector<std::pair<double, double>>& points)
{
    std::vector<Location3> vertices;
    for (const auto& [x, y] : points)
        vertices.emplace_back(0, x, y);
    return vertices;
}

std::vector<std::pair<double, double>> gatheredXs(pattern& drawn)
{
    std::vector<PlotLine3D> lines;
    drawn.getPlotLines(lines);
    std::vector<std::pair<double, double>> pieces;
    for (const PlotLine3D& line : lines)
        pieces.emplace_back(line.getStart().getX(), line.getEnd().getX());
    return pieces;
}

} // namespace

TEST(PatternDrawingTest, DashesFollowThePhaseOfTheChord)
{
    struct Case
    {
        const char* name;
        double left, right;
        std::vector<std::pair<double, double>> pieces;
    };
    const Case cases[] = {
        {"phase 0.5", 0.5, 5.5, {{0.5, 1.0}, {2.0, 3.0}, {4.0, 5.0}}},
        {"on a dash start", 2.0, 5.0, {{2.0, 3.0}, {4.0, 5.0}}},
    };
    for (const Case& c : cases) {
        pattern drawn = dashedAlongX();
        const auto vertices = outline({{c.left, -0.5}, {c.right, -0.5}, {c.right, 0.5}, {c.left, 0.5}});
        drawn.initPattern(4, vertices, {});
        drawn.setAxisSnap(false);
        GatherTarget target;
        drawn.drawPatternDestructive(target, 0, 0, true);
        EXPECT_EQ(gatheredXs(drawn), c.pieces) << c.name;
    }
}

TEST(PatternDrawingTest, ConcaveOutlinesAreHatchedInsideOnly)
{
    pattern drawn = dashedAlongX();
    drawn.getPatternData().lineKinds[0] = patternData::continuous;
    // A U: two prongs from x 0-2 and 8-10 joined below y = -5.
    const auto vertices = outline({{0, -10}, {10, -10}, {10, 5}, {8, 5}, {8, -5}, {2, -5}, {2, 5}, {0, 5}});
    drawn.initPattern(8, vertices, {});
    drawn.setAxisSnap(false);
    GatherTarget target;
    drawn.drawPatternDestructive(target, 0, 0, true);
    EXPECT_EQ(gatheredXs(drawn), (std::vector<std::pair<double, double>>{{0, 2}, {8, 10}}));
}

TEST(PatternDrawingTest, FamiliesWithoutSpacingOrPeriodDrawNothing)
{
    for (const auto& [spacing, period] : {std::pair{0.0, 2.0}, std::pair{10.0, 0.0}}) {
        pattern drawn = dashedAlongX();
        drawn.getPatternData().spacings[0] = spacing;
        drawn.getPatternData().periods[0] = period;
        drawn.initPattern(4, outline({{0, -1}, {5, -1}, {5, 1}, {0, 1}}), {});
        drawn.setAxisSnap(false);
        GatherTarget target;
        drawn.drawPatternDestructive(target, 0, 0, true);
        EXPECT_TRUE(gatheredXs(drawn).empty());
    }
}

TEST(PatternDrawingTest, PixelLinesIncludeBothEnds)
{
    std::vector<std::pair<int, int>> pixels;
    forEachLinePixel(10, 5, 20, 5, [&](std::int32_t x, std::int32_t y) { pixels.emplace_back(x, y); });
    ASSERT_EQ(pixels.size(), 11u);
    EXPECT_EQ(pixels.front(), std::make_pair(10, 5));
    EXPECT_EQ(pixels.back(), std::make_pair(20, 5));

    pixels.clear();
    forEachLinePixel(3, 3, 3, 3, [&](std::int32_t x, std::int32_t y) { pixels.emplace_back(x, y); });
    EXPECT_EQ(pixels.size(), 1u);
}

TEST(PatternDrawingTest, DottedFamiliesGatherZeroLengthLinesFlippedWhenAsked)
{
    pattern drawn = dashedAlongX();
    patternData& data = drawn.getPatternData();
    data.lineKinds[0] = patternData::dotted;
    data.dotLists[0].count = 1;
    data.dotLists[0].fractions[0] = 0.5;
    drawn.initPattern(4, outline({{0.5, 2}, {5.5, 2}, {5.5, 3}, {0.5, 3}}), {});
    drawn.setAxisSnap(false);
    drawn.setFlipY(true);
    drawn.getPatternData().originsY[0] = 2.5;
    GatherTarget target;
    drawn.drawPatternDestructive(target, 0, 0, true);
    std::vector<PlotLine3D> dots;
    drawn.getPlotLines(dots);
    ASSERT_EQ(dots.size(), 3u);
    for (const PlotLine3D& dot : dots) {
        EXPECT_EQ(dot.getStart().getX(), dot.getEnd().getX());
        EXPECT_EQ(dot.getStart().getY(), -2.5);
    }
    EXPECT_EQ(dots[1].getStart().getX(), 2.5);
}

TEST(PatternDrawingTest, GatheredLinesTakeTheTargetsColourAndWeightOnlyUnderPreference179)
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    const bool registered = prefs.contains(179);
    const bool saved = registered && prefs.getValue<bool>(179);
    struct Case
    {
        const char* name;
        std::optional<bool> preference; // none: not registered
        bool coloured;
    };
    const Case cases[] = {{"absent", std::nullopt, false}, {"off", false, false}, {"on", true, true}};
    for (const Case& c : cases) {
        if (c.preference && !prefs.contains(179))
            prefs.insert(std::make_shared<SinglePref>(179, "Color Gathered Pattern Lines", std::any(false)));
        if (c.preference)
            prefs.getValue<bool>(179) = *c.preference;
        else if (prefs.contains(179))
            continue; // registered by another test: the absent case cannot be shown here
        pattern drawn = dashedAlongX();
        drawn.getPatternData().lineKinds[0] = patternData::continuous;
        drawn.initPattern(4, outline({{0, -5}, {10, -5}, {10, 5}, {0, 5}}), {});
        GatherTarget target;
        target.weight = 3;
        target.colour = RGBColor(10, 20, 30);
        drawn.drawPatternDestructive(target, 0, 0, true);
        std::vector<PlotLine3D> lines;
        drawn.getPlotLines(lines);
        ASSERT_FALSE(lines.empty()) << c.name;
        for (const PlotLine3D& line : lines) {
            EXPECT_EQ(line.getColorInfo().isDefaultColor(), !c.coloured) << c.name;
            EXPECT_EQ(line.getColorInfo().getColorRGB() == RGBColor(10, 20, 30), c.coloured) << c.name;
            EXPECT_EQ(line.getWeight(), c.coloured ? 3 : -1) << c.name;
        }
    }
    if (registered)
        prefs.getValue<bool>(179) = saved;
    else
        prefs.getValue<bool>(179) = false;
}
