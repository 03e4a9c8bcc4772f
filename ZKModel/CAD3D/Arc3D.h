#pragma once
// Arc3D: a circular arc in space, the curved form of a 3-D polyline segment. It runs counter-clockwise
// (right-handed) about its unit normal from its start point to its end point; its radius is the distance
// from the centre to the start point. A plain value: copied by value, streamed without a record header as
// 96 bytes (start, end, centre and normal, each three doubles).
//
// Angles on the arc are measured in a frame (u, v) of its plane: the reference axis is +Y, or +Z when the
// plane is steeper than 45 degrees; u = unit(reference x normal), v = unit(normal x u).
//
// A degenerate arc (zero normal, or start on the centre) has no frame: operations that re-fit or move it
// leave it unchanged and measures answer from its end points, so no value becomes not-a-number.

#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/location.h"

class BoundingBox;
class PVector3;
class TrelmView;
class baseIOStream;
class cirArc;
class transform3;

class Arc3D
{
public:
    Arc3D() = default;
    Arc3D(const Location3& start, const Location3& end, const Location3& centre, const Vector3& normal)
        : mStart(start), mEnd(end), mCentre(centre), mNormal(normal)
    {
    }

    bool operator==(const Arc3D& other) const
    {
        return mStart == other.mStart && mEnd == other.mEnd && mCentre == other.mCentre && mNormal == other.mNormal;
    }
    bool operator!=(const Arc3D& other) const { return !(*this == other); }

    const Location3& getStart() const { return mStart; }
    const Location3& getEnd() const { return mEnd; }
    const Location3& getCentre() const { return mCentre; }
    const Vector3& getNormal() const { return mNormal; }
    void setStart(const Location3& point) { mStart = point; }
    void setEnd(const Location3& point) { mEnd = point; }

    // The plane frame and the angular range: 0 <= a0 < 2 pi and a0 <= a1 < a0 + 2 pi.
    void getParameters(Vector3& u, Vector3& v, double& a0, double& a1) const;
    double getRadius() const { return mCentre.distanceTo(mStart); }
    double getArcLength() const;
    // Whether the frame exists (unit normal and a start away from the centre).
    bool isDegenerate() const;

    void move3(const Vector3& offset);
    void rotate3(const transform3& t);
    void resize3(const Location3& origin, const Vector3& factors);
    // Mirrors the arc; the normal is turned so that the mirror image still runs counter-clockwise about it.
    void reflect3(const PVector3& mirror);
    void reverse();

    // The point of the arc nearest to a pick of a view (t maps the model into the view).
    Location3 getClosestLocation(const transform3& t, const location& pick) const;
    // Splits at the point nearest to the pick: answers the part after it; this arc ends there.
    Arc3D breakObject(const transform3& t, const location& pick);
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    double distanceTo(const Location3& p) const;
    // Appends the start point, the interior facet points (on whole multiples of 7.5 degrees) and the end point.
    void realizeCurve(std::vector<Location3>& points) const;
    // Re-fits the arc by a similarity about the other end so that this end reaches the new point.
    void adjustToStartPoint(const Location3& point);
    void adjustToEndPoint(const Location3& point);
    // The transform about `fixed` that carries `from` onto `to`, applied to the whole arc.
    void adjustPoint(const Location3& fixed, const Location3& from, const Location3& to);
    // Places the centre for a radius: the minor (at most 180-degree) arc or the major one. A radius that
    // cannot span the chord changes nothing.
    void setArc3DCenter(double radius, bool minor);
    // Places the centre for the included angle (radians).
    void setupChord(double angle);
    // Places the centre so that the arc leaves its start along direction angle alpha of the frame (A, B).
    void setupChord(short mode, double alpha, const Vector3& A, const Vector3& B);
    // The 2-D CAD arc that is this arc's image under t; marked as an image only when the arc is tilted.
    void make2DArc(cirArc& arc, const transform3& t) const;
    // This arc from a 2-D CAD arc lifted to the start height and tilted to reach the end height.
    void makeFrom2DArc(const cirArc& arc, double startHeight, double endHeight, const transform3& t);
    // The unit direction of travel at a point of the arc.
    Vector3 tangentAt(const Location3& point) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    static constexpr unsigned storedSize = 12 * sizeof(double);

private:
    double angleOf(const Vector3& offset, const Vector3& u, const Vector3& v) const;
    bool isOnArc(double angle) const;
    void applyTransform(const transform3& t);
    void renormalize();

    Location3 mStart;
    Location3 mEnd;
    Location3 mCentre;
    Vector3 mNormal;
};
