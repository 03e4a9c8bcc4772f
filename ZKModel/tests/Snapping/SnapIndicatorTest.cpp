// Snap indicators: the glyphs of snap kinds in device pixels, the indicator and extension pens, the
// extension line to the target with its right-angle mark, and extension lines with grid ticks. Drawn
// through a recording device and context.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/Edit/editGrid.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Snapping/ClosestPointSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingExtensionCircle.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace snap_indicator_test {

std::string pixel(const POINT& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// Records the pens that reach the device and the device segments drawn (end pixel excluded).
class GlyphDevice : public LegacyDeviceContext
{
public:
    std::vector<std::string> pens;
    std::vector<std::string> lines;

protected:
    void applyPen(const LOGPEN& pen) override
    {
        pens.push_back(std::to_string(pen.lopnStyle) + " " + std::to_string(pen.lopnWidth.x) + " " +
                       drawing_context_test::colourText(RGBColor(pen.lopnColor)));
    }
    void drawDeviceLine(const POINT& from, const POINT& to) override { lines.push_back(pixel(from) + " " + pixel(to)); }
};

// A context that records its lines in device coordinates, with the line style and line scale at the time.
class LineContext : public drawing_context_test::TestContext
{
public:
    struct DrawnLine
    {
        location from;
        location to;
        unsigned short style;
        double scale;
    };
    void drawLine(const location& from, const location& to) override
    {
        drawn.push_back({toDevice(from), toDevice(to), getLineStyle(), getLineWeightScale()});
    }
    std::vector<DrawnLine> drawn;
};

class SnapIndicatorTest : public ::testing::Test
{
protected:
    SnapIndicatorTest()
        : mSavedSize(editingData::getEditData().indicatorSize)
    {
        drawing_context_test::registerDrawingPreferences();
        editingData::getEditData().indicatorSize = 6;
        context.device = &device;
        context.useLineWeights = false;
        device.pens.clear();
    }
    ~SnapIndicatorTest() override
    {
        editingData::getEditData().indicatorSize = mSavedSize;
        drawing_context_test::registerDrawingPreferences();
    }

    static void setMinimumLineWeight(unsigned short weight) { drawing_context_test::registerDrawingPreferences(weight); }

    // A point of the plain view seen at the device point (the view maps one to one).
    static Location3 atDevice(double x, double y) { return Location3(x, y, 0.0); }

    std::shared_ptr<SnappingExtensionLine> extensionAt(double x, double y)
    {
        auto extension = std::make_shared<SnappingExtensionLine>();
        extension->getAnchor().setSurface(Surface());
        extension->getAnchor().setPoint3D(atDevice(x, y));
        return extension;
    }

    std::vector<std::string> linesOf(SnapIndicatorDrawHelper::Glyph glyph, location const& at)
    {
        device.lines.clear();
        SnapIndicatorDrawHelper::drawGlyph(glyph, at, context);
        return device.lines;
    }

    snap_test_support::SnapEnvironment environment{12};
    snap_test_support::PlainView view;
    GlyphDevice device;
    LineContext context;

private:
    std::int32_t mSavedSize;
};

const std::string kRed = "255,0,0";
const std::string kBlue = "0,0,255";

TEST_F(SnapIndicatorTest, GlyphsSpanTheIndicatorSizeAroundTheRoundedTarget)
{
    using Glyph = SnapIndicatorDrawHelper::Glyph;
    const location at(100.4, 49.6); // rounds to (100, 50)
    const std::vector<std::pair<Glyph, std::vector<std::string>>> cases = {
        {Glyph::kSquare, {"93,43 107,43", "107,43 107,57", "107,57 93,57", "93,57 93,43"}},
        {Glyph::kTriangle, {"100,43 107,57", "107,57 93,57", "93,57 100,43"}},
        {Glyph::kDiamond, {"100,43 107,50", "107,50 100,57", "100,57 93,50", "93,50 100,43"}},
        {Glyph::kX, {"93,43 107,57", "107,43 93,57"}},
        {Glyph::kHourglass, {"93,43 107,57", "107,57 93,57", "93,57 107,43", "107,43 93,43"}},
        {Glyph::kPerpendicular, {"93,43 93,57", "93,57 107,57", "93,50 100,50", "100,50 100,57"}},
        {Glyph::kOrthogonal, {"96,46 104,46", "104,46 104,54", "104,54 96,54", "96,54 96,46", "93,50 107,50",
                              "100,43 100,57"}},
        {Glyph::kNone, {}},
    };
    for (auto const& [glyph, expected] : cases)
        EXPECT_EQ(expected, linesOf(glyph, at)) << static_cast<int>(glyph);
}

TEST_F(SnapIndicatorTest, RoundGlyphsKeepStraightPiecesBetweenTheirCorners)
{
    using Glyph = SnapIndicatorDrawHelper::Glyph;
    // The circle's box reaches 7 pixels out with corners of radius 6: one-pixel sides of length 2 remain.
    const std::vector<std::string> circle = linesOf(Glyph::kCircle, location(100.0, 50.0));
    ASSERT_GE(circle.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"99,43 101,43", "107,49 107,51", "101,57 99,57", "93,51 93,49"}),
              std::vector<std::string>(circle.begin(), circle.begin() + 4));
    // The anchor ring: c = 6 / 2 + 1 = 4, so the box reaches 5 pixels out.
    const std::vector<std::string> ring = linesOf(Glyph::kAnchorRing, location(100.0, 50.0));
    ASSERT_GE(ring.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"99,45 101,45", "105,49 105,51", "101,55 99,55", "95,51 95,49"}),
              std::vector<std::string>(ring.begin(), ring.begin() + 4));
    for (std::string const& line : ring) {
        const int x = std::stoi(line);
        EXPECT_TRUE(x >= 95 && x <= 105) << line;
    }
}

