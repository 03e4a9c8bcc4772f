#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/fileVersion.h"
#include "ZKCommon/IO/pictIO.h"
#include "platform/Blowfish/blowFish.h"

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using stream_test_support::ReportRecorder;
using stream_test_support::readFileBytes;
using stream_test_support::scratchPath;
using stream_test_support::writeFileBytes;
using testsupport::ByteBuilder;

// A record file over the given bytes, open for reading.
class RecordFileFixture : public ::testing::Test
{
protected:
    void openWith(const std::vector<std::uint8_t>& bytes, const std::string& name = "records.dat")
    {
        const std::filesystem::path path = scratchPath(name);
        writeFileBytes(path, bytes);
        ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
    }

    std::vector<std::uint8_t> bufferBytes(int count) const
    {
        const char* buffer = const_cast<pictIO&>(io).getBuffer();
        return std::vector<std::uint8_t>(buffer, buffer + count);
    }

    pictIO io;
};

namespace {

constexpr long damagedRecordId = 272030113;

// An object whose data may run over a continuation record: an int32 and a double, then an int16 tail.
class SplitObject : public Streamable, public PictIOStreamable
{
public:
    std::int32_t count = 0;
    double width = 0.0;
    std::int16_t tail = 0;
    std::vector<std::string> calls;
    int version = 0;
    bool libraryRead = false;
    std::int32_t contextValue = 0;
    bool abortInRead = false;

    baseIOStream& read(baseIOStream& stream) override
    {
        calls.push_back("read");
        version = stream.getVersion();
        libraryRead = stream.isLibraryRead();
        contextValue = stream.getReadingContext().value;
        if (abortInRead)
            throw baseIOStream::aborted;
        return stream >> count >> width;
    }
    baseIOStream& readTail(baseIOStream& stream) override
    {
        calls.push_back("readTail");
        return stream >> tail;
    }
    void readRelatedObjects(pictIO&) override { calls.push_back("related"); }
    void postReadObject() override { calls.push_back("post"); }
    std::int16_t which() const override { return 500; }
};

const std::vector<std::string> wholeRead{"read", "readTail", "related", "post"};

// Writes records of one type into its record file's buffer.
class RecordWriter : public pictIOStream
{
public:
    RecordWriter(pictIO& io, std::int16_t type)
        : pictIOStream(&io, headerOf(io, type), io.getBuffer() + sizeof(objectHeader),
                       static_cast<unsigned>(io.getBufferSize()) - sizeof(objectHeader), currentStreamVersion, out)
    {
    }

private:
    static objectHeader* headerOf(pictIO& io, std::int16_t type)
    {
        auto* header = reinterpret_cast<objectHeader*>(io.getBuffer());
        header->type = type;
        return header;
    }
};

} // namespace

// ---- Records

TEST_F(RecordFileFixture, StringConstantThenEndOfRecords)
{
    openWith(ByteBuilder().i16(7).i16(239).raw({'a', 'b', 0}).bytes());

    const char* text = io.readStringConst();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "ab");

    short length = -1;
    EXPECT_EQ(io.readnext(length, false), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_THROW(io.readnext(length, true), pictIO::exception);
}

TEST_F(RecordFileFixture, LengthZeroEndsTheWalk)
{
    openWith(ByteBuilder().i16(0).i16(8).i16(500).i32(1).bytes());
    short length = -1;
    EXPECT_EQ(io.readnext(length, false), nullptr);
    EXPECT_EQ(length, 0);

    openWith(ByteBuilder().i16(0).bytes());
    try {
        io.readnext(length, true);
        FAIL() << "a required record at the end of the records";
    } catch (pictIO::exception fault) {
        EXPECT_EQ(fault, pictIO::badRecord);
    }
}

TEST_F(RecordFileFixture, LengthsThatCannotHoldAHeaderAreBadRecordsEvenWhenNotRequired)
{
    for (const std::int16_t badLength : {std::int16_t(-2), std::int16_t(-32768), std::int16_t(1), std::int16_t(2),
                                         std::int16_t(3)}) {
        SCOPED_TRACE(badLength);
        openWith(ByteBuilder().i16(badLength).i16(500).raw(std::vector<std::uint8_t>(64, 0x77)).bytes());
        short length = 0;
        try {
            io.readnext(length, false);
            FAIL() << "no badRecord";
        } catch (pictIO::exception fault) {
            EXPECT_EQ(fault, pictIO::badRecord);
        }
        EXPECT_EQ(bufferBytes(8), std::vector<std::uint8_t>(8, 0));
    }
}

