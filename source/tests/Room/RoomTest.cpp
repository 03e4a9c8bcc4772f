// The room object: its defaults, the defaults rooms of floors and of the document, copies, geometry takeover,
// wall sections, the label link and the names of its material parts.

#include "source/Room/Room.h"

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/PlanDefaultsOwner.h"
#include "source/Platform/Platform.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace room_test {

using room_test_support::FakeSectionWall;

class RoomTest : public document_test_support::DocumentTest
{
protected:
    RoomTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document)) {}

    // A room of the floor, in its room list at the slot, with three sections along three walls.
    Room* placedRoom(long slot)
    {
        auto* room = new Room(false);
        room->setBasePlanPtr(floor.get());
        room->setManager(*document);
        room->setRoomNumber(slot);
        floor->getRooms().setAt(slot, room);
        Room::SectionList sections;
        for (FakeSectionWall& wall : walls) {
            auto section = std::make_shared<RoomWallSection>();
            section->setup(&wall, 0, wall.vertexAt(0), wall.vertexAt(10));
            wall.roomSections(0).push_back(section);
            sections.push_back(section);
        }
        room->setWallSections(sections);
        return room;
    }

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
    std::array<FakeSectionWall, 3> walls{FakeSectionWall({0, 0}, {100, 0}), FakeSectionWall({100, 0}, {100, 100}),
                                         FakeSectionWall({100, 100}, {0, 0})};
};

TEST(Room, ANewRoomHoldsTheDefaultsAndAFloorDefaultRoomItsOwnHeights)
{
    for (const bool floorDefault : {false, true}) {
        const Room room(floorDefault);
        SCOPED_TRACE(floorDefault);
        EXPECT_EQ(room.usesDefaultCeilingHeight(), !floorDefault);
        EXPECT_EQ(room.usesDefaultFloorElevation(), !floorDefault);
        EXPECT_EQ(room.usesDefaultStemWallHeight(), !floorDefault);
        EXPECT_EQ(room.isFloorDefault(), floorDefault);
        EXPECT_FALSE(room.isKindDefault());
        EXPECT_EQ(room.getRoomType(), 255);
        EXPECT_EQ(room.getRoomNumber(), -1);
        EXPECT_DOUBLE_EQ(room.getOwnCeilingHeight(), 97.125 * sm_in);
        EXPECT_DOUBLE_EQ(room.getOwnStemWallHeight(), 37.5 * sm_in);
        EXPECT_DOUBLE_EQ(room.getOwnFloorElevation(), 0.0);
        EXPECT_EQ(room.getFillObject().getSpacing(), 8 * sm_inch);
        EXPECT_EQ(room.getIncludeInLivingArea(), Room::LivingArea::undecided);
        EXPECT_TRUE(room.hasFloor() && room.hasCeiling() && room.hasRoof());
        EXPECT_TRUE(room.isValid());
        EXPECT_EQ(room.getWallMaterial(), -32768);
        EXPECT_TRUE(room.usesTypeName());
        EXPECT_EQ(room.getOwnFloorPlatform(), nullptr);
        EXPECT_EQ(room.getOwnDeckProperties(), nullptr);
        EXPECT_TRUE(room.getRoomFloor().isFloor());
        EXPECT_TRUE(room.getRoomCeiling().isCeiling());
        EXPECT_EQ(room.getOutlineCache().second, std::numeric_limits<double>::max());
        EXPECT_EQ(room.which(), 23);
        EXPECT_EQ(room.getObjectNameIndex(), 6023);
    }
    EXPECT_EQ(8 * sm_inch, 128) << "imperial plans";
}

TEST(Room, TheDefaultsKindFollowsTheType)
{
    struct Case
    {
        RoomType type;
        std::int16_t kind;
    };
    for (const Case c : {Case{kGarage, 3}, Case{kCourt, 3}, Case{kPorch, 3}, Case{kSlab, 3}, Case{kBath, 1},
                         Case{kLaundry, 1}, Case{kKitchen, 1}, Case{kDeck, 2}, Case{kLiving, 0},
                         Case{kUnspecifiedRoom, 0}, Case{kLivingArea, 0}}) {
        Room room(false);
        room.setType(c.type);
        EXPECT_EQ(room.getDefaultsKind(), c.kind) << c.type;
    }
}

