// layerSelect: which layer is made current, which line attributes follow the layer and which are set, the
// pen that is stacked, and what destruction puts back.

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/DrawingContext/LineProperties.h"
#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Layer/LayerObject.h"

namespace drawing_context_test {

using Calls = std::vector<std::string>;

// An object on a layer, without line attributes of its own.
class PlainObject : public LayerObject
{
public:
    explicit PlainObject(int layer) : mLayer(layer) {}

protected:
    LayerID getRawLayerIndex() const override { return mLayer; }

private:
    LayerID mLayer;
};

// An object on a layer with its own line attributes.
class LinedObject : public PlainObject, public LineProperties
{
public:
    LinedObject(int layer, std::int16_t weight, std::int16_t style, bool defaultColour, RGBColor colour)
        : PlainObject(layer), mWeight(weight), mStyle(style), mDefaultColour(defaultColour), mColour(colour)
    {
    }

    std::int16_t getRawLineType() const override { return mStyle; }
    void setRawLineType(std::int16_t style) override { mStyle = style; }
    unsigned short getLineWidthBase(const layerSet&) const override { return 0; }
    RGBColor getLineColor(const LayerOwner&) override { return mColour; }
    unsigned short getLineType(const LayerOwner&) override { return static_cast<unsigned short>(mStyle); }
    void setRawLineWeight(std::int16_t weight) override { mWeight = weight; }
    unsigned short getLineWidth(const LayerOwner&) const override { return static_cast<unsigned short>(mWeight); }
    std::int16_t getRawLineWeight() const override { return mWeight; }
    bool isLineWeightFromLayer() const override { return mWeight == -1; }
    ColorInfo getColorInfo() const override { return ColorInfo(mColour, mDefaultColour); }
    void setColorInfo(const ColorInfo& colour) override { mColour = colour.getColorRGB(); }
    bool isDefaultColor() const override { return mDefaultColour; }
    void setDefaultColor(bool isDefault) override { mDefaultColour = isDefault; }

private:
    std::int16_t mWeight;
    std::int16_t mStyle;
    bool mDefaultColour;
    RGBColor mColour;
};

class LayerSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences();
        context.addLayer(0, RGBColor(0, 0, 0), 1, 0);
        context.addLayer(7, RGBColor(200, 0, 0), 3, 2);
        context.addLayer(9, RGBColor(0, 0, 200), 5, 4);
        context.addLayer(12, RGBColor(0, 90, 0), 6, 8);
    }

    static const RGBColor& byLayer() { return drawingContext::layerSelect::byLayerColor(); }

    TestLayerLookup lookup;
    TestContext context;
};

TEST_F(LayerSelectorTest, ByLayerSelectionFollowsTheLayerAndRestoresEverything)
{
    {
        const drawingContext::layerSelect select(context, LayerID(7));
        EXPECT_EQ(context.getLineColor(), RGBColor(200, 0, 0));
        EXPECT_EQ(select.getLineWeight(), 3);
        EXPECT_EQ(select.getLineStyle(), 2);
    }
    EXPECT_EQ(context.calls,
              (Calls{"setCachedLayerSelect(null)", "pushLayer(7)", "selectLayer(7,)", "setLayerNameExt()",
                     "setLineColorIsByLayer(1)", "setLineWeightIsByLayer(1)", "setLineStyleIsByLayer(1)",
                     "stackPen(2,200,0,0,3,0)",
                     "popLayer", "unstackPen", "setLineStyle(0)", "setLineColor(0,0,0)", "setLineWeight(1)",
                     "setLayerNameExt()", "selectLayer(0,)"}));
    EXPECT_EQ(context.getNumLayerSelects(), 0);
}

TEST_F(LayerSelectorTest, ValuesEqualToTheLayersFollowTheLayerAndOthersAreSet)
{
    const drawingContext::layerSelectCacheScope scope(context);
    context.calls.clear();
    const drawingContext::layerSelect select(context, LayerID(7), 3, 6, RGBColor(200, 0, 0));
    EXPECT_EQ(context.calls, (Calls{"pushLayer(7)", "selectLayer(7,)", "setLayerNameExt()", "setLineColorIsByLayer(1)",
                                    "setLineWeightIsByLayer(1)", "setLineStyle(6)", "stackPen(6,200,0,0,3,0)"}));
}

TEST_F(LayerSelectorTest, SelectingWhatIsAlreadyInForceChangesAndRestoresNothing)
{
    const drawingContext::layerSelectCacheScope scope(context);
    const drawingContext::layerSelect outer(context, LayerID(7));
    context.calls.clear();
    {
        const drawingContext::layerSelect same(context, LayerID(7), 3, 2, RGBColor(200, 0, 0));
        const drawingContext::layerSelect sameByColour(context, LayerID(7), 3, 2, RGBDefaultColor(RGBColor(200, 0, 0)));
    }
    EXPECT_TRUE(context.calls.empty()) << context.calls.front();
}

TEST_F(LayerSelectorTest, WithoutAnActiveSelectionTheCurrentLayerIsStillPushed)
{
    const drawingContext::layerSelectCacheScope scope(context);
    context.calls.clear();
    const drawingContext::layerSelect select(context, LayerID(0), 1, 0, RGBColor(0, 0, 0));
    EXPECT_EQ(context.calls.front(), "pushLayer(0)");
}

