#include "ZKModel/Room/roomBoxes.h"

#include <cmath>
#include <initializer_list>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Room/roomBox.h"

namespace room_boxes_detail {

constexpr const char* kSourcePath = "ZKModel/Room/RoomBoxes";
constexpr int kNoViewOrPlanLine = 438;
constexpr double kFramedWidthFeet = 100.0;
constexpr double kStartRightFeet = 2.0;
constexpr double kStartDownFeet = 14.0;
constexpr double kWallAllowanceInches = 4.0;

double feet(double value)
{
    return value * sm_foot;
}
double inches(double value)
{
    return value * sm_in;
}

// A box to place: its room height and width (without the wall allowance), type, fill and fill colour.
struct BoxSpec
{
    double height;
    double width;
    std::int16_t type;
    std::uint16_t fill;
    std::uint8_t colour;
};

// A room step that stands for one room: its count should be 1.
struct SingleRoomCheck
{
    const char* text;
    int line;
};

// Places the boxes of one floor: a cursor that moves over the plan and drops boxes with their lower left
// corner on it.
class Layout
{
public:
    Layout(basePlan& plan, picture& owner, const roomBoxes& planner, const location& start)
        : mPlan(plan), mPicture(owner), mPlanner(planner), mFloor(plan.getFloorNumber()), mStart(start),
          mCursor(start)
    {
    }

    void run();

private:
    int count(roomBoxes::roomType kind) const { return mPlanner.getRoomCount(mFloor, kind); }
    bool twoStoreysOnFirstFloor() const { return mFloor == 1 && mPlanner.getFloorCount() == 2; }

    // Moves right by g feet, plus the room size c and the wall allowance (subtracted for a negative c).
    void moveRight(double c, double g) { mCursor = mCursor + vector(1.0, 0.0, roomStep(c, g)); }
    void moveDown(double c, double g) { mCursor = mCursor + vector(0.0, -1.0, roomStep(c, g)); }
    void shift(double dx, double dy) { mCursor = location(mCursor.pGetx() + dx, mCursor.pGety() + dy); }
    static double roomStep(double c, double g)
    {
        const double allowance = inches(kWallAllowanceInches);
        const double room = c > 0.0 ? c + allowance : (c < 0.0 ? c - allowance : 0.0);
        return feet(g) + room;
    }
    roomBox* placeBox(double v, double h, std::int16_t type, std::uint16_t fill, std::uint8_t colour);
    // Reports a count other than 1; true when the step places its box.
    bool singleRoom(roomBoxes::roomType kind, const SingleRoomCheck& check) const;

    void bedroomRow();
    void officeRow();
    void bathRow();
    void laundryStep();
    void garageStep();
    void singleRoomStep(roomBoxes::roomType kind, const SingleRoomCheck& check, double down, const BoxSpec& box);
    void closetColumn();
    void hallStep();
    void stairsStep();
    void deckStep();
    void porchStep();

