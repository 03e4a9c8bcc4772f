#include "ZKCommon/Pattern/PatternDrawTarget.h"
#include "ZKCommon/Pattern/pattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform3.h"

namespace {

// Takes pattern pieces in model space, as a context that draws 3-D points itself does.
class ModelSpaceTarget : public PatternDrawTarget
{
public:
    unsigned short getPatternLineWeight() const override { return 0; }
    RGBColor getCurrentColor() const override { return RGBColor(0, 0, 0); }
    bool wantsWholeNumbers() const override { return false; }
    drawingContext& getDrawingContext() override { return context; }
    bool drawsPointsIn3D() const override { return takesModelPoints; }
    void drawLine3D(const Location3& from, const Location3& to) override { lines.emplace_back(from, to); }
    void drawPoints3D(const std::vector<Location3>& points) override { pointLists.push_back(points); }

    drawing_context_test::TestContext context;
    bool takesModelPoints = true;
    std::vector<std::pair<Location3, Location3>> lines;
    std::vector<std::vector<Location3>> pointLists;
};

// One family of lines at the angle (radians), `spacing` apart, through the origin.
pattern family(double angle, double spacing, patternData::LineKind kind = patternData::continuous, double dash = 1,
               double gap = 0)
{
    pattern result;
    patternData& data = result.getPatternData();
    data.resize(1);
    data.angles[0] = angle;
    data.dashes[0] = dash;
    data.gaps[0] = gap;
    data.periods[0] = dash + gap;
    data.spacings[0] = spacing;
    data.lineKinds[0] = kind;
    return result;
}

Face faceOf(const std::vector<Location3>& loop)
{
    Face face(static_cast<unsigned>(loop.size()));
    for (unsigned i = 0; i < loop.size(); ++i)
        face.setVertex(i, loop[i]);
    face.logExtSurface();
    return face;
}

std::vector<std::pair<Location3, Location3>> drawOnFace(pattern& drawn, Face& face)
{
    drawn.setupForDraw();
    drawn.setSurf(face);
    ModelSpaceTarget target;
    drawn.drawPatternDestructive(target, 0, 0, false, nullptr);
    return target.lines;
}

void expectNear(const Location3& actual, const Location3& expected, const char* name)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-9) << name;
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-9) << name;
    EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-9) << name;
}

// The pieces with their ends in increasing order, sorted.
std::vector<std::pair<Location3, Location3>> normalised(std::vector<std::pair<Location3, Location3>> lines)
{
    auto key = [](const Location3& p) { return std::make_tuple(p.getX(), p.getY(), p.getZ()); };
    for (auto& [a, b] : lines)
        if (key(b) < key(a))
            std::swap(a, b);
    std::sort(lines.begin(), lines.end(), [&](const auto& l, const auto& r) { return key(l.first) < key(r.first); });
    return lines;
}

} // namespace

TEST(PatternSurfaceTest, FacesSquareToAnAxisAreHatchedInTheirOwnPlane)
{
    struct Case
    {
        const char* name;
        std::vector<Location3> loop;
        std::vector<std::pair<Location3, Location3>> lines;
    };
    // Horizontal lines one unit apart over faces whose second pattern axis runs from 0.5 to 3.5.
    const Case cases[] = {
        {"floor (x, y)",
         {{0, 0.5, 0}, {0, 3.5, 0}, {4, 3.5, 0}, {4, 0.5, 0}},
         {{{0, 1, 0}, {4, 1, 0}}, {{0, 2, 0}, {4, 2, 0}}, {{0, 3, 0}, {4, 3, 0}}}},
        {"wall across y (x, z)",
         {{0, 0, 0.5}, {0, 0, 3.5}, {4, 0, 3.5}, {4, 0, 0.5}},
         {{{0, 0, 1}, {4, 0, 1}}, {{0, 0, 2}, {4, 0, 2}}, {{0, 0, 3}, {4, 0, 3}}}},
        {"wall across x (y, z)",
         {{2, 0, 0.5}, {2, 4, 0.5}, {2, 4, 3.5}, {2, 0, 3.5}},
         {{{2, 0, 1}, {2, 4, 1}}, {{2, 0, 2}, {2, 4, 2}}, {{2, 0, 3}, {2, 4, 3}}}},
    };
    for (const Case& c : cases) {
        Face face = faceOf(c.loop);
        pattern drawn = family(0, 1);
        const auto lines = normalised(drawOnFace(drawn, face));
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            expectNear(lines[i].first, c.lines[i].first, c.name);
            expectNear(lines[i].second, c.lines[i].second, c.name);
        }
    }
}

TEST(PatternSurfaceTest, SlopingFacesAreHatchedOnTheFaceAtTheSpacingAlongTheSlope)
{
    // A roof plane rising at 45 degrees towards +y (z = y), from the eave at y = 0.2 up to y = 3.
    Face roof = faceOf({{0, 0.2, 0.2}, {0, 3, 3}, {4, 3, 3}, {4, 0.2, 0.2}});
    pattern drawn = family(0, 1);
    const auto lines = normalised(drawOnFace(drawn, roof));
    ASSERT_GE(lines.size(), 3u);
    for (const auto& [from, to] : lines) {
        // On the face, running along the eave from one gable to the other.
        EXPECT_NEAR(from.getZ(), from.getY(), 1e-9);
        EXPECT_NEAR(to.getZ(), to.getY(), 1e-9);
        EXPECT_NEAR(from.getY(), to.getY(), 1e-9);
        EXPECT_NEAR(std::fabs(to.getX() - from.getX()), 4, 1e-9);
    }
    std::vector<double> heights;
    for (const auto& line : lines)
        heights.push_back(line.first.getZ());
    std::sort(heights.begin(), heights.end());
    for (std::size_t i = 1; i < heights.size(); ++i)
        EXPECT_NEAR((heights[i] - heights[i - 1]) * std::numbers::sqrt2, 1, 1e-9);
}

