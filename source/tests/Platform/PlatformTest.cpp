// The platform object: its stored layout in every version, copies, take-over of settings, and the checks on
// counts read from a file.
#include <gtest/gtest.h>

#include <cstring>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/LegacyPolylineRecordBytes.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "source/tests/support/PlatformTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace platform_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using namespace platform_test_support;
using testsupport::ByteBuilder;

// What an old platform record holds after its polyline part.
struct OldPlatform
{
    int version;
    std::int16_t totalThickness = 0; // sixteenths, before 1613
    std::int16_t topThickness = 0;   // sixteenths, before 1613
    std::int32_t flagBits = 0;       // before 1609
    double elevation = 96.0;
    std::int32_t rooms[2] = {-1, -1}; // indices into the plan's room array, before 1759
};

Bytes oldPlatformRecord(const OldPlatform& record)
{
    const int v = record.version;
    ByteBuilder bytes;
    bytes.raw(legacy_polyline_record::oldRecord({v, 0, false, std::nullopt}));
    if (v >= 900)
        bytes.f64(record.elevation);
    else
        bytes.f32(static_cast<float>(record.elevation));
    if (v >= 1613)
        bytes.i32(0);
    else
        bytes.i16(record.totalThickness);
    if (v < 300)
        bytes.i32(0);
    bytes.f64(10).f64(20);       // reference point
    bytes.i16(1).u8(2);          // floor, kind
    if (v >= 1609)
        bytes.raw(Bytes(11, 0));
    else if (v >= 1088)
        bytes.i32(record.flagBits);
    else
        bytes.u8(static_cast<std::uint8_t>(record.flagBits));
    if (v >= 1759)
        bytes.i32(0);
    else if (v >= 900)
        bytes.i32(record.rooms[0]).i32(record.rooms[1]);
    else
        bytes.i16(static_cast<std::int16_t>(record.rooms[0])).i16(static_cast<std::int16_t>(record.rooms[1]));
    bytes.i32(0); // source sequence
    if (v >= 168) {
        if (v < 300)
            bytes.i32(0);
        bytes.f64(1).f64(0).f64(0);
        if (v < 916)
            bytes.i16(0);
    }
    if (v < 1613) {
        if (v > 414)
            bytes.i16(7).i16(3).i16(record.topThickness);
        if (v >= 926)
            bytes.u8(1);
    } else if (v < 1616) {
        bytes.i16(0);
    }
    return bytes.bytes();
}

std::unique_ptr<Platform> readPlatform(const Bytes& bytes, int version)
{
    PlatformFactory factory;
    Reader reader(bytes, version);
    auto platform = std::make_unique<Platform>();
    platform->read(reader.stream);
    EXPECT_TRUE(reader.atEnd()) << version;
    return platform;
}

std::vector<double> thicknesses(const Platform& platform)
{
    std::vector<double> found;
    for (const PlatformLayer& layer : platform.getLayers())
        found.push_back(layer.getThickness());
    return found;
}

// The platform's own fields follow its polyline part.
TEST(PlatformTest, defaultPlatformIsWrittenInTheCurrentLayoutAndReadsBackEqual)
{
    Platform platform;
    const std::size_t outlineSize = written([&](baseIOStream& s) { platform.polyLine::write(s); }).size();
    ByteBuilder expected;
    expected.f64(0);                   // elevation
    expected.i32(0);                   // no layers
    expected.f64(0).f64(0);            // reference point
    expected.i16(-1).u8(2);            // floor unset, floor kind
    expected.raw(Bytes(11, 0));        // flags
    expected.i32(0);                   // no rooms
    expected.i32(0);                   // source sequence
    expected.f64(1).f64(0).f64(0);     // framing direction
    const Bytes bytes = written([&](baseIOStream& s) { platform.write(s); });
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(outlineSize), bytes.end()), expected.bytes());

    auto read = readPlatform(bytes, currentStreamVersion);
    EXPECT_TRUE(*read == platform);
    EXPECT_EQ(read->getPlatformKind(), Platform::kFloorKind);
    EXPECT_EQ(read->getPlatformFloor(), -1);
    EXPECT_EQ(read->getFramingDirection(), vector(1.0, 0.0, 0.0));
}