TEST_F(RecordFileFixture, ARecordLongerThanTheBufferGrowsItByATenth)
{
    std::vector<std::uint8_t> body(32767 - 4);
    for (std::size_t index = 0; index < body.size(); ++index)
        body[index] = static_cast<std::uint8_t>(index % 251);
    openWith(ByteBuilder().i16(32767).i16(600).raw(body).i16(8).i16(601).i32(5).bytes());

    short length = 0;
    const objectHeader* header = io.readnext(length, true);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(length, 32767);
    EXPECT_EQ(header->type, 600);
    EXPECT_EQ(io.getBufferSize(), 32767 + 32767 / 10);
    EXPECT_EQ(io.getBufferSize(), 36043);
    const char* data = io.getBuffer() + 4;
    EXPECT_TRUE(std::equal(body.begin(), body.end(), reinterpret_cast<const std::uint8_t*>(data)));

    header = io.readnext(length, true);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->type, 601);
    EXPECT_EQ(io.getBufferSize(), 36043);
}

TEST(RecordFile, SmallBufferGrowsToTheRecordPlusATenth)
{
    pictIO io(100);
    const std::filesystem::path path = scratchPath("grow.dat");
    writeFileBytes(path, ByteBuilder().i16(200).i16(600).raw(std::vector<std::uint8_t>(196, 1)).bytes());
    ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
    short length = 0;
    ASSERT_NE(io.readnext(length, false), nullptr);
    EXPECT_EQ(io.getBufferSize(), 220);
}

