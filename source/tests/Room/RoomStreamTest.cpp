// The room's record: today's layout byte for byte, the null record of rooms that are not kept, the read of
// every field back, older layouts by version, the checks on stored lengths and the fix-ups after loading.

#include "source/Room/Room.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "source/Plan.h"
#include "source/TrelmStreamableFactory.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>

namespace room_stream_test {

using Bytes = std::vector<unsigned char>;
using testsupport::ByteBuilder;

Bytes written(const std::function<void(baseIOStream&)>& write, int version = currentStreamVersion)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    write(stream);
    return bytes;
}

Bytes bytesOf(const ByteBuilder& builder)
{
    return {builder.bytes().begin(), builder.bytes().end()};
}

// Reads the room from the bytes at the version; the whole record must be used.
void readRoom(Room& room, Bytes bytes, int version, plan* floor = nullptr)
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    ReadingContext context;
    context.currentPlan = floor;
    context.currentBasePlan = floor;
    stream.setReadingContext(context);
    try {
        room.read(stream);
    } catch (baseIOStream::exception fault) {
        ADD_FAILURE() << "stream fault " << fault << " at " << stream.remainingBytes() << " bytes from the end";
    }
    EXPECT_EQ(stream.remainingBytes(), 0u) << version;
}

// What an older record holds; the builder lays it out as files of the version did.
struct OldRoom
{
    int version;
    double standardArea = 120.5;
    double internalArea = 100.25;
    std::int32_t livingArea = 7;
    bool deckFlag = true;
    std::int32_t includeInLivingArea = 1;
    std::string name{};
    std::optional<std::int32_t> storedNameLength{}; // the name's own length when not given
    double ceilingHeight = 90.0;
    std::uint8_t type = kLiving;
};

// The inline legacy room parameters of versions 1604 to 1709: every length inherits (INT_MAX), material 0x8000
// everywhere, no deck, no moldings.
void legacyBlock(ByteBuilder& b, int v)
{
    if (v < 1671)
        b.i32(4);
    if (v < 1672) {
        b.i32(INT_MAX).i32(320);
        if (v < 1626)
            b.i32(INT_MAX);
        b.i32(0).i32(INT_MAX);
        if (v < 1616)
            b.i16(32766).i16(32766).i16(32766);
        if (v >= 1299 && v < 1626)
            b.i16(32766);
    }
    if (v < 1679)
        for (int i = 0; i < 6; ++i)
            b.i16(32766);
    if (v < 1616)
        for (int i = 0; i < 4 + 24; ++i)
            b.i16(-1);
    if (v < 1709)
        for (int i = 0; i < 4; ++i)
            b.i16(static_cast<std::int16_t>(0x8000));
    if (v < 1679)
        for (int i = 0; i < 4; ++i)
            b.i16(static_cast<std::int16_t>(0x8000));
    if (v < 1616)
        b.u8(0).u8(0);
    b.u8(0); // no deck
    if (v < 1679)
        b.i32(0); // an empty molding array
}

