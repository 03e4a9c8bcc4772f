#pragma once
// render_engine::SpatialBase: the spatial state of every 3-D scene node: its transforms to the world and to
// its parent, its bounding box and its removal mark.

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/transform3.h"

namespace render_engine {

class SpatialBase
{
public:
    BoundingBox const& get_bounding_box() const { return boundingBox; }
    void set_bounding_box(BoundingBox const& box) { boundingBox = box; }
    // From the node to its parent.
    transform3 const& get_local_transform() const { return localTransform; }
    void set_local_transform(transform3 const& transform) { localTransform = transform; }
    // From the node to the world, derived by update_geometric_state.
    transform3 const& get_world_transform() const { return worldTransform; }
    void set_world_transform(transform3 const& transform) { worldTransform = transform; }
    // The node is to be dropped by the next pruning; nothing clears the mark.
    bool is_marked_for_removal() const { return markedForRemoval; }
    void mark_for_removal() { markedForRemoval = true; }

private:
    transform3 worldTransform;
    transform3 localTransform;
    BoundingBox boundingBox{BoundingBox::planAndModel, true, false};
    bool markedForRemoval = false;
};

} // namespace render_engine
