#pragma once
// render_engine::Geometry: a drawable leaf of the scene graph, under the node whose mesh it draws: one
// persistent OpenGL mesh (one material's share of the node's mesh), the material it is drawn with and its
// index in the object's materials, the strategy that gives its edge lines their colour, weight and style, and
// the decorator mesh of its horizon (silhouette) lines, which the renderer refreshes as the eye moves.
//
// Its world transform and bounds come from its parent node (update_geometric_state); its bounds are the
// persistent mesh's box under the world transform.

#include <cstdint>
#include <functional>
#include <memory>

#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/RenderEngine/SpatialInterface.h"
#include "platform/Rendering/OpenGLMesh.h"

class LineAttributesSource;
class MaterialAttributesInterface;

namespace render_engine {

class Geometry : public SpatialInterface
{
public:
    using LineAttributesStrategy = std::function<LineAttributes(LineAttributesSource const&)>;

    Geometry() = default;
    ~Geometry() override;

    void set_persistent_mesh(std::shared_ptr<OpenGLMeshBase> mesh) { persistentMesh = std::move(mesh); }
    std::shared_ptr<OpenGLMeshBase> const& get_persistent_mesh() const { return persistentMesh; }
    // The horizon lines: a mesh of edge lines only over the persistent mesh's vertices, or none. Derived data
    // that the renderer refreshes on the geometry it was given to draw, hence settable on a const geometry.
    void set_decorator_mesh(std::shared_ptr<OpenGLMeshBase> mesh) const { decoratorMesh = std::move(mesh); }
    std::shared_ptr<OpenGLMeshBase> const& get_decorator_mesh() const { return decoratorMesh; }
    void set_material(std::shared_ptr<MaterialAttributesInterface> material) { materialAttributes = std::move(material); }
    std::shared_ptr<MaterialAttributesInterface> const& get_material() const { return materialAttributes; }
    void set_line_attributes_strategy(LineAttributesStrategy strategy) { lineStrategy = std::move(strategy); }
    LineAttributesStrategy const& get_line_attributes_strategy() const { return lineStrategy; }

    // SpatialInterface
    // The geometry itself while its persistent mesh has something to draw.
    Geometry const* getValidGeometry() const override;
    bool isBuilt() const override { return true; }
    void visit_subtree(Visitor const& visitor) override { visitor(*this); }
    void noteBuildStep(std::string const&, int) override {}
    bool update_bound() override;
    void update_world_data(transform3 const&) override {}
    // The geometry itself unless it is marked for removal or a culler of the chain culls it.
    void get_visible_set_impl(CullerInterface const& culler, VisibleCollection& visible) const override;
    // One record for the nearest triangle of the persistent mesh that the ray meets within its limits.
    void do_pick_impl(Ray const& ray, CullerInterface const& culler, std::vector<PickRecord>& picks) const override;
    // The parent node.
    std::shared_ptr<Node const> get_object_node_impl() const override;
    // The parent node's mesh.
    std::shared_ptr<Mesh3D> get_Mesh3D_impl() const override;
    void prune_tree_impl() override {}

    // The object's material number for this geometry's share of the mesh.
    std::int32_t materialIndex = 0;

protected:
    void applyInstanceAttributes() override {}

private:
    std::shared_ptr<OpenGLMeshBase> persistentMesh;
    mutable std::shared_ptr<OpenGLMeshBase> decoratorMesh;
    std::shared_ptr<MaterialAttributesInterface> materialAttributes;
    LineAttributesStrategy lineStrategy;
};

} // namespace render_engine
