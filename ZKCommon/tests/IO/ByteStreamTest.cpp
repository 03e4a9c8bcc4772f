#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/ElapsedTimeProgressDlgInterface.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/buffIOStream.h"
#include "ZKCommon/IO/memoryBufferIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace byte_stream_test {

using stream_test_support::CountingStream;
using testsupport::ByteBuilder;

std::vector<std::uint8_t> writtenBy(void (*write)(baseIOStream&))
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    write(stream);
    return bytes;
}

TEST(ByteStream, ErrorAndDirectionCodesHaveTheirStoredValues)
{
    EXPECT_EQ(baseIOStream::endOfData, 0);
    EXPECT_EQ(baseIOStream::badFormat, 1);
    EXPECT_EQ(baseIOStream::wrongFileKind, 2);
    EXPECT_EQ(baseIOStream::unsupportedVersion, 3);
    EXPECT_EQ(baseIOStream::aborted, 4);
    EXPECT_EQ(baseIOStream::notOpen, 5);
    EXPECT_EQ(baseIOStream::writeFailed, 6);
    EXPECT_EQ(baseIOStream::in, 0);
    EXPECT_EQ(baseIOStream::out, 1);
    EXPECT_EQ(baseIOStream::inout, 2);
}

TEST(ByteStream, ScalarsAreStoredLittleEndianWithoutPadding)
{
    auto const bytes = writtenBy([](baseIOStream& stream) {
        stream << true << 'x' << std::int16_t{-2} << std::uint16_t{0xABCD} << std::int32_t{-21555}
               << std::uint32_t{0x01020304} << 1.5f << -2.25;
    });
    auto const expected = ByteBuilder()
                              .u8(1)
                              .u8('x')
                              .i16(-2)
                              .u16(0xABCD)
                              .i32(-21555)
                              .u32(0x01020304)
                              .f32(1.5f)
                              .f64(-2.25)
                              .bytes();
    EXPECT_EQ(bytes, expected);

    std::vector<unsigned char> stored(expected.begin(), expected.end());
    Dyn_BuffIOStream in(stored, currentStreamVersion, baseIOStream::in);
    bool flag = false;
    char letter = 0;
    std::int16_t small = 0;
    std::uint16_t marker = 0;
    std::int32_t negative = 0;
    std::uint32_t word = 0;
    float single = 0;
    double precise = 0;
    in >> flag >> letter >> small >> marker >> negative >> word >> single >> precise;
    EXPECT_TRUE(flag);
    EXPECT_EQ(letter, 'x');
    EXPECT_EQ(small, -2);
    EXPECT_EQ(marker, 0xABCD);
    EXPECT_EQ(negative, -21555);
    EXPECT_EQ(word, 0x01020304u);
    EXPECT_EQ(single, 1.5f);
    EXPECT_EQ(precise, -2.25);
    EXPECT_EQ(in.getPosition(), stored.size());
}

TEST(ByteStream, EmptyStringIsFiveZeroBytes)
{
    auto const bytes = writtenBy([](baseIOStream& stream) { stream.writeString(""); });
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));

    std::vector<unsigned char> stored(bytes.begin(), bytes.end());
    Dyn_BuffIOStream in(stored, currentStreamVersion, baseIOStream::in);
    std::string text = "old";
    in.readString(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(in.getPosition(), 5u);
}

TEST(ByteStream, StringIsLengthCharactersAndTerminator)
{
    auto const bytes = writtenBy([](baseIOStream& stream) { stream.writeString("Wall"); });
    EXPECT_EQ(bytes, ByteBuilder().i32(4).raw({'W', 'a', 'l', 'l', 0}).bytes());
}

TEST(ByteStream, StringWithEmbeddedZeroReadsBackCutButAdvancesPastAllBytes)
{
    std::string const stored("ab\0cd", 5);
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        out.writeString(stored);
    }
    EXPECT_EQ(bytes.size(), 4u + 5u + 1u);

    for (bool buffered : {false, true}) {
        SCOPED_TRACE(buffered ? "buffered" : "not buffered");
        CountingStream in(buffered, bytes);
        std::string text;
        in.readString(text);
        EXPECT_EQ(text, "ab");
        EXPECT_EQ(in.getPosition(), 10u);
    }
}

