// Drawing a block instance: the map in the device transform, the instance's attributes and fill passed to the
// items, nested instances, thinning of large blocks and a missing block.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/BlockTestSupport.h"

namespace cad_block_inst_draw_test {

using block_test_support::makeBlock;
using block_test_support::placeInstance;

using DrawLog = std::vector<std::string>;

// The test layers, with a layer set for the line-weight query of objects whose weight is their own.
class BlockLayerLookup : public drawing_context_test::TestLayerLookup
{
public:
    const layerSet& getLayerSet(const layerGroup&) const override { return mSet; }
    layerSet& getLayerSet(layerGroup&) const override { return mSet; }

private:
    mutable layerSet mSet;
};

// A context that draws inserted instances the way the window context does; its layer group is a placeholder
// that the lookup above never looks into.
class BlockContext : public drawing_context_test::TestContext
{
public:
    const layerGroup& getLayerGroup() const override { return reinterpret_cast<const layerGroup&>(mGroup); }
    layerGroup& getLayerGroup() override { return reinterpret_cast<layerGroup&>(mGroup); }

    BlockContext()
    {
        for (int layer : {0, 3, 5})
            addLayer(layer, RGBColor(0, 0, 0), 1, 0);
    }
    void insertBlock(cadBlockInst& instance) override { instance.drawBlock(*this, true); }

private:
    int mGroup = 0;
};

std::string pointText(const location& point)
{
    return "(" + std::to_string(std::lround(point.pGetx())) + "," + std::to_string(std::lround(point.pGety())) + ")";
}

// A CAD item that writes into the log how it was asked to draw, on which layer, and where the context's
// device transform puts the block point (1, 0).
class RecordingItem : public CADObject
{
public:
    RecordingItem(DrawLog& log, std::string name) : mLog(log), mName(std::move(name)) {}
    lobject* makeCopy() const override { return new RecordingItem(*this); }
    std::int16_t which() const override { return 701; }
    const pvector& getObjectPVector() const override { return mSegment; }
    void draw(drawingContext& dc) override
    {
        mLog.push_back("draw " + mName + " layer " + std::to_string(dc.getCurrentLayer().getValue()) + " at " +
                       pointText(dc.getDevTrans().toDev(location(1.0, 0.0))));
    }
    void adraw(drawingContext&) override { mLog.push_back("adraw " + mName); }

private:
    DrawLog& mLog;
    std::string mName;
    pvector mSegment;
};

// A filled box item (a box kind) that logs the fill style it is drawn with.
class RecordingBox : public BoxInterface
{
public:
    RecordingBox(DrawLog& log, std::uint16_t fillStyle) : mLog(log) { setFillType(fillStyle); }
    lobject* makeCopy() const override { return new RecordingBox(*this); }
    std::int16_t which() const override { return 296; }
    void draw(drawingContext&) override { mLog.push_back("draw fill " + std::to_string(getFillType())); }
    void adraw(drawingContext&) override { mLog.push_back("adraw fill " + std::to_string(getFillType())); }

private:
    DrawLog& mLog;
};

// A dimension line that notes the dimension default it is drawn with.
class RecordingDimension : public dimenLine
{
public:
    void draw(drawingContext&) override { drawnWith.push_back(getReferencedDimensionDefaultId()); }

    std::vector<cadBlockInst::DimensionDefaultId> drawnWith;
};

class CadBlockInstDrawTest : public ::testing::Test
{
protected:
    DrawLog log;
    BlockLayerLookup layers;
    BlockContext context;
    cadBlockInst instance;

