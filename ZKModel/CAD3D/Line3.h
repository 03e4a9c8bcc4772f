#pragma once
// Line3: a plain 3-D segment, two Location3 end points. Stored without a record header inside its owner's
// record: the start, then the end, each as three doubles (x, y, z).

#include "ZKCommon/Geometry/Location3.h"

class baseIOStream;

class Line3
{
public:
    Line3() = default;
    Line3(const Location3& start, const Location3& end) : mStart(start), mEnd(end) {}

    const Location3& getStart() const { return mStart; }
    const Location3& getEnd() const { return mEnd; }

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
