// The stored record of stair sections: the fields after the path section's, byte for byte, the own library
// symbol, the tread counts refreshed after reading, and streams that are too old or damaged.

#include "source/Stairs/stairSection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/PathSectionTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace stair_section_stream_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using path_section_test_support::TestSymbol;
using testsupport::ByteBuilder;

constexpr std::uint32_t kEvenTreads = 1u << stairSection::kEvenTreadsOption;

// The stored stair fields with a value of their own in each, options 0-31 as given and bit 33 in the second word.
ByteBuilder stairFields(std::uint32_t lowOptions, std::int16_t numTreads)
{
    ByteBuilder bytes;
    bytes.u32(lowOptions).u32(1u << 1);
    bytes.i16(48).i16(16).i16(512).i16(200).i16(24);
    bytes.f64(108.0).f64(10.5).i16(numTreads).f64(7.25).f64(-3.0).f64(140.0);
    bytes.i16(20);
    bytes.i16(11).i16(12).i16(13).i16(14).i16(17);
    bytes.i32(801).i32(-1);
    bytes.f64(0.1).f64(0.2).f64(0.3).f64(0.4);
    for (std::int16_t offset = 1; offset <= 8; ++offset)
        bytes.i16(offset);
    bytes.i16(30).i16(31).i16(40).i16(41).i16(176).i16(160).i16(96).i16(80).i16(2);
    bytes.i32(3).i32(-1).i16(-1).i16(64);
    bytes.u32(0x41u).i16(576).i16(5).i16(6).i16(1);
    return bytes;
}

class stairSectionStreamTest : public ::testing::Test
{
protected:
    stairSectionStreamTest()
    {
        Units::changeUnits(false);
        flight.getEdgePtr(0)->setPvector(pvector(location(0, 0), location(120, 0)));
        flight.getEdgePtr(0)->getLineBox()->setTreadCount(10);
    }

    // The path section's part of the flight's record followed by the stair fields and the symbol bytes.
    Bytes record(const ByteBuilder& stairBytes, const ByteBuilder& symbolBytes)
    {
        ByteBuilder bytes;
        bytes.raw(written([this](baseIOStream& stream) { flight.pathSection::write(stream); }));
        bytes.raw(stairBytes.bytes()).raw(symbolBytes.bytes());
        return bytes.bytes();
    }

    Units::UnitModeKeeper units;
    path_section_test_support::SymbolFactory factory;
    stairSection flight;
};

TEST_F(stairSectionStreamTest, ReadsEveryFieldAfterThePathSectionsAndWritesThemBackUnchanged)
{
    const Bytes stored = record(stairFields(kEvenTreads | 1u << 24, 9),
                                ByteBuilder().u8(1).u16(Streamable::objectMarker).i16(TestSymbol::kType).i32(5));
    Reader reader(stored);
    stairSection copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(copy.hasOption(stairSection::kEvenTreadsOption));
    EXPECT_TRUE(copy.isExterior());
    EXPECT_TRUE(copy.hasOption(33));
    EXPECT_FALSE(copy.hasOption(34));
    EXPECT_EQ(copy.getRailBuildLength(), 48);
    EXPECT_EQ(copy.getStepBuildLength(), 16);
    EXPECT_EQ(copy.getRunnerWidth(), 512);
    EXPECT_EQ(copy.getStoredWalkLineOffset(), 200);
    EXPECT_EQ(copy.getStyleLength(), 24);
    EXPECT_DOUBLE_EQ(copy.getNetworkRise(), 108.0);
    EXPECT_DOUBLE_EQ(copy.getTreadDepth(), 10.5);
    EXPECT_EQ(copy.getNumTreads(), 9);
    EXPECT_DOUBLE_EQ(copy.getRiserHeight(), 7.25);
    EXPECT_DOUBLE_EQ(copy.getNetworkBottom(), -3.0);
    EXPECT_DOUBLE_EQ(copy.getNetworkTotalRise(), 140.0);
    EXPECT_EQ(copy.getStoredSideThickness(), 20);
    EXPECT_EQ(copy.getMaterial(nullptr, 3, false), 14);
    EXPECT_EQ(copy.getMaterial(nullptr, 7, false), 17);
    EXPECT_EQ(copy.getStoredSideNeighbour(0), 801);
    EXPECT_EQ(copy.getStoredSideNeighbour(1), -1);
    EXPECT_EQ(copy.getStarterCount(), 2);
    EXPECT_EQ(copy.getFlags(), 0x41u);
    EXPECT_EQ(copy.getLandingRailHeight(), 576);
    EXPECT_EQ(copy.getSymbolChoice(), 1);
    const auto* const symbol = dynamic_cast<const TestSymbol*>(copy.getLibrarySymbol());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->value, 5);
    EXPECT_EQ(written([&](baseIOStream& stream) { copy.write(stream); }), stored);
}