TEST(Room, TypesOutsideTheKnownOnesBecomeUnknownWithAnInternalError)
{
    model_test_support::ShownMessages shown;
    Room room(false);
    room.setRoomType(33);
    EXPECT_EQ(room.getRoomType(), 33);
    room.setRoomType(-4);
    EXPECT_EQ(room.getRoomType(), 33);
    room.setRoomType(201);
    EXPECT_EQ(room.getRoomType(), 201);
    EXPECT_TRUE(document_test_support::internalErrors(shown).empty());
    room.setRoomType(34);
    EXPECT_EQ(room.getRoomType(), 1);
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{314006866});
}

TEST_F(RoomTest, AFloorMakesEachKindRoomOnceAndAnswersItsDefaultRoomForOtherKinds)
{
    Room* const kitchen = floor->getKindDefaultRoom(1);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(floor->getKindDefaultRoom(1), kitchen);
    EXPECT_EQ(kitchen->getRoomType(), 11);
    EXPECT_TRUE(kitchen->isKindDefault());
    EXPECT_FALSE(kitchen->isFloorDefault());
    EXPECT_TRUE(kitchen->usesDefaultCeilingHeight());
    EXPECT_EQ(kitchen->getBasePlanPtr(), floor.get());
    EXPECT_EQ(floor->getKindDefaultRoom(2)->getRoomType(), 4);
    EXPECT_NE(floor->getKindDefaultRoom(2)->getOwnDeckProperties(), nullptr);
    EXPECT_EQ(floor->getKindDefaultRoom(3)->getRoomType(), 27);
    EXPECT_EQ(floor->getKindDefaultRoom(0), floor->getDefaultRoom());
    EXPECT_EQ(floor->getKindDefaultRoom(7), floor->getDefaultRoom());
    EXPECT_TRUE(floor->getDefaultRoom()->isFloorDefault());
}

TEST_F(RoomTest, TheDefaultsOwnerMakesItsFourRoomsAndNoOther)
{
    struct Case
    {
        DefaultObjectType type;
        int roomType;
        std::int16_t kind;
    };
    for (const Case c : {Case{DefaultObjectType::NormalRoom, 255, 0}, Case{DefaultObjectType::KitchenBathRoom, 11, 1},
                         Case{DefaultObjectType::DeckRoom, 4, 2}, Case{DefaultObjectType::ConcreteRoom, 27, 3}}) {
        const std::unique_ptr<Room> room = makeDefaultRoom(c.type, *document);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->getRoomType(), c.roomType);
        EXPECT_EQ(room->getDefaultsKind(), c.kind);
        EXPECT_TRUE(room->isKindDefault());
        EXPECT_TRUE(room->isManaged());
        EXPECT_EQ(room->getOwnDeckProperties() != nullptr, c.kind == 2);
    }
    EXPECT_EQ(makeDefaultRoom(static_cast<DefaultObjectType>(47), *document), nullptr);
    EXPECT_EQ(makeDefaultRoom(DefaultObjectType::CabinetInfo, *document), nullptr);
    PlanDefaultsOwner& defaults = document->getGenInfo()->getDefaults();
    EXPECT_EQ(defaults.getDefaultDeckRoom().getRoomType(), 4);
    EXPECT_EQ(&defaults.getDefaultDeckRoom(), &defaults.getDefaultDeckRoom());
}