TEST(PatternSurfaceTest, MirroredFacesTurnTheFamiliesTheOtherWay)
{
    // The same wall with its loop in both directions: the pattern runs mirrored on one of them.
    const std::vector<Location3> loop{{0, 0, 0.5}, {0, 0, 3.5}, {4, 0, 3.5}, {4, 0, 0.5}};
    const std::vector<Location3> reversed(loop.rbegin(), loop.rend());
    bool sawMirrored[2] = {false, false};
    for (const auto& outline : {loop, reversed}) {
        Face face = faceOf(outline);
        pattern drawn = family(std::numbers::pi / 4, 1);
        const auto lines = drawOnFace(drawn, face);
        ASSERT_FALSE(lines.empty());
        const bool mirrored = face.getPatternMirrored();
        sawMirrored[mirrored ? 1 : 0] = true;
        for (const auto& [from, to] : lines) {
            const double slope = (to.getZ() - from.getZ()) / (to.getX() - from.getX());
            EXPECT_NEAR(slope, mirrored ? -1 : 1, 1e-9);
        }
    }
    EXPECT_TRUE(sawMirrored[0] && sawMirrored[1]);
}

TEST(PatternSurfaceTest, StoredPatternCoordinatesPlaceTheDashesOnTheFace)
{
    // Pattern space at half the model size, offset by a quarter: u = x / 2 + 0.25, v = z / 2 + 0.25.
    Face wall = faceOf({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}});
    adjacency_material_information& record = wall.ensureAdjacencyMaterialInformation();
    record.setPatternAxes(0, 2);
    record.setTransformFlag(0);
    for (unsigned i = 0; i < wall.getVertexCount(); ++i)
        record.setPatternCoordinate(i, {wall.getVertex(i).getX() / 2 + 0.25, wall.getVertex(i).getZ() / 2 + 0.25});
    wall.setPatternCalculated(true);
    wall.setPatternMirrored(false);

    pattern drawn = family(0, 1, patternData::dashed, 0.5, 0.5);
    const auto lines = normalised(drawOnFace(drawn, wall));
    // Lines at v = 1 and 2 (z = 1.5 and 3.5); dashes at u 0.25-0.5, 1-1.5, 2-2.25.
    const std::vector<std::pair<Location3, Location3>> expected{
        {{0, 0, 1.5}, {0.5, 0, 1.5}}, {{0, 0, 3.5}, {0.5, 0, 3.5}}, {{1.5, 0, 1.5}, {2.5, 0, 1.5}},
        {{1.5, 0, 3.5}, {2.5, 0, 3.5}}, {{3.5, 0, 1.5}, {4, 0, 1.5}}, {{3.5, 0, 3.5}, {4, 0, 3.5}}};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expectNear(lines[i].first, expected[i].first, "start");
        expectNear(lines[i].second, expected[i].second, "end");
    }
}

TEST(PatternSurfaceTest, GatheredLinesPassThroughTheShiftTransform)
{
    Face floor = faceOf({{0, 0.5, 0}, {0, 1.5, 0}, {4, 1.5, 0}, {4, 0.5, 0}});
    pattern drawn = family(0, 1);
    drawn.setupForDraw();
    drawn.setSurf(floor);
    drawn.setTransShift(transform3::makeTranslation(Vector3(10, 20, 5)));
    ModelSpaceTarget target;
    target.takesModelPoints = false;
    drawn.drawPatternDestructive(target, 0, 0, true, nullptr);
    std::vector<PlotLine3D> gathered;
    drawn.getPlotLines(gathered);
    ASSERT_EQ(gathered.size(), 1u);
    expectNear(gathered[0].getStart(), Location3(10, 21, 5), "start");
    expectNear(gathered[0].getEnd(), Location3(14, 21, 5), "end");
    EXPECT_TRUE(target.lines.empty());
}

TEST(PatternSurfaceTest, DottedFamiliesHandTheirDotsOverAsOneList)
{
    Face floor = faceOf({{0, 0.5, 0}, {0, 1.5, 0}, {4, 1.5, 0}, {4, 0.5, 0}});
    pattern drawn = family(0, 1, patternData::dotted, 2, 2);
    patternDotList& dots = drawn.getPatternData().dotLists[0];
    dots.count = 2;
    dots.fractions[0] = 0;
    dots.fractions[1] = 0.5;
    drawn.setupForDraw();
    drawn.setSurf(floor);
    ModelSpaceTarget target;
    drawn.drawPatternDestructive(target, 0, 0, false, nullptr);
    ASSERT_FALSE(target.pointLists.empty());
    EXPECT_TRUE(target.lines.empty());
    for (const auto& list : target.pointLists) {
        ASSERT_EQ(list.size(), 2u);
        EXPECT_NEAR(list[0].getY(), 1, 1e-9);
        EXPECT_NEAR(list[1].getY(), 1, 1e-9);
    }
}
