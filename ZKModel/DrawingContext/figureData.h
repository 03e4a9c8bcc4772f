#pragma once
// figureData: a figure that a line style is laid out along, in model coordinates: a straight segment here,
// a circular arc in figureDataArc. It answers the figure's length, the point at a distance along it, and
// converts points and distances to device units through an optional device transform.

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/vector.h"

class figureData
{
public:
    // For an arc the directions run from the centre to the start and to the end; positiveTurn tells that the
    // arc runs counter-clockwise from the start direction to the end direction. The fourth point is kept for
    // the caller only.
    figureData(const tPoint<double>& start, const tPoint<double>& end, const tPoint<double>& centre,
               const tPoint<double>& fourth, const vector& startDirection, const vector& endDirection, double radius,
               bool positiveTurn, bool secondFlag);
    virtual ~figureData();

    virtual tPoint<double> getPointAlong(double distance) const;
    virtual double getLength() const;
    virtual const tPoint<double>& getStartPoint() const { return mStart; }
    virtual const tPoint<double>& getEndPoint() const { return mEnd; }
    virtual bool isSecondFlagClear() const { return !mSecondFlag; }
    virtual bool isPositiveTurn() const { return mPositiveTurn; }
    virtual void setDevTrans(const devTrans& transform);
    // Without a device transform the three conversions answer their argument.
    virtual double unTransDev(double deviceDistance) const;
    virtual tPoint<double> transDev(const tPoint<double>& point) const;
    virtual double transDev(double distance) const;
    // The turn (degrees) that travelling d along the figure makes; 0 for a segment.
    virtual double getRotationDegrees(double unused, double distance) const;
    // The distance along the figure that turns by the given degrees; 0 for a segment.
    virtual double getRotationDistance(double degrees) const;

    const tPoint<double>& getCentre() const { return mCentre; }
    const tPoint<double>& getFourthPoint() const { return mFourth; }
    double getRadius() const { return mRadius; }

protected:
    devTrans mDevTrans;
    bool mHasDevTrans = false;
    tPoint<double> mStart;
    tPoint<double> mEnd;
    tPoint<double> mCentre;
    tPoint<double> mFourth;
    vector mStartDirection;
    vector mEndDirection;
    double mRadius;
    bool mPositiveTurn;
    bool mSecondFlag;
};

class figureDataArc : public figureData
{
public:
    using figureData::figureData;

    tPoint<double> getPointAlong(double distance) const override;
    double getLength() const override;
    double getRotationDegrees(double unused, double distance) const override;
    double getRotationDistance(double degrees) const override;

private:
    double sweepDegrees() const;
};
