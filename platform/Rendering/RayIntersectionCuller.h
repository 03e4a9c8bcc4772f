#pragma once
// RayIntersectionCuller: culls the elements whose world box the ray misses within its limits, so that a pick
// only tests the triangles of elements the ray can meet. Elements without a box are kept.

#include "ZKCommon/Geometry/Ray.h"
#include "ZKCommon/RenderEngine/CullerInterface.h"

namespace render_engine {

class RayIntersectionCuller : public CullerInterface
{
public:
    explicit RayIntersectionCuller(Ray const& pickRay) : ray(pickRay) {}

protected:
    bool is_culled_impl(SpatialInterface const& element) const override;

private:
    Ray ray;
};

} // namespace render_engine