TEST_F(RoomTest, RoomsInheritFromTheirFloorAndTheDocumentAndWithoutAFloorFromTheSharedRoom)
{
    Room loose(false);
    EXPECT_EQ(&loose.getInheritSource(true, false), &Room::getSharedDefaultRoom());
    EXPECT_EQ(&loose.getFloorKindDefault(), &Room::getSharedDefaultRoom());

    Room room(false);
    room.setBasePlanPtr(floor.get());
    PlanDefaultsOwner& defaults = document->getGenInfo()->getDefaults();
    EXPECT_EQ(&room.getInheritSource(true, false), floor->getDefaultRoom());
    EXPECT_EQ(&floor->getDefaultRoom()->getInheritSource(false, true), &defaults.getDefaultNormalRoom());
    room.setType(kBath);
    EXPECT_EQ(&room.getInheritSource(true, false), &defaults.getDefaultKitchenBathRoom());
    EXPECT_EQ(&room.getInheritSource(true, true), floor->getDefaultRoom());
    EXPECT_EQ(&room.getFloorKindDefault(), floor->getKindDefaultRoom(1));
    room.setType(kDeck);
    EXPECT_EQ(&room.getInheritSource(true, true), &defaults.getDefaultDeckRoom());
    EXPECT_EQ(&room.getInheritSource(false, true), floor->getDefaultRoom());
    EXPECT_EQ(&floor->getKindDefaultRoom(3)->getInheritSource(true, true), &defaults.getDefaultNormalRoom());
    EXPECT_EQ(&defaults.getDefaultNormalRoom().getInheritSource(true, true), &defaults.getDefaultNormalRoom());
}

TEST_F(RoomTest, TheSoffitCeilingSettingMarksTheDocumentOnlyWhenItChangesWithNotification)
{
    Room room(false);
    room.setBasePlanPtr(floor.get());
    document->setStatusBit0();
    document->setStatusBit1();
    room.setSettingFlagE(true, false);
    EXPECT_TRUE(room.getSettingFlagE());
    EXPECT_FALSE(document->isGenInfoStatusBit0Clear());
    room.setSettingFlagE(true, true);
    EXPECT_FALSE(document->isGenInfoStatusBit0Clear());
    room.setSettingFlagE(false, true);
    EXPECT_TRUE(document->isGenInfoStatusBit0Clear());
    EXPECT_TRUE(document->isStatusBit1Clear());
}

TEST_F(RoomTest, TheCeilingStructureInEffectIsTheFirstOwnOneAlongTheInheritance)
{
    Room room(false);
    room.setBasePlanPtr(floor.get());
    EXPECT_EQ(room.resolveInheritedDefaults(), nullptr);
    floor->getDefaultRoom()->setCeilingPlatform(Platform());
    EXPECT_EQ(room.resolveInheritedDefaults(), floor->getDefaultRoom()->getOwnCeilingPlatform());
    EXPECT_EQ(room.getCeilingStructure(), floor->getDefaultRoom()->getOwnCeilingPlatform());
    room.setCeilingPlatform(Platform());
    EXPECT_EQ(room.resolveInheritedDefaults(), room.getOwnCeilingPlatform());
}

TEST_F(RoomTest, MaterialSlotsAreTheWallsTheFloorCoveringAndTheCeilingCovering)
{
    Room room(false);
    room.setBasePlanPtr(floor.get());
    room.setWallMaterial(4);
    EXPECT_EQ(room.getMaterial(nullptr, Room::kWallSlot, false, false), 4);
    EXPECT_EQ(room.getMaterial(nullptr, Room::kFloorSlot, false, false), -32768);
    Platform structure;
    std::vector<PlatformLayer> structureLayers(2);
    structureLayers[0].setMaterialIndex(21);
    structureLayers[1].setMaterialIndex(22);
    structure.setLayers(structureLayers);
    floor->getDefaultRoom()->setFloorPlatform(structure);
    floor->getDefaultRoom()->setCeilingPlatform(structure);
    EXPECT_EQ(room.getMaterial(nullptr, Room::kFloorSlot, false, false), 21);
    EXPECT_EQ(room.getMaterial(nullptr, Room::kCeilingSlot, false, false), 22);
    std::vector<RoomLayer> finish(2);
    finish[0].setMaterialIndex(31);
    finish[1].setMaterialIndex(32);
    room.getRoomFloor().replaceLayers(finish);
    room.getRoomCeiling().replaceLayers(finish);
    EXPECT_EQ(room.getMaterial(nullptr, Room::kFloorSlot, false, false), 31);
    EXPECT_EQ(room.getMaterial(nullptr, Room::kCeilingSlot, false, false), 32);
}

