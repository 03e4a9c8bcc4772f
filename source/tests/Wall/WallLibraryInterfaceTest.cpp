#include "source/Wall/Wall.h"

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/Plan.h"
#include "source/Wall/WallPart.h"
#include "source/Wall/WallTypesManager.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace wall_library_interface_test {

class WallLibraryInterfaceTest : public document_test_support::DocumentTest
{
protected:
    WallLibraryInterfaceTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document)) {}

    Wall* placedWall(const location& from, const location& to)
    {
        auto* wall = new Wall;
        wall->setEndsAndVertices(from, to, floor.get());
        return wall;
    }

    // A placed wall from (0, 0) to (100, 0) and a placed wall from its end to `to`, joined there.
    std::pair<Wall*, Wall*> wallsJoinedAtEnd(const location& to)
    {
        Wall* const first = placedWall(location(0, 0), location(100, 0));
        Wall* const second = placedWall(location(100, 0), to);
        const std::vector<WallDLLInterface*> walls{first, second};
        WallVertex::connectWallVerts(second->getVertex(0), &walls);
        return {first, second};
    }

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
};

TEST_F(WallLibraryInterfaceTest, ClassifiesPointsAlongTheWall)
{
    struct Case
    {
        double length;
        double along;
        double snap;
        short expected;
    };
    const Case cases[] = {
        {100, 3, 5, 0}, {100, 98, 5, 1}, {100, 50, 5, 2}, {100, -10, 5, 3}, {10, 3, 5, 2}, {100, 107, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.along);
        Wall wall;
        wall.setEndsAndVertices(location(0, 0), location(c.length, 0), nullptr);
        EXPECT_EQ(wall.classifyPointAlong(location(c.along, 2), c.snap), c.expected);
    }
}

TEST_F(WallLibraryInterfaceTest, ASnapDistanceOfZeroIsTheProgramsSnapDistance)
{
    const double previous = ApplicationStates::getSnapDistance();
    ApplicationStates::setSnapDistance(20.0);
    Wall wall;
    wall.setEndsAndVertices(location(0, 0), location(100, 0), nullptr);
    EXPECT_EQ(wall.classifyPointAlong(location(15, 0), 0.0), 0);
    EXPECT_EQ(wall.classifyPointAlong(location(15, 0), 5.0), 2);
    ApplicationStates::setSnapDistance(previous);
}

TEST_F(WallLibraryInterfaceTest, EndOfJointAndPartsWithoutThem)
{
    Wall bare;
    WallVertex elsewhere(location(1, 1));
    EXPECT_EQ(bare.endOfVertex(&elsewhere), 0);
    EXPECT_EQ(&bare.getPart(2), &bare.getMainPart());
    EXPECT_EQ(&bare.getPart(3), &bare.getMainPart());

    Wall wall;
    wall.setEndsAndVertices(location(0, 0), location(100, 0), nullptr);
    EXPECT_EQ(wall.endOfVertex(wall.getVertex(0).get()), 0);
    EXPECT_EQ(wall.endOfVertex(wall.getVertex(1).get()), 1);
    EXPECT_EQ(wall.endOfVertex(&elsewhere), 2);
}

TEST_F(WallLibraryInterfaceTest, AddingAJointOrdersItAlongTheWallAndAJointListedTwiceIsAnInternalError)
{
    Wall wall;
    wall.setEndsAndVertices(location(0, 0), location(100, 0), nullptr);
    const auto middle = std::make_shared<WallVertex>(location(40, 0));
    wall.addVertex(middle, false);
    ASSERT_EQ(wall.getVertexCount(), 3u);
    EXPECT_EQ(wall.getVertexIndex(middle.get()), 1);
    EXPECT_TRUE(middle->hasWall(wall));

    wall.addVertex(middle, true);
    EXPECT_EQ(wall.getVertexCount(), 3u);
    EXPECT_EQ(middle->getWalls().size(), 1u);
    EXPECT_EQ(document_test_support::internalErrors(shown).size(), 1u);
}

TEST_F(WallLibraryInterfaceTest, CurvedWallsAreCollinearWhenTheirCentresAreCloseRelatively)
{
    const double centre = 1000.0;
    struct Case
    {
        double relative;
        bool collinear;
    };
    for (const Case c : {Case{std::ldexp(1.0, -24), true}, Case{std::ldexp(1.0, -20), false}}) {
        SCOPED_TRACE(c.relative);
        Wall first;
        first.setCurve(cirArc(location(centre, centre), 50.0, 0.0, 1.0, false));
        Wall second;
        second.setCurve(cirArc(location(centre * (1.0 + c.relative), centre), 50.0, 1.0, 2.0, false));
        bool sameDirection = false;
        EXPECT_EQ(first.isCollinearWith(second, sameDirection), c.collinear);
    }
}

