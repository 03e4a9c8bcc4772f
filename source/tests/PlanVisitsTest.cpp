#include "source/Plan.h"

#include "ZKModel/CAD/CADObject.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class BlockCabinet : public cabinet
{
public:
    bool isArchitecturalBlock() const override { return true; }
};

// A room that a pick finds when the point lies within its square of side 10 whose left side starts at x.
class SquareRoom : public Room
{
public:
    SquareRoom(double x, std::int16_t type) : Room(false), mLeft(x) { setRoomType(type); }

    void findObject(const FindInfoParameters& search, FindInfoResult& result) const override
    {
        const location& at = search.mLocation;
        if (at.pGetx() >= mLeft && at.pGetx() <= mLeft + 10.0 && at.pGety() >= 0.0 && at.pGety() <= 10.0)
            result.mDistance = 0.0;
    }

private:
    double mLeft;
};

// An object with 3-D faces on a chosen layer.
class FacedObject : public cabinet, public FaceObject
{
public:
    explicit FacedObject(LayerID layer, bool included = true) : mLayer(layer), mIncluded(included) {}

    void setValid3D(bool valid) override { applyValid3D(valid); }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
    bool includeInTemporaryFaces() const override { return mIncluded; }
    LayerID getRawLayerIndex() const override { return mLayer; }
    void setRawLayerIndex(LayerID layer) override { mLayer = layer; }

private:
    LayerID mLayer;
    bool mIncluded;
};

// An architectural block over the members it is given (the test keeps them).
class TestBlock : public cabinet, public ArchitecturalBlock
{
public:
    bool isArchitecturalBlock() const override { return true; }
    ArchitecturalBlockComponent* getArchitecturalBlockComponent() override { return this; }
    const ArchitecturalBlockComponent* getArchitecturalBlockComponent() const override { return this; }
    lobject& getComponentObject() override { return *this; }
    bool partsUseBlockAppearance() const override { return false; }
    LayerID getBlockLayerIndex() const override { return LayerID(0); }
    std::vector<lobject*> getCabinetMembers() const override { return members; }
    std::vector<ArchitecturalBlockComponent*> getComponentMembers() const override { return components; }

    std::vector<lobject*> members;
    std::vector<ArchitecturalBlockComponent*> components;
};

// A CAD object that can belong to a block.
class CadPart : public cad_object_test_support::PlainCADObject, public ArchitecturalBlockComponent
{
public:
    lobject& getComponentObject() override { return *this; }
};

// An object that can stand free on a floor.
class FreeStanding : public cabinet
{
public:
    bool canHaveParent() const override { return true; }
};

class PlanVisitsTest : public document_test_support::DocumentTest
{
protected:
    // A new floor's picture holds its sheet frame; its objects are named "picture".
    PlanVisitsTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document))
    {
        installStandardLayerLookup(); // picks and layer tests resolve the objects' layers
        for (CADObject* object : floor->getPicture()->getCADList())
            if (object != nullptr)
                names[object] = "picture";
    }

    template <class Object>
    Object* named(Object* object, const std::string& name)
    {
        names[object] = name;
        return object;
    }

    std::vector<std::string> visitedNames()
    {
        std::vector<std::string> visited;
        floor->visitObjects([this, &visited](lobject* object) { visited.push_back(names.at(object)); });
        return visited;
    }

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
    std::map<const lobject*, std::string> names;
};

TEST_F(PlanVisitsTest, ANewFloorVisitsOnlyItsPicture)
{
    EXPECT_EQ(visitedNames(), std::vector<std::string>{"picture"});
    std::vector<lobject*> all{nullptr, nullptr};
    floor->getAllObjects(all);
    EXPECT_EQ(all.size(), 1U);
}

TEST_F(PlanVisitsTest, ContainersAreVisitedInTheFixedOrderSkippingEmptySlots)
{
    // Added in the reverse of the visiting order, with an empty slot among the walls and the rooms.
    floor->addOwnedObject(named(new Wall(), "owned"));
    floor->addIndexedObject(named(new Wall(), "indexed"));
    floor->getElectricals().push_back(named(new Wall(), "electrical"));
    floor->getRooms().add(nullptr);
    floor->getRooms().add(named(new Room(false), "room"));
    floor->addCabinet(named(new BlockCabinet(), "block"));
    floor->addCabinet(named(new cabinet(), "cabinet"));
    floor->getWalls().add(named(new Wall(), "wall 1"));
    floor->getWalls().add(nullptr);
    floor->getWalls().add(named(new Wall(), "wall 2"));

    std::vector<std::string> const order{"wall 1", "wall 2", "cabinet", "block", "electrical", "indexed", "owned",
                                         "room",   "picture"};
    EXPECT_EQ(visitedNames(), order);

    std::vector<lobject*> all;
    floor->getAllObjects(all);
    std::vector<std::string> collected;
    for (lobject* object : all)
        collected.push_back(names.at(object));
    EXPECT_EQ(collected, order);
}

