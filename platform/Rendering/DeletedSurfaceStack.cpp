#include "platform/Rendering/DeletedSurfaceStack.h"

#include <stdexcept>

#include "ZKCommon/RenderEngine/Mesh3D.h"
#include "ZKCommon/RenderEngine/SpatialInterface.h"

namespace render_engine {

MeshReplacement::MeshReplacement(PickedSmoothingGroup const& picked)
    : mesh(picked.mesh ? std::make_shared<Mesh3D>(*picked.mesh) : nullptr),
      smoothingGroup(picked.smoothingGroup),
      element(picked.element)
{
}

DeletedSurfaceStack::Entry const& DeletedSurfaceStack::top() const
{
    if (entries.empty())
        throw std::out_of_range("no deleted surface to undo");
    return entries.back();
}

void DeletedSurfaceStack::pop()
{
    if (!entries.empty())
        entries.pop_back();
}

} // namespace render_engine
