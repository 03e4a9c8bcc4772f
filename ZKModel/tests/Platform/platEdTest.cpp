// Platform edge records: new edges, height profiles clipped to and mirrored along an edge, the stored forms,
// and the ordering of platform keys.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"
#include "ZKModel/tests/support/WallHighRecordBytes.h"
#include "tests/support/ByteBuilder.h"

namespace plat_ed_test {

using testsupport::ByteBuilder;

WallHigh top(double a0, double a1, double h0, double h1)
{
    WallHigh entry = WallHigh::makeWallHigh(WallHigh::kTop, h0, 0, a0, a1);
    entry.setWallHighHeight(1, h1);
    return entry;
}

// A straight edge from `from` to `to` carrying a new record.
std::unique_ptr<Line> edgeAlong(location const& from, location const& to)
{
    std::unique_ptr<Line> edge(platEd::newPlatEd(0));
    edge->setPvector(pvector(from, to));
    return edge;
}

platEd& recordOf(Line& edge)
{
    return *dynamic_cast<platEd*>(edge.getUtilPtr());
}

TEST(platEdTest, NewEdgesCarryALinkedRecord)
{
    model_test_support::ShownMessages shown;
    for (short arc : {short{0}, short{1}}) {
        std::unique_ptr<Line> edge(platEd::newPlatEd(arc));
        EXPECT_EQ(arc != 0 ? Line::kArcType : Line::kLineType, edge->which());
        auto* const record = dynamic_cast<platEd*>(edge->getUtilPtr());
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(edge.get(), record->getLinePtr());
        EXPECT_EQ(kPlatformEdge, record->getUtilityType());
        EXPECT_EQ(-1, record->getEdgeCode());
        EXPECT_EQ(0, record->getElevation());
        EXPECT_TRUE(record->getHeights().empty());
    }
    EXPECT_TRUE(shown.all().empty()) << "an edge deletes its record after unlinking it";

    platEd source;
    source.setEdgeKind(3);
    source.setEdgeFlags(0x28);
    source.setElevation(-16);
    source.setHeight(1744);
    source.setEdgeCode(12);
    source.setUtilityValue(5);
    source.getHeights().push_back(top(0, 10, 96, 96));
    platEd copy;
    copy.assignu(&source);
    std::unique_ptr<utility> made(source.makeCopy());
    for (platEd const* record : std::vector<platEd const*>{&copy, dynamic_cast<platEd const*>(made.get())}) {
        EXPECT_EQ(3, record->getEdgeKind());
        EXPECT_EQ(0x28, record->getEdgeFlags());
        EXPECT_EQ(-16, record->getElevation());
        EXPECT_EQ(1744, record->getHeight());
        EXPECT_EQ(12, record->getEdgeCode());
        EXPECT_EQ(5, record->getUtilityValue());
        EXPECT_EQ(1U, record->getHeights().size());
        EXPECT_EQ(nullptr, record->getLinePtr());
    }
}

TEST(platEdTest, ClippingHeightsToTheEdge)
{
    std::unique_ptr<Line> edge = edgeAlong(location(20, 0), location(50, 0));
    platEd source;
    for (WallHigh const& entry :
         {top(0, 100, 100, 200), top(49.95, 80, 96, 96), top(45, 80, 90, 90), top(-30, 20.05, 80, 80)})
        source.getHeights().push_back(entry);
    recordOf(*edge).clipWallHi(source, pvector(location(0, 0), location(100, 0)));
    WallHighList const& heights = recordOf(*edge).getHeights();
    ASSERT_EQ(2U, heights.size()) << "overlaps under a tenth of an inch are dropped";
    EXPECT_EQ(20.0, heights[0].getAlong(0));
    EXPECT_EQ(50.0, heights[0].getAlong(1));
    EXPECT_DOUBLE_EQ(120.0, heights[0].getHeight(0)) << "the sloped line is kept";
    EXPECT_DOUBLE_EQ(150.0, heights[0].getHeight(1));
    EXPECT_EQ(45.0, heights[1].getAlong(0));
    EXPECT_EQ(50.0, heights[1].getAlong(1));
}

TEST(platEdTest, ReflectingMirrorsTheProfile)
{
    std::unique_ptr<Line> edge = edgeAlong(location(0, 0), location(100, 0));
    recordOf(*edge).getHeights().push_back(top(0, 30, 10, 20));
    recordOf(*edge).getHeights().push_back(top(30, 100, 20, 40));
    recordOf(*edge).vreflect(pvector(location(0, 0), location(0, 10)));
    WallHighList const& heights = recordOf(*edge).getHeights();
    ASSERT_EQ(2U, heights.size());
    EXPECT_EQ(0.0, heights[0].getAlong(0));
    EXPECT_EQ(70.0, heights[0].getAlong(1));
    EXPECT_EQ(40.0, heights[0].getHeight(0));
    EXPECT_EQ(20.0, heights[0].getHeight(1));
    EXPECT_EQ(70.0, heights[1].getAlong(0));
    EXPECT_EQ(100.0, heights[1].getAlong(1));
    EXPECT_EQ(20.0, heights[1].getHeight(0));
    EXPECT_EQ(10.0, heights[1].getHeight(1));
}

// A 100 x 50 platform outline of four edges with records; each edge carries a top over its whole length.
struct PlatformOutline
{
    PlatformOutline()
    {
        const location corners[4] = {location(0, 0), location(100, 0), location(100, 50), location(0, 50)};
        for (int i = 0; i < 4; ++i) {
            Line* const edge = platEd::newPlatEd(0);
            edge->setPvector(pvector(corners[i], corners[(i + 1) % 4]));
            const double length = edge->chordLength();
            recordOf(*edge).getHeights().push_back(top(0, length, 96, 96));
            outline.pAdd(edge);
        }
    }
    Line& edge(long index) { return *outline.getEdgePtr(index); }

