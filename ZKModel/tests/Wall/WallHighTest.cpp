// Wall height profiles: entry arithmetic, merging, imposing (lower top, higher bottom), splitting, trimming
// the ends, and the stored forms.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Wall/WallHigh.h"
#include "ZKModel/tests/support/WallHighRecordBytes.h"
#include "tests/support/ByteBuilder.h"

namespace wall_high_test {

WallHigh entry(WallHigh::Type kind, double a0, double a1, double h0, double h1, short from = 0, short to = 0)
{
    WallHigh made = WallHigh::makeWallHigh(kind, h0, from, a0, a1);
    made.setWallHighHeight(1, h1);
    made.setSideRange(from, to);
    return made;
}

struct Stretch
{
    double a0, a1, h0, h1;
};

void expectStretches(WallHighList const& list, std::vector<Stretch> const& expected, const char* what)
{
    ASSERT_EQ(expected.size(), list.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i].a0, list[i].getAlong(0), 1e-9) << what << " entry " << i;
        EXPECT_NEAR(expected[i].a1, list[i].getAlong(1), 1e-9) << what << " entry " << i;
        EXPECT_NEAR(expected[i].h0, list[i].getHeight(0), 1e-9) << what << " entry " << i;
        EXPECT_NEAR(expected[i].h1, list[i].getHeight(1), 1e-9) << what << " entry " << i;
    }
}

TEST(WallHighTest, HeightAndCrossingArithmetic)
{
    const WallHigh level = entry(WallHigh::kTop, 10, 50, 96, 96);
    const WallHigh point = entry(WallHigh::kTop, 20, 20, 80, 120);
    const WallHigh rising = entry(WallHigh::kTop, 0, 100, 100, 150);
    EXPECT_EQ(96.0, level.wallHiHeight(0.0));
    EXPECT_EQ(96.0, level.wallHiHeight(75.0));
    EXPECT_EQ(80.0, point.wallHiHeight(60.0)) << "a0 = a1 gives h0";
    EXPECT_DOUBLE_EQ(125.0, rising.wallHiHeight(50.0));

    short flat = -1;
    EXPECT_EQ(0.0, entry(WallHigh::kTop, 0, 100, 100, 100.005).wHighCross(50.0, flat));
    EXPECT_EQ(1, flat) << "a rise of 0.005 is flat";
    EXPECT_DOUBLE_EQ(40.0, rising.wHighCross(120.0, flat));
    EXPECT_EQ(0, flat);

    short parallel = -1;
    const WallHigh shortA = entry(WallHigh::kTop, 0, 0.05, 0, 10);
    const WallHigh shortB = entry(WallHigh::kTop, 0, 0.05, 10, 0);
    EXPECT_EQ(0.0, shortA.wHighCross2(shortB, parallel));
    EXPECT_EQ(1, parallel) << "stretches under a tenth of an inch";
    const WallHigh falling = entry(WallHigh::kTop, 0, 100, 150, 100);
    EXPECT_DOUBLE_EQ(50.0, rising.wHighCross2(falling, parallel));
    EXPECT_EQ(0, parallel);
    rising.wHighCross2(entry(WallHigh::kTop, 0, 100, 0, 50.5), parallel);
    EXPECT_EQ(1, parallel) << "slopes within 0.01";

    WallHigh moved = rising;
    moved.resetEnd(1, 50.0);
    EXPECT_DOUBLE_EQ(125.0, moved.getHeight(1)) << "a sloped entry stays on its line";
    WallHigh movedLevel = level;
    movedLevel.resetEnd(0, 0.0);
    EXPECT_EQ(96.0, movedLevel.getHeight(0));
    EXPECT_EQ(0.0, movedLevel.getAlong(0));
}