    basePlan& mPlan;
    picture& mPicture;
    const roomBoxes& mPlanner;
    int mFloor;
    location mStart;
    location mCursor;
};

roomBox* Layout::placeBox(double v, double h, std::int16_t type, std::uint16_t fill, std::uint8_t colour)
{
    const double allowance = inches(kWallAllowanceInches);
    const pvector leftEdge(mCursor, vector(0.0, 1.0, v + allowance));
    return roomBox::newRoomBox(leftEdge, h + allowance, mPicture, type, fill, colour);
}

bool Layout::singleRoom(roomBoxes::roomType kind, const SingleRoomCheck& check) const
{
    const int n = count(kind);
    if (n != 0 && n != 1)
        error::MessagingSystem::control().notifyAssert(kSourcePath, check.line, -1, check.text);
    return n != 0;
}

void Layout::bedroomRow()
{
    const int n = count(roomBoxes::bedrooms);
    for (int i = 0; i < n; ++i) {
        if (n >= 2 && i == 0) {
            placeBox(feet(12), feet(16), 615, 4, 13);
            moveRight(feet(16), 1);
            placeBox(feet(12), feet(5), 621, 5, 11);
            moveRight(feet(5), 2);
        } else {
            placeBox(feet(12), feet(12), 616, 4, 13);
            moveRight(feet(12), 1);
            placeBox(feet(9), inches(26), 621, 5, 11);
            moveRight(inches(26), 2);
        }
    }
}

void Layout::officeRow()
{
    for (int i = 0; i < count(roomBoxes::offices); ++i) {
        placeBox(feet(12), feet(12), 618, 4, 13);
        moveRight(feet(12), 2);
    }
}

// Full baths side by side; half baths in columns of two.
void Layout::bathRow()
{
    const double columnStep = feet(6) + inches(4);
    const double halfBathStep = feet(7) + inches(4);
    const int fullBaths = count(roomBoxes::baths);
    for (int i = 0; i < fullBaths; ++i) {
        placeBox(feet(9), feet(5), 613, 4, 7);
        shift(columnStep, 0.0);
    }
    if (fullBaths > 0)
        moveRight(0.0, 1);
    const int halfBaths = count(roomBoxes::halfBaths);
    for (int i = 0; i < halfBaths; ++i) {
        placeBox(feet(4), feet(5), 613, 4, 7);
        if (i % 2 == 0)
            shift(0.0, columnStep);
        else
            shift(halfBathStep, -columnStep);
    }
    if (halfBaths % 2 == 1)
        shift(halfBathStep, -columnStep);
}

void Layout::laundryStep()
{
    if (!singleRoom(roomBoxes::laundry, {"nLaundry == 1", 244}))
        return;
    placeBox(feet(7), feet(5), 624, 5, 12);
    moveRight(feet(5), 2);
}

void Layout::garageStep()
{
    for (roomBoxes::roomType kind : {roomBoxes::garage1, roomBoxes::garage2}) {
        const int stalls = count(kind);
        if (stalls <= 0)
            continue;
        moveDown(feet(10), 0);
        placeBox(feet(22), feet(11.0 * stalls), 626, 4, 1);
        moveRight(feet(11.0 * stalls), 2);
        moveDown(-feet(10), 0);
    }
}

void Layout::singleRoomStep(roomBoxes::roomType kind, const SingleRoomCheck& check, double down, const BoxSpec& box)
{
    if (!singleRoom(kind, check))
        return;
    moveDown(down, 2);
    placeBox(box.height, box.width, box.type, box.fill, box.colour);
}

void Layout::closetColumn()
{
    const int n = count(roomBoxes::closets);
    if (n < 1)
        return;
    moveDown(0.0, 1);
    for (int i = 0; i < n; ++i) {
        moveDown(inches(26), 1);
        placeBox(inches(26), feet(6), 621, 5, 11);
    }
}

void Layout::hallStep()
{
    if (!singleRoom(roomBoxes::hall, {"nHall == 1", 360}))
        return;
    if (count(roomBoxes::closets) + count(roomBoxes::entry) > 0)
        moveRight(feet(6), 2);
    moveDown(feet(12), 2);
    placeBox(feet(12), inches(40), 620, 4, 6);
    moveRight(inches(40), 2);
}

// Floor 1 of a two-storey plan gets the stairs; floor 2 gets a stairwell over floor 1's stairs.
void Layout::stairsStep()
{
    if (twoStoreysOnFirstFloor()) {
        moveDown(0.0, 1);
        placeBox(feet(13) + inches(10), inches(40), roomBox::kStairsBox, 5, 10);
        return;
    }
    if (mFloor != 2 || !roomBoxServices().findFloorPlan)
        return;
    basePlan* const lower = roomBoxServices().findFloorPlan(mPlan, 1);
    picture* const lowerPicture = lower != nullptr ? lower->getPicture() : nullptr;
    if (lowerPicture == nullptr)
        return;
    const picture::CADList& list = lowerPicture->getCADList();
    for (long slot = 0; slot < list.getCount(); ++slot) {
        const auto* const stairs = dynamic_cast<const roomBox*>(list.at(slot));
        if (stairs == nullptr || stairs->getBoxType() != roomBox::kStairsBox)
            continue;
        roomBox* const well = roomBox::newRoomBox(stairs->getObjectPVector(), stairs->getWidth(), mPicture,
                                                  roomBox::kStairwellBox, 5, 10);
        well->setFlagA(CADObject::kKeepPlaceOnOffset, true);
        well->move2D(vector(-1.0, 0.0, stairs->getWidth() / 2.0));
        return;
    }
}

void Layout::deckStep()
{
    moveDown(feet(10), 2);
    if (!singleRoom(roomBoxes::deck, {"nDeck == 1", 415}))
        return;
    placeBox(feet(10), feet(16), 604, 5, 12);
    moveRight(feet(16), 2);
}

void Layout::porchStep()
{
    if (singleRoom(roomBoxes::porch, {"nPorch == 1", 429}))
        placeBox(feet(10), feet(7), 603, 4, 12);
}

void Layout::run()
{
    bedroomRow();
    officeRow();
    bathRow();
    laundryStep();
    garageStep();

    mCursor = mStart;
    singleRoomStep(roomBoxes::living, {"nLiving == 1", 277}, feet(12), {feet(12), feet(16), 608, 4, 5});
    singleRoomStep(roomBoxes::family, {"nFamily == 1", 290}, feet(12), {feet(12), feet(16), 610, 5, 5});
    singleRoomStep(roomBoxes::dining, {"nDining == 1", 303}, feet(10), {feet(10), feet(13), 609, 4, 15});
    singleRoomStep(roomBoxes::kitchen, {"nKitchen == 1", 316}, feet(10), {feet(10), feet(13), 611, 4, 9});
    const location afterKitchen = mCursor;

    singleRoomStep(roomBoxes::entry, {"nEntry == 1", 329}, feet(4), {feet(4), feet(6), 619, 4, 6});
    closetColumn();
    const location afterClosets = mCursor;
    mCursor = afterKitchen;
    hallStep();
    stairsStep();

    mCursor = afterKitchen;
    if (twoStoreysOnFirstFloor())
        moveDown(feet(14), 2);
    else if (count(roomBoxes::hall) >= 1)
        moveDown(feet(12), 2);
    else
        mCursor = afterClosets;
    deckStep();
    porchStep();
}

// Zooms the transform about the centre of the view window so that its width shows 100 feet.
void frameHundredFeet(devTrans& transform)
{
    const tRect<double> device = transform.getDevRect();
    const double deviceWidth = device.right - device.left;
    const double deviceHeight = device.bottom - device.top;
    if (deviceWidth <= 0.0)
        return;
    const double shownWidth = std::round(feet(kFramedWidthFeet) * transform.devOvrLog());
    const double shownHeight = deviceHeight * shownWidth / deviceWidth;
    const double centreX = (device.left + device.right) / 2.0;
    const double centreY = (device.top + device.bottom) / 2.0;
    transform.rescale({centreX - shownWidth / 2.0, centreY - shownHeight / 2.0, centreX + shownWidth / 2.0,
                       centreY + shownHeight / 2.0});
}

} // namespace room_boxes_detail