TEST_F(RoomTest, ElevationsAddTheFloorDefaultRoomsValues)
{
    floor->getDefaultRoom()->setFloorElevation(false, 10.0);
    floor->getDefaultRoom()->setCeilingHeight(false, 100.0);
    Room room(false);
    room.setType(kLiving);
    room.setBasePlanPtr(floor.get());
    EXPECT_DOUBLE_EQ(room.getFloorElevation(), 10.0);
    EXPECT_DOUBLE_EQ(room.getCeilingElevation(), 110.0);
    room.setFloorLevel(14.0);
    EXPECT_TRUE(room.isFloorLevelExplicit());
    EXPECT_DOUBLE_EQ(room.getOwnFloorElevation(), 4.0);
    EXPECT_DOUBLE_EQ(room.getFloorElevation(), 14.0);
    room.setFloorLevel(10.0);
    EXPECT_FALSE(room.isFloorLevelExplicit());
    room.setCeilingHeight(90.0);
    EXPECT_DOUBLE_EQ(room.getCeilingElevation(), 100.0);
    EXPECT_DOUBLE_EQ(floor->getDefaultRoom()->getCeilingElevation(), 110.0);
}

TEST_F(RoomTest, ACopyHasNewSectionsOfItsOwnAnEmptyLabelLinkAndLeavesTheOriginalAloneWhenDestroyed)
{
    Room* const original = placedRoom(2);
    auto* label = new textObj(document.get());
    floor->getPicture()->addA(label, -1, true);
    original->setRoomText(*label);
    original->setRoomName("Den");
    original->setWallcoverings({Wallcovering(), Wallcovering()});
    original->setOutlineCache({std::make_shared<polyLine>()}, 12.0);
    ASSERT_NE(original->getLinkedObject(), nullptr);

    auto copy = std::unique_ptr<Room>(static_cast<Room*>(original->makeCopy()));
    EXPECT_TRUE(copy->getRoomTextLink().getID().isNoID());
    EXPECT_EQ(copy->getLinkedObject(), nullptr);
    EXPECT_EQ(copy->getRoomName(), "Den");
    ASSERT_EQ(copy->getWallcoverings().size(), 2u);
    EXPECT_EQ(copy->getWallcoverings()[1].getOwnerRoom(), copy.get());
    EXPECT_EQ(original->getWallcoverings()[1].getOwnerRoom(), original);
    EXPECT_EQ(copy->getRoomNumber(), 2);
    EXPECT_EQ(copy->getBasePlanPtr(), floor.get());
    EXPECT_EQ(copy->getOutlineCache().second, 12.0);
    EXPECT_EQ(copy->getOutlineCache().first.size(), 1u);
    ASSERT_EQ(copy->getWallSections().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const RoomWallSection& mine = *copy->getWallSections()[i];
        const RoomWallSection& theirs = *original->getWallSections()[i];
        EXPECT_NE(&mine, &theirs);
        EXPECT_EQ(mine.getWall(), theirs.getWall());
        EXPECT_EQ(mine.getDirection(), theirs.getDirection());
        EXPECT_EQ(mine.getVert(0), theirs.getVert(0));
        EXPECT_EQ(mine.getRoom(), copy.get());
        EXPECT_EQ(theirs.getRoom(), original);
    }

    copy.reset();
    EXPECT_EQ(floor->getRooms().getAt(2), original);
    for (FakeSectionWall& wall : walls)
        EXPECT_EQ(wall.roomSections(0).size(), 1u);
    EXPECT_FALSE(label->hidden());
    EXPECT_NE(original->getLinkedObject(), nullptr);
}

