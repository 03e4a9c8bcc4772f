#include "ZKCommon/GeneralUtils/DebugStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace debug_stream_test {

// Collects the pieces handed to the debug sink while it lives.
class SinkRecorder
{
public:
    SinkRecorder() : mSaved(setDebugSink([this](const std::string& text) { mPieces.push_back(text); })) {}
    ~SinkRecorder() { setDebugSink(mSaved); }
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    const std::vector<std::string>& pieces() const { return mPieces; }
    std::string joined() const
    {
        std::string all;
        for (const std::string& piece : mPieces)
            all += piece;
        return all;
    }

private:
    DebugSink mSaved;
    std::vector<std::string> mPieces;
};

TEST(DebugStreamTest, ShortLineArrivesInOnePieceAtTheEndOfLine)
{
    SinkRecorder sink;
    debugstream() << "lRoundoff value = " << 1e300 << std::endl;
    ASSERT_EQ(sink.pieces().size(), 1u);
    EXPECT_EQ(sink.pieces().front(), "lRoundoff value = 1e+300\n");
}

TEST(DebugStreamTest, LongLineArrivesInSeveralPiecesWithNothingLost)
{
    SinkRecorder sink;
    std::string line;
    for (int i = 0; i < 1000; ++i)
        line += static_cast<char>('a' + i % 26);
    debugstream() << line << std::endl;
    EXPECT_GE(sink.pieces().size(), 2u);
    for (const std::string& piece : sink.pieces())
        EXPECT_LE(piece.size(), 512u);
    EXPECT_EQ(sink.joined(), line + "\n");
}

TEST(DebugStreamTest, CharactersWrittenOneByOneFillWholeBuffers)
{
    SinkRecorder sink;
    {
        debugstream stream;
        for (int i = 0; i < 1030; ++i)
            stream.put('x');
    }
    EXPECT_EQ(sink.pieces(), (std::vector<std::string>{std::string(512, 'x'), std::string(512, 'x'), "xxxxxx"}));
}

TEST(DebugStreamTest, UnflushedStreamHandsItsTextOverWhenDestroyed)
{
    SinkRecorder sink;
    {
        debugstream stream;
        stream << "clip loop did not settle";
        EXPECT_TRUE(sink.pieces().empty());
    }
    EXPECT_EQ(sink.pieces(), std::vector<std::string>{"clip loop did not settle"});
}

TEST(DebugStreamTest, EmptySinkRestoresStandardError)
{
    SinkRecorder sink;
    const DebugSink replaced = setDebugSink(nullptr);
    EXPECT_TRUE(static_cast<bool>(replaced));
    testing::internal::CaptureStderr();
    writeDebugOutput("to standard error\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to standard error\n");
    setDebugSink(replaced);
}

} // namespace debug_stream_test
