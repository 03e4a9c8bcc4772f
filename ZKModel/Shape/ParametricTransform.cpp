#include "ZKModel/Shape/ParametricTransform.h"

#include <gp_Mat2d.hxx>
#include <gp_XY.hxx>

#include "ZKCommon/Geometry/Vector3.h"

namespace parametric_transform_detail {

bool sameMatrixAndTranslation(gp_GTrsf2d const& a, gp_GTrsf2d const& b)
{
    gp_Mat2d const& ma = a.VectorialPart();
    gp_Mat2d const& mb = b.VectorialPart();
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 2; ++column)
            if (ma.Value(row, column) != mb.Value(row, column))
                return false;
    return a.TranslationPart().X() == b.TranslationPart().X() && a.TranslationPart().Y() == b.TranslationPart().Y();
}

gp_XY applied(gp_GTrsf2d const& transform, double x, double y)
{
    gp_XY coordinates(x, y);
    transform.Transforms(coordinates);
    return coordinates;
}

} // namespace parametric_transform_detail

std::shared_ptr<ParametricMapping> ParametricTransform::makeCopy() const
{
    return std::make_shared<ParametricTransform>(*this);
}

bool ParametricTransform::isEqual(ParametricMapping const& other) const
{
    auto const* transform = dynamic_cast<ParametricTransform const*>(&other);
    return transform != nullptr && *this == *transform;
}

gp_Pnt2d ParametricTransform::transformParametric(location const& p) const
{
    return gp_Pnt2d(parametric_transform_detail::applied(forward, p.pGetx(), p.pGety()));
}

location ParametricTransform::untransformParametric(gp_Pnt2d const& uv) const
{
    gp_XY const p = parametric_transform_detail::applied(inverse, uv.X(), uv.Y());
    return location(p.X(), p.Y());
}

gp_Dir2d ParametricTransform::transformParametricVector(vector const& v) const
{
    gp_XY direction = gp_Dir2d(v.getDX(), v.getDY()).XY();
    direction.Multiply(forward.VectorialPart());
    return gp_Dir2d(direction);
}

double ParametricTransform::scaledDiagonal(int index) const
{
    // Value() already leaves the scale factor out for the general form.
    return forward.Value(index, index);
}

double ParametricTransform::getUScale() const
{
    return scaledDiagonal(1);
}

double ParametricTransform::getVScale() const
{
    return scaledDiagonal(2);
}

void ParametricTransform::move3(Vector3 const& d)
{
    gp_GTrsf2d moveBack;
    moveBack.SetTranslationPart(gp_XY(-d.getDX(), -d.getDY()));
    setTransform(forward.Multiplied(moveBack));
}

void ParametricTransform::setTransform(gp_GTrsf2d const& forwardTransform)
{
    forward = forwardTransform;
    inverse = forwardTransform.Inverted();
}

bool ParametricTransform::operator==(ParametricTransform const& other) const
{
    return parametric_transform_detail::sameMatrixAndTranslation(forward, other.forward) &&
           parametric_transform_detail::sameMatrixAndTranslation(inverse, other.inverse);
}
