#include "ZKModel/Room/roomBox.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Snapping/GenericSnapAlgorithm.h"

namespace room_box_detail {

constexpr const char* kSourcePath = "ZKModel/Room/RoomBox";
constexpr int kUnknownTypeLine = 260;
constexpr long kUnknownTypeError = 314008887;

constexpr double kPatternSpacingInches = 6.0;
constexpr std::int16_t kLineWeight = 2;
constexpr double kCornerRadiusInches = 9.0;
// Every standard size is the room's interior plus this many inches.
constexpr double kWallAllowanceInches = 4.0;
constexpr double kFindScore = 0.02;
constexpr double kNotNear = 32766.0;

// A length given as feet plus inches.
struct FeetAndInches
{
    double feet = 0.0;
    double inches = 0.0;
};

struct StandardBox
{
    std::int16_t boxType;
    std::uint16_t fillType;
    std::uint8_t fillColour;
    FeetAndInches vertical;
    FeetAndInches horizontal;
};

constexpr FeetAndInches ft(double feet)
{
    return {feet, 0.0};
}
constexpr FeetAndInches in(double inches)
{
    return {0.0, inches};
}

constexpr std::array<StandardBox, 18> kStandardBoxes{{
    {603, 4, 12, ft(7), ft(10)},
    {604, 5, 12, ft(16), ft(10)},
    {608, 4, 5, ft(12), ft(16)},
    {609, 4, 15, ft(10), ft(13)},
    {610, 5, 5, ft(12), ft(16)},
    {611, 4, 9, ft(10), ft(13)},
    {613, 4, 7, ft(9), ft(5)},
    {615, 4, 13, ft(12), ft(12)},
    {616, 4, 13, ft(12), ft(12)},
    {618, 4, 13, ft(12), ft(12)},
    {619, 4, 6, ft(6), ft(4)},
    {620, 4, 6, ft(10), in(40)},
    {621, 5, 11, ft(6), ft(1.5)},
    {624, 5, 12, ft(7), ft(5)},
    {626, 4, 1, ft(22), ft(22)},
    {632, 5, 10, ft(14.142857142857142), in(40)},
    {633, 5, 10, ft(14.142857142857142), in(40)},
    {0, 0, 0, {}, {}},
}};

std::optional<StandardBox> findStandardBox(std::int16_t boxType)
{
    for (const StandardBox& box : kStandardBoxes)
        if (box.boxType != 0 && box.boxType == boxType)
            return box;
    return std::nullopt;
}

// The outer size of a room: the length plus the allowance for the walls.
double outerSize(const FeetAndInches& size)
{
    return size.feet * sm_foot + (size.inches + kWallAllowanceInches) * sm_in;
}

} // namespace room_box_detail

RoomBoxServices& roomBoxServices()
{
    static RoomBoxServices services;
    return services;
}

roomBox::roomBox(const pvector& centreLine, double width, picture& owner) : lastWidth(width)
{
    setAxis(centreLine);
    setWidth(width);
    owner.addA(this, -1, true);
}

roomBox* roomBox::newRoomBox(const pvector& leftEdge, double width, picture& owner, std::int16_t boxType,
                             std::uint16_t fillType, std::uint8_t fillColour)
{
    using namespace room_box_detail;
    pvector centreLine = leftEdge;
    centreLine.start = centreLine.start + leftEdge.vec.unitVectRight() * (width / 2.0);
    auto* const box = new roomBox(centreLine, width, owner);
    box->boxType = boxType;
    box->setFillType(fillType);
    box->setFillColorIndex(fillColour);
    box->setPatternSpacing(static_cast<std::int16_t>(std::lround(kPatternSpacingInches * sm_inch)));
    box->setRawLineWeight(kLineWeight);
    box->setCornerRadius(kCornerRadiusInches * sm_in);
    return box;
}

roomBox* roomBox::createBox(basePlan& plan, std::int16_t boxType)
{
    using namespace room_box_detail;
    const std::optional<StandardBox> standard = findStandardBox(boxType);
    picture* const owner = plan.getPicture();
    if (!standard || owner == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kUnknownTypeLine, kUnknownTypeError);
        return nullptr;
    }
    const double vertical = outerSize(standard->vertical);
    const double horizontal = outerSize(standard->horizontal);
    const pvector leftEdge(location(-horizontal / 2.0, -vertical / 2.0), vector(0.0, 1.0, vertical));
    return newRoomBox(leftEdge, horizontal, *owner, boxType, standard->fillType, standard->fillColour);
}

roomBox* roomBox::readRoomBox(pictIO& io)
{
    auto box = std::make_unique<roomBox>();
    io.readObject(*box);
    return box.release();
}

bool roomBox::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}

bool roomBox::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}

void roomBox::adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const
{
    algorithms.clear();
    algorithms.push_back(new GenericSnapAlgorithm(kAngleSnap));
    algorithms.push_back(new GenericSnapAlgorithm(kGridSnap));
}

void roomBox::findObject(const FindInfoParameters& parameters, FindInfoResult& result) const
{
    using namespace room_box_detail;
    result.mObject = nullptr;
    result.mPart = 0;
    const pvector& axis = getObjectPVector();
    const location& at = parameters.mLocation;
    std::int16_t end = 0;
    const bool inside = std::fabs(axis.distanceToSide(at)) <= getWidth() / 2.0 && axis.distAlong2(end, at) < 0.0;
    result.mDistance = inside ? kFindScore * at.DistToLoc(getCenter()) : kNotNear;
}

short roomBox::updateObject(short how)
{
    BoxInterface::updateObject(how);
    snapToOtherBoxes();
    return 0;
}

baseIOStream& roomBox::write(baseIOStream& stream)
{
    BoxInterface::write(stream);
    return stream << boxType << lastWidth << lastLength;
}

baseIOStream& roomBox::read(baseIOStream& stream)
{
    BoxInterface::read(stream);
    return stream >> boxType >> lastWidth >> lastLength;
}