TEST(PlatformTest, layersFlagsAndFieldsRoundTrip)
{
    PlatformFactory factory;
    auto platform = platformAt(0, 0, 100, 50, Platform::kTopCeilingKind, 108);
    std::vector<PlatformLayer> layers{layerOf(0.75), layerOf(11.25)};
    layers[1].setFramingValid(true);
    layers[1].setLayerAttribute(7);
    platform->setLayers(layers);
    platform->setFlag(Platform::trimToRoof, true);
    platform->setFlag(Platform::deckFloor, true);
    platform->setPlatformFloor(2);
    platform->setSourceSequence(4);
    platform->setReferencePoint(location(5, 6));
    const Bytes bytes = written([&](baseIOStream& s) { platform->write(s); });
    auto read = readPlatform(bytes, currentStreamVersion);
    EXPECT_TRUE(*read == *platform);
    EXPECT_EQ(read->numEdges(), 4);
    ASSERT_EQ(read->getLayers().size(), 2u);
    EXPECT_EQ(read->getLayers()[1].getPlatformOwner(), read.get());
    EXPECT_EQ(read->getLayers()[1].getLayerIndex(), 1);
    EXPECT_TRUE(read->hasLayerOfType7());
    EXPECT_DOUBLE_EQ(read->getThickness(), 12.0);
}

// A one-byte or 32-bit flag set: bit 3 sets both merge flags, bits 4 to 9 the flags after them.
TEST(PlatformTest, oldFlagSetsAreUnpacked)
{
    struct Case
    {
        int version;
        std::int32_t bits;
        std::vector<Platform::Flag> set;
    };
    const Case cases[] = {
        {1600, 0x008, {Platform::mergeSource, Platform::mergeSourceAbove}},
        {1600, 0x001, {Platform::noSurface}},
        {1600, 0x300, {Platform::trimToRoof, Platform::framedAsFloor}},
        {1000, 0x0F0, {Platform::slabFoundation, Platform::keepFramingDirection, Platform::deckFloor,
                       Platform::openBelowFloor}},
    };
    for (const Case& item : cases) {
        auto platform = readPlatform(oldPlatformRecord({item.version, 0, 0, item.bits}), item.version);
        Platform::Flags expected{};
        for (Platform::Flag flag : item.set)
            expected[flag] = true;
        EXPECT_EQ(platform->getFlags(), expected) << item.version << " " << item.bits;
    }
}

// Before the layer list: a top layer of C sixteenths over a layer of the rest of T.
TEST(PlatformTest, oldTotalAndTopThicknessBecomeLayers)
{
    struct Case
    {
        std::int16_t total;
        std::int16_t top;
        std::vector<double> layers;
    };
    const Case cases[] = {
        {96, 32, {2.0, 4.0}},
        {96, 0, {6.0}},
        {96, 96, {6.0}},
        {0, 0, {}},
    };
    for (const Case& item : cases) {
        auto platform = readPlatform(oldPlatformRecord({1500, item.total, item.top}), 1500);
        EXPECT_EQ(thicknesses(*platform), item.layers) << item.total << " " << item.top;
    }
    auto both = readPlatform(oldPlatformRecord({1500, 96, 32}), 1500);
    EXPECT_EQ(both->getLayers()[0].getMaterialIndex(), 7);
    EXPECT_EQ(both->getLayers()[1].layerType(), 3);
    EXPECT_TRUE(both->getLayers()[1].framingValid());
    EXPECT_EQ(both->getLayers()[1].getPlatformOwner(), both.get());
    // The framing byte of versions before 1462 is dropped.
    auto older = readPlatform(oldPlatformRecord({1400, 96, 32}), 1400);
    EXPECT_FALSE(older->getLayers()[1].framingValid());
}

TEST(PlatformTest, veryOldRecordsReadTheElevationAsAFloatAndExchangeTheContainerMarks)
{
    for (const int version : {299, 400, 899, 1612, 1615, 1758}) {
        auto platform = readPlatform(oldPlatformRecord({version, 0, 0, 0, 96.5}), version);
        EXPECT_DOUBLE_EQ(platform->getElevation(), 96.5) << version;
        EXPECT_EQ(platform->getReferencePoint(), location(10, 20)) << version;
    }
    // The record says: had no holes, was a container. Before 300 the two stood in each other's place.
    auto exchanged = readPlatform(oldPlatformRecord({299}), 299);
    EXPECT_FALSE(exchanged->getLegacyIsContainer());
    EXPECT_TRUE(exchanged->getLegacyHadContained());
    auto kept = readPlatform(oldPlatformRecord({400}), 400);
    EXPECT_TRUE(kept->getLegacyIsContainer());
    EXPECT_FALSE(kept->getLegacyHadContained());
}

