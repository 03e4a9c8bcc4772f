#include "source/Plan.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "ZKModel/Plan/subDocInfo.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/ObjectTypeTable.h"
#include "source/Room/Room.h"
#include "source/TrelmStreamableFactory.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "source/cadDetail.h"
#include "source/door.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace plan_io_test {

using testsupport::ByteBuilder;
using Bytes = std::vector<unsigned char>;

constexpr long kStreamFaultId = 272030113;
constexpr long kReservedByteError = 314009787;

// How many stream faults (a floor's objects that could not all be read) were reported.
long streamFaults(const model_test_support::ShownMessages& shown)
{
    const std::vector<long> ids = shown.ids();
    return std::count(ids.begin(), ids.end(), kStreamFaultId);
}

// How many bytes a reader takes at the version from a stream of zeros: the size of an embedded record.
template <class Reader>
unsigned zeroRecordSize(int version, Reader&& read)
{
    Bytes zeros(4096, 0);
    Dyn_BuffIOStream stream(zeros, version, baseIOStream::in);
    read(stream);
    return stream.getPosition();
}

ByteBuilder& zeros(ByteBuilder& bytes, unsigned count)
{
    return bytes.raw(std::vector<std::uint8_t>(count, 0));
}

// The values of an old floor header that the tests vary.
struct OldHeader
{
    double snapDistance = 50;
    std::function<void(ByteBuilder&)> callout; // the callout fields of versions 318 and 320 to 962
    std::vector<std::uint8_t> options = std::vector<std::uint8_t>(16, 0);
};

// The header of a floor of a version below 939 (all such a record holds), field by field. Embedded records
// are zero bytes, as many as their readers take.
ByteBuilder oldFloorHeader(int v, const OldHeader& h)
{
    ByteBuilder b;
    zeros(b, zeroRecordSize(v, [](baseIOStream& s) { subDocInfo().read(s); }));
    if (v >= 696)
        b.i32(0);
    if (v < 301)
        zeros(b, 60);
    v < 900 ? b.i16(0) : b.i32(0); // wall vertex count
    zeros(b, (v < 947 ? 4 : 0) + (v < 300 ? 96 : 0) + 2);
    b.f64(h.snapDistance);
    if (v < 300)
        zeros(b, 6);
    if (v < 938)
        zeros(b, 2 * zeroRecordSize(v, [](baseIOStream& s) { LayerID().read(s); }));
    b.u8(0); // arrow type
    if (v < 332)
        b.u8(0xFF);
    b.i16(0).u8(0); // arrow size
    if (v < 332)
        zeros(b, 1);
    zeros(b, 2).i16(0);
    zeros(b, v >= 900 ? 8 : 4);
    if (v < 342)
        zeros(b, 2);
    if (v >= 342)
        v >= 900 ? b.f64(0) : b.f32(0);
    zeros(b, 2 + 4 + (v < 301 ? 2 : 0));
    if (v < 324)
        b.i32(0);
    b.i16(0).i16(0);
    v >= 900 ? b.i16(0) : b.u8(0);
    if (v < 300)
        zeros(b, 1);
    b.i16(0).i16(0).i16(0).i16(0).i16(0); // legacy values 4 to 8
    b.i16(0).i16(0).u8(0);                // legacy value 9 between two discarded fields
    b.u8(1);                              // rooms need rebuilding
    zeros(b, (v < 300 ? 1 : 0) + 1 + 1 + (v >= 900 ? 4 : 2));
    v >= 900 ? b.i16(0) : b.u8(0);
    b.u8(0);
    zeros(b, 2 + 32);
    if (v < 324)
        b.i32(0);
    b.i32(0);
    if (v < 324)
        b.i32(0);
    zeros(b, 32 + 2 + 120 + 32 + 2);
    b.i16(0); // floor flag word
    zeros(b, 64);
    if (v >= 300)
        zeros(b, zeroRecordSize(v, [](baseIOStream& s) { defCabData().read(s); }));
    if (h.callout)
        h.callout(b);
    if (v >= 324) {
        b.raw(h.options);
        if (v < 921)
            zeros(b, 16);
    }
    if (v >= 480)
        b.i32(0); // cameras
    if (v >= 330)
        b.u8(0);
    if (v >= 332)
        zeros(b, 2 * zeroRecordSize(v, [](baseIOStream& s) { ColorInfo().read(s); }));
    if (v >= 381)
        b.i16(0).i16(0);
    return b;
}

