#pragma once
// Draw3D: draws the edges, circles, arcs and outlines of 3-D objects (walls, roofs, stairs, solids) into the
// 2-D drawing context of a plan, elevation or vector 3-D view. Points are projected through the view's
// conversion when the context uses one (otherwise z is dropped), and every edge is clipped against the
// front clipping plane of a perspective view first: an edge wholly nearer to the eye than that plane is
// skipped, an edge crossing it is drawn from the plane.

#include <vector>

#include "ZKCommon/Geometry/Box3D.h"
#include "ZKCommon/Geometry/location.h"

class Location3;
class RGBColor;
class Vector3;
class drawingContext;
class genTrans;
class devTrans;

class Draw3D : public LineDrawer3D
{
public:
    explicit Draw3D(drawingContext& context) : mContext(context) {}

    void drawLine3D(const Location3& from, const Location3& to) override;
    // Whether the view looks along the vector (within about 8 degrees); never in a perspective view.
    bool isViewAlongVector(const Vector3& direction) const;
    bool isViewAlongVector(const Vector3& direction) override;
    // The full circle as 36 edges; u and v are perpendicular unit vectors of the circle's plane.
    void drawCircle(const Location3& centre, const Vector3& u, const Vector3& v, double radius);
    // The arc from start counter-clockwise about the normal to end, as segments of at most pi/64; the ends
    // are drawn exactly at start and end. With end equal to start one zero-length segment is drawn.
    void drawArc3D(const Location3& centre, const Vector3& normal, double radius, const Location3& start,
                   const Location3& end);
    // The closed polygon, its edges clipped, filled and outlined with the context's brush and pen.
    void polygon3D(const std::vector<Location3>& points);
    // The polygon with a solid brush of the fill colour and a thin solid pen of the line colour, in the
    // context's raster operation (XOR highlights set that up around the call).
    void drawXORHighlightFill(const std::vector<Location3>& points, const RGBColor& lineColour,
                              const RGBColor& fillColour);

    // The plan point of a point in space: through the view's conversion when the context uses one, otherwise
    // with z dropped.
    location from3Dto2D(const Location3& point) const;

private:
    const genTrans& getConv() const;
    const devTrans& get2DConv() const;

    drawingContext& mContext;
};
