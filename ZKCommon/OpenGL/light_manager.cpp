#include "ZKCommon/OpenGL/light_manager.h"

#include "ZKCommon/OpenGL/OglState.h"
#include "ZKCommon/OpenGL/OpenGLInfo.h"
#include "ZKCommon/OpenGL/OpenglLight.h"
#include "ZKCommon/OpenGL/WriteOpenGLLightVisitor.h"

#include <GL/gl.h>

#include <algorithm>

namespace light_manager_detail {

constexpr float unstatedIntensity = 0.45f;
constexpr float darkestIntensity = 0.01f;
// Lights brighter than this are never dropped for the light limit.
constexpr float droppableIntensity = 99999.0f;

float effectiveIntensity(const OpenglLight& light)
{
    return light.intensity < 0.0f ? unstatedIntensity : light.intensity;
}

} // namespace light_manager_detail

light_manager::light_manager() : light_manager(std::max(8, OpenGLInfo::instance().maxLights)) {}

light_manager::light_manager(int maximumLights) : mMaximumLights(std::max(1, maximumLights)) {}

OpenglLight* light_manager::weakestLightOn() const
{
    OpenglLight* weakest = nullptr;
    for (OpenglLight* light : lights) {
        if (light->usage == 0 || !light->isOn || light->intensity > light_manager_detail::droppableIntensity)
            continue;
        if (weakest == nullptr || light->intensity <= weakest->intensity)
            weakest = light;
    }
    return weakest;
}

void light_manager::dropWeakestLights()
{
    const auto used = [](const OpenglLight* light) { return light->usage != 0; };
    const auto usedAndOn = [](const OpenglLight* light) { return light->usage != 0 && light->isOn; };
    const auto usedCount = std::count_if(lights.begin(), lights.end(), used);
    auto onCount = std::count_if(lights.begin(), lights.end(), usedAndOn);
    if (mMaximumLights >= usedCount)
        return;
    while (onCount > mMaximumLights) {
        OpenglLight* weakest = weakestLightOn();
        if (weakest == nullptr)
            return;
        weakest->isOn = false;
        --onCount;
    }
}

void light_manager::switchOn(OpenglLight& light, float intensity, bool useAttenuation)
{
    light.openglIndex = mOnCount;
    if (light.causes_tessellation())
        mNeedsTessellation = true;
    WriteOpenGLLightVisitor writer(intensity);
    light.accept(writer);
    const bool ownAttenuation = useAttenuation && light.attenuated;
    const GLenum id = light.get_opengl_id();
    glLightf(id, GL_CONSTANT_ATTENUATION, ownAttenuation ? light.get_opengl_constant_attenuation() : 1.0f);
    glLightf(id, GL_LINEAR_ATTENUATION, ownAttenuation ? light.get_opengl_linear_attenuation() : 0.0f);
    glLightf(id, GL_QUADRATIC_ATTENUATION, ownAttenuation ? light.get_opengl_quadratic_attenuation() : 0.0f);
    OglState::enable(id);
    ++mOnCount;
}

bool light_manager::turn_on_lights(bool useAttenuation)
{
    mOnCount = 0;
    mNeedsTessellation = false;
    dropWeakestLights();
    for (OpenglLight* light : lights) {
        if (light->usage == 0)
            continue;
        light->openglIndex = -1;
        const float intensity = light_manager_detail::effectiveIntensity(*light);
        const bool wanted = light->enabled && light->isOn && intensity >= light_manager_detail::darkestIntensity;
        if (!wanted || mOnCount >= mMaximumLights)
            continue;
        switchOn(*light, intensity, useAttenuation);
        if (light->showPosition)
            light->draw_position();
    }
    disableLightsFrom(mOnCount);
    return mOnCount > 0;
}

void light_manager::turn_off_lights()
{
    mOnCount = 0;
    mNeedsTessellation = false;
    disableLightsFrom(0);
}

void light_manager::disableLightsFrom(int first)
{
    for (int i = first; i < mMaximumLights; ++i)
        OglState::disable(GL_LIGHT0 + static_cast<unsigned int>(i));
}
