#include "platform/Rendering/Renderer.h"

#include <GL/glew.h>

#include <array>
#include <map>

#include "ZKCommon/Geometry/transform3.h"
#include "platform/Rendering/Geometry.h"
#include "platform/Rendering/MeshToHorizon.h"

namespace renderer_detail {

// How the current matrices look at the world.
struct Viewer
{
    transform3 modelView;
    bool perspective = false;
};

Viewer currentViewer()
{
    std::array<double, 16> modelView{};
    std::array<double, 16> projection{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    // A perspective projection puts -z into w: its bottom right element is 0.
    return Viewer{transform3(modelView), projection[15] == 0.0};
}

// The lines over the mesh's vertices that they use, as a line-only mesh.
std::shared_ptr<render_engine::OpenGLMeshBase> lineMesh(render_engine::OpenGLMeshBase const& mesh,
                                                        std::vector<MeshLine> const& lines)
{
    if (lines.empty())
        return nullptr;
    std::shared_ptr<render_engine::OpenGLMesh> made = render_engine::OpenGLMesh::create();
    std::map<std::uint32_t, std::uint32_t> copied;
    for (MeshLine const& line : lines)
        for (std::uint32_t vertex : line.vertex) {
            const auto [entry, added] = copied.try_emplace(vertex, static_cast<std::uint32_t>(copied.size()));
            if (added) {
                const Location3 p = mesh.vertexLocation(vertex);
                made->positions.insert(made->positions.end(), {static_cast<float>(p.getX()),
                                                               static_cast<float>(p.getY()),
                                                               static_cast<float>(p.getZ())});
            }
            made->edgeLineIndices.push_back(entry->second);
        }
    made->finish();
    return made;
}

std::vector<MeshLine> horizonLinesOf(render_engine::Geometry const& geometry, Viewer const& viewer)
{
    transform3 toLocal = viewer.modelView * geometry.get_world_transform();
    toLocal.invert();
    render_engine::MeshToHorizon horizon;
    render_engine::OpenGLMeshBase const& mesh = *geometry.get_persistent_mesh();
    if (viewer.perspective)
        return horizon.getHorizonLines(toLocal * Location3(0.0, 0.0, 0.0), mesh);
    return horizon.getHorizonLines(toLocal * Vector3(0.0, 0.0, -1.0), mesh);
}

} // namespace renderer_detail

namespace render_engine {

Renderer::~Renderer() = default;

void Renderer::update_horizon_lines(VisibleCollection const& visible, HorizonUpdateInfo const& info)
{
    if (!horizonLines)
        return;
    const renderer_detail::Viewer viewer = renderer_detail::currentViewer();
    for (std::shared_ptr<Geometry const> const& geometry : visible) {
        if (info.dropLines) {
            geometry->set_decorator_mesh(nullptr);
            continue;
        }
        const bool recompute = info.allNodes || info.eyeMoved || !geometry->get_decorator_mesh();
        if (!recompute || !geometry->get_persistent_mesh())
            continue;
        geometry->set_decorator_mesh(renderer_detail::lineMesh(*geometry->get_persistent_mesh(),
                                                               renderer_detail::horizonLinesOf(*geometry, viewer)));
    }
}

} // namespace render_engine