TEST_F(SnapIndicatorTest, AGlyphOfSizeZeroKeepsItsOnePixelMargin)
{
    editingData::getEditData().indicatorSize = 0;
    EXPECT_EQ((std::vector<std::string>{"9,19 11,21", "11,19 9,21"}),
              linesOf(SnapIndicatorDrawHelper::Glyph::kX, location(10.0, 20.0)));
}

TEST_F(SnapIndicatorTest, AlgorithmsDrawTheGlyphOfTheirKindWithTheIndicatorPen)
{
    const Location3 target = atDevice(20.0, 30.0);
    const std::vector<std::pair<std::shared_ptr<SnapAlgorithm>, std::size_t>> cases = {
        {std::make_shared<GenericSnapAlgorithm>(kEndPointSnap), 4},
        {std::make_shared<GenericSnapAlgorithm>(kObjectSnap), 4},
        {std::make_shared<IntersectionSnapAlgorithm>(), 2},
        {std::make_shared<GenericSnapAlgorithm>(kAngleSnap), 0},
        {std::make_shared<GenericSnapAlgorithm>(kGridSnap), 0},
        // Extension kinds are drawn by their extension, not by the algorithm.
        {std::make_shared<GenericSnapAlgorithm>(kEndPointPerpendicularSnap), 0},
    };
    for (auto const& [algorithm, lineCount] : cases) {
        device.lines.clear();
        device.pens.clear();
        algorithm->drawSnap(context, view.trans, target);
        EXPECT_EQ(lineCount, device.lines.size()) << algorithm->getSnapFilter();
        if (lineCount != 0) {
            EXPECT_EQ("0 1 " + kRed, device.pens.front()) << algorithm->getSnapFilter();
        }
    }
}

TEST_F(SnapIndicatorTest, PensAreAtLeastOnePixelAndFollowTheMinimumDisplayLineWeight)
{
    const std::vector<std::pair<unsigned short, int>> cases = {{0, 1}, {1, 1}, {3, 3}};
    for (auto const& [preference, width] : cases) {
        setMinimumLineWeight(preference);
        EXPECT_EQ(width, SnapIndicatorDrawHelper::penWidth()) << preference;
    }
}

TEST_F(SnapIndicatorTest, TheLineToTheTargetIsDottedAtOnePixelAndDashedWhenWider)
{
    struct Case
    {
        unsigned short minimumWeight;
        bool thickLines;
        unsigned short style;
        double scale;
        std::string pen;
    };
    const std::vector<Case> cases = {
        {0, false, 0, 1.0, "2 1 "},
        {3, false, 1, 0.75, "0 3 "},
        {3, true, 1, 3.0 / 96.0 * 0.5, "0 3 "},
    };
    const auto extension = extensionAt(10.0, 10.0);
    for (Case const& c : cases) {
        setMinimumLineWeight(c.minimumWeight);
        context.useLineWeights = c.thickLines;
        context.drawn.clear();
        device.pens.clear();
        extension->drawSnap(context, view.trans, kEndPointTangentSnap, location(40.0, 10.0));
        ASSERT_EQ(1u, context.drawn.size());
        EXPECT_EQ(location(40.0, 10.0), context.drawn[0].from);
        EXPECT_EQ(location(10.0, 10.0), context.drawn[0].to);
        EXPECT_EQ(c.style, context.drawn[0].style);
        EXPECT_DOUBLE_EQ(c.scale, context.drawn[0].scale);
        EXPECT_NE(device.pens.end(), std::find_if(device.pens.begin(), device.pens.end(), [&](std::string const& pen) {
                      return pen.rfind(c.pen, 0) == 0;
                  })) << c.minimumWeight;
        // Line style and scale are back afterwards.
        EXPECT_EQ(0, context.getLineStyle());
        EXPECT_DOUBLE_EQ(1.0, context.getLineWeightScale());
    }
}