TEST_F(stairSectionStreamTest, ANewSectionWritesItsDefaultsAfterThePathSections)
{
    stairSection fresh;
    ByteBuilder expected;
    expected.raw(written([&](baseIOStream& stream) { fresh.pathSection::write(stream); }));
    expected.u32(1u << 19 | 1u << 21 | 1u << 23 | 1u << 25).u32(1u << 1 | 1u << 2 | 1u << 3 | 1u << 4 | 1u << 7 | 1u << 10);
    expected.i16(48).i16(0).i16(0).i16(192).i16(32);
    expected.f64(0.0).f64(11.0).i16(0).f64(6.75).f64(0.0).f64(0.0);
    expected.i16(16);
    for (int kind = 0; kind < 5; ++kind)
        expected.i16(stairSection::kUnsetMaterial);
    expected.i32(-1).i32(-1);
    expected.f64(0.25).f64(0.5).f64(0.25).f64(0.5);
    for (int value = 0; value < 8 + 8 + 1; ++value)
        expected.i16(0);
    expected.i32(-1).i32(-1).i16(-1).i16(-1);
    expected.u32(0).i16(576).i16(0).i16(0).i16(0).u8(0);
    EXPECT_EQ(written([&](baseIOStream& stream) { fresh.write(stream); }), expected.bytes());
}

TEST_F(stairSectionStreamTest, WithoutEvenTreadsTheCountAndDepthComeFromTheLineBoxes)
{
    Reader reader(record(stairFields(0, 9), ByteBuilder().u8(0)));
    stairSection copy;
    copy.read(reader.stream);
    EXPECT_EQ(copy.getNumTreads(), 10);
    EXPECT_DOUBLE_EQ(copy.getTreadDepth(), 12.0);
}

TEST_F(stairSectionStreamTest, ADamagedTreadCountIsHeldToTheMostASectionHolds)
{
    for (const std::int16_t damaged : {std::int16_t{30000}, std::int16_t{-5}}) {
        Reader reader(record(stairFields(kEvenTreads, damaged), ByteBuilder().u8(0)));
        stairSection copy;
        copy.read(reader.stream);
        EXPECT_EQ(copy.getNumTreads(), damaged > 0 ? stairSection::kMaxTreads : 0) << damaged;
    }
}

TEST_F(stairSectionStreamTest, StreamsOlderThanTheOldestReadLayoutAreRefused)
{
    const Bytes stored = written([this](baseIOStream& stream) { flight.write(stream); });
    Reader reader(stored, stairSection::kFirstReadableVersion - 1);
    stairSection copy;
    EXPECT_THROW(copy.read(reader.stream), baseIOStream::exception);
    EXPECT_EQ(reader.stream.getPosition(), 0u);
}

// A record of the older layout: the path section's part, then the stair fields as the version holds them.
Bytes legacyRecord(int v, std::uint32_t lowOptions)
{
    ByteBuilder bytes;
    const ByteBuilder heights = v >= 1673 ? ByteBuilder().f64(100).f64(0).f64(0) : ByteBuilder().i32(1600).i32(0);
    bytes.raw(path_section_test_support::oldRecord({v, heights, ByteBuilder().i32(-1).i32(-1)}));
    bytes.u8(0).i16(2).i16(4);
    bytes.u32(lowOptions).u32(0);
    bytes.i16(48).i16(16).i16(512).i16(200).i16(24);
    bytes.f64(108.0).f64(10.5).i16(9);
    if (v < 1699)
        bytes.i16(1);
    bytes.f64(7.25);
    if (v < 1673)
        bytes.f64(99.0);
    bytes.f64(-3.0).f64(140.0);
    if (v < 1610)
        bytes.i16(0);
    bytes.i16(16 * 60).i16(24).i16(20).i32(801).i32(-1);
    if (v < 1610)
        bytes.i16(0);
    for (std::int16_t m = 11; m <= 19; ++m)
        bytes.i16(m);
    bytes.f64(0.1).f64(0.2).f64(0.3).f64(0.4);
    for (std::int16_t value = 1; value <= 12; ++value)
        bytes.i16(value);
    if (v < 1610)
        bytes.raw(std::vector<std::uint8_t>(14, 0xEE));
    for (const std::int16_t size : v < 1283 ? std::vector<std::int16_t>{30, 31, 32, 40, 41, 42}
                                            : std::vector<std::int16_t>{30, 31, 40, 41})
        bytes.i16(size);
    bytes.i16(2).i32(3).i32(-1).i16(-1).i16(64).u32(0x41u);
    bytes.i16(576).i16(0).i16(48).i16(600).i16(5).i16(6).i16(19);
    if (v < 1610)
        bytes.i16(0);
    bytes.i16(1).i16(2).i16(1);
    bytes.u8(0).u8(0).u8(1).u16(Streamable::objectMarker).i16(TestSymbol::kType).i32(5);
    bytes.i32(0);
    return bytes.bytes();
}