TEST_F(RecordFileFixture, ARecordCutShortIsReportedAndEndsTheRecords)
{
    ReportRecorder reports;
    openWith(ByteBuilder().i16(20).i16(600).i32(1).i16(2).bytes());
    short length = -1;
    EXPECT_EQ(io.readnext(length, false), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(reports.ids(), std::vector<long>{damagedRecordId});
}

TEST_F(RecordFileFixture, APushedBackRecordComesBackOnce)
{
    openWith(ByteBuilder().i16(8).i16(500).i32(42).i16(6).i16(501).u16(0).bytes());
    short length = 0;
    ASSERT_NE(io.readnext(length, true), nullptr);
    io.pushBack();
    length = 0;
    const objectHeader* again = io.readnext(length, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(length, 8);
    EXPECT_EQ(again->type, 500);
    EXPECT_EQ(io.readnext(length, true)->type, 501);
}

TEST_F(RecordFileFixture, StringConstantPushesBackARecordOfAnotherType)
{
    openWith(ByteBuilder().i16(8).i16(500).i32(42).bytes());
    EXPECT_EQ(io.readStringConst(), nullptr);
    short length = 0;
    const objectHeader* header = io.readnext(length, true);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->type, 500);
}

TEST_F(RecordFileFixture, StringConstantStaysWithinItsBuffer)
{
    ReportRecorder reports;
    openWith(ByteBuilder()
                 .i16(4 + 300).i16(239).raw(std::vector<std::uint8_t>(300, 'x'))
                 .i16(7).i16(239).raw({'a', 'b', 'c'})
                 .bytes());

    const char* longText = io.readStringConst();
    ASSERT_NE(longText, nullptr);
    EXPECT_EQ(std::string(longText), std::string(259, 'x'));
    EXPECT_TRUE(reports.ids().empty());

    // No terminator inside the record: reported, and the text as far as it was read.
    const char* cut = io.readStringConst();
    ASSERT_NE(cut, nullptr);
    EXPECT_STREQ(cut, "abc");
    EXPECT_EQ(reports.ids(), std::vector<long>{damagedRecordId});
}

// ---- Objects

TEST_F(RecordFileFixture, AnObjectSplitOverAContinuationReadsWhole)
{
    // The first record keeps 2 bytes after the int32 that the double does not fit; they are not used.
    openWith(ByteBuilder()
                 .i16(4 + 6).i16(500).i32(17).u16(0xEEEE)
                 .i16(4 + 10).i16(999).f64(2.5).i16(-3)
                 .i16(7).i16(239).raw({'o', 'k', 0})
                 .bytes());
    io.setVersion(1500);
    io.setReadingLibrary(true);
    ReadingContext context;
    context.value = 7;
    io.setReadingContext(context);

    short length = 0;
    ASSERT_NE(io.readnext(length, true), nullptr);
    SplitObject object;
    io.readObject(object);

    EXPECT_EQ(object.count, 17);
    EXPECT_EQ(object.width, 2.5);
    EXPECT_EQ(object.tail, -3);
    EXPECT_EQ(object.calls, wholeRead);
    EXPECT_EQ(object.version, 1500);
    EXPECT_TRUE(object.libraryRead);
    EXPECT_EQ(object.contextValue, 7);
    EXPECT_STREQ(io.readStringConst(), "ok");
}

TEST_F(RecordFileFixture, AnotherRecordTypeEndsTheObjectAndComesBackFromReadnext)
{
    ReportRecorder reports;
    openWith(ByteBuilder()
                 .i16(4 + 4).i16(500).i32(17)
                 .i16(4 + 10).i16(600).f64(2.5).i16(-3)
                 .bytes());
    short length = 0;
    ASSERT_NE(io.readnext(length, true), nullptr);
    SplitObject object;
    io.readObject(object);

    EXPECT_EQ(object.count, 17);
    EXPECT_EQ(object.calls, (std::vector<std::string>{"read", "related", "post"}));
    EXPECT_EQ(reports.ids(), std::vector<long>{damagedRecordId});
    const objectHeader* next = io.readnext(length, true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, 600);
    EXPECT_EQ(length, 14);
}

// What a record stream may still read: the rest of its record and every record after it; nothing once the
// data ran out.
TEST_F(RecordFileFixture, ARecordStreamCanReadAtMostTheRestOfTheFile)
{
    openWith(ByteBuilder()
                 .i16(4 + 6).i16(500).i32(17).u16(0xEEEE)
                 .i16(4 + 10).i16(999).f64(2.5).i16(-3)
                 .i16(4 + 4).i16(600).i32(0)
                 .bytes());
    short length = 0;
    ASSERT_NE(io.readnext(length, true), nullptr);
    pictIOStreamIn stream(&io, 1500);
    EXPECT_EQ(stream.remainingBytes(), 6u + 14u + 8u);
    std::int32_t count = 0;
    double width = 0.0;
    stream >> count >> width;
    EXPECT_EQ(stream.remainingBytes(), 2u + 8u) << "the continuation record's tail and the record after it";
    EXPECT_THROW(stream >> width, baseIOStream::exception);
    EXPECT_EQ(stream.remainingBytes(), 0u);
}

TEST_F(RecordFileFixture, AbortedIsPassedOn)
{
    openWith(ByteBuilder().i16(4 + 14).i16(500).i32(1).f64(1.0).i16(1).bytes());
    short length = 0;
    ASSERT_NE(io.readnext(length, true), nullptr);
    SplitObject object;
    object.abortInRead = true;
    try {
        io.readObject(object);
        FAIL() << "aborted was swallowed";
    } catch (baseIOStream::exception fault) {
        EXPECT_EQ(fault, baseIOStream::aborted);
    }
}

TEST_F(RecordFileFixture, AnEncipheredRecordIsReadWithTheKey)
{
    const std::vector<std::uint8_t> plain = ByteBuilder().i32(99).f64(-1.25).i16(12).bytes();
    std::vector<unsigned char> enciphered;
    blowFish(std::string("caller's key")).encode(plain, enciphered);
    openWith(ByteBuilder().i16(static_cast<std::int16_t>(4 + enciphered.size())).i16(500).raw(enciphered).bytes());
    io.setEncryptKey("caller's key");

    short length = 0;
    ASSERT_NE(io.readnext(length, true), nullptr);
    SplitObject object;
    io.readObject(object);
    EXPECT_EQ(object.count, 99);
    EXPECT_EQ(object.width, -1.25);
    EXPECT_EQ(object.tail, 12);
}

TEST_F(RecordFileFixture, FileVersionRecord)
{
    ReportRecorder reports;
    openWith(ByteBuilder().i16(6).i16(259).i16(1700).bytes());
    short length = 0;
    const objectHeader* header = io.readnext(length, true);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->type, fileVersion::typeCode);
    fileVersion version;
    io.readObject(version);
    EXPECT_EQ(version.getVersion(), 1700);
    EXPECT_EQ(version.which(), 259);

    std::vector<unsigned char> nothing(4);
    buffIOStream sink(nothing.data(), 4, currentStreamVersion, baseIOStream::out);
    version.write(sink);
    EXPECT_EQ(sink.getPosition(), 0u);
    EXPECT_EQ(reports.assertionTexts().size(), 1u);
}

// ---- Writing

