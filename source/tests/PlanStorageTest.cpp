#include "source/Plan.h"

#include "ZKCommon/Error/ArtException.h"
#include "source/FreePlanObject.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "source/cadDetail.h"
#include "source/door.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A wall that could have a parent.
class FreeWall : public Wall
{
public:
    bool canHaveParent() const override { return true; }
};

class PlanStorageTest : public document_test_support::DocumentTest
{
protected:
    PlanStorageTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document)), other(*document)
    {
    }

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
    plan other;
};

TEST_F(PlanStorageTest, CabinetsAndDetailsTakeTheFirstFreeSlot)
{
    EXPECT_EQ(floor->addCabinet(nullptr), -1);
    auto* a = new cadDetail();
    auto* b = new cadDetail();
    auto* c = new cadDetail();
    floor->setCadDetailAt(0, a);
    floor->setCadDetailAt(2, b);
    EXPECT_EQ(floor->addCadDetail(c), 1);
    EXPECT_EQ(c->getIndex(), 1);
    EXPECT_EQ(floor->removeCadDetail(c), 1);
    EXPECT_EQ(floor->removeCadDetail(c), -1);
    delete c;
}

TEST_F(PlanStorageTest, AnIndexedObjectIsStoredOnce)
{
    auto* corner = new Wall();
    EXPECT_EQ(floor->addIndexedObject(corner), 0);
    EXPECT_EQ(floor->addIndexedObject(corner), 0);
    EXPECT_EQ(floor->getIndexedObjects().getCount(), 1);
    EXPECT_EQ(floor->removeIndexedObject(corner), 0);
    delete corner;
}

// Numbers of cabinets of one group before and after numbering (-1: none).
TEST_F(PlanStorageTest, CabinetNumbering)
{
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> before;
        std::vector<std::int32_t> after;
        std::vector<long> reported;
    };
    const std::vector<Case> cases = {
        {"numbered ones keep theirs", {3, -1, -1}, {3, 0, 1}, {}},
        {"all unnumbered", {-1, -1}, {0, 1}, {}},
        {"a corrupt number counts as none", {2147483647, -1}, {0, 1}, {314009902}},
    };
    for (const Case& c : cases) {
        model_test_support::ShownMessages reports;
        plan cabinets(*document);
        std::vector<cabinet*> items;
        for (std::int32_t number : c.before) {
            items.push_back(new cabinet(0));
            items.back()->setNumber(number);
            cabinets.addCabinet(items.back());
        }
        cabinets.numberCabinets();
        std::vector<std::int32_t> numbers;
        for (cabinet* item : items)
            numbers.push_back(item->getNumber());
        EXPECT_EQ(numbers, c.after) << c.name;
        EXPECT_EQ(document_test_support::internalErrors(reports), c.reported) << c.name;
    }
}

TEST_F(PlanStorageTest, TheTwoNumberingGroupsCountApart)
{
    auto* base = new cabinet(0);
    auto* shelf = new cabinet(3);
    floor->addCabinet(base);
    floor->addCabinet(shelf);
    floor->numberCabinets();
    EXPECT_EQ(base->getNumber(), 0);
    EXPECT_EQ(shelf->getNumber(), 0);
}

TEST_F(PlanStorageTest, OlderFilesKeepOneDefaultObjectOfEachKind)
{
    auto* first = new door(0);
    auto* second = new door(0);
    auto* interior = new door(3);
    floor->addDistinctObject(first, false);
    floor->addDistinctObject(second, false);
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{314007701});
    floor->addDistinctObject(interior, true);
    EXPECT_EQ(floor->getLegacyDefaults(), (std::list<lobject*>{second, interior}));
    ASSERT_NE(floor->getSetAsideObjects(), nullptr);
    EXPECT_TRUE(floor->getSetAsideObjects()->contains(first));
    EXPECT_EQ(floor->getLegacyDefaultKinds(), std::set<int>{2});

    auto* late = new door(4); // its kind is final now
    floor->addDistinctObject(late, true);
    EXPECT_TRUE(floor->getSetAsideObjects()->contains(late));
}

TEST_F(PlanStorageTest, DefaultKindsOfObjects)
{
    Wall fence;
    fence.setKindBits(0x2000);
    Wall deckRailing;
    deckRailing.setDeckRailing(true);
    Wall plain;
    EXPECT_EQ(plan::getDefaultKindOf(fence), 15);
    EXPECT_EQ(plan::getDefaultKindOf(deckRailing), 23);
    EXPECT_EQ(plan::getDefaultKindOf(plain), 0);
    EXPECT_EQ(plan::getDefaultKindOf(door(1)), 1);
    EXPECT_EQ(plan::getDefaultKindOf(door(2)), 2);
    EXPECT_EQ(plan::getDefaultKindOf(cabinet(4)), 33);
    EXPECT_EQ(plan::getDefaultKindOf(cabinet(10)), 0);
}

