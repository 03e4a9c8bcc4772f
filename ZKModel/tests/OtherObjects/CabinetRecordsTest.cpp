#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/OtherObjects/CabinetOpening.h"
#include "ZKModel/OtherObjects/HalfFillerMgr.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace cabinet_records_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;


TEST(DefCabDataTest, DefaultsFollowTheUnitModeAtConstruction)
{
    Units::UnitModeKeeper keeper;
    Units::changeUnits(false);
    const defCabData imperial;
    EXPECT_EQ(imperial.getPlacementLength(), 144);
    EXPECT_EQ(imperial.getSizeIncrement(), 3 * 16);
    EXPECT_EQ(imperial.getSecondLength(), 3 * 16);
    EXPECT_TRUE(imperial.getUseSizeIncrement());
    EXPECT_TRUE(imperial.getSecondSwitch());

    Units::changeUnits(true);
    const defCabData metric;
    EXPECT_EQ(metric.getPlacementLength(), 20 * sm_unit);
    EXPECT_EQ(metric.getSizeIncrement(), 5 * sm_unit);
    EXPECT_EQ(metric.getSecondLength(), 3 * sm_unit);
}

TEST(DefCabDataTest, WritesTheCurrentForm)
{
    defCabData data;
    data.setPlacementLength(300);
    data.setSizeIncrement(8);
    data.setUseSizeIncrement(false);
    data.setSecondLength(-2);
    EXPECT_EQ(written([&](baseIOStream& stream) { data.write(stream); }),
              ByteBuilder().i16(300).i16(8).u8(0).u8(1).i16(-2).bytes());
    EXPECT_EQ(data.which(), 268);
}

TEST(DefCabDataTest, ReadsEveryOldForm)
{
    Units::UnitModeKeeper keeper;
    Units::changeUnits(false);
    struct Case
    {
        int version;
        Bytes bytes;
        std::int16_t placement;
        std::int16_t increment;
        bool useIncrement;
        bool second;
        std::int16_t secondLength;
        std::int32_t legacyWord;
    };
    const Case cases[] = {
        // Byte lengths with a spare byte between them, 27 spare bytes and the legacy word.
        {299, ByteBuilder().u8(9).u8(0xEE).u8(4).raw(Bytes(27, 0xAA)).i32(77).bytes(), 9 * 16, 4, true, true, 48, 77},
        {300, ByteBuilder().u8(9).u8(4).bytes(), 9 * 16, 4, true, true, 48, 0},
        {363, ByteBuilder().i16(200).i16(6).bytes(), 200, 6, true, true, 48, 0},
        {1358, ByteBuilder().i16(200).i16(6).u8(0).bytes(), 200, 6, false, true, 48, 0},
        {1402, ByteBuilder().i16(200).i16(6).u8(0).u8(0).bytes(), 200, 6, false, false, 48, 0},
        {1416, ByteBuilder().i16(200).i16(6).u8(1).u8(0).i16(5).bytes(), 200, 6, true, false, 5, 0},
    };
    for (const Case& c : cases) {
        defCabData data;
        Reader reader(c.bytes, c.version);
        data.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.version;
        EXPECT_EQ(data.getPlacementLength(), c.placement) << c.version;
        EXPECT_EQ(data.getSizeIncrement(), c.increment) << c.version;
        EXPECT_EQ(data.getUseSizeIncrement(), c.useIncrement) << c.version;
        EXPECT_EQ(data.getSecondSwitch(), c.second) << c.version;
        EXPECT_EQ(data.getSecondLength(), c.secondLength) << c.version;
        EXPECT_EQ(data.getLegacyWord(), c.legacyWord) << c.version;
    }
}

TEST(DefCabDataTest, CopyKeepsEveryField)
{
    defCabData data;
    data.setPlacementLength(7);
    data.setSecondSwitch(false);
    std::unique_ptr<defCabData> copy(data.makeCopy());
    EXPECT_EQ(copy->getPlacementLength(), 7);
    EXPECT_FALSE(copy->getSecondSwitch());
}

TEST(CabinetOpeningTest, StoresEdgeHeightAndKind)
{
    const CabinetOpening opening(PVector3(Location3(1, 2, 3), Vector3(4, 5, 6)), 7.5, 3);
    const Bytes bytes = written([&](baseIOStream& stream) { opening.write(stream); });
    EXPECT_EQ(bytes, ByteBuilder().f64(4).f64(5).f64(6).f64(1).f64(2).f64(3).f64(7.5).i16(3).bytes());

    CabinetOpening back;
    EXPECT_EQ(back.getHeight(), 0.0);
    Reader reader(bytes);
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(back.getHeight(), 7.5);
    EXPECT_EQ(back.getKind(), 3);
}

TEST(HalfFillerTest, PairsAreOrderedByCabinetAddress)
{
    int storage[2] = {0, 0}; // two distinct addresses standing in for cabinets
    const auto* a = reinterpret_cast<const cabinet*>(&storage[0]);
    const auto* b = reinterpret_cast<const cabinet*>(&storage[1]);
    const HalfFillerPair reversed(b, 2, a, 0);
    const HalfFillerPair straight(a, 0, b, 2);
    EXPECT_TRUE(reversed == straight);
    EXPECT_EQ(reversed.getFirstCabinet(), a);
    EXPECT_EQ(reversed.getFirstSide(), 0);
    EXPECT_EQ(reversed.getSecondSide(), 2);
    EXPECT_FALSE(HalfFillerPair(a, 1, b, 2) == straight);
}

TEST(HalfFillerTest, SetLivesAsLongAsAManager)
{
    int storage[2];
    const auto* a = reinterpret_cast<const cabinet*>(&storage[0]);
    const auto* b = reinterpret_cast<const cabinet*>(&storage[1]);
    auto first = std::make_unique<HalfFillerMgr>();
    auto second = std::make_unique<HalfFillerMgr>();
    HalfFillerMgr::mHalfFillerSet.insert(HalfFillerPair(a, 0, b, 2));
    // The claimed flag can be set on an element of the set; finding it again ignores the flag.
    HalfFillerMgr::mHalfFillerSet.find(HalfFillerPair(b, 2, a, 0))->setClaimed();
    first.reset();
    ASSERT_EQ(HalfFillerMgr::mHalfFillerSet.size(), 1u);
    EXPECT_TRUE(HalfFillerMgr::mHalfFillerSet.begin()->isClaimed());
    second.reset();
    EXPECT_TRUE(HalfFillerMgr::mHalfFillerSet.empty());
    EXPECT_EQ(HalfFillerMgr::mRefCount, 0u);
}

} // namespace cabinet_records_test
