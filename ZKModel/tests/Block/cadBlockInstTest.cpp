// Block instances: the block reference, copies and equality, the instance's interface operations and its
// stream record.

#include <gtest/gtest.h>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Block/SymbolData.h"
#include "ZKModel/Box/libElement.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"

#include "tests/support/ByteBuilder.h"

namespace cad_block_inst_test {

using block_test_support::BlockDocument;
using block_test_support::BlockPlanInfo;
using block_test_support::makeBlock;
using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;

class CadBlockInstTest : public ::testing::Test
{
protected:
    material_test_support::FakePlanInfoResolver resolver;
    BlockPlanInfo info;
    BlockDocument document{&info};
    stream_test_support::ReportRecorder reports;
};

TEST_F(CadBlockInstTest, NewInstanceHasNoBlockAndNeutralAnswers)
{
    cadBlockInst instance;
    EXPECT_EQ(instance.getBlockSequence(), -1);
    EXPECT_EQ(instance.getFlags(), 0);
    EXPECT_FALSE(instance.getReferencedDimensionDefault());
    EXPECT_EQ(instance.getBlock(), nullptr);
    EXPECT_FALSE(instance.hasDimensions());
    EXPECT_EQ(instance.getObjectName(), "");
    EXPECT_EQ(instance.which(), 41);
    EXPECT_EQ(instance.getObjectNameIndex(), 6041);
    EXPECT_EQ(instance.getLibraryTypes(), std::vector<libType>{12});
}

TEST_F(CadBlockInstTest, PrivateBlockWinsUntilAnIndexIsSet)
{
    const long listed = info.list(makeBlock(10.0, 4.0));
    cadBlock privateBlock;
    cadBlockInst instance;
    instance.setManager(document);
    instance.setBlock(&privateBlock, false);
    instance.setBlockSequence(-1);
    EXPECT_EQ(instance.getBlock(), &privateBlock) << "a negative index keeps the private block";

    instance.setBlockSequence(listed);
    EXPECT_EQ(instance.getBlock(), info.blocks.getAt(listed));
    instance.setBlockSequence(listed + 5);
    EXPECT_EQ(instance.getBlock(), nullptr) << "an index past the list names no block";
}

TEST_F(CadBlockInstTest, InstanceWithoutDocumentOrOwnerFindsNoListedBlock)
{
    info.list(makeBlock(10.0, 4.0));
    cadBlockInst instance;
    instance.setBlockSequence(0);
    EXPECT_EQ(instance.getBlock(), nullptr);
}

TEST_F(CadBlockInstTest, DataOwnerListServesTheIndex)
{
    libElement element(0);
    SymbolData* data = nullptr;
    {
        auto symbols = std::make_unique<SymbolData>();
        auto* block = new cadBlock;
        block->setName("Chair");
        symbols->addCadBlock(*block);
        element.setSymbolData(std::move(symbols));
        data = element.getSymbolData();
    }
    ASSERT_NE(data, nullptr);
    cadBlockInst instance;
    instance.setManager(document);
    instance.setBlockSequence(0);
    instance.setDataOwner(&element);
    EXPECT_EQ(instance.getBlock(), data->getCadBlock(0));
}

TEST_F(CadBlockInstTest, SetBlockTakesTheBlockGeometryWhenAsked)
{
    auto block = makeBlock(12.0, 5.0);
    cadBlockInst instance;
    instance.setBlock(block.get(), true);
    EXPECT_EQ(instance.getObjectPVector(), block->getObjectPVector());
    EXPECT_DOUBLE_EQ(instance.getWidth(), 5.0);

    cadBlockInst other;
    other.setBlock(block.get(), false);
    EXPECT_DOUBLE_EQ(other.getWidth(), 1.0) << "without the flag the box stays";
}

TEST_F(CadBlockInstTest, SetBlockWithNullReportsAndStoresNull)
{
    auto block = makeBlock(12.0, 5.0);
    cadBlockInst instance;
    instance.setBlock(block.get(), false);
    instance.setBlock(nullptr, true);
    EXPECT_EQ(instance.getBlock(), nullptr);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("blk != NULL"), std::string::npos);
}

