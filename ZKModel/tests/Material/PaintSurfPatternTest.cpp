#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "ZKCommon/DrawingContext/Draw3DContext.h"
#include "ZKCommon/DrawingContext/GDI3DContext.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Pattern/MaterialPatternSizes.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Pattern/PaintPattern.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace paint_surf_pattern_test {

// A 3-D context that records what a face pattern asks of it. It takes model-space points when asked to, so
// drawn pieces arrive here instead of at a device.
class RecordingContext : public GatherPatterns3DContext
{
public:
    bool getThickLines() const override { return thickLines; }
    bool takesLineColors() const override { return lineColors; }
    bool isRenderingContext() const override { return rendering; }
    double getLineWeightScale() const override { return weightScale; }
    void selectPatternPen(unsigned short width, const RGBColor& colour) override
    {
        pens.emplace_back(width, colour);
    }
    void releasePatternPen() override { ++releases; }
    bool drawsPointsIn3D() const override { return true; }
    void drawLine3D(const Location3&, const Location3&) override
    {
        ++linesDrawn;
        weightWhileDrawing = getLineWeight();
        colourWhileDrawing = getLineColor();
    }

    bool thickLines = false;
    bool lineColors = true;
    bool rendering = false;
    double weightScale = 1.0;
    std::vector<std::pair<unsigned short, RGBColor>> pens;
    int releases = 0;
    int linesDrawn = 0;
    unsigned short weightWhileDrawing = 0;
    RGBColor colourWhileDrawing{0, 0, 0};
};

// The length one unit of a custom pattern stands for when the material gives none.
double customUnit()
{
    return 12.0 * sm_inch * sm_frac;
}

// A material with a pattern of its own: horizontal lines 100 apart (well above the whole units that a device
// context rounds to).
matDesc lineMaterial(short angle)
{
    auto lines = std::make_unique<pattern>();
    patternData& data = lines->getPatternData();
    data.resize(1);
    data.dashes[0] = 1;
    data.periods[0] = 1;
    data.spacings[0] = 1;
    data.lineKinds[0] = patternData::continuous;
    matDesc material;
    material.setPatternKind(matDesc::firstCustomPatternKind);
    material.setPattern(std::move(lines), true);
    material.setPatternAngle(angle);
    material.setPatternScale(100 / customUnit());
    return material;
}

// A square floor face (seen from above) of the given side, its corner at the origin.
Face floorFace(double side)
{
    const std::vector<Location3> loop{{0, 0, 0}, {0, side, 0}, {side, side, 0}, {side, 0, 0}};
    Face face(4);
    for (unsigned i = 0; i < 4; ++i)
        face.setVertex(i, loop[i]);
    face.logExtSurface();
    return face;
}

// The direction of a line in the plan, in whole degrees from 0 up to 180.
long planDirection(const PlotLine3D& line)
{
    const double degrees = std::atan2(line.getEnd().getY() - line.getStart().getY(),
                                      line.getEnd().getX() - line.getStart().getX()) *
                           180 / std::numbers::pi;
    return (std::lround(degrees) % 180 + 180) % 180;
}

TEST(PaintSurfPatternTest, ATurnedFaceTurnsThePatternAQuarterTowardsTheLevel)
{
    struct Case
    {
        bool turned;
        short angle;
        long direction;
    };
    const Case cases[] = {{true, 0, 90}, {true, 120, 30}, {true, -45, 45}, {true, -120, 60}, {false, 120, 120}};
    for (const Case& c : cases) {
        Face face = floorFace(750);
        face.setRotateTexture(c.turned);
        GatherPatterns3DContext gather;
        std::vector<PlotLine3D> lines;
        paintSurfPattern(gather, face, lineMaterial(c.angle), nullptr, lines, true, transform3(), 1);
        ASSERT_FALSE(face.getPatternMirrored());
        ASSERT_FALSE(lines.empty()) << c.angle;
        for (const PlotLine3D& line : lines)
            EXPECT_EQ(planDirection(line), c.direction) << "angle " << c.angle << " turned " << c.turned;
    }
}

