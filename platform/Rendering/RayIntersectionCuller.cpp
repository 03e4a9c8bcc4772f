#include "platform/Rendering/RayIntersectionCuller.h"

#include "ZKCommon/RenderEngine/SpatialInterface.h"

namespace render_engine {

bool RayIntersectionCuller::is_culled_impl(SpatialInterface const& element) const
{
    BoundingBox const& box = element.get_bounding_box();
    return box.isGood() && !box.testIntersection(ray);
}

} // namespace render_engine
