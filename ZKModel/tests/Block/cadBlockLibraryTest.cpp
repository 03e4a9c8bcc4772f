// Blocks as library objects: the symbol data of nested blocks, the data owner and the browser preview.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Block/SymbolData.h"
#include "ZKModel/Box/libElement.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/tests/support/LayerTestSupport.h"
#include "ZKModel/DrawingContext/DrawingContextCommon.h"
#include "ZKModel/tests/support/DrawingContextCommonTestSupport.h"

#include <boost/optional.hpp>

namespace cad_block_library_test {

using block_test_support::makeBlock;

Line* lineAt(double y)
{
    return new Line(pvector(location(0.0, y), location(1.0, y)));
}

// The block instances in the picture, in slot order.
std::vector<const cadBlockInst*> instancesIn(const picture& drawing)
{
    std::vector<const cadBlockInst*> found;
    for (const CADObject* object : drawing.getCADList())
        if (auto* const instance = dynamic_cast<const cadBlockInst*>(object))
            found.push_back(instance);
    return found;
}

// An instance holding a block of its own (the test keeps the block).
cadBlockInst* instanceHolding(cadBlock& block)
{
    auto* instance = new cadBlockInst;
    instance->setBlock(&block, false);
    return instance;
}

class CadBlockLibraryTest : public ::testing::Test
{
protected:
    // Two nested blocks of equal content and one of other content.
    std::unique_ptr<cadBlock> nestedA = makeBlock(1.0, 1.0, {lineAt(0.5)});
    std::unique_ptr<cadBlock> nestedB = makeBlock(1.0, 1.0, {lineAt(0.5)});
    std::unique_ptr<cadBlock> nestedOther = makeBlock(1.0, 1.0, {lineAt(0.25)});
};

TEST_F(CadBlockLibraryTest, BlocksAreInTheBlockCategory)
{
    EXPECT_EQ(nestedA->getLibraryTypes(), std::vector<libType>{12});
}

TEST_F(CadBlockLibraryTest, EqualNestedBlocksAreStoredOnce)
{
    cadBlockInst* const first = instanceHolding(*nestedA);
    cadBlockInst* const second = instanceHolding(*nestedB);
    cadBlockInst* const third = instanceHolding(*nestedOther);
    std::unique_ptr<cadBlock> outer = makeBlock(4.0, 2.0, {first, second, third, lineAt(2.0)});

    libElement element(0);
    auto data = std::make_unique<SymbolData>();
    outer->generateSymbolData(data.get(), &element);
    EXPECT_EQ(data->getCadBlockSlotCount(), 2);
    EXPECT_EQ(first->getBlockSequence(), 0);
    EXPECT_EQ(second->getBlockSequence(), 0);
    EXPECT_EQ(third->getBlockSequence(), 1);

    element.setSymbolData(std::move(data));
    for (cadBlockInst* instance : {first, second, third})
        EXPECT_EQ(instance->getDataOwner(), &element);
    EXPECT_EQ(first->getBlock(), element.getCadBlockFromIndex(0));
    EXPECT_EQ(third->getBlock(), element.getCadBlockFromIndex(1));
    EXPECT_TRUE(element.getCadBlockFromIndex(0)->isSame(*nestedA));
}

TEST_F(CadBlockLibraryTest, NestedBlocksOfStoredBlocksAreStoredToo)
{
    std::unique_ptr<cadBlock> middle = makeBlock(2.0, 2.0, {instanceHolding(*nestedA)});
    cadBlockInst* const outerInstance = instanceHolding(*middle);
    std::unique_ptr<cadBlock> outer = makeBlock(4.0, 2.0, {outerInstance});

    libElement element(0);
    auto data = std::make_unique<SymbolData>();
    outer->generateSymbolData(data.get(), &element);
    ASSERT_EQ(data->getCadBlockSlotCount(), 2);
    EXPECT_EQ(outerInstance->getBlockSequence(), 0);
    const cadBlock* const storedMiddle = data->getCadBlock(0);
    auto* const storedInner = dynamic_cast<cadBlockInst*>(storedMiddle->getItems().getAt(0));
    ASSERT_NE(storedInner, nullptr);
    EXPECT_EQ(storedInner->getBlockSequence(), 1);
    EXPECT_EQ(storedInner->getDataOwner(), &element);
    // The original nested block keeps its own instance untouched.
    auto* const originalInner = dynamic_cast<cadBlockInst*>(middle->getItems().getAt(0));
    EXPECT_EQ(originalInner->getDataOwner(), nullptr);
}

TEST_F(CadBlockLibraryTest, DataOwnerReachesNestedInstances)
{
    std::unique_ptr<cadBlock> middle = makeBlock(2.0, 2.0, {instanceHolding(*nestedA)});
    cadBlockInst* const outerInstance = instanceHolding(*middle);
    std::unique_ptr<cadBlock> outer = makeBlock(4.0, 2.0, {outerInstance});
    libElement owner(0);
    // The element has no symbol data: the private blocks keep being found.
    outer->setDataOwner(&owner);
    EXPECT_EQ(outerInstance->getDataOwner(), &owner);
    auto* const inner = dynamic_cast<cadBlockInst*>(middle->getItems().getAt(0));
    EXPECT_EQ(inner->getDataOwner(), &owner);

    // Set already: nothing changes, and the nested block is not visited again.
    inner->setDataOwner(nullptr);
    outer->setDataOwner(&owner);
    EXPECT_EQ(inner->getDataOwner(), nullptr);
}

TEST_F(CadBlockLibraryTest, ABlockContainingItselfIsRepairedAndNotStoredInItself)
{
    const model_test_support::ShownMessages shown;
    std::unique_ptr<cadBlock> selfNesting = makeBlock(2.0, 2.0, {lineAt(1.0)});
    selfNesting->addToBlock(instanceHolding(*selfNesting));
    SymbolData data;
    selfNesting->generateSymbolData(&data, nullptr);
    EXPECT_EQ(shown.ids(), std::vector<long>{cadBlock::kRecursionFixedMessage});
    EXPECT_TRUE(data.empty());
}

TEST_F(CadBlockLibraryTest, ACycleThroughANestedBlockEndsTheStoring)
{
    const model_test_support::ShownMessages shown;
    std::unique_ptr<cadBlock> inner = makeBlock(2.0, 2.0, {lineAt(1.0)});
    std::unique_ptr<cadBlock> outer = makeBlock(2.0, 2.0, {instanceHolding(*inner)});
    inner->addToBlock(instanceHolding(*inner));
    SymbolData data;
    outer->generateSymbolData(&data, nullptr);
    EXPECT_EQ(data.getCadBlockSlotCount(), 1);
}

// Keeps the transform in force when an instance is inserted; draws over the standard layers.
class PreviewContext : public dc_common_test_support::QuietContext
{
public:
    PreviewContext() : QuietContext(&layerGroup::getDefaultLayerGroup()) {}

