#include "ZKModel/Box/BoxInterface.h"

#include <cmath>
#include <vector>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"

namespace box_interface_detail {

constexpr int kAxisInBodyVersion = 1413;
constexpr int kAllFlagsVersion = 1363;
constexpr std::uint8_t kLowFlags = 0x0F;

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
    const int version = stream.getVersion();
    if (version < kFirstReadableVersion)
        throw baseIOStream::badFormat;
    CADObject::read(stream);
    if (version >= box_interface_detail::kAxisInBodyVersion)
        mAxis.read(stream);
    stream >> mWidth >> mCornerRadius;
    readBoxFlags(stream, version);
    mFill.read(stream);
    invalidateObject();
    return stream;
}

void BoxInterface::readBoxFlags(baseIOStream& stream, int version)
{
    std::uint8_t stored = 0;
    stream >> stored;
    const std::uint8_t mask =
        version >= box_interface_detail::kAllFlagsVersion ? kStoredFlags : box_interface_detail::kLowFlags;
    mBoxFlags = static_cast<std::uint8_t>((mBoxFlags & ~mask) | (stored & mask));
}