    polyLine outline;
};

TEST(platEdTest, MovingAnEdgeSideways)
{
    struct Case
    {
        const char* name;
        location startPoint;
        location endPoint;
        long expectedEdges;
        pvector expectedKept;
        pvector expectedMoved;
        location expectedEndPoint;
    } const cases[] = {
        {"stretch at the start stays", location(100, 20), location(100, 60), 5,
         pvector(location(100, 0), location(100, 20)), pvector(location(105, 20), location(105, 50)),
         location(100, 50)},
        {"inside by less than the tolerance", location(100, 5), location(100, 50), 4, pvector(),
         pvector(location(105, 0), location(105, 50)), location(100, 50)},
        {"stretch at the end stays", location(100, -3), location(100, 30), 5,
         pvector(location(100, 30), location(100, 50)), pvector(location(105, 0), location(105, 30)),
         location(100, 30)},
    };
    for (Case const& c : cases) {
        PlatformOutline platform;
        Line& moving = platform.edge(1);
        location points[2][2] = {{c.startPoint, location(105, 0)}, {c.endPoint, location(105, 50)}};
        recordOf(moving).movePlatEdge(points, 0);
        ASSERT_EQ(c.expectedEdges, platform.outline.numEdges()) << c.name;
        EXPECT_EQ(c.expectedMoved.getLoc(0), moving.getLoc(0)) << c.name;
        EXPECT_EQ(c.expectedMoved.getLoc(1), moving.getLoc(1)) << c.name;
        EXPECT_EQ(c.expectedEndPoint, points[1][0]) << c.name << ": a point beyond the end becomes the end";
        WallHighList const& movedHeights = recordOf(moving).getHeights();
        ASSERT_EQ(1U, movedHeights.size()) << c.name;
        EXPECT_NEAR(c.expectedMoved.getLoc(0).pGety(), movedHeights[0].getAlong(0), 1e-9) << c.name;
        EXPECT_NEAR(c.expectedMoved.getLoc(1).pGety(), movedHeights[0].getAlong(1), 1e-9) << c.name;
        if (c.expectedEdges == 4)
            continue;
        const long keptIndex = moving.getSequence() + (c.expectedKept.getLoc(0).pGety() == 0 ? -1 : 1);
        Line& kept = platform.edge(keptIndex);
        EXPECT_EQ(c.expectedKept.getLoc(0), kept.getLoc(0)) << c.name;
        EXPECT_EQ(c.expectedKept.getLoc(1), kept.getLoc(1)) << c.name;
        WallHighList const& keptHeights = recordOf(kept).getHeights();
        ASSERT_EQ(1U, keptHeights.size()) << c.name;
        EXPECT_NEAR(c.expectedKept.getLoc(0).pGety(), keptHeights[0].getAlong(0), 1e-9) << c.name;
        EXPECT_NEAR(c.expectedKept.getLoc(1).pGety(), keptHeights[0].getAlong(1), 1e-9) << c.name;
    }
}

// A platform outline that answers a wall search with the walls it is given.
class SearchablePlatform : public polyLine, public platEdPlatform
{
public:
    void tidyEdges() override { ++tidied; }
    int getPlatformKind() const override { return kind; }
    int getFloorNumber() const override { return 2; }
    std::optional<std::vector<WallNear>> findWallsNear(int floor, location const&, double radius) const override
    {
        askedFloor = floor;
        askedRadius = radius;
        return walls;
    }

