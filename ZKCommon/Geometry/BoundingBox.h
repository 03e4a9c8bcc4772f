#pragma once
// BoundingBox: the axis-aligned extent that objects report for hit-testing, redraw regions, zoom-to-fit,
// spatial partitioning and 3-D culling, in plan (2-D) and model (3-D) alike.
//
// The type says which extent the box stands for; `sloppy` and `parametric2D` travel with it for its users.
// An empty box has every minimum at the largest double and every maximum at its negative, so that including
// anything makes that thing the extent; `isGood` recognizes the empty values (it does not check that minimum
// and maximum are in order).

#include <boost/array.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/tRect.h"

class drawingContext;
class pvector;
class transform3;
class twoThreeTrans;
class Vector3;
struct Ray;

class BoundingBox
{
public:
    enum Type : int32_t {
        planAndModel = 0, // plan and model extent alike
        planOnly = 1,     // plan (2-D) extent only
        modelOnly = 2,    // model (3-D) extent only
    };

    // The bound of an empty box's minima; its maxima hold the negative.
    static constexpr double emptyMinimum = std::numeric_limits<double>::max();

    // An empty box.
    explicit BoundingBox(Type type = planAndModel, bool sloppy = true, bool parametric2D = false);

    double getXmin() const { return xmin; }
    double getXmax() const { return xmax; }
    double getYmin() const { return ymin; }
    double getYmax() const { return ymax; }
    double getZmin() const { return zmin; }
    double getZmax() const { return zmax; }
    void setXmin(double value) { xmin = value; }
    void setXmax(double value) { xmax = value; }
    void setYmin(double value) { ymin = value; }
    void setYmax(double value) { ymax = value; }
    void setZmin(double value) { zmin = value; }
    void setZmax(double value) { zmax = value; }
    // Maximum less minimum (minus infinity for an empty box).
    double getXSize() const { return xmax - xmin; }
    double getYSize() const { return ymax - ymin; }
    double getZSize() const { return zmax - zmin; }
    Type getType() const { return type; }
    bool is2D() const { return type != modelOnly; }
    bool is3D() const { return type != planOnly; }
    bool getSloppy() const { return sloppy; }
    void setSloppy(bool value) { sloppy = value; }
    bool getParametric2D() const { return parametric2D; }
    void setParametric2D(bool value) { parametric2D = value; }

    Location3 getMin() const { return Location3(xmin, ymin, zmin); }
    Location3 getMax() const { return Location3(xmax, ymax, zmax); }
    Location3 getCenter() const;

    // No bound that the type uses holds its empty value: all six for a model-only box, x and y otherwise.
    bool isGood() const;
    // All six bounds are finite numbers.
    bool isFinite() const;
    // Equal type and exactly equal bounds; the flags are not compared.
    bool operator==(BoundingBox const& other) const;
    bool operator!=(BoundingBox const& other) const { return !(*this == other); }
    // The boxes meet in x and y (touching counts), and in z too.
    bool intersects2D(BoundingBox const& other) const;
    bool intersects(BoundingBox const& other) const;

    // Growth. A plan point widens x and y only; including an empty box changes nothing.
    void include(location const& p);
    void include(Location3 const& p);
    void include(BoundingBox const& other);
    void include(pvector const& segment);
    // The four points |d| left, right, below and above p.
    void includeRectAround(location const& p, double d);
    // The counterclockwise arc of radius r about c from angle a1 to angle a2: its ends and the circle's
    // extreme points in the axis directions that it passes.
    void includeArc(double a1, double a2, location const& c, double r);
    // Every minimum less d, every maximum plus d.
    void grow(double d);
    void move3(Vector3 const& offset);

    // This box (type and flags) cut to the other: larger minima, smaller maxima. Disjoint boxes give a
    // minimum above the maximum.
    BoundingBox intersection(BoundingBox const& other) const;
    // The plan rectangle: left xmin, top ymax, right xmax, bottom ymin.
    tRect<double> get2DRect() const;
    // Corner k takes x from bit 0 of k, y from bit 1, z from bit 2 (0 the minimum, 1 the maximum).
    void getCorners(boost::array<Location3, 8>& corners) const;

    // Whether the ray passes through the box within its parameter interval.
    bool testIntersection(Ray const& ray) const;

    // The device rectangle the box covers in the view; unchanged for a box that is empty on an axis the view
    // needs. Plan bounds that are not finite stand for sm_in * 10^7 (with their sign).
    void setRect(tRect<double>& rect, twoThreeTrans const& view) const;

    // The edges that outline the box for diagnosis: the rectangle at zmin in the order (xmin, ymin),
    // (xmax, ymin), (xmax, ymax), (xmin, ymax) and back; when zmax differs, the same at zmax and the four
    // vertical edges.
    std::vector<std::pair<Location3, Location3>> getDebugEdges() const;
    // Draws those edges on the context through its view's projection.
    void debugDraw(drawingContext& context) const;

private:
    // The device rectangle spanned by the mapped corners; none for a box empty on an axis it needs.
    std::optional<tRect<double>> planDeviceRect(twoThreeTrans const& view) const;
    std::optional<tRect<double>> modelDeviceRect(twoThreeTrans const& view) const;

    double xmin;
    double xmax;
    double ymin;
    double ymax;
    double zmin;
    double zmax;
    Type type;
    bool sloppy;
    bool parametric2D;
};

// An empty box of b's type and flags that takes the eight corners of b mapped by t; an empty b stays empty.
BoundingBox operator*(transform3 const& t, BoundingBox const& b);
