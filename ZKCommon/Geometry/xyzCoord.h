#pragma once
// xyzCoord: a point or direction of three floats, the form that OpenGL code and compact stored records use.

#include "ZKCommon/Geometry/Location3.h"

struct xyzCoord
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    xyzCoord() = default;
    xyzCoord(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Each coordinate narrowed to the nearest float.
    explicit xyzCoord(Location3 const& point)
        : x(static_cast<float>(point.getX())), y(static_cast<float>(point.getY())),
          z(static_cast<float>(point.getZ()))
    {
    }

    Location3 toLocation3() const { return Location3(x, y, z); }

    bool operator==(xyzCoord const& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(xyzCoord const& other) const { return !(*this == other); }
};