TEST_F(CadBlockInstTest, CopyStartsWithoutReducedDetailAndThenDiffers)
{
    auto block = makeBlock(12.0, 5.0);
    cadBlockInst instance;
    instance.setBlock(block.get(), true);
    instance.setFlags(cadBlockInst::kMirrored);
    instance.setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>());
    instance.setReducedDetail(true);
    instance.setDetailLevel(20);

    std::unique_ptr<cadBlockInst> copy(instance.makeCopy());
    EXPECT_EQ(copy->getBlock(), block.get());
    EXPECT_EQ(copy->getFlags(), cadBlockInst::kMirrored);
    EXPECT_EQ(copy->getReferencedDimensionDefault(), instance.getReferencedDimensionDefault()) << "shared";
    EXPECT_FALSE(copy->getReducedDetail());
    EXPECT_EQ(copy->getDetailLevel(), 0);
    EXPECT_FALSE(*copy == instance);
    instance.setReducedDetail(false);
    instance.setDetailLevel(0);
    EXPECT_TRUE(*copy == instance);
    EXPECT_TRUE(copy->equal(instance));
}

TEST_F(CadBlockInstTest, EqualityFollowsBlocksAndFlags)
{
    auto block = makeBlock(12.0, 5.0);
    auto equalBlock = makeBlock(12.0, 5.0);
    struct Case
    {
        const char* what;
        cadBlock* left;
        cadBlock* right;
        std::int16_t rightFlags;
        bool equal;
    };
    const Case cases[] = {
        {"both without block", nullptr, nullptr, 0, true},
        {"one without block", block.get(), nullptr, 0, false},
        {"equal blocks", block.get(), equalBlock.get(), 0, true},
        {"other flags", block.get(), block.get(), cadBlockInst::kOwnAttributes, false},
    };
    for (const Case& c : cases) {
        cadBlockInst left;
        cadBlockInst right;
        if (c.left != nullptr)
            left.setBlock(c.left, false);
        if (c.right != nullptr)
            right.setBlock(c.right, false);
        right.setFlags(c.rightFlags);
        EXPECT_EQ(left == right, c.equal) << c.what;
    }
}

TEST_F(CadBlockInstTest, BlockSearchMarksOnlyInsideTheTable)
{
    cadBlockInst instance;
    short used[3] = {0, 0, 0};
    instance.setBlockSequence(1);
    instance.blockSearchObject(used, 3, 4);
    EXPECT_EQ(used[1], 5) << "the mark and bit 1";
    instance.setBlockSequence(3);
    instance.blockSearchObject(used, 3, 4);
    EXPECT_EQ(used[0], 0);
    EXPECT_EQ(used[2], 0);
}

TEST_F(CadBlockInstTest, MirroredBitSeparatesInstancesForReplacement)
{
    auto block = makeBlock(12.0, 5.0);
    cadBlockInst instance;
    cadBlockInst same;
    cadBlockInst mirrored;
    for (cadBlockInst* each : {&instance, &same, &mirrored})
        each->setBlock(block.get(), false);
    mirrored.toggleReverseBlock();
    EXPECT_TRUE(instance.isSimilarForReplacement(&instance));
    EXPECT_TRUE(instance.isSimilarForReplacement(&same));
    EXPECT_FALSE(instance.isSimilarForReplacement(&mirrored));
}

