// The stored form of the window placement record, byte for byte.
#include "source/WindowPlacementPreferences.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

using testsupport::ByteBuilder;

std::vector<unsigned char> written(const WindowPlacementPreferences& placement, int version)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    placement.write(stream);
    return bytes;
}

WindowPlacementPreferences readBack(std::vector<unsigned char> bytes, int version)
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    WindowPlacementPreferences placement;
    placement.frameX = -1;
    placement.read(stream);
    return placement;
}

// The fields up to the time, as a record of the given frame placement with the default other windows.
ByteBuilder fieldsBeforeTime(int x, int y, int width, int height, bool maximized)
{
    ByteBuilder bytes;
    bytes.i32(x).i32(y).i32(width).i32(height).u8(maximized ? 1 : 0).u8(1);
    for (int value : {100, 100, 45, 45, 807, 566, 0, 0, 0, 0, 0, 0})
        bytes.i32(value);
    return bytes.u8(0).i32(0);
}

TEST(WindowPlacementPreferences, StoredFormByteForByte)
{
    WindowPlacementPreferences placement;
    placement.frameX = 10;
    placement.frameY = 20;
    placement.frameWidth = 800;
    placement.frameHeight = 600;
    placement.frameMaximized = false;
    placement.lastChange = 0x123456789LL;
    std::vector<unsigned char> const bytes = written(placement, 1829);
    EXPECT_EQ(bytes.size(), 79u);
    EXPECT_EQ(bytes, fieldsBeforeTime(10, 20, 800, 600, false).i64(0x123456789LL).bytes());
    EXPECT_EQ(readBack(bytes, 1829), placement);
    EXPECT_EQ(written(WindowPlacementPreferences(), 1829), fieldsBeforeTime(0, 0, 640, 480, true).i64(0).bytes());
}

TEST(WindowPlacementPreferences, OldRecordsKeepTheTimeIn32Bits)
{
    struct Case {
        int version;
        std::vector<unsigned char> bytes;
        std::int64_t time;
    };
    std::vector<Case> const cases{
        {1343, fieldsBeforeTime(1, 2, 3, 4, true).u32(0x89ABCDEFu).bytes(), 0x89ABCDEFLL},
        {1344, fieldsBeforeTime(1, 2, 3, 4, true).i64(0x1'89ABCDEFLL).bytes(), 0x1'89ABCDEFLL},
    };
    for (const Case& c : cases) {
        WindowPlacementPreferences const placement = readBack(c.bytes, c.version);
        EXPECT_EQ(placement.lastChange, c.time) << c.version;
        EXPECT_EQ(placement.frameHeight, 4) << c.version;
    }
}

TEST(WindowPlacementPreferences, TouchNeverMovesTheTimeBack)
{
    WindowPlacementPreferences placement;
    std::int64_t const before = std::time(nullptr);
    placement.touch();
    EXPECT_GE(placement.lastChange, before);
    placement.lastChange = before + 100000;
    placement.touch();
    EXPECT_EQ(placement.lastChange, before + 100000);
}

} // namespace