TEST(RecordFile, WritingCarriesOnInContinuationRecords)
{
    const std::filesystem::path path = scratchPath("written.dat");
    pictIO io(20); // 16 bytes of body per record
    ASSERT_GE(io.open(fileString(path.string()), 4, 0), 0);
    {
        RecordWriter writer(io, 500);
        writer << std::int32_t(1) << std::int32_t(2) << std::int32_t(3) << 2.5 << std::int16_t(-3);
        writer.finishRecord();
    }
    io.close();

    EXPECT_EQ(readFileBytes(path), ByteBuilder()
                                       .i16(16).i16(500).i32(1).i32(2).i32(3)
                                       .i16(14).i16(999).f64(2.5).i16(-3)
                                       .bytes());

    ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
    short length = 0;
    ASSERT_NE(io.readnext(length, true), nullptr);
    pictIOStreamIn reader(&io, currentStreamVersion);
    std::int32_t values[3] = {};
    double width = 0.0;
    std::int16_t tail = 0;
    reader >> values[0] >> values[1] >> values[2] >> width >> tail;
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(width, 2.5);
    EXPECT_EQ(tail, -3);
}

TEST(RecordFile, AValueLargerThanAnEmptyRecordFailsWithoutWriting)
{
    const std::filesystem::path path = scratchPath("tiny.dat");
    pictIO io(8); // 4 bytes of body
    ASSERT_GE(io.open(fileString(path.string()), 4, 0), 0);
    RecordWriter writer(io, 500);
    try {
        writer << 1.0;
        FAIL() << "no writeFailed";
    } catch (baseIOStream::exception fault) {
        EXPECT_EQ(fault, baseIOStream::writeFailed);
    }
    io.close();
    EXPECT_TRUE(readFileBytes(path).empty());
}

TEST(RecordFile, RecordStreamVersionIsHandedToTheFile)
{
    pictIO io;
    io.setVersion(1000);
    pictIOStreamIn stream(&io, io.getVersion());
    EXPECT_TRUE(stream.isBuffered());
    EXPECT_FALSE(stream.hasObjectLengths());
    EXPECT_EQ(stream.size(), 0u); // no record in the buffer
    stream.setVersion(1829);
    EXPECT_EQ(io.getVersion(), 1829);
}

TEST(RecordFile, BufferLimitsAreReported)
{
    ReportRecorder reports;
    pictIO io(16);
    EXPECT_EQ(io.writeBuffer(-1), -1);
    EXPECT_EQ(io.writeBuffer(17), -1);
    io.read(17);
    const std::vector<std::string> texts = reports.assertionTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("nbytes >= 0"), std::string::npos);
    EXPECT_NE(texts[1].find("nbytesToCompare <= numeric_cast<unsigned int>(piBufferSize)"), std::string::npos);
    EXPECT_NE(texts[2].find("nbytes <= piBufferSize"), std::string::npos);

    pictIO closed;
    char destination[4];
    EXPECT_THROW(closed.read(destination, 4), pictIO::exception);
}

// ---- Text

namespace {

std::vector<std::string> allLines(pictIO& io, short lineSize = 80)
{
    std::vector<std::string> lines;
    std::vector<char> line(static_cast<std::size_t>(lineSize));
    while (io.readText(line.data(), lineSize) != nullptr)
        lines.emplace_back(line.data());
    return lines;
}

std::vector<std::uint8_t> textBytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

struct TextCase
{
    std::string text;
    std::vector<std::string> lines;
};

} // namespace