ByteBuilder oldRoomRecord(const OldRoom& r)
{
    const int v = r.version;
    ByteBuilder b;
    if (v >= 1634)
        b.raw(written([](baseIOStream& s) { Room(false).ModelObject::write(s); }, v));
    else if (v >= 1068)
        b.i32(-1); // a legacy identifier: none
    if (v > 1770)
        b.u8(1);
    b.u8(r.type);
    if (v < 900)
        b.f32(static_cast<float>(r.standardArea)).f32(static_cast<float>(r.internalArea));
    else
        b.f64(r.standardArea).f64(r.internalArea);
    b.f64(3).f64(4);
    if (v < 1672)
        v < 900 ? b.i16(0) : b.i32(0);
    b.i16(1);
    v < 900 ? b.i16(-1) : b.i32(-1);
    v < 900 ? b.u8(2) : b.i16(2);
    if (v >= 1709)
        b.i16(5);
    if (v < 939)
        b.i32(0);
    b.i32(r.livingArea);
    v < 900 ? b.i16(11).i16(12) : b.i32(11).i32(12);
    if (v >= 929)
        b.raw(written([](baseIOStream& s) { FillObject().write(s); }, v));
    else
        b.i16(0).i16(32).i16(0).u8(0).u8(10).u8(20).u8(30).u8(0); // a colour with its padding byte
    if (v < 1361) {
        b.i32(r.deckFlag ? 0x10 : 0);
    } else {
        b.u8(1).u8(1);
        if (v < 1677)
            b.u8(0);
        b.u8(1);
        if (v < 1705)
            b.u8(r.deckFlag ? 1 : 0);
        b.u8(0);
    }
    if (v >= 1674)
        b.u8(1).u8(1).u8(1);
    if (v >= 1671) {
        b.u8(0).u8(0);
        if (v < 1680)
            b.u8(0);
        b.u8(0).u8(0).u8(0);
    }
    if (v >= 1672)
        b.u8(1).f64(0).u8(0).f64(r.ceilingHeight).u8(1).f64(37.5);
    if (v >= 939 && v < 1604)
        b.u8(0); // no legacy room parameters
    if (v >= 1604 && v < 1710)
        legacyBlock(b, v);
    if (v >= 939 && v < 1068)
        b.u8(0); // no label
    else if (v >= 1068 && v < 1236)
        b.i32(-1);
    else if (v >= 1236 && v < 1634)
        b.i32(0).i32(-1);
    else if (v >= 1634)
        b.raw(Bytes(16, 0));
    if (v >= 1679) {
        b.i32(0);
        if (v >= 1823)
            b.u8(1);
    }
    if (v >= 1070)
        b.i32(0);
    if (v >= 1528) {
        b.i32(r.storedNameLength.value_or(static_cast<std::int32_t>(r.name.size())));
        b.raw(Bytes(r.name.begin(), r.name.end())).u8(0).u8(1);
    }
    if (v >= 1659)
        b.i32(r.includeInLivingArea);
    if (v >= 1608) {
        b.i32(0).u8(1);
        if (v < 1616)
            for (int extra = 0; extra < 3; ++extra)
                b.i32(0).u8(1);
        b.i32(0).u8(1);
    }
    if (v >= 1616)
        b.u8(0).u8(0);
    if (v >= 1710)
        b.u8(0);
    return b;
}

TEST(RoomStream, ANewRoomIsWrittenInTodaysLayout)
{
    Room room(false);
    const Bytes head = written([&](baseIOStream& s) { room.ModelObject::write(s); });
    const Bytes fill = written([&](baseIOStream& s) { room.getFillObject().write(s); });
    ByteBuilder expected;
    expected.raw(head).u8(1);                                  // model object, include in schedule
    expected.u8(255).f64(0).f64(0).f64(0).f64(0);              // type, areas, reference point
    expected.i16(0).i32(-1).i16(0).i16(-32768).i32(0);         // area adjusted, number, roof group, wall, living
    expected.i32(0).i32(0).raw(fill);                          // extents, fill
    expected.u8(1).u8(1).u8(0).u8(0);                          // valid, transient A and B, geometry
    expected.u8(1).u8(1).u8(1);                                // floor, ceiling, roof
    expected.u8(0).u8(0).u8(0).u8(0).u8(0);                    // setting flags
    expected.u8(1).f64(0).u8(1).f64(97.125).u8(1).f64(37.5);   // heights (imperial plan units)
    expected.raw(Bytes(16, 0));                                // label link
    expected.i32(0).u8(1);                                     // moldings
    expected.i32(0);                                           // wall coverings
    expected.i32(0).u8(0).u8(1);                               // empty name, use the type name
    expected.i32(2);                                           // living area undecided
    expected.i32(0).u8(1).i32(0).u8(1);                        // floor and ceiling finishes
    expected.u8(0).u8(0).u8(0);                                // no structures, no deck
    EXPECT_EQ(written([&](baseIOStream& s) { room.write(s); }), bytesOf(expected));
}

