#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/IO/memoryBufferIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace streamable_test {

using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

constexpr long streamFaultId = 272030113;
constexpr long unexpectedClassId = 272032347;

// Counts the test objects alive, so that the tests see which objects the readers destroy.
class CountedRecord : public Streamable
{
public:
    CountedRecord() { ++sAlive; }
    CountedRecord(const CountedRecord& other) : Streamable(other) { ++sAlive; }
    ~CountedRecord() override { --sAlive; }
    static inline int sAlive = 0;
};

// A record of `size` data bytes 0, 1, 2, ...; it reads `readSize` bytes back.
class DataRecord : public CountedRecord
{
public:
    DataRecord(std::int16_t type, unsigned size, unsigned readSize) : mType(type), mSize(size), mReadSize(readSize) {}

    baseIOStream& write(baseIOStream& stream) override
    {
        for (unsigned index = 0; index < mSize; ++index)
            stream << static_cast<std::uint8_t>(index);
        return stream;
    }
    baseIOStream& read(baseIOStream& stream) override
    {
        Streamable::read(stream);
        mRead.resize(mReadSize);
        stream.readByteArray(mRead.data(), mReadSize);
        return stream;
    }
    void postReadObject() override { ++mPostReads; }
    void postWriteObject() override { ++mPostWrites; }
    std::int16_t which() const override { return mType; }

    std::int16_t mType;
    unsigned mSize;
    unsigned mReadSize;
    std::vector<unsigned char> mRead;
    int mPostReads = 0;
    int mPostWrites = 0;
};

class NotPersistentRecord : public DataRecord
{
public:
    NotPersistentRecord() : DataRecord(40, 10, 10) {}
    bool isPersistent() const override { return false; }
};

class RenamedRecord : public DataRecord
{
public:
    RenamedRecord() : DataRecord(40, 1, 1) {}
    std::int16_t whichIO() const override { return 77; }
};

class OtherRecord : public CountedRecord
{
public:
    std::int16_t which() const override { return 42; }
};

// Reads 3 bytes, then fails with the given code.
class FailingRecord : public CountedRecord
{
public:
    explicit FailingRecord(baseIOStream::exception code) : mCode(code) {}
    baseIOStream& read(baseIOStream& stream) override
    {
        stream.skip(3);
        throw mCode;
    }
    std::int16_t which() const override { return 43; }
    baseIOStream::exception mCode;
};

// The program's side of the reading contract, as the concrete factory builds it: type codes to objects.
class TestFactory : public stream_test_support::StrictTestFactory
{
public:
    TestFactory() { setFactory(this); }
    ~TestFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case 40:
            return new DataRecord(40, 10, 10);
        case 41: // reads 2 bytes less than it wrote
            return new DataRecord(41, 10, 8);
        case 42:
            return new OtherRecord;
        case 43:
            return new FailingRecord(baseIOStream::badFormat);
        case 44:
            return new FailingRecord(baseIOStream::aborted);
        case 45: // reads 2 bytes more than it wrote
            return new DataRecord(45, 10, 12);
        default:
            return nullptr;
        }
    }

};

std::vector<std::uint8_t> tenDataBytes()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// A framed record as files of today hold it.
ByteBuilder& framedRecord(ByteBuilder& bytes, std::int16_t type)
{
    return bytes.u16(0xABCD).i16(type).i32(14).raw(tenDataBytes());
}

std::vector<std::uint8_t> writtenToFile(Streamable& object, bool marker)
{
    auto const path = stream_test_support::scratchPath("written.plan");
    {
        fileIOStream stream(path.string(), currentStreamVersion, baseIOStream::out, false);
        object.writeObject(stream, marker);
    }
    return stream_test_support::readFileBytes(path);
}

std::vector<std::uint8_t> writtenToMemory(Streamable& object, bool marker, bool forUndo)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    stream.setManagedDocumentPtr(nullptr, forUndo);
    object.writeObject(stream, marker);
    return {bytes.begin(), bytes.end()};
}

TEST(Streamable, NonPersistentObjectWritesANullRecord)
{
    NotPersistentRecord onFile;
    EXPECT_EQ(writtenToFile(onFile, true), (std::vector<std::uint8_t>{0xCD, 0xAB, 0xFF, 0xFF}));
    EXPECT_EQ(onFile.mPostWrites, 0);

    NotPersistentRecord forUndo;
    EXPECT_EQ(writtenToMemory(forUndo, true, true), (std::vector<std::uint8_t>{0xFF, 0xFF}));
}

// A persistent object whose type is the null code (the model's null object).
class NullTypeRecord : public CountedRecord
{
public:
    std::int16_t which() const override { return nullTypeCode; }
};