TEST_F(PlanStorageTest, CadPlansOfAFloor)
{
    cadPlan& first = floor->insertCadPlan(std::make_unique<model_test_support::EmptyCadPlan>(*document), true);
    EXPECT_EQ(first.getCadPlanID(), 1);
    EXPECT_EQ(floor->getAvailableCadPlanID(), 2);
    EXPECT_THROW(floor->insertCadPlan(nullptr, true), ArtException);
    EXPECT_EQ(floor->getCadPlans().size(), 1U);
    std::unique_ptr<cadPlan> released = floor->releaseCadPlan(first);
    EXPECT_EQ(released.get(), &first);
    EXPECT_TRUE(floor->getCadPlans().empty());
}

TEST_F(PlanStorageTest, TypedMovesTakeDetailsOfTypes2To4)
{
    auto* kept = new cadDetail(1);
    auto* moved = new cadDetail(3);
    floor->addCadDetail(kept);
    floor->addCadDetail(moved);
    other.addCadDetail(new cadDetail(0));
    floor->moveCadDetailsTo(other, true);
    EXPECT_EQ(moved->getBasePlanPtr(), &other);
    EXPECT_EQ(moved->getIndex(), 1);
    EXPECT_EQ(floor->getCadDetails().indexOf(kept), 0);
    EXPECT_EQ(floor->getCadDetails().indexOf(moved), -1);

    other.addCadDetail(new cadDetail(2));
    floor->takeCadDetailsOfType2(other);
    EXPECT_EQ(floor->getCadDetails().getCount(), 2);
    EXPECT_EQ(other.getCadDetails().getCount(), 2);
}

TEST_F(PlanStorageTest, MarkedWallsAreDeletedAndOwnedObjectsJoinTheFloor)
{
    auto* marked = new Wall();
    marked->setMarkedForDeletion(true);
    auto* kept = new Wall();
    floor->getWalls().add(marked);
    floor->getWalls().add(kept);
    floor->deleteMarkedWalls();
    EXPECT_EQ(floor->getWalls().getCount(), 2);
    EXPECT_EQ(floor->getWalls().getAt(0), nullptr);

    auto* owned = new Wall();
    floor->addOwnedObject(owned);
    floor->addOwnedObject(nullptr);
    EXPECT_EQ(floor->getOwnedObjects(), std::vector<lobject*>{owned});
    EXPECT_EQ(owned->getBasePlanPtr(), floor.get());
    EXPECT_EQ(floor->getOwnedObject(0), owned);
    EXPECT_EQ(floor->getOwnedObject(1), nullptr);
    EXPECT_EQ(floor->getOwnedObject(-1), nullptr);
    floor->removeOwnedObject(owned);
    EXPECT_TRUE(floor->getOwnedObjects().empty());
    delete owned;
}

TEST_F(PlanStorageTest, FreeObjectsAreHeldOnceReleasedAndMoved)
{
    Wall bound;
    FreeWall loose;
    FreeWall other2;
    floor->addFreeObject(&bound, 7);
    floor->addFreeObject(&loose, 7);
    floor->addFreeObject(&loose, 8);
    floor->addFreeObject(&other2, 9);
    ASSERT_EQ(floor->getFreeObjects().size(), 2U);
    FreePlanObject* const hold = floor->getFreeObjects().front().get();
    EXPECT_EQ(hold->getObject(), &loose);
    EXPECT_EQ(hold->getPlan(), floor.get());
    EXPECT_EQ(hold->getValue(), 7);
    EXPECT_TRUE(hold->getFlag());

    floor->moveFreeObjectTo(other, hold);
    EXPECT_EQ(floor->getFreeObjects().size(), 1U);
    ASSERT_EQ(other.getFreeObjects().size(), 1U);
    EXPECT_EQ(other.getFreeObjects().front().get(), hold);
    EXPECT_EQ(hold->getPlan(), &other);

    floor->removeFreeObject(&loose); // held by the other floor now
    EXPECT_TRUE(floor->getReleasedFreeObjects().empty());
    floor->removeFreeObject(&other2);
    EXPECT_TRUE(floor->getFreeObjects().empty());
    ASSERT_EQ(floor->getReleasedFreeObjects().size(), 1U);
    EXPECT_EQ(floor->getReleasedFreeObjects().front()->getObject(), &other2);

    floor->clearContents();
    EXPECT_TRUE(floor->getReleasedFreeObjects().empty());
    other.clearContents();
    EXPECT_TRUE(other.getFreeObjects().empty());
}

} // namespace