class PlanIOTest : public document_test_support::DocumentTest
{
protected:
    PlanIOTest()
        : mDocument(documentWithInfo()), mPreviousBuilder(plan::setRoomBuilder([this](plan&, bool afterRead, int) {
              mRebuilds.push_back(afterRead);
          }))
    {
        Units::changeUnits(false);
    }
    ~PlanIOTest() override
    {
        plan::setRoomBuilder(mPreviousBuilder);
        Units::changeUnits(false);
    }

    std::unique_ptr<plan> newFloor() { return std::make_unique<plan>(*mDocument); }

    // The floor's record body at today's version.
    Bytes bodyOf(plan& floor)
    {
        Bytes bytes;
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
        floor.write(stream);
        return bytes;
    }

    // A new floor of another document that read the body; the position reached.
    std::pair<std::unique_ptr<plan>, unsigned> readBody(Bytes bytes, int version)
    {
        auto floor = std::make_unique<plan>(*mReadDocument);
        Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
        floor->read(stream);
        return {std::move(floor), stream.getPosition()};
    }

    TrelmStreamableFactory mFactory;
    std::shared_ptr<Document> mDocument;
    std::shared_ptr<Document> mReadDocument = documentWithInfo();
    std::vector<bool> mRebuilds;
    plan::RoomBuilder mPreviousBuilder;
};

// The occupied slots of an array, as a pattern such as "x-x".
template <class Array>
std::string slots(const Array& array)
{
    std::string pattern;
    for (long i = 0; i < array.getCount(); ++i)
        pattern += array.isOccupied(i) ? 'x' : '-';
    return pattern;
}

TEST_F(PlanIOTest, FloorReadBackHasEverySlotEmptyOnesIncluded)
{
    auto floor = newFloor();
    floor->getWalls().setAt(0, new Wall);
    floor->getWalls().setAt(2, new Wall);
    floor->addCabinet(new cabinet(1));
    auto* room = new Room(false);
    Room::SectionList sections{std::make_shared<RoomWallSection>(), std::make_shared<RoomWallSection>(),
                               std::make_shared<RoomWallSection>()};
    room->setWallSections(sections);
    floor->getRooms().setAt(1, room);
    floor->setCadDetailAt(3, new cadDetail(2));
    floor->addOwnedObject(new door(1));
    floor->getElectricals().push_back(new door(2));
    floor->setKeptWord(77);
    floor->setRoomFlag(plan::kFoundationFlag, true);
    floor->setRoomAreasShown(false);

    const Bytes body = bodyOf(*floor);
    auto [read, position] = readBody(body, currentStreamVersion);
    EXPECT_EQ(position, body.size());
    EXPECT_EQ(slots(read->getWalls()), "x-x");
    EXPECT_EQ(slots(read->getCabinets()), "x");
    EXPECT_EQ(read->getCabinets().getAt(0)->getBasePlanPtr(), read.get());
    EXPECT_EQ(slots(read->getRooms()), "-x");
    EXPECT_EQ(slots(read->getCadDetails()), "---x");
    ASSERT_EQ(read->getOwnedObjects().size(), 1u);
    EXPECT_NE(dynamic_cast<door*>(read->getOwnedObjects().front()), nullptr);
    EXPECT_EQ(read->getElectricals().size(), 1u);
    EXPECT_EQ(read->getKeptWord(), 77);
    EXPECT_EQ(read->getRoomFlags(), plan::kFoundationFlag);
    EXPECT_FALSE(read->areRoomAreasShown());
    EXPECT_FALSE(read->areRoomsOutOfDate());
    EXPECT_TRUE(read->getVertexTable().empty());
    EXPECT_EQ(read->getID(), floor->getID());
}

