#pragma once
// PickRecord: one element of a scene graph that a pick ray meets, nearest hit first within the element;
// PickedSmoothingGroup: what a pick hands to the deletion of a surface (the mesh, the group, the element).

#include <cstdint>
#include <memory>

#include "ZKCommon/Geometry/Location3.h"

class Mesh3D;

namespace render_engine {

class Geometry;
class Node;
class SpatialInterface;

struct PickRecord
{
    std::shared_ptr<Geometry const> element;
    std::shared_ptr<Node const> node;
    // The node's mesh, of which smoothingGroup is a group (-1 when the drawable mesh does not know its groups).
    std::shared_ptr<Mesh3D> mesh;
    std::int32_t smoothingGroup = -1;
    // The hit is ray origin + rayParameter x ray direction.
    double rayParameter = 0.0;
    Location3 point;
};

struct PickedSmoothingGroup
{
    PickedSmoothingGroup() = default;
    explicit PickedSmoothingGroup(PickRecord const& pick);

    std::shared_ptr<Mesh3D> mesh;
    std::int32_t smoothingGroup = -1;
    std::shared_ptr<SpatialInterface const> element;
};

} // namespace render_engine
