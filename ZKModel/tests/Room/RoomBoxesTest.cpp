#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Room/roomBoxes.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace room_boxes_test {

using material_test_support::reported;
using model_test_support::ShownMessages;
using room_test_support::FloorDocument;
using room_test_support::FloorPlan;

constexpr roomBoxes::roomType kAllKinds[] = {
    roomBoxes::garage1, roomBoxes::garage2, roomBoxes::bedrooms, roomBoxes::deck,     roomBoxes::offices,
    roomBoxes::dining,  roomBoxes::family,  roomBoxes::baths,    roomBoxes::halfBaths, roomBoxes::porch,
    roomBoxes::laundry, roomBoxes::kitchen, roomBoxes::living,   roomBoxes::entry,    roomBoxes::hall,
    roomBoxes::closets};

// A placed box as the tests compare it: type, lower left corner, width and height.
struct Placed
{
    std::int16_t type;
    double x;
    double y;
    double width;
    double height;

    bool operator==(const Placed& other) const
    {
        auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
        return type == other.type && near(x, other.x) && near(y, other.y) && near(width, other.width) &&
               near(height, other.height);
    }
};

std::ostream& operator<<(std::ostream& out, const Placed& box)
{
    return out << '{' << box.type << ", " << box.x << ", " << box.y << ", " << box.width << ", " << box.height << '}';
}

std::vector<Placed> placed(const FloorPlan& plan)
{
    std::vector<Placed> boxes;
    for (const roomBox* box : plan.roomBoxes()) {
        double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
        for (const location& corner : box->getCornerLocs()) {
            left = std::min(left, corner.pGetx());
            right = std::max(right, corner.pGetx());
            bottom = std::min(bottom, corner.pGety());
            top = std::max(top, corner.pGety());
        }
        boxes.push_back({box->getBoxType(), left, bottom, right - left, top - bottom});
    }
    return boxes;
}

// A single-storey planner whose floor 1 has only the given counts.
roomBoxes onlyCounts(const std::vector<std::pair<roomBoxes::roomType, int>>& wanted)
{
    roomBoxes planner;
    planner.removeFloor(2);
    for (roomBoxes::roomType kind : kAllKinds)
        planner.setRoomCount(1, kind, 0);
    for (const auto& [kind, count] : wanted)
        planner.setRoomCount(1, kind, count);
    return planner;
}

TEST(RoomBoxesCountsTest, FloorOneHasItsDefaultsAndOtherFloorsHaveNoRooms)
{
    roomBoxes planner;
    const std::vector<std::pair<roomBoxes::roomType, int>> firstFloor{
        {roomBoxes::garage1, 2}, {roomBoxes::garage2, 3}, {roomBoxes::bedrooms, 3}, {roomBoxes::closets, 2},
        {roomBoxes::deck, 1},    {roomBoxes::halfBaths, 1}, {roomBoxes::hall, 1},   {roomBoxes::porch, 1}};
    for (const auto& [kind, count] : firstFloor)
        EXPECT_EQ(planner.getRoomCount(1, kind), count) << kind;
    for (roomBoxes::roomType kind : kAllKinds)
        EXPECT_EQ(planner.getRoomCount(2, kind), 0) << kind;
    EXPECT_EQ(planner.getFloorCount(), 2u);
    EXPECT_FALSE(planner.getKeepOldBoxes());

    planner.setRoomCount(3, roomBoxes::bedrooms, 2);
    EXPECT_EQ(planner.getRoomCount(3, roomBoxes::bedrooms), 2);
    EXPECT_EQ(planner.getRoomCount(3, roomBoxes::kitchen), 0);
    EXPECT_EQ(planner.getRoomCount(3, roomBoxes::baths), 0);

    planner.removeFloor(1);
    EXPECT_EQ(planner.getRoomCount(1, roomBoxes::garage2), 0);
    planner.setRoomCount(1, roomBoxes::living, 0);
    EXPECT_EQ(planner.getRoomCount(1, roomBoxes::garage2), 3);
    EXPECT_EQ(planner.getRoomCount(1, roomBoxes::living), 0);

    planner.setKeepOldBoxes(true);
    const roomBoxes copy(planner);
    EXPECT_TRUE(copy.getKeepOldBoxes());
    EXPECT_EQ(copy.getRoomCount(3, roomBoxes::bedrooms), 2);
    EXPECT_EQ(copy.getFloorCount(), 3u);
}