// The record of the floor's default room as the floor writes it.
Bytes defaultRoomBytes(plan& floor)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    floor.getDefaultRoom()->write(stream);
    return bytes;
}

TEST_F(PlanIOTest, EmptyFloorLayout)
{
    auto floor = newFloor();
    const Bytes body = bodyOf(*floor);
    Bytes drawing;
    {
        Dyn_BuffIOStream stream(drawing, currentStreamVersion, baseIOStream::out);
        floor->getPicture()->write(stream);
    }
    ByteBuilder expected;
    expected.i32(0).u8(0).i16(0).u8(0); // attribute, rooms rebuilt, flag word, reserved byte
    expected.i32(0);                     // wall vertices
    expected.raw(defaultRoomBytes(*floor));
    expected.i32(0).i32(0).i32(0);       // walls, cabinets, rooms
    expected.i32(0).i32(0).i32(0).i32(0); // objects, billboards, platforms, other objects
    expected.i32(1).i32(0).i32(0);       // next CAD plan number, CAD plans, CAD details
    expected.i32(0);                     // electrical objects
    expected.raw({drawing.begin(), drawing.end()});
    expected.i32(0).u8(1).i32(0); // dimensions, room boxes shown, free plan objects
    ASSERT_EQ(body.size(), 16 + expected.size());
    EXPECT_EQ(Bytes(body.begin() + 16, body.end()), Bytes(expected.bytes().begin(), expected.bytes().end()));
}

TEST_F(PlanIOTest, OutOfDateRoomsAreRebuiltBeforeWritingExceptOnTheAttic)
{
    for (bool attic : {false, true}) {
        mRebuilds.clear();
        auto floor = newFloor();
        floor->setRoomFlag(plan::kAtticFlag, attic);
        ASSERT_TRUE(floor->areRoomsOutOfDate());
        const Bytes body = bodyOf(*floor);
        EXPECT_EQ(body[16 + 4], 0) << attic;
        EXPECT_EQ(mRebuilds, attic ? std::vector<bool>{} : std::vector<bool>{false});
        EXPECT_FALSE(floor->areRoomsOutOfDate());
    }
}

TEST_F(PlanIOTest, SharedWallVertexIsListedOnceAndStaleNumbersAreRenewed)
{
    auto floor = newFloor();
    auto a = std::make_shared<WallVertex>(location(0, 0));
    auto shared = std::make_shared<WallVertex>(location(10, 0));
    auto b = std::make_shared<WallVertex>(location(10, 10));
    b->setVertexIndex(0); // stale: entry 0 is another vertex
    auto* first = new Wall;
    first->addWallVertex(a);
    first->addWallVertex(shared);
    auto* second = new Wall;
    second->addWallVertex(shared);
    second->addWallVertex(b);
    floor->getWalls().setAt(0, first);
    floor->getWalls().setAt(2, second);

    const Bytes body = bodyOf(*floor);
    EXPECT_EQ(a->getVertexIndex(), 0);
    EXPECT_EQ(shared->getVertexIndex(), 1);
    EXPECT_EQ(b->getVertexIndex(), 2);
    std::int32_t count = 0;
    std::memcpy(&count, body.data() + 16 + 8, sizeof count);
    EXPECT_EQ(count, 3);
}

TEST_F(PlanIOTest, ReservedByteIsReportedAndEveryObjectStillRead)
{
    auto floor = newFloor();
    floor->getWalls().setAt(0, new Wall);
    floor->addCabinet(new cabinet);
    Bytes body = bodyOf(*floor);
    body[16 + 7] = 1;
    auto [read, position] = readBody(body, currentStreamVersion);
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{kReservedByteError});
    EXPECT_EQ(position, body.size());
    EXPECT_EQ(slots(read->getWalls()), "x");
    EXPECT_EQ(slots(read->getCabinets()), "x");
}

