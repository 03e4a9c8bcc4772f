#include "ZKCommon/PlotLine/PlotLine.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace plot_line_detail {

tRect<double> extentsOf(double x1, double y1, double x2, double y2)
{
    return tRect<double>{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool isShort(double x1, double y1, double x2, double y2, double t)
{
    return std::fabs(x1 - x2) + std::fabs(y1 - y2) < t;
}

const ColorInfo& sharedDefaultColor()
{
    static const ColorInfo colour;
    return colour;
}

template <class Stored>
tPoint<double> readPointAs(baseIOStream& stream)
{
    Stored x{};
    Stored y{};
    stream >> x >> y;
    return tPoint<double>{static_cast<double>(x), static_cast<double>(y)};
}

} // namespace plot_line_detail

// ---- PlotLine3D

tRect<double> PlotLine3D::getExtents() const
{
    return plot_line_detail::extentsOf(mStart.getX(), mStart.getY(), mEnd.getX(), mEnd.getY());
}

bool PlotLine3D::elimIfShort(double t)
{
    if (!plot_line_detail::isShort(mStart.getX(), mStart.getY(), mEnd.getX(), mEnd.getY(), t))
        return false;
    mBits.set(PL_DELETE);
    return true;
}

// ---- PlotLine

PlotLine::PlotLine(const PlotLine3D& line)
    : mStart{line.getStart().getX(), line.getStart().getY()},
      mEnd{line.getEnd().getX(), line.getEnd().getY()},
      mColor(line.getColorInfo()),
      mBits(line.getBits()),
      mWeight(line.getWeight())
{
    mBits.set(PL_DEFAULTWEIGHT, mWeight == -1);
    mBits.set(PL_DEFAULTCOLOR, mColor.isDefaultColor());
}

void PlotLine::setEnds(const tPoint<double>& start, const tPoint<double>& end)
{
    mStart = start;
    mEnd = end;
}

const ColorInfo& PlotLine::getColorInfo() const
{
    if (mColor.isDefaultColor()) {
        if (!mBits.test(PL_DEFAULTCOLOR))
            error::assertionFailed(__FILE__, __LINE__, "mBits.test(PL_DEFAULTCOLOR)");
        return plot_line_detail::sharedDefaultColor();
    }
    if (mBits.test(PL_DEFAULTCOLOR))
        error::assertionFailed(__FILE__, __LINE__, "!mBits.test(PL_DEFAULTCOLOR)");
    return mColor;
}

void PlotLine::setColorInfo(const ColorInfo& colour)
{
    mColor.setColor(colour.getColorRGB(), colour.isDefaultColor());
    mBits.set(PL_DEFAULTCOLOR, colour.isDefaultColor());
}

void PlotLine::setWeight(std::int16_t weight)
{
    mWeight = weight;
    mBits.set(PL_DEFAULTWEIGHT, weight == -1);
}

tRect<double> PlotLine::getExtents() const
{
    return plot_line_detail::extentsOf(mStart.x, mStart.y, mEnd.x, mEnd.y);
}

bool PlotLine::clip(const tRect<double>& rect)
{
    tPoint<double> start = mStart;
    tPoint<double> end = mEnd;
    if (!clipTodRect(start, end, rect))
        return false;
    setEnds(start, end);
    return true;
}

bool PlotLine::isLineBad() const
{
    return std::isnan(std::fabs(mStart.x - mEnd.x)) || std::isnan(std::fabs(mStart.y - mEnd.y));
}

bool PlotLine::elimIfShort(double t)
{
    if (!plot_line_detail::isShort(mStart.x, mStart.y, mEnd.x, mEnd.y, t))
        return false;
    mBits.set(PL_DELETE);
    return true;
}

bool PlotLine::sameStyleAs(const PlotLine& other) const
{
    return mBits == other.mBits && mColor == other.mColor && mWeight == other.mWeight;
}

bool PlotLine::operator==(const PlotLine& other) const
{
    return mStart.x == other.mStart.x && mStart.y == other.mStart.y && mEnd.x == other.mEnd.x &&
           mEnd.y == other.mEnd.y && sameStyleAs(other);
}

std::unique_ptr<pvector> PlotLine::makePVectorFromPlotLine(const devTrans& trans, double scale, double offsetX,
                                                           double offsetY) const
{
    const auto toLogical = [&](const tPoint<double>& p) {
        return trans.toLog(location(p.x * scale + offsetX, p.y * scale + offsetY));
    };
    return std::make_unique<pvector>(toLogical(mStart), toLogical(mEnd));
}

baseIOStream& PlotLine::write(baseIOStream& stream)
{
    if (mColor.isDefaultColor())
        mBits.set(PL_DEFAULTCOLOR);
    mBits.set(PL_ZEROLENGTH, mStart.x == mEnd.x && mStart.y == mEnd.y);
    stream << static_cast<std::uint8_t>(mBits.to_ulong());
    if (!mBits.test(PL_DEFAULTCOLOR))
        mColor.write(stream);
    if (!mBits.test(PL_DEFAULTWEIGHT))
        stream << mWeight;
    stream << mStart.x << mStart.y;
    if (!mBits.test(PL_ZEROLENGTH))
        stream << mEnd.x << mEnd.y;
    return stream;
}

baseIOStream& PlotLine::read(baseIOStream& stream)
{
    if (stream.getVersion() < 449) {
        mStart = plot_line_detail::readPointAs<std::int32_t>(stream);
        mEnd = plot_line_detail::readPointAs<std::int32_t>(stream);
        readAttributes(stream);
        return stream;
    }
    readAttributes(stream);
    mStart = readPoint(stream);
    mEnd = mBits.test(PL_ZEROLENGTH) ? mStart : readPoint(stream);
    return stream;
}

void PlotLine::readAttributes(baseIOStream& stream)
{
    const int version = stream.getVersion();
    std::uint8_t bits = 0;
    stream >> bits;
    mBits = PlotLineBits(bits);
    if (!mBits.test(PL_DEFAULTCOLOR)) {
        mColor.read(stream);
        if (mColor.isDefaultColor())
            mBits.set(PL_DEFAULTCOLOR);
    }
    if (mBits.test(PL_DEFAULTWEIGHT))
        return;
    if (version >= 900) {
        stream >> mWeight;
    } else {
        std::uint8_t narrow = 0;
        stream >> narrow;
        mWeight = narrow;
    }
    if (version <= 1030 && mWeight == 0)
        mWeight = -1;
    if (mWeight == -1)
        mBits.set(PL_DEFAULTWEIGHT);
}

tPoint<double> PlotLine::readPoint(baseIOStream& stream) const
{
    const int version = stream.getVersion();
    if (version < 517)
        return plot_line_detail::readPointAs<std::int32_t>(stream);
    if (version <= 1417)
        return plot_line_detail::readPointAs<float>(stream);
    return plot_line_detail::readPointAs<double>(stream);
}
