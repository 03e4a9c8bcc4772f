#include "ZKModel/Box/BoxInterface.h"

#include <cmath>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKModel/CAD/ByLayerColor.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/PlanInformation.h"

namespace box_interface_detail {

long normalisedEdgeIndex(long index)
{
    return ((index % 4) + 4) % 4;
}

short axisEnd(short end)
{
    return end == ENDV ? ENDV : STARTV;
}

} // namespace box_interface_detail

BoxInterface::BoxInterface()
{
    setCornerRadius(0.0);
}

BoxInterface::BoxInterface(const BoxInterface& source)
    : Streamable(source), CADObject(source), FillInterface(source), SnapObject(source), DimensionableInterface(source),
      mAxis(source.mAxis), mWidth(source.mWidth), cornerRadius(source.cornerRadius),
      boxFlags(source.boxFlags), mFill(source.mFill)
{
}

BoxInterface& BoxInterface::operator=(const BoxInterface& source)
{
    CADObject::operator=(source);
    mAxis = source.mAxis;
    mWidth = source.mWidth;
    cornerRadius = source.cornerRadius;
    boxFlags = source.boxFlags;
    mFill = source.mFill;
    cachedBounds.reset();
    return *this;
}

BoxInterface::~BoxInterface() = default;

// ---- Geometry

void BoxInterface::setAxis(const pvector& axis)
{
    mAxis = axis;
    cachedBounds.reset();
}

void BoxInterface::setAxis(const location& start, const location& end)
{
    mAxis.moveTo(start, end);
    cachedBounds.reset();
}

void BoxInterface::setWidth(double width)
{
    mWidth = width;
    cachedBounds.reset();
}

double BoxInterface::getAspectRatio() const
{
    const double length = getLength();
    return length == 0.0 ? 0.0 : mWidth / length;
}

std::array<location, 4> BoxInterface::squareCorners() const
{
    const vector halfAcross = mAxis.vec.unitVectLeft() * (mWidth / 2.0);
    const location start = mAxis.start;
    const location end = mAxis.getLoc(1);
    return {start + halfAcross, end + halfAcross, end - halfAcross, start - halfAcross};
}

std::array<location, 4> BoxInterface::getCornerLocs() const
{
    std::array<location, 4> corners = squareCorners();
    if (!hasBoxFlag(slantedBox))
        return corners;
    const vector slant = mAxis.vec.unitVector() * cornerRadius;
    corners[0] = corners[0] - slant;
    corners[1] = corners[1] - slant;
    corners[2] = corners[2] + slant;
    corners[3] = corners[3] + slant;
    return corners;
}

void BoxInterface::setCornerLocs(const std::vector<location>& cornerLocs)
{
    ZK_THROW_UNLESS(cornerLocs.size() == 4);
    const location start = pvector(cornerLocs[3], cornerLocs[0]).getMidPt();
    const location end = pvector(cornerLocs[2], cornerLocs[1]).getMidPt();
    setAxis(start, end);
    setWidth(vector(cornerLocs[0], cornerLocs[3]).getVectorLength());
    invalidateObject();
}

pvector BoxInterface::getEdge(long index) const
{
    const long first = box_interface_detail::normalisedEdgeIndex(index);
    const std::array<location, 4> corners = getCornerLocs();
    return pvector(corners[static_cast<std::size_t>(first)], corners[static_cast<std::size_t>((first + 1) % 4)]);
}

void BoxInterface::move2D(const vector& offset)
{
    mAxis.start = mAxis.start + offset;
    invalidateObject();
}

void BoxInterface::move3(const Vector3& offset)
{
    move2D(vector(offset.getDX(), offset.getDY()));
}

// ---- The axis

void BoxInterface::moveAxisEnd(short end, const location& to)
{
    mAxis.moveLineEnd(box_interface_detail::axisEnd(end), to);
    invalidateObject();
}

vector BoxInterface::axisUnitVector(short end) const
{
    return mAxis.unitVector(box_interface_detail::axisEnd(end));
}

vector BoxInterface::axisUnitLeft() const
{
    return mAxis.vec.unitVectLeft();
}

vector BoxInterface::axisUnitRight() const
{
    return mAxis.vec.unitVectRight();
}

bool BoxInterface::reverseAxis()
{
    mAxis.reverse();
    invalidateObject();
    return true;
}

double BoxInterface::distAlongAxis(short end, const location& at) const
{
    return mAxis.distAlong(box_interface_detail::axisEnd(end), at);
}