roomBoxes::roomBoxes()
{
    setDefaultCounts(1);
    setDefaultCounts(2);
}

void roomBoxes::setDefaultCounts(int floor)
{
    FloorCounts& floorCounts = counts[floor];
    floorCounts.clear();
    if (floor == 1) {
        for (int kind = garage1; kind <= closets; ++kind)
            floorCounts[static_cast<roomType>(kind)] = 1;
        floorCounts[garage1] = 2;
        floorCounts[garage2] = 3;
        floorCounts[bedrooms] = 3;
        floorCounts[closets] = 2;
        return;
    }
    for (roomType kind : {bedrooms, offices, dining, family, baths, halfBaths})
        floorCounts[kind] = 0;
}

int roomBoxes::getRoomCount(int floor, roomType kind) const
{
    const auto floorCounts = counts.find(floor);
    if (floorCounts == counts.end())
        return 0;
    const auto entry = floorCounts->second.find(kind);
    return entry == floorCounts->second.end() ? 0 : entry->second;
}

void roomBoxes::setRoomCount(int floor, roomType kind, int count)
{
    if (!hasFloor(floor))
        setDefaultCounts(floor);
    counts[floor][kind] = count;
}

void roomBoxes::removeFloor(int floor)
{
    counts.erase(floor);
}

void roomBoxes::createRoomBoxes(TrelmView* view, basePlan* plan) const
{
    using namespace room_boxes_detail;
    if (view == nullptr || plan == nullptr) {
        error::MessagingSystem::control().notifyAssert(kSourcePath, kNoViewOrPlanLine, -1,
                                                       "view != NULL && pln != NULL");
        return;
    }
    devTrans transform = view->getView2DConv();
    frameHundredFeet(transform);
    if (roomBoxServices().setViewTransform)
        roomBoxServices().setViewTransform(*view, transform);
    const location origin = transform.toLog(location(0.0, 0.0));
    layoutRoomBoxes(*plan, location(origin.pGetx() + feet(kStartRightFeet), origin.pGety() - feet(kStartDownFeet)));
}

void roomBoxes::layoutRoomBoxes(basePlan& plan, const location& start) const
{
    picture* const owner = plan.getPicture();
    if (owner == nullptr)
        return;
    room_boxes_detail::Layout(plan, *owner, *this, start).run();
    if (roomBoxServices().refreshPicture)
        roomBoxServices().refreshPicture(plan);
}
