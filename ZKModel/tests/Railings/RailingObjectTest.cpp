// Railing settings: defaults and the handrail molding, sizes in plan units, the stored record by version,
// damaged molding counts, copies and comparison.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/RailingTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace railing_object_test {

using container_test_support::Reader;
using container_test_support::written;
using railing_test_support::MoldingFactory;
using railing_test_support::TestRailing;
using stream_test_support::ReportRecorder;
using testsupport::ByteBuilder;

// Fields 1 to 13 of a default imperial railing.
ByteBuilder defaultHead()
{
    return ByteBuilder()
        .i32(576)
        .i16(0)
        .i32(576)
        .i16(32)
        .i16(1536)
        .i16(0)
        .i16(0)
        .i16(24)
        .i16(80)
        .i16(0)
        .u8(1)
        .u8(7)
        .u8(0);
}

ByteBuilder& unsetMaterials(ByteBuilder& bytes)
{
    return bytes.i16(-32768).i16(-32768).i16(-32768).i16(-32768);
}

// A railing with a value of its own in every stored field and no moldings.
void fillWithoutMoldings(RailingObject& railing)
{
    railing.setStoredRailHeight(70000);
    railing.setNewelType(2);
    railing.setNewelHeight(-5);
    railing.setStoredNewelWidth(40);
    railing.setNewelSpacing(1200);
    railing.setNewelOffset(-3);
    railing.setBalusterType(1);
    railing.setBalusterWidth(20);
    railing.setBalusterSpacing(64);
    railing.setPanelType(1);
    for (int slot = 0; slot < RailingObject::kMaterialCount; ++slot)
        railing.setRailMaterial(slot, static_cast<std::int16_t>(slot + 10));
    railing.setRailingFlags(0xB6);
    const RailingObject::Moldings none;
    railing.setRailMoldings(&none);
}

class RailingObjectTest : public ::testing::Test
{
protected:
    MoldingFactory factory;
};

TEST_F(RailingObjectTest, DefaultsHoldOneHandrailMoldingTwoInchesSquare)
{
    const TestRailing railing;
    EXPECT_EQ(railing.getStoredRailHeight(), 576);
    EXPECT_DOUBLE_EQ(railing.getRailHeight(), 36.0);
    EXPECT_EQ(railing.getNewelHeight(), 576);
    EXPECT_EQ(railing.getNewelWidth(), 32);
    EXPECT_EQ(railing.getNewelSpacing(), 1536);
    EXPECT_EQ(railing.getBalusterWidth(), 24);
    EXPECT_EQ(railing.getBalusterSpacing(), 80);
    EXPECT_EQ(railing.getRailingFlags(), 29);
    EXPECT_EQ(railing.getRailMaterial(3), -32768);
    EXPECT_FALSE(railing.isWallRailing());
    ASSERT_EQ(railing.getRailMoldings()->getCount(), 1);
    const moldingObject* const handrail = railing.getRailMolding();
    ASSERT_NE(handrail, nullptr);
    EXPECT_EQ(handrail->getMoldingType(), moldingObject::kHandrail);
    EXPECT_DOUBLE_EQ(railing.getRailWidth(), 2.0);
    EXPECT_DOUBLE_EQ(railing.getRailDepth(), 2.0);
}

TEST(RailingObjectWithoutFactoryTest, ItAssertsAndHasNoMolding)
{
    ReportRecorder reports;
    const TestRailing railing;
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>{"Assertion failed:  newMolding != NULL"});
    EXPECT_EQ(railing.getRailMolding(), nullptr);
    EXPECT_DOUBLE_EQ(railing.getRailWidth(), 2.0);
    EXPECT_DOUBLE_EQ(railing.getRailDepth(), 2.0);
}

TEST_F(RailingObjectTest, RailSizesComeFromTheHandrailMolding)
{
    TestRailing railing;
    railing.setRailWidth(3.0);
    railing.setRailDepth(4.5);
    EXPECT_DOUBLE_EQ(railing.getRailWidth(), 3.0);
    EXPECT_DOUBLE_EQ(railing.getRailDepth(), 4.5);

    railing.setRailMoldings(nullptr);
    EXPECT_EQ(railing.getRailMolding(), nullptr);
    EXPECT_THROW(railing.getRailWidth(), ArtException);
    EXPECT_THROW(railing.setRailDepth(1.0), ArtException);
}

TEST_F(RailingObjectTest, LengthsInPlanUnitsFollowTheUnitSystem)
{
    TestRailing railing;
    railing.setRailHeight(34.0);
    railing.setNewelWidth(2.5);
    EXPECT_EQ(railing.getStoredRailHeight(), 544);
    EXPECT_EQ(railing.getNewelWidth(), 40);

    Units::changeUnits(true);
    railing.setRailHeight(86.36);
    railing.setNewelWidth(5.0);
    EXPECT_EQ(railing.getStoredRailHeight(), 864);
    EXPECT_EQ(railing.getNewelWidth(), 50);
    const TestRailing metricDefaults;
    EXPECT_EQ(metricDefaults.getStoredRailHeight(), 900);
    EXPECT_EQ(metricDefaults.getBalusterWidth(), 38);
    Units::changeUnits(false);
}