TEST(WallHighTest, MakeWallHighKeepsEmptyStretchForReversedRange)
{
    const WallHigh reversed = WallHigh::makeWallHigh(WallHigh::kBottom, 12.0, 3, 50.0, 10.0);
    EXPECT_EQ(0.0, reversed.getAlong(0));
    EXPECT_EQ(0.0, reversed.getAlong(1));
    EXPECT_EQ(3, reversed.getFromSide());
    EXPECT_EQ(3, reversed.getToSide());
    EXPECT_EQ(12.0, reversed.getHeight(1));
}

TEST(WallHighTest, OrderQueries)
{
    const WallHigh first = entry(WallHigh::kTop, 0, 40, 96, 96);
    const WallHigh second = entry(WallHigh::kTop, 60, 100, 96, 96);
    double gap = -1.0;
    EXPECT_EQ(0, first.isThisWayFrom(second, gap));
    EXPECT_EQ(20.0, gap);
    EXPECT_EQ(1, second.isThisWayFrom(first, gap));
    EXPECT_EQ(20.0, gap);
    EXPECT_EQ(4, entry(WallHigh::kTop, 10, 30, 0, 0).isThisWayFrom(first, gap));
    EXPECT_EQ(0.0, gap);

    struct SideCase
    {
        short fromSide;
        short side;
        bool covered;
    } const sides[] = {{0, 0, true}, {1, 0, false}, {2, 1, true}, {0, 1, false}, {3, 5, true}, {0, 2, false}};
    for (SideCase const& c : sides) {
        WallHigh e;
        e.setSideRange(c.fromSide, c.fromSide);
        EXPECT_EQ(c.covered, e.sideIsCovered(c.side)) << c.fromSide << " side " << c.side;
    }

    WallHighList list;
    list.push_back(entry(WallHigh::kTop, 60, 100, 96, 96));
    list.push_back(entry(WallHigh::kBottom, 0, 100, 0, 0));
    list.push_back(entry(WallHigh::kTop, 0, 40, 96, 96));
    list.push_back(entry(WallHigh::kTop, 45, 55, 96, 96, 1, 1));
    EXPECT_EQ(2, list.getExtremeEntry(0, WallHigh::kTop, 0));
    EXPECT_EQ(0, list.getExtremeEntry(0, WallHigh::kTop, 1));
    EXPECT_EQ(3, list.getExtremeEntry(1, WallHigh::kTop, 1));
    EXPECT_EQ(-1, list.getExtremeEntry(2, WallHigh::kTop, 1));
    EXPECT_EQ(&list[0], list.nextWallHi(list[2], 1)) << "the range-1 entry between does not count";
    EXPECT_EQ(&list[2], list.nextWallHi(list[0], 0));
    EXPECT_EQ(nullptr, list.nextWallHi(list[0], 1));

    wHorder(list);
    EXPECT_EQ(0.0, list[0].getAlong(0));
    EXPECT_EQ(WallHigh::kBottom, list[0].getKind()) << "equal starts keep their order";
    EXPECT_EQ(WallHigh::kTop, list[1].getKind());
    EXPECT_EQ(45.0, list[2].getAlong(0));
}

TEST(WallHighTest, EmptyListRangeAndHighLow)
{
    WallHighList list;
    double range[2] = {0.0, 0.0};
    double high = 7.0;
    double low = 7.0;
    list.getRange(range);
    list.getHighLow(high, low);
    EXPECT_EQ(32766.0, range[0]);
    EXPECT_EQ(-32766.0, range[1]);
    EXPECT_EQ(0.0, high);
    EXPECT_EQ(0.0, low);

    list.push_back(entry(WallHigh::kTop, 5, 40, 96, 120));
    list.push_back(entry(WallHigh::kBottom, -2, 30, -4, 0));
    list.getRange(range);
    list.getHighLow(high, low);
    EXPECT_EQ(-2.0, range[0]);
    EXPECT_EQ(40.0, range[1]);
    EXPECT_EQ(120.0, high);
    EXPECT_EQ(-4.0, low);
}

