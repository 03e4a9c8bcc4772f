#pragma once
// textureTransform: the default texture coordinates (u, v) of a planar face. It picks the two axes the
// texture runs along, turns sloped faces upright, applies the material's texture offsets and rotation, and
// maps the coordinates into texture space, repeating every given size or stretched over the face.

#include <cstdint>
#include <memory>

#include "ZKCommon/Geometry/tRect.h"

class Face;
class transform3;

class textureTransform
{
public:
    textureTransform();
    ~textureTransform();
    textureTransform(textureTransform const&) = delete;
    textureTransform& operator=(textureTransform const&) = delete;

    // Chooses axes, flips and transform for the face (not owned); angle is the texture rotation in degrees.
    void setup_transform(Face* surf, double angle, double offsetU, double offsetV);
    // A size of 1 or more repeats the texture every that many model units; a smaller one stretches one copy
    // of the texture over the face.
    void setup_limits(double sizeU, double sizeV);

    tPoint<double> get_uv(int vertex) const;
    tPoint<double> get_uv(double x, double y, double z) const;

    std::int16_t getUAxis() const { return uAxis; }
    std::int16_t getVAxis() const { return vAxis; }
    bool getFlipU() const { return flipU; }
    bool getFlipV() const { return flipV; }
    double getUmin() const { return umin; }
    double getUmax() const { return umax; }
    double getVmin() const { return vmin; }
    double getVmax() const { return vmax; }

private:
    double get_tu(int vertex) const;
    double get_tv(int vertex) const;
    double get_tu(double x, double y, double z) const;
    double get_tv(double x, double y, double z) const;
    double mapped(double coordinate, bool flip, double low, double high, int rangeLine, const char* rangeText) const;
    bool hasFace(int line) const;

    Face* surf = nullptr;
    std::int16_t useTransform = 0;
    std::unique_ptr<transform3> transform;
    std::int16_t uAxis = 0;
    std::int16_t vAxis = 0;
    double umin = 0.0;
    double umax = 1.0;
    double vmin = 0.0;
    double vmax = 1.0;
    bool flipU = false;
    bool flipV = false;
    double angle = 0.0;
};
