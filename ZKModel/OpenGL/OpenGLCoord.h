#pragma once
// openglCoord: a vertex as the OpenGL drawing hands it over: a position, and optionally a texture coordinate
// and a normal, each with a flag telling whether it was set.

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/xyzCoord.h"

class openglCoord
{
public:
    openglCoord() = default;
    openglCoord(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // The midpoint of a and b; the texture coordinate and the normal are the means where a has them.
    openglCoord(const openglCoord& a, const openglCoord& b);
    openglCoord(const openglCoord&) = default;
    openglCoord& operator=(const openglCoord&) = default;

    void setTextCoord(float uValue, float vValue);
    void setNormal(float xValue, float yValue, float zValue);
    bool hasTextCoord() const { return has_text; }
    bool hasNormal() const { return has_norm; }
    // Reported ("has_text" respectively "has_norm") when not set; the stored values are answered anyway.
    tPoint<float> getTextCoord() const;
    xyzCoord getNormal() const;
    xyzCoord getPosition() const { return xyzCoord(x, y, z); }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

private:
    bool has_text = false;
    bool has_norm = false;
    float u = 0.0f;
    float v = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    float nz = 0.0f;
};
