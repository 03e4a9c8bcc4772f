#include "source/Wall/Wall.h"

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/Plan.h"
#include "source/Wall/WallPart.h"
#include "source/Wall/WallTypesManager.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace wall_test {

class WallTest : public document_test_support::DocumentTest
{
protected:
    WallTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document)), info(*document->getGenInfo())
    {
        info.setupNewPlanMaterials();
        info.resizeMaterialLayers(0);
        info.addMaterialLayers(makeStandardWallType(info, false));
    }

    // A wall on the floor from (0, 0) to (120, 0).
    Wall* placedWall()
    {
        auto* wall = new Wall;
        wall->setEndsAndVertices(location(0, 0), location(120, 0), floor.get());
        return wall;
    }

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
    genPlanInfo& info;
};

TEST_F(WallTest, DefaultWallsOfEachKind)
{
    struct Case
    {
        int kind;
        std::uint32_t flags;
        bool optionBit2;
        bool railing;
        bool noRoomDefinition;
        bool oneSided;
        bool invisible;
        bool foundation;
    };
    const Case cases[] = {
        {0, 1, true, true, false, true, false, false},        {1, 4, true, true, false, true, false, false},
        {2, 0x2400, true, true, true, false, false, false},   {3, 0x20001, true, true, false, false, false, false},
        {4, 0, true, false, false, true, true, false},        {5, 0, false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::unique_ptr<Wall> wall = Wall::makeDefaultWall(&info, c.kind);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->getKindBits(), c.flags);
        EXPECT_EQ(wall->settings.optionBit2, c.optionBit2);
        EXPECT_EQ(wall->isRailing(), c.railing);
        EXPECT_EQ(wall->settings.noRoomDefinition, c.noRoomDefinition);
        EXPECT_EQ(wall->settings.oneSided, c.oneSided);
        EXPECT_EQ(wall->isInvisible(), c.invisible);
        EXPECT_EQ(wall->isFoundation(), c.foundation);
        EXPECT_EQ(wall->getBaseLine().getLoc(0), location(0, 0));
        EXPECT_EQ(wall->getBaseLine().getLoc(1), location(60, 0));
        EXPECT_EQ(wall->getVertexCount(), 2u);
        EXPECT_EQ(wall->getFooting() != nullptr, c.kind == 5);
        EXPECT_EQ(wall->getRailingFlags() & 0x60, 0x60);
    }
    EXPECT_FALSE(Wall::makeDefaultWall(&info, 2)->hasRailingFlag(RailingObject::kPostToRail));
    EXPECT_TRUE(Wall::makeDefaultWall(&info, 3)->hasRailingFlag(RailingObject::kRaiseShoe));
    EXPECT_TRUE(Wall::makeDefaultWall(&info, 0)->hasRailingFlag(RailingObject::kPostToRail));
    const std::unique_ptr<Wall> foundation = Wall::makeDefaultWall(&info, 5);
    EXPECT_EQ(info.getMaterialLayers(foundation->getMainPart().getWallTypeIndex()).getName(), "Foundation Wall-8");
    EXPECT_EQ(info.getMaterialLayers(foundation->getFooting()->getWallTypeIndex()).getName(), "Footing-16");
    EXPECT_EQ(info.getMaterialLayers(Wall::makeDefaultWall(&info, 0)->getMainPart().getWallTypeIndex()).getName(),
              "Deck Railing/Fence");
    EXPECT_EQ(Wall::makeDefaultWall(&info, 6), nullptr);
    EXPECT_EQ(Wall::makeDefaultWall(&info, -1), nullptr);
}

TEST_F(WallTest, ANewWallHoldsItsDefaults)
{
    Wall wall;
    EXPECT_EQ(wall.getPlanIndex(), -1);
    EXPECT_EQ(wall.getMainPart().getOwner(), &wall);
    EXPECT_EQ(wall.getSecondPart(), nullptr);
    EXPECT_EQ(wall.getFooting(), nullptr);
    EXPECT_EQ(wall.settings.roofLength, 36);
    EXPECT_EQ(wall.settings.roofPitchLower, -1);
    EXPECT_EQ(wall.settings.surfaceMaterial0, -32768);
    EXPECT_EQ(wall.settings.secondLayer, LayerID(-55));
    EXPECT_EQ(wall.settings.triStateSetting, 2);
    EXPECT_TRUE(wall.settings.oneSided);
    EXPECT_TRUE(wall.settings.roofOption0);
    EXPECT_EQ(wall.roomBelow[0], -1);
    EXPECT_EQ(wall.getRailingFlags() & 0x60, 0x60) << "rail and newel widths follow the thickness";
}

