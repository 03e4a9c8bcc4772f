#pragma once
// Bezier curves of any degree, and the cubic that leads smoothly from one ray into another (where a railing
// or a molding must run from one direction into another).

#include <vector>

#include "ZKCommon/Geometry/Location3.h"

class pvector3f;

// A plain point record of the Bezier point lists.
struct Point3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class Bezier
{
public:
    // With n + 1 control points and out sized to m + 1 points, out[i] = B(i / m) in Bernstein form. out keeps
    // its size; a single output point is the curve's start, an empty output stays empty.
    static void CalcBezierCurve(std::vector<Point3> const& control, std::vector<Point3>& out);

    // Writes count points of the cubic from from's start to to's start into out: it leaves from's start along
    // from's direction and arrives at to's start against to's direction (to's direction points back along
    // the curve). The inner control points lie at a share of the chord that grows with the angle between
    // each ray and the chord.
    static void curveFit3D(pvector3f& from, pvector3f& to, int count, Location3* out);
};
