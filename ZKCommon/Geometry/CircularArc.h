#pragma once
// CircularArc: a plan arc given by its centre, radius, start and end angles (radians, any range) and its sense
// of travel: `direction` 1 runs counterclockwise from the start angle to the end angle, 0 clockwise. Curved
// walls, CAD arcs, arc dimensions, curved polyline edges and roads describe their geometry with it.
//
// Invariant (kept by setAngles, setupArc and extendToLocCPositive): the angle at index `direction` is not
// below the other one; 2 pi is added to it whenever it would be. The swept angle is their difference. Any
// non-zero direction counts as counterclockwise. `marker` is a flag that the arc keeps, compares and streams
// for its users.
//
// Stream layout: centre (a location), radius, start angle, end angle (doubles), direction (int16), marker
// (1 byte; read only from streams after version 1325): 43 bytes.

#include <array>
#include <cstdint>
#include <numbers>

#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"

class baseIOStream;

class CircularArc
{
public:
    // 7.5 degrees: the angular step at which objects break arcs into facets.
    static constexpr double DefaultFacetAngle = 0.1308996938995747;
    // The first stream version that holds the marker.
    static constexpr int firstVersionWithMarker = 1326;

    location center;
    double radius = 0.0;
    // The start (STARTV) and end (ENDV) angles.
    std::array<double, 2> angles{2.0 * std::numbers::pi, 0.0};
    int16_t direction = 0;
    uint8_t marker = 0;

    // A full clockwise circle of radius 0 about the origin.
    CircularArc() = default;

    // Exact comparison of every field.
    bool operator==(CircularArc const& other) const;
    bool operator!=(CircularArc const& other) const { return !(*this == other); }

    void setRadius(double r) { radius = r; }
    // Stores both angles, then keeps the invariant.
    void setAngles(double startAngle, double endAngle);

    double calcArcLength() const;
    // The point of end `which` (any non-zero value meaning the end).
    location getArcEndPoint(int16_t which) const;
    // The point at arc length s from end `which`, measured into the arc.
    location locAlongC(double s, int16_t which) const;
    // The signed arc length from the start to p's angle, positive in the arc's sense (angles taken within
    // half a turn of the arc's middle).
    double distanceAlong(location const& p) const;
    // The arc length from end `which` to p's angle, measured into the arc, in [0, one full turn).
    double distAlongCPositive(int16_t which, location const& p) const;
    // p's distance from the circle, positive on the right of the direction of travel (outside a
    // counterclockwise arc, inside a clockwise one).
    double distanceToSide(location const& p) const;

    // Moves end `which` to p's angle (radius and centre kept), the sweep kept below a full turn.
    void extendToLocCPositive(int16_t which, location const& p);
    // The same points traversed the other way.
    void reverse();
    // Offsets the arc to the concentric one `offset` to the left of its direction of travel. Past the centre
    // the radius stays positive and the angles are exchanged.
    void concentric(double offset);

    // Centre and direction as given; the radius from the start point; the angles of start and end (the end
    // need not lie on the circle).
    void setupArc(location const& start, location const& end, location const& centerPoint, int16_t dir);
    // The arc from the chord's start to its end through `through`: 1, or 0 (arc unchanged) when the chord or
    // the distance to `through` is not above 0.001 or the three points are nearly on one line.
    int16_t arcSetup(pvector const& chord, location const& through);
    // Rebuilds the arc through its own end points and `through`.
    bool arcSetup(location const& through);
    // The arc tangent to `tangent` at its start that reaches p: from p to the tangent point for which 0, from
    // the tangent point to p otherwise. 1, or 0 (arc unchanged) when the construction fails.
    int16_t cirExtendToLoc(int which, pvector const& tangent, location const& p);

    bool test() const { return true; }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    // The index of the angle that the invariant keeps on top.
    int leadIndex() const { return direction != 0 ? ENDV : STARTV; }
    int trailIndex() const { return direction != 0 ? STARTV : ENDV; }
    bool isCounterclockwise() const { return direction != 0; }
    double sweep() const { return angles[leadIndex()] - angles[trailIndex()]; }
    void keepInvariant();
    location pointAtAngle(double angle) const;
    double angleOf(location const& p) const;
};

// The facets of the arc from angle a0 to angle a1 (counterclockwise when ccw is non-zero) such that, apart
// from the two ends, every vertex lies on a multiple of `step`: the number of facets, and in `first` the
// signed angular step of the first facet. 0 facets for an arc below 0.01 degree. A step that is not a
// positive number gives one facet (and is reported); counts beyond 32767 are limited to it.
int16_t getArcLoc(double a0, double a1, double step, int16_t ccw, double& first);

// The chord between the two crossing points of the circles (c1, r1) and (c2, r2). flag 0: they meet (a
// zero-length chord where they touch or the chord's line misses circle 1); flag 1: they do not meet (a
// zero-length segment between them); flag 2: concentric (the segment from c2 to c1).
pvector arcIntersect(location const& c1, double r1, location const& c2, double r2, int16_t& flag);