TEST(RoomStream, RoomsWithoutAKeepableBoundaryAreWrittenAsTheNullRecordButDefaultsRoomsAlways)
{
    Room room(false);
    Room::SectionList sections{std::make_shared<RoomWallSection>(), std::make_shared<RoomWallSection>()};
    room.setWallSections(sections);
    EXPECT_FALSE(room.isPersistent());
    ByteBuilder nullRecord;
    nullRecord.u16(0xABCD).u16(0xFFFF);
    EXPECT_EQ(written([&](baseIOStream& s) { room.writeObject(s, true); }), bytesOf(nullRecord));
    Room::SectionList three{std::make_shared<RoomWallSection>(), std::make_shared<RoomWallSection>(),
                            std::make_shared<RoomWallSection>()};
    room.setWallSections(three);
    EXPECT_TRUE(room.isPersistent());
    EXPECT_TRUE(Room(true).isPersistent());
    Room kindRoom(false);
    kindRoom.setKindDefault(true);
    EXPECT_TRUE(kindRoom.isPersistent());
}

TEST(RoomStream, WritingThenReadingKeepsEveryStoredField)
{
    Room room(false);
    room.setType(kDining);
    room.setStandardArea(150.5);
    room.setInternalArea(140.25);
    room.setReferencePoint({12, -7});
    room.setRoomNumber(6);
    room.setRoofGroup(3);
    room.setWallMaterial(41);
    room.setHasFloor(false);
    room.setHasRoofFlag(false);
    room.setFloorSuppliedByRoomBelowFlag(true);
    room.setFloorElevation(false, 2.5);
    room.setCeilingHeight(false, 101.0);
    room.setStemWallHeight(false, 30.0);
    room.setRoomName("Salle \xE0 manger");
    room.setUseTypeName(false);
    room.setIncludeInLivingArea(false);
    FillObject fill;
    fill.setStyle(3);
    room.setFillObject(fill);
    std::vector<RoomLayer> layers(2);
    layers[0].setThickness(0.75);
    layers[0].setMaterialIndex(12);
    room.getRoomFloor().replaceLayers(layers);
    room.getRoomFloor().setUsesDefault(false);
    room.getMoldings().setUseDefault(false);
    auto* run = new moldingObject();
    run->setMoldingType(1);
    room.getMoldings().getMoldings().add(run);
    Wallcovering covering;
    covering.setHeights(0.0, 48.0);
    covering.setMaterialNumber(33);
    covering.setSideMask(2);
    room.setWallcoverings({covering, Wallcovering()});
    room.setDefaultsKind(Room::kDeckKind);
    room.getOwnDeckProperties()->plankWidth = 3.5;
    room.setType(kDining);

    TrelmStreamableFactory factory;
    const Bytes bytes = written([&](baseIOStream& s) { room.write(s); });
    Room read(false);
    readRoom(read, bytes, currentStreamVersion);
    // Reading clears the valid and first transient flags, the first two geometry flag bytes after the fill.
    Bytes expected = bytes;
    const std::size_t flags = written([&](baseIOStream& s) { room.ModelObject::write(s); }).size() + 1 + 55 +
                              written([&](baseIOStream& s) { room.getFillObject().write(s); }).size();
    ASSERT_EQ(expected[flags], 1);
    ASSERT_EQ(expected[flags + 1], 1);
    expected[flags] = expected[flags + 1] = 0;
    EXPECT_EQ(written([&](baseIOStream& s) { read.write(s); }), expected);
    EXPECT_EQ(read.getRoomName(), "Salle \xE0 manger");
    EXPECT_EQ(read.getIncludeInLivingArea(), Room::LivingArea::excluded);
    EXPECT_EQ(read.getRoomFloor().getLayers().size(), 2u);
    EXPECT_EQ(read.getRoomFloor().getLayers()[0].getFinish(), &read.getRoomFloor());
    EXPECT_EQ(read.getMoldings().getMoldings().getCount(), 1);
    ASSERT_EQ(read.getWallcoverings().size(), 2u);
    EXPECT_EQ(read.getWallcoverings()[0], covering);
    EXPECT_EQ(read.getWallcoverings()[0].getOwnerRoom(), &read);
    ASSERT_NE(read.getOwnDeckProperties(), nullptr);
    EXPECT_DOUBLE_EQ(read.getOwnDeckProperties()->plankWidth, 3.5);
    EXPECT_FALSE(read.isValid());
}

