#pragma once
// render_engine::Node: an inner element of the scene graph of a floor: the root, an object's node (with the
// object's mesh and the link back to the object) or a group node holding the nodes of one object. Its
// children are further nodes and the Geometry leaves that draw its mesh.
//
// Built flag: a node is made unbuilt; replacing its mesh or dropping one of its geometry leaves makes it
// unbuilt again; markGeometryBuilt, which the synchronisation calls once it has made the node's geometry,
// makes it built. isBuilt answers whether the node and every node below it are built.
//
// Bounds are world boxes: the node's mesh under its world transform, joined with the children's bounds.
//
// The owner is a plain back-link, not an ownership: an object that goes away disconnects its node, which
// marks the node for removal and clears the link, so that nothing reads the object through the node later.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZKCommon/RenderEngine/SpatialInterface.h"

class SceneGraphInterface;

namespace render_engine {

class Node : public SpatialInterface
{
public:
    Node() = default;
    // Copies the spatial state, parent link, instance attributes, children (shared), owner, mesh and built flag.
    Node(Node const& other) = default;
    Node& operator=(Node const& other) = default;
    ~Node() override;

    void setMesh3D(std::shared_ptr<Mesh3D> mesh);
    // Called once the node's drawable geometry is made from its mesh.
    void markGeometryBuilt() { built = true; }
    // The function is called for this node and every node below it, parents before children (geometry leaves
    // are not nodes and are not visited).
    void traverseNodes(std::function<void(Node&)> const& function);
    void traverseNodes(std::function<void(Node const&)> const& function) const;
    std::vector<std::shared_ptr<SpatialInterface>> const& children() const { return childElements; }
    // The step last noted by noteBuildStep (empty text and 0 before).
    std::pair<std::string, int> const& lastBuildStep() const { return buildStep; }

    // SpatialInterface
    bool isBuilt() const override;
    // This node, then each child's subtree in order.
    void visit_subtree(Visitor const& visitor) override;
    void noteBuildStep(std::string const& step, int value) override { buildStep = {step, value}; }
    // Refuses a null child, a child the node already has, the node itself and its ancestors (a cycle). An element
    // under another node moves: that node lets go of it. A copy of a node, whose parent link names its original's
    // parent, is adopted as well.
    bool add_child(std::shared_ptr<SpatialInterface> child) override;
    void remove_child(std::shared_ptr<SpatialInterface> child) override;
    bool update_bound() override;
    void update_world_data(transform3 const& worldTransform) override;
    // Nothing when the node is marked for removal or a culler of the chain culls it; otherwise the children's
    // visible sets.
    void get_visible_set_impl(CullerInterface const& culler, VisibleCollection& visible) const override;
    void do_pick_impl(Ray const& ray, CullerInterface const& culler, std::vector<PickRecord>& picks) const override;
    // The node itself (empty when no shared pointer owns it).
    std::shared_ptr<Node const> get_object_node_impl() const override;
    std::shared_ptr<Mesh3D> get_Mesh3D_impl() const override { return mesh; }
    // Drops the children marked for removal and prunes the others.
    void prune_tree_impl() override;

    // The face object whose mesh the node shows, or none.
    SceneGraphInterface* owner = nullptr;

protected:
    // Marks the node for removal and forgets the owner.
    void disconnect() override;
    // Hands the node's instance attributes to its geometry leaves.
    void applyInstanceAttributes() override;

private:
    std::vector<std::shared_ptr<SpatialInterface>> childElements;
    std::shared_ptr<Mesh3D> mesh;
    std::pair<std::string, int> buildStep{std::string(), 0};
    bool built = false;
};

} // namespace render_engine
