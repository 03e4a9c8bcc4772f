#include "source/Plan.h"
#include "source/GenPlanInfo.h"

#include "ZKCommon/Error/ArtException.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "source/cadDetail.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plan_test {

// Deleted objects write their name into one log, so the order of deletion shows.
std::vector<std::string>& deletions()
{
    static std::vector<std::string> log;
    return log;
}

template <class Base>
class Logged : public Base
{
public:
    template <class... Args>
    explicit Logged(std::string name, Args... args) : Base(args...), mName(std::move(name))
    {
    }
    ~Logged() override { deletions().push_back(mName); }

private:
    std::string mName;
};

class PlanTest : public document_test_support::DocumentTest
{
protected:
    PlanTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document)) { deletions().clear(); }

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
};

TEST_F(PlanTest, ANewFloorHasNoNumberAndItsDefaultRoomAndPicture)
{
    EXPECT_EQ(floor->getFloorNumber(), -1);
    EXPECT_EQ(floor->which(), 30);
    EXPECT_TRUE(floor->areRoomsOutOfDate());
    EXPECT_TRUE(floor->isCabinetLayoutDirty());
    EXPECT_FALSE(floor->isBoundsCacheValid());
    EXPECT_TRUE(floor->areRoomAreasShown());
    EXPECT_TRUE(floor->getRooms().empty());
    EXPECT_TRUE(floor->getWalls().empty());
    EXPECT_TRUE(floor->getCabinets().empty());
    EXPECT_TRUE(floor->getCadPlans().empty());
    EXPECT_EQ(floor->getAvailableCadPlanID(), 1);
    ASSERT_NE(floor->getDefaultRoom(), nullptr);
    EXPECT_EQ(floor->getDefaultRoom()->getBasePlanPtr(), floor.get());
    EXPECT_TRUE(floor->getDefaultRoom()->isFloorDefault());
    EXPECT_NE(floor->getPicture(), nullptr);
    EXPECT_EQ(&floor->getLayerGroup(), &static_cast<CommonDocumentInterface&>(*document).getLayerGroup());
}

TEST_F(PlanTest, NumberingAFloorNumbersItsCadDetails)
{
    auto* first = new cadDetail();
    auto* second = new cadDetail();
    floor->addCadDetail(first);
    floor->addCadDetail(second);
    floor->setFloorNumber(3);
    EXPECT_EQ(floor->getFloorNumber(), 3);
    EXPECT_EQ(first->getFloorNumber(), 3);
    EXPECT_EQ(second->getFloorNumber(), 3);
}

TEST_F(PlanTest, ClearingDeletesInTheFixedOrderAndKeepsDefaultRoomAndPicture)
{
    Room* const defaultRoom = floor->getDefaultRoom();
    picture* const drawing = floor->getPicture();
    floor->getRooms().add(new Logged<Room>("room", false));
    floor->getWalls().add(new Logged<Wall>("wall"));
    floor->addCabinet(new Logged<cabinet>("cabinet"));
    floor->addCadDetail(new Logged<cadDetail>("detail"));
    floor->addIndexedObject(new Logged<Wall>("indexed"));
    floor->getAuxiliaryObjects().push_back(new Logged<Wall>("auxiliary"));
    floor->getElectricals().push_back(new Logged<Wall>("electrical"));
    floor->getAngularDimensionList().push_back(new Logged<Wall>("angular"));
    floor->addOwnedObject(new Logged<Wall>("owned"));
    floor->addDistinctObject(new Logged<cabinet>("default"), true);

    floor->clearContents();

    EXPECT_EQ(deletions(), (std::vector<std::string>{"detail", "indexed", "cabinet", "wall", "room", "auxiliary",
                                                     "electrical", "angular", "owned", "default"}));
    EXPECT_EQ(floor->getDefaultRoom(), defaultRoom);
    EXPECT_EQ(floor->getPicture(), drawing);
    std::vector<lobject*> left;
    floor->getAllObjects(left);
    std::vector<lobject*> keptInPicture;
    floor->visitPictureObjects([&keptInPicture](lobject* object) { keptInPicture.push_back(object); });
    EXPECT_EQ(left, keptInPicture); // only what the kept picture holds
    EXPECT_EQ(floor->addCabinet(new cabinet()), 0); // the floor can be filled again
}

TEST_F(PlanTest, ClearingAFloorOfADocumentWithoutPlanInformationIsReportedAfterDeleting)
{
    std::shared_ptr<Document> bare = Document::create();
    plan orphan(*bare);
    orphan.addCabinet(new Logged<cabinet>("cabinet"));
    EXPECT_THROW(orphan.clearContents(), ArtException);
    EXPECT_EQ(deletions(), std::vector<std::string>{"cabinet"});
}

TEST_F(PlanTest, DestroyingAFloorOfADocumentWithoutPlanInformationThrowsNothing)
{
    std::shared_ptr<Document> bare = Document::create();
    auto orphan = std::make_unique<plan>(*bare);
    orphan->addCabinet(new Logged<cabinet>("cabinet"));
    EXPECT_NO_THROW(orphan.reset());
    EXPECT_EQ(deletions(), std::vector<std::string>{"cabinet"});
}

TEST_F(PlanTest, TheDefaultMaterialOfARoleIsItsRoleMaterial)
{
    genPlanInfo& info = *document->getGenInfo();
    info.setRoleMaterialIndex(3, 7);
    info.setRoleMaterialIndex(5, static_cast<std::int16_t>(0x8000));
    EXPECT_EQ(floor->getDefaultMaterialIndex(info, 3), 7);
    EXPECT_TRUE(shown.ids().empty());

    EXPECT_EQ(floor->getDefaultMaterialIndex(info, 5), -32768);
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{314007790});
    EXPECT_EQ(floor->getDefaultMaterialIndex(info, 43), -32768);
    EXPECT_EQ(document_test_support::internalErrors(shown), (std::vector<long>{314007790, 314007790}));
    EXPECT_EQ(shown.ids().size(), 3U); // the assertion on role 43 among them
}

} // namespace plan_test