TEST_F(WallTest, ACopyOfAPlacedWallStartsUnplacedWithNewJointsAndCopiedOpenings)
{
    Wall* wall = placedWall();
    wall->addOpening(std::make_unique<Line>(pvector(location(10, 0), location(40, 0))));
    wall->addOpening(std::make_unique<Line>(pvector(location(60, 0), location(90, 0))));
    wall->addAttachedObject(std::make_unique<Line>(pvector(location(5, 0), location(6, 0))));
    wall->setEndOffset(1, 2.5);
    wall->overlappingWalls.emplace_back();
    wall->roomBelow = {3, 4};
    wall->setSecondPart(std::make_unique<WallPart>());
    wall->settings.kneeWall = true;
    wall->setRailingPartObject(1, std::make_unique<Line>(pvector(location(1, 1), location(2, 2))));

    const std::unique_ptr<Wall> copy(static_cast<Wall*>(wall->makeCopy()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPlanIndex(), -1);
    EXPECT_FALSE(copy->isRegistered());
    EXPECT_EQ(copy->getEndOffset(0), 0.0);
    EXPECT_EQ(copy->getEndOffset(1), 0.0);
    ASSERT_EQ(copy->getVertexCount(), 2u);
    EXPECT_NE(copy->getWallVertex(0), wall->getWallVertex(0));
    EXPECT_EQ(copy->getWallVertex(1)->getPoint(), location(120, 0));
    EXPECT_TRUE(copy->overlappingWalls.empty());
    EXPECT_TRUE(copy->roomSections[0].empty() && copy->roomSections[1].empty());
    EXPECT_EQ(copy->roomBelow[0], -1);
    EXPECT_EQ(copy->roomBelow[1], -1);
    EXPECT_TRUE(copy->settings.kneeWall);
    ASSERT_NE(copy->getSecondPart(), nullptr);
    EXPECT_EQ(copy->getSecondPart()->getOwner(), copy.get());
    EXPECT_EQ(copy->getSecondPart()->getKind(), 2);
    ASSERT_EQ(copy->getOpenings().size(), 2u);
    EXPECT_EQ(copy->getAttachedObjects().size(), 1u);
    const auto* second = dynamic_cast<const Line*>(copy->getOpenings().back().get());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, wall->getOpenings().back().get());
    EXPECT_EQ(second->getLoc(0), location(60, 0));
    ASSERT_NE(copy->getRailingPartObject(1), nullptr);
    EXPECT_NE(copy->getRailingPartObject(1), wall->getRailingPartObject(1));
    EXPECT_EQ(copy->getRailingPartObject(0), nullptr);
    delete wall;
}

TEST_F(WallTest, DestroyingAPlacedWallEmptiesItsSlot)
{
    Wall* wall = placedWall();
    const long slot = wall->getPlanIndex();
    ASSERT_GE(slot, 0);
    EXPECT_EQ(floor->getWalls().getAt(slot), wall);
    EXPECT_TRUE(wall->isRegistered());
    delete wall;
    EXPECT_EQ(floor->getWalls().getAt(slot), nullptr);
}

TEST_F(WallTest, AttributesComeOverWithoutJointsOrOpenings)
{
    Wall* source = placedWall();
    source->settings.optionBit9 = true;
    source->setKindBits(0x2000);
    source->setFooting(std::make_unique<FootingWallPart>());
    source->addOpening(std::make_unique<Line>());
    Wall target;
    target.roomBelow = {1, 1};
    target.copyWallAttributes(*source);
    EXPECT_TRUE(target.settings.optionBit9);
    EXPECT_EQ(target.getKindBits(), 0u) << "the flag word stays";
    ASSERT_NE(target.getFooting(), nullptr);
    EXPECT_EQ(target.getFooting()->getOwner(), &target);
    EXPECT_TRUE(target.getOpenings().empty());
    EXPECT_EQ(target.roomBelow[1], -1);
    delete source;
}

TEST_F(WallTest, NormalizingDropsShortSplitPiecesAtTheEndsAndClampsToTheTop)
{
    Wall* wall = placedWall();
    wall->getMainPart().setWallTypeIndex(makeFootingWallType(info, 6.0, false));
    ASSERT_DOUBLE_EQ(wall->getThickness(), 6.0);
    const auto split = static_cast<WallHigh::Type>(5);
    WallHighList& highs = wall->getWallHighs();
    highs.push_back(WallHigh::makeWallHigh(split, 50.0, 0, 0.0, 4.1));
    highs.push_back(WallHigh::makeWallHigh(split, 50.0, 0, 0.0, 4.3));
    highs.push_back(WallHigh::makeWallHigh(split, 50.0, 0, 115.9, 120.0));
    highs.push_back(WallHigh::makeWallHigh(split, 100.0, 0, 20.0, 60.0));
    highs.push_back(WallHigh::makeWallHigh(WallHigh::kTop, 90.0, 0, 0.0, 120.0));
    wall->normalizeWallHighs();
    std::vector<std::pair<double, double>> splits;
    for (const WallHigh& entry : highs)
        if (entry.getKind() == split)
            splits.emplace_back(entry.getAlong(1), entry.getHeight(0));
    const std::vector<std::pair<double, double>> expected = {{4.3, 50.0}, {60.0, 90.0}};
    EXPECT_EQ(splits, expected);
    EXPECT_EQ(highs.size(), 3u);
    delete wall;
}

TEST_F(WallTest, ARailingPartOutsideTheThreeIsAnInternalError)
{
    Wall wall;
    wall.setRailingPartObject(3, std::make_unique<Line>());
    EXPECT_EQ(wall.getRailingPartObject(-1), nullptr);
    EXPECT_EQ(document_test_support::internalErrors(shown), (std::vector<long>{314013201, 314013201}));
    EXPECT_EQ(wall.getRailingPartObject(2), nullptr);
}

} // namespace wall_test
