#pragma once
// PolyLine3DSegment: one segment of a 3-D polyline, a Line3 that may follow a circular arc in space. For a
// curved segment the end points equal the arc's end points; moving an end re-fits the arc to it. A plain
// value: copies own their own arc. Streamed without a record header: start, end (three doubles each), a
// byte that says whether a 96-byte arc record follows, the arc, and a byte whose bit 0 is the visibility.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/CAD3D/Arc3D.h"
#include "ZKModel/CAD3D/Line3.h"

class FindInfoParameters;
class FindInfoResult;
class Line;
class location;

class PolyLine3DSegment : public Line3
{
public:
    PolyLine3DSegment() = default;
    PolyLine3DSegment(const Location3& start, const Location3& end) : Line3(start, end) {}
    PolyLine3DSegment(const PolyLine3DSegment& other);
    PolyLine3DSegment& operator=(const PolyLine3DSegment& other);
    PolyLine3DSegment(PolyLine3DSegment&&) noexcept = default;
    PolyLine3DSegment& operator=(PolyLine3DSegment&&) noexcept = default;
    ~PolyLine3DSegment() = default;

    // Equal lines and, when both are curved, equal arcs; visibility and an arc on one side only are ignored.
    bool equivalent(const PolyLine3DSegment& other) const;

    bool hasArc() const { return mArc != nullptr; }
    // The segment's arc; only valid when hasArc().
    const Arc3D& getArc() const { return *mArc; }
    // Replaces the arc by a copy; the end points are not changed.
    void setArc(const Arc3D& arc);
    void clearArc() { mArc.reset(); }

    bool isVisible() const { return (mFlags & visibleBit) != 0; }
    void setVisible(bool visible);

    void reverse();
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    void move3(const Vector3& offset);
    void rotate3(const transform3& t);
    void resize3(const Location3& origin, const Vector3& factors);
    void reflect3(const PVector3& mirror);
    double getLength() const;
    double distanceTo(const Location3& p) const;
    // Sets that end and re-fits the arc to it.
    void adjustToStartPoint(const Location3& point);
    void adjustToEndPoint(const Location3& point);
    // The unit direction from an end into the segment: at the start (end == 0) the direction of travel, at
    // the end the reverse of it.
    Vector3 calcUnitVector(short end) const;
    // Splits at the point nearest to a view pick (t maps the model into the view); this segment ends there
    // and the answer, always visible, runs from there to the old end.
    PolyLine3DSegment breakObject(const transform3& t, const location& pick);
    // The 2-D edge that is this segment's image under t (a cirArc for a curved segment); appends the view
    // depths of the start and the end to the heights.
    std::unique_ptr<Line> make2DLine(std::vector<double>& heights, const transform3& t) const;
    // Rebuilds this segment from a 2-D edge of a chain and its heights (two per edge, by sequence number);
    // inverse maps the view back into the model.
    void makeFrom2DLine(const Line& edge, const std::vector<double>& heights, const transform3& inverse);
    // Picks this segment, edge `index` of its polyline, at the search location in the view that t maps the
    // model into: a hit lies within `tolerance` of the pick and nearer to the viewer (larger view z) than
    // `depth`; it sets the depth and gives the result its distance, the index, part 2 and an edit surface
    // naming the search's plan and the index.
    void findObject(const FindInfoParameters& params, FindInfoResult& result, const transform3& t, double& depth,
                    unsigned index, double tolerance) const;
    // False for a straight segment; otherwise appends the straight pieces through the arc's facet points.
    bool realizeCurve(std::vector<PolyLine3DSegment>& pieces) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    static constexpr std::uint8_t visibleBit = 0x01;

    std::unique_ptr<Arc3D> mArc;
    std::uint8_t mFlags = visibleBit;
};