TEST(WallHighTest, CollinearMerging)
{
    polyLine roof;
    polyLine otherRoof;
    auto roofEntry = [&roof](double a0, double a1, double h0, double h1) {
        WallHigh e = entry(WallHigh::kTop, a0, a1, h0, h1);
        e.setObjectType(WallHigh::kRoofTypeCode);
        e.setWallHighObject(&roof);
        return e;
    };
    struct Case
    {
        const char* name;
        WallHigh second;
        bool merges;
    };
    WallHigh flagged = roofEntry(50, 100, 125, 150);
    flagged.setFlags(0x04);
    WallHigh otherObject = roofEntry(50, 100, 125, 150);
    otherObject.setWallHighObject(&otherRoof);
    WallHigh otherRange = roofEntry(50, 100, 125, 150);
    otherRange.setSideRange(0, 1);
    std::vector<Case> const cases = {
        {"touching on one line", roofEntry(50, 100, 125, 150), true},
        {"overlapping on one line", roofEntry(30, 100, 115, 150), true},
        {"gap", roofEntry(51, 100, 125.5, 150), false},
        {"other slope", roofEntry(50, 100, 125, 125), false},
        {"other flags", flagged, false},
        {"other object", otherObject, false},
        {"other range", otherRange, false},
    };
    for (Case const& c : cases) {
        WallHigh first = roofEntry(0, 50, 100, 125);
        EXPECT_EQ(c.merges, first.attemptCollinearMerge(c.second)) << c.name;
        if (c.merges) {
            EXPECT_EQ(0.0, first.getAlong(0)) << c.name;
            EXPECT_EQ(100.0, first.getAlong(1)) << c.name;
            EXPECT_EQ(150.0, first.getHeight(1)) << c.name;
        } else {
            EXPECT_EQ(50.0, first.getAlong(1)) << c.name;
        }
    }

    WallHighList list;
    list.push_back(roofEntry(0, 50, 100, 125));
    list.push_back(roofEntry(50, 100, 125, 150));
    list.push_back(roofEntry(100, 120, 150, 160));
    list.mergeCollinearEntries();
    expectStretches(list, {{0, 120, 100, 160}}, "three pieces of one roof line");

    WallHighList fives;
    for (WallHigh e : {roofEntry(0, 50, 100, 125), roofEntry(50, 100, 125, 150)}) {
        e.setKind(WallHigh::kNoMergeBase);
        fives.push_back(e);
    }
    fives.mergeCollinearEntries();
    EXPECT_EQ(2U, fives.size()) << "an entry of kind 5 absorbs none";
}

// A platform outline of the least kind: it only has to answer as a platform.
class PlatformOutline : public polyLine, public platEdPlatform
{
public:
    void tidyEdges() override {}
    int getPlatformKind() const override { return kFloorPlatformKind; }
    int getFloorNumber() const override { return 1; }
    std::optional<std::vector<WallNear>> findWallsNear(int, location const&, double) const override { return {}; }
};

TEST(WallHighTest, ImposingObjectAsRoofPlaneOrPlatform)
{
    polyLine plain;
    PlatformOutline platform;
    struct Case
    {
        const char* name;
        std::int16_t type;
        polyLine* object;
        bool isRoofPlane;
        bool isPlatform;
    };
    std::vector<Case> const cases = {
        {"roof plane", WallHigh::kRoofTypeCode, &plain, true, false},
        {"platform", WallHigh::kPlatformTypeCode, &platform, false, true},
        {"platform type on an outline that is no platform", WallHigh::kPlatformTypeCode, &plain, false, false},
        {"platform outline under another type", 49, &platform, false, false},
        {"platform type without an object", WallHigh::kPlatformTypeCode, nullptr, false, false},
    };
    for (Case const& c : cases) {
        WallHigh e = entry(WallHigh::kBottom, 0, 10, 0, 0);
        e.setObjectType(c.type);
        e.setWallHighObject(c.object);
        EXPECT_EQ(c.isRoofPlane ? c.object : nullptr, e.getWallHighRoofPlane()) << c.name;
        EXPECT_EQ(c.isPlatform ? static_cast<platEdPlatform*>(&platform) : nullptr, e.getWallHighPlatform())
            << c.name;
    }
}