TEST(RoomStream, AWallCoveringRecordFollowsItsModelObjectPart)
{
    Wallcovering covering;
    covering.setSideMask(0xFF);
    const Bytes head = written([&](baseIOStream& s) { covering.ModelObject::write(s); });
    ByteBuilder expected;
    expected.raw(head).f64(44).f64(36).i16(-32768).u8(3);
    EXPECT_EQ(written([&](baseIOStream& s) { covering.write(s); }), bytesOf(expected));
    // Records of 1072 and older carry no side mask.
    ByteBuilder old;
    old.f64(50).f64(10).i16(7);
    Bytes bytes = bytesOf(old);
    Dyn_BuffIOStream stream(bytes, 1072, baseIOStream::in);
    Wallcovering read;
    read.read(stream);
    EXPECT_EQ(stream.remainingBytes(), 0u);
    EXPECT_EQ(read.getSideMask(), 1);
    EXPECT_EQ(read.getMaterialNumber(), 7);
    EXPECT_DOUBLE_EQ(read.getTopHeight(), 50.0);
}

TEST(RoomStream, DeckPropertiesAreNinetyFiveBytesInFieldOrder)
{
    DeckProperties deck;
    ByteBuilder expected;
    expected.u8(1).u8(0).f64(0.5).f64(5.5).f64(0.1875).i32(0).f64(1.5).f64(16).f64(0).u8(1);
    expected.f64(7.25).f64(3.5).f64(96).f64(0).u8(1).u8(0).u8(0).i16(0).u8(1).u8(1).u8(1);
    EXPECT_EQ(expected.size(), 95u);
    EXPECT_EQ(written([&](baseIOStream& s) { deck.write(s); }), bytesOf(expected));
    // Records of 1796 lack the keep-framing flag and the last three flags, which keep their defaults.
    ByteBuilder old;
    old.u8(0).f64(1).f64(2).f64(3).i32(4).f64(5).f64(6).f64(7).u8(0).f64(8).f64(9).f64(10).f64(11);
    old.u8(0).u8(1).u8(1).i16(2);
    DeckProperties read;
    Bytes bytes = bytesOf(old);
    Dyn_BuffIOStream stream(bytes, 1796, baseIOStream::in);
    read.read(stream);
    EXPECT_EQ(stream.remainingBytes(), 0u);
    EXPECT_FALSE(read.automaticFraming);
    EXPECT_DOUBLE_EQ(read.plankOverhang, 1.0);
    EXPECT_EQ(read.borderPlankCount, 4);
    EXPECT_EQ(read.supportKind, 2);
    EXPECT_TRUE(read.addSupports && read.addMidspanMembers && read.midspanMemberFlag);
    EXPECT_FALSE(read.keepFramingOnRebuild);
}

