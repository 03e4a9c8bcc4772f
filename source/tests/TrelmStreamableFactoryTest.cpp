#include "source/TrelmStreamableFactory.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/IO/memoryBufferIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Dimension/DimenMarkTypeFamily.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/ObjectTypeTable.h"
#include "source/Plan.h"
#include "source/door.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace trelm_streamable_factory_test {

using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

constexpr long kStreamFaultId = 272030113;
constexpr std::int16_t kProbeCode = 52;

// A record whose body is `size` bytes, of which it reads `reads` (throwing `failure` instead when set). Its
// constructor and its read switch the unit mode to metric, so that the tests see the factory put it back.
class ProbeRecord : public Streamable
{
public:
    explicit ProbeRecord(unsigned reads = 10, int failure = -1) : mReads(reads), mFailure(failure)
    {
        Units::changeUnits(true);
    }
    std::int16_t which() const override { return kProbeCode; }
    baseIOStream& write(baseIOStream& stream) override
    {
        for (std::uint8_t i = 0; i < 10; ++i)
            stream << i;
        return stream;
    }
    baseIOStream& read(baseIOStream& stream) override
    {
        Units::changeUnits(true);
        if (mFailure >= 0)
            throw static_cast<baseIOStream::exception>(mFailure);
        stream.skip(mReads);
        return stream;
    }
    void postReadObject() override { ++mPostReads; }

    unsigned mReads;
    int mFailure;
    int mPostReads = 0;
};

std::vector<std::uint8_t> tenBytes()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

class TrelmStreamableFactoryTest : public document_test_support::DocumentTest
{
protected:
    TrelmStreamableFactoryTest() { Units::changeUnits(false); }
    ~TrelmStreamableFactoryTest() override { Units::changeUnits(false); }

    std::unique_ptr<fileIOStream> fileOf(const ByteBuilder& bytes, int version)
    {
        auto const path = stream_test_support::scratchPath("factory.plan");
        stream_test_support::writeFileBytes(path, bytes.bytes());
        return std::make_unique<fileIOStream>(path.string(), version, baseIOStream::in, false);
    }

    // Reads one record with the probe registered as `probe` makes it.
    Streamable* readWith(baseIOStream& stream, ObjectTypeTable::Maker probe)
    {
        ScopedTypeRow const row(kProbeCode, {std::move(probe), false});
        return StreamableFactory::getFactory()->readObject(stream, true);
    }

    TrelmStreamableFactory mFactory;
    ReportRecorder mReports;
};

TEST_F(TrelmStreamableFactoryTest, InstalledWhileItLivesAndOnceForTheProgram)
{
    EXPECT_EQ(StreamableFactory::getFactory(), &mFactory);
    EXPECT_TRUE(installStreamableFactory());
    StreamableFactory* const program = StreamableFactory::getFactory();
    EXPECT_NE(program, &mFactory);
    EXPECT_TRUE(installStreamableFactory());
    EXPECT_EQ(StreamableFactory::getFactory(), program); // a second call makes no second factory
}

TEST_F(TrelmStreamableFactoryTest, FileRecordCarriesMarkerTypeLengthAndBody)
{
    ProbeRecord record;
    auto const path = stream_test_support::scratchPath("written.plan");
    {
        fileIOStream stream(path.string(), currentStreamVersion, baseIOStream::out, false);
        record.writeObject(stream, true);
    }
    EXPECT_EQ(stream_test_support::readFileBytes(path),
              ByteBuilder().u8(0xCD).u8(0xAB).i16(kProbeCode).i32(14).raw(tenBytes()).bytes());
}