TEST_F(stairSectionStreamTest, ReadsTheOlderLayoutAndMovesItsOptionsToWhereTheyLiveNow)
{
    // Options 4, 5, 12, 16, 24, 28 and 30.
    const std::uint32_t options = 1u << 4 | 1u << 5 | kEvenTreads | 1u << 16 | 1u << 24 | 1u << 28 | 1u << 30;
    for (const int version : {1700, 1599}) {
        SCOPED_TRACE(version);
        Reader reader(legacyRecord(version, options), version);
        stairSection copy;
        copy.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(copy.getOrder(), 2);
        EXPECT_EQ(copy.getTopOrder(), 4);
        EXPECT_TRUE(copy.getHeightsLocked());
        EXPECT_TRUE(copy.getShowArrow());
        EXPECT_TRUE(copy.getRailingLeft());
        EXPECT_FALSE(copy.getRailingRight());
        for (const int moved : {4, 5, 16, 28, 30, 31})
            EXPECT_FALSE(copy.hasOption(moved)) << moved;
        EXPECT_TRUE(copy.hasRailingFlag(RailingObject::kPostToRail));
        EXPECT_TRUE(copy.hasRailingFlag(RailingObject::kHasShoe));
        EXPECT_EQ(copy.getRailMaterial(0), 15);
        EXPECT_EQ(copy.getMaterial(nullptr, 3, false), 14);
        EXPECT_EQ(copy.getStoredSideNeighbour(0), 801);
        EXPECT_EQ(copy.getStoredTreadOverhang(), 16) << "an overhang over 48 in becomes 1 in";
        EXPECT_EQ(copy.getStarterCount(), 2);
        EXPECT_EQ(copy.getFlags(), 0x41u);
        EXPECT_EQ(copy.getNewelHeight(), 600);
        EXPECT_EQ(copy.getSymbolChoice(), 1);
        ASSERT_NE(dynamic_cast<const TestSymbol*>(copy.getLibrarySymbol()), nullptr);
        if (version == 1700) {
            EXPECT_TRUE(copy.hasOption(stairSection::kEvenTreadsOption));
            EXPECT_EQ(copy.getNumTreads(), 9);
            EXPECT_EQ(copy.getMaterial(nullptr, 7, false), 19);
            EXPECT_EQ(copy.getStoredRailHeight(), 576) << "0 means 36 in";
        } else {
            EXPECT_FALSE(copy.hasOption(stairSection::kEvenTreadsOption)) << "cleared before 1600";
            EXPECT_TRUE(copy.getGoesDown());
            EXPECT_EQ(copy.getMaterial(nullptr, 7, false), 15) << "exterior before 1607: the rails material";
            EXPECT_EQ(copy.getRailMaterial(2), 15);
        }
    }
}

TEST_F(stairSectionStreamTest, OlderRecordsWithThreeStarterSizesDropTheThirdAndReportALockedCountWithoutLayout)
{
    const model_test_support::ShownMessages shown;
    Reader reader(legacyRecord(1282, 1u << stairSection::kTreadCountLockedOption), 1282);
    stairSection copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(copy.getStarterCount(), 2);
    EXPECT_EQ(copy.getFlags(), 0x41u);
    EXPECT_TRUE(copy.hasOption(stairSection::kTreadCountLockedOption));
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{314010027});
}

} // namespace stair_section_stream_test
