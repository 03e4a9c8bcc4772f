#include "source/Document.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/PlanDefaultsOwner.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "source/cadDetail.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using document_test_support::DocumentTest;

class FloorView : public TrelmViewBase
{
public:
    const layerGroup& getLayerGroup() const override { return layerGroup::getDefaultLayerGroup(); }
    layerGroup& getLayerGroup() override { return layerGroup::getDefaultLayerGroup(); }
};

// A wall that counts its invalidations.
class CountedWall : public Wall
{
public:
    explicit CountedWall(std::uint32_t kindBits) { setKindBits(kindBits); }
    void invalidateObject() override { ++invalidations; }
    int invalidations = 0;
};

// A default object that records the versions it is brought up to.
class VersionedDefault : public DefaultObject
{
public:
    VersionedDefault(int tag, std::vector<std::pair<int, int>>& updates) : mTag(tag), mUpdates(updates) {}
    std::int16_t which() const override { return 9001; }
    baseIOStream& write(baseIOStream& stream) override { return stream; }
    baseIOStream& read(baseIOStream& stream) override { return stream; }
    void updateForVersion(int version) override { mUpdates.emplace_back(mTag, version); }

private:
    int mTag;
    std::vector<std::pair<int, int>>& mUpdates;
};

// An object with a font of its own, or without one.
class LetteredObject : public cabinet
{
public:
    LetteredObject(const std::string& fontName, bool carriesFont)
        : mFont(fontName, false, false, false, false, 1), mCarriesFont(carriesFont)
    {
    }
    bool hasFontObj() const override { return mCarriesFont; }
    const fontObj& getFontObj() const override { return mFont; }
    void setFontObj(const fontObj& font) override { mFont = font; }

private:
    fontObj mFont;
    bool mCarriesFont;
};

// An object in a wall's opening list that answers a type code and counts its updates.
class CountedOpening : public cabinet
{
public:
    CountedOpening(std::int16_t typeCode, int& updates) : mTypeCode(typeCode), mUpdates(updates) {}
    std::int16_t which() const override { return mTypeCode; }
    short updateObject(short) override
    {
        ++mUpdates;
        return 0;
    }

private:
    std::int16_t mTypeCode;
    int& mUpdates;
};

class DocumentFloorsTest : public DocumentTest
{
protected:
    DocumentFloorsTest() : document(documentWithInfo()) {}

    plan& addFloor(std::int32_t number)
    {
        auto floor = std::make_shared<plan>(*document);
        document->setFloor(number, floor);
        return *floor;
    }

    void addFloors(std::initializer_list<std::int32_t> numbers)
    {
        for (std::int32_t number : numbers)
            addFloor(number);
    }

    std::vector<int> walkedFloors() const
    {
        std::vector<int> walked;
        document->forEachFloor([&walked](plan& floor) { walked.push_back(floor.getFloorNumber()); });
        return walked;
    }

    std::shared_ptr<Document> document;
};

TEST_F(DocumentFloorsTest, WalksVisitTheExistingFloorsInAscendingOrder)
{
    addFloors({3, 1});
    EXPECT_EQ(walkedFloors(), (std::vector<int>{1, 3}));
    EXPECT_EQ(document->getFloors().size(), 4U);
    for (int number : {-1, 0, 2, 4})
        EXPECT_EQ(document->getFloorPlan(number), nullptr) << number;
}

TEST_F(DocumentFloorsTest, FloorNumbersOutsideTheWalkableRangeAreRefused)
{
    for (std::int32_t number : {-1, -32768, 32767, 1000000})
        EXPECT_THROW(document->setFloor(number, std::make_shared<plan>(*document)), ArtException) << number;
    EXPECT_TRUE(document->getFloors().empty());

    addFloor(Document::kMaxFloorNumber);
    EXPECT_EQ(walkedFloors(), (std::vector<int>{32766}));
}