TEST(ByteStream, StringWithoutTerminatorInTheDataEndsAtItsLength)
{
    // The byte after the characters is taken as the terminator whatever it holds.
    std::vector<unsigned char> bytes{3, 0, 0, 0, 'a', 'b', 'c', 'X'};
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    std::string text;
    in.readString(text);
    EXPECT_EQ(text, "abc");
}

TEST(ByteStream, ForgedStringLengthsAreRefused)
{
    struct Case
    {
        const char* what;
        std::int32_t length;
        bool buffered;
        baseIOStream::exception expected;
    };
    // A length beyond the bytes that can still be read is malformed, before anything is reserved for it.
    for (const Case& c : {Case{"negative", -1, false, baseIOStream::badFormat},
                          Case{"negative, buffered", -5, true, baseIOStream::badFormat},
                          Case{"beyond the data", 7, false, baseIOStream::badFormat},
                          Case{"huge", 0x7FFFFFFF, false, baseIOStream::badFormat},
                          Case{"huge, buffered", 0x7FFFFFFF, true, baseIOStream::badFormat}}) {
        SCOPED_TRACE(c.what);
        auto const stored = ByteBuilder().i32(c.length).raw({'a', 'b', 'c', 0}).bytes();
        CountingStream in(c.buffered, {stored.begin(), stored.end()});
        std::string text = "kept";
        try {
            in.readString(text);
            ADD_FAILURE() << "no exception";
        } catch (baseIOStream::exception code) {
            EXPECT_EQ(code, c.expected);
        }
        EXPECT_EQ(text, "kept");
    }
}

TEST(ByteStream, AStoredFlagByteIsTrueUnlessZero)
{
    std::vector<unsigned char> bytes{0, 1, 2, 0x80, 0xFF};
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    std::vector<unsigned char> flags;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        bool flag = false;
        in >> flag;
        // Copied out as a byte, so that a bool holding another value than 0 or 1 would show.
        unsigned char stored = 0;
        std::memcpy(&stored, &flag, 1);
        flags.push_back(stored);
    }
    EXPECT_EQ(flags, (std::vector<unsigned char>{0, 1, 1, 1, 1}));
}

TEST(ByteStream, StringThatExactlyFillsTheDataIsRead)
{
    auto const stored = ByteBuilder().str("abc").bytes();
    CountingStream in(false, {stored.begin(), stored.end()});
    std::string text;
    in.readString(text);
    EXPECT_EQ(text, "abc");
}

TEST(ByteStream, ByteArraysGoByteByByteOnlyOnBufferedStreams)
{
    std::vector<unsigned char> const block(1000, 0x5A);
    for (bool buffered : {true, false}) {
        SCOPED_TRACE(buffered ? "buffered" : "not buffered");
        int const expectedCalls = buffered ? 1000 : 1;
        CountingStream stream(buffered);
        stream.writeByteArray(block.data(), 1000);
        EXPECT_EQ(stream.writes(), expectedCalls);

        stream.setPosition(0);
        std::vector<unsigned char> back(1000);
        stream.readByteArray(back.data(), 1000);
        EXPECT_EQ(stream.reads(), expectedCalls);
        EXPECT_EQ(back, block);
    }
}

TEST(ByteStream, StringsUseOneLengthTransferThenTheByteArray)
{
    CountingStream stream(true);
    stream.writeString("abc");
    EXPECT_EQ(stream.writes(), 1 + 4);
}

