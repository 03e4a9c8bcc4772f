#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Text/FontSizeMap.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace font_size_map_test {

using testsupport::ByteBuilder;
using Bytes = std::vector<std::uint8_t>;

Bytes written(const FontSizeMap& map)
{
    std::vector<unsigned char> data;
    Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::out);
    map.write(stream);
    return Bytes(data.begin(), data.end());
}

FontSizeMap readFrom(const Bytes& bytes)
{
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::in);
    FontSizeMap map;
    map.read(stream);
    return map;
}

TEST(FontSizeMapTest, KeysAreTwipsRoundedToTens)
{
    const std::vector<std::pair<long, std::int64_t>> cases{{0, 0},     {4, 0},     {5, 10},    {14, 10},
                                                           {15, 20},   {1443, 1440}, {1445, 1450}, {-7, 0},
                                                           {-15, -10}, {-17, -10}};
    for (const auto& [twips, key] : cases)
        EXPECT_EQ(FontSizeMap::keyOf(twips), key) << twips;
}

TEST(FontSizeMapTest, TwipsToInchesIsRememberedUnderTheKey)
{
    const FontSizeMap map;
    EXPECT_DOUBLE_EQ(map.getInchesFromTwips(1443), 1443.0 / 1440.0);
    EXPECT_EQ(written(map), ByteBuilder().i32(1).i32(1440).f64(1443.0 / 1440.0).bytes());
    EXPECT_DOUBLE_EQ(map.getInchesFromTwips(1440), 1443.0 / 1440.0);
}

TEST(FontSizeMapTest, InchesToTwipsGivesAKeyThatConvertsBack)
{
    const FontSizeMap map;
    EXPECT_EQ(map.getTwipsFromInches(0.1), 140);
    EXPECT_DOUBLE_EQ(map.getInchesFromTwips(140), 0.1);
    EXPECT_EQ(map.getTwipsFromInches(0.1 + 1.0 / 1440.0), 140); // within half a point of a known size
    EXPECT_EQ(map.getTwipsFromInches(1.0), 1440);
    EXPECT_EQ(written(map), ByteBuilder().i32(2).i32(140).f64(0.1).i32(1440).f64(1.0).bytes());
}

TEST(FontSizeMapTest, ZeroEntryIsReplaced)
{
    const FontSizeMap map = readFrom(ByteBuilder().i32(1).i32(720).f64(0.0).bytes());
    EXPECT_DOUBLE_EQ(map.getInchesFromTwips(722), 722.0 / 1440.0);
    EXPECT_EQ(written(map), ByteBuilder().i32(1).i32(720).f64(722.0 / 1440.0).bytes());
}

TEST(FontSizeMapTest, ReadReplacesTheMapAndALaterDuplicateWins)
{
    const Bytes stored = ByteBuilder().i32(3).i32(20).f64(2.0).i32(10).f64(1.0).i32(20).f64(3.0).bytes();
    const FontSizeMap map = readFrom(stored);
    EXPECT_EQ(written(map), ByteBuilder().i32(2).i32(10).f64(1.0).i32(20).f64(3.0).bytes());

    FontSizeMap other = readFrom(ByteBuilder().i32(2).i32(10).f64(1.0).i32(20).f64(3.0).bytes());
    EXPECT_FALSE(map != other);
    EXPECT_TRUE(map != readFrom(ByteBuilder().i32(2).i32(10).f64(1.0).i32(30).f64(3.0).bytes()));
    EXPECT_TRUE(map != readFrom(ByteBuilder().i32(2).i32(10).f64(1.0).i32(20).f64(3.5).bytes()));
    other.clear();
    EXPECT_TRUE(map != other);
}

TEST(FontSizeMapTest, DamagedCountsAreRefused)
{
    try {
        readFrom(ByteBuilder().i32(-1).bytes());
        ADD_FAILURE() << "no exception";
    } catch (baseIOStream::exception thrown) {
        EXPECT_EQ(thrown, baseIOStream::badFormat);
    }
    EXPECT_THROW(readFrom(ByteBuilder().i32(2).i32(10).f64(1.0).bytes()), baseIOStream::exception);
}

} // namespace font_size_map_test
