// The snap grid of a plan.

#include "ZKModel/Edit/editGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

namespace edit_grid_detail {

constexpr double kWhiteDistance = 3.0;
constexpr double kFadeRange = 10.0;

unsigned char fadeChannel(unsigned char value, double factor)
{
    return static_cast<unsigned char>(value + std::trunc(factor * (255 - value)));
}

using stream_flags::readFlag;
using stream_flags::writeFlag;

} // namespace edit_grid_detail

void editGrid::setLogicalSpacing(double spacing)
{
    if (spacing > kSmallestSpacing)
        mSpacing = spacing * sm_unit;
}

double editGrid::getLogicalSpacing() const
{
    return mSpacing / sm_unit;
}

bool editGrid::snapsToGrid() const
{
    return mSnapping && mSpacing > kSmallestSpacing;
}

double editGrid::snapCoordinate(double x) const
{
    if (!snapsToGrid())
        return x;
    const double g = getLogicalSpacing();
    const double b = x >= 0.0 ? x + g / 2.0 : x - g / 2.0;
    return b - std::fmod(b, g);
}

bool editGrid::snapToGrid(const location& in, location& out) const
{
    if (!snapsToGrid())
        return false;
    out = location(snapCoordinate(in.pGetx()), snapCoordinate(in.pGety()));
    return true;
}

void editGrid::snapToGrid(Location3& p) const
{
    p.setLocation(snapCoordinate(p.getX()), snapCoordinate(p.getY()), snapCoordinate(p.getZ()));
}

void editGrid::overrideGridSpacing(double spacing)
{
    if (!(spacing > kSmallestSpacing))
        return;
    mSavedSpacing = mSpacing;
    mSavedSnapping = mSnapping;
    mSnapping = true;
    mSpacing = spacing * sm_unit;
}

void editGrid::restoreGridSpacing()
{
    if (!(mSavedSpacing > kSmallestSpacing))
        return;
    mSpacing = mSavedSpacing;
    mSnapping = mSavedSnapping;
    mSavedSpacing = 0.0;
    mSavedSnapping = false;
}

RGBColor editGrid::adjustLineColor(const double& d, const RGBColor& colour) const
{
    using namespace edit_grid_detail;
    // Distances below 3 would push the factor above 1 and overflow a channel; they give white as 3 does.
    const double factor = d < kFadeRange ? std::min(1.0, 1.0 - (d - kWhiteDistance) / 10.0) : 0.0;
    return RGBColor(fadeChannel(colour.Red(), factor), fadeChannel(colour.Green(), factor),
                    fadeChannel(colour.Blue(), factor));
}

baseIOStream& editGrid::write(baseIOStream& stream) const
{
    stream << mSpacing;
    mColor.write(stream);
    edit_grid_detail::writeFlag(stream, mFirstFlag);
    edit_grid_detail::writeFlag(stream, mSnapping);
    edit_grid_detail::writeFlag(stream, mThirdFlag);
    return stream;
}

baseIOStream& editGrid::read(baseIOStream& stream)
{
    stream >> mSpacing;
    mColor.read(stream);
    mFirstFlag = edit_grid_detail::readFlag(stream);
    mSnapping = edit_grid_detail::readFlag(stream);
    mThirdFlag = edit_grid_detail::readFlag(stream);
    return stream;
}
