#pragma once
// ParametricMapping: the conversion between the 2-D drawing coordinates of a surface (where lines, arcs and
// polylines are drawn) and the surface's own parameters (u, v). The base mapping is the identity; derived
// mappings (an affine transform, the curved-roof mappings) override the conversions and the scales.
// Mappings are shared by reference-counted pointer and copied through makeCopy.
//
// makeCurve and fromCurve convert CAD lines and arcs to Open CASCADE curves in (u, v) and back. They are
// written once here in terms of the conversions and the scales, so a derived mapping that overrides only
// those gets consistent curves. Only the diagonal of a mapping counts as its scales: under rotation or shear
// the axes of the resulting circles and ellipses stay along u and v.

#include <memory>

#include <Standard_Handle.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

class CircularArc;
class Geom2d_Circle;
class Geom2d_Curve;
class Line;
class Vector3;

class ParametricMapping
{
public:
    ParametricMapping() = default;
    ParametricMapping(ParametricMapping const&) = default;
    ParametricMapping& operator=(ParametricMapping const&) = default;
    virtual ~ParametricMapping();

    virtual std::shared_ptr<ParametricMapping> makeCopy() const;
    // True when the other mapping is of exactly the same class.
    virtual bool isEqual(ParametricMapping const& other) const;
    // Drawing coordinates to (u, v).
    virtual gp_Pnt2d transformParametric(location const& p) const;
    // (u, v) to drawing coordinates.
    virtual location untransformParametric(gp_Pnt2d const& uv) const;
    // A drawing direction as a unit direction in (u, v); a zero vector raises Standard_ConstructionError.
    virtual gp_Dir2d transformParametricVector(vector const& v) const;
    virtual double getUScale() const;
    virtual double getVScale() const;
    // Follows a move of the surface in space; the base has nothing to follow.
    virtual void move3(Vector3 const& d);
    // The line or arc as a curve in (u, v) running from the line's end back to its start over [first, last].
    // A straight line whose direction maps to zero raises Standard_ConstructionError.
    virtual opencascade::handle<Geom2d_Curve> makeCurve(Line const& line, double& first, double& last) const;
    // The inverse of makeCurve: a Line from the point at last to the point at first, or a cirArc for a circle
    // under equal scales. Any other curve comes back as its chord.
    virtual std::unique_ptr<Line> fromCurve(opencascade::handle<Geom2d_Curve> const& curve, double first,
                                            double last) const;

private:
    opencascade::handle<Geom2d_Curve> makeArcCurve(CircularArc const& arc, double& first, double& last) const;
    opencascade::handle<Geom2d_Curve> makeStraightCurve(Line const& line, double& first, double& last) const;
    std::unique_ptr<Line> arcFromCircle(Geom2d_Circle const& circle, double first, double last) const;
    std::unique_ptr<Line> chordOf(Geom2d_Curve const& curve, double first, double last) const;
};