TEST_F(RailingObjectTest, WritesItsRecordFieldByField)
{
    TestRailing railing;
    const RailingObject::Moldings none;
    railing.setRailMoldings(&none);
    ByteBuilder expected = defaultHead();
    expected.i32(0);
    EXPECT_EQ(written([&](baseIOStream& stream) { railing.write(stream); }), unsetMaterials(expected).bytes());

    fillWithoutMoldings(railing);
    const auto filled = ByteBuilder()
                            .i32(70000)
                            .i16(2)
                            .i32(-5)
                            .i16(40)
                            .i16(1200)
                            .i16(-3)
                            .i16(1)
                            .i16(20)
                            .i16(64)
                            .i16(1)
                            .u8(2)
                            .u8(5)
                            .u8(5)
                            .i32(0)
                            .i16(10)
                            .i16(11)
                            .i16(12)
                            .i16(13)
                            .bytes();
    EXPECT_EQ(written([&](baseIOStream& stream) { railing.write(stream); }), filled);
}

TEST_F(RailingObjectTest, WritesEachMoldingAsAnObjectRecordAfterItsPresenceByte)
{
    TestRailing railing;
    RailingObject::Moldings moldings;
    moldings.setAt(1, new moldingObject);
    railing.setRailMoldings(&moldings);
    moldings.deleteAll();

    ByteBuilder expected = defaultHead();
    expected.i32(2).u8(0).u8(1).u16(Streamable::objectMarker).i16(93);
    expected.raw(written([&](baseIOStream& stream) { railing.getRailMoldings()->getAt(1)->write(stream); }));
    EXPECT_EQ(written([&](baseIOStream& stream) { railing.write(stream); }), unsetMaterials(expected).bytes());
}

TEST_F(RailingObjectTest, ARoundTripKeepsEveryMemberAndTheMoldings)
{
    TestRailing source;
    fillWithoutMoldings(source);
    RailingObject::Moldings moldings;
    moldings.setAt(0, new moldingObject);
    source.setRailMoldings(&moldings);
    moldings.deleteAll();
    source.setRailWidth(3.0);
    source.setRailDepth(1.25);

    Reader reader(written([&](baseIOStream& stream) { source.write(stream); }));
    TestRailing copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(copy.getRailingFlags(), 0xB6);
    EXPECT_EQ(copy.getNewelHeight(), -5);
    ASSERT_EQ(copy.getRailMoldings()->getCount(), 1);
    EXPECT_DOUBLE_EQ(copy.getRailWidth(), 3.0);
    EXPECT_DOUBLE_EQ(copy.getRailDepth(), 1.25);
}

TEST_F(RailingObjectTest, ReadsEachVersionOfTheRecord)
{
    const auto currentTail = [](ByteBuilder head) {
        head.i32(0);
        return unsetMaterials(head).bytes();
    };
    // The third flag byte is the 27th byte of the record.
    std::vector<std::uint8_t> wallFlagsBytes = currentTail(defaultHead());
    wallFlagsBytes[26] = 0x07;
    std::vector<std::uint8_t> noWallFlagsBytes = wallFlagsBytes;
    noWallFlagsBytes.erase(noWallFlagsBytes.begin() + 26);
    std::vector<std::uint8_t> zeroHeightBytes = noWallFlagsBytes;
    zeroHeightBytes[0] = zeroHeightBytes[1] = 0;

    const struct
    {
        const char* name;
        int version;
        std::vector<std::uint8_t> bytes;
        bool metric;
        std::int32_t railHeight;
        std::uint8_t flags;
    } cases[] = {
        {"before 1077 nothing is read", 1076, {}, false, 1000, 0x5A},
        {"from 1077 the first two flag bits", 1077, {0xFD}, false, 1000, 0x59},
        {"1748 is still the short form", 1748, {0x02}, false, 1000, 0x5A},
        {"a zero rail height is 36 in", 1749, zeroHeightBytes, false, 576, 0x5D},
        {"in metric plans 36 in of fractions", 1749, zeroHeightBytes, true, 900, 0x5D},
        {"up to 1802 bits 5 to 7 stay", 1802, noWallFlagsBytes, false, 576, 0x5D},
        {"from 1803 bits 5 to 7 are read", 1803, wallFlagsBytes, false, 576, 0xFD},
    };
    for (const auto& c : cases) {
        Units::changeUnits(c.metric);
        TestRailing railing;
        railing.setStoredRailHeight(1000);
        railing.setRailingFlags(0x5A);
        Reader reader(c.bytes, c.version);
        railing.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.name;
        EXPECT_EQ(railing.getStoredRailHeight(), c.railHeight) << c.name;
        EXPECT_EQ(railing.getRailingFlags(), c.flags) << c.name;
    }
    Units::changeUnits(false);
}