    void SetUp() override
    {
        angleX::setupAngleX();
        giveOwnLine(instance, 3);
    }
    // The layer and a line of the instance's own, so that no layer table is needed to draw.
    static void giveOwnLine(cadBlockInst& target, int layer)
    {
        target.setLayer(LayerID(layer));
        target.setRawLineWeight(2);
        target.setRawLineType(0);
        target.setDefaultColor(false);
    }
    // Places the instance upright at (5, 7) at scale 1 over a block 10 x 4 holding the items.
    std::unique_ptr<cadBlock> blockWith(std::vector<CADObject*> items)
    {
        auto block = makeBlock(10.0, 4.0, std::move(items));
        instance.setBlock(block.get(), false);
        placeInstance(instance, location(5.0, 7.0), 0.0, 1.0, 10.0, 4.0);
        return block;
    }
    std::vector<CADObject*> namedItems(int count)
    {
        std::vector<CADObject*> items;
        for (int index = 0; index < count; ++index)
            items.push_back(new RecordingItem(log, std::to_string(index)));
        return items;
    }
    std::vector<std::string> drawnNames() const
    {
        std::vector<std::string> names;
        for (const std::string& entry : log)
            names.push_back(entry.substr(5, entry.find(' ', 5) - 5));
        return names;
    }
};

TEST_F(CadBlockInstDrawTest, ItemsDrawThroughTheInstanceMapOnTheInstanceLayer)
{
    auto block = blockWith(namedItems(1));
    instance.draw(context);
    EXPECT_EQ(log, DrawLog{"draw 0 layer 3 at (6,7)"});
    EXPECT_EQ(pointText(context.getDevTrans().toDev(location(1.0, 0.0))), "(1,0)") << "transform restored";
    EXPECT_EQ(context.getNumLayerSelects(), 0);
}

TEST_F(CadBlockInstDrawTest, OwnAttributesLetItemsDrawThemselves)
{
    auto block = blockWith({new RecordingItem(log, "0"), new RecordingBox(log, 5)});
    instance.setFlags(cadBlockInst::kOwnAttributes);
    instance.setFillType(9);
    instance.draw(context);
    EXPECT_EQ(log, (DrawLog{"adraw 0", "adraw fill 5"}));
}

TEST_F(CadBlockInstDrawTest, FilledItemsTakeTheInstanceFillForTheirDrawingOnly)
{
    auto* box = new RecordingBox(log, 5);
    auto block = blockWith({box});
    instance.setFillType(9);
    instance.draw(context);
    EXPECT_EQ(log, DrawLog{"draw fill 9"});
    EXPECT_EQ(box->getFillType(), 5);
}

TEST_F(CadBlockInstDrawTest, PreferenceKeepsItemFillsUnlessTheInstanceAsksForItsOwn)
{
    const block_test_support::BooleanPreference keepFills(prefBlockKeepItemFills, true);
    auto block = blockWith({new RecordingBox(log, 5)});
    instance.setFillType(9);
    instance.draw(context);
    instance.setFlags(cadBlockInst::kInstanceFillOnly);
    instance.draw(context);
    EXPECT_EQ(log, (DrawLog{"draw fill 5", "draw fill 9"}));
}

TEST_F(CadBlockInstDrawTest, NestedInstanceDrawsItsItemsWithPassedAttributesAndKeepsItsFlags)
{
    auto innerBlock = makeBlock(2.0, 2.0, {new RecordingItem(log, "inner")});
    auto* nested = new cadBlockInst;
    nested->setBlock(innerBlock.get(), false);
    placeInstance(*nested, location(0.0, 0.0), 0.0, 1.0, 2.0, 2.0);
    nested->setFlags(cadBlockInst::kOwnAttributes);
    giveOwnLine(*nested, 5);
    auto block = blockWith({nested});

    instance.draw(context);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, 10), "draw inner") << "not its own attributes under an outer instance";
    EXPECT_NE(log[0].find("at (6,7)"), std::string::npos) << "both maps applied";
    EXPECT_EQ(nested->getFlags(), cadBlockInst::kOwnAttributes);

    log.clear();
    instance.setFlags(cadBlockInst::kOwnAttributes);
    instance.draw(context);
    EXPECT_EQ(log, DrawLog{"adraw inner"});
}

TEST_F(CadBlockInstDrawTest, DimensionsInNestedBlocksUseTheOutermostDefaultAndKeepTheirOwn)
{
    auto* dimension = new RecordingDimension;
    const auto own = std::make_shared<boost::uuids::uuid>();
    dimension->setReferencedDimensionDefaultId(own);
    auto innerBlock = makeBlock(2.0, 2.0);
    innerBlock->addDimensionLine(dimension);
    auto* nested = new cadBlockInst;
    nested->setBlock(innerBlock.get(), false);
    placeInstance(*nested, location(0.0, 0.0), 0.0, 1.0, 2.0, 2.0);
    auto block = blockWith({nested});
    const auto outermost = std::make_shared<boost::uuids::uuid>();
    instance.setReferencedDimensionDefault(outermost);
    nested->setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>());

    instance.draw(context);
    ASSERT_EQ(dimension->drawnWith.size(), 1u);
    EXPECT_EQ(dimension->drawnWith[0], outermost);
    EXPECT_EQ(dimension->getReferencedDimensionDefaultId(), own);

    context.setMoving(true);
    instance.draw(context);
    EXPECT_EQ(dimension->drawnWith.size(), 1u) << "dimensions are left out while moving";
}

TEST_F(CadBlockInstDrawTest, LargeBlocksAreThinnedWhileMoving)
{
    auto block = blockWith(namedItems(2500));
    context.setMoving(true);
    instance.draw(context);
    const std::vector<std::string> names = drawnNames();
    ASSERT_EQ(names.size(), 834u) << "every third item";
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"0", "3", "6"}));

    log.clear();
    context.setMoving(false);
    instance.draw(context);
    EXPECT_EQ(log.size(), 2500u) << "at rest every item";
}

TEST_F(CadBlockInstDrawTest, ReducedDetailChoosesTheStepFromTheLevel)
{
    auto block = blockWith(namedItems(10));
    const struct
    {
        std::int32_t level;
        std::vector<std::string> drawn;
    } cases[] = {
        {10, {"0", "6"}},
        {20, {"0", "4", "8"}},
        {40, {"0", "2", "4", "6", "8"}},
        {70, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    instance.setReducedDetail(true);
    for (const auto& c : cases) {
        log.clear();
        instance.setDetailLevel(c.level);
        instance.draw(context);
        EXPECT_EQ(drawnNames(), c.drawn) << "level " << c.level;
    }
}

TEST_F(CadBlockInstDrawTest, MissingBlockDrawsNothingAndLeavesTheContextAlone)
{
    context.calls.clear();
    instance.draw(context);
    instance.drawBlock(context, true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(context.calls.empty());
}

} // namespace cad_block_inst_draw_test