TEST_F(DocumentFloorsTest, PlacingAFloorGrowsTheTableAndEmptyingNeverShrinksIt)
{
    addFloors({0, 1});
    plan& fifth = addFloor(5);
    EXPECT_EQ(document->getFloors().size(), 6U);
    for (int number : {2, 3, 4})
        EXPECT_EQ(document->getFloorPlan(number), nullptr) << number;
    EXPECT_EQ(document->getFloorPlan(5), &fifth);
    EXPECT_EQ(fifth.getFloorNumber(), 5);

    document->setFloor(5, nullptr);
    EXPECT_EQ(document->getFloors().size(), 6U);
    EXPECT_EQ(walkedFloors(), (std::vector<int>{0, 1}));
}

TEST_F(DocumentFloorsTest, MovingAFloorRenumbersItAndSetsTheFoundationFlagOnlyAtZero)
{
    plan& moved = addFloor(3);
    addFloor(1);
    std::int32_t const modified = document->getModifiedCount();

    document->moveFloor(nullptr, 3, 0);
    EXPECT_EQ(document->getFloorPlan(0), &moved);
    EXPECT_EQ(document->getFloorPlan(3), nullptr);
    EXPECT_EQ(moved.getFloorNumber(), 0);
    EXPECT_TRUE(moved.getRoomFlags() & plan::kFoundationFlag);
    EXPECT_GT(document->getModifiedCount(), modified);

    document->moveFloor(nullptr, 0, 1); // replaces the floor at 1
    EXPECT_EQ(document->getFloorPlan(1), &moved);
    EXPECT_EQ(walkedFloors(), (std::vector<int>{1}));
    EXPECT_FALSE(moved.getRoomFlags() & plan::kFoundationFlag);
}

TEST_F(DocumentFloorsTest, FloorNamesCarryTheirOrdinalSuffix)
{
    struct Case {
        std::int32_t number;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{1, "1st Floor"},
                                           {2, "2nd Floor"},
                                           {3, "3rd Floor"},
                                           {4, "4th Floor"},
                                           {11, "11th Floor"},
                                           {12, "12th Floor"},
                                           {13, "13th Floor"},
                                           {21, "21st Floor"},
                                           {22, "22nd Floor"},
                                           {101, "101st Floor"},
                                           {111, "111th Floor"},
                                           {112, "112th Floor"},
                                           {0, "Foundation"}})
        EXPECT_EQ(document->getFloorName(c.number, true), c.name) << c.number;
    EXPECT_EQ(document->getFloorNumberText(22, false), "22nd");
}

TEST_F(DocumentFloorsTest, TheAtticIsNamedAndFoundOnlyAsAnAttic)
{
    addFloors({0, 1, 2});
    addFloor(3).setRoomFlag(plan::kAtticFlag, true);
    EXPECT_EQ(document->getFloorName(3, true), "Attic");
    EXPECT_EQ(document->getFloorName(3, false), "3rd Floor");
    EXPECT_EQ(document->findAtticFloor(), document->getFloorPlan(3));
    EXPECT_EQ(document->findTopLivingFloor(), document->getFloorPlan(2));
}

TEST_F(DocumentFloorsTest, TheNearestFloorIsSoughtDownwardsAboveTheFirstFloorElseUpwards)
{
    addFloors({0, 2, 4});
    struct Case {
        std::int32_t number;
        int nearest; // -1: none
    };
    for (const Case& c : std::vector<Case>{{5, 4}, {4, 2}, {3, 2}, {2, 0}, {1, 0}, {0, 2}}) {
        plan* found = document->findNearestFloor(c.number);
        EXPECT_EQ(found, c.nearest < 0 ? nullptr : document->getFloorPlan(c.nearest)) << c.number;
    }
    document->setFloor(0, nullptr);
    EXPECT_EQ(document->findNearestFloor(2), nullptr);
}

TEST_F(DocumentFloorsTest, NormalisingLeavesTheFoundationAtZeroAndTheAtticOnTop)
{
    addFloors({0, 1, 2});
    for (int number : {1, 2})
        document->getFloorPlan(number)->setRoomFlag(plan::kAtticFlag | plan::kFoundationFlag, true);
    document->normaliseFloorFlags();
    EXPECT_EQ(document->getFloorPlan(0)->getRoomFlags(), plan::kFoundationFlag);
    EXPECT_EQ(document->getFloorPlan(1)->getRoomFlags(), 0);
    EXPECT_EQ(document->getFloorPlan(2)->getRoomFlags(), plan::kAtticFlag);
}