TEST(Streamable, ObjectOfTheNullTypeWritesANullRecordWithoutLength)
{
    NullTypeRecord onFile;
    EXPECT_EQ(writtenToFile(onFile, true), (std::vector<std::uint8_t>{0xCD, 0xAB, 0xFF, 0xFF}));
}

TEST(Streamable, OnlyFileRecordsCarryALength)
{
    DataRecord onFile(40, 10, 10);
    auto const fileBytes = writtenToFile(onFile, true);
    ByteBuilder expectedOnFile;
    EXPECT_EQ(fileBytes, framedRecord(expectedOnFile, 40).bytes());
    EXPECT_EQ(fileBytes.size(), 18u);
    EXPECT_EQ(onFile.mPostWrites, 1);

    DataRecord inMemory(40, 10, 10);
    EXPECT_EQ(writtenToMemory(inMemory, true, false), ByteBuilder().u16(0xABCD).i16(40).raw(tenDataBytes()).bytes());

    DataRecord forUndo(40, 10, 10);
    EXPECT_EQ(writtenToMemory(forUndo, true, true), ByteBuilder().i16(40).raw(tenDataBytes()).bytes());
}

TEST(Streamable, WithoutMarkerNoStreamGetsMarkerOrLength)
{
    auto const expected = ByteBuilder().i16(40).raw(tenDataBytes()).bytes();
    DataRecord onFile(40, 10, 10);
    EXPECT_EQ(writtenToFile(onFile, false), expected);
    DataRecord inMemory(40, 10, 10);
    EXPECT_EQ(writtenToMemory(inMemory, false, false), expected);
}

TEST(Streamable, RecordCarriesTheWrittenCodeOfWhichIO)
{
    RenamedRecord object;
    EXPECT_EQ(writtenToMemory(object, true, false), ByteBuilder().u16(0xABCD).i16(77).u8(0).bytes());
}

TEST(Streamable, TypeCodeZeroThrowsAfterTheMarker)
{
    DataRecord invalid(0, 10, 10);
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    try {
        invalid.writeObject(stream, true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& raised) {
        std::string const text = raised.what();
        EXPECT_EQ(text.rfind("Expression type != 0 failed in ", 0), 0u) << text;
        EXPECT_NE(text.find("Streamable.cpp, line: "), std::string::npos) << text;
    }
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0xCD, 0xAB}));
    EXPECT_EQ(invalid.mPostWrites, 0);
}

TEST(Streamable, BaseReadSkipsTheOldObjectPrefixBeforeVersion300)
{
    struct Case
    {
        int version;
        unsigned position;
    };
    for (const Case& c : {Case{299, 4}, Case{300, 0}}) {
        std::vector<unsigned char> bytes(8);
        Dyn_BuffIOStream stream(bytes, c.version, baseIOStream::in);
        OtherRecord object;
        stream >> object;
        EXPECT_EQ(stream.getPosition(), c.position) << c.version;
    }
}

TEST(PictIOStreamable, HooksReadNothingByDefault)
{
    class PlainRecord : public Streamable, public PictIOStreamable
    {
    public:
        std::int16_t which() const override { return 50; }
    };
    auto const path = stream_test_support::scratchPath("records.dat");
    stream_test_support::writeFileBytes(path, {7, 0, 239, 0, 'a', 'b', 0});
    pictIO io;
    ASSERT_GE(io.open(path.string(), 0, 0), 0);

    std::vector<unsigned char> bytes(4);
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    PlainRecord object;
    EXPECT_EQ(&object.readTail(stream), &stream);
    EXPECT_EQ(stream.getPosition(), 0u);
    object.readRelatedObjects(io);
    EXPECT_EQ(io.lseek(0, 1), 0);
}

TEST(StreamableFactoryNone, NoFactoryBeforeOneIsInstalled)
{
    EXPECT_EQ(StreamableFactory::getFactory(), nullptr);
    std::vector<unsigned char> bytes(4);
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    try {
        StreamableFactory::readObjectAs<DataRecord>(stream, true);
        FAIL() << "no exception";
    } catch (const ArtException& raised) {
        EXPECT_EQ(raised.getExceptionType(), 272000004);
        EXPECT_STREQ(raised.what(), "");
    }
}

class StreamableFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { CountedRecord::sAlive = 0; }

    // A file stream over the given bytes, at the given version.
    std::unique_ptr<fileIOStream> fileOf(const ByteBuilder& bytes, int version = currentStreamVersion)
    {
        auto const path = stream_test_support::scratchPath("read.plan");
        stream_test_support::writeFileBytes(path, bytes.bytes());
        return std::make_unique<fileIOStream>(path.string(), version, baseIOStream::in, false);
    }

    TestFactory mFactory;
    ReportRecorder mReports;
};

