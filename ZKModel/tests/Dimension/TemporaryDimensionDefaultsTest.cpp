// The settings of temporary dimensions: a new record, the locate bits it makes for walls, openings, cabinets
// and CAD objects, its inside switches and its stored record at each version gate.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <bitset>
#include <vector>

namespace temporary_dimension_defaults_test {

using Bits = std::bitset<32>;
using Bytes = std::vector<unsigned char>;

TEST(TemporaryDimensionDefaultsTest, ANewRecordHasTheBuiltInValues)
{
    const TemporaryDimensionDefaults defaults;
    EXPECT_TRUE(defaults.getWallFlagForWalls());
    EXPECT_TRUE(defaults.getWallFlagForOpenings());
    EXPECT_EQ(defaults.getWallSideForWalls(), 0);
    EXPECT_EQ(defaults.getWallSideForOpenings(), 2);
    EXPECT_FALSE(defaults.getOverrideWallSides());
    EXPECT_DOUBLE_EQ(defaults.getSearchDistance(), 48.0);
    EXPECT_FALSE(defaults.getMarkCADInside());
    EXPECT_TRUE(defaults.getMarkRoofPlaneInside());
    EXPECT_FALSE(defaults.getMarkCabinetInside());
    EXPECT_FALSE(defaults.getMarkTerrainInside());
}

TEST(TemporaryDimensionDefaultsTest, EachInsideSwitchIsItsOwnBit)
{
    TemporaryDimensionDefaults defaults;
    defaults.setMarkRoofPlaneInside(false);
    defaults.setMarkCADInside(true);
    defaults.setMarkTerrainInside(true);
    EXPECT_TRUE(defaults.getMarkCADInside());
    EXPECT_FALSE(defaults.getMarkRoofPlaneInside());
    EXPECT_FALSE(defaults.getMarkCabinetInside());
    EXPECT_TRUE(defaults.getMarkTerrainInside());
    defaults.setMarkCabinetInside(true);
    defaults.setMarkCADInside(false);
    EXPECT_TRUE(defaults.getMarkCabinetInside());
    EXPECT_FALSE(defaults.getMarkCADInside());
}

struct WallCase {
    bool flag;
    TemporaryDimensionDefaults::wallSide side;
    bool overrideSides;
    std::uint32_t in;
    std::uint32_t wallBits;
    std::uint32_t openingBits;
};

TEST(TemporaryDimensionDefaultsTest, WallsAndOpeningsTakeTheirFlagSideAndOverride)
{
    for (const WallCase& c : {
             // A new record: walls add no side, openings side 2 (bit 11) and bit 5 when no opening bit is in.
             WallCase{true, -1, false, 0x0, 0x200, 0xA20},
             WallCase{true, 0, false, 0x1C0, 0x3C0, 0x3C0},
             WallCase{true, 1, false, 0x20, 0xA20, 0x1220},
             WallCase{false, 2, false, 0xFFFFFFFF, 0x9E0, 0x9E0},
             WallCase{true, 1, true, 0x0, 0x600, 0x620},
         }) {
        TemporaryDimensionDefaults defaults;
        if (c.side >= 0)
            defaults.updateWallLocateSettings(c.flag, c.flag, c.side, c.side, c.overrideSides);
        Bits wall(0xFFFF);
        Bits opening(0xFFFF);
        defaults.makeLocateBitsWall(Bits(c.in), wall);
        defaults.makeLocateBitsOpening(Bits(c.in), opening);
        EXPECT_EQ(wall.to_ulong(), c.wallBits) << c.side << " " << c.in;
        EXPECT_EQ(opening.to_ulong(), c.openingBits) << c.side << " " << c.in;
    }
}

TEST(TemporaryDimensionDefaultsTest, CabinetsAndCadObjectsTakeFixedBitsAndSomeOfTheSettings)
{
    const TemporaryDimensionDefaults defaults;
    struct Case {
        std::uint32_t in;
        std::uint32_t cabinet;
        std::uint32_t cadObject;
    };
    for (const Case& c : {Case{0x0, 0x80B, 0x96000}, Case{0xFFFFFFFF, 0x9EB, 0x9FE00},
                          Case{0x8340, 0x94B, 0x9E200}}) {
        Bits cabinet(0xFFFF);
        Bits cadObject(0xFFFF);
        defaults.makeLocateBitsCabinet(Bits(c.in), cabinet);
        defaults.makeLocateBitsCADObject(Bits(c.in), cadObject);
        EXPECT_EQ(cabinet.to_ulong(), c.cabinet) << c.in;
        EXPECT_EQ(cadObject.to_ulong(), c.cadObject) << c.in;
    }
}

TEST(TemporaryDimensionDefaultsTest, TheRecordIsWrittenWholeAndReadByItsVersionGates)
{
    TemporaryDimensionDefaults defaults;
    defaults.updateWallLocateSettings(false, true, 1, 3, true);
    defaults.setMarkCADInside(true);
    Bytes written;
    Dyn_BuffIOStream out(written, currentStreamVersion, baseIOStream::out);
    defaults.write(out);
    testsupport::ByteBuilder expected;
    expected.u8(0).u8(1).i32(1).i32(3).u8(1).u8(0x03);
    EXPECT_EQ(written, Bytes(expected.bytes().begin(), expected.bytes().end()));

    struct Case {
        int version;
        unsigned consumed;
        bool wallFlag;
        bool cadInside;
    };
    for (const Case& c : {Case{1496, 0, true, false}, Case{1497, 11, false, false}, Case{1645, 11, false, false},
                          Case{1646, 12, false, true}}) {
        Dyn_BuffIOStream in(written, c.version, baseIOStream::in);
        TemporaryDimensionDefaults read;
        read.read(in);
        EXPECT_EQ(in.getPosition(), c.consumed) << c.version;
        EXPECT_EQ(read.getWallFlagForWalls(), c.wallFlag) << c.version;
        EXPECT_EQ(read.getMarkCADInside(), c.cadInside) << c.version;
        EXPECT_EQ(read.getMarkRoofPlaneInside(), true) << c.version;
    }
}

} // namespace temporary_dimension_defaults_test