struct LayoutCase
{
    std::string name;
    std::vector<std::pair<roomBoxes::roomType, int>> counts;
    std::vector<Placed> boxes;
};

TEST(RoomBoxesLayoutTest, RowsAndColumnsOfTheFloor)
{
    const std::vector<LayoutCase> cases{
        {"two bedrooms: a master with its closet, then a bedroom with a small closet",
         {{roomBoxes::bedrooms, 2}},
         {{615, 0, 0, 196, 148}, {621, 208, 0, 64, 148}, {616, 296, 0, 148, 148}, {621, 456, 0, 30, 112}}},
        {"one bedroom is no master bedroom",
         {{roomBoxes::bedrooms, 1}},
         {{616, 0, 0, 148, 148}, {621, 160, 0, 30, 112}}},
        {"three half baths in columns of two, then the laundry level with the first",
         {{roomBoxes::halfBaths, 3}, {roomBoxes::laundry, 1}},
         {{613, 0, 0, 64, 52}, {613, 0, 76, 64, 52}, {613, 88, 0, 64, 52}, {624, 176, 0, 64, 88}}},
        {"an office, then two baths side by side",
         {{roomBoxes::offices, 1}, {roomBoxes::baths, 2}},
         {{618, 0, 0, 148, 148}, {613, 172, 0, 64, 112}, {613, 248, 0, 64, 112}}},
        {"a three-car garage hangs below the row", {{roomBoxes::garage1, 3}}, {{626, 0, -124, 400, 268}}},
        {"two garages side by side",
         {{roomBoxes::garage1, 1}, {roomBoxes::garage2, 2}},
         {{626, 0, -124, 136, 268}, {626, 160, -124, 268, 268}}},
        {"the second column: living, family, dining, kitchen",
         {{roomBoxes::living, 1}, {roomBoxes::family, 1}, {roomBoxes::dining, 1}, {roomBoxes::kitchen, 1}},
         {{608, 0, -172, 196, 148}, {610, 0, -344, 196, 148}, {609, 0, -492, 160, 124}, {611, 0, -640, 160, 124}}},
        {"entry and closets below the kitchen, the hall beside them, deck and porch below the hall",
         {{roomBoxes::kitchen, 1}, {roomBoxes::entry, 1}, {roomBoxes::closets, 2}, {roomBoxes::hall, 1},
          {roomBoxes::deck, 1}, {roomBoxes::porch, 1}},
         {{611, 0, -148, 160, 124},
          {619, 0, -224, 76, 52},
          {621, 0, -278, 76, 30},
          {621, 0, -320, 76, 30},
          {620, 100, -320, 44, 148},
          {604, 0, -468, 196, 124},
          {603, 220, -468, 88, 124}}},
        {"without a hall the deck goes below the closets",
         {{roomBoxes::closets, 1}, {roomBoxes::deck, 1}},
         {{621, 0, -54, 76, 30}, {604, 0, -202, 196, 124}}},
    };
    for (const LayoutCase& layoutCase : cases) {
        FloorDocument floors;
        onlyCounts(layoutCase.counts).layoutRoomBoxes(floors.floor(1), location(0, 0));
        EXPECT_EQ(placed(floors.floor(1)), layoutCase.boxes) << layoutCase.name;
        EXPECT_EQ(floors.refreshed, std::vector<basePlan*>{&floors.floor(1)}) << layoutCase.name;
    }
}

TEST(RoomBoxesLayoutTest, MetricPlansUseTheMetricFootAndInch)
{
    Units::changeUnits(true);
    FloorDocument floors;
    onlyCounts({{roomBoxes::garage1, 3}, {roomBoxes::bedrooms, 1}}).layoutRoomBoxes(floors.floor(1), location(0, 0));
    Units::changeUnits(false);
    // A foot is 30 units and an inch 2.5 there.
    EXPECT_EQ(placed(floors.floor(1)),
              (std::vector<Placed>{{616, 0, 0, 370, 370}, {621, 400, 0, 75, 280}, {626, 535, -310, 1000, 670}}));
}

