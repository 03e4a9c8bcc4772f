#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/Error/MessageLog.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace message_log_test {

using error::Logging;

const std::string stamp = R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} [AP]M\t)";

std::string scratchLog(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "message-log-tests";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / name;
    std::filesystem::remove(path);
    return path.string();
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// `size` bytes of numbered lines, each ten bytes long.
std::string numberedLines(std::size_t size)
{
    std::string text;
    for (int line = 0; text.size() < size; ++line) {
        std::string number = std::to_string(line);
        text += std::string(9 - number.size(), '0') + number + "\n";
    }
    text.resize(size);
    return text;
}

std::string afterFirstLineEnd(const std::string& text)
{
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? std::string() : text.substr(end + 1);
}

struct TrimCase
{
    const char* name;
    std::string before;
    std::string after;
};

TEST(MessageLogTest, StartingTheLogTrimsAFileAbove32KiBToItsLastLines)
{
    const std::string overBy1 = numberedLines(32769);
    const std::string noLineEndInTail = numberedLines(2049) + std::string(30720, 'x');
    const TrimCase cases[] = {
        {"exactly 32768 bytes", numberedLines(32768), numberedLines(32768)},
        {"32769 bytes", overBy1, "...\n" + afterFirstLineEnd(overBy1.substr(overBy1.size() - 30720))},
        {"no line end in the last 30720 bytes", noLineEndInTail, "...\n"},
    };
    for (const TrimCase& trim : cases) {
        const std::string path = scratchLog("trim.txt");
        writeAll(path, trim.before);
        Logging log(path);
        EXPECT_EQ(readAll(path), trim.after) << trim.name;
        EXPECT_FALSE(std::filesystem::exists(path + ".old")) << trim.name;
    }
}

TEST(MessageLogTest, EachInsertionAppendsATimeStampATabAndTheValue)
{
    const std::string path = scratchLog("insertions.txt");
    Logging log(path);
    log << "Bootstrap\n";
    log << 42 << "\n";
    EXPECT_TRUE(std::regex_match(readAll(path), std::regex(stamp + "Bootstrap\n" + stamp + "42" + stamp + "\n")))
        << readAll(path);
}

TEST(MessageLogTest, EveryMessageAddsItsReportAndABareLineFeed)
{
    messaging_test_support::RecordingScene scene;
    error::messagingHooks().appendToLog = error::MessagingHooks::defaults().appendToLog;
    error::LocalBehavioralChange quiet(error::BehaviorIgnore);
    const std::string path = Logging::access().getPath();
    EXPECT_EQ(std::filesystem::path(path).filename(), "Message Log.txt");
    const std::size_t sizeBefore = readAll(path).size();

    error::MessagingSystem::control().notifyAssert("Log\\source", 12, -1, "Logged text");
    const std::string added = readAll(path).substr(sizeBefore);
    const std::string report = R"(Log\\source\(12\): Error #-1\n"Assertion failed:  Logged text"\n[\s\S]*)";
    EXPECT_TRUE(std::regex_match(added, std::regex(stamp + report + stamp + "\n"))) << added;
}

TEST(MessageLogTest, SystemErrorIsTheTextOfErrno)
{
    errno = ENOENT;
    EXPECT_EQ(error::getSystemError(), "No such file or directory");
}

} // namespace message_log_test