TEST_F(RoomTest, DestroyingARoomTakesItOutOfItsFloorItsSectionsOutOfTheWallsAndItsLabelAway)
{
    Room* const room = placedRoom(1);
    auto* label = new textObj(document.get());
    floor->getPicture()->addA(label, -1, true);
    room->setRoomText(*label);
    const TrelmUUID labelID = label->getID();

    delete room;
    EXPECT_EQ(floor->getRooms().getAt(1), nullptr);
    for (FakeSectionWall& wall : walls)
        EXPECT_TRUE(wall.roomSections(0).empty());
    EXPECT_FALSE(document->getIDManager().isIDGood(labelID));
}

TEST_F(RoomTest, SettingSectionsTakesTheListAndPointsEverySectionAtTheRoom)
{
    Room room(false);
    Room::SectionList sections{std::make_shared<RoomWallSection>(), std::make_shared<RoomWallSection>()};
    const auto first = sections.front();
    room.setWallSections(sections);
    EXPECT_TRUE(sections.empty());
    ASSERT_EQ(room.getWallSections().size(), 2u);
    EXPECT_EQ(room.getWallSections().front(), first);
    EXPECT_EQ(first->getRoom(), &room);
}

TEST_F(RoomTest, TakingGeometryKeepsTheIdentityOfTheSourceAndCopiesSettingsToo)
{
    Room* const source = placedRoom(4);
    source->setStandardArea(200.0);
    source->setReferencePoint({5, 6});
    source->setRoomName("Hall");
    source->setType(kHall);
    source->setOutlineCache({}, 3.0);
    Room target(false);
    target.copyGeometry(*source);
    EXPECT_EQ(target.getRoomNumber(), 4);
    EXPECT_EQ(target.getBasePlanPtr(), floor.get());
    EXPECT_DOUBLE_EQ(target.getStandardArea(), 200.0);
    EXPECT_EQ(target.getReferencePointValue(), location(5, 6));
    EXPECT_EQ(target.getRoomName(), "Hall");
    EXPECT_EQ(target.getRoomType(), kHall);
    EXPECT_EQ(target.getOutlineCache().second, 3.0);
    ASSERT_EQ(target.getWallSections().size(), 3u);
    EXPECT_EQ(target.getWallSections().front()->getRoom(), &target);
    EXPECT_EQ(target.getRoomNumber(), source->getRoomNumber());
    target.setRoomNumber(-1);
}

TEST_F(RoomTest, ALabelLinkToADeletedObjectIsClearedAndReportedOnce)
{
    Room* const room = placedRoom(0);
    room->setType(kKitchen);
    auto* label = new textObj(document.get());
    room->setRoomText(*label);
    label->unManage();
    delete label;
    EXPECT_EQ(room->getLinkedObject(), nullptr);
    EXPECT_EQ(room->getLinkedObject(), nullptr);
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(shown.all().front().mId, 272032275);
    EXPECT_NE(shown.all().front().mMessage.find("Kitchen"), std::string::npos) << shown.all().front().mMessage;
    EXPECT_TRUE(room->getRoomTextLink().getID().isNoID());
}

TEST(Room, PartNamesNameTheMoldingRunsThenTheWallCoveringsAndLeaveOtherIndexesAlone)
{
    Room room(false);
    room.setWallcoverings({Wallcovering()});
    for (const std::int16_t kind : {0, 2}) {
        auto* run = new moldingObject();
        run->setMoldingType(kind);
        room.getMoldings().getMoldings().add(run);
    }
    struct Case
    {
        int index;
        std::string expected;
    };
    for (const Case& c : {Case{0, "Base Molding (Oak)"}, Case{1, "Crown Molding (Oak)"},
                          Case{2, "Wall Covering 1"}, Case{3, "Oak"}, Case{-1, "Oak"}}) {
        std::string text = "Oak";
        room.getPartName(text, c.index);
        EXPECT_EQ(text, c.expected) << c.index;
    }
}

TEST_F(RoomTest, EditableChildrenAreTheWallsOfTheSectionsOnlyForAnEditWithASurface)
{
    Room* const room = placedRoom(0);
    Edit edit;
    std::vector<lobject*> children;
    room->getEditableChildren(edit, children);
    EXPECT_TRUE(children.empty());
}

} // namespace room_test