TEST_F(SnapIndicatorTest, ARightAngleMarkNeedsTheTargetTwoPixelsBeyondTheIndicatorSize)
{
    const auto extension = extensionAt(100.0, 100.0);
    device.lines.clear();
    extension->drawSnap(context, view.trans, kEndPointPerpendicularSnap, location(107.0, 100.0));
    const std::vector<std::string> glyphOnly = device.lines;
    EXPECT_EQ(4u, glyphOnly.size());

    device.lines.clear();
    extension->drawSnap(context, view.trans, kEndPointPerpendicularSnap, location(108.0, 100.0));
    ASSERT_EQ(6u, device.lines.size());
    EXPECT_EQ("100,112 112,112", device.lines[4]);
    EXPECT_EQ("112,112 112,100", device.lines[5]);
}

TEST_F(SnapIndicatorTest, AChosenSnapDrawsItsGlyphAndWhatItsLiveObjectsShow)
{
    auto extension = extensionAt(0.0, 0.0);
    SnapToPoint snap;
    snap.setSnapToPoint(atDevice(30.0, 0.0));
    snap.setSnapToObject(extension.get(), 0);

    snap.drawSnapIndicator(context, view.trans);
    EXPECT_TRUE(device.lines.empty()) << "nothing without an algorithm";

    snap.setSnapAlgorithm(GenericSnapAlgorithm(kEndPointSnap));
    snap.drawSnapIndicator(context, view.trans);
    EXPECT_EQ(4u, device.lines.size());
    ASSERT_EQ(1u, context.drawn.size());
    EXPECT_EQ(location(30.0, 0.0), context.drawn[0].from);

    snap.setSnapAlgorithm(GenericSnapAlgorithm(kAngleSnap));
    device.lines.clear();
    context.drawn.clear();
    snap.drawSnapIndicator(context, view.trans);
    EXPECT_TRUE(device.lines.empty());
    EXPECT_TRUE(context.drawn.empty());

    snap.setSnapAlgorithm(GenericSnapAlgorithm(kMidPointSnap));
    extension.reset();
    snap.drawSnapIndicator(context, view.trans);
    EXPECT_EQ(3u, device.lines.size());
    EXPECT_TRUE(context.drawn.empty()) << "a deleted object draws nothing";
}

TEST_F(SnapIndicatorTest, AClosestPointSnapDrawsTheHourglassAndTheLineToItsReference)
{
    const ClosestPointSnapAlgorithm closest(atDevice(5.0, 5.0), Surface());
    closest.drawSnap(context, view.trans, atDevice(50.0, 5.0));
    EXPECT_EQ(4u, device.lines.size());
    ASSERT_EQ(1u, context.drawn.size());
    EXPECT_EQ(location(50.0, 5.0), context.drawn[0].from);
    EXPECT_EQ(location(5.0, 5.0), context.drawn[0].to);
}

class ExtensionLineTicksTest : public SnapIndicatorTest
{
protected:
    ExtensionLineTicksTest()
    {
        view.trans = devTrans(200.0, 100.0, 200.0, 100.0);
        grid.setSnapping(true);
    }

    // Draws the ray at angle 0 from the device point (10, 50) with grid multiples `spacing` pixels apart.
    void drawWithSpacing(double spacing)
    {
        grid.setLogicalSpacing(spacing);
        SnappingExtensionLine extension;
        extension.getAnchor().setSurface(Surface());
        extension.getAnchor().setPoint3D(view.trans.toLog(Location3(10.0, 50.0, 0.0)));
        extension.addAngle(0.0, kEndPointTangentSnap);
        extension.setGrid(&grid);
        extension.drawExtension(context, view.trans);
    }