TEST(WallHighTest, GapClosing)
{
    struct Case
    {
        const char* name;
        WallHigh::Type kind;
        double nextStartHeight;
        double expectedMeet;
    } const cases[] = {
        {"top, next higher", WallHigh::kTop, 110, 60},
        {"top, next lower", WallHigh::kTop, 90, 40},
        {"bottom, next higher", WallHigh::kBottom, 110, 40},
        {"bottom, next lower", WallHigh::kBottom, 90, 60},
    };
    for (Case const& c : cases) {
        WallHigh first = entry(c.kind, 0, 40, 100, 100);
        WallHigh next = entry(c.kind, 60, 100, c.nextStartHeight, c.nextStartHeight);
        first.eliminateWallHiGap(next);
        EXPECT_EQ(c.expectedMeet, first.getAlong(1)) << c.name;
        EXPECT_EQ(c.expectedMeet, next.getAlong(0)) << c.name;
    }
    WallHigh up = entry(WallHigh::kTop, 0, 40, 100, 140);
    WallHigh down = entry(WallHigh::kTop, 60, 100, 140, 100);
    up.eliminateWallHiGap(down);
    EXPECT_DOUBLE_EQ(50.0, up.getAlong(1)) << "sloped lines meet where they cross";
    EXPECT_DOUBLE_EQ(150.0, up.getHeight(1));
    EXPECT_DOUBLE_EQ(50.0, down.getAlong(0));
}

// Imposing a level top at a height offset from an existing level top, in both unit systems.
TEST(WallHighTest, ImposingLevelTopsKeepsTheLowerOne)
{
    for (bool metric : {false, true}) {
        Units::UnitModeKeeper keeper;
        Units::changeUnits(metric);
        struct Case
        {
            const char* name;
            double offsetInInches;
            double expectedHeight;
        } const cases[] = {
            {"2 above is dropped", 2.0, 100.0},
            {"2 below replaces", -2.0, 100.0 - 2.0 * sm_in},
            {"0.5 above is equal", 0.5, 100.0},
            {"0.5 below is equal", -0.5, 100.0},
        };
        for (Case const& c : cases) {
            WallHighList list;
            list.push_back(entry(WallHigh::kTop, 0, 100, 100, 100));
            const double height = 100.0 + c.offsetInInches * sm_in;
            imposeHeight(entry(WallHigh::kTop, 0, 100, height, height), list, 0, false, false);
            expectStretches(list, {{0, 100, c.expectedHeight, c.expectedHeight}}, c.name);
        }
    }
}