TEST_F(PlanVisitsTest, ARoomIsFoundAroundAPointWhenItHasATypeOrAnyRoomWillDo)
{
    floor->getRooms().add(nullptr);
    Room* typed = named(new SquareRoom(0.0, 1), "typed");
    floor->getRooms().add(typed);
    Room* untyped = named(new SquareRoom(20.0, 0), "untyped");
    floor->getRooms().add(untyped);
    ASSERT_NE(typed->getRoomType(), 0);
    ASSERT_EQ(untyped->getRoomType(), 0);

    struct Case
    {
        location at;
        bool anyRoom;
        Room* expected;
    };
    for (const Case& c : {Case{{5.0, 5.0}, false, typed}, Case{{25.0, 5.0}, false, nullptr},
                          Case{{25.0, 5.0}, true, untyped}, Case{{15.0, 5.0}, true, nullptr}})
        EXPECT_EQ(floor->findRoomAt(c.at, c.anyRoom), c.expected) << c.at.pGetx() << " " << c.anyRoom;
}

TEST_F(PlanVisitsTest, OnlyFaceObjectsThatBuildFacesOnShownLayersAreCollected)
{
    layerSet layers = floor->getLayerSet();
    ASSERT_GE(std::distance(layers.begin(), layers.end()), 2);
    auto shownLayer = layers.begin();
    auto hiddenLayer = std::next(shownLayer);
    shownLayer->second->setLayerSpecDisplayed(true);
    hiddenLayer->second->setLayerSpecDisplayed(false);

    auto* shown = new FacedObject(shownLayer->first);
    auto* hidden = new FacedObject(hiddenLayer->first);
    auto* notBuilt = new FacedObject(shownLayer->first, false);
    auto* suppressed = new FacedObject(shownLayer->first);
    suppressed->setSuppressPlanNotification(true);
    auto* faceless = new cabinet();
    for (cabinet* item : std::vector<cabinet*>{shown, hidden, notBuilt, suppressed, faceless})
        floor->addCabinet(item);
    floor->addOwnedObject(new FacedObject(shownLayer->first));
    lobject* owned = floor->getOwnedObjects().back();

    std::set<FaceObject*> collected;
    floor->collectShownFaceObjects(collected, layers);
    EXPECT_EQ(collected, (std::set<FaceObject*>{shown, dynamic_cast<FaceObject*>(owned)}));
}

// Block B holds block C and a cabinet, and a CAD part; C holds a cabinet and a CAD part of its own.
TEST_F(PlanVisitsTest, EachKindOfVisitWalksTheFloorAndItsBlocksItsOwnWay)
{
    auto* outer = named(new TestBlock(), "B");
    TestBlock inner;
    cabinet innerCabinet;
    CadPart innerPart;
    cabinet outerCabinet;
    CadPart outerPart;
    FreeStanding free;
    named(&inner, "C");
    named(&innerCabinet, "C cabinet");
    named(&innerPart, "C part");
    named(&outerCabinet, "B cabinet");
    named(&outerPart, "B part");
    named(&free, "free");
    inner.members = {&innerCabinet, &innerPart};
    outer->members = {&inner, &outerCabinet};
    outer->components = {&outerPart};
    floor->addCabinet(outer);
    floor->getWalls().add(named(new Wall(), "wall"));
    floor->getRooms().add(named(new Room(false), "room"));
    floor->addFreeObject(&free, 0);
    floor->insertCadPlan(std::make_unique<model_test_support::EmptyCadPlan>(*document), true);

    std::vector<std::string> const shallow{"wall", "B", "room", "picture"};
    std::vector<std::string> const deep{"wall", "B",    "C",       "C cabinet", "C part", "B cabinet",
                                        "B part", "room", "picture", "free"};
    using Kind = plan::ObjectVisitKind;
    for (auto [kind, expected] : {std::pair{Kind::BoundCall, shallow}, std::pair{Kind::MemberFunction, shallow},
                                  std::pair{Kind::Function, shallow}, std::pair{Kind::FreeFunction, deep},
                                  std::pair{Kind::DeepBoundCall, deep}, std::pair{Kind::ObjectFunction, deep}}) {
        std::vector<std::string> visited;
        floor->visitAllObjects([&](lobject* object) { visited.push_back(names.at(object)); }, kind);
        EXPECT_EQ(visited, expected) << static_cast<int>(kind);
    }
    floor->removeFreeObject(&free);
}

TEST_F(PlanVisitsTest, ElevationDimensionsTakeEachGroupOfTheFloorWithoutEmptySlots)
{
    floor->getWalls().add(named(new Wall(), "wall"));
    floor->getWalls().add(nullptr);
    floor->addCabinet(named(new cabinet(), "cabinet"));
    floor->getRooms().add(named(new Room(false), "room"));
    floor->getElectricals().push_back(named(new Wall(), "electrical"));
    const auto namesOf = [this](PlanDLLInterface::DimensionGroup group) {
        std::vector<std::string> found;
        for (lobject* object : floor->getDimensionGroupObjects(group))
            found.push_back(names.at(object));
        return found;
    };
    using Group = PlanDLLInterface::DimensionGroup;
    EXPECT_EQ(namesOf(Group::kWalls), std::vector<std::string>{"wall"});
    EXPECT_EQ(namesOf(Group::kCabinets), std::vector<std::string>{"cabinet"});
    EXPECT_EQ(namesOf(Group::kRooms), std::vector<std::string>{"room"});
    EXPECT_EQ(namesOf(Group::kElectrical), std::vector<std::string>{"electrical"});
    EXPECT_TRUE(namesOf(Group::kOpenings).empty());
}

} // namespace
