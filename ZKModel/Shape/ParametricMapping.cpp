#include "ZKModel/Shape/ParametricMapping.h"

#include <typeinfo>

ParametricMapping::~ParametricMapping() = default;

std::shared_ptr<ParametricMapping> ParametricMapping::makeCopy() const
{
    return std::make_shared<ParametricMapping>();
}

bool ParametricMapping::isEqual(ParametricMapping const& other) const
{
    return typeid(*this) == typeid(other);
}

gp_Pnt2d ParametricMapping::transformParametric(location const& p) const
{
    return gp_Pnt2d(p.pGetx(), p.pGety());
}

location ParametricMapping::untransformParametric(gp_Pnt2d const& uv) const
{
    return location(uv.X(), uv.Y());
}

gp_Dir2d ParametricMapping::transformParametricVector(vector const& v) const
{
    return gp_Dir2d(v.getDX(), v.getDY());
}

double ParametricMapping::getUScale() const
{
    return 1.0;
}

double ParametricMapping::getVScale() const
{
    return 1.0;
}

void ParametricMapping::move3(Vector3 const&) {}
