#pragma once
// Box2D: a parallelogram of the plan, an origin and two edge vectors, used where a rotated rectangle is
// needed. Its corners are origin, origin + xDelta, origin + xDelta + yDelta and origin + yDelta.
//
// Stream layout: origin (a location), then xDelta and yDelta (vectors): 64 bytes.

#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

class baseIOStream;

class Box2D
{
public:
    // All zero: origin (0, 0), both deltas with direction (0, 0) and length 0.
    Box2D() = default;
    Box2D(Box2D const& other) = default;
    Box2D& operator=(Box2D const& other) = default;
    virtual ~Box2D();

    location const& getOrigin() const { return origin; }
    void setOrigin(location const& value) { origin = value; }
    vector const& getXDelta() const { return xDelta; }
    void setXDelta(vector const& value) { xDelta = value; }
    vector const& getYDelta() const { return yDelta; }
    void setYDelta(vector const& value) { yDelta = value; }

    location getCenter() const;
    // Both deltas are (nearly) zero; one zero delta alone is not enough.
    bool isEmpty() const;
    // The four corners: origin + xDelta, origin + xDelta + yDelta, origin + yDelta, origin.
    void getCornerLocs(std::vector<location>& out) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    location origin;
    vector xDelta;
    vector yDelta;
};
