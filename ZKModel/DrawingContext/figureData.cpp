#include "ZKModel/DrawingContext/figureData.h"

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/location.h"

figureData::figureData(const tPoint<double>& start, const tPoint<double>& end, const tPoint<double>& centre,
                       const tPoint<double>& fourth, const vector& startDirection, const vector& endDirection,
                       double radius, bool positiveTurn, bool secondFlag)
    : mStart(start), mEnd(end), mCentre(centre), mFourth(fourth), mStartDirection(startDirection),
      mEndDirection(endDirection), mRadius(radius), mPositiveTurn(positiveTurn), mSecondFlag(secondFlag)
{
}

figureData::~figureData() = default;

tPoint<double> figureData::getPointAlong(double distance) const
{
    const double length = getLength();
    if (length == 0)
        return mStart;
    const double t = distance / length;
    return {mStart.x + (mEnd.x - mStart.x) * t, mStart.y + (mEnd.y - mStart.y) * t};
}

double figureData::getLength() const { return std::hypot(mEnd.x - mStart.x, mEnd.y - mStart.y); }

void figureData::setDevTrans(const devTrans& transform)
{
    mDevTrans = transform;
    mHasDevTrans = true;
}

double figureData::unTransDev(double deviceDistance) const
{
    return mHasDevTrans ? mDevTrans.fromDevDist(deviceDistance) : deviceDistance;
}

tPoint<double> figureData::transDev(const tPoint<double>& point) const
{
    if (!mHasDevTrans)
        return point;
    const location device = mDevTrans.toDev(location(point.x, point.y));
    return {device.pGetx(), device.pGety()};
}

double figureData::transDev(double distance) const
{
    return mHasDevTrans ? mDevTrans.toDevDist(distance) : distance;
}

double figureData::getRotationDegrees(double, double) const { return 0; }

double figureData::getRotationDistance(double) const { return 0; }

double figureDataArc::sweepDegrees() const
{
    double start = mStartDirection.angleRad() * 180.0 / std::numbers::pi;
    double end = mEndDirection.angleRad() * 180.0 / std::numbers::pi;
    if (mPositiveTurn) {
        while (end < start)
            end += 360;
        return end - start;
    }
    while (start < end)
        start += 360;
    return start - end;
}

double figureDataArc::getLength() const { return std::abs(mRadius * 2 * std::numbers::pi * sweepDegrees() / 360); }

tPoint<double> figureDataArc::getPointAlong(double distance) const
{
    const double turn = getRotationDegrees(0, distance) * std::numbers::pi / 180.0;
    const double angle = mStartDirection.angleRad() + (mPositiveTurn ? turn : -turn);
    return {mCentre.x + mRadius * std::cos(angle), mCentre.y + mRadius * std::sin(angle)};
}

double figureDataArc::getRotationDegrees(double, double distance) const
{
    return distance / (mRadius * 2 * std::numbers::pi) * 360;
}

double figureDataArc::getRotationDistance(double degrees) const
{
    return std::abs(mRadius * 2 * std::numbers::pi * degrees / 360);
}
