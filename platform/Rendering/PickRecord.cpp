#include "platform/Rendering/PickRecord.h"

#include "platform/Rendering/Geometry.h"

namespace render_engine {

PickedSmoothingGroup::PickedSmoothingGroup(PickRecord const& pick)
    : mesh(pick.mesh), smoothingGroup(pick.smoothingGroup), element(pick.element)
{
}

} // namespace render_engine