TEST_F(WallLibraryInterfaceTest, StraightWallsAreCollinearOnOneLine)
{
    Wall first;
    first.setEndsAndVertices(location(0, 0), location(100, 0), nullptr);
    Wall reversed;
    reversed.setEndsAndVertices(location(300, 0.00005), location(200, 0), nullptr);
    Wall off;
    off.setEndsAndVertices(location(200, 0.01), location(300, 0.01), nullptr);
    bool sameDirection = true;
    EXPECT_TRUE(first.isCollinearWith(reversed, sameDirection));
    EXPECT_FALSE(sameDirection);
    EXPECT_FALSE(first.isCollinearWith(off, sameDirection));
}

TEST_F(WallLibraryInterfaceTest, WallsJoinAtTheirJointsThroughTheLibrary)
{
    const auto [first, second] = wallsJoinedAtEnd(location(100, 80));

    const std::shared_ptr<WallVertex> corner = first->getVertex(1);
    EXPECT_EQ(corner->getWalls().size(), 2u);
    EXPECT_EQ(first->getJoinedWalls(), (std::vector<WallDLLInterface*>{second}));
    EXPECT_EQ(second->getJoinedWalls(), (std::vector<WallDLLInterface*>{first}));
}

TEST_F(WallLibraryInterfaceTest, DestroyingAPlacedWallLeavesNoJointListingIt)
{
    const auto [first, second] = wallsJoinedAtEnd(location(200, 0));
    const std::shared_ptr<WallVertex> shared = first->getVertex(1);
    const std::shared_ptr<WallVertex> start = first->getVertex(0);
    ASSERT_EQ(shared, second->getVertex(0));

    delete first;
    EXPECT_EQ(shared->getWalls(), WallVertex::WallList{second});
    EXPECT_TRUE(start->getWalls().empty());
    EXPECT_EQ(floor->getWalls().getAt(0), nullptr);
}

TEST_F(WallLibraryInterfaceTest, RemovingAnEndJointClearsItsOffsetAndThatOfTheWallLeftThere)
{
    const auto [first, second] = wallsJoinedAtEnd(location(100, 50));
    const std::shared_ptr<WallVertex> corner = first->getVertex(1);
    first->setEndOffset(1, 3.0);
    second->setEndOffset(0, 2.0);

    first->removeVertex(corner);
    EXPECT_EQ(first->getEndOffset(1), 0.0);
    EXPECT_EQ(second->getEndOffset(0), 0.0);
    EXPECT_FALSE(corner->hasWall(*first));
    EXPECT_EQ(first->getVertexCount(), 1u);
}

TEST_F(WallLibraryInterfaceTest, DetachingGivesTwoNewUnconnectedEndJoints)
{
    const auto [first, second] = wallsJoinedAtEnd(location(100, 50));
    const std::shared_ptr<WallVertex> corner = second->getVertex(0);
    first->setEndOffset(0, 4.0);

    first->disconnect();
    ASSERT_EQ(first->getVertexCount(), 2u);
    EXPECT_TRUE(first->getVertex(0)->isFree());
    EXPECT_TRUE(first->getVertex(1)->isFree());
    EXPECT_NE(first->getVertex(1), corner);
    EXPECT_EQ(corner->getWalls(), WallVertex::WallList{second});
    EXPECT_EQ(first->getEndOffset(0), 0.0);
}

TEST_F(WallLibraryInterfaceTest, FacesAndLayerLinesComeFromTheParts)
{
    Wall wall;
    wall.setEndsAndVertices(location(0, 0), location(100, 0), nullptr);
    wall.getMainPart().setPartOffset(1.0);
    const double half = wall.getMainPart().getWidth() / 2.0;
    EXPECT_DOUBLE_EQ(wall.getSideOffset(0, 1), 1.0 - half);
    EXPECT_DOUBLE_EQ(wall.getSideOffset(1, 1), 1.0 + half);
    EXPECT_FALSE(wall.getPonyLowerThickness().has_value());
    wall.setSecondPart(std::make_unique<WallPart>());
    EXPECT_TRUE(wall.getPonyLowerThickness().has_value());
}

} // namespace wall_library_interface_test