TEST_F(PlanIOTest, StreamErrorAmongTheWallsKeepsWhatWasReadAndRebuildsTheRooms)
{
    auto floor = newFloor();
    floor->getWalls().setAt(0, new Wall);
    floor->getWalls().setAt(1, new Wall);
    floor->addCabinet(new cabinet);
    Bytes body = bodyOf(*floor);
    // Header, vertex table, default room, the count and first wall of the array, and the second wall's
    // presence byte.
    Bytes wallBody;
    Dyn_BuffIOStream wallStream(wallBody, currentStreamVersion, baseIOStream::out);
    Wall().write(wallStream);
    std::size_t const secondWallRecord =
        16 + 8 + 4 + defaultRoomBytes(*floor).size() + 4 + (1 + 4 + wallBody.size()) + 1;
    body.resize(secondWallRecord + 2);
    mRebuilds.clear();
    auto [read, position] = readBody(body, currentStreamVersion);
    EXPECT_EQ(slots(read->getWalls()), "x");
    EXPECT_TRUE(read->getCabinets().empty());
    EXPECT_EQ(streamFaults(shown), 1);
    EXPECT_EQ(mRebuilds, std::vector<bool>{true});
}

TEST_F(PlanIOTest, HugeVertexCountIsBadData)
{
    auto floor = newFloor();
    Bytes body = bodyOf(*floor);
    const std::int32_t huge = 0x7FFFFFF0;
    std::memcpy(body.data() + 16 + 8, &huge, sizeof huge);
    auto [read, position] = readBody(body, currentStreamVersion);
    EXPECT_EQ(streamFaults(shown), 1);
    EXPECT_TRUE(read->getVertexTable().empty());
}

// The bytes an empty drawing of the version takes.
unsigned pictureSize(int v, plan& owner)
{
    Bytes bytes(4096, 0);
    auto const version = static_cast<std::int16_t>(v);
    std::memcpy(bytes.data(), &version, sizeof version);
    Dyn_BuffIOStream stream(bytes, v, baseIOStream::in);
    picture(owner).read(stream);
    return stream.getPosition();
}

// The body of a floor of a version from 1100 to 1319 (none of its objects), with the electrical objects and
// the tail the version has.
using Section = std::function<void(ByteBuilder&)>;

// An empty list or array: its count 0.
void noEntries(ByteBuilder& b)
{
    b.i32(0);
}

ByteBuilder middleVersionBody(int v, const Section& electrical, const Section& tail, plan& drawingOwner,
                              const Section& cadPlansAndDetails = noEntries)
{
    ByteBuilder b;
    zeros(b, 4).i32(0).u8(0).i16(0); // identifier (4 bytes before full identifiers), attribute, flags
    b.i32(0).u8(0);          // cameras, reserved byte
    b.i32(0).u8(0);          // wall vertices, no legacy room parameters
    b.i32(0).i32(0).i32(0);  // walls, cabinets, rooms
    b.i32(0).i32(0);         // objects, billboards
    b.i32(0).i32(0);         // platforms, other objects
    cadPlansAndDetails(b);
    electrical(b);
    b.i16(static_cast<std::int16_t>(v)); // the drawing's own copy of the version, then its empty contents
    zeros(b, pictureSize(v, drawingOwner) - 2);
    b.i32(0).u8(1); // dimensions, room boxes shown
    tail(b);
    return b;
}

// A record that stands for the electrical collection of old floors.
class FakeCollection : public Streamable
{
public:
    FakeCollection() { ++sAlive; }
    ~FakeCollection() override { --sAlive; }
    std::int16_t which() const override { return 278; }
    baseIOStream& read(baseIOStream& stream) override
    {
        stream.skip(3);
        ++sRead;
        return stream;
    }
    static inline int sAlive = 0;
    static inline int sRead = 0;
};