    void insertBlock(cadBlockInst& instance) override
    {
        inserted = &instance;
        trans = getDevTrans();
        BoundingBox box;
        instance.getBoundingBox(nullptr, box);
        extent = box;
    }

    void drawLine(const location&, const location&) override {}
    bool hasDevice() override { return false; }

    cadBlockInst* inserted = nullptr;
    devTrans trans;
    BoundingBox extent;
};

TEST_F(CadBlockLibraryTest, PreviewFitsTheRectangle)
{
    const layer_test_support::InstalledLayerTypes layerTypes;
    std::unique_ptr<cadBlock> block = makeBlock(30.0, 12.0, {lineAt(0.0), lineAt(30.0)});
    PreviewContext context;
    const tRect<long> rectangle{10, 20, 110, 70};
    block->displayInLibraryBrowser(context, rectangle, true);
    ASSERT_NE(context.inserted, nullptr);
    const location low = context.trans.toDev(location(context.extent.getXmin(), context.extent.getYmin()));
    const location high = context.trans.toDev(location(context.extent.getXmax(), context.extent.getYmax()));
    const double left = std::min(low.pGetx(), high.pGetx());
    const double right = std::max(low.pGetx(), high.pGetx());
    const double top = std::min(low.pGety(), high.pGety());
    const double bottom = std::max(low.pGety(), high.pGety());
    const double tolerance = 1e-6;
    EXPECT_GE(left, 10.0 - tolerance);
    EXPECT_LE(right, 110.0 + tolerance);
    EXPECT_GE(top, 20.0 - tolerance);
    EXPECT_LE(bottom, 70.0 + tolerance);
    // The tall block fills the height, centred across.
    EXPECT_NEAR(bottom - top, 50.0, tolerance);
    EXPECT_NEAR((left + right) / 2.0, 60.0, tolerance);
}

// ---- Placing from the library

class PictureDrawingPlan : public model_test_support::TestPlan
{
public:
    using TestPlan::TestPlan;
    picture* getPicture() const override { return withPicture ? &drawing : nullptr; }
    picture* getPicture() override { return withPicture ? &drawing : nullptr; }

