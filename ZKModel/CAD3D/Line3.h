#pragma once
// Line3: a plain 3-D segment, two Location3 end points. Stored without a record header inside its owner's
// record: the start, then the end, each as three doubles (x, y, z).

#include <utility>

#include "ZKCommon/Geometry/Location3.h"

class BoundingBox;
class PVector3;
class TrelmView;
class Vector3;
class baseIOStream;
class transform3;

class Line3
{
public:
    Line3() = default;
    Line3(const Location3& start, const Location3& end) : mStart(start), mEnd(end) {}

    const Location3& getStart() const { return mStart; }
    const Location3& getEnd() const { return mEnd; }
    void setStart(const Location3& point) { mStart = point; }
    void setEnd(const Location3& point) { mEnd = point; }

    // Widens the box by both end points (the view is not needed for a plain segment).
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    void move3(const Vector3& offset);
    void rotate3(const transform3& t);
    void resize3(const Location3& origin, const Vector3& factors);
    void reflect3(const PVector3& mirror);
    double getLength() const { return mStart.distanceTo(mEnd); }
    // The distance from p to the segment: to an end when p projects before the start or more than a
    // single-precision epsilon beyond the end, else to the segment's line.
    double distanceTo(const Location3& p) const;
    void reverse() { std::swap(mStart, mEnd); }

    // Both starts equal and both ends equal; a reversed segment is a different one.
    bool operator==(const Line3& other) const { return mStart == other.mStart && mEnd == other.mEnd; }
    bool operator!=(const Line3& other) const { return !(*this == other); }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    static constexpr unsigned storedSize = 6 * sizeof(double);

private:
    Location3 mStart;
    Location3 mEnd;
};