TEST_F(PlanIOTest, TailsOfMiddleVersions)
{
    ScopedTypeRow const collection(278, {[](Document*) -> Streamable* { return new FakeCollection; }, false});
    auto const list = [](ByteBuilder& b) { b.i32(0); };
    auto const record = [](ByteBuilder& b) { b.u16(0xABCD).i16(278).raw({7, 7, 7}); };
    auto const none = [](ByteBuilder&) {};
    auto const dropped = [](ByteBuilder& b) { b.i32(1).u8(1).u16(0xABCD).i16(9); };
    auto const freeObjects = [](ByteBuilder& b) { b.i32(0); };
    struct Case
    {
        int version;
        std::function<void(ByteBuilder&)> electrical;
        std::function<void(ByteBuilder&)> tail;
        int collectionsRead;
    };
    auto owner = newFloor();
    for (const Case& c : {Case{1100, record, none, 1}, Case{1302, record, none, 1}, Case{1303, record, dropped, 1},
                          Case{1304, record, freeObjects, 1}, Case{1319, list, freeObjects, 0}}) {
        FakeCollection::sRead = 0;
        const ByteBuilder body = middleVersionBody(c.version, c.electrical, c.tail, *owner);
        auto [read, position] = readBody({body.bytes().begin(), body.bytes().end()}, c.version);
        EXPECT_EQ(position, body.size()) << c.version;
        EXPECT_EQ(FakeCollection::sRead, c.collectionsRead) << c.version;
        EXPECT_EQ(FakeCollection::sAlive, 0) << c.version;
    }
    EXPECT_EQ(streamFaults(shown), 0);
}

TEST_F(PlanIOTest, OldFloorHoldsOnlyItsHeader)
{
    OldHeader header;
    header.options[0] = 0x08; // option 3
    header.options[15] = 0x80; // option 127
    header.callout = [](ByteBuilder& b) { b.i32(0).u8(0); };
    const ByteBuilder body = oldFloorHeader(938, header);
    mRebuilds.clear();
    auto [read, position] = readBody({body.bytes().begin(), body.bytes().end()}, 938);
    EXPECT_EQ(position, body.size());
    ASSERT_NE(read->getLegacyIOInfo(), nullptr);
    const std::bitset<128> options = read->getLegacyIOInfo()->getSettings().planOptions;
    EXPECT_TRUE(options[3]);
    EXPECT_TRUE(options[127]);
    EXPECT_EQ(options.count(), 2u);
    EXPECT_TRUE(mRebuilds.empty());
    EXPECT_TRUE(read->areRoomsOutOfDate());
}

TEST_F(PlanIOTest, CalloutValuesOfOldHeaders)
{
    struct Case
    {
        int version;
        std::function<void(ByteBuilder&)> callout;
        double size;
        int flag;
    };
    for (const Case& c : {Case{318, [](ByteBuilder& b) { b.i16(40).i16(3); }, 40, 1},
                          Case{319, nullptr, 16 * sm_in, 0},
                          Case{320, [](ByteBuilder& b) { b.i32(3).u8(1); }, 3.0 * sm_unit, 1}}) {
        OldHeader header;
        header.callout = c.callout;
        const ByteBuilder body = oldFloorHeader(c.version, header);
        auto [read, position] = readBody({body.bytes().begin(), body.bytes().end()}, c.version);
        EXPECT_EQ(position, body.size()) << c.version;
        const legacyPlanIOInfo::Settings& settings = read->getLegacyIOInfo()->getSettings();
        EXPECT_DOUBLE_EQ(settings.calloutSize, c.size) << c.version;
        EXPECT_EQ(settings.calloutFlag, c.flag) << c.version;
    }
}

