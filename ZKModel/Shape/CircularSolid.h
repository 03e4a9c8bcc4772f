#pragma once
// CircularSolid: what a cone and a cylinder have in common: a base circle (centre, the axis it stands on, a
// first direction in its plane and a radius) and a height along the axis. Cone and Cylinder add their own
// bounding box and drawing. A plain value with no virtual operations.
//
// The second direction of the base plane is Y = axis x xDirection. The axis is used as a unit vector.
//
// Stream layout (88 bytes, inside the owning object's record, no version and no marker): base x, y, z; axis
// dx, dy, dz; xDirection dx, dy, dz; radius; height; all little-endian doubles.

#include <array>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"

class PVector3;
class baseIOStream;
class drawingContext;
class transform3;

class CircularSolid
{
public:
    Location3 const& getBase() const { return base; }
    void setBase(Location3 const& point) { base = point; }
    Vector3 const& getAxis() const { return axis; }
    void setAxis(Vector3 const& direction) { axis = direction; }
    Vector3 const& getXDirection() const { return xDirection; }
    void setXDirection(Vector3 const& direction) { xDirection = direction; }
    double getRadius() const { return radius; }
    void setRadius(double value) { radius = value; }
    double getHeight() const { return height; }
    void setHeight(double value) { height = value; }
    // axis x xDirection.
    Vector3 getYDirection() const { return cross(axis, xDirection); }
    // The end of the axis: base + height * axis (the apex of a cone, the top centre of a cylinder).
    Location3 getAxisEnd() const { return base + height * axis; }

    void move3(Vector3 const& d) { base.move3(d); }
    void rotate3(transform3 const& t);
    void reflect3(PVector3 const& mirror);
    // The base is scaled about the point; the radius takes the x factor and the height the z factor. The
    // direction vectors keep their length.
    void resize3(Location3 const& about, Vector3 const& factors);
    // azimuth = atan2(axis.dy, axis.dx); elevation = pi/2 - acos(axis . (0, 0, 1)).
    void calculateAngles(double& azimuth, double& elevation) const;

    void write(baseIOStream& stream) const;
    void read(baseIOStream& stream);

protected:
    CircularSolid() = default;

    // base +/- radius * X +/- radius * Y.
    std::array<Location3, 4> getBaseCorners() const;
    // The base circle.
    void drawBaseCircle(drawingContext& dc) const;
    // The two points of the base circle where the outline of the solid leaves it, seen from the eye of the
    // context's view; false when the context shows no view with a 3-D camera.
    bool findSilhouettePoints(drawingContext& dc, std::array<Location3, 2>& points) const;

private:
    Location3 base;
    Vector3 axis{0.0, 0.0, 1.0};
    Vector3 xDirection{1.0, 0.0, 0.0};
    double radius = 1.0;
    double height = 1.0;
};