TEST(WallHighTest, ImposingComparesOnlyItsClassAndRange)
{
    WallHighList list;
    list.push_back(entry(WallHigh::kTop, 0, 100, 100, 100));
    imposeHeight(entry(WallHigh::kBottom, 0, 100, 0, 0), list, 0, false, false);
    imposeHeight(entry(WallHigh::kTop, 0, 100, 50, 50, 1, 1), list, 0, false, false);
    imposeHeight(entry(WallHigh::kTop, 0, 0.05, 20, 20), list, 0, false, false);
    ASSERT_EQ(3U, list.size()) << "a shorter-than-a-tenth entry is not imposed";
    EXPECT_EQ(100.0, list[0].getHeight(0));

    WallHighList bottoms;
    bottoms.push_back(entry(WallHigh::kBottom, 0, 100, 10, 10));
    imposeHeight(entry(WallHigh::kBottom, 20, 60, 14, 14), bottoms, 0, false, false);
    expectStretches(bottoms, {{0, 20, 10, 10}, {20, 60, 14, 14}, {60, 100, 10, 10}}, "a higher bottom inside");

    WallHighList yielding;
    yielding.push_back(entry(WallHigh::kYielding, 0, 100, 10, 10));
    imposeHeight(entry(WallHigh::kBottom, 0, 100, 5, 5), yielding, 0, false, false);
    expectStretches(yielding, {{0, 100, 5, 5}}, "kind 3 gives way to an imposed bottom, even a lower one");
    ASSERT_EQ(WallHigh::kBottom, yielding[0].getKind());

    // With mode above 2 a level entry is compared raised by mode sixteenths: 1.2 above becomes 0.95, equal.
    for (short mode : {short{0}, short{4}}) {
        WallHighList raised;
        raised.push_back(entry(WallHigh::kTop, 0, 100, 101.2, 101.2));
        imposeHeight(entry(WallHigh::kTop, 0, 100, 100, 100), raised, mode, false, false);
        const double kept = mode == 0 ? 100.0 : 101.2;
        expectStretches(raised, {{0, 100, kept, kept}}, mode == 0 ? "mode 0" : "mode 4");
    }

    WallHighList inverted;
    inverted.push_back(entry(WallHigh::kTop, 0, 100, 100, 100));
    imposeHeight(entry(WallHigh::kTop, 0, 100, 110, 110), inverted, 0, true, false);
    expectStretches(inverted, {{0, 100, 110, 110}}, "first entry inverted");
}

TEST(WallHighTest, ImposingCrossingSlopesKeepsTheLowerPartOfEach)
{
    WallHighList list;
    list.push_back(entry(WallHigh::kTop, 0, 100, 100, 200));
    imposeHeight(entry(WallHigh::kTop, 0, 100, 200, 100), list, 0, false, false);
    wHorder(list);
    expectStretches(list, {{0, 50, 100, 150}, {50, 100, 150, 100}}, "crossing tops");
}

TEST(WallHighTest, SplittingAndShortEntries)
{
    WallHighList list;
    list.push_back(entry(WallHigh::kTop, 0, 100, 100, 200));
    auto position = list.begin();
    list.split(position, 40.0);
    EXPECT_EQ(1, position - list.begin());
    expectStretches(list, {{0, 40, 100, 140}, {40, 100, 140, 200}}, "split");

    WallHighList profile;
    profile.push_back(entry(WallHigh::kTop, 0, 100, 100, 200));
    profile.push_back(entry(WallHigh::kBottom, 0, 100, 0, 0));
    std::vector<WallHigh> pieces;
    profile.splitWallHigh(entry(WallHigh::kTop, 20, 80, 190, 130), pieces);
    // h runs at 210 - x and crosses the top (100 + x) at 55; every entry of the range is cut at h's ends.
    expectStretches(profile, {{0, 20, 100, 120}, {20, 55, 120, 155}, {55, 80, 155, 180}, {80, 100, 180, 200},
                              {0, 20, 0, 0}, {20, 80, 0, 0}, {80, 100, 0, 0}},
                    "list split at h's ends and the crossing");
    ASSERT_EQ(2U, pieces.size());
    EXPECT_DOUBLE_EQ(20.0, pieces[0].getAlong(0));
    EXPECT_DOUBLE_EQ(55.0, pieces[0].getAlong(1));
    EXPECT_DOUBLE_EQ(155.0, pieces[0].getHeight(1));
    EXPECT_DOUBLE_EQ(55.0, pieces[1].getAlong(0));
    EXPECT_DOUBLE_EQ(80.0, pieces[1].getAlong(1));

    WallHighList shortOnes;
    shortOnes.push_back(entry(WallHigh::kTop, 0, 0.5, 1, 1));
    shortOnes.push_back(entry(WallHigh::kTop, 1, 10, 1, 1));
    shortOnes.push_back(entry(WallHigh::kEmpty, 10, 20, 1, 1));
    shortOnes.push_back(entry(WallHigh::kTop, 20, 20.5, 1, 1));
    EXPECT_EQ(3, shortOnes.deleteVeryShort(0.5));
    expectStretches(shortOnes, {{1, 10, 1, 1}}, "kept");
}

