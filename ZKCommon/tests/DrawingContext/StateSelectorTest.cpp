// The state and bracket selectors: each saves one setting, sets it, and puts the saved value back; the
// bracket selectors call a begin operation and its end.

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/DrawingContext/BracketSelectors.h"
#include "ZKCommon/DrawingContext/StateSelectors.h"

namespace drawing_context_test {

using Calls = std::vector<std::string>;

class StateSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences();
        context.addLayer(0, RGBColor(), 1, 0);
    }

    TestContext context;
};

TEST_F(StateSelectorTest, LockSelectLocksAndDropsTheParkedSelectionOutsideACacheScope)
{
    context.setLocked(false);
    context.calls.clear();
    {
        const drawingContext::lockSelect lock(context);
        EXPECT_TRUE(context.isLocked());
    }
    EXPECT_EQ(context.calls, (Calls{"setCachedLayerSelect(null)", "setLocked(1)", "setCachedLayerSelect(null)",
                                    "setLocked(0)"}));
}

TEST_F(StateSelectorTest, LockSelectKeepsTheParkedSelectionInsideACacheScope)
{
    const drawingContext::layerSelectCacheScope scope(context);
    context.setLocked(true);
    context.calls.clear();
    {
        const drawingContext::lockSelect lock(context);
    }
    EXPECT_EQ(context.calls, (Calls{"setLocked(1)", "setLocked(1)"}));
}

TEST_F(StateSelectorTest, CacheScopeAndTwoDimensionalOnlyNestAndRestore)
{
    {
        const drawingContext::layerSelectCacheScope outer(context);
        const drawingContext::Draw2DOnlySelector only2D(context, true);
        {
            const drawingContext::layerSelectCacheScope inner(context);
            const drawingContext::Draw2DOnlySelector all(context, false);
            EXPECT_FALSE(context.getDraw2DOnly());
        }
        EXPECT_TRUE(context.getCacheInScope());
        EXPECT_TRUE(context.getDraw2DOnly());
    }
    EXPECT_FALSE(context.getCacheInScope());
    EXPECT_FALSE(context.getDraw2DOnly());
}

TEST_F(StateSelectorTest, TransformSelectPutsTheSavedTransformBack)
{
    const devTrans original(400, 300, 400, 300);
    context.setDevTrans(original);
    {
        const drawingContext::transformSelect keep(context);
        const drawingContext::transformSelect zoomed(context, devTrans(800, 600, 100, 100));
        EXPECT_NE(context.getDevTrans().getScaleX(), original.getScaleX());
    }
    EXPECT_EQ(context.getDevTrans().getScaleX(), original.getScaleX());
    EXPECT_EQ(context.getDevTrans().getScaleY(), original.getScaleY());
}

TEST_F(StateSelectorTest, MovingSelectStacksTheMovingColourWithTheContextsWeight)
{
    context.setLineWeight(4);
    context.calls.clear();
    {
        const drawingContext::MovingSelect moving(context, false);
        EXPECT_TRUE(context.isMoving());
    }
    EXPECT_EQ(context.calls, (Calls{"setMoving(1)", "setCachedLayerSelect(null)", "stackPen(0,96,96,96,4,0)",
                                    "unstackPen", "setMoving(0)"}));
}

TEST_F(StateSelectorTest, MovingSelectTakesWhatItIsGiven)
{
    const RGBColor green(0, 200, 0);
    {
        const drawingContext::layerSelectCacheScope scope(context);
        context.calls.clear();
        const drawingContext::MovingSelect styled(context, 3, true);
        const drawingContext::MovingSelect coloured(context, 2, green, false);
        const drawingContext::MovingSelect weighted(context, 1, 9, green, true);
        EXPECT_EQ(context.calls, (Calls{"setMoving(1)", "stackPen(3,96,96,96,1,1)", "setMoving(1)",
                                        "stackPen(2,0,200,0,1,0)", "setMoving(1)", "stackPen(1,0,200,0,9,1)"}));
    }
    EXPECT_FALSE(context.isMoving());
}

TEST_F(StateSelectorTest, MovingColourFollowsThePreference)
{
    registerDrawingPreferences(0, RGBColor(1, 2, 3));
    const drawingContext::layerSelectCacheScope scope(context);
    context.calls.clear();
    const drawingContext::MovingSelectXORDraw moving(context, 5);
    EXPECT_EQ(context.calls, (Calls{"setMoving(1)", "stackPen(5,1,2,3,1,1)"}));
}

TEST_F(StateSelectorTest, MovingSelectXORDrawAlwaysAsksForTheXorPen)
{
    const drawingContext::layerSelectCacheScope scope(context);
    context.calls.clear();
    {
        const drawingContext::MovingSelectXORDraw plain(context);
        const drawingContext::MovingSelectXORDraw weighted(context, 7, 2, RGBColor(5, 5, 5));
    }
    EXPECT_EQ(context.calls, (Calls{"setMoving(1)", "stackPen(0,96,96,96,1,1)", "setMoving(1)",
                                    "stackPen(7,5,5,5,2,1)", "unstackPen", "setMoving(1)", "unstackPen",
                                    "setMoving(0)"}));
}

TEST_F(StateSelectorTest, BracketSelectorsOpenAndCloseTheirGroups)
{
    context.setPolylineMask(6);
    context.calls.clear();
    {
        const drawingContext::exportLayerOverride exportLayer(context, LayerID(-12));
        const drawingContext::polylineWrapper polyline(context, true);
        const drawingContext::polylineWrapperMask mask(context);
        context.setPolylineMask(0);
        const drawingContext::textBoxWrapper textBox(context);
    }
    EXPECT_EQ(context.calls, (Calls{"pushExportOverrideLayer(-12)", "beginPolyline(1)", "setPolylineMask(0)",
                                    "setPolylineMask(6)", "endPolyline", "popExportOverrideLayer"}));
}

} // namespace drawing_context_test