TEST_F(CadBlockInstTest, OnlyTheOutermostInstanceKeepsADimensionDefault)
{
    auto* nested = new cadBlockInst;
    nested->setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>());
    auto block = makeBlock(12.0, 5.0, {nested});
    cadBlockInst outer;
    outer.setBlock(block.get(), false);
    const auto id = std::make_shared<boost::uuids::uuid>(boost::uuids::string_generator()(
        "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));
    outer.setReferencedDimensionDefault(id);
    EXPECT_EQ(outer.getReferencedDimensionDefault(), id);
    EXPECT_FALSE(nested->getReferencedDimensionDefault());
}

TEST_F(CadBlockInstTest, DimensionsAreFoundThroughNestedInstances)
{
    auto inner = makeBlock(2.0, 2.0);
    inner->addDimensionLine(new dimenLine(pvector(location(0.0, 0.0), vector(1.0, 0.0, 2.0))));
    auto* nested = new cadBlockInst;
    nested->setBlock(inner.get(), false);
    auto outerBlock = makeBlock(12.0, 5.0, {nested});
    cadBlockInst outer;
    outer.setBlock(outerBlock.get(), false);
    EXPECT_TRUE(outer.hasDimensions());
    nested->setBlock(makeBlock(1.0, 1.0), false);
    EXPECT_FALSE(outer.hasDimensions());
}

TEST_F(CadBlockInstTest, BlockInitTakesTheListedBlockAndTheCurrentDimensionDefault)
{
    defaults_test_support::TestDefaultsOwner defaults(document);
    info.defaults = &defaults;
    defaults.getSaveableDefaultObjects(SaveableDefaultObjectType::Dimension);
    auto block = makeBlock(12.0, 5.0);
    block->addDimensionLine(new dimenLine);
    const long index = info.list(std::move(block));

    cadBlockInst instance;
    instance.setManager(document);
    instance.setFlags(0x7F);
    EXPECT_EQ(instance.blockInit(info.ref(), index + 1), 1) << "no block there: nothing changes";
    EXPECT_EQ(instance.getFlags(), 0x7F);
    EXPECT_EQ(instance.blockInit(info.ref(), index), 0);
    EXPECT_EQ(instance.getBlockSequence(), index);
    EXPECT_EQ(instance.getFlags(), 0);
    EXPECT_EQ(instance.getObjectPVector(), info.blocks.getAt(index)->getObjectPVector());
    ASSERT_TRUE(instance.getReferencedDimensionDefault());
    EXPECT_EQ(*instance.getReferencedDimensionDefault(),
              defaults.getCurrentSaveableDefaultObject(SaveableDefaultObjectType::Dimension).getId());
    info.defaults = nullptr;
}

// ---- Stream record

Bytes recordOf(cadBlockInst& instance)
{
    return written([&](baseIOStream& stream) { instance.write(stream); });
}

Bytes boxPartOf(cadBlockInst& instance)
{
    return written([&](baseIOStream& stream) { instance.BoxInterface::write(stream); });
}

TEST_F(CadBlockInstTest, RecordIsTheBoxPartThenIndexFlagsAndDefaultText)
{
    cadBlockInst instance;
    block_test_support::placeInstance(instance, location(1.0, 2.0), 0.0, 1.0, 3.0, 4.0);
    instance.setBlockSequence(7);
    instance.setFlags(0x0103);

    testsupport::ByteBuilder empty;
    empty.raw(boxPartOf(instance)).i32(7).i16(0x0103).i32(0).u8(0);
    EXPECT_EQ(recordOf(instance), empty.bytes()) << "no default: length 0 and a single zero byte";

    const std::string text = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    instance.setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>(boost::uuids::string_generator()(text)));
    testsupport::ByteBuilder named;
    named.raw(boxPartOf(instance)).i32(7).i16(0x0103).str(text);
    EXPECT_EQ(recordOf(instance), named.bytes());
}

TEST_F(CadBlockInstTest, RoundTripKeepsIndexFlagsAndDefault)
{
    cadBlockInst instance;
    block_test_support::placeInstance(instance, location(1.0, 2.0), 1.0, 0.0, 3.0, 4.0);
    instance.setBlockSequence(2);
    instance.setFlags(cadBlockInst::kMirrored | 0x0400);
    instance.setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>(
        boost::uuids::string_generator()("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0")));

    Reader reader(recordOf(instance));
    cadBlockInst copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(copy.getBlockSequence(), 2);
    EXPECT_EQ(copy.getFlags(), cadBlockInst::kMirrored | 0x0400) << "unknown bits come back unchanged";
    EXPECT_EQ(copy.getObjectPVector(), instance.getObjectPVector());
    ASSERT_TRUE(copy.getReferencedDimensionDefault());
    EXPECT_EQ(*copy.getReferencedDimensionDefault(), *instance.getReferencedDimensionDefault());
}