TEST(RoomStream, OlderVersionsReadTheirLayouts)
{
    struct Case
    {
        int version;
        bool deckFlag;
        bool geometryFlagsRead;
    };
    for (const Case c : {Case{819, true, true}, Case{899, true, true}, Case{900, true, true},
                         Case{1528, true, true}, Case{1604, true, true}, Case{1612, true, true},
                         Case{1700, true, true}, Case{1705, false, true}, Case{1710, false, true}, Case{1760, false, true},
                         Case{1822, false, true}, Case{currentStreamVersion, false, true}}) {
        SCOPED_TRACE(c.version);
        OldRoom record{c.version};
        record.name = "Den";
        Room room(false);
        readRoom(room, bytesOf(oldRoomRecord(record)), c.version);
        EXPECT_EQ(room.getRoomType(), kLiving);
        EXPECT_NEAR(room.getStandardArea(), 120.5, 1e-9);
        EXPECT_NEAR(room.getInternalArea(), 100.25, 1e-9);
        EXPECT_EQ(room.getReferencePointValue(), location(3, 4));
        EXPECT_EQ(room.getRoomNumber(), -1);
        EXPECT_EQ(room.getRoofGroup(), 2);
        EXPECT_EQ(room.getWallMaterial(), c.version >= 1709 ? 5 : -32768);
        EXPECT_EQ(room.getDeckFlag(), c.deckFlag);
        EXPECT_FALSE(room.isValid());
        EXPECT_EQ(room.getRoomName(), c.version >= 1528 ? "Den" : "");
        EXPECT_EQ(room.getIncludeInLivingArea(),
                  c.version >= 1659 ? Room::LivingArea::included : Room::LivingArea::undecided);
    }
}

TEST(RoomStream, FloatAreasBefore900AreWidened)
{
    OldRoom record{899};
    record.standardArea = 0.1;
    Room room(false);
    readRoom(room, bytesOf(oldRoomRecord(record)), 899);
    EXPECT_EQ(room.getStandardArea(), static_cast<double>(0.1f));
    record.version = 900;
    readRoom(room, bytesOf(oldRoomRecord(record)), 900);
    EXPECT_EQ(room.getStandardArea(), 0.1);
}

TEST(RoomStream, TheLivingAreaSettingReadsOtherValuesAsUndecided)
{
    for (const auto& [stored, expected] : {std::pair{0, Room::LivingArea::excluded}, std::pair{1, Room::LivingArea::included},
                                           std::pair{2, Room::LivingArea::undecided},
                                           std::pair{7, Room::LivingArea::undecided}}) {
        OldRoom record{currentStreamVersion};
        record.includeInLivingArea = stored;
        Room room(false);
        readRoom(room, bytesOf(oldRoomRecord(record)), currentStreamVersion);
        EXPECT_EQ(room.getIncludeInLivingArea(), expected) << stored;
    }
}

TEST(RoomStream, ACoveringCountThatDoesNotFitTheRecordFailsTheRead)
{
    for (const std::int32_t count : {-1, 5, 0x7FFFFFF0}) {
        Room room(false);
        Bytes bytes = written([&](baseIOStream& s) { room.write(s); });
        const std::size_t at = bytes.size() - (4 + 1 + 1 + 4 + 5 + 5 + 3) - 4;
        std::memcpy(bytes.data() + at, &count, sizeof count);
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        EXPECT_THROW(room.read(stream), baseIOStream::exception) << count;
    }
}

TEST(RoomStream, StoredLengthsThatDoNotFitTheRecordFailTheRead)
{
    for (const std::int32_t length : {-1, 3 + 60, 0x7FFFFFF0}) {
        OldRoom record{currentStreamVersion};
        record.name = "Den";
        record.storedNameLength = length;
        Bytes bytes = bytesOf(oldRoomRecord(record));
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        Room room(false);
        try {
            room.read(stream);
            ADD_FAILURE() << length;
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat) << length;
        }
    }
}

TEST(RoomStream, LegacyRoomParametersOfOlderFilesAreKeptForTheirConversion)
{
    OldRoom record{1604};
    Room room(false);
    readRoom(room, bytesOf(oldRoomRecord(record)), 1604);
    const LegacyRoomParam* const parameters = room.getLegacyParamsIfAny();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->flags, 4);
    EXPECT_EQ(parameters->ceilingHeight, INT_MAX);
    EXPECT_EQ(parameters->floorElevation, 320);
    EXPECT_EQ(parameters->kindMaterials[3][5], LegacyRoomParam::kNoMaterial) << "0xFFFF reads as none";
    EXPECT_EQ(parameters->wallMaterials[0], LegacyRoomParam::kInheritMaterial);
    EXPECT_EQ(parameters->moldings.getCount(), 0);
    EXPECT_EQ(parameters->deck, nullptr);

    Room current(false);
    readRoom(current, bytesOf(oldRoomRecord(OldRoom{1710})), 1710);
    EXPECT_EQ(current.getLegacyParamsIfAny(), nullptr);
}