TEST(WallHighTest, TruncatingWhereTopMeetsBottom)
{
    // A top sloping down to the floor line at the wall's start, and a bottom at 0 all along.
    WallHighList list;
    list.push_back(entry(WallHigh::kTop, 0, 100, -20, 80));
    list.push_back(entry(WallHigh::kBottom, 0, 100, 0, 0));
    list.truncateBadEnds(0, 100.0);
    expectStretches(list, {{20, 100, 0, 80}, {20, 100, 0, 0}}, "start cut at the crossing");

    WallHighList atEnd;
    atEnd.push_back(entry(WallHigh::kTop, 0, 100, 80, -20));
    atEnd.push_back(entry(WallHigh::kBottom, 0, 100, 0, 0));
    atEnd.truncateBadEnds(0, 100.0);
    expectStretches(atEnd, {{0, 80, 80, 0}, {0, 80, 0, 0}}, "end cut at the crossing");

    WallHighList clear;
    clear.push_back(entry(WallHigh::kTop, 0, 100, 96, 96));
    clear.push_back(entry(WallHigh::kBottom, 0, 100, 0, 0));
    clear.truncateBadEnds(0, 100.0);
    expectStretches(clear, {{0, 100, 96, 96}, {0, 100, 0, 0}}, "a top above the bottom is left");
}

TEST(WallHighTest, CurrentRecordByteForByte)
{
    WallHigh e = entry(WallHigh::kTop, 2.5, 40.0, 96.0, 120.0, 1, 3);
    e.setObjectType(WallHigh::kRoofTypeCode);
    e.setFlags(0xFF);
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        e.write(out);
    }
    const auto expected = testsupport::ByteBuilder()
                              .i16(1)
                              .u8(0x3F)
                              .i16(50)
                              .raw(std::vector<std::uint8_t>(16, 0))
                              .f64(96.0)
                              .f64(120.0)
                              .f64(2.5)
                              .f64(40.0)
                              .i16(1)
                              .i16(3)
                              .bytes();
    EXPECT_EQ(expected, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

    std::vector<unsigned char> input(bytes);
    Dyn_BuffIOStream in(input, currentStreamVersion, baseIOStream::in);
    WallHigh back;
    back.read(in);
    EXPECT_EQ(WallHigh::kTop, back.getKind());
    EXPECT_EQ(0x3F, back.getFlags());
    EXPECT_EQ(40.0, back.getAlong(1));
    EXPECT_EQ(3, back.getToSide());
    EXPECT_EQ(in.size(), in.getPosition());
}

