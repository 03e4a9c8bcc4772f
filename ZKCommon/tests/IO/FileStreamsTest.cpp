#include "ZKCommon/FileUtils/fileLock.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/ElapsedTimeProgressDlgInterface.h"
#include "ZKCommon/IO/buffIOStream.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/IO/ioStringObs.h"
#include "ZKCommon/IO/memoryBufferIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace file_streams_test {

using stream_test_support::ReportRecorder;
using stream_test_support::readFileBytes;
using stream_test_support::scratchPath;
using stream_test_support::writeFileBytes;
using testsupport::ByteBuilder;

// Calls f and returns the stream error it throws; fails the test when it throws none.
template <class F>
baseIOStream::exception thrownBy(F f)
{
    try {
        f();
    } catch (baseIOStream::exception code) {
        return code;
    }
    ADD_FAILURE() << "no stream error";
    return baseIOStream::aborted;
}

TEST(FileStreams, StreamsAnswerBufferedLengthsAndOpen)
{
    unsigned char block[4] = {};
    std::vector<unsigned char> vector;
    buffIOStream fixed(block, sizeof block, currentStreamVersion, baseIOStream::inout);
    Dyn_BuffIOStream growing(vector, currentStreamVersion, baseIOStream::inout);
    memoryBufferIOStream owned(currentStreamVersion, baseIOStream::inout, 16);
    fileIOStream file(scratchPath("answers.plan").string(), currentStreamVersion, baseIOStream::out, false);

    struct Case
    {
        const char* what;
        baseIOStream& stream;
        bool buffered;
        bool lengths;
    };
    for (const Case& c : {Case{"buffIOStream", fixed, true, false}, Case{"Dyn_BuffIOStream", growing, false, false},
                          Case{"memoryBufferIOStream", owned, true, false}, Case{"fileIOStream", file, false, true}}) {
        EXPECT_EQ(c.stream.isBuffered(), c.buffered) << c.what;
        EXPECT_EQ(c.stream.hasObjectLengths(), c.lengths) << c.what;
        EXPECT_TRUE(c.stream.isOpen()) << c.what;
    }
}

TEST(FileStreams, FixedBufferNeverGrows)
{
    unsigned char block[8] = {};
    buffIOStream stream(block, sizeof block, currentStreamVersion, baseIOStream::inout);
    unsigned char const eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(stream.writeBytes(eight, 8), 8u);
    EXPECT_EQ(thrownBy([&] { stream.writeBytes(eight, 1); }), baseIOStream::writeFailed);
    EXPECT_EQ(stream.getPosition(), 8u);

    stream.setPosition(0);
    unsigned char nine[9];
    EXPECT_EQ(thrownBy([&] { stream.readBytes(nine, 9); }), baseIOStream::endOfData);
    EXPECT_EQ(stream.readBytes(nine, 8), 8u);
    EXPECT_EQ(std::memcmp(nine, eight, 8), 0);

    stream.setPosition(20);
    EXPECT_EQ(stream.getPosition(), 8u);
    stream.setPosition(6);
    EXPECT_EQ(thrownBy([&] { stream.skip(3); }), baseIOStream::endOfData);
    EXPECT_EQ(stream.getPosition(), 6u);
    EXPECT_EQ(stream.skip(2), 2u);
    EXPECT_EQ(stream.size(), 8u);
}

