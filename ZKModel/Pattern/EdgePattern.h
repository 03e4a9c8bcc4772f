#pragma once
// EdgePattern: two values and a list of 3-D segments that material descriptions and billboards keep with
// their own data. The values and segments are stored, read and compared, never interpreted here.
//
// Stored form: int32 first value, int32 second value, int32 segment count, then each segment (Line3 form).

#include <cstdint>
#include <vector>

#include "ZKModel/CAD3D/Line3.h"

class baseIOStream;

class EdgePattern
{
public:
    EdgePattern() = default;

    std::int32_t getFirstValue() const { return mFirstValue; }
    std::int32_t getSecondValue() const { return mSecondValue; }
    void setValues(std::int32_t first, std::int32_t second);
    const std::vector<Line3>& getSegments() const { return mSegments; }
    void setSegments(std::vector<Line3> segments) { mSegments = std::move(segments); }

    bool operator==(const EdgePattern& other) const;
    bool operator!=(const EdgePattern& other) const { return !(*this == other); }

    // A negative segment count is bad data (baseIOStream::badFormat); room is reserved only for the segments
    // the remaining bytes can hold. A failed read leaves the pattern unchanged.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    std::int32_t mFirstValue = 0;
    std::int32_t mSecondValue = 200;
    std::vector<Line3> mSegments;
};