TEST(WallHighTest, OlderRecords)
{
    using testsupport::ByteBuilder;
    struct Case
    {
        const char* name;
        int version;
        std::vector<std::uint8_t> record;
        WallHigh::Type kind;
        std::int16_t objectType;
        std::uint8_t flags;
    } const cases[] = {
        {"1416: no identifier, 31 reads as 50", 1416,
         ByteBuilder().i16(1).u8(0x05).i16(31).f64(96).f64(120).f64(2.5).f64(40).i16(1).i16(3).bytes(),
         WallHigh::kTop, 50, 0x05},
        {"1203: a pad byte", 1203,
         ByteBuilder().i16(2).u8(0xEE).u8(0x05).i16(46).f64(96).f64(120).f64(2.5).f64(40).i16(1).i16(3).bytes(),
         WallHigh::kBottom, 46, 0x05},
        {"1202: kind 100 is empty", 1202,
         ByteBuilder().i16(100).u8(0).u8(0x05).i16(46).f64(96).f64(120).f64(2.5).f64(40).i16(1).i16(3).bytes(),
         WallHigh::kEmpty, 46, 0x05},
        {"899: narrow fields and floats", 899,
         ByteBuilder().u8(1).u8(0).u8(0x45).u8(31).f32(96).f32(120).f32(2.5).f32(40).u8(1).u8(3).bytes(),
         WallHigh::kTop, 50, 0x05},
        {"299: four more bytes", 299,
         ByteBuilder().u8(2).u8(0).u8(0x05).u8(52).f32(96).f32(120).f32(2.5).f32(40).i32(-1).u8(1).u8(3).bytes(),
         WallHigh::kBottom, 52, 0x05},
        {"164: flags cleared", 164,
         ByteBuilder().u8(2).u8(0).u8(0x05).u8(52).f32(96).f32(120).f32(2.5).f32(40).i32(-1).u8(1).u8(3).bytes(),
         WallHigh::kBottom, 52, 0},
    };
    for (Case const& c : cases) {
        std::vector<unsigned char> input(c.record.begin(), c.record.end());
        input.push_back(0x7A);
        Dyn_BuffIOStream in(input, c.version, baseIOStream::in);
        WallHigh e;
        e.read(in);
        std::uint8_t marker = 0;
        in >> marker;
        EXPECT_EQ(0x7A, marker) << c.name << ": the record ends where it should";
        EXPECT_EQ(c.kind, e.getKind()) << c.name;
        EXPECT_EQ(c.objectType, e.getObjectType()) << c.name;
        EXPECT_EQ(c.flags, e.getFlags()) << c.name;
        EXPECT_EQ(96.0, e.getHeight(0)) << c.name;
        EXPECT_EQ(120.0, e.getHeight(1)) << c.name;
        EXPECT_EQ(2.5, e.getAlong(0)) << c.name;
        EXPECT_EQ(40.0, e.getAlong(1)) << c.name;
        EXPECT_EQ(1, e.getFromSide()) << c.name;
        EXPECT_EQ(3, e.getToSide()) << c.name;
    }
}

TEST(WallHighTest, LegacyHeightRecord)
{
    using testsupport::ByteBuilder;
    const auto entryBytes = wall_high_test_support::storedEntryBytes();
    const int current = currentStreamVersion;
    struct Case
    {
        const char* name;
        int version;
        std::vector<std::uint8_t> record;
        std::size_t expectedEntries;
        std::vector<long> expectedReports;
    } const cases[] = {
        {"int32 count", current, ByteBuilder().i32(2).raw(entryBytes).raw(entryBytes).bytes(), 2, {}},
        {"zero count", current, ByteBuilder().i32(0).bytes(), 0, {-1}},
        {"count beyond the data", current, ByteBuilder().i32(1000000).raw(entryBytes).bytes(), 0, {272030113}},
        {"entries cut short", current, ByteBuilder().i32(1).raw({1, 0, 0}).bytes(), 0, {272030113}},
        {"int16 count and two bytes", 299,
         ByteBuilder().i16(1).i16(0).u8(1).u8(0).u8(0).u8(50).f32(96).f32(120).f32(0).f32(40).i32(0).u8(0).u8(0)
             .bytes(),
         1, {}},
    };
    for (Case const& c : cases) {
        stream_test_support::ReportRecorder reports;
        std::vector<unsigned char> input(c.record.begin(), c.record.end());
        Dyn_BuffIOStream in(input, c.version, baseIOStream::in);
        WallHighList list(3);
        legacyReadWallHigh(in, list);
        EXPECT_EQ(c.expectedEntries, list.size()) << c.name;
        EXPECT_EQ(c.expectedReports, reports.ids()) << c.name;
        if (!list.empty()) {
            EXPECT_EQ(120.0, list.back().getHeight(1)) << c.name;
        }
    }
}

} // namespace wall_high_test