TEST(FileStreams, CallerVectorGrowsWithWrites)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::inout);
    stream << std::int32_t{0x04030201};
    EXPECT_EQ(bytes, (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(thrownBy([&] { stream.skip(1); }), baseIOStream::endOfData);
    EXPECT_EQ(stream.getPosition(), 4u);

    stream.setPosition(20);
    EXPECT_EQ(stream.getPosition(), 4u);
    stream.setPosition(2);
    stream << std::int32_t{-1};
    EXPECT_EQ(bytes, (std::vector<unsigned char>{1, 2, 0xFF, 0xFF, 0xFF, 0xFF}));
    stream.setPosition(0);
    unsigned char seven[7];
    EXPECT_EQ(thrownBy([&] { stream.readBytes(seven, 7); }), baseIOStream::endOfData);
}

TEST(FileStreams, OwnedBufferKeepsAPositionBeyondTheEndAndFillsTheGap)
{
    memoryBufferIOStream stream(currentStreamVersion, baseIOStream::inout, 0);
    EXPECT_EQ(thrownBy([&] { stream.setPosition(5); }), baseIOStream::endOfData);
    EXPECT_EQ(stream.getPosition(), 5u);
    stream << std::int16_t{0x0201};
    EXPECT_EQ(stream.size(), 7u);

    std::vector<unsigned char> copy(stream.size());
    stream.getBuffer(copy.data());
    EXPECT_EQ(copy, (std::vector<unsigned char>{0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(stream.getPosition(), 7u);
}

TEST(FileStreams, OwnedBufferIsFilledFromAndCopiedToCallerMemory)
{
    memoryBufferIOStream stream(currentStreamVersion, baseIOStream::inout, 4);
    stream << std::int32_t{7} << std::int32_t{8};
    unsigned char const data[3] = {9, 8, 7};
    stream.setBuffer(data, 3);
    EXPECT_EQ(stream.size(), 3u);
    EXPECT_EQ(stream.getPosition(), 0u);

    stream.setBuffer(nullptr, 10);
    EXPECT_EQ(stream.size(), 3u);

    stream.skip(1);
    unsigned char copy[3] = {};
    stream.getBuffer(copy);
    EXPECT_EQ(std::memcmp(copy, data, 3), 0);
    EXPECT_EQ(stream.getPosition(), 1u);
    EXPECT_NO_THROW(stream.getBuffer(nullptr));
    EXPECT_EQ(thrownBy([&] { stream.skip(3); }), baseIOStream::endOfData);
}

TEST(FileStreams, FileWrittenAndReadBack)
{
    auto const path = scratchPath("values.plan");
    {
        fileIOStream out(path.string(), currentStreamVersion, baseIOStream::out, true);
        ASSERT_TRUE(out.isOpen());
        out << std::int32_t{1829};
        out.writeString("House");
        EXPECT_EQ(out.size(), 14u) << "bytes still in the buffer count";
        out.setPosition(2);
        EXPECT_EQ(out.size(), 14u);
        EXPECT_EQ(out.getPosition(), 2u);
    }
    EXPECT_EQ(readFileBytes(path), ByteBuilder().i32(1829).str("House").bytes());

    fileIOStream in(path.string(), 1000, baseIOStream::in, false);
    ASSERT_TRUE(in.isOpen());
    EXPECT_EQ(in.size(), 14u);
    std::int32_t version = 0;
    std::string text;
    in >> version;
    in.readString(text);
    EXPECT_EQ(version, 1829);
    EXPECT_EQ(text, "House");
    char more;
    EXPECT_EQ(thrownBy([&] { in.readBytes(&more, 1); }), baseIOStream::endOfData);
}

// Written bytes gather in memory before they reach the file: whatever the moves of the position (within the
// bytes still in memory, before them, across a megabyte), the file ends as a memory stream does.
TEST(FileStreams, FileHoldsWhatWasWrittenWhereverThePositionMoved)
{
    struct Step
    {
        std::size_t moveTo; // where to write; npos: at the end of what was written so far
        std::size_t count;
    };
    constexpr std::size_t end = std::string::npos;
    constexpr std::size_t megabyte = 1 << 20;
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a length set after its data", {{end, 10}, {2, 4}, {end, 3}}},
        {"a length set before a megabyte of data", {{end, 4}, {end, 3 * megabyte}, {0, 4}, {end, 5}}},
        {"bytes written across a megabyte boundary", {{end, megabyte + megabyte / 2}, {megabyte - 2, 8}, {end, 3}}},
        {"bytes written past the end of what was written", {{end, 6}, {3, 10}, {end, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto const path = scratchPath("moves.plan");
        std::vector<unsigned char> expected;
        {
            fileIOStream file(path.string(), currentStreamVersion, baseIOStream::out, false);
            Dyn_BuffIOStream memory(expected, currentStreamVersion, baseIOStream::out);
            std::size_t written = 0;
            unsigned char next = 0;
            for (const Step& step : c.steps) {
                std::size_t const at = step.moveTo == end ? written : step.moveTo;
                file.setPosition(static_cast<unsigned>(at));
                memory.setPosition(static_cast<unsigned>(at));
                std::vector<unsigned char> bytes(step.count);
                for (unsigned char& byte : bytes)
                    byte = ++next;
                file.writeBytes(bytes.data(), static_cast<unsigned>(bytes.size()));
                memory.writeBytes(bytes.data(), static_cast<unsigned>(bytes.size()));
                written = std::max(written, at + step.count);
                EXPECT_EQ(file.getPosition(), at + step.count);
            }
            EXPECT_EQ(file.size(), written);
        }
        EXPECT_TRUE(readFileBytes(path) == std::vector<std::uint8_t>(expected.begin(), expected.end()));
    }
}

TEST(FileStreams, ReadAndWriteStreamKeepsTheFile)
{
    auto const path = scratchPath("update.plan");
    writeFileBytes(path, {1, 2, 3, 4});
    {
        fileIOStream stream(path.string(), currentStreamVersion, baseIOStream::inout, false);
        ASSERT_TRUE(stream.isOpen());
        stream.skip(2);
        stream << std::uint8_t{9};
    }
    EXPECT_EQ(readFileBytes(path), (std::vector<std::uint8_t>{1, 2, 9, 4}));
}

TEST(FileStreams, MissingFileIsNotOpenAndEveryOperationSaysSo)
{
    fileIOStream stream(scratchPath("missing.plan").string(), currentStreamVersion, baseIOStream::in, false);
    EXPECT_FALSE(stream.isOpen());
    char byte = 0;
    EXPECT_EQ(thrownBy([&] { stream.getPosition(); }), baseIOStream::notOpen);
    EXPECT_EQ(thrownBy([&] { stream.size(); }), baseIOStream::notOpen);
    EXPECT_EQ(thrownBy([&] { stream.setPosition(0); }), baseIOStream::notOpen);
    EXPECT_EQ(thrownBy([&] { stream.skip(1); }), baseIOStream::notOpen);
    EXPECT_EQ(thrownBy([&] { stream.readBytes(&byte, 1); }), baseIOStream::notOpen);
    EXPECT_EQ(thrownBy([&] { stream.writeBytes(&byte, 1); }), baseIOStream::notOpen);
}

// Holds the whole-file flock that fileLock::lockFile takes, through a descriptor of its own.
class HeldLock
{
public:
    explicit HeldLock(const std::filesystem::path& path) : mDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        EXPECT_GE(mDescriptor, 0);
        EXPECT_EQ(::flock(mDescriptor, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { ::close(mDescriptor); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int mDescriptor;
};

TEST(FileLock, LockedOnlyWhileAFlockIsHeld)
{
    auto const path = scratchPath("locked.plan");
    EXPECT_FALSE(fileLock::isFileLocked(path.string())) << "a missing file is not locked";
    writeFileBytes(path, {1, 2, 3});
    EXPECT_FALSE(fileLock::isFileLocked(path.string()));
    {
        HeldLock lock(path);
        EXPECT_TRUE(fileLock::isFileLocked(path.string()));
        EXPECT_TRUE(fileLock::isFileLocked(path.string())) << "the test leaves no lock of its own";
    }
    EXPECT_FALSE(fileLock::isFileLocked(path.string()));
}

TEST(FileLock, AcceptsBackslashSeparators)
{
    auto const path = scratchPath("slashes.plan");
    writeFileBytes(path, {1});
    HeldLock lock(path);
    std::string stored = path.string();
    std::replace(stored.begin(), stored.end(), '/', '\\');
    EXPECT_TRUE(fileLock::isFileLocked(stored));
}

TEST(FileLock, LockedFileIsNotOpenedNorEmptied)
{
    auto const path = scratchPath("held.plan");
    writeFileBytes(path, {1, 2, 3});
    {
        HeldLock lock(path);
        for (baseIOStream::direction direction : {baseIOStream::in, baseIOStream::out, baseIOStream::inout}) {
            fileIOStream stream(path.string(), currentStreamVersion, direction, false);
            EXPECT_FALSE(stream.isOpen()) << direction;
            EXPECT_EQ(thrownBy([&] { stream.getPosition(); }), baseIOStream::notOpen);
        }
    }
    EXPECT_EQ(readFileBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
}

class CountingProgress : public ElapsedTimeProgressDlgInterface
{
public:
    void setProgress(double percent) override { mReported.push_back(percent); }
    std::vector<double> mReported;
};

TEST(FileStreams, OnlyReadsOfMoreThanFourBytesReportProgress)
{
    auto const path = scratchPath("progress.plan");
    writeFileBytes(path, std::vector<std::uint8_t>(20, 1));
    fileIOStream stream(path.string(), currentStreamVersion, baseIOStream::in, false);
    CountingProgress dialog;
    stream.setProgressDialog(&dialog);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));

    unsigned char bytes[5];
    stream.readBytes(bytes, 4);
    EXPECT_TRUE(dialog.mReported.empty());
    stream.readBytes(bytes, 5);
    EXPECT_EQ(dialog.mReported, std::vector<double>{45.0});
}

// The bytes of a stored ioStringObs for the given version.
std::vector<unsigned char> storedText(const std::string& text, int version)
{
    if (version < 300) {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }
    auto const bytes = ByteBuilder().str(text).bytes();
    return {bytes.begin(), bytes.end()};
}

TEST(IoStringObs, ReadsIntoTheCallerBufferAndCutsWhatDoesNotFit)
{
    struct Case
    {
        int version;
        std::string stored;
        std::string expected;
        bool reported;
    };
    for (const Case& c : {Case{1829, "Wall", "Wall", false}, Case{1829, "", "", false},
                          Case{1829, std::string(15, 'x'), std::string(15, 'x'), false},
                          Case{1829, std::string(16, 'y'), std::string(15, 'y'), true},
                          Case{1829, std::string(40, 'z'), std::string(15, 'z'), true},
                          Case{299, "Wall", "Wall", false}, Case{299, std::string(15, 'x'), std::string(15, 'x'), false},
                          Case{299, std::string(16, 'y'), std::string(15, 'y'), true}}) {
        SCOPED_TRACE(std::to_string(c.version) + " '" + c.stored + "'");
        ReportRecorder reports;
        char buffer[17];
        std::memset(buffer, '#', sizeof buffer);
        std::vector<unsigned char> bytes = storedText(c.stored, c.version);
        Dyn_BuffIOStream stream(bytes, c.version, baseIOStream::in);
        ioStringObs text(buffer, 16);
        stream >> text;
        EXPECT_EQ(std::string(buffer), c.expected);
        EXPECT_EQ(buffer[16], '#') << "written past the buffer";
        auto const expectedReports =
            c.reported ? std::vector<std::string>{"Assertion failed:  instr.length() < bufSize"} : std::vector<std::string>{};
        EXPECT_EQ(reports.assertionTexts(), expectedReports);
    }
}

TEST(IoStringObs, IsOnlyReadNeverWritten)
{
    ReportRecorder reports;
    char buffer[4] = "abc";
    ioStringObs text(buffer, sizeof buffer);
    EXPECT_EQ(text.which(), 18);
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    text.write(stream);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>{"Assertion failed:  false"});
}

TEST(PictIO, OpensByModeAndReadsOnlyWhatCannotBeWritten)
{
    auto const path = scratchPath("records.pl1");
    std::filesystem::remove(path);
    pictIO io;
    EXPECT_EQ(io.open(path.string(), 0, 0), -1) << "a missing file is not created for reading";
    EXPECT_EQ(io.getFileName(), path.string());
    EXPECT_EQ(io.getVersion(), -1);

    int const created = io.open(path.string(), 4, 0);
    ASSERT_GE(created, 0);
    EXPECT_EQ(::write(created, "abcd", 4), 4);
    EXPECT_EQ(io.lseek(0, 1), 4);
    EXPECT_EQ(io.lseek(-1, 2), 3);
    EXPECT_EQ(io.lseek(1, 0), 1);
    io.close();
    EXPECT_EQ(io.lseek(0, 0), -1);

    EXPECT_EQ(io.open(path.string(), 0, 7), -1) << "only the selectors 0 and 1 are supported";
    EXPECT_EQ(io.open(path.string(), 6, 0), -1);
}

TEST(PictIO, FileThatCannotBeWrittenIsOpenedReadOnly)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user may write every file";
    auto const path = scratchPath("readonly.pl1");
    writeFileBytes(path, {1, 2});
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    pictIO io;
    int const descriptor = io.open(path.string(), 4, 0);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(::fcntl(descriptor, F_GETFL) & O_ACCMODE, O_RDONLY);
    EXPECT_EQ(std::filesystem::file_size(path), 2u) << "not emptied";
}

TEST(PictIO, BufferSizeBelowOneIsReported)
{
    ReportRecorder reports;
    pictIO io(0);
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>{"Assertion failed:  size > 0"});
}

} // namespace file_streams_test
