#pragma once
// ViewSceneQueries: what model objects ask of a 3-D view scene (the program's viewScene, which the model
// library knows by name only): whether the scene shows objects one by one, and the object of a face id. The
// program installs the answers when its scenes exist; without them a scene shows everything at once.

#include <cstdint>
#include <functional>

class ValidateableInterface;
class viewScene;

namespace view_scene_queries {

struct Queries
{
    // Whether the scene is in its per-object display mode.
    std::function<bool(const viewScene&)> isPerObjectDisplay;
    // The scene's object with the face owner id; null when the scene has none.
    std::function<const ValidateableInterface*(const viewScene&, std::int32_t)> findObject;
};

// Installs the answers (empty ones uninstall) and gives back the ones installed before.
Queries install(Queries queries);
bool isPerObjectDisplay(const viewScene& scene);
const ValidateableInterface* findObject(const viewScene& scene, std::int32_t objectId);

} // namespace view_scene_queries