    bool withPicture = true;
    mutable picture drawing{*this};
};

class PlaceFromLibraryTest : public ::testing::Test
{
protected:
    std::unique_ptr<lobject> place(const cadBlock& block, bool noPlace)
    {
        location at(50.0, 60.0);
        return std::unique_ptr<lobject>(block.makePlanObjectFromLibrary(noData, plan, at, false, noPlace));
    }

    cad_block_test_support::ListDocument document;
    PictureDrawingPlan plan{document};
    model_test_support::NoAssociatedData noData;
    std::unique_ptr<cadBlock> library = makeBlock(4.0, 2.0, {lineAt(1.0)});
};

TEST_F(PlaceFromLibraryTest, AnInstanceOfTheDocumentsBlockEntersThePicture)
{
    lobject* placed = place(*library, false).release();
    auto* const instance = dynamic_cast<cadBlockInst*>(placed);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instancesIn(plan.drawing), std::vector<const cadBlockInst*>{instance});
    EXPECT_EQ(plan.drawing.getCADList().at(instance->getSequence()), instance);
    ASSERT_EQ(document.info.blocks.getCount(), 1);
    EXPECT_TRUE(document.info.blocks.getAt(0)->isSame(*library));
    EXPECT_EQ(instance->getBlockSequence(), 0);

    // A second placing uses the same listed block.
    auto* const second = dynamic_cast<cadBlockInst*>(place(*library, false).release());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(document.info.blocks.getCount(), 1);
    EXPECT_EQ(second->getBlockSequence(), 0);
}

TEST_F(PlaceFromLibraryTest, APlacingInstanceStaysOutOfThePicture)
{
    std::unique_ptr<lobject> placed = place(*library, true);
    auto* const instance = dynamic_cast<cadBlockInst*>(placed.get());
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instancesIn(plan.drawing).empty());
    EXPECT_EQ(instance->getSequence(), -1);
    EXPECT_NE(instance->getFlags() & 0x04, 0);
    ASSERT_NE(instance->getBlock(), nullptr);
    EXPECT_TRUE(instance->getBlock()->isSame(*library));
    // The kept-out block is the instance's own: it stays out of the list and goes with the instance.
    EXPECT_TRUE(instance->holdsPrivateBlock());
    EXPECT_EQ(document.info.blocks.getCount(), 0);
}

TEST_F(PlaceFromLibraryTest, APlacingInstanceOfAListedBlockRefersToTheList)
{
    static_cast<void>(place(*library, false).release()); // the picture holds it
    std::unique_ptr<lobject> placed = place(*library, true);
    auto* const instance = dynamic_cast<cadBlockInst*>(placed.get());
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->holdsPrivateBlock()) << "the listed block belongs to the list, not to the instance";
    EXPECT_EQ(instance->getBlock(), document.info.blocks.getAt(0));
    EXPECT_NE(instance->getFlags() & 0x04, 0);
    EXPECT_EQ(document.info.blocks.getCount(), 1);
}

TEST_F(PlaceFromLibraryTest, WithoutAPictureNothingIsMade)
{
    plan.withPicture = false;
    EXPECT_EQ(place(*library, false), nullptr);
    EXPECT_EQ(document.info.blocks.getCount(), 0);
}

} // namespace cad_block_library_test