TEST_F(DocumentFloorsTest, SteppingTheViewMovesBetweenExistingFloorsOnly)
{
    addFloors({0, 1, 2});
    FloorView view;
    document->setViewFloor(1, 0, view, false);
    EXPECT_EQ(view.getBasePlanPtr(), document->getFloorPlan(1));

    EXPECT_TRUE(document->stepViewFloor(view, 1));
    EXPECT_EQ(view.getBasePlanPtr(), document->getFloorPlan(2));
    EXPECT_EQ(view.getReferenceFloor(), 1);

    EXPECT_FALSE(document->stepViewFloor(view, 1));
    EXPECT_EQ(view.getBasePlanPtr(), document->getFloorPlan(2));
    EXPECT_EQ(view.getReferenceFloor(), 1);

    EXPECT_TRUE(document->stepViewFloor(view, 0)); // back to the reference floor
    EXPECT_EQ(view.getBasePlanPtr(), document->getFloorPlan(1));
    EXPECT_EQ(view.getReferenceFloor(), 2);
}

TEST_F(DocumentFloorsTest, SettingTheViewFloorOutsideTheTableChangesNothing)
{
    addFloors({0, 2});
    FloorView view;
    document->setViewFloor(0, 0, view, false);
    document->setViewFloor(3, 5, view, false);
    document->setViewFloor(-1, 5, view, false);
    EXPECT_EQ(view.getBasePlanPtr(), document->getFloorPlan(0));
    EXPECT_EQ(view.getReferenceFloor(), 0);

    document->setViewFloor(1, 2, view, false); // an empty number still sets the reference
    EXPECT_EQ(view.getBasePlanPtr(), document->getFloorPlan(0));
    EXPECT_EQ(view.getReferenceFloor(), 2);
}

TEST_F(DocumentFloorsTest, OnlyFencesAreRedrawnOnEveryFloor)
{
    std::vector<CountedWall*> walls;
    for (std::int32_t number : {0, 2}) {
        plan& floor = addFloor(number);
        for (std::uint32_t bits : {0x2000U, 0x4000U, 0x1000U})
            floor.getWalls().add(walls.emplace_back(new CountedWall(bits)));
    }
    document->invalidateAllFences();
    std::vector<int> counts;
    for (CountedWall* wall : walls)
        counts.push_back(wall->invalidations);
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 0, 1, 1, 0}));
}

TEST_F(DocumentFloorsTest, UpToDateBitsNeedPlanInformation)
{
    std::shared_ptr<Document> bare = Document::create();
    bare->setStatusBit0();
    EXPECT_FALSE(bare->isGenInfoStatusBit0Clear());
    EXPECT_FALSE(bare->isStatusBit1Clear());
    EXPECT_FALSE(bare->isStatusBit2Clear());

    document->clearPlanInfoStatus();
    document->updatePlanInfoStatus();
    EXPECT_TRUE(document->isGenInfoStatusBit0Clear());
    EXPECT_TRUE(document->isStatusBit1Clear());
    EXPECT_TRUE(document->isStatusBit2Clear());
    document->setStatusBit0();
    document->setStatusBit1();
    document->setStatusBit2();
    EXPECT_FALSE(document->isGenInfoStatusBit0Clear());
    EXPECT_FALSE(document->isStatusBit1Clear());
    EXPECT_FALSE(document->isStatusBit2Clear());
}

TEST_F(DocumentFloorsTest, TypedCadDetailsAreGatheredOnTheFirstFloor)
{
    addFloors({0, 2});
    std::vector<cadDetail*> details;
    for (std::int32_t number : {0, 2})
        for (std::int16_t type : {1, 2, 4})
            document->getFloorPlan(number)->addCadDetail(details.emplace_back(new cadDetail(type)));
    document->gatherTypedCadDetails(); // no first floor: nothing moves
    EXPECT_EQ(document->getFloorPlan(0)->getCadDetails().getCount(), 3);

    plan& first = addFloor(1);
    document->gatherTypedCadDetails();
    for (std::size_t moved : {1, 2, 4, 5})
        EXPECT_EQ(details[moved]->getBasePlanPtr(), &first) << moved;
    EXPECT_NE(document->getFloorPlan(0)->getCadDetails().indexOf(details[0]), -1);
    EXPECT_NE(document->getFloorPlan(2)->getCadDetails().indexOf(details[3]), -1);
    EXPECT_EQ(first.getCadDetails().getCount(), 4);
}

