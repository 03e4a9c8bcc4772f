#include "ZKModel/3D/ViewSceneQueries.h"

#include <utility>

namespace view_scene_queries {

namespace installed_detail {
Queries& queries()
{
    static Queries installed;
    return installed;
}
} // namespace installed_detail

Queries install(Queries queries)
{
    return std::exchange(installed_detail::queries(), std::move(queries));
}

bool isPerObjectDisplay(const viewScene& scene)
{
    const Queries& queries = installed_detail::queries();
    return queries.isPerObjectDisplay && queries.isPerObjectDisplay(scene);
}

const ValidateableInterface* findObject(const viewScene& scene, std::int32_t objectId)
{
    const Queries& queries = installed_detail::queries();
    return queries.findObject ? queries.findObject(scene, objectId) : nullptr;
}

} // namespace view_scene_queries