TEST(RoomStream, LegacyParametersMadeOnDemandTakeTheirModeFromTheRoom)
{
    Room floorDefault(true);
    EXPECT_EQ(floorDefault.getLegacyParams().ceilingHeight, 1554) << "97.125 inches in sixteenths";
    EXPECT_EQ(floorDefault.getLegacyParams().materials[1], LegacyRoomParam::kNoMaterial);
    EXPECT_EQ(floorDefault.getLegacyParams().moldings.getCount(), 3);
    Room room(false);
    EXPECT_EQ(room.getLegacyParams().ceilingHeight, INT_MAX);
    EXPECT_EQ(room.getLegacyParams().materials[1], LegacyRoomParam::kInheritMaterial);
    EXPECT_EQ(&room.getLegacyParams(), &room.getLegacyParams());
    const Room copy(room);
    ASSERT_NE(copy.getLegacyParamsIfAny(), nullptr);
    EXPECT_NE(copy.getLegacyParamsIfAny(), room.getLegacyParamsIfAny());
}

TEST(RoomStream, DeckPropertiesOfTheParametersUseTheOlderLayout)
{
    ByteBuilder old;
    old.i32(8).i32(INT_MAX).i32(3).i32(2);          // overhang, plank width (default), gap, border planks
    old.i32(INT_MAX).i32(24).i32(256);               // joist depth (default), width, spacing
    old.f64(90).u8(0);                               // joist angle, automatic joist direction
    old.i32(100).i32(50).i32(1536).f64(90).u8(0);    // supports, plank angle, automatic plank direction
    old.u8(1).u8(1).i16(32766).i16(3);               // border options, joist kind, support kind
    Bytes bytes = bytesOf(old);
    Dyn_BuffIOStream stream(bytes, 1700, baseIOStream::in);
    DeckProperties deck;
    deck.read(stream);
    EXPECT_EQ(stream.remainingBytes(), 0u);
    EXPECT_DOUBLE_EQ(deck.plankOverhang, 0.5);
    EXPECT_DOUBLE_EQ(deck.plankWidth, 5.5);
    EXPECT_EQ(deck.borderPlankCount, 2);
    EXPECT_DOUBLE_EQ(deck.legacyJoistDepth, 7.5);
    EXPECT_DOUBLE_EQ(deck.joistSpacing, 16.0);
    EXPECT_DOUBLE_EQ(deck.joistAngle, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(deck.plankAngle, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(deck.supportSpacing, 96.0);
    EXPECT_TRUE(deck.herringbone);
    EXPECT_EQ(deck.legacyJoistKind, 0);
    EXPECT_EQ(deck.supportKind, 3);
}

class RoomUpgradeTest : public document_test_support::DocumentTest
{
protected:
    RoomUpgradeTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document)) {}

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
};

TEST_F(RoomUpgradeTest, AnUnsetCeilingOfA1760RoomTakesTheFloorDefaultRoomsHeight)
{
    OldRoom record{1760};
    record.ceilingHeight = 2e10;
    Room room(false);
    room.setBasePlanPtr(floor.get());
    readRoom(room, bytesOf(oldRoomRecord(record)), 1760, floor.get());
    EXPECT_FALSE(room.usesDefaultCeilingHeight());
    room.upgradeAfterLoad(1760);
    EXPECT_TRUE(room.usesDefaultCeilingHeight());
    EXPECT_DOUBLE_EQ(room.getOwnCeilingHeight(), floor->getDefaultRoom()->getOwnCeilingHeight());
}