TEST_F(StreamableFactoryTest, InstalledFactoryIsTheOneRegistered)
{
    EXPECT_EQ(StreamableFactory::getFactory(), &mFactory);
}

TEST_F(StreamableFactoryTest, WrittenRecordsReadBack)
{
    DataRecord first(40, 10, 10);
    NotPersistentRecord none;
    DataRecord second(40, 10, 10);
    auto const path = stream_test_support::scratchPath("round.plan");
    {
        fileIOStream out(path.string(), currentStreamVersion, baseIOStream::out, false);
        first.writeObject(out, true);
        none.writeObject(out, true);
        second.writeObject(out, true);
    }
    fileIOStream in(path.string(), currentStreamVersion, baseIOStream::in, false);
    for (bool expectObject : {true, false, true}) {
        std::unique_ptr<DataRecord> read(StreamableFactory::readObjectAs<DataRecord>(in, true));
        ASSERT_EQ(read != nullptr, expectObject);
        if (read) {
            EXPECT_EQ(read->mRead, (std::vector<unsigned char>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
            EXPECT_EQ(read->mPostReads, 1);
        }
    }
    EXPECT_EQ(in.getPosition(), in.size());
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(StreamableFactoryTest, UndoRecordsHaveNoMarkerToRead)
{
    memoryBufferIOStream stream(currentStreamVersion, baseIOStream::inout, 64);
    stream.setManagedDocumentPtr(nullptr, true);
    DataRecord object(40, 10, 10);
    object.writeObject(stream, true);
    stream.setPosition(0);
    std::unique_ptr<DataRecord> read(StreamableFactory::readObjectAs<DataRecord>(stream, true));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(stream.getPosition(), 12u);
}

TEST_F(StreamableFactoryTest, ObjectThatMissesItsLengthIsKeptAndTheStreamMovedToTheRecordEnd)
{
    struct Case
    {
        std::int16_t type;
        const char* what;
    };
    for (const Case& c : {Case{41, "reads 2 bytes too few"}, Case{45, "reads 2 bytes too many"}}) {
        SCOPED_TRACE(c.what);
        ReportRecorder reports;
        ByteBuilder bytes;
        framedRecord(bytes, c.type);
        framedRecord(bytes, 40);
        auto stream = fileOf(bytes);

        std::unique_ptr<DataRecord> read(StreamableFactory::readObjectAs<DataRecord>(*stream, true));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->mPostReads, 1);
        EXPECT_EQ(stream->getPosition(), 18u);
        EXPECT_EQ(reports.ids(), std::vector<long>{streamFaultId});

        std::unique_ptr<DataRecord> next(StreamableFactory::readObjectAs<DataRecord>(*stream, true));
        EXPECT_NE(next, nullptr);
        EXPECT_EQ(reports.ids().size(), 1u);
    }
}

TEST_F(StreamableFactoryTest, ObjectWhoseReadFailsIsDestroyedAndTheRecordSkipped)
{
    ByteBuilder bytes;
    framedRecord(bytes, 43);
    framedRecord(bytes, 40);
    auto stream = fileOf(bytes);

    EXPECT_EQ(StreamableFactory::readObjectAs<DataRecord>(*stream, true), nullptr);
    EXPECT_EQ(CountedRecord::sAlive, 0);
    EXPECT_EQ(stream->getPosition(), 18u);
    EXPECT_EQ(mReports.ids(), std::vector<long>{streamFaultId});

    std::unique_ptr<DataRecord> next(StreamableFactory::readObjectAs<DataRecord>(*stream, true));
    EXPECT_NE(next, nullptr);
}

TEST_F(StreamableFactoryTest, AbortPassesThroughWithoutReportOrSkip)
{
    ByteBuilder bytes;
    framedRecord(bytes, 44);
    auto stream = fileOf(bytes);
    try {
        StreamableFactory::readObjectAs<DataRecord>(*stream, true);
        FAIL() << "no exception";
    } catch (baseIOStream::exception code) {
        EXPECT_EQ(code, baseIOStream::aborted);
    }
    EXPECT_EQ(CountedRecord::sAlive, 0);
    EXPECT_EQ(stream->getPosition(), 8u + 3u);
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(StreamableFactoryTest, NullRecordGivesNullWithoutReport)
{
    auto stream = fileOf(ByteBuilder().u16(0xABCD).i16(-1));
    EXPECT_EQ(StreamableFactory::readObjectAs<DataRecord>(*stream, true), nullptr);
    EXPECT_EQ(stream->getPosition(), 4u);
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(StreamableFactoryTest, MalformedLengthsGiveNull)
{
    struct Case
    {
        const char* what;
        ByteBuilder bytes;
    };
    // A length that does not even cover its own field would send the reader backwards; one past the end
    // promises bytes that are not there.
    for (const Case& c : {Case{"length 0", ByteBuilder().u16(0xABCD).i16(40).i32(0).raw(tenDataBytes())},
                          Case{"negative length", ByteBuilder().u16(0xABCD).i16(40).i32(-8).raw(tenDataBytes())},
                          Case{"length past the end", ByteBuilder().u16(0xABCD).i16(40).i32(15).raw(tenDataBytes())}}) {
        SCOPED_TRACE(c.what);
        auto stream = fileOf(c.bytes);
        EXPECT_EQ(StreamableFactory::readObjectAs<DataRecord>(*stream, true), nullptr);
        EXPECT_EQ(CountedRecord::sAlive, 0);
    }
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(StreamableFactoryTest, AnUnknownTypeIsPassedOverByItsLengthAndTheNextRecordRead)
{
    ByteBuilder bytes;
    bytes.u16(0xABCD).i16(99).i32(14).raw(tenDataBytes());
    framedRecord(bytes, 40);
    auto stream = fileOf(bytes);
    EXPECT_EQ(StreamableFactory::readObjectAs<DataRecord>(*stream, true), nullptr);
    EXPECT_EQ(stream->getPosition(), 18u);
    EXPECT_EQ(mReports.ids(), (std::vector<long>{272030113}));
    std::unique_ptr<DataRecord> next(StreamableFactory::readObjectAs<DataRecord>(*stream, true));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(stream->getPosition(), stream->size());
}

// Where nothing tells where a refused record ends, reading on would take its data for the next fields.
TEST_F(StreamableFactoryTest, ARefusedHeaderWithoutAKnownEndIsBadFormat)
{
    struct Case
    {
        const char* what;
        ByteBuilder bytes;
        int version;
    };
    const int current = currentStreamVersion;
    for (const Case& c : {Case{"wrong marker", ByteBuilder().u16(0xABCE).i16(40).i32(14).raw(tenDataBytes()), current},
                          Case{"unknown type, no length", ByteBuilder().u16(0xABCD).i16(99).raw(tenDataBytes()), 971},
                          Case{"unknown type, no marker", ByteBuilder().i16(99).raw(tenDataBytes()), 942}}) {
        SCOPED_TRACE(c.what);
        auto stream = fileOf(c.bytes, c.version);
        try {
            StreamableFactory::readObjectAs<DataRecord>(*stream, true);
            ADD_FAILURE() << "no exception";
        } catch (baseIOStream::exception code) {
            EXPECT_EQ(code, baseIOStream::badFormat);
        }
        EXPECT_EQ(CountedRecord::sAlive, 0);
    }
    std::vector<unsigned char> memory = ByteBuilder().u16(0xABCD).i16(99).raw(tenDataBytes()).bytes();
    Dyn_BuffIOStream stream(memory, currentStreamVersion, baseIOStream::in);
    EXPECT_THROW(StreamableFactory::readObjectAs<DataRecord>(stream, true), baseIOStream::exception);
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(StreamableFactoryTest, OlderFilesHaveNoMarkersOrNoLengths)
{
    struct Case
    {
        int version;
        ByteBuilder bytes;
    };
    for (const Case& c : {Case{942, ByteBuilder().i16(40).raw(tenDataBytes())},
                          Case{971, ByteBuilder().u16(0xABCD).i16(40).raw(tenDataBytes())},
                          Case{972, ByteBuilder().u16(0xABCD).i16(40).i32(14).raw(tenDataBytes())}}) {
        auto stream = fileOf(c.bytes, c.version);
        std::unique_ptr<DataRecord> read(StreamableFactory::readObjectAs<DataRecord>(*stream, true));
        EXPECT_NE(read, nullptr) << c.version;
        EXPECT_EQ(stream->getPosition(), c.bytes.size()) << c.version;
    }
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(StreamableFactoryTest, ObjectOfAnotherClassIsReportedAndDestroyed)
{
    ByteBuilder bytes;
    bytes.u16(0xABCD).i16(42).i32(4);
    auto stream = fileOf(bytes);
    EXPECT_EQ(StreamableFactory::readObjectAs<DataRecord>(*stream, true), nullptr);
    EXPECT_EQ(CountedRecord::sAlive, 0);
    EXPECT_EQ(mReports.ids(), std::vector<long>{unexpectedClassId});
}

} // namespace streamable_test
