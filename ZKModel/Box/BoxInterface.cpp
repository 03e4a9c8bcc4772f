#include "ZKModel/Box/BoxInterface.h"

#include <cmath>
#include <vector>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"

namespace box_interface_detail {

constexpr int kAxisInBodyVersion = 1413;
constexpr int kAllFlagsVersion = 1363;
constexpr std::uint8_t kLowFlags = 0x0F;
// Older box records: the radius as a float, the flag byte in its old layout, the fill in separate fields.
constexpr int kDoubleRadiusVersion = 900;
constexpr int kFirstFlagByteVersion = 926;
constexpr int kFirstFillObjectVersion = 929;
constexpr int kFirstOwnOldCadBitVersion = 945;
constexpr int kFirstColorInfoVersion = 332;

long normalisedEdgeIndex(long index)
{
    return ((index % 4) + 4) % 4;
}

} // namespace box_interface_detail

std::array<location, 4> BoxInterface::getCornerLocs() const
{
    const vector halfAcross = mAxis.vec.unitVectLeft() * (mWidth / 2.0);
    const location start = mAxis.start;
    const location end = mAxis.getLoc(1);
    return {start + halfAcross, end + halfAcross, end - halfAcross, start - halfAcross};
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

void BoxInterface::setBoxFlag(std::uint8_t flag, bool on)
{
    mBoxFlags = on ? static_cast<std::uint8_t>(mBoxFlags | flag) : static_cast<std::uint8_t>(mBoxFlags & ~flag);
}

void BoxInterface::setFillColorIndex(std::uint8_t index)
{
    ColorInfo colour = mFill.getStoredColor();
    colour.setColorByIndex(index, true);
    mFill.setColor(colour);
}

FillInterface* BoxInterface::getFillInterface()
{
    return hasBoxFlag(kInsulationBox) ? nullptr : this;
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

void BoxInterface::drawBoxShape(drawingContext& dc) const
{
    const std::array<location, 4> corners = getCornerLocs();
    const std::vector<location> outline(corners.begin(), corners.end());
    if (mFill.getStyle() != 0)
        dc.paintPattern(outline, static_cast<short>(mFill.getStyle()), mFill.getSpacing() * sm_frac,
                        mFill.getAngle(), mFill.getFillColor().getColorRGB(), 0.0, 0.0, mFill.getPatternOption());
    if (hasBoxFlag(kOutlineShown))
        dc.drawPolygon(outline);
}

void BoxInterface::draw(drawingContext& dc)
{
    drawBoxShape(dc);
}

baseIOStream& BoxInterface::write(baseIOStream& stream)
{
    CADObject::write(stream);
    mAxis.write(stream);
    stream << mWidth << mCornerRadius << static_cast<std::uint8_t>(mBoxFlags & kStoredFlags);
    mFill.write(stream);
    return stream;
}

baseIOStream& BoxInterface::read(baseIOStream& stream)
{
    namespace detail = box_interface_detail;
    const int version = stream.getVersion();
    CADObject::read(stream);
    if (version >= detail::kAxisInBodyVersion)
        mAxis.read(stream);
    stream >> mWidth;
    readCornerRadius(stream, version);
    if (version >= detail::kFirstFlagByteVersion)
        readBoxFlags(stream, version);
    readLegacyBoxFields(stream, version);
    if (version >= detail::kFirstFillObjectVersion)
        mFill.read(stream);
    invalidateObject();
    return stream;
}

void BoxInterface::readBoxFlags(baseIOStream& stream, int version)
{
    namespace detail = box_interface_detail;
    std::uint8_t stored = 0;
    stream >> stored;
    if (version < kFirstReadableVersion) {
        readOldLayoutFlagByte(stored);
        return;
    }
    const std::uint8_t mask = version >= detail::kAllFlagsVersion ? kStoredFlags : detail::kLowFlags;
    mBoxFlags = static_cast<std::uint8_t>((mBoxFlags & ~mask) | (stored & mask));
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
    if (mCornerRadius > 0.0)
        setCornerRadius(mCornerRadius * xFactor);
    mWidth *= xFactor;
    invalidateObject();
}

void BoxInterface::vreflect(const pvector& axis)
{
    mAxis.start.vreflect(axis);
    mAxis.vec.reflect(axis.vec);
    invalidateObject();
}

void BoxInterface::getBoundingBox(const TrelmView*, BoundingBox& box) const
{
    for (const location& corner : getCornerLocs())
        box.include(Location3(corner.pGetx(), corner.pGety(), 0.0));
}

bool BoxInterface::isInBoxC(const location& point, double tolerance) const
{
    const double along = mAxis.distanceAlong(point);
    return std::fabs(mAxis.distanceToSide(point)) < mWidth / 2.0 + tolerance && along > -tolerance &&
           along < getLength() + tolerance;
}

// ---- Older box records

thread_local std::int16_t BoxInterface::oldpbits = 0;

void BoxInterface::readCornerRadius(baseIOStream& stream, int version)
{
    if (version >= box_interface_detail::kDoubleRadiusVersion) {
        stream >> mCornerRadius;
        return;
    }
    float radius = 0.0F;
    stream >> radius;
    mCornerRadius = radius;
}

void BoxInterface::readOldLayoutFlagByte(std::uint8_t stored)
{
    setBoxFlag(kInsulationBox, (stored & 0x01) != 0);
    setBoxFlag(kDrawDiagonals, (stored & 0x02) != 0);
    setBoxFlag(kSlantedBox, (stored & 0x04) != 0);
    setBoxFlag(kOldCadBit, (stored & 0x20) != 0);
    setFlagB(kModelFlag1, (stored & 0x08) != 0);
    setFlagB(kModelFlag2, (stored & 0x10) != 0);
}

void BoxInterface::readLegacyBoxFields(baseIOStream& stream, int version)
{
    namespace detail = box_interface_detail;
    if (version < detail::kFirstOwnOldCadBitVersion)
        setBoxFlag(kOldCadBit, (oldcadBits & 0x10) != 0);
    if (version >= detail::kFirstFillObjectVersion)
        return;
    std::int16_t angle = 0;
    std::int16_t spacing = 0;
    stream >> angle >> spacing;
    mFill.setAngle(angle);
    mFill.setSpacing(spacing);
    if (version < detail::kFirstFlagByteVersion)
        readLegacyFlagWord(stream);
    readLegacyFill(stream, version);
}

void BoxInterface::readLegacyFlagWord(baseIOStream& stream)
{
    stream >> oldpbits;
    setBoxFlag(kInsulationBox, (oldpbits & 0x0002) != 0);
    setBoxFlag(kDrawDiagonals, (oldpbits & 0x0004) != 0);
    setBoxFlag(kSlantedBox, (oldpbits & 0x0010) != 0);
    setTransparentPattern((oldpbits & 0x0020) != 0);
    setFlagB(kModelFlag1, (oldpbits & 0x0700) != 0);
    setFlagB(kModelFlag2, (oldpbits & 0x0800) != 0);
}

void BoxInterface::readLegacyFill(baseIOStream& stream, int version)
{
    namespace detail = box_interface_detail;
    if (version < detail::kDoubleRadiusVersion) {
        std::uint8_t style = 0;
        stream >> style;
        mFill.setStyle(style);
    } else {
        std::int16_t style = 0;
        stream >> style;
        mFill.setStyle(static_cast<std::uint16_t>(style));
    }
    ColorInfo colour;
    if (version < detail::kFirstColorInfoVersion) {
        std::uint8_t index = 0;
        stream >> index;
        colour.setColorByIndex(index, false);
    } else {
        colour.read(stream);
    }
    mFill.setColor(colour);
    if (version >= detail::kFirstFlagByteVersion) {
        std::uint8_t transparent = 0;
        stream >> transparent;
        setTransparentPattern((transparent & 0x01) != 0);
    }
}

void BoxInterface::setTransparentPattern(bool transparent)
{
    const std::uint8_t flags = mFill.getFlags();
    mFill.setFlags(static_cast<std::uint8_t>(transparent ? (flags | FillObject::kPatternOption)
                                                         : (flags & ~FillObject::kPatternOption)));
}
