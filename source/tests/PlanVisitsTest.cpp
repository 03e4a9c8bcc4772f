#include "source/Plan.h"

#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class BlockCabinet : public cabinet
{
public:
    bool isArchitecturalBlock() const override { return true; }
};

class PlanVisitsTest : public document_test_support::DocumentTest
{
protected:
    // A new floor's picture holds its sheet frame; its objects are named "picture".
    PlanVisitsTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document))
    {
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

} // namespace