    std::vector<LineContext::DrawnLine> ticks() const
    {
        return std::vector<LineContext::DrawnLine>(context.drawn.begin(), context.drawn.end() - 1);
    }

    editGrid grid;
};

TEST_F(ExtensionLineTicksTest, TicksAreTheSnapDistanceLongWhenMultiplesLieFarApart)
{
    drawWithSpacing(20.0);
    ASSERT_FALSE(context.drawn.empty());
    // The ray itself, from the border back to the anchor.
    EXPECT_NEAR(200.0, context.drawn.back().from.pGetx(), 1e-9);
    EXPECT_NEAR(10.0, context.drawn.back().to.pGetx(), 1e-9);
    const auto drawnTicks = ticks();
    ASSERT_EQ(9u, drawnTicks.size()); // at 10, 30, ... 170; the last multiple reached (190) gets none
    for (std::size_t i = 0; i < drawnTicks.size(); ++i) {
        EXPECT_NEAR(10.0 + 20.0 * i, drawnTicks[i].from.pGetx(), 1e-6);
        EXPECT_NEAR(12.0, std::fabs(drawnTicks[i].to.pGety() - drawnTicks[i].from.pGety()), 1e-6);
        EXPECT_NEAR(50.0, (drawnTicks[i].to.pGety() + drawnTicks[i].from.pGety()) / 2.0, 1e-6);
    }
}

TEST_F(ExtensionLineTicksTest, TicksShrinkWhenMultiplesLieCloseAndVanishBelowThreePixels)
{
    drawWithSpacing(5.0);
    const auto shortTicks = ticks();
    ASSERT_FALSE(shortTicks.empty());
    EXPECT_NEAR(2.0 * (6.0 * 2.0 / 7.0 + 1.0), std::fabs(shortTicks[0].to.pGety() - shortTicks[0].from.pGety()), 1e-6);

    context.drawn.clear();
    drawWithSpacing(2.0);
    EXPECT_EQ(1u, context.drawn.size()) << "only the ray";
}

TEST_F(SnapIndicatorTest, InAPerspectiveViewARayRunningAwayEndsAtItsVanishingPoint)
{
    // The ray runs along the viewing direction: it vanishes at the centre of the picture, where the parallel
    // rule would have carried it on to the border.
    devTrans3 camera(400.0, 300.0);
    camera.setPerspective(true);
    camera.recalculateProjectionTransform();
    const Vector3 ahead = camera.getEyeToCenterLog().getVector3().unitVector();
    const Vector3 side = cross(ahead, Vector3(0.0, 0.0, 1.0)).unitVector();
    const Location3 anchor = camera.getViewCenterLog() + side * 0.5;
    SnappingExtensionLine extension;
    extension.getAnchor().setSurface(Surface::makePlane(anchor, cross(ahead, side), ahead));
    extension.getAnchor().setParametric(location(0.0, 0.0));
    extension.addAngle(0.0, kEndPointTangentSnap);
    extension.drawExtension(context, camera);

    ASSERT_EQ(1u, context.drawn.size());
    EXPECT_NEAR(200.0, context.drawn[0].from.pGetx(), 1e-6);
    EXPECT_NEAR(150.0, context.drawn[0].from.pGety(), 1e-6);
    const Location3 start = camera.toDev(anchor);
    EXPECT_NEAR(start.getX(), context.drawn[0].to.pGetx(), 1e-6);
    EXPECT_NEAR(start.getY(), context.drawn[0].to.pGety(), 1e-6);
}

TEST_F(SnapIndicatorTest, AnExtensionCircleTicksItsAllowedAngles)
{
    view.trans = devTrans(200.0, 100.0, 200.0, 100.0);
    SnappingExtensionCircle circle;
    circle.getAnchor().setSurface(Surface());
    circle.getAnchor().setPoint3D(view.trans.toLog(Location3(100.0, 50.0, 0.0)));
    circle.setRadius(20.0);
    circle.setAllowedAngles({0.0});
    circle.drawExtension(context, view.trans);
    ASSERT_EQ(37u, context.drawn.size()); // 36 edges and one tick
    LineContext::DrawnLine const& tick = context.drawn.back();
    EXPECT_NEAR(114.0, tick.from.pGetx(), 1e-6);
    EXPECT_NEAR(126.0, tick.to.pGetx(), 1e-6);
    EXPECT_NEAR(50.0, tick.from.pGety(), 1e-6);
}

} // namespace snap_indicator_test
