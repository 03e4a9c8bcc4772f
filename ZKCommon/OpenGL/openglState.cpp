#include "ZKCommon/OpenGL/openglState.h"

#include "ZKCommon/GeneralUtils/OSUtil.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/OpenGL/openglPrefs.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace opengl_state_detail {

// "Render XOR Pen", off while the program has not registered it.
bool xorPenPreference()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return prefs.contains(prefRenderXorPen) && prefs.getValue<long>(prefRenderXorPen) != 0;
}

} // namespace opengl_state_detail

openglState::openglState()
    : fogStart(static_cast<float>(120.0 * sm_in)), fogEnd(static_cast<float>(2400.0 * sm_in)),
      fullWindowOverlay(OSUtil::getOSVersion() <= OSUtil::WinXP64),
      xorPen(opengl_state_detail::xorPenPreference())
{
}

void openglState::copySharedSwitches(const openglPrefs& prefs)
{
    textures = prefs.textures;
    surfaceApproximation = prefs.surfaceApproximation;
    transparency = prefs.transparency;
    shadows = prefs.shadows;
    renderOptionB = prefs.renderOptionB;
    tessellationLength = prefs.tessellationLength;
    smoothFaces = prefs.smoothFaces;
    renderOptionD = prefs.renderOptionD;
    antialiasPasses = prefs.antialiasPasses;
    anisotropicFiltering = prefs.anisotropicFiltering;
}

void openglState::setPreviewState()
{
    const openglPrefs& prefs = getRenderPrefs(prefRenderPreview);
    copySharedSwitches(prefs);
    renderOptionA = prefs.renderOptionA;
    renderOptionC = prefs.renderOptionC;
    preview = true;
}

void openglState::setFinalState()
{
    copySharedSwitches(getRenderPrefs(prefRenderFinal));
    preview = false;
}