TEST(RailingObjectDamagedRecordsTest, AMoldingCountTheRecordCannotHoldFailsTheReadAndKeepsTheMoldings)
{
    MoldingFactory factory;
    for (const std::int32_t count : {-1, std::numeric_limits<std::int32_t>::max(), 2}) {
        ByteBuilder bytes = defaultHead();
        bytes.i32(count).u8(0);
        TestRailing railing;
        railing.setRailWidth(3.0);
        Reader reader(bytes.bytes());
        EXPECT_THROW(railing.read(reader.stream), baseIOStream::exception) << count;
        EXPECT_DOUBLE_EQ(railing.getRailWidth(), 3.0) << count;
    }
}

TEST(RailingObjectDamagedRecordsTest, AStoredRecordOfAnotherClassLeavesItsSlotEmpty)
{
    MoldingFactory factory;
    ReportRecorder reports;
    ByteBuilder bytes = defaultHead();
    bytes.i32(1).u8(1).u16(Streamable::objectMarker).i16(container_test_support::OtherRecord::kType);
    unsetMaterials(bytes);
    TestRailing railing;
    Reader reader(bytes.bytes());
    railing.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(railing.getRailMolding(), nullptr);
    EXPECT_EQ(reports.ids().size(), 1u);
}

TEST_F(RailingObjectTest, CopiesOwnCopiesOfTheMoldingsAndComparisonIgnoresThem)
{
    TestRailing source;
    source.setNewelOffset(4);
    source.setRailWidth(3.0);

    TestRailing copy(source);
    EXPECT_TRUE(copy == source);
    ASSERT_NE(copy.getRailMolding(), nullptr);
    EXPECT_NE(copy.getRailMolding(), source.getRailMolding());
    copy.setRailWidth(5.0);
    EXPECT_DOUBLE_EQ(source.getRailWidth(), 3.0);
    EXPECT_TRUE(copy == source) << "moldings are not compared";

    copy.setRailingFlag(RailingObject::kLargePosts, true);
    EXPECT_FALSE(copy == source);

    TestRailing assigned;
    assigned = source;
    EXPECT_TRUE(assigned == source);
    EXPECT_DOUBLE_EQ(assigned.getRailWidth(), 3.0);
    EXPECT_NE(assigned.getRailMolding(), source.getRailMolding());
}

TEST_F(RailingObjectTest, SettingItsOwnMoldingsChangesNothing)
{
    TestRailing railing;
    moldingObject* const handrail = railing.getRailMolding();
    railing.setRailMoldings(railing.getRailMoldings());
    EXPECT_EQ(railing.getRailMolding(), handrail);
}

TEST_F(RailingObjectTest, NewelsAndBalustersAreDrawnAsTheDefaultRailingSaysWhenFollowingIt)
{
    const struct
    {
        bool follow;
        bool own;
        bool hasDefault;
        bool defaultDraws;
        bool drawn;
    } cases[] = {
        {true, false, true, true, true},  {true, true, true, false, false}, {true, true, false, false, true},
        {false, false, true, true, false}, {false, true, true, false, true},
    };
    for (const auto& c : cases) {
        TestRailing defaults;
        defaults.setRailingFlag(RailingObject::kDrawNewelsBalusters, c.defaultDraws);
        TestRailing railing;
        railing.defaults = c.hasDefault ? &defaults : nullptr;
        railing.setRailingFlag(RailingObject::kNewelsBalustersAsDefault, c.follow);
        railing.setRailingFlag(RailingObject::kDrawNewelsBalusters, c.own);
        EXPECT_EQ(railing.getDrawNewelsBalusters(), c.drawn)
            << c.follow << c.own << c.hasDefault << c.defaultDraws;
    }
}

TEST_F(RailingObjectTest, TheMoldingMaterialIsSetOnEveryMolding)
{
    TestRailing railing;
    RailingObject::Moldings moldings;
    moldings.setAt(0, new moldingObject);
    moldings.setAt(2, new moldingObject);
    railing.setRailMoldings(&moldings);
    moldings.deleteAll();
    railing.setRailMoldingMaterial(5);
    railing.setRailWidth(1.5);
    EXPECT_DOUBLE_EQ(railing.getRailMoldings()->getAt(2)->getWidth(), 1.5);
    // Moldings without a profile keep no material of their own.
    EXPECT_EQ(railing.getRailMolding()->getMaterial(nullptr, 0, false, false), -32768);
}

} // namespace railing_object_test
