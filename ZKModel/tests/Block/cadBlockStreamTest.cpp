// The stored form of CAD blocks: the body at the newest version, the reading context, and old record files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockApplication.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace cad_block_stream_test {

using cad_block_test_support::BlockFactory;
using cad_block_test_support::newLine;
using material_test_support::Bytes;
using material_test_support::RecordFile;
using material_test_support::record;
using model_test_support::ShownMessages;

Bytes bytesOf(const std::function<void(baseIOStream&)>& writeTo)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    writeTo(stream);
    return Bytes(bytes.begin(), bytes.end());
}

Bytes bodyOf(cadBlock& block)
{
    return bytesOf([&block](baseIOStream& stream) { block.write(stream); });
}

std::vector<pvector> segmentsOf(const cadBlock& block)
{
    std::vector<pvector> segments;
    for (CADObject* item : block.getItems())
        segments.push_back(item != nullptr ? item->getObjectPVector() : pvector());
    return segments;
}

class CadBlockStreamTest : public ::testing::Test
{
protected:
    BlockFactory factory;
};

TEST_F(CadBlockStreamTest, EmptyBodyLayout)
{
    cadBlock block;
    block.setName("frame");
    block.setImperial(false);
    block.setInsertionPointOffset(location(1.5, -2.0));

    const Bytes expected = testsupport::ByteBuilder()
                               .i16(1829)
                               .raw(bytesOf([&](baseIOStream& s) { block.privilegedObject::write(s); }))
                               .raw(bytesOf([&](baseIOStream& s) { block.BoxInterface::write(s); }))
                               .raw(bytesOf([&](baseIOStream& s) { block.LibraryObject::write(s); }))
                               .raw(bytesOf([&](baseIOStream& s) { vector().write(s); }))
                               .f64(1.5)
                               .f64(-2.0)
                               .u8(0)
                               .i32(0)
                               .i32(0)
                               .i32(0)
                               .u8(0)
                               .bytes();
    EXPECT_EQ(bodyOf(block), expected);
}

TEST_F(CadBlockStreamTest, RoundTripKeepsItemsOffsetsFlagsAndManufacturer)
{
    cadBlock source;
    source.setName("door swing");
    for (double y : {0.0, 1.0, 2.0})
        source.addToBlock(newLine(0.0, y, 3.0, y));
    source.setInsertionPointOffset(location(4.0, 5.0));
    source.setImperial(false);
    source.setManufacturerObjectInfo(23);
    const Bytes bytes = bodyOf(source);

    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, -1, baseIOStream::in);
    cadBlock read;
    read.setManufacturerObjectInfo(99);
    read.read(stream);

    EXPECT_EQ(stream.getPosition(), stream.size());
    EXPECT_EQ(stream.getVersion(), 1829);
    EXPECT_EQ(read.getBlockVersion(), 1829);
    EXPECT_EQ(read.getName(), "door swing");
    EXPECT_EQ(segmentsOf(read), segmentsOf(source));
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(read.getItems().getAt(i)->getSequence(), i);
        EXPECT_EQ(&read.getItems().getAt(i)->getManager(), &read.getBlockManager());
    }
    EXPECT_EQ(read.getInsertionPointOffset(), location(4.0, 5.0));
    EXPECT_FALSE(read.isImperial());
    ASSERT_NE(read.getManufacturerObjectInfoPtr(), nullptr);
    EXPECT_EQ(read.getManufacturerObjectInfoPtr()->getManufacturerId(), 23);
    EXPECT_TRUE(read.isSame(source));
}

TEST_F(CadBlockStreamTest, AbsentManufacturerClearsTheHeldOne)
{
    cadBlock source;
    const Bytes bytes = bodyOf(source);
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, 1829, baseIOStream::in);
    cadBlock read;
    read.setManufacturerObjectInfo(99);
    read.read(stream);
    EXPECT_EQ(read.getManufacturerObjectInfoPtr(), nullptr);
}

// A text object kept among the angular dimensions by older writers comes back as an item.
class TextFactory : public BlockFactory
{
public:
    Streamable* createObject(short type, Document* document) override
    {
        if (type == textObj::kTypeCode)
            return new textObj(document);
        return BlockFactory::createObject(type, document);
    }
};

