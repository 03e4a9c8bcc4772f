#pragma once
// PolyLine3D: a chain of segments in space, each straight or a circular arc, with a closed flag and a
// visibility flag per edge. Point i is the start of segment i; point n (n segments) is the end of the last.
// The editing operations keep the chain joined: the end of segment i equals the start of segment i + 1 and,
// when closed, the end of the last equals the start of the first. An edge index at or past n answers the
// defaults (straight, visible) and changes nothing. Operations that need a first or last segment do nothing
// on an empty polyline and answer the origin or a zero vector.
//
// Stored without a record header: int32 segment count, the segment records, one byte with the closed bit.

#include <cstdint>
#include <vector>

#include "ZKModel/CAD3D/PolyLine3DSegment.h"

class polyLine;

class PolyLine3D
{
public:
    PolyLine3D() = default;

    std::size_t numSegments() const { return mSegments.size(); }
    const PolyLine3DSegment& getSegment(std::size_t index) const { return mSegments.at(index); }

    bool isArc(std::size_t index) const;
    // The segment's arc, or a shared all-zero arc for a straight segment or an index out of range.
    const Arc3D& getArc(std::size_t index) const;
    // Puts a copy of the arc on segment i and moves points i and i + 1 (with their neighbours) to its ends.
    void setArc(std::size_t index, const Arc3D& arc);
    void clearArc(std::size_t index);

    bool isClosed() const { return (mFlags & closedBit) != 0; }
    void setClosed(bool closed);
    // Joins the last segment's end to the first segment's start and marks the polyline closed.
    void closePolyLine();
    // Same number of segments and each pair equivalent; the closed flags are not compared.
    bool equivalent(const PolyLine3D& other) const;

    bool getEdgeVisible(std::size_t index) const;
    void setEdgeVisible(std::size_t index, bool visible);

    // The smallest segment distance and the first segment reaching it (the largest double and 0 when empty).
    double distanceTo(const Location3& p) const;
    double distanceTo(const Location3& p, unsigned& index) const;
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    double visibleLength() const;

    const Location3& getPoint(std::size_t index) const;
    // Moves point i (0 to n): the segment before it gets it as its end, segment i as its start.
    void setPoint(std::size_t index, const Location3& point);
    // At end 0 the first segment's start direction, otherwise the last segment's end direction.
    Vector3 calcUnitVector(short end) const;

    void move3(const Vector3& offset);
    void rotate3(const transform3& t);
    void resize3(const Location3& origin, const Vector3& factors);
    void reflect3(const PVector3& mirror);
    void reversePolyLine3D();

    // Straight segments between consecutive points (none for fewer than two); the closed flag is kept.
    void createFrom(const std::vector<Location3>& points);
    // Removes segments first to last, both included; a range outside the segments changes nothing.
    void eraseSegments(unsigned first, unsigned last);
    // Starts the other polyline at this one's last point and appends copies of its segments.
    void connect(PolyLine3D& other);
    // Removes segments shorter than 10000 double epsilons, never the last one left.
    void removeDuplicatePoints();
    void insertStartPoint(const Location3& point);
    void insertEndPoint(const Location3& point);
    // Splits segment i at the point nearest to a view pick and inserts the second piece after it.
    void breakSegment(std::size_t index, const transform3& t, const location& pick);
    // Makes point i the first (0 < i < n) and opens the polyline.
    void breakClosedPolyLineAtVertex(std::size_t index);
    // The image under t as a 2-D polyline, with the view depths of each edge's start and end (2k, 2k + 1).
    void make2DPolyLine(polyLine& out, std::vector<double>& heights, const transform3& t) const;
    // The inverse: rebuilds the segments from an edited image, keeping each segment's visibility and arc.
    void makeFrom2DPolyLine(const polyLine& in, const std::vector<double>& heights, const transform3& t);
    // Replaces every curved segment by straight pieces through its facet points.
    void realizeCurves();

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    static constexpr std::uint8_t closedBit = 0x01;

    void readSegments(baseIOStream& stream);
    void readPointsAsSegments(baseIOStream& stream);
    void readArcsByIndex(baseIOStream& stream);
    void joinSegmentsOfPointRecords();
    const PolyLine3DSegment* findSegment(std::size_t index) const;

    std::vector<PolyLine3DSegment> mSegments;
    std::uint8_t mFlags = 0;
};