TEST_F(PlanIOTest, SnapDistanceOfOldHeaders)
{
    struct Case
    {
        double stored;
        double kept;
    };
    for (const Case& c : {Case{150, 5.5 * sm_in}, Case{-1, 5.5 * sm_in}, Case{100, 100}, Case{0, 0}}) {
        OldHeader header;
        header.snapDistance = c.stored;
        header.callout = [](ByteBuilder& b) { b.i32(0).u8(0); };
        const ByteBuilder body = oldFloorHeader(500, header);
        auto [read, position] = readBody({body.bytes().begin(), body.bytes().end()}, 500);
        EXPECT_EQ(position, body.size()) << c.stored;
        EXPECT_DOUBLE_EQ(read->getLegacyIOInfo()->getSettings().snapDistance, c.kept) << c.stored;
    }
}

} // namespace plan_io_test

namespace plan_io_test {

// Gives the document's plan information a first dimension set and one named for floor plans and one for
// layouts; answers the owner.
DefaultsOwner& withNamedDimensionSets(Document& document)
{
    DefaultsOwner& owner = *document.getGenInfo()->getDefaultsOwner();
    for (const char* name : {"First", "Floor Plan Dimensions", "Layout Dimensions"}) {
        auto set = std::make_unique<DimensionDefaults>();
        set->setName(name);
        owner.addSaveableDefaultObject(SaveableDefaultObjectType::Dimension, std::move(set), false);
    }
    return owner;
}

TEST_F(PlanIOTest, OlderFloorsChooseTheDimensionSetNamedForTheirDocument)
{
    auto owner = newFloor();
    struct Case
    {
        int version;
        bool layout;
        const char* current;
    };
    for (const Case& c : {Case{1319, false, "Floor Plan Dimensions"}, Case{1319, true, "Layout Dimensions"},
                          Case{1829, false, "First"}}) {
        mReadDocument = documentWithInfo();
        mReadDocument->setLayout(c.layout);
        DefaultsOwner& defaults = withNamedDimensionSets(*mReadDocument);
        defaults.setCurrentSaveableDefaultObject(
            SaveableDefaultObjectType::Dimension,
            defaults.getSaveableDefaultObjects(SaveableDefaultObjectType::Dimension).front().getId());
        const ByteBuilder body =
            c.version == 1829
                ? ByteBuilder().raw(bodyOf(*owner))
                : middleVersionBody(c.version, noEntries, noEntries, *owner);
        readBody({body.bytes().begin(), body.bytes().end()}, c.version);
        EXPECT_EQ(defaults.getCurrentSaveableDefaultObject(SaveableDefaultObjectType::Dimension).getName(), c.current)
            << c.version << (c.layout ? " layout" : "");
    }
}

} // namespace plan_io_test

namespace plan_io_test {

// A CAD detail whose record holds the slot it names.
class IndexedDetail : public cadDetail
{
public:
    baseIOStream& read(baseIOStream& stream) override
    {
        std::int32_t index = 0;
        stream >> index;
        setIndex(index);
        return stream;
    }
};

TEST_F(PlanIOTest, DetailsOfOldFloorsGoToTheSlotTheyNameWithinWhatTheFileCouldHold)
{
    ScopedTypeRow const detail(79, {[](Document*) -> Streamable* { return new IndexedDetail; }, true});
    auto owner = newFloor();
    struct Case
    {
        std::int32_t slot;
        const char* slots;
        long faults;
    };
    for (const Case& c : {Case{2, "--x", 0}, Case{0x7FFFFFF0, "", 1}, Case{-3, "", 1}}) {
        model_test_support::ShownMessages reports;
        auto const cad = [&c](ByteBuilder& b) { b.i32(1).u8(1).u16(0xABCD).i16(79).i32(c.slot); };
        auto const noCollection = [](ByteBuilder& b) { b.u16(0xABCD).i16(-1); };
        const ByteBuilder body = middleVersionBody(1302, noCollection, noEntries, *owner, cad);
        auto [read, position] = readBody({body.bytes().begin(), body.bytes().end()}, 1302);
        EXPECT_EQ(slots(read->getCadDetails()), c.slots) << c.slot;
        EXPECT_EQ(streamFaults(reports), c.faults) << c.slot;
    }
}

} // namespace plan_io_test