// Counts of layers and rooms come from the file: a negative one, or one that cannot fit in the bytes left,
// fails the read with the stream's bad-format fault before anything is sized.
TEST(PlatformTest, badStoredCountsFailTheRead)
{
    Platform platform;
    const Bytes good = written([&](baseIOStream& s) { platform.write(s); });
    // From the layer count on: count, reference point, floor, kind, flags, room count, sequence, direction.
    const std::size_t layerCountAt = good.size() - (4 + 16 + 2 + 1 + 11 + 4 + 4 + 24);
    const std::size_t roomCountAt = good.size() - (4 + 4 + 24);
    struct Case
    {
        std::size_t at;
        std::int32_t count;
    };
    for (const Case& item : {Case{layerCountAt, -1}, Case{layerCountAt, 0x7FFFFFFF}, Case{layerCountAt, 4},
                             Case{roomCountAt, -2}, Case{roomCountAt, 1000000}}) {
        Bytes bad = good;
        for (int k = 0; k < 4; ++k)
            bad[item.at + k] = static_cast<std::uint8_t>(item.count >> (8 * k));
        PlatformFactory factory;
        Reader reader(bad);
        Platform read;
        try {
            read.read(reader.stream);
            ADD_FAILURE() << "read a count of " << item.count;
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat) << item.count;
        }
    }
}

// Record files before 404: the edges follow as line records of their own, each put back at its stored slot
// with a platform edge record; the first record of another kind is left for the next reader.
TEST(PlatformTest, edgeRecordsOfOldRecordFilesBecomePlatformEdges)
{
    constexpr int version = 350;
    auto lineRecord = [](double x, std::int16_t sequence) {
        Bytes body = legacy_cad_record::legacyRecordBytes({version, 1, 1, 0, 0, 0, 0});
        std::memcpy(body.data(), &x, sizeof x);
        std::memcpy(body.data() + 42, &sequence, sizeof sequence);
        const Bytes tail = ByteBuilder().i32(1).i16(0).u8(0).i16(32766).i16(32766).bytes();
        body.insert(body.end(), tail.begin(), tail.end());
        return material_test_support::record(Line::kLineType, body);
    };
    ByteBuilder file;
    file.raw(material_test_support::record(Platform::kPlatformType, oldPlatformRecord({version})));
    file.raw(lineRecord(20, 2)).raw(lineRecord(0, 0)).raw(lineRecord(10, 1));
    file.raw(material_test_support::record(300, Bytes(4, 0)));
    material_test_support::RecordFile records(file.bytes(), version);
    Platform platform;
    records.next();
    records.io.readObject(platform);
    platform.readRelatedObjects(records.io);
    std::vector<double> starts;
    for (const Line* edge : platform.getLines()) {
        ASSERT_NE(edge, nullptr);
        starts.push_back(edge->getLoc(0).pGetx());
        EXPECT_NE(dynamic_cast<const platEd*>(edge->getUtilPtr()), nullptr);
        EXPECT_EQ(edge->getSequence(), static_cast<std::int32_t>(starts.size() - 1)) << "the slot it stands in";
    }
    EXPECT_EQ(starts, (std::vector<double>{0, 10, 20}));
    short length = 0;
    const objectHeader* next = records.io.readnext(length, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, 300);
}

// Before the room list, two indices into the room array of the platform's plan; unusable ones are skipped.
TEST(PlatformTest, oldRoomIndicesNameRoomsOfThePlan)
{
    TestFloors floors;
    TestFloorPlan& plan = floors.addFloor(1);
    TestRoom first(floors.document);
    TestRoom second(floors.document);
    plan.rooms = {&first, nullptr, &second};
    struct Case
    {
        int version;
        std::int32_t rooms[2];
        std::vector<const RoomDLLInterface*> expected;
    };
    const Case cases[] = {
        {1500, {2, 0}, {&second, &first}},
        {800, {0, -1}, {&first}},
        {1500, {1, 3}, {}},
    };
    for (const Case& item : cases) {
        OldPlatform record{item.version};
        record.rooms[0] = item.rooms[0];
        record.rooms[1] = item.rooms[1];
        PlatformFactory factory;
        Reader reader(oldPlatformRecord(record), item.version);
        Platform platform;
        platform.setBasePlanPtr(&plan);
        platform.read(reader.stream);
        std::vector<const RoomDLLInterface*> found;
        for (const ProxySmartID& room : platform.getRooms())
            found.push_back(dynamic_cast<const RoomDLLInterface*>(room.resolve()));
        EXPECT_EQ(found, item.expected) << item.version << " " << item.rooms[0];
    }
}

// A container with two holes.
std::unique_ptr<Platform> holedPlatform()
{
    auto container = platformAt(0, 0, 100, 100, Platform::kFloorKind, 0);
    auto platform = std::make_unique<Platform>(*container, true, true);
    polyLine* previous = platform.get();
    for (double x : {10.0, 50.0}) {
        auto* hole = new Platform(*rectangle(x, 10, 20, 20));
        hole->reversePoly(false);
        hole->setElevation(x);
        previous->setContained(hole);
        hole->setContainer(*platform);
        previous = hole;
    }
    platform->setLayers({layerOf(1), layerOf(2)});
    return platform;
}

