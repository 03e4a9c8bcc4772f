#include "ZKCommon/RenderEngine/SpatialInterface.h"

#include "ZKCommon/RenderEngine/CullerInterface.h"

namespace render_engine {

SpatialInterface::~SpatialInterface() = default;

bool SpatialInterface::add_child(std::shared_ptr<SpatialInterface>)
{
    return false;
}

void SpatialInterface::remove_child(std::shared_ptr<SpatialInterface>) {}

void SpatialInterface::create_visible_set(CullerInterface const& culler, VisibleCollection& visible) const
{
    culler.set_render_state();
    get_visible_set_impl(culler, visible);
    culler.restore_render_state();
}

void SpatialInterface::do_pick(Ray const& ray, CullerInterface const& culler, std::vector<PickRecord>& picks) const
{
    if (!is_marked_for_removal())
        do_pick_impl(ray, culler, picks);
}

void SpatialInterface::update_geometric_state()
{
    const std::shared_ptr<SpatialInterface> owner = get_parent();
    set_world_transform(owner ? owner->get_world_transform() * get_local_transform() : transform3());
    update_world_data(get_world_transform());

    SpatialInterface* root = this;
    for (std::shared_ptr<SpatialInterface> up = owner; up; up = up->get_parent())
        root = up.get();
    root->update_bound();
}

void SpatialInterface::disconnectAll()
{
    visit_subtree([](SpatialInterface& node) { node.disconnect(); });
}

void SpatialInterface::remove_this_node()
{
    if (const std::shared_ptr<SpatialInterface> owner = get_parent())
        owner->remove_child(shared_from_this());
}

} // namespace render_engine