TEST(RoomBoxesLayoutTest, StairsOfATwoStoreyPlanAndTheStairwellAboveThem)
{
    FloorDocument floors;
    roomBoxes planner = onlyCounts({});
    planner.setRoomCount(2, roomBoxes::bedrooms, 0);
    planner.layoutRoomBoxes(floors.floor(1), location(0, 0));
    EXPECT_EQ(placed(floors.floor(1)), (std::vector<Placed>{{632, 0, -12, 44, 170}}));

    planner.layoutRoomBoxes(floors.floor(2), location(500, 500));
    const std::vector<roomBox*> stairs = floors.floor(1).roomBoxes();
    const std::vector<roomBox*> wells = floors.floor(2).roomBoxes();
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(wells[0]->getBoxType(), 633);
    EXPECT_NEAR(wells[0]->getObjectPVector().start.pGetx(), stairs[0]->getObjectPVector().start.pGetx(), 1e-9);
    EXPECT_NEAR(wells[0]->getObjectPVector().start.pGety(), stairs[0]->getObjectPVector().start.pGety(), 1e-9);
    EXPECT_EQ(wells[0]->getObjectPVector().vec, stairs[0]->getObjectPVector().vec);
    EXPECT_EQ(wells[0]->getWidth(), stairs[0]->getWidth());
    EXPECT_TRUE(wells[0]->hasFlagA(0x20));
}

TEST(RoomBoxesLayoutTest, ASingleRoomCountedTwiceIsReportedAndPlacedOnce)
{
    const std::vector<std::tuple<roomBoxes::roomType, std::int16_t, std::string>> cases{
        {roomBoxes::laundry, 624, "nLaundry == 1"}, {roomBoxes::living, 608, "nLiving == 1"},
        {roomBoxes::family, 610, "nFamily == 1"},   {roomBoxes::dining, 609, "nDining == 1"},
        {roomBoxes::kitchen, 611, "nKitchen == 1"}, {roomBoxes::entry, 619, "nEntry == 1"},
        {roomBoxes::hall, 620, "nHall == 1"},       {roomBoxes::deck, 604, "nDeck == 1"},
        {roomBoxes::porch, 603, "nPorch == 1"},
    };
    for (const auto& [kind, type, assertion] : cases) {
        FloorDocument floors;
        ShownMessages shown;
        onlyCounts({{kind, 2}}).layoutRoomBoxes(floors.floor(1), location(0, 0));
        EXPECT_EQ(reported(shown), std::vector<std::string>{assertion});
        const std::vector<Placed> boxes = placed(floors.floor(1));
        ASSERT_EQ(boxes.size(), 1u) << assertion;
        EXPECT_EQ(boxes[0].type, type);
    }
}

// A view of the given device size whose plan transform is a plain scale.
class PlanningView : public TrelmView
{
public:
    PlanningView(double deviceWidth, double deviceHeight, double scale)
        : transform(deviceWidth, deviceHeight, deviceWidth / scale, deviceHeight / scale)
    {
    }
    const genTrans& getViewConv() const override { return transform; }
    const devTrans& getView2DConv() const override { return transform; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }

    devTrans transform;
};

TEST(RoomBoxesCreateTest, TheViewIsFramedToAHundredFeetAndTheRowsStartBelowItsTopLeft)
{
    for (double scale : {2.0, 0.37}) {
        FloorDocument floors;
        PlanningView view(800, 600, scale);
        std::optional<devTrans> framed;
        roomBoxServices().setViewTransform = [&](TrelmView& target, const devTrans& transform) {
            EXPECT_EQ(&target, &view);
            framed = transform;
        };
        onlyCounts({{roomBoxes::bedrooms, 1}}).createRoomBoxes(&view, &floors.floor(1));
        ASSERT_TRUE(framed.has_value());
        EXPECT_NEAR(framed->toDevDist(1200.0), 800.0, 1.0) << scale;
        const location topLeft = framed->toLog(location(0, 0));
        const std::vector<Placed> boxes = placed(floors.floor(1));
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NEAR(boxes[0].x, topLeft.pGetx() + 24, 1e-6) << scale;
        EXPECT_NEAR(boxes[0].y, topLeft.pGety() - 168, 1e-6) << scale;
    }
}

TEST(RoomBoxesCreateTest, WithoutAViewOrAPlanNothingIsLaidOut)
{
    FloorDocument floors;
    PlanningView view(800, 600, 1.0);
    ShownMessages shown;
    roomBoxes planner;
    planner.createRoomBoxes(nullptr, &floors.floor(1));
    planner.createRoomBoxes(&view, nullptr);
    EXPECT_EQ(reported(shown), (std::vector<std::string>(2, "view != NULL && pln != NULL")));
    EXPECT_TRUE(floors.floor(1).roomBoxes().empty());
}

} // namespace room_boxes_test
