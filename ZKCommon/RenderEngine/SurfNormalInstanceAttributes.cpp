#include "ZKCommon/RenderEngine/SurfNormalInstanceAttributes.h"

#include <cmath>

namespace render_engine {

SurfNormalInstanceAttributes::SurfNormalInstanceAttributes(transform3 const& instanceTransform)
    : inverseTransform(instanceTransform)
{
    inverseTransform.invert();
}

EditSurfacePtr SurfNormalInstanceAttributes::getEditSurfaceIndex(PVector3 const& surfaceNormal) const
{
    // The cosine of the angle between an axis and the diagonal of a cube.
    static const double limit = 1.0 / std::sqrt(3.0);
    const Vector3 n = inverseTransform * surfaceNormal.getVector3();
    if (n.getDX() > limit)
        return EditSurfaceRight;
    if (n.getDX() < -limit)
        return EditSurfaceLeft;
    if (n.getDY() > limit)
        return EditSurfaceBack;
    if (n.getDY() < -limit)
        return EditSurfaceFront;
    if (n.getDZ() < -limit)
        return EditSurfaceBottom;
    return EditSurfaceDefault;
}

} // namespace render_engine