namespace wall_library_interface_test {

TEST_F(WallLibraryInterfaceTest, PlacingAWallTwiceIntoOneFloorKeepsOneEntry)
{
    Wall* const wall = placedWall(location(0, 0), location(100, 0));
    const std::int32_t index = wall->getPlanIndex();
    wall->enterFloor(*floor);
    EXPECT_EQ(wall->getPlanIndex(), index);
    EXPECT_EQ(floor->getFloorWalls(), (std::vector<WallDLLInterface*>{wall}));
    EXPECT_EQ(floor->findWall(wall->getWallID()), wall);
}

TEST_F(WallLibraryInterfaceTest, RemovingAWallFromItsFloorFreesItsSlotAndJoints)
{
    const auto [first, second] = wallsJoinedAtEnd(location(100, 50));

    second->removeFromPlanList();
    EXPECT_EQ(second->getPlanIndex(), -1);
    EXPECT_EQ(floor->getWalls().getAt(1), nullptr);
    EXPECT_TRUE(first->getVertex(1)->isFree());
    EXPECT_TRUE(second->getVertex(0)->isFree());
    delete second;
}

TEST_F(WallLibraryInterfaceTest, DeletingOneOfTwoWallsJoinedEndToEndExtendsTheOtherToTheJoint)
{
    const auto [survivor, deleted] = wallsJoinedAtEnd(location(100, 50));
    survivor->moveEnd(1, location(97, 0));

    deleted->doEditDelete();
    EXPECT_EQ(floor->getFloorWalls(), (std::vector<WallDLLInterface*>{survivor}));
    EXPECT_TRUE(survivor->getLoc(1).isCloseTo(location(100, 0), WallDLLInterface::Epsilons));
    EXPECT_TRUE(survivor->getVertex(1)->isFree());
}

TEST_F(WallLibraryInterfaceTest, UpdatingJoinsOnlyARegisteredWallAskedToJoin)
{
    Wall* const through = placedWall(location(0, 0), location(100, 0));
    Wall* const stem = placedWall(location(50, 0), location(50, 60));
    Wall loose;
    loose.setEndsAndVertices(location(50, 0), location(50, -60), nullptr);

    loose.updateObject(0x2);
    stem->updateObject(0x1);
    EXPECT_EQ(through->getVertexCount(), 2u);
    EXPECT_FALSE(stem->pendingPostUpdate);

    stem->updateObject(0x2);
    EXPECT_EQ(through->getVertexCount(), 3u);
    EXPECT_EQ(through->getVertexIndex(stem->getVertex(0).get()), 1);
    EXPECT_TRUE(stem->pendingPostUpdate);
    EXPECT_TRUE(floor->areRoomsOutOfDate());
}

TEST_F(WallLibraryInterfaceTest, SplittingAWallPutsTheSecondPieceInTheFloorJoinedAtThePoint)
{
    Wall* const wall = placedWall(location(0, 0), location(100, 0));
    const std::shared_ptr<WallVertex> end = wall->getVertex(1);
    auto* const piece = dynamic_cast<Wall*>(wall->splitAt(location(40, 0)));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(floor->getFloorWalls(), (std::vector<WallDLLInterface*>{wall, piece}));
    EXPECT_DOUBLE_EQ(wall->getLength(), 40.0);
    EXPECT_DOUBLE_EQ(piece->getLength(), 60.0);
    EXPECT_EQ(wall->getVertex(1), piece->getVertex(0));
    EXPECT_EQ(piece->getVertex(1), end);
    EXPECT_EQ(end->getWalls(), WallVertex::WallList{piece});
    EXPECT_EQ(wall->splitAt(location(0, 0)), nullptr);
}

TEST_F(WallLibraryInterfaceTest, SplicingTakesTheOtherWallsLengthAndJointsAndDeletesIt)
{
    const auto [wall, other] = wallsJoinedAtEnd(location(180, 0));
    const std::shared_ptr<WallVertex> shared = wall->getVertex(1);
    const std::shared_ptr<WallVertex> far = other->getVertex(1);
    EXPECT_TRUE(wall->matchesForSplice(*other, nullptr, false));

    wall->spliceWith(*other, shared);
    EXPECT_EQ(floor->getFloorWalls(), (std::vector<WallDLLInterface*>{wall}));
    EXPECT_DOUBLE_EQ(wall->getLength(), 180.0);
    EXPECT_EQ(wall->getVertex(1), far);
    EXPECT_EQ(far->getWalls(), WallVertex::WallList{wall});
    EXPECT_TRUE(shared->getWalls().empty());
}

} // namespace wall_library_interface_test