TEST(PictIOText, LinesAtEveryBufferSize)
{
    const TextCase cases[] = {
        {"first\nlast", {"first", "last"}},
        {"\nabc\n", {"abc"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb\r", {"a", "", "b"}},
        {std::string("a\0\nb\0", 5), {"a", "b"}},
        {"x   \n  y  ", {"x", "  y"}},
        {"", {}},
        {"\n", {}},
    };
    int caseNumber = 0;
    for (const TextCase& textCase : cases) {
        const std::filesystem::path path = scratchPath("text" + std::to_string(caseNumber++) + ".txt");
        writeFileBytes(path, textBytes(textCase.text));
        for (short bufferSize : {short(6), short(7), short(8), short(9), short(64), pictIO::defaultBufferSize}) {
            SCOPED_TRACE(testing::Message() << '"' << textCase.text << "\" buffer " << bufferSize);
            pictIO io(bufferSize);
            ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
            EXPECT_EQ(allLines(io), textCase.lines);
        }
    }
}

TEST(PictIOText, LineEndsSplitAcrossBlocks)
{
    const std::filesystem::path path = scratchPath("split.txt");
    for (const TextCase& textCase : {TextCase{"a\r\nb", {"a", "b"}}, TextCase{"a\n\nb", {"a", "", "b"}},
                                     TextCase{"ab\ncd", {"ab", "cd"}}}) {
        writeFileBytes(path, textBytes(textCase.text));
        for (short bufferSize = 3; bufferSize <= 6; ++bufferSize) {
            SCOPED_TRACE(testing::Message() << '"' << textCase.text << "\" buffer " << bufferSize);
            pictIO io(bufferSize);
            ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
            EXPECT_EQ(allLines(io), textCase.lines);
        }
    }
}

TEST(PictIOText, LongLinesAreCutToTheCallerAndToTheBuffer)
{
    const std::filesystem::path path = scratchPath("long.txt");
    writeFileBytes(path, textBytes("abcdefg\nz\n"));

    pictIO wide;
    ASSERT_GE(wide.open(fileString(path.string()), 0, 0), 0);
    char line[6];
    std::fill(std::begin(line), std::end(line), '#');
    ASSERT_NE(wide.readText(line, 4), nullptr);
    EXPECT_STREQ(line, "abc");
    EXPECT_EQ(line[4], '#');

    // A line longer than the whole buffer loses the part that filled it.
    pictIO narrow(4);
    ASSERT_GE(narrow.open(fileString(path.string()), 0, 0), 0);
    EXPECT_EQ(allLines(narrow), (std::vector<std::string>{"efg", "z"}));
}

TEST(PictIOText, PushedBackLineComesBackAndTheEndStaysTheEnd)
{
    const std::filesystem::path path = scratchPath("pushback.txt");
    writeFileBytes(path, textBytes("one\ntwo\n"));
    pictIO io;
    ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
    char line[16];
    ASSERT_NE(io.readText(line, 16), nullptr);
    io.pushBack();
    ASSERT_NE(io.readText(line, 16), nullptr);
    EXPECT_STREQ(line, "one");
    ASSERT_NE(io.readText(line, 16), nullptr);
    EXPECT_STREQ(line, "two");
    EXPECT_EQ(io.readText(line, 16), nullptr);
    io.pushBack();
    EXPECT_EQ(io.readText(line, 16), nullptr);
}

TEST(PictIOText, DataLinesBecomeFieldsSeparatedBySemicolons)
{
    const std::filesystem::path path = scratchPath("definitions.txt");
    writeFileBytes(path, textBytes("  WALL   2.5  brick ;note\na b\n; comment\n\nx  1\n\t5\ny  \nabcdefgh\n"));
    pictIO io;
    ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);

    char line[80];
    short lineCount = 0;
    EXPECT_STREQ(io.getRLine(line, 80, lineCount), "WALL;2.5;brick;");
    EXPECT_EQ(lineCount, 1);
    EXPECT_STREQ(io.getRLine(line, 80, lineCount), "a b;");
    EXPECT_EQ(lineCount, 2);
    EXPECT_STREQ(io.getRLine(line, 80, lineCount), "x;1;");
    EXPECT_EQ(lineCount, 5);
    EXPECT_STREQ(io.getRLine(line, 80, lineCount), "5;");
    EXPECT_STREQ(io.getRLine(line, 80, lineCount), "y;");

    // The closing ';' always fits the caller's line.
    char small[6];
    std::fill(std::begin(small), std::end(small), '#');
    EXPECT_STREQ(io.getRLine(small, 5, lineCount), "abc;");
    EXPECT_EQ(small[5], '#');

    EXPECT_EQ(io.getRLine(line, 80, lineCount), nullptr);
    EXPECT_EQ(lineCount, 8);
}

// ---- Backups

TEST(RecordFile, BackupNames)
{
    const std::pair<const char*, const char*> names[] = {
        {"HOUSE.pl1", "HOUSE.pB1"},       {"HOUSE.plan", "HOUSE.pBan"},     {"WALLS.DAT", "WALLS.PBK"},
        {"HOUSE.layout", "HOUSE.PBK"},    {"README", "README.PBK"},         {"x/y/PLAN.LA1", "x/y/PLAN.LB1"},
        {"HOUSE.plb", "HOUSE.pBb"},       {"HOUSE.plx", "HOUSE.PBK"},       {"HOUSE.pxBz", "HOUSE.pBBz"},
    };
    for (const auto& [name, backup] : names)
        EXPECT_EQ(pictIO::getBackupName(fileString(name)), fileString(backup)) << name;
}

TEST(RecordFile, MakePBKRenamesOverAnOldBackup)
{
    const std::filesystem::path file = scratchPath("HOUSE.pl1");
    const std::filesystem::path backup = scratchPath("HOUSE.pB1");
    writeFileBytes(file, {1, 2, 3});
    writeFileBytes(backup, {9});

    pictIO io;
    ASSERT_GE(io.open(fileString(file.string()), 0, 0), 0);
    io.close();
    EXPECT_TRUE(io.makePBK());

    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readFileBytes(backup), (std::vector<std::uint8_t>{1, 2, 3}));
}
