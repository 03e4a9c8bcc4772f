#include "platform/Rendering/Node.h"

#include <algorithm>

#include "ZKCommon/RenderEngine/CullerInterface.h"
#include "ZKCommon/RenderEngine/Mesh3D.h"
#include "platform/Rendering/Geometry.h"

namespace render_engine {

Node::~Node() = default;

void Node::setMesh3D(std::shared_ptr<Mesh3D> newMesh)
{
    mesh = std::move(newMesh);
    built = false;
}

void Node::traverseNodes(std::function<void(Node&)> const& function)
{
    function(*this);
    for (std::shared_ptr<SpatialInterface> const& child : childElements)
        if (auto* node = dynamic_cast<Node*>(child.get()))
            node->traverseNodes(function);
}

void Node::traverseNodes(std::function<void(Node const&)> const& function) const
{
    function(*this);
    for (std::shared_ptr<SpatialInterface> const& child : childElements)
        if (auto const* node = dynamic_cast<Node const*>(child.get()))
            node->traverseNodes(function);
}

bool Node::isBuilt() const
{
    return built && std::all_of(childElements.begin(), childElements.end(),
                                [](std::shared_ptr<SpatialInterface> const& child) { return child->isBuilt(); });
}

void Node::visit_subtree(Visitor const& visitor)
{
    visitor(*this);
    // A copy: the visitor may add or drop children.
    const std::vector<std::shared_ptr<SpatialInterface>> visited = childElements;
    for (std::shared_ptr<SpatialInterface> const& child : visited)
        child->visit_subtree(visitor);
}

bool Node::add_child(std::shared_ptr<SpatialInterface> child)
{
    if (!child || std::find(childElements.begin(), childElements.end(), child) != childElements.end())
        return false;
    for (SpatialInterface const* up = this; up != nullptr; up = up->get_parent().get())
        if (up == child.get())
            return false;
    if (const std::shared_ptr<SpatialInterface> previousParent = child->get_parent())
        previousParent->remove_child(child);
    child->set_parent(weak_from_this());
    childElements.push_back(std::move(child));
    return true;
}

void Node::remove_child(std::shared_ptr<SpatialInterface> child)
{
    const auto found = std::find(childElements.begin(), childElements.end(), child);
    if (found == childElements.end())
        return;
    (*found)->set_parent({});
    childElements.erase(found);
}

bool Node::update_bound()
{
    BoundingBox box(BoundingBox::modelOnly, false, false);
    if (mesh)
        box.include(get_world_transform() * mesh->calculate_bounding_box());
    for (std::shared_ptr<SpatialInterface> const& child : childElements) {
        child->update_bound();
        if (child->get_bounding_box().isGood())
            box.include(child->get_bounding_box());
    }
    const bool changed = box != get_bounding_box();
    set_bounding_box(box);
    return changed;
}

void Node::update_world_data(transform3 const& worldTransform)
{
    for (std::shared_ptr<SpatialInterface> const& child : childElements) {
        child->set_world_transform(worldTransform * child->get_local_transform());
        child->update_world_data(child->get_world_transform());
    }
}

void Node::get_visible_set_impl(CullerInterface const& culler, VisibleCollection& visible) const
{
    if (is_marked_for_removal() || culler.is_culled(*this))
        return;
    for (std::shared_ptr<SpatialInterface> const& child : childElements)
        child->get_visible_set_impl(culler, visible);
}

void Node::do_pick_impl(Ray const& ray, CullerInterface const& culler, std::vector<PickRecord>& picks) const
{
    if (culler.is_culled(*this))
        return;
    for (std::shared_ptr<SpatialInterface> const& child : childElements)
        child->do_pick(ray, culler, picks);
}

std::shared_ptr<Node const> Node::get_object_node_impl() const
{
    return std::static_pointer_cast<Node const>(weak_from_this().lock());
}

void Node::prune_tree_impl()
{
    const auto removed = std::stable_partition(childElements.begin(), childElements.end(),
                                               [](std::shared_ptr<SpatialInterface> const& child) {
                                                   return !child->is_marked_for_removal();
                                               });
    for (auto child = removed; child != childElements.end(); ++child) {
        if (dynamic_cast<Geometry const*>(child->get()) != nullptr)
            built = false;
        (*child)->set_parent({});
    }
    childElements.erase(removed, childElements.end());
    for (std::shared_ptr<SpatialInterface> const& child : childElements)
        child->prune_tree();
}

void Node::disconnect()
{
    mark_for_removal();
    owner = nullptr;
}

void Node::applyInstanceAttributes()
{
    for (std::shared_ptr<SpatialInterface> const& child : childElements)
        if (dynamic_cast<Geometry*>(child.get()) != nullptr)
            child->setInstanceAttributes(getInstanceAttributes());
}

} // namespace render_engine
