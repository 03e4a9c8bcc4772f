// Dimensions held by CAD blocks: dimension lines stored with the block and marking its items, and angular
// dimensions of old files attached to the items their stored numbers name.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/DimensionStreamTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace cad_block_dimensions_test {

using cad_block_test_support::BlockFactory;
using cad_block_test_support::newLine;
using dimension_stream_test_support::markWithCurrentSettings;

// Block contents and the dimension records they hold.
class BlockDimensionFactory : public BlockFactory
{
public:
    Streamable* createObject(short type, Document* document) override
    {
        if (Streamable* const made = BlockFactory::createObject(type, document))
            return made;
        switch (type) {
        case dimenLine::kTypeCode:
            return new dimenLine(nullptr, nullptr);
        case CabinetDimenMarkType::kTypeCode:
            return new CabinetDimenMarkType;
        default:
            return nullptr;
        }
    }
};

// An angular-dimension end of an old file (version 1500) naming the item by its number.
sPtr legacyReference(std::int32_t itemNumber)
{
    std::vector<unsigned char> data;
    const std::vector<std::uint8_t> bytes =
        testsupport::ByteBuilder().i16(0).i32(0).i16(31).i32(itemNumber).i32(-1).i32(0).i32(0).i32(0).i32(0).bytes();
    data.assign(bytes.begin(), bytes.end());
    Dyn_BuffIOStream in(data, 1500, baseIOStream::in);
    sPtr reference;
    reference.read(in);
    return reference;
}

dimenArc* angularDimensionNaming(std::int32_t first, std::int32_t second)
{
    auto* const dimension = new dimenArc();
    dimension->getMark(0) = legacyReference(first);
    dimension->getMark(1) = legacyReference(second);
    return dimension;
}

class CadBlockDimensionsTest : public ::testing::Test
{
protected:
    BlockDimensionFactory factory;
};

// Two upright lines 8 apart and a dimension line between them, below them.
void addMeasuredLines(cadBlock& block)
{
    block.addToBlock(newLine(0.0, 0.0, 0.0, 5.0));
    block.addToBlock(newLine(8.0, 0.0, 8.0, 5.0));
    auto* const dimension = new dimenLine(nullptr, nullptr);
    dimension->setType(dimenLine::kManual);
    dimension->setDimenLine(Location3(0.0, -2.0, 0.0), Location3(8.0, -2.0, 0.0));
    dimension->dMark = {markWithCurrentSettings(0.0, -2.0, 0), markWithCurrentSettings(8.0, -2.0, 0)};
    dimension->dMark[0].setMarkedObject(block.getItems().getAt(0));
    dimension->dMark[1].setMarkedObject(block.getItems().getAt(1));
    block.addDimensionLine(dimension);
}

TEST_F(CadBlockDimensionsTest, DimensionLinesRoundTripMarkingTheReadItems)
{
    cadBlock source;
    addMeasuredLines(source);

    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    source.write(out);
    Dyn_BuffIOStream in(data, -1, baseIOStream::in);
    cadBlock read;
    read.read(in);

    EXPECT_EQ(in.getPosition(), in.size());
    ASSERT_EQ(read.getDimensionLines().getCount(), 1);
    const dimenLine* const readDimension = read.getDimensionLines().getAt(0);
    ASSERT_NE(readDimension, nullptr);
    ASSERT_EQ(readDimension->dMark.size(), 2u);
    EXPECT_EQ(readDimension->dMark[0].getMarkedObject(), read.getItems().getAt(0));
    EXPECT_EQ(readDimension->dMark[1].getMarkedObject(), read.getItems().getAt(1));
    EXPECT_NE(readDimension->dMark[0].getMarkedObject(), nullptr);
    EXPECT_EQ(readDimension->getLine().getLoc(1), Location3(8.0, -2.0, 0.0));
    EXPECT_TRUE(read.isSame(source));
}

TEST_F(CadBlockDimensionsTest, OldAngularDimensionsAreAttachedToTheNumberedItems)
{
    cadBlock block;
    block.addToBlock(newLine(0.0, 0.0, 10.0, 0.0));
    block.addToBlock(newLine(0.0, 0.0, 0.0, 10.0));
    block.addAngularDimension(angularDimensionNaming(0, 1));
    block.addAngularDimension(angularDimensionNaming(0, 7));

    block.hookupAngularDimensions(1640);
    EXPECT_EQ(block.getAngularDimensions().getAt(1) != nullptr, true) << "identified references are left alone";

    block.hookupAngularDimensions(1500);
    const auto* const kept = dynamic_cast<const dimenArc*>(block.getAngularDimensions().getAt(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getMark(0).getMarkedObject().get(), block.getItems().getAt(0));
    EXPECT_EQ(kept->getMark(1).getMarkedObject().get(), block.getItems().getAt(1));
    EXPECT_EQ(block.getAngularDimensions().getAt(1), nullptr) << "a number without an item drops the dimension";
}

class CadBlockDimensionsExplodeTest : public CadBlockDimensionsTest
{
protected:
    void TearDown() override
    {
        for (lobject* object : out)
            delete object;
    }

    material_test_support::FakePlanInfoResolver resolver;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    model_test_support::TestPlan plan{document};
    model_test_support::FakeLayers layers;
    cadBlockInst instance;
    std::vector<lobject*> out;
};

TEST_F(CadBlockDimensionsExplodeTest, ExplodedDimensionLinesMarkTheExplodedItems)
{
    auto block = block_test_support::makeBlock(8.0, 5.0);
    addMeasuredLines(*block);
    const long index = info.list(std::move(block));
    instance.setManager(document);
    instance.setBlockSequence(index);
    block_test_support::placeInstance(instance, location(0.0, 0.0), 0.0, 1.0, 8.0, 5.0);

    ASSERT_EQ(instance.explode(plan, out, false, false), 3);
    const auto* const dimension = dynamic_cast<const dimenLine*>(out[2]);
    ASSERT_NE(dimension, nullptr);
    ASSERT_EQ(dimension->dMark.size(), 2u);
    EXPECT_EQ(dimension->dMark[0].getMarkedObject(), out[0]) << "the copy of the first item";
    EXPECT_EQ(dimension->dMark[1].getMarkedObject(), out[1]);
    EXPECT_EQ(dimension->getReferencedDimensionDefaultId(), instance.getReferencedDimensionDefault());
}

} // namespace cad_block_dimensions_test