    int kind = platEdPlatform::kFloorPlatformKind;
    std::optional<std::vector<WallNear>> walls;
    mutable int askedFloor = -1;
    mutable double askedRadius = 0.0;
    int tidied = 0;
};

TEST(platEdTest, BreakingAnEdge)
{
    wall_test_support::FakeWall alongNear(location(41.5, -3), location(141.5, -3));
    wall_test_support::FakeWall alongFar(location(45, -3), location(145, -3));
    wall_test_support::FakeWall across(location(40, -50), location(40, 50));
    using Found = std::optional<std::vector<platEdPlatform::WallNear>>;
    struct Case
    {
        const char* name;
        int kind;
        Found walls;
        int expectedFloor;
        double expectedBreak;
    } const cases[] = {
        {"no walls", platEdPlatform::kFloorPlatformKind, Found(), 2, 40.0},
        {"face start within 2 inches", platEdPlatform::kFloorPlatformKind, Found({{&alongNear, 60.0}}), 2, 41.5},
        {"face start too far", platEdPlatform::kFloorPlatformKind, Found({{&alongFar, 60.0}}), 2, 40.0},
        {"second wall when the first runs across", 1, Found({{&across, 0.0}, {&alongNear, 60.0}}), 1, 41.5},
        {"first wall across and alone", 1, Found({{&across, 0.0}}), 1, 40.0},
    };
    for (Case const& c : cases) {
        SearchablePlatform platform;
        platform.kind = c.kind;
        platform.walls = c.walls;
        for (pvector const& side : {pvector(location(0, 0), location(100, 0)), pvector(location(100, 0), location(0, 0))}) {
            Line* const edge = platEd::newPlatEd(0);
            edge->setPvector(side);
            platform.pAdd(edge);
        }
        recordOf(*platform.getEdgePtr(0)).setEdgeCode(9);
        recordOf(*platform.getEdgePtr(0)).breakPlatEdge(40.0, 0);
        EXPECT_EQ(c.expectedFloor, platform.askedFloor) << c.name;
        EXPECT_EQ(12.0, platform.askedRadius) << c.name;
        ASSERT_EQ(4, platform.numEdges()) << c.name;
        Line const& first = *platform.getEdgePtr(0);
        Line const& marker = *platform.getEdgePtr(1);
        Line const& second = *platform.getEdgePtr(2);
        EXPECT_EQ(location(0, 0), first.getLoc(0)) << c.name;
        EXPECT_EQ(location(c.expectedBreak, 0), first.getLoc(1)) << c.name;
        EXPECT_EQ(location(c.expectedBreak, 0), marker.getLoc(0)) << c.name;
        EXPECT_EQ(0.0, marker.chordLength()) << c.name;
        EXPECT_TRUE(marker.hasLineMark(Line::kKeepShort)) << c.name;
        EXPECT_EQ(location(c.expectedBreak, 0), second.getLoc(0)) << c.name;
        EXPECT_EQ(location(100, 0), second.getLoc(1)) << c.name;
        EXPECT_EQ(9, recordOf(const_cast<Line&>(second)).getEdgeCode()) << c.name;
    }

    polyLine plain;
    Line* const edge = platEd::newPlatEd(0);
    edge->setPvector(pvector(location(0, 0), location(100, 0)));
    plain.pAdd(edge);
    recordOf(*edge).breakPlatEdge(40.0, 0);
    EXPECT_EQ(1, plain.numEdges()) << "an edge outside a platform is left alone";
}

TEST(platEdTest, CurrentRecordByteForByte)
{
    platEd record;
    record.setEdgeKind(2);
    record.setEdgeFlags(0x20);
    record.setElevation(-8);
    record.setHeight(1744);
    record.setEdgeCode(70000);
    record.getHeights().push_back(top(0, 40, 96, 120));
    record.getHeights().back().setObjectType(50);
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        record.write(out);
    }
    const auto expected = ByteBuilder()
                              .u8(2)
                              .u8(0x20)
                              .i16(-8)
                              .i16(1744)
                              .i32(70000)
                              .raw(std::vector<std::uint8_t>(16, 0))
                              .i32(1)
                              .raw(wall_high_test_support::storedEntryBytes())
                              .bytes();
    EXPECT_EQ(expected, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST(platEdTest, OlderRecords)
{
    const auto head = ByteBuilder().u8(2).u8(0x20).i16(-8).i16(1744);
    struct Case
    {
        const char* name;
        int version;
        std::vector<std::uint8_t> record;
        std::int32_t edgeCode;
        std::size_t entries;
    } const cases[] = {
        {"1764: wall reference", 1764,
         ByteBuilder(head).i32(7).raw(std::vector<std::uint8_t>(16, 0)).i32(1).raw(wall_high_test_support::storedEntryBytes()).bytes(), 7,
         1},
        {"1763: a dropped 32-bit value only", 1763,
         ByteBuilder(head).i32(7).i32(-1).i32(1).raw(wall_high_test_support::storedEntryBytes()).bytes(), 7, 1},
        {"1762: and 8 dropped bytes", 1762,
         ByteBuilder(head).i32(7).i32(-1).raw(std::vector<std::uint8_t>(8, 0xAB)).i32(1).raw(wall_high_test_support::storedEntryBytes())
             .bytes(),
         7, 1},
        {"899: int16 code and byte count", 899,
         ByteBuilder(head).i16(-2).i32(-1).u8(1).u8(1).u8(0).u8(0).u8(50).f32(96).f32(120).f32(0).f32(40).u8(0)
             .u8(0)
             .bytes(),
         -2, 1},
        {"446: no wall field", 446, ByteBuilder(head).i16(9).u8(0).bytes(), 9, 0},
        {"403: no heights", 403, ByteBuilder(head).i16(9).bytes(), 9, 0},
        {"299: object prefix and five skipped bytes", 299,
         ByteBuilder().i32(0).raw({1, 2, 3, 4, 5}).raw(head.bytes()).i16(9).bytes(), 9, 0},
    };
    for (Case const& c : cases) {
        std::vector<unsigned char> input(c.record.begin(), c.record.end());
        input.push_back(0x7A);
        Dyn_BuffIOStream in(input, c.version, baseIOStream::in);
        platEd record;
        record.getHeights().push_back(top(0, 1, 1, 1));
        record.read(in);
        std::uint8_t marker = 0;
        in >> marker;
        EXPECT_EQ(0x7A, marker) << c.name << ": the record ends where it should";
        EXPECT_EQ(2, record.getEdgeKind()) << c.name;
        EXPECT_EQ(0x20, record.getEdgeFlags()) << c.name;
        EXPECT_EQ(-8, record.getElevation()) << c.name;
        EXPECT_EQ(1744, record.getHeight()) << c.name;
        EXPECT_EQ(c.edgeCode, record.getEdgeCode()) << c.name;
        ASSERT_EQ(c.entries, record.getHeights().size()) << c.name;
        if (c.entries > 0) {
            EXPECT_EQ(40.0, record.getHeights()[0].getAlong(1)) << c.name;
        }
    }
}

// Old record files keep the height list in a record of its own right after the edge.
TEST(platEdTest, LegacyHeightRecordAfterTheEdge)
{
    using material_test_support::record;
    const auto oldEntry =
        ByteBuilder().u8(1).u8(0).u8(0).u8(31).f32(96).f32(120).f32(0).f32(40).u8(0).u8(0).bytes();
    const auto heightRecord = record(platEd::kLegacyHeightRecordType, ByteBuilder().i32(1).raw(oldEntry).bytes());
    const auto otherRecord = record(99, ByteBuilder().i32(0).bytes());
    struct Case
    {
        const char* name;
        int version;
        std::vector<std::uint8_t> file;
        std::size_t entries;
        std::int16_t nextType;
    } const cases[] = {
        {"height record read", 403, ByteBuilder().raw(heightRecord).raw(otherRecord).bytes(), 1, 99},
        {"other record pushed back", 403, ByteBuilder().raw(otherRecord).raw(heightRecord).bytes(), 0, 99},
        {"newer files keep heights in the edge", 404, ByteBuilder().raw(heightRecord).raw(otherRecord).bytes(), 0,
         platEd::kLegacyHeightRecordType},
    };
    for (Case const& c : cases) {
        material_test_support::RecordFile file(c.file, c.version);
        platEd edge;
        edge.readRelatedObjects(file.io);
        ASSERT_EQ(c.entries, edge.getHeights().size()) << c.name;
        if (c.entries > 0) {
            EXPECT_EQ(50, edge.getHeights()[0].getObjectType()) << c.name;
            EXPECT_EQ(40.0, edge.getHeights()[0].getAlong(1)) << c.name;
        }
        short length = 0;
        const objectHeader* const next = file.io.readnext(length, false);
        ASSERT_NE(nullptr, next) << c.name;
        EXPECT_EQ(c.nextType, next->type) << c.name;
    }
}

TEST(platEdTest, HeightCountBeyondTheDataIsRefused)
{
    std::vector<unsigned char> input;
    {
        const auto bytes = ByteBuilder().u8(0).u8(0).i16(0).i16(0).i32(0).raw(std::vector<std::uint8_t>(16, 0))
                               .i32(50000000)
                               .bytes();
        input.assign(bytes.begin(), bytes.end());
    }
    Dyn_BuffIOStream in(input, currentStreamVersion, baseIOStream::in);
    platEd record;
    EXPECT_THROW(record.read(in), baseIOStream::exception);
}

TEST(platEdTest, PlatformKeyOrder)
{
    auto key = [](std::int32_t elevation, std::int16_t flags, std::int16_t base = 0,
                  std::vector<std::int32_t> level = {}, std::int16_t order = 0) {
        platData made;
        made.elevation = elevation;
        made.keyFlags = flags;
        made.baseElevation = base;
        made.levelKey = std::move(level);
        made.order = order;
        return made;
    };
    struct Case
    {
        const char* name;
        platData a;
        platData b;
        bool less;
        bool greater;
        bool equal;
    } const cases[] = {
        {"lower elevation first", key(10, 0), key(20, 0), true, false, false},
        {"reversed elevations", key(10, 1), key(20, 1), false, true, false},
        {"greater base elevation first", key(10, 0, 5), key(10, 0, 3), true, false, false},
        {"level keys", key(10, 0, 0, {1, 2}), key(10, 0, 0, {1, 3}), true, false, false},
        {"order last", key(10, 0, 0, {}, 1), key(10, 0, 0, {}, 2), true, false, false},
        {"special class 2 before elevations", key(5000, 2), key(-5000, 0), true, false, false},
        {"special class 2 ignores elevation", key(10, 2), key(20, 2), false, false, true},
        {"special class 4 ignores elevation only in order", key(10, 4), key(20, 4), false, false, false},
        {"same keys", key(10, 0, 1, {4}, 2), key(10, 0, 1, {4}, 2), false, false, true},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.less, c.a < c.b) << c.name;
        EXPECT_EQ(c.greater, c.a > c.b) << c.name;
        EXPECT_EQ(c.equal, c.a == c.b) << c.name;
    }
}

} // namespace plat_ed_test