TEST_F(DocumentFloorsTest, ANewDocumentHidesItsLayersClearsItsClientAndUpdatesItsDefaults)
{
    installStandardLayerLookup(); // the layer set resolves the layers it hides
    addFloor(1);
    genPlanInfo& info = *document->getGenInfo();
    std::vector<std::pair<int, int>> updates;
    info.getDefaults().setDefaultObject(static_cast<DefaultObjectType>(5), new VersionedDefault(5, updates));
    info.getDefaults().setDefaultObject(static_cast<DefaultObjectType>(0), new VersionedDefault(0, updates));
    info.getClientInfo().setUserName("Bob Client");
    layerSet& active = document->getLayerSet();
    active.getLayer(LayerID(1)).setLayerSpecDisplayed(true);

    document->prepareNewDocumentDefaults(1700);

    EXPECT_FALSE(active.getLayer(LayerID(1)).getLayerSpecDisplayed());
    EXPECT_TRUE(info.getClientInfo().isEmpty());
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{0, 1700}, {5, 1700}}));
}

TEST_F(DocumentFloorsTest, MissingFontsAreGatheredOnceAndReplacedWhereTheObjectCarriesThem)
{
    LetteredObject first("Gothic", true);
    LetteredObject second("Gothic", true);
    LetteredObject other("Serif", true);
    LetteredObject plain("Gothic", false);
    std::set<fontObj> fonts;
    for (LetteredObject* object : {&first, &second, &other, &plain})
        Document::collectFontInUse(object, fonts);
    ASSERT_EQ(fonts.size(), 2U);
    EXPECT_EQ(fonts.begin()->getName(), "Gothic");

    std::map<fontObj, fontObj> const replacements{
        {fontObj("Gothic", false, false, false, false, 1), fontObj("Sans", false, false, false, false, 1)}};
    for (LetteredObject* object : {&first, &other, &plain})
        Document::replaceMissingFont(object, replacements);
    EXPECT_EQ(first.getFontObj().getName(), "Sans");
    EXPECT_EQ(other.getFontObj().getName(), "Serif");
    EXPECT_EQ(plain.getFontObj().getName(), "Gothic");
}

TEST_F(DocumentFloorsTest, RaisingWallHeightsMovesOnlyKindFiveRecordsFromTheFloorUp)
{
    std::vector<Wall*> walls;
    for (std::int32_t number : {0, 1, 2}) {
        auto* wall = walls.emplace_back(new Wall());
        wall->getWallHighs().push_back(WallHigh::makeWallHigh(WallHigh::kNoMergeBase, 100.0, 0, 0.0, 10.0));
        wall->getWallHighs().back().setWallHighHeight(1, 110.0);
        wall->getWallHighs().push_back(WallHigh::makeWallHigh(WallHigh::kTop, 100.0, 0, 0.0, 10.0));
        addFloor(number).getWalls().add(wall);
    }
    document->raiseWallHeights(1, 12.0);
    const std::vector<std::vector<double>> expected{{100, 110, 100}, {112, 122, 100}, {112, 122, 100}};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const WallHighList& highs = walls[i]->getWallHighs();
        EXPECT_EQ((std::vector<double>{highs[0].getHeight(0), highs[0].getHeight(1), highs[1].getHeight(0)}),
                  expected[i])
            << "floor " << i;
    }
}

TEST_F(DocumentFloorsTest, UpdatingTheDoorsOfAFloorUpdatesOnlyItsDoors)
{
    int doorUpdates = 0;
    int windowUpdates = 0;
    plan& floor = addFloor(1);
    for (int i = 0; i < 2; ++i) {
        auto* wall = new Wall();
        wall->addOpening(std::make_unique<CountedOpening>(9, doorUpdates));
        wall->addOpening(std::make_unique<CountedOpening>(10, windowUpdates));
        floor.getWalls().add(wall);
    }
    Document::updateDoorsOfFloor(floor);
    EXPECT_EQ(doorUpdates, 2);
    EXPECT_EQ(windowUpdates, 0);
}

} // namespace