TEST_F(RoomUpgradeTest, FinishesOfFilesBefore1658FollowingTheDefaultTakeTheKindRoomsFinish)
{
    std::vector<RoomLayer> layers(2);
    layers[1].setMaterialIndex(9);
    floor->getKindDefaultRoom(1)->getRoomFloor().replaceLayers(layers);
    floor->getKindDefaultRoom(1)->getRoomCeiling().replaceLayers(std::vector<RoomLayer>(1));
    struct Case
    {
        int version;
        std::uint8_t type;
        std::size_t floorLayers;
    };
    for (const Case c : {Case{1650, kBath, 2}, Case{1650, kLivingArea, 0}, Case{1650, kAttic, 0},
                         Case{1658, kBath, 0}}) {
        OldRoom record{c.version};
        record.type = c.type;
        Room room(false);
        room.setBasePlanPtr(floor.get());
        readRoom(room, bytesOf(oldRoomRecord(record)), c.version, floor.get());
        EXPECT_EQ(room.getRoomFloor().getLayers().size(), c.floorLayers) << c.version << " " << int(c.type);
        if (c.floorLayers == 2) {
            EXPECT_EQ(room.getRoomFloor().getLayers()[1].getMaterialIndex(), 9);
            EXPECT_EQ(room.getRoomFloor().getLayers()[1].getFinish(), &room.getRoomFloor());
            EXPECT_EQ(room.getRoomCeiling().getLayers().size(), 1u);
        }
    }
}

TEST_F(RoomUpgradeTest, ExteriorRoomsOfOlderFilesLoseTheirFloorAndMoldings)
{
    for (const int version : {1752, 1753, 1821, 1822}) {
        Room room(false);
        room.setBasePlanPtr(floor.get());
        room.setType(kLivingArea);
        room.getMoldings().getMoldings().add(new moldingObject());
        room.upgradeAfterLoad(version);
        EXPECT_EQ(room.hasFloor(), version >= 1753) << version;
        EXPECT_EQ(room.getMoldings().getMoldings().getCount(), version >= 1822 ? 1 : 0) << version;
    }
}

TEST_F(RoomUpgradeTest, OldDeckRoomsWithoutTheDeckFlagBecomeBalconiesNamedAfterTheirType)
{
    Room deck(false);
    deck.setBasePlanPtr(floor.get());
    deck.setType(kDeck);
    deck.upgradeAfterLoad(1704);
    EXPECT_EQ(deck.getRoomType(), kDeck);
    EXPECT_NE(deck.getOwnDeckProperties(), nullptr);

    Room balcony(false);
    balcony.setBasePlanPtr(floor.get());
    balcony.setType(kDeck);
    balcony.finishObjectIO(1704);
    EXPECT_EQ(balcony.getRoomType(), kBalcony);
    EXPECT_FALSE(balcony.usesTypeName());
    EXPECT_EQ(balcony.getRoomName(), "DECK");
    EXPECT_EQ(balcony.getOwnDeckProperties(), nullptr);
}

TEST_F(RoomUpgradeTest, FinishLayersWithoutMaterialTakeTheDefaultMaterialsOfOlderFiles)
{
    Room room(false);
    room.setBasePlanPtr(floor.get());
    room.setType(kLiving);
    room.getRoomFloor().replaceLayers(std::vector<RoomLayer>(1));
    room.getRoomCeiling().replaceLayers(std::vector<RoomLayer>(1));
    room.finishObjectIO(1819);
    genPlanInfo& information = *document->getGenInfo();
    EXPECT_EQ(room.getRoomFloor().getLayers()[0].getMaterialIndex(), information.getDefaultMaterial(1));
    EXPECT_EQ(room.getRoomCeiling().getLayers()[0].getMaterialIndex(), information.getDefaultMaterial(2));
}

} // namespace room_stream_test
