#include "ZKCommon/GeneralUtils/Timers.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace timers_test {

using Clock = std::chrono::steady_clock;

Clock::time_point fakeNow;

Clock::time_point readFakeClock()
{
    return fakeNow;
}

// Installs a clock that stands still until `advance` moves it; collects what reaches the debug sink.
class TimersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fakeNow = Clock::time_point(std::chrono::hours(1));
        mSavedClock = setTimerClock(&readFakeClock);
        mSavedSink = setDebugSink([this](const std::string& text) { mPieces.push_back(text); });
    }

    void TearDown() override
    {
        setDebugSink(mSavedSink);
        setTimerClock(mSavedClock);
    }

    static void advance(double seconds)
    {
        fakeNow += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    std::string joined() const
    {
        std::string all;
        for (const std::string& piece : mPieces)
            all += piece;
        return all;
    }

    std::vector<std::string> mPieces;

private:
    TimerClock mSavedClock = nullptr;
    DebugSink mSavedSink;
};

// One table line: `head` padded with full stops to column 60, a blank and the value.
std::string dotted(std::string head, const std::string& value)
{
    if (head.size() < 60)
        head.resize(60, '.');
    return head + " " + value + "\n";
}

std::string interval(const std::string& from, const std::string& to, const std::string& seconds)
{
    return dotted("From " + from + " to " + to + " ", seconds);
}

std::string total(const std::string& seconds)
{
    return dotted("Total time ", seconds);
}

TEST_F(TimersTest, NamedDebugTimerPrintsTitleIntervalsAndTotal)
{
    DebugTimer timer("Load");
    advance(0.5);
    timer.outputSnap("read");
    advance(0.7);
    timer.outputLogs();

    const std::vector<std::string> expected = {
        "Load\n",
        "====",
        "\n",
        interval("Timer Creation", "read", "0.5000"),
        interval("read", "Timer Output", "0.7000"),
        total("1.2000"),
    };
    EXPECT_EQ(mPieces, expected);
}

TEST_F(TimersTest, UnnamedTimerWithoutSnapshotsPrintsOneIntervalAndTheTotal)
{
    DebugTimer timer;
    advance(2.25);
    timer.outputLogs();
    EXPECT_EQ(joined(), interval("Timer Creation", "Timer Output", "2.2500") + total("2.2500"));
}

TEST_F(TimersTest, LabelPastColumnSixtyGetsNoDots)
{
    const std::string label(70, 'x');
    DebugTimer timer;
    advance(0.125);
    timer.outputSnap(label);
    timer.outputLogs();
    ASSERT_EQ(mPieces.size(), 3u);
    EXPECT_EQ(mPieces[0], "From Timer Creation to " + label + "  0.1250\n");
}

TEST_F(TimersTest, SecondOutputPrintsEverySnapshotAgain)
{
    DebugTimer timer;
    advance(1.0);
    timer.outputLogs();
    mPieces.clear();
    advance(1.0);
    timer.outputLogs();
    EXPECT_EQ(joined(), interval("Timer Creation", "Timer Output", "1.0000")
                            + interval("Timer Output", "Timer Output", "1.0000") + total("2.0000"));
}

TEST_F(TimersTest, OnlyTheSelfLoggingTimerPrintsWhenDestroyed)
{
    { DebugTimer quiet("quiet"); }
    EXPECT_TRUE(mPieces.empty());

    {
        SelfLoggingDebugTimer timer("Draw");
        advance(0.25);
    }
    EXPECT_EQ(joined(), "Draw\n====\n" + interval("Timer Creation", "Timer Output", "0.2500") + total("0.2500"));
}

TEST_F(TimersTest, ElapsedTimeFollowsTheClock)
{
    HighResolutionTimer timer;
    EXPECT_NEAR(timer.getElapsedTime(), 0.0, 1e-3);
    advance(3.5);
    EXPECT_NEAR(timer.getElapsedTime(), 3.5, 1e-3);

    SimpleTimer named("Snap");
    EXPECT_EQ(named.getName(), "Snap");
    EXPECT_EQ(SimpleTimer().getName(), "");
}

TEST(TimersRealClockTest, ImmediateReadIsNearZeroAndTimeOnlyGrows)
{
    const HighResolutionTimer timer;
    const double first = timer.getElapsedTime();
    EXPECT_LT(std::abs(first), 0.05);
    EXPECT_GE(timer.getElapsedTime(), first);
}

std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(TimersTest, FileLoggingTimerAppendsHeaderAndTableWhenDestroyed)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "TimersTest-timing.log";
    std::ofstream(path) << "earlier run\n";
    {
        FileLoggingTimer timer(path.string(), "Save", std::ios_base::app);
        advance(1.5);
    }
    const std::string text = readWholeFile(path);
    std::filesystem::remove(path);

    const std::string header = "earlier run\n\nTiming log started: ";
    ASSERT_EQ(text.substr(0, header.size()), header);
    const std::size_t headerEnd = text.find('\n', header.size());
    ASSERT_NE(headerEnd, std::string::npos);
    EXPECT_GT(headerEnd, header.size()); // the date and time
    EXPECT_EQ(text.substr(headerEnd + 1),
              "Save\n====\n" + interval("Timer Creation", "Timer Output", "1.5000") + total("1.5000"));
}

TEST_F(TimersTest, FileLoggingTimerOnAnUnwritablePathThrows)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "TimersTest-no-such-folder" / "timing.log";
    EXPECT_THROW(FileLoggingTimer(path.string(), "Save", std::ios_base::trunc), std::ios_base::failure);
}

} // namespace timers_test
