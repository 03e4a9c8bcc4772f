#pragma once
// render_engine::SpatialInterface: the base of every node of the 3-D scene tree, so that the model and the
// program can keep, move, cull, pick and remove nodes without knowing the concrete node classes of the
// rendering layer, which fill in the operations without a body here.
//
// Nodes are owned through std::shared_ptr; a node knows its parent weakly (a parent that has gone away
// reads as none). The base has no lock: a node and its subtree must not change while another thread walks,
// culls or picks them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/Ray.h"
#include "ZKCommon/RenderEngine/InstanceAttributes.h"
#include "ZKCommon/RenderEngine/SpatialBase.h"

class Mesh3D;

namespace render_engine {

class CullerInterface;
class Geometry;
class Node;
class VisibleCollection;
struct PickRecord;

class SpatialInterface : public SpatialBase, public std::enable_shared_from_this<SpatialInterface>
{
public:
    using Visitor = std::function<void(SpatialInterface&)>;

    SpatialInterface() = default;
    // Copies the spatial state, the parent and the instance attributes; the copy is not yet owned.
    SpatialInterface(SpatialInterface const& other) = default;
    SpatialInterface& operator=(SpatialInterface const& other) = default;
    virtual ~SpatialInterface();

    // Whether the rendering layer has built the node's drawable data.
    virtual bool isBuilt() const = 0;
    // Applies the function to the nodes of the subtree.
    virtual void visit_subtree(Visitor const& visitor) = 0;
    virtual Geometry const* getValidGeometry() const { return nullptr; }
    virtual void prune_tree() { prune_tree_impl(); }
    // Lets the rendering layer note a step of building the node's drawable data (as "Geometry Build", 0).
    virtual void noteBuildStep(std::string const& step, int value) = 0;
    // False: the base keeps no children.
    virtual bool add_child(std::shared_ptr<SpatialInterface> child);
    virtual void remove_child(std::shared_ptr<SpatialInterface> child);
    // Recomputes the bounds of the tree below the node; true when they changed.
    virtual bool update_bound() = 0;
    // Passes the node's new world transform on to its children.
    virtual void update_world_data(transform3 const& worldTransform) = 0;
    virtual void get_visible_set_impl(CullerInterface const& culler, VisibleCollection& visible) const = 0;
    virtual void do_pick_impl(Ray const& ray, CullerInterface const& culler,
                              std::vector<PickRecord>& picks) const = 0;
    virtual std::shared_ptr<Node const> get_object_node_impl() const = 0;
    virtual std::shared_ptr<Mesh3D> get_Mesh3D_impl() const = 0;
    virtual void prune_tree_impl() = 0;

    // The culler's rendering state is set up around the collection of the visible set.
    void create_visible_set(CullerInterface const& culler, VisibleCollection& visible) const;
    // A node marked for removal, and so its subtree, is never picked.
    void do_pick(Ray const& ray, CullerInterface const& culler, std::vector<PickRecord>& picks) const;
    std::shared_ptr<Node const> get_object_node() const { return get_object_node_impl(); }
    std::shared_ptr<Mesh3D> get_Mesh3D() const { return get_Mesh3D_impl(); }
    // Null for a root or when the parent no longer exists.
    std::shared_ptr<SpatialInterface> get_parent() { return parent.lock(); }
    std::shared_ptr<SpatialInterface const> get_parent() const { return parent.lock(); }
    std::shared_ptr<InstanceAttributes> const& getInstanceAttributes() const { return instanceAttributes; }
    // Stores the attributes, then hands them to the node's drawable data.
    void setInstanceAttributes(std::shared_ptr<InstanceAttributes> attributes)
    {
        instanceAttributes = std::move(attributes);
        applyInstanceAttributes();
    }

    // The world transform becomes parent world x local (the identity for a root), is passed on to the
    // children, and the root recomputes the bounds of the tree.
    void update_geometric_state();
    // Marks every node of the subtree for removal (through disconnect).
    void disconnectAll();

protected:
    void set_parent(std::weak_ptr<SpatialInterface> newParent) { parent = std::move(newParent); }
    // Asks the parent to drop this node. Throws std::bad_weak_ptr when no shared pointer owns the node.
    void remove_this_node();
    virtual void disconnect() { mark_for_removal(); }
    // Hands the node's instance attributes to its drawable data.
    virtual void applyInstanceAttributes() = 0;

private:
    // A node links the elements it adopts or lets go of to itself.
    friend class Node;

    std::weak_ptr<SpatialInterface> parent;
    std::shared_ptr<InstanceAttributes> instanceAttributes;
};

} // namespace render_engine