TEST(ByteStream, NullTerminatedStringsStopAtTheZeroOrTheLimit)
{
    struct Case
    {
        const char* what;
        std::vector<unsigned char> stored;
        unsigned limit;
        unsigned result;
        std::string buffer; // the first bytes of the buffer after the read ('#' untouched)
        unsigned position;
    };
    for (const Case& c : {Case{"limit 0 reads nothing", {'a', 0}, 0, 1, "########", 0},
                          Case{"zero within the limit", {'a', 'b', 0, 'z'}, 8, 3, std::string("ab\0#####", 8), 3},
                          Case{"empty text", {0, 'z'}, 8, 1, std::string("\0#######", 8), 1},
                          Case{"no zero within the limit", {'a', 'b', 'c', 'd', 'e'}, 3, 4, "abc#####", 3},
                          Case{"zero as the last byte allowed", {'a', 'b', 0}, 3, 3, std::string("ab\0#####", 8), 3}}) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = c.stored;
        Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
        char buffer[8];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(in.readNullTermString(buffer, c.limit), c.result);
        EXPECT_EQ(std::string(buffer, sizeof buffer), c.buffer);
        EXPECT_EQ(in.getPosition(), c.position);
    }
}

TEST(ByteStream, OldConsumerVersionsAreTheOddOnesBelow817)
{
    struct Case
    {
        int version;
        bool oldConsumer;
    };
    for (const Case& c : {Case{815, true}, Case{816, false}, Case{817, false}, Case{818, false}, Case{1, true},
                          Case{1829, false}}) {
        std::vector<unsigned char> bytes;
        Dyn_BuffIOStream stream(bytes, c.version, baseIOStream::in);
        EXPECT_EQ(stream.isOldConsumer(), c.oldConsumer) << c.version;
    }
}

TEST(ByteStream, NewStreamCarriesVersionDirectionAndEmptyReadingState)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, 942, baseIOStream::inout);
    EXPECT_EQ(stream.getVersion(), 942);
    EXPECT_EQ(stream.getDirection(), baseIOStream::inout);
    EXPECT_FALSE(stream.isForUndo());
    EXPECT_FALSE(stream.isLibraryRead());
    EXPECT_EQ(stream.getManagedDocumentPtr(), nullptr);
    EXPECT_EQ(stream.getProgressDialog(), nullptr);
    EXPECT_EQ(stream.getReadingContext().currentPlan, nullptr);
    EXPECT_EQ(stream.getReadingContext().currentBasePlan, nullptr);
    EXPECT_EQ(stream.getReadingContext().currentCadBlock, nullptr);
    EXPECT_EQ(stream.getReadingContext().value, 0);

    stream.setVersion(1829);
    EXPECT_EQ(stream.getVersion(), 1829);
    auto* const document = reinterpret_cast<managedDocument*>(&bytes);
    stream.setManagedDocumentPtr(document, true);
    EXPECT_EQ(stream.getManagedDocumentPtr(), document);
    EXPECT_TRUE(stream.isForUndo());
    stream.setManagedDocumentPtr(nullptr, false);
    EXPECT_FALSE(stream.isForUndo());
}

class RecordingProgress : public ElapsedTimeProgressDlgInterface
{
public:
    void setProgress(double percent) override { mReported.push_back(percent); }
    std::vector<double> mReported;
};

TEST(ByteStream, ProgressIsReportedAtMostOncePer100Milliseconds)
{
    std::vector<unsigned char> bytes(8);
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    RecordingProgress dialog;
    stream.setProgressDialog(&dialog);
    stream.setPosition(2);

    stream.reportProgress();
    EXPECT_TRUE(dialog.mReported.empty()) << "no report in the first 100 ms of a stream";

    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    stream.reportProgress();
    stream.reportProgress();
    EXPECT_EQ(dialog.mReported, std::vector<double>{25.0});
}

TEST(ByteStream, NoProgressWithoutDialogOrData)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    EXPECT_NO_THROW(stream.reportProgress());

    RecordingProgress dialog;
    stream.setProgressDialog(&dialog);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    stream.reportProgress();
    EXPECT_TRUE(dialog.mReported.empty()) << "an empty stream has no percentage";
}

} // namespace byte_stream_test
