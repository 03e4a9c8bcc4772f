#include "platform/Rendering/Geometry.h"

#include <cmath>
#include <optional>

#include "ZKCommon/RenderEngine/CullerInterface.h"
#include "platform/Rendering/Node.h"
#include "platform/Rendering/PickRecord.h"
#include "platform/Rendering/VisibleCollection.h"

namespace geometry_detail {

constexpr double parallelTolerance = 1e-12;

// The ray parameter where the ray meets the triangle (a, b, c), when it does.
std::optional<double> rayTriangleParameter(Ray const& ray, Location3 const& a, Location3 const& b, Location3 const& c)
{
    const Vector3 edge1 = b - a;
    const Vector3 edge2 = c - a;
    const Vector3 p = cross(ray.direction, edge2);
    const double determinant = dot(edge1, p);
    if (std::fabs(determinant) < parallelTolerance)
        return std::nullopt;
    const Vector3 toOrigin = ray.origin - a;
    const double u = dot(toOrigin, p) / determinant;
    if (u < 0.0 || u > 1.0)
        return std::nullopt;
    const Vector3 q = cross(toOrigin, edge1);
    const double v = dot(ray.direction, q) / determinant;
    if (v < 0.0 || u + v > 1.0)
        return std::nullopt;
    return dot(edge2, q) / determinant;
}

} // namespace geometry_detail

namespace render_engine {

Geometry::~Geometry() = default;

Geometry const* Geometry::getValidGeometry() const
{
    return persistentMesh && !persistentMesh->isEmpty() ? this : nullptr;
}

bool Geometry::update_bound()
{
    BoundingBox box(BoundingBox::modelOnly, false, false);
    if (persistentMesh)
        box = get_world_transform() * persistentMesh->get_bounding_box();
    const bool changed = box != get_bounding_box();
    set_bounding_box(box);
    return changed;
}

void Geometry::get_visible_set_impl(CullerInterface const& culler, VisibleCollection& visible) const
{
    if (!is_marked_for_removal() && !culler.is_culled(*this))
        visible.add(std::static_pointer_cast<Geometry const>(shared_from_this()));
}

void Geometry::do_pick_impl(Ray const& ray, CullerInterface const& culler, std::vector<PickRecord>& picks) const
{
    if (!persistentMesh || culler.is_culled(*this))
        return;
    std::optional<PickRecord> nearest;
    for (std::size_t triangle = 0; triangle < persistentMesh->faceCount(); ++triangle) {
        const auto corner = [&](unsigned k) {
            return get_world_transform() *
                   persistentMesh->vertexLocation(persistentMesh->faceVertexIndex(triangle, k));
        };
        const std::optional<double> t = geometry_detail::rayTriangleParameter(ray, corner(0), corner(1), corner(2));
        if (!t || *t < ray.t0 || *t > ray.t1 || (nearest && nearest->rayParameter <= *t))
            continue;
        nearest = PickRecord{};
        nearest->smoothingGroup = persistentMesh->triangleGroup(triangle);
        nearest->rayParameter = *t;
        nearest->point = ray.origin + ray.direction * *t;
    }
    if (!nearest)
        return;
    nearest->element = std::static_pointer_cast<Geometry const>(shared_from_this());
    nearest->node = get_object_node();
    nearest->mesh = get_Mesh3D();
    picks.push_back(*nearest);
}

std::shared_ptr<Node const> Geometry::get_object_node_impl() const
{
    return std::dynamic_pointer_cast<Node const>(get_parent());
}

std::shared_ptr<Mesh3D> Geometry::get_Mesh3D_impl() const
{
    const std::shared_ptr<Node const> node = get_object_node();
    return node ? node->get_Mesh3D() : nullptr;
}

} // namespace render_engine
