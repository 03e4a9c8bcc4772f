#pragma once
// ParametricMapping: the conversion between the 2-D drawing coordinates of a surface (where lines, arcs and
// polylines are drawn) and the surface's own parameters (u, v). The base mapping is the identity; derived
// mappings (an affine transform, the curved-roof mappings) override the conversions and the scales.
// Mappings are shared by reference-counted pointer and copied through makeCopy.

#include <memory>

#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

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
};