void BoxInterface::extendAxisToLoc(short end, const location& to)
{
    mAxis.extendToLoc(box_interface_detail::axisEnd(end), to);
    invalidateObject();
}

void BoxInterface::moveEnd(const Surface&, short end, const location& to)
{
    moveAxisEnd(end, to);
}

location BoxInterface::getMoveEnd(const Surface&, short end) const
{
    return mAxis.getMoveEnd(box_interface_detail::axisEnd(end));
}

vector BoxInterface::unitVect(short end, const location&) const
{
    return axisUnitVector(end);
}

// ---- Flags and fill

void BoxInterface::setBoxFlag(std::uint8_t flag, bool on)
{
    boxFlags = on ? static_cast<std::uint8_t>(boxFlags | flag) : static_cast<std::uint8_t>(boxFlags & ~flag);
}

void BoxInterface::setTransparentPattern(bool transparent)
{
    const std::uint8_t flags = mFill.getFlags();
    mFill.setFlags(static_cast<std::uint8_t>(transparent ? (flags | FillObject::kPatternOption)
                                                         : (flags & ~FillObject::kPatternOption)));
}

void BoxInterface::setFillColorIndex(ColorIndexChar index)
{
    ColorInfo colour = mFill.getFillColor();
    colour.setColorByIndex(index, true);
    mFill.setColor(colour);
}

void BoxInterface::setFillColor(const RGBColor& colour)
{
    ColorInfo stored = mFill.getFillColor();
    stored.setColor(colour, false);
    mFill.setColor(stored);
}

RGBColor BoxInterface::getFillColorRgb() const
{
    return byLayerColor(*this, getFillColor());
}

FillInterface* BoxInterface::getFillInterface()
{
    return hasBoxFlag(insulationBox) ? nullptr : this;
}

// ---- Model object

bool BoxInterface::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
}

bool BoxInterface::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
}

bool BoxInterface::canEdit() const
{
    return !ApplicationStates::isViewerMode();
}

short BoxInterface::updateObject(short how)
{
    mWidth = std::fabs(mWidth);
    return CADObject::updateObject(how);
}

void BoxInterface::invalidateObject()
{
    CADObject::invalidateObject();
    cachedBounds.reset();
}

void BoxInterface::placeInPlanImpl(basePlan& target, const AssociatedData& data, basePlan* source)
{
    GenPlanInfoDLLInterface* const into = GenPlanInfoDLLInterface::of(getPlanInformation(target));
    const GenPlanInfoDLLInterface* const from =
        GenPlanInfoDLLInterface::of(source != nullptr ? getPlanInformation(*source) : getGenPlanInfo());
    if (into != nullptr && from != nullptr)
        into->moveFillPattern(mFill, *from);
    CADObject::placeInPlanImpl(target, data, source);
}

// ---- Transforms of the box

void BoxInterface::rotate(transform& trans)
{
    mAxis = trans * mAxis;
    invalidateObject();
}

void BoxInterface::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    CADObject::vresize(fixedPoint, xFactor, yFactor);
    mAxis.vresize(fixedPoint, xFactor, yFactor);
    if (cornerRadius > 0.0)
        setCornerRadius(cornerRadius * xFactor);
    mWidth *= xFactor;
    invalidateObject();
}

void BoxInterface::vreflect(const pvector& axis)
{
    mAxis.start.vreflect(axis);
    mAxis.vec.reflect(axis.vec);
    invalidateObject();
}

// ---- Bounds

const BoundingBox& BoxInterface::getCachedBounds() const
{
    if (cachedBounds == nullptr) {
        auto bounds = std::make_unique<BoundingBox>();
        for (const location& corner : squareCorners())
            bounds->include(Location3(corner.pGetx(), corner.pGety(), 0.0));
        cachedBounds = std::move(bounds);
    }
    return *cachedBounds;
}

void BoxInterface::getBoundingBox(const TrelmView*, BoundingBox& box) const
{
    box.include(getCachedBounds());
}

bool BoxInterface::isInBoundingBox(const location& point, double tolerance) const
{
    const BoundingBox& bounds = getCachedBounds();
    return point.pGetx() >= bounds.getXmin() - tolerance && point.pGetx() <= bounds.getXmax() + tolerance &&
           point.pGety() >= bounds.getYmin() - tolerance && point.pGety() <= bounds.getYmax() + tolerance;
}

bool BoxInterface::isInBoxC(const location& point, double tolerance) const
{
    const double along = mAxis.distanceAlong(point);
    return std::fabs(mAxis.distanceToSide(point)) < mWidth / 2.0 + tolerance && along > -tolerance &&
           along < getLength() + tolerance;
}
