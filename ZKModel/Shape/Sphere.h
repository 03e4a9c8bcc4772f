#pragma once
// Sphere: the geometry of the program's sphere objects: a centre and a radius. A plain value with no virtual
// operations.
//
// Stream layout (32 bytes, inside the owning object's record, no version and no marker): center x, y, z;
// radius; all little-endian doubles.

#include "ZKCommon/Geometry/Location3.h"

class BoundingBox;
class PVector3;
class Vector3;
class baseIOStream;
class drawingContext;
class transform3;

class Sphere
{
public:
    Sphere() = default;

    Location3 const& getCenter() const { return center; }
    void setCenter(Location3 const& point) { center = point; }
    double getRadius() const { return radius; }
    void setRadius(double value) { radius = value; }

    void move3(Vector3 const& d);
    void rotate3(transform3 const& t);
    void reflect3(PVector3 const& mirror);
    // The centre is scaled about the point; the radius takes the x factor.
    void resize3(Location3 const& about, Vector3 const& factors);

    // Replaces the box's six bounds by the centre -/+ the radius on each axis; its type and flags are kept.
    void getBoundingBox(BoundingBox& box) const;
    // Nothing for a zero radius; otherwise the equator and four meridians (every 45 degrees), whatever the
    // view.
    void draw(drawingContext& dc) const;

    void write(baseIOStream& stream) const;
    void read(baseIOStream& stream);

private:
    Location3 center;
    double radius = 1.0;
};
