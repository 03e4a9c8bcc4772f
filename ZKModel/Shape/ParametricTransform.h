#pragma once
// ParametricTransform: an affine mapping between drawing coordinates and (u, v), kept as a forward general
// 2-D transform and its inverse. Every change of the forward transform recomputes the inverse.

#include <gp_GTrsf2d.hxx>

#include "ZKModel/Shape/ParametricMapping.h"

class ParametricTransform : public ParametricMapping
{
public:
    // The identity in both directions.
    ParametricTransform() = default;

    std::shared_ptr<ParametricMapping> makeCopy() const override;
    // False unless the other mapping is a ParametricTransform; then operator==.
    bool isEqual(ParametricMapping const& other) const override;
    gp_Pnt2d transformParametric(location const& p) const override;
    location untransformParametric(gp_Pnt2d const& uv) const override;
    gp_Dir2d transformParametricVector(vector const& v) const override;
    double getUScale() const override;
    double getVScale() const override;
    // A drawing point moved by (dx, dy) keeps the (u, v) it had before the move; dz is ignored.
    void move3(Vector3 const& d) override;

    void setTransform(gp_GTrsf2d const& forwardTransform);
    gp_GTrsf2d const& getTransform() const { return forward; }
    gp_GTrsf2d const& getInverseTransform() const { return inverse; }

    // Exact comparison of the matrices and translations of both transforms; form codes and scale factors
    // are not compared.
    bool operator==(ParametricTransform const& other) const;
    bool operator!=(ParametricTransform const& other) const { return !(*this == other); }

private:
    double scaledDiagonal(int index) const;

    gp_GTrsf2d forward;
    gp_GTrsf2d inverse;
};
