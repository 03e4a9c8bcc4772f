// Whole-block operations: same content, the deep object map, joining lines and filling closed polylines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/BlockTestSupport.h"

namespace cad_block_compare_test {

using cad_block_test_support::ListDocument;
using cad_block_test_support::newInstanceOf;
using cad_block_test_support::newLine;

std::unique_ptr<cadBlock> blockOf(std::vector<CADObject*> items)
{
    auto block = std::make_unique<cadBlock>();
    for (CADObject* item : items)
        block->addToBlock(item);
    return block;
}

// A text box "Title" of size 8 at (x, y) with the sizing flags and box width.
textObj* newText(double x, double y, std::uint8_t sizeFlags, double boxWidth = 12.0)
{
    auto* const text = new textObj(nullptr);
    text->setText("Title", false);
    text->setCharSize(8.0);
    text->setOrigin(location(x, y));
    text->setBoxHeight(12.0);
    text->setBoxWidth(boxWidth);
    text->setSizeFlag(textObj::kAutomaticWidth, (sizeFlags & textObj::kAutomaticWidth) != 0);
    text->setSizeFlag(textObj::kAutomaticHeight, (sizeFlags & textObj::kAutomaticHeight) != 0);
    return text;
}

TEST(CadBlockSameTest, ContentOrderAndCopies)
{
    std::unique_ptr<cadBlock> first = blockOf({newLine(0.0, 0.0, 4.0, 0.0), newLine(0.0, 1.0, 4.0, 1.0)});
    std::unique_ptr<cadBlock> swapped = blockOf({newLine(0.0, 1.0, 4.0, 1.0), newLine(0.0, 0.0, 4.0, 0.0)});
    std::unique_ptr<cadBlock> shorter = blockOf({newLine(0.0, 0.0, 4.0, 0.0)});
    std::unique_ptr<cadBlock> copy(first->makeCopy());
    std::unique_ptr<cadBlock> withMaker(first->makeCopy());
    withMaker->setManufacturerObjectInfo(17);

    EXPECT_TRUE(first->isSame(*copy));
    EXPECT_TRUE(*first == *copy);
    EXPECT_FALSE(first->isSame(*swapped));
    EXPECT_FALSE(first->isSame(*shorter));
    EXPECT_FALSE(shorter->isSame(*first));
    EXPECT_FALSE(first->isSame(*withMaker));
}

TEST(CadBlockSameTest, BoxedTextsMatchWhereverTheyStand)
{
    struct Case
    {
        std::uint8_t flags;
        double otherBoxWidth;
        bool same;
    };
    const std::uint8_t boxed = textObj::kAutomaticHeight; // flag 0x4
    const std::uint8_t autoWidth = textObj::kAutomaticWidth; // flag 0x2
    for (const Case& each : {Case{boxed, 12.0, true}, Case{boxed, 13.0, false},
                             Case{boxed | autoWidth, 13.0, true}, Case{0, 12.0, false}}) {
        std::unique_ptr<cadBlock> first = blockOf({newText(0.0, 0.0, each.flags)});
        std::unique_ptr<cadBlock> moved = blockOf({newText(30.0, 40.0, each.flags, each.otherBoxWidth)});
        EXPECT_EQ(first->isSame(*moved), each.same) << int(each.flags) << ' ' << each.otherBoxWidth;
    }
}

TEST(CadBlockSameTest, SelfNestingBlockComparesWithoutEndlessRecursion)
{
    ListDocument document;
    auto block = std::make_unique<cadBlock>(&document.getDocument());
    block->addToBlock(newLine(0.0, 0.0, 1.0, 0.0));
    cadBlock& loop = document.list(std::move(block));
    loop.addToBlock(newInstanceOf(loop));
    std::unique_ptr<cadBlock> copy(loop.makeCopy());

    EXPECT_TRUE(loop.isSame(*copy));
}

TEST(CadBlockDeepMapTest, SharedNestedBlockIsListedOnce)
{
    ListDocument document;
    auto leaf = std::make_unique<cadBlock>(&document.getDocument());
    leaf->addToBlock(newLine(0.0, 0.0, 1.0, 0.0));
    Line* const leafItem = static_cast<Line*>(leaf->getItems().getAt(0));
    cadBlock& listedLeaf = document.list(std::move(leaf));

    cadBlock top(&document.getDocument());
    Line* const topItem = newLine(0.0, 0.0, 5.0, 0.0);
    top.addToBlock(topItem);
    cadBlockInst* const first = newInstanceOf(listedLeaf);
    cadBlockInst* const second = newInstanceOf(listedLeaf);
    top.addToBlock(first);
    top.addToBlock(second);

    const cadBlock::DeepObjectMap map = top.getDeepBlockObjectMap();

    const cadBlock::DeepObjectMap expected = {
        {topItem, &top}, {first, &top}, {second, &top}, {leafItem, &listedLeaf}};
    EXPECT_EQ(map, expected);
}

TEST(CadBlockPolylinesTest, SquareOfLinesBecomesOnePolylineInTheFirstLinesSlot)
{
    Line* const apart = newLine(50.0, 50.0, 60.0, 50.0);
    apart->setLayer(LayerID(3));
    std::unique_ptr<cadBlock> block = blockOf({newText(100.0, 0.0, 0), newLine(0.0, 0.0, 10.0, 0.0),
                                               newLine(10.0, 0.0, 10.0, 10.0), apart, newLine(10.0, 10.0, 0.0, 10.0),
                                               newLine(0.0, 10.0, 0.0, 0.0)});

    block->generatePolylines();

    const cadBlock::ItemList& items = block->getItems();
    ASSERT_EQ(items.getCount(), 3);
    EXPECT_EQ(items.getAt(0)->which(), 25);
    auto* const square = dynamic_cast<polyLine*>(items.getAt(1));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->occupiedEdges().size(), 4u);
    EXPECT_TRUE(square->isClosed());
    EXPECT_EQ(items.getAt(2), apart);
    for (long i = 0; i < items.getCount(); ++i) {
        EXPECT_EQ(items.getAt(i)->getSequence(), i);
        EXPECT_EQ(&items.getAt(i)->getManager(), &block->getBlockManager());
    }
}

TEST(CadBlockPolylinesTest, FillReachesOnlyClosedPolylines)
{
    std::unique_ptr<cadBlock> block = blockOf({newLine(0.0, 0.0, 10.0, 0.0), newLine(10.0, 0.0, 10.0, 10.0),
                                               newLine(10.0, 10.0, 0.0, 10.0), newLine(0.0, 10.0, 0.0, 0.0),
                                               newLine(30.0, 0.0, 40.0, 0.0), newLine(40.0, 0.0, 40.0, 10.0)});
    block->generatePolylines();
    ASSERT_EQ(block->getItems().getCount(), 2);
    auto* const closed = dynamic_cast<polyLine*>(block->getItems().getAt(0));
    auto* const open = dynamic_cast<polyLine*>(block->getItems().getAt(1));
    ASSERT_NE(closed, nullptr);
    ASSERT_NE(open, nullptr);
    ASSERT_FALSE(open->isClosed());
    const std::uint16_t openFillBefore = open->getFillType();

    block->fillPolylines(RGBColor(10, 20, 30), 0x0203 & 0xFF);

    EXPECT_EQ(closed->getFillType(), 0x03);
    EXPECT_EQ(open->getFillType(), openFillBefore);
}

} // namespace cad_block_compare_test