TEST(PaintSurfPatternTest, ThePenColourAndWeightFollowTheContextAndAreRestored)
{
    struct Case
    {
        const char* name;
        int mode;
        bool thickLines;
        bool lineColors;
        bool rendering;
        std::vector<std::pair<unsigned short, RGBColor>> pens;
        unsigned short weightWhileDrawing;
        RGBColor colourWhileDrawing;
        RGBColor colourAfter;
    };
    // Pattern colour (200, 100, 0) shaded by step 2 at the default contrast: each channel less 5/64 of itself.
    const RGBColor shaded(184, 92, 0);
    const RGBColor previous(1, 2, 3);
    const Case cases[] = {
        {"weights at scale 2", 1, true, true, false, {{6, shaded}}, 3, shaded, previous},
        {"weights only in mode 1", 0, true, true, false, {{0, shaded}}, 7, shaded, previous},
        {"thin lines", 1, false, true, false, {{0, shaded}}, 7, shaded, previous},
        {"one colour: black, no pen", 1, false, false, false, {}, 7, RGBColor(0, 0, 0), previous},
        {"rendering keeps the pattern's", 1, false, true, true, {{0, shaded}}, 7, shaded, shaded},
    };
    for (const Case& c : cases) {
        matDesc material = lineMaterial(0);
        material.setPatternColor(RGBColor(200, 100, 0));
        material.setPatternWeight(3);
        Face face = floorFace(350);
        face.setShadeIndex(2);
        RecordingContext context;
        context.thickLines = c.thickLines;
        context.lineColors = c.lineColors;
        context.rendering = c.rendering;
        context.weightScale = 2.0;
        context.setLineWeight(7);
        context.setLineColor(previous);
        context.setLineStyle(4);
        std::vector<PlotLine3D> lines;
        paintSurfPattern(context, face, material, nullptr, lines, false, transform3(), c.mode);
        EXPECT_GT(context.linesDrawn, 0) << c.name;
        EXPECT_TRUE(lines.empty()) << c.name;
        EXPECT_EQ(context.pens, c.pens) << c.name;
        EXPECT_EQ(context.releases, 1) << c.name;
        EXPECT_EQ(context.weightWhileDrawing, c.weightWhileDrawing) << c.name;
        EXPECT_EQ(context.colourWhileDrawing, c.colourWhileDrawing) << c.name;
        EXPECT_EQ(context.getLineColor(), c.colourAfter) << c.name;
        EXPECT_EQ(context.getLineStyle(), 0) << c.name;
        if (!c.rendering) {
            EXPECT_EQ(context.getLineWeight(), 7) << c.name;
        }
    }
}

TEST(PaintSurfPatternTest, CollectedLinesAreAppendedInTheUnshadedPatternColourWithoutAPen)
{
    matDesc material = lineMaterial(0);
    material.setPatternColor(RGBColor(200, 100, 0));
    Face face = floorFace(350);
    face.setShadeIndex(2);
    GatherPatterns3DContext context;
    std::vector<PlotLine3D> lines{PlotLine3D(Location3(-1, -1, -1), Location3(-2, -2, -2))};
    paintSurfPattern(context, face, material, nullptr, lines, true, transform3(), 0);
    // The earlier line, then pattern lines at 0 (along the face's edge), 100, 200 and 300.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.front().getStart().getX(), -1);
    EXPECT_EQ(context.getLineColor(), RGBColor(0, 0, 0));

    class PenWatch : public GatherPatterns3DContext
    {
    public:
        void selectPatternPen(unsigned short, const RGBColor&) override { ++selected; }
        int selected = 0;
    } watched;
    std::vector<PlotLine3D> more;
    paintSurfPattern(watched, face, material, nullptr, more, true, transform3(), 0);
    EXPECT_EQ(watched.selected, 0);
    EXPECT_EQ(more.size(), 4u);
}

TEST(PaintSurfPatternTest, MaterialsWithoutAPatternLeaveTheContextAlone)
{
    matDesc plain;
    plain.setPatternKind(MaterialPatternSizes::framing);
    matDesc customWithout;
    customWithout.setPatternKind(matDesc::firstCustomPatternKind);
    for (const matDesc* material : {&plain, &customWithout}) {
        Face face = floorFace(100);
        RecordingContext context;
        context.setLineStyle(4);
        std::vector<PlotLine3D> lines;
        paintSurfPattern(context, face, *material, nullptr, lines, true, transform3(), 1);
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(context.releases, 0);
        EXPECT_EQ(context.getLineStyle(), 4);
    }
}

TEST(PaintSurfPatternTest, AFacePatternIsPaintedOnTheDeviceInsideTheFace)
{
    if (!testsupport::ensureWxApp())
        GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
    namespace support = wind_context_test_support;
    support::registerWindowPreferences();
    support::WhiteBitmap surface(60, 60);
    support::TestView view;
    windContext context(view, surface.dc);
    // Lines 8 device units apart over a face from 10 to 50 (the face's x and y are device x and y).
    matDesc material = lineMaterial(0);
    material.setPatternColor(RGBColor(255, 0, 0));
    material.setPatternScale(8 / customUnit());
    Face face(4);
    const std::vector<Location3> loop{{10, 10, 0}, {10, 50, 0}, {50, 50, 0}, {50, 10, 0}};
    for (unsigned i = 0; i < 4; ++i)
        face.setVertex(i, loop[i]);
    face.logExtSurface();
    GDI3DContext adapter(context);
    std::vector<PlotLine3D> lines;
    paintSurfPattern(adapter, face, material, nullptr, lines, false, transform3(), 0);

    constexpr std::uint32_t red = 0x0000FF;
    HDC device = context.getLegacyDC();
    for (int row : {16, 24, 32, 40, 48})
        EXPECT_EQ(support::countColour(device, RECT{10, row, 51, row + 1}, red), 41) << row;
    EXPECT_EQ(support::countColour(device, RECT{0, 0, 60, 60}, red), 5 * 41);
    EXPECT_TRUE(lines.empty());
}

} // namespace paint_surf_pattern_test