TEST_F(CadBlockInstTest, EmptyDefaultTextReadsAsTheNilIdentifierAndIsWrittenBack)
{
    cadBlockInst instance;
    Reader reader(recordOf(instance), 1814);
    cadBlockInst copy;
    copy.read(reader.stream);
    ASSERT_TRUE(copy.getReferencedDimensionDefault());
    EXPECT_TRUE(copy.getReferencedDimensionDefault()->is_nil());

    testsupport::ByteBuilder expected;
    expected.raw(boxPartOf(copy)).i32(-1).i16(0).str("00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(recordOf(copy), expected.bytes());
}

TEST_F(CadBlockInstTest, OlderRecordTakesTheCurrentDefaultOnlyForBlocksWithDimensions)
{
    defaults_test_support::TestDefaultsOwner defaults(document);
    info.defaults = &defaults;
    defaults.getSaveableDefaultObjects(SaveableDefaultObjectType::Dimension);
    auto withDimension = makeBlock(12.0, 5.0);
    withDimension->addDimensionLine(new dimenLine);
    const long dimensioned = info.list(std::move(withDimension));
    const long plain = info.list(makeBlock(12.0, 5.0));

    for (long index : {dimensioned, plain}) {
        cadBlockInst source;
        source.setManager(document);
        source.setBlockSequence(index);
        Bytes record = boxPartOf(source);
        testsupport::ByteBuilder tail;
        tail.i32(static_cast<std::int32_t>(index)).i16(0);
        record.insert(record.end(), tail.bytes().begin(), tail.bytes().end());

        Reader reader(record, 1813);
        reader.stream.setManagedDocumentPtr(&document, false);
        cadBlockInst copy;
        copy.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << "no default text before 1814";
        EXPECT_EQ(static_cast<bool>(copy.getReferencedDimensionDefault()), index == dimensioned) << index;
    }
    info.defaults = nullptr;
}

// An instance record of an old version: the CAD part, the old box body (float radius, legacy fill fields,
// palette colour before 332), then the block index in the width of the version and the flags.
Bytes legacyInstanceRecord(int version, std::int32_t index, std::int16_t flags)
{
    testsupport::ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 0, 1, 0, 0, 0, 0}));
    bytes.f64(4.0).f32(0.0F);
    bytes.i16(0).i16(0).i16(0).u8(0);
    if (version < 332)
        bytes.u8(1);
    else
        bytes.u8(0).u8(10).u8(20).u8(30).u8(0);
    if (version < 442)
        bytes.i16(static_cast<std::int16_t>(index));
    else
        bytes.i32(index);
    bytes.i16(flags);
    if (version >= 215 && version <= 299)
        bytes.u32(0xDEADBEEF);
    return bytes.bytes();
}

TEST_F(CadBlockInstTest, OldRecordsReadTheIndexInTheirWidthAndSkipTheirExtraBytes)
{
    const struct
    {
        int version;
        std::int32_t index;
    } cases[] = {{250, 3}, {300, 3}, {441, -1}, {441, 12}, {442, 70000}};
    for (const auto& c : cases) {
        Reader reader(legacyInstanceRecord(c.version, c.index, 0x0009), c.version);
        cadBlockInst instance;
        instance.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.version;
        EXPECT_EQ(instance.getBlockSequence(), c.index) << c.version;
        EXPECT_EQ(instance.getFlags(), 0x0009) << c.version;
        EXPECT_DOUBLE_EQ(instance.getWidth(), 4.0) << c.version;
        EXPECT_DOUBLE_EQ(instance.getLength(), 5.0) << c.version;
    }
}

TEST_F(CadBlockInstTest, ReadingInsideABlockRecordsTheOwnerBlock)
{
    cadBlock reading;
    cadBlockInst instance;
    Reader reader(recordOf(instance));
    ReadingContext context;
    context.currentCadBlock = &reading;
    reader.stream.setReadingContext(context);
    cadBlockInst copy;
    copy.read(reader.stream);
    EXPECT_EQ(copy.getOwnerCADBlock(), &reading);
}

} // namespace cad_block_inst_test
