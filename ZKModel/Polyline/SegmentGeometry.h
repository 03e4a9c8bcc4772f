#pragma once
// SegmentGeometry: one edge of the doubly connected edge list, a straight segment or a circular arc from a
// start point to an end point, with the geometric questions the edge list, the plane sweep, the subdivision
// passes and the monotone decomposition ask of it. Every tolerance is a fixed constant (see
// segment_tolerance). Failed checks go through DCELAssertImp, which throws DCELException by default; when it
// does not throw, the fallback value named with each query is answered.
//
// Frame: plan coordinates, x to the right and y up. The curvature is 0 for a straight segment, else 1/radius,
// positive for a counter-clockwise arc and negative for a clockwise one. Boxes are tRect<double> with top the
// greatest y and bottom the least.

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKModel/CAD/Line.h"

#include <limits>
#include <memory>


namespace segment_tolerance {
// Point equality per coordinate, point on a segment, shared ends, candidate de-duplication and box growth.
inline constexpr double kPoint = 1.1920928955078125e-4;
// Quick rejection of two straight segments by their extents.
inline constexpr double kStraightExtent = 2.384185791015625e-4;
// Equality of straight start angles and of curvatures.
inline constexpr double kAngle = 2.220446049250313e-13;
// Minimum arc sweep for a parameter, parallel-line floor, height difference of a flat edge.
inline constexpr double kTiny = 2.220446049250313e-14;
// Minimum squared distance between the centres of two arcs.
inline constexpr double kCentreSquared = 1.4210854715202004e-8;
// Relative tolerance of the curve intersections.
inline constexpr double kRelative = 1e-5;
} // namespace segment_tolerance

// Whether two points agree within tolerance in x and in y (bounds included).
bool arePointsNear(const location& a, const location& b, double tolerance);

class SegmentGeometry
{
public:
    // From (0, 0) to (1, 0).
    SegmentGeometry();
    // A straight segment; its centre is the midpoint.
    SegmentGeometry(const location& start, const location& end);
    // An arc of the given signed curvature about centre; a curvature of 0 gives a straight segment.
    static SegmentGeometry makeArc(const location& start, const location& end, const location& centre,
                                   double curvature);

    const location& getStart() const { return _start; }
    const location& getEnd() const { return _end; }
    const location& getCentre() const { return _centre; }
    double getCurvature() const { return _curvature; }
    bool isArc() const { return _curvature != 0.0; }
    bool isCounterClockwise() const { return _curvature > 0.0; }
    // 1/|curvature| for an arc, 0 for a straight segment.
    double getRadius() const;

    // Moves the start to p and drops every cache.
    void moveStart(const location& p);

    // The angle in [0, 2π) swept from the start to p in the arc's own direction. Arcs only (else 0).
    double getArcAngleToPoint(const location& p) const;
    // 0 at the start, 1 at the end; not clamped for straight segments. 0 on a degenerate segment.
    double getParameterAtLoc(const location& p) const;
    // The direction of travel at the start, in [−π, π); a direction pointing exactly left is −π. With
    // clampUpward an upward component is flattened to 0. Cached on first computation whatever the flag.
    double getAngleRadAtStart(bool clampUpward);
    // The box of the segment (cached).
    const tRect<double>& getBoundingBox();
    // Whether p lies on the segment within the point tolerance per coordinate.
    bool containsPoint(const location& p) const;
    // Up to two points where this segment meets the other; count is how many were found.
    void intersect(SegmentGeometry& other, location points[2], int& count);
    // Where the segment meets the horizontal line through p; the single crossing is cached with its height.
    // No crossing is a failure.
    void getIntersectionsWithSweepLine(const location& p, location points[2], int& count);

    // The segment as a drawing object, owned and cached by the geometry: a Line, or a cirArc for an arc.
    Line* getLine();
    // A new Line or cirArc for the segment, owned by the caller; a straight result copies the template's
    // settings, an arc copies them from an arc template. Null when no arc could be made.
    Line* createLine(const Line* templateLine);

private:
    // The cached drawing object; copies of the geometry start without one.
    struct LineCache
    {
        LineCache() = default;
        LineCache(const LineCache&) {}
        LineCache& operator=(const LineCache&)
        {
            line.reset();
            return *this;
        }
        LineCache(LineCache&&) = default;
        LineCache& operator=(LineCache&&) = default;
        ~LineCache();
        std::unique_ptr<Line> line;
    };

    location pointAtArcAngle(double angle) const;
    double arcSweep() const;
    location nearestPointOnArc(const location& p) const;
    location nearestPointOnStraight(const location& p) const;
    int recordEndPoints(SegmentGeometry& other, location points[2]);
    void addCurveCandidates(SegmentGeometry& other, location points[2], int& count);
    bool isQuicklyRejected(SegmentGeometry& other);

    location _start{0.0, 0.0};
    location _end{1.0, 0.0};
    double _curvature = 0.0;
    location _centre{0.5, 0.0};
    double _sweepHeight = std::numeric_limits<double>::max();
    location _sweepPoint;
    bool _startAngleValid = false;
    double _startAngle = 0.0;
    bool _boxValid = false;
    tRect<double> _box;
    LineCache _lineCache;
};

// Candidate crossings of the infinite carriers of two segments; each returns how many (0 to 2) it wrote.
int lineLineIntersection(const location& a0, const location& a1, const location& b0, const location& b1,
                         location candidates[2]);
int circleCircleIntersection(const location& c1, double k1, const location& c2, double k2, location candidates[2]);
int lineCircleIntersection(const location& s, const location& e, const location& centre, double signedRadius,
                           location candidates[2]);

// Whether a leaves its start before b in ascending counter-clockwise angle, ties broken by curvature and end
// point.
bool compareStartAngles(SegmentGeometry& a, SegmentGeometry& b, bool clampUpward);

// Sweep order: a lies below b (or level with it and to the right), beyond tol.
bool isBelow(const location& a, const location& b, double tol);
