// Scene-graph pieces for tests.
#pragma once

#include <memory>
#include <vector>

#include "ZKCommon/RenderEngine/SpatialInterface.h"

namespace scene_test_support {

// A leaf of the scene graph.
class LeafNode : public render_engine::SpatialInterface
{
public:
    bool isBuilt() const override { return true; }
    void visit_subtree(Visitor const& visitor) override { visitor(*this); }
    void noteBuildStep(std::string const&, int) override {}
    bool update_bound() override { return false; }
    void update_world_data(transform3 const&) override {}
    void get_visible_set_impl(render_engine::CullerInterface const&, render_engine::VisibleCollection&) const override
    {
    }
    void do_pick_impl(Ray const&, render_engine::CullerInterface const&,
                      std::vector<render_engine::PickRecord>&) const override
    {
    }
    std::shared_ptr<render_engine::Node const> get_object_node_impl() const override { return nullptr; }
    std::shared_ptr<Mesh3D> get_Mesh3D_impl() const override { return nullptr; }
    void prune_tree_impl() override {}

protected:
    void applyInstanceAttributes() override {}
};

} // namespace scene_test_support