namespace wall_library_interface_test {

TEST_F(WallLibraryInterfaceTest, DefaultLayerByKindFirstMatchWins)
{
    struct Case
    {
        const char* name;
        std::function<void(Wall&)> set;
        std::int32_t layer;
    };
    const Case cases[] = {
        {"invisible", [](Wall& w) { w.settings.invisible = true; w.settings.railing = true; }, -11},
        {"beam", [](Wall& w) { w.settings.beam = true; }, -11},
        {"optionBit4", [](Wall& w) { w.settings.optionBit4 = true; w.settings.railing = true; }, -18},
        {"fence", [](Wall& w) { w.setKindBits(0x2000); w.settings.railing = true; }, -65},
        {"railing", [](Wall& w) { w.settings.railing = true; w.settings.foundationWall = true; }, -24},
        {"foundation", [](Wall& w) { w.settings.foundationWall = true; }, -28},
        {"optionBit2", [](Wall& w) { w.settings.optionBit2 = true; }, -38},
        {"optionBit2 with 7", [](Wall& w) { w.settings.optionBit2 = w.settings.optionBit7 = true; }, -23},
        {"plain", [](Wall&) {}, -23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wall wall;
        c.set(wall);
        EXPECT_EQ(wall.getDefaultLayerIndex(), LayerID(c.layer));
    }
}

TEST_F(WallLibraryInterfaceTest, AFoundationShowingItsFootingIsOnTheFootingLayer)
{
    std::unique_ptr<Wall> wall = Wall::makeDefaultWall(document->getGenInfo(), 5);
    wall->getFooting()->setFoundationDrawMode(true);
    EXPECT_EQ(wall->getDefaultLayerIndex(), LayerID(-33));
    EXPECT_EQ(wall->getLayerIndex(), LayerID(-33));
    std::set<LayerID> layers;
    wall->getAllLayerIndices(layers);
    EXPECT_EQ(layers, (std::set<LayerID>{-33, -17, -75}));
}

TEST_F(WallLibraryInterfaceTest, TheCurrentPartFollowsThePlanTheFootingAndTheChoice)
{
    Wall loose;
    EXPECT_EQ(loose.getCurrentPartKind(), 2);

    Wall* const wall = placedWall(location(0, 0), location(100, 0));
    EXPECT_EQ(wall->getCurrentPartKind(), 1);
    wall->setSecondPart(std::make_unique<WallPart>());
    EXPECT_EQ(wall->getCurrentPartKind(), 1);
    floor->setPlanOption(69, true);
    EXPECT_EQ(wall->getCurrentPartKind(), 2);
    wall->settings.displayedPart = 1;
    EXPECT_EQ(wall->getCurrentPartKind(), 1);
    wall->settings.displayedPart = 2;
    EXPECT_EQ(wall->getCurrentPartKind(), 2);
    wall->setFooting(std::make_unique<FootingWallPart>());
    wall->getFooting()->setFoundationDrawMode(true);
    EXPECT_EQ(wall->getCurrentPartKind(), 3);
}

} // namespace wall_library_interface_test

namespace wall_library_interface_test {

TEST_F(WallLibraryInterfaceTest, TheThickestWallDrawsTheJointUnlessTheTwoOthersShareAType)
{
    genPlanInfo& info = *document->getGenInfo();
    const std::int16_t wide = makeFootingWallType(info, 8.0, false);
    const std::int16_t narrow = makeFootingWallType(info, 4.0, false);
    const std::int16_t alsoNarrow = makeFootingWallType(info, 4.5, false);
    auto wallOf = [this](std::int16_t type) {
        Wall* const wall = placedWall(location(0, 0), location(100, 0));
        wall->setWallTypeIndex(type);
        return wall;
    };
    const Wall* const thick = wallOf(wide);
    const Wall* const thin = wallOf(narrow);
    const Wall* const thinToo = wallOf(narrow);
    const Wall* const other = wallOf(alsoNarrow);
    ASSERT_GT(thick->getThickness(), other->getThickness());

    EXPECT_EQ(thin->getThickestWall({thick, thin, other}), thick);
    EXPECT_EQ(thin->getThickestWall({thick, thin, thinToo}), thin);
    EXPECT_EQ(thin->getThickestWall({thin, thick}), thick);
    EXPECT_EQ(thin->getThickestWall({}), thin);
}

} // namespace wall_library_interface_test

namespace wall_library_interface_test {

TEST_F(WallLibraryInterfaceTest, LineQueriesOfAStraightWall)
{
    Wall wall;
    wall.setEndsAndVertices(location(0, 0), location(100, 0), nullptr);
    wall.addVertex(std::make_shared<WallVertex>(location(60, 0)), false);
    EXPECT_EQ(wall.nearestVertex(location(58, 1), 5.0), 1);
    EXPECT_EQ(wall.nearestVertex(location(30, 0), 5.0), -1);
    EXPECT_TRUE(wall.isInSegment(location(50, 7)));
    EXPECT_FALSE(wall.isInSegment(location(101, 0)));
    EXPECT_TRUE(wall.isDirectionParallelTo(vector(-1.0, 0.0), 0.0001));
    EXPECT_DOUBLE_EQ(wall.getLeftVector().vGety(), 1.0);
    EXPECT_DOUBLE_EQ(wall.getRightVector().vGety(), -1.0);

    Wall up;
    up.setEndsAndVertices(location(0, 0), location(0, 50), nullptr);
    EXPECT_DOUBLE_EQ(wall.sineWithWall(up), 1.0);
    EXPECT_DOUBLE_EQ(up.sineWithWall(wall), -1.0);
}

} // namespace wall_library_interface_test
