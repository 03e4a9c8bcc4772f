#pragma once
// CrossSupport: what block instances, simple boxes and ovals offer to the crossing search of CAD objects.
// Those classes compute their own crossings with a partner object; the crossing search finds them through
// this interface (dynamic_cast) and appends whatever they report.
//
// distanceForCrossing: the measure that the crossing search uses to accept a point on an object, the
// signed distance that a pick search at the point reports for it. Objects without their own measure report
// the largest double (never near).

#include <vector>

#include "ZKCommon/Geometry/location.h"

class CADObject;

class CrossSupport
{
public:
    virtual ~CrossSupport() = default;
    // Appends the crossing points of this object with the partner; sets the flag, when given, where the
    // two coincide.
    virtual void genCrossSupport(const CADObject& partner, std::vector<location>& out, bool* coincident) const = 0;
};

// The distance of the point from the object as a pick search measures it: for a line or arc the distance
// from the segment or curve (from the nearer end when the point does not project onto it), for an object
// made of edges the smallest over its edges, for a CrossSupport object its own answer.
double distanceForCrossing(const CADObject& object, const location& point);

class CrossSupportDistance
{
public:
    virtual ~CrossSupportDistance() = default;
    virtual double distanceForCrossing(const location& point) const = 0;
};

class polyLine;
// The crossing points of obj with the edges of the polyline that lie on those edges.
void genPolyLineCrossSupport(const polyLine& outline, const CADObject& obj, std::vector<location>& points);
