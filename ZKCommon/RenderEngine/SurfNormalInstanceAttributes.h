#pragma once
// render_engine::SurfNormalInstanceAttributes: the instance attributes of a box-like object's node, which
// tell which side of the object a picked surface belongs to.

#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/RenderEngine/InstanceAttributes.h"

namespace render_engine {

class SurfNormalInstanceAttributes : public InstanceAttributes
{
public:
    // instanceTransform maps the object's own axes to the world; its inverse is kept.
    explicit SurfNormalInstanceAttributes(transform3 const& instanceTransform);

    // The side whose outward direction the normal (in world axes) points along, in the object's own axes:
    // x is tested first, then y, then downwards; anything else (also straight up) is the default surface.
    EditSurfacePtr getEditSurfaceIndex(PVector3 const& surfaceNormal) const;

private:
    transform3 inverseTransform;
};

} // namespace render_engine
