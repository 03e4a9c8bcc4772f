// The extension line of a mark in each of its forms, the layout of dimension numbers, and what a mark draws and
// covers.

#include <gtest/gtest.h>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_mark_draw_test {

using dimension_test_support::markAt;

void expectNear(const location& actual, double x, double y)
{
    EXPECT_NEAR(actual.pGetx(), x, 1e-9);
    EXPECT_NEAR(actual.pGety(), y, 1e-9);
}

// A 100 long line along +x (its right side is -y) in the document of a plan with dimension defaults (gap 4,
// overhang 5, fixed length 6, no stretching).
class dimenMarkDrawTest : public number_text_test_support::NumberTextTest
{
protected:
    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimenLine line{pvector(location(0, 0), location(100, 0))};
    const devTrans transform;
};

TEST_F(dimenMarkDrawTest, TheExtensionLineTakesTheMarksOwnSettingsOrTheDefaults)
{
    struct Case
    {
        const char* name;
        double beside;
        bool stretch;
        bool useDefaults;
        double y0, y1;
    };
    const double in = sm_in;
    for (const Case& c : {
             Case{"stretched to 3 in short of the point", 10 * in, true, false, 3 * in, -7 * in},
             Case{"too close to stretch", 2 * in, true, false, 3 * in, -3 * in},
             Case{"object on the left", -10 * in, false, false, -3 * in, 3 * in},
             Case{"the defaults' gap, overhang and fixed length", 10.0, true, true, 5.0, -6.0},
         }) {
        SCOPED_TRACE(c.name);
        dimenMark mark = markAt(40, c.beside);
        mark.setStretch(c.stretch);
        mark.setUseDefaultExt(c.useDefaults);
        pvector extension;
        mark.getPVector(&plan, transform, line, extension);
        expectNear(extension.getLoc(0), 40, c.y0);
        expectNear(extension.getLoc(1), 40, c.y1);
    }
}

TEST_F(dimenMarkDrawTest, OldExtensionLinesIgnoreTheMarksSettings)
{
    struct Case
    {
        bool shortLines;
        double beside;
        double y0, y1;
    };
    const double in = sm_in;
    defaults.current->legacyExtensionLines = true;
    for (const Case& c : {Case{true, 20 * in, 3 * in, -3 * in}, Case{false, 20 * in, 3 * in, -15 * in},
                          Case{false, -20 * in, 15 * in, -3 * in}, Case{false, 1 * in, 3 * in, -3 * in}}) {
        SCOPED_TRACE(testing::Message() << c.shortLines << " " << c.beside);
        defaults.current->shortExtensionLines = c.shortLines;
        pvector extension;
        markAt(40, c.beside).getPVector(&plan, transform, line, extension);
        expectNear(extension.getLoc(0), 40, c.y0);
        expectNear(extension.getLoc(1), 40, c.y1);
    }
}

TEST_F(dimenMarkDrawTest, NumbersAreLaidOutAtTheTransformsScale)
{
    const devTrans doubled(200, 200, 100, 100);
    const double scale = doubled.devOvrLog();
    EXPECT_DOUBLE_EQ(dimenMark::calcTempNumSize(doubled), 12.0 / scale);
    struct Case
    {
        bool clamp;
        double height, gap;
    };
    const double size = 100.0 / scale;
    for (const Case& c : {Case{true, size / 2, 1.5 * sm_in}, Case{false, size, 3 * sm_in}}) {
        double height = 0, gap = 0, offset = 0;
        dimFontPrep(doubled, size, height, gap, offset, c.clamp);
        EXPECT_DOUBLE_EQ(height, c.height) << c.clamp;
        EXPECT_DOUBLE_EQ(gap, c.gap) << c.clamp;
        EXPECT_DOUBLE_EQ(offset, 5 * sm_in) << c.clamp;
    }
    double height = 0, gap = 0, offset = 0;
    dimFontPrep(doubled, 20.0 / scale, height, gap, offset, true);
    EXPECT_DOUBLE_EQ(height, 20.0 / scale) << "small numbers are not clamped";
}

// Keeps the segments it is asked to draw.
class SegmentContext : public drawing_context_test::TestContext
{
public:
    void drawLine(const location& from, const location& to) override { segments.emplace_back(from, to); }
    std::vector<std::pair<location, location>> segments;
};

TEST_F(dimenMarkDrawTest, AMarkOnTheLineDrawsNoExtension)
{
    SegmentContext context;
    markAt(40, 0.0).drawExtension(&plan, context, line);
    EXPECT_TRUE(context.segments.empty());
    dimenMark mark = markAt(40, 10 * sm_in);
    mark.setUseDefaultExt(false);
    mark.drawExtension(nullptr, context, line);
    ASSERT_EQ(context.segments.size(), 1u);
    expectNear(context.segments[0].first, 40, 3 * sm_in);
    expectNear(context.segments[0].second, 40, -7 * sm_in);
}

TEST_F(dimenMarkDrawTest, TheExtensionBoxCoversTheLineAndTheCentrelineSymbol)
{
    dimenMark mark = markAt(40, 10 * sm_in);
    mark.setUseDefaultExt(false);
    EXPECT_FALSE(mark.getExtensionBox(line, transform).isGood()) << "no plan: empty";
    line.setBasePlanPtr(&plan);
    const BoundingBox plain = mark.getExtensionBox(line, transform);
    EXPECT_DOUBLE_EQ(plain.getYmax(), 3 * sm_in);
    EXPECT_DOUBLE_EQ(plain.getYmin(), -7 * sm_in);
    EXPECT_DOUBLE_EQ(plain.getXmin(), 40);

    mark.setIsCenterline(true);
    const double h = line.getNumberHeightFor(plan);
    const BoundingBox withSymbol = mark.getExtensionBox(line, transform);
    // "C" stands 2.25 h + 3 in beyond the line, on the side away from the object.
    EXPECT_DOUBLE_EQ(withSymbol.getYmax(), 2.25 * h + 3 * sm_in + 1.25 * h);
    EXPECT_DOUBLE_EQ(withSymbol.getXmin(), 40 - h);
    EXPECT_DOUBLE_EQ(withSymbol.getXmax(), 40 + 0.25 * h + h);
    line.setBasePlanPtr(nullptr);
}

} // namespace dimen_mark_draw_test