TEST(CadBlockTextStreamTest, TextAmongAngularDimensionsBecomesAnItem)
{
    TextFactory factory;
    cadBlock source;
    source.addToBlock(newLine(0.0, 0.0, 1.0, 0.0));
    {
        ShownMessages shown;
        auto* const text = new textObj(nullptr);
        text->setText("A", false);
        text->setOrigin(location(2.0, 2.0));
        source.addAngularDimension(text);
        EXPECT_EQ(shown.ids().size(), 1u);
    }
    const Bytes bytes = bodyOf(source);

    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, 1829, baseIOStream::in);
    cadBlock read;
    read.read(stream);

    EXPECT_EQ(read.getAngularDimensions().getCount(), 0);
    ASSERT_EQ(read.getItems().getCount(), 2);
    EXPECT_EQ(read.getItems().getAt(0)->which(), Line::kLineType);
    const auto* const text = dynamic_cast<const textObj*>(read.getItems().getAt(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "A");
    EXPECT_EQ(read.getItems().getAt(1)->getSequence(), 1);
}

TEST_F(CadBlockStreamTest, ReadingContextIsRestoredAfterAFailedRead)
{
    cadBlock source;
    source.addToBlock(newLine(0.0, 0.0, 1.0, 0.0));
    Bytes bytes = bodyOf(source);
    bytes.resize(30);

    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, 1829, baseIOStream::in);
    model_test_support::TestDocument outerDocument;
    ReadingContext outer;
    outer.currentPlan = reinterpret_cast<plan*>(&outer);
    outer.currentBasePlan = reinterpret_cast<basePlan*>(&outer);
    outer.currentCadBlock = nullptr;
    outer.value = 7;
    stream.setReadingContext(outer);
    stream.setManagedDocumentPtr(&outerDocument, false);

    cadBlock read;
    EXPECT_ANY_THROW(read.read(stream));

    EXPECT_EQ(stream.getReadingContext().currentPlan, outer.currentPlan);
    EXPECT_EQ(stream.getReadingContext().currentBasePlan, outer.currentBasePlan);
    EXPECT_EQ(stream.getReadingContext().currentCadBlock, nullptr);
    EXPECT_EQ(stream.getReadingContext().value, 7);
    EXPECT_EQ(stream.getManagedDocumentPtr(), &outerDocument);
}

// ---- Old record files

// The body of a version-484 text record (57 bytes) with every field zero or empty.
Bytes blankOldText()
{
    return Bytes(57, 0);
}

TEST(CadBlockRecordTest, EndOfBlockRightAfterTheDimensionRecordsGivesNoItems)
{
    const Bytes file = testsupport::ByteBuilder()
                           .raw(record(25, blankOldText()))
                           .raw(record(endCadBlock::kEndCadBlockType, {}))
                           .raw(record(31, Bytes(8, 0)))
                           .bytes();
    RecordFile records(file, 484);
    cadBlock block;
    ShownMessages shown; // the blank text's font number is looked up in the preferences

    block.readRelatedObjects(records.io);

    ASSERT_EQ(block.getItems().getCount(), 1);
    EXPECT_NE(dynamic_cast<const textObj*>(block.getItems().getAt(0)), nullptr);
    short length = 0;
    const objectHeader* const next = records.io.readnext(length, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, 31);
}

TEST(CadBlockRecordTest, NewerRecordFilesKeepTheirObjectsInTheBody)
{
    const Bytes file = testsupport::ByteBuilder().raw(record(25, blankOldText())).bytes();
    RecordFile records(file, 485);
    cadBlock block;
    block.readRelatedObjects(records.io);
    EXPECT_EQ(block.getItems().getCount(), 0);
    short length = 0;
    const objectHeader* const next = records.io.readnext(length, false);
    ASSERT_NE(next, nullptr) << "the text record is left for the plan reader";
    EXPECT_EQ(next->type, 25);
}

TEST_F(CadBlockStreamTest, VersionedRecordTakesItsVersionFromByte92)
{
    // The copyright text is long enough to cover byte 92 of the record, where 1829 is stored.
    cadBlock source;
    source.setName("legacy");
    source.setCopyrightName(std::string(82, 'c') + "\x25\x07" + "cc");
    source.addToBlock(newLine(0.0, 0.0, 2.0, 0.0));
    const Bytes body = bodyOf(source);
    const Bytes file = record(81, body);
    ASSERT_EQ(file[92], 0x25);
    ASSERT_EQ(file[93], 0x07);

    RecordFile records(file, 1);
    records.next();
    cadBlock read(records.io, 81);

    EXPECT_EQ(read.getName(), "legacy");
    EXPECT_EQ(read.getItems().getCount(), 1);
    EXPECT_EQ(read.getBlockVersion(), 1829);
}

TEST_F(CadBlockStreamTest, ShortVersionedRecordIsRefused)
{
    RecordFile records(record(81, Bytes(20, 0)), 1);
    records.next();
    EXPECT_ANY_THROW(cadBlock(records.io, 81));
}

} // namespace cad_block_stream_test