TEST_F(TrelmStreamableFactoryTest, RecordFormsByStreamAndVersion)
{
    struct Case
    {
        const char* what;
        int version;
        bool undo;
        bool file;
        ByteBuilder bytes;
    };
    const std::vector<Case> cases = {
        {"file of today", 1829, false, true, ByteBuilder().u16(0xABCD).i16(kProbeCode).i32(14).raw(tenBytes())},
        {"file of version 950", 950, false, true, ByteBuilder().u16(0xABCD).i16(kProbeCode).raw(tenBytes())},
        {"undo snapshot", 1829, true, false, ByteBuilder().i16(kProbeCode).raw(tenBytes())},
        {"memory stream", 1829, false, false, ByteBuilder().u16(0xABCD).i16(kProbeCode).raw(tenBytes())},
        {"old memory stream", 980, false, false, ByteBuilder().u16(0xABCD).i16(kProbeCode).raw(tenBytes())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> memory(c.bytes.bytes().begin(), c.bytes.bytes().end());
        std::unique_ptr<baseIOStream> stream;
        if (c.file)
            stream = fileOf(c.bytes, c.version);
        else
            stream = std::make_unique<Dyn_BuffIOStream>(memory, c.version, baseIOStream::in);
        stream->setManagedDocumentPtr(nullptr, c.undo);
        std::unique_ptr<Streamable> read(readWith(*stream, [](Document*) { return new ProbeRecord; }));
        ASSERT_NE(dynamic_cast<ProbeRecord*>(read.get()), nullptr);
        EXPECT_EQ(static_cast<ProbeRecord&>(*read).mPostReads, 1);
        EXPECT_EQ(stream->getPosition(), c.bytes.size());
        EXPECT_EQ(sm_index, 0);
    }
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(TrelmStreamableFactoryTest, NullRecordIsTheSharedNullObjectAndReadsNothingMore)
{
    auto stream = fileOf(ByteBuilder().u16(0xABCD).i16(-1).u16(0xABCD).i16(-1).i32(99), 1829);
    StreamableFactory& factory = *StreamableFactory::getFactory();
    Streamable* const first = factory.readObject(*stream, true);
    Streamable* const second = factory.readObject(*stream, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->which(), -1);
    EXPECT_EQ(stream->getPosition(), 8u);
}

TEST_F(TrelmStreamableFactoryTest, BodyThatStopsShortIsReportedOnceAndKept)
{
    auto stream = fileOf(ByteBuilder().u16(0xABCD).i16(kProbeCode).i32(14).raw(tenBytes()).u8(7), 1829);
    std::unique_ptr<Streamable> read(readWith(*stream, [](Document*) { return new ProbeRecord(8); }));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<ProbeRecord&>(*read).mPostReads, 1);
    EXPECT_EQ(stream->getPosition(), 18u);
    EXPECT_EQ(mReports.ids(), std::vector<long>{kStreamFaultId});
    EXPECT_EQ(sm_index, 0);
}

TEST_F(TrelmStreamableFactoryTest, FailingBodyCostsOnlyItsRecord)
{
    auto stream = fileOf(ByteBuilder().u16(0xABCD).i16(kProbeCode).i32(14).raw(tenBytes()).u8(7), 1829);
    Streamable* const read =
        readWith(*stream, [](Document*) { return new ProbeRecord(10, baseIOStream::endOfData); });
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(stream->getPosition(), 18u);
    EXPECT_EQ(mReports.ids(), std::vector<long>{kStreamFaultId});
    EXPECT_EQ(sm_index, 0);
}

TEST_F(TrelmStreamableFactoryTest, AbortEndsTheWholeRead)
{
    auto stream = fileOf(ByteBuilder().u16(0xABCD).i16(kProbeCode).i32(14).raw(tenBytes()), 1829);
    try {
        readWith(*stream, [](Document*) { return new ProbeRecord(10, baseIOStream::aborted); });
        FAIL() << "no exception";
    } catch (baseIOStream::exception code) {
        EXPECT_EQ(code, baseIOStream::aborted);
    }
    EXPECT_TRUE(mReports.ids().empty());
    EXPECT_EQ(sm_index, 0);
}

TEST_F(TrelmStreamableFactoryTest, LengthPastTheEndIsAMalformedRecord)
{
    auto stream = fileOf(ByteBuilder().u16(0xABCD).i16(kProbeCode).i32(15).raw(tenBytes()), 1829);
    EXPECT_EQ(readWith(*stream, [](Document*) { return new ProbeRecord; }), nullptr);
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(TrelmStreamableFactoryTest, NewObjectHasTheFloorBeingReadBeforeItReads)
{
    std::shared_ptr<Document> document = Document::create();
    plan floor(*document);
    auto stream = fileOf(ByteBuilder().u16(0xABCD).i16(9).i32(4), 1829);
    ReadingContext context;
    context.currentBasePlan = &floor;
    stream->setReadingContext(context);
    std::unique_ptr<Streamable> read(StreamableFactory::getFactory()->readObject(*stream, true));
    auto* const made = dynamic_cast<door*>(read.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getBasePlanPtr(), &floor);
}

TEST_F(TrelmStreamableFactoryTest, UnknownCodesHaveNoConstructor)
{
    for (short code : {-1, 0, 3, 5, 299, 318}) {
        std::string output;
        DebugSink const previous = setDebugSink([&output](const std::string& text) { output += text; });
        EXPECT_THROW(mFactory.createObject(code, nullptr), baseIOStream::exception) << code;
        setDebugSink(previous);
        EXPECT_NE(output.find("TrelmStreamableFactory ("), std::string::npos) << output;
        EXPECT_NE(output.find(") : createObject(type =" + std::to_string(code) + ") : No constructor.\n"),
                  std::string::npos)
            << output;
    }
    try {
        mFactory.createObject(299, nullptr);
    } catch (baseIOStream::exception code) {
        EXPECT_EQ(code, baseIOStream::badFormat);
    }
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(TrelmStreamableFactoryTest, CodeThatMakesNoObject)
{
    std::string output;
    DebugSink const previous = setDebugSink([&output](const std::string& text) { output += text; });
    EXPECT_EQ(mFactory.createObject(130, nullptr), nullptr);
    setDebugSink(previous);
    EXPECT_TRUE(output.empty());
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(TrelmStreamableFactoryTest, EndsOfTheRangeAndReadOnlyCodes)
{
    std::unique_ptr<Streamable> vertex(mFactory.createObject(4, nullptr));
    EXPECT_NE(dynamic_cast<WallVertex*>(vertex.get()), nullptr);
    std::unique_ptr<Streamable> mark(mFactory.createObject(317, nullptr));
    EXPECT_NE(dynamic_cast<StairDimenMarkType*>(mark.get()), nullptr);

    struct Case
    {
        short code;
        short written;
    };
    for (const Case& c : {Case{25, 25}, Case{26, 25}, Case{36, 48}, Case{44, 46}, Case{46, 46}, Case{48, 48}}) {
        std::unique_ptr<Streamable> made(mFactory.createObject(c.code, nullptr));
        ASSERT_NE(made, nullptr) << c.code;
        EXPECT_EQ(made->whichIO(), c.written) << c.code;
    }
}

TEST_F(TrelmStreamableFactoryTest, EveryRowMakesAnObjectThatAnswersItsCode)
{
    std::shared_ptr<Document> document = Document::create();
    document->createGenPlanInfo();
    const std::set<short> readOnly = {8, 26, 32, 36, 44, 63, 96};
    // These take their defaults from the application's default objects, which no test sets up.
    const std::set<short> needApplicationDefaults = {27, 67, 201};
    for (short code = ObjectTypeTable::kFirstCode; code <= ObjectTypeTable::kLastCode; ++code) {
        const ObjectTypeTable::Row* const row = ObjectTypeTable::program().find(code);
        if (row == nullptr || !row->make || needApplicationDefaults.contains(code))
            continue;
        SCOPED_TRACE(code);
        std::unique_ptr<Streamable> made(mFactory.createObject(code, document.get()));
        ASSERT_NE(made, nullptr) << code;
        if (!readOnly.contains(code)) {
            EXPECT_EQ(made->whichIO(), code);
        }
    }
}

TEST_F(TrelmStreamableFactoryTest, TypedCreationKeepsOnlyObjectsOfTheClassAsked)
{
    std::unique_ptr<door> made(StreamableFactory::createObjectAs<door>(9, nullptr));
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(StreamableFactory::createObjectAs<door>(15, nullptr), nullptr);
    EXPECT_EQ(StreamableFactory::createObjectAs<door>(130, nullptr), nullptr);
    EXPECT_TRUE(mReports.ids().empty());
}

TEST_F(TrelmStreamableFactoryTest, ClassesOfADocumentAreRefusedWithoutOne)
{
    for (short code : {30, 79, 80, 210}) {
        ReportRecorder reports;
        EXPECT_THROW(mFactory.createObject(code, nullptr), baseIOStream::exception) << code;
        EXPECT_EQ(reports.assertionTexts().size(), 1u) << code;
        ASSERT_FALSE(reports.assertionTexts().empty());
        EXPECT_NE(reports.assertionTexts().front().find("doc != NULL"), std::string::npos);
    }
    ReportRecorder reports;
    std::unique_ptr<Streamable> made(mFactory.createObject(9, nullptr));
    EXPECT_NE(dynamic_cast<door*>(made.get()), nullptr);
    EXPECT_TRUE(reports.ids().empty());
}

TEST_F(TrelmStreamableFactoryTest, FloorOfADocumentIsBuiltOnIt)
{
    std::shared_ptr<Document> document = Document::create();
    std::unique_ptr<Streamable> made(mFactory.createObject(30, document.get()));
    auto* const floor = dynamic_cast<plan*>(made.get());
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(&floor->getDocument(), document.get());
}

} // namespace trelm_streamable_factory_test