TEST(PlatformTest, copiesTakeTheHolesInOrderOnlyWhenAsked)
{
    auto platform = holedPlatform();
    std::unique_ptr<Platform> noLines(platform->makeCopyNoLines());
    EXPECT_EQ(noLines->getContained(), nullptr);
    EXPECT_EQ(noLines->numEdges(), 0);

    std::unique_ptr<Platform> copy(platform->makeCopy());
    ASSERT_NE(copy->getNext(), nullptr);
    EXPECT_EQ(copy->getNext()->getElevation(), 10.0);
    ASSERT_NE(copy->getNext()->getNext(), nullptr);
    EXPECT_EQ(copy->getNext()->getNext()->getElevation(), 50.0);
    EXPECT_EQ(copy->getNext()->getNext()->getContainerPlatform(), copy.get());
    EXPECT_EQ(copy->getNext()->getNext()->getNext(), nullptr);
    EXPECT_FALSE(copy->isOutlineCacheValid());
    for (std::size_t i = 0; i < copy->getLayers().size(); ++i) {
        EXPECT_EQ(copy->getLayers()[i].getPlatformOwner(), copy.get());
        EXPECT_EQ(copy->getLayers()[i].getLayerIndex(), static_cast<std::int32_t>(i));
    }
    for (const Line* edge : copy->getLines())
        EXPECT_NE(dynamic_cast<const platEd*>(edge->getUtilPtr()), nullptr);
}

TEST(PlatformTest, holesAreWrittenWithTheirOwnPlatformFields)
{
    auto platform = holedPlatform();
    const Bytes bytes = written([&](baseIOStream& s) { platform->write(s); });
    auto read = readPlatform(bytes, currentStreamVersion);
    EXPECT_TRUE(*read == *platform);
    ASSERT_NE(read->getNext(), nullptr);
    EXPECT_EQ(read->getNext()->getElevation(), 10.0);
    ASSERT_NE(read->getNext()->getNext(), nullptr);
    EXPECT_EQ(read->getNext()->getNext()->getElevation(), 50.0);
    EXPECT_EQ(read->getNext()->getNext()->getContainerPlatform(), read.get());
}

TEST(PlatformTest, transferInfoTakesTheSettingsOfAnotherPlatformOnly)
{
    auto platform = platformAt(0, 0, 10, 10, Platform::kFloorKind, 5);
    platform->setSourceSequence(3);
    const Bytes before = written([&](baseIOStream& s) { platform->write(s); });
    polyLine plain;
    platform->transferInfo(&plain);
    platform->transferInfo(nullptr);
    EXPECT_EQ(written([&](baseIOStream& s) { platform->write(s); }), before);

    auto other = platformAt(50, 50, 10, 10, Platform::kCeilingBelowKind, 120);
    other->setLayers({layerOf(4)});
    other->setFlag(Platform::slabFoundation, true);
    other->setSourceSequence(9);
    platform->transferInfo(other.get());
    EXPECT_EQ(platform->getElevation(), 120);
    EXPECT_EQ(platform->getPlatformKind(), Platform::kCeilingBelowKind);
    EXPECT_TRUE(platform->getFlag(Platform::slabFoundation));
    EXPECT_EQ(platform->getSourceSequence(), 3);
    ASSERT_EQ(platform->getLayers().size(), 1u);
    EXPECT_EQ(platform->getLayers()[0].getPlatformOwner(), platform.get());
}

TEST(PlatformTest, roomsAreKeptByIdentifierAndDroppedOutsideTheOutline)
{
    TestFloors floors;
    TestRoom inside(floors.document, 4);
    inside.referencePoint = location(5, 5);
    TestRoom outside(floors.document);
    outside.referencePoint = location(50, 5);
    auto platform = platformAt(0, 0, 10, 10, Platform::kFloorKind, 0);
    platform->setRooms({&outside, &inside});
    EXPECT_EQ(platform->getRoom(), &outside);
    platform->removeRoomsOutside();
    ASSERT_EQ(platform->getRooms().size(), 1u);
    EXPECT_EQ(platform->getRoom(), &inside);
}

TEST(PlatformTest, structuralThicknessWithoutAStructuralLayerIsReported)
{
    stream_test_support::ReportRecorder reports;
    auto platform = platformAt(0, 0, 10, 10, Platform::kFloorKind, 0);
    platform->setLayers({layerOf(1)});
    platform->setStructuralThickness(9);
    EXPECT_EQ(reports.ids(), std::vector<long>{Platform::kNoStructuralLayerError});
    EXPECT_EQ(platform->getLayers()[0].getThickness(), 1);
    EXPECT_EQ(platform->getStructuralLayer().getPlatformOwner(), platform.get());
    EXPECT_EQ(platform->getFramingLayer(), nullptr);
}

} // namespace platform_test
