// The conversion of CAD lines and arcs into curves in a surface's parameters and back, shared by all mappings.

#include <cfloat>
#include <cmath>
#include <numbers>

#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Ax2d.hxx>

#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Shape/ParametricMapping.h"

namespace mapping_curves_detail {

constexpr double kPi = std::numbers::pi;

// Flips of the drawing that a negative scale in u or v means for an arc's sense and angles.
struct ArcFrame
{
    bool sense;
    double first;
    double last;
    double u;
    double v;

    void undoMirrors()
    {
        if (v < 0.0) {
            sense = !sense;
            first = -first;
            last = -last;
            v = -v;
        }
        if (u < 0.0) {
            sense = !sense;
            first = kPi - first;
            last = kPi - last;
            u = -u;
        }
    }
};

gp_Vec2d between(gp_Pnt2d const& from, gp_Pnt2d const& to)
{
    return gp_Vec2d(from, to);
}

} // namespace mapping_curves_detail

Handle(Geom2d_Curve) ParametricMapping::makeCurve(Line const& line, double& first, double& last) const
{
    if (auto const* arc = dynamic_cast<cirArc const*>(&line))
        return makeArcCurve(arc->getArc(), first, last);
    return makeStraightCurve(line, first, last);
}

Handle(Geom2d_Curve) ParametricMapping::makeArcCurve(CircularArc const& arc, double& first, double& last) const
{
    using mapping_curves_detail::kPi;
    mapping_curves_detail::ArcFrame frame{arc.direction == 0, arc.angles[ENDV], arc.angles[STARTV], getUScale(),
                                          getVScale()};
    frame.undoMirrors();
    gp_Pnt2d const centre = transformParametric(arc.center);
    double const r = arc.radius;
    Handle(Geom2d_Curve) curve;
    if (frame.v == frame.u) {
        curve = new Geom2d_Circle(gp_Ax2d(centre, gp_Dir2d(1.0, 0.0)), r * frame.u, frame.sense);
    } else if (frame.v < frame.u) {
        curve = new Geom2d_Ellipse(gp_Ax2d(centre, gp_Dir2d(1.0, 0.0)), r * frame.u, r * frame.v, frame.sense);
    } else {
        curve = new Geom2d_Ellipse(gp_Ax2d(centre, gp_Dir2d(0.0, 1.0)), r * frame.v, r * frame.u, frame.sense);
        frame.first -= kPi / 2.0;
        frame.last -= kPi / 2.0;
    }
    if (!frame.sense) {
        frame.first = -frame.first;
        frame.last = -frame.last;
    }
    first = frame.first;
    last = frame.last;
    if (last >= first)
        ElCLib::AdjustPeriodic(0.0, 2.0 * kPi, 0.0, first, last);
    else
        ElCLib::AdjustPeriodic(0.0, 2.0 * kPi, 0.0, last, first);
    return curve;
}

Handle(Geom2d_Curve) ParametricMapping::makeStraightCurve(Line const& line, double& first, double& last) const
{
    gp_Pnt2d const a = transformParametric(line.getNextStartLoc());
    gp_Pnt2d const b = transformParametric(line.getLoc(STARTV));
    first = 0.0;
    last = a.Distance(b);
    gp_Dir2d const direction = last < DBL_MIN ? transformParametricVector(line.getPvector().vec)
                                              : gp_Dir2d(mapping_curves_detail::between(a, b));
    return new Geom2d_Line(a, direction);
}

std::unique_ptr<Line> ParametricMapping::fromCurve(Handle(Geom2d_Curve) const& curve, double first, double last) const
{
    Handle(Geom2d_Curve) basis = curve;
    if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve); !trimmed.IsNull())
        basis = trimmed->BasisCurve();
    if (auto circle = Handle(Geom2d_Circle)::DownCast(basis); !circle.IsNull() && getVScale() == getUScale())
        return arcFromCircle(*circle, first, last);
    return chordOf(*basis, first, last);
}

std::unique_ptr<Line> ParametricMapping::arcFromCircle(Geom2d_Circle const& circle, double first, double last) const
{
    gp_Dir2d const xDirection = circle.XAxis().Direction();
    gp_Dir2d const yDirection = circle.YAxis().Direction();
    mapping_curves_detail::ArcFrame frame{xDirection.Crossed(yDirection) > 0.0, first, last, getUScale(),
                                          getVScale()};
    frame.undoMirrors();
    if (!frame.sense) {
        frame.first = -frame.first;
        frame.last = -frame.last;
    }
    location const centre = untransformParametric(circle.Location());
    double const phi = gp_Dir2d(1.0, 0.0).Angle(xDirection);
    return std::make_unique<cirArc>(centre, circle.Radius() / frame.u, phi + frame.last, phi + frame.first,
                                    frame.sense);
}

std::unique_ptr<Line> ParametricMapping::chordOf(Geom2d_Curve const& curve, double first, double last) const
{
    location const from = untransformParametric(curve.Value(last));
    location const to = untransformParametric(curve.Value(first));
    return std::make_unique<Line>(pvector(from, to));
}
