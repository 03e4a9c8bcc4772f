#pragma once
// dimenLine: a dimension line of a plan. Plans keep their dimension lines in a list of their own beside the
// other objects (basePlan::getDimList); a line takes that plan as its plan.
//
// So far the line is the plan segment it measures along (getObjectPVector, start = distance 0) with the
// plan-geometry queries that dimensionable objects ask of it, and the making of a mark on an existing line.
// Marks, kinds, defaults, drawing and streams of dimension lines are still to come.

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/Defaults/lobject.h"

class DimenMarkType;
class dimenMark;

class dimenLine : public lobject
{
public:
    // The largest distance to the side of a line at which objects count as marked; shared by all lines.
    static double fDimenLimit;

    dimenLine() = default;
    explicit dimenLine(const pvector& planLine) : mPlanLine(planLine) {}

    const pvector& getObjectPVector() const override { return mPlanLine; }
    void setPlanLine(const pvector& planLine) { mPlanLine = planLine; }

    double getVectorLength() const { return mPlanLine.vec.getVectorLength(); }
    vector unitVector() const { return mPlanLine.vec.unitVector(); }
    // The distance of the point's projection from the start (end 0) or from the end.
    double distAlong(short end, const location& point) const { return mPlanLine.distAlong(end, point); }
    // Positive to the right of the line.
    double distanceToSide(const location& point) const { return mPlanLine.distanceToSide(point); }
    // The crossing with the segment's line; flag 1 when they are parallel within the tolerance (sine).
    location cross(const pvector& segment, std::int16_t& flag, double tolerance) const
    {
        return mPlanLine.cross(segment, flag, tolerance);
    }
    // Whether the direction is perpendicular to the line within the tolerance (cosine).
    bool isPerpendicularTo(const vector& direction, double tolerance) const;
    // Whether the direction is parallel to the line within the tolerance (sine).
    bool isParallelTo(const vector& direction, double tolerance) const;

    // A mark of the object on this line for the mark type: false, with out unchanged, when the type names
    // no part or the object cannot be dimensioned; else out marks the object with a copy of the type at the
    // object's distance along and distance to mark.
    bool createDimenMarkForExistingDimenLine(lobject* object, dimenMark& out, const DimenMarkType& type) const;

private:
    pvector mPlanLine{location(0.0, 0.0), vector(1.0, 0.0, 0.0)};
};