TEST_F(LayerSelectorTest, NameExtensionPassesTheArgumentsAsTheyAre)
{
    const drawingContext::layerSelectCacheScope scope(context);
    context.calls.clear();
    {
        const drawingContext::layerSelect select(context, LayerID(7), "-plot");
    }
    const Calls expectedSelection{"pushLayer(7)", "selectLayer(7,-plot)", "setLayerNameExt(-plot)",
                                  "setLineColor(0,0,0,byLayer)", "setLineWeight(65535)", "setLineStyle(65535)"};
    EXPECT_EQ(Calls(context.calls.begin(), context.calls.begin() + 6), expectedSelection);
    EXPECT_EQ(context.calls.back(), "selectLayer(0,)");
}

TEST_F(LayerSelectorTest, UnderAnOverrideTheCurrentLayerIsSelectedWithTheRequestedLayersLook)
{
    for (const bool exportOverride : {true, false}) {
        TestContext overridden;
        overridden.layers = context.layers;
        overridden.exportOverride = exportOverride;
        overridden.refDisplay = !exportOverride;
        overridden.exportLayer = 12;
        const drawingContext::layerSelectCacheScope scope(overridden);
        overridden.calls.clear();
        {
            const drawingContext::layerSelect byLayerArguments(overridden, LayerID(7));
            const drawingContext::layerSelect ownArguments(overridden, LayerID(9), 4, 1, RGBColor(1, 1, 1));
        }
        const Calls expectedStart{"pushLayer(7)", "selectLayer(12,)", "setLayerNameExt()", "setLineColor(200,0,0)",
                                  "setLineWeight(3)", "setLineStyle(2)", "stackPen(2,200,0,0,3,0)",
                                  "pushLayer(9)", "selectLayer(12,)", "setLayerNameExt()", "setLineColor(1,1,1)",
                                  "setLineWeight(4)", "setLineStyle(1)", "stackPen(1,1,1,1,4,0)"};
        EXPECT_EQ(Calls(overridden.calls.begin(), overridden.calls.begin() + 14), expectedStart)
            << (exportOverride ? "export override" : "reference display");
    }
}

TEST_F(LayerSelectorTest, OutputWithoutColourStacksAGreyOrBlackPenAndKeepsTheLineColour)
{
    struct Case
    {
        bool grey;
        std::string pen;
    };
    for (const Case& c : {Case{true, "stackPen(2,60,60,60,3,0)"}, Case{false, "stackPen(2,0,0,0,3,0)"}}) {
        context.colorOutput = false;
        context.grayscaleOutput = c.grey;
        context.calls.clear();
        const drawingContext::layerSelect select(context, LayerID(7));
        EXPECT_EQ(context.calls.back(), c.pen);
        EXPECT_EQ(context.getLineColor(), RGBColor(200, 0, 0));
    }
}

TEST_F(LayerSelectorTest, MovingFeedbackIsDrawnInTheMovingColour)
{
    context.setMoving(true);
    context.calls.clear();
    const drawingContext::layerSelect select(context, LayerID(9));
    EXPECT_EQ(context.calls.back(), "stackPen(4,96,96,96,5,0)");
}

TEST_F(LayerSelectorTest, ObjectsSelectTheirLayerWithTheirOwnLineAttributes)
{
    const drawingContext::layerSelectCacheScope scope(context);
    PlainObject plain(9);
    LinedObject ownColour(9, -1, 4, false, RGBColor(1, 2, 3));
    LinedObject layerColour(7, 8, -1, true, RGBColor(1, 2, 3));
    context.calls.clear();

    {
        const drawingContext::layerSelect select(context, plain);
    }
    EXPECT_EQ(Calls(context.calls.begin() + 3, context.calls.begin() + 7),
              (Calls{"setLineColorIsByLayer(1)", "setLineWeightIsByLayer(1)", "setLineStyleIsByLayer(1)",
                     "stackPen(4,0,0,200,5,0)"}));
    context.calls.clear();
    {
        const drawingContext::layerSelect select(context, ownColour);
    }
    EXPECT_EQ(Calls(context.calls.begin() + 3, context.calls.begin() + 7),
              (Calls{"setLineColor(1,2,3)", "setLineWeightIsByLayer(1)", "setLineStyleIsByLayer(1)",
                     "stackPen(4,1,2,3,5,0)"}));
    context.calls.clear();
    {
        const drawingContext::layerSelect select(context, layerColour);
    }
    EXPECT_EQ(Calls(context.calls.begin(), context.calls.begin() + 7),
              (Calls{"pushLayer(7)", "selectLayer(7,)", "setLayerNameExt()", "setLineColorIsByLayer(1)",
                     "setLineWeight(8)", "setLineStyleIsByLayer(1)", "stackPen(2,200,0,0,8,0)"}));
}

TEST_F(LayerSelectorTest, AParkedSelectionIsRestoredBeforeANewOneOutsideACacheScope)
{
    {
        const drawingContext::layerSelectCacheScope scope(context);
        context.setCachedLayerSelect(new drawingContext::layerSelect(context, LayerID(7)));
    }
    context.calls.clear();
    const drawingContext::layerSelect select(context, LayerID(9));
    EXPECT_EQ(Calls(context.calls.begin(), context.calls.begin() + 4),
              (Calls{"setCachedLayerSelect(null)", "popLayer", "unstackPen", "setLineStyle(0)"}));
    EXPECT_EQ(context.getNumLayerSelects(), 1);
    EXPECT_EQ(context.getCurrentLayer(), LayerID(9));
}

} // namespace drawing_context_test
