#pragma once
// light_manager: switches the scene's lights on within the number of lights OpenGL offers, dropping the
// weakest ones when there are too many. The scene owns the lights and fills the list; lights whose usage is
// 0 are passed over.

#include <vector>

class OpenglLight;

class light_manager
{
public:
    // The maximum is 8, or the driver's light limit when that is larger.
    light_manager();
    // The maximum is `maximumLights` (at least 1).
    explicit light_manager(int maximumLights);

    // Gives OpenGL lights 0, 1, ... to the lights that are enabled, on and bright enough (a negative
    // intensity counts as 0.45, below 0.01 is too dark), in list order; with useAttenuation each light's own
    // attenuation, else none (1, 0, 0). True when at least one light is on.
    bool turn_on_lights(bool useAttenuation);
    // Disables every OpenGL light below the maximum.
    void turn_off_lights();

    int getMaximumLights() const { return mMaximumLights; }
    int getOnCount() const { return mOnCount; }
    bool needsTessellation() const { return mNeedsTessellation; }

    std::vector<OpenglLight*> lights;

private:
    // Clears isOn of the weakest lights until no more than the maximum are on.
    void dropWeakestLights();
    OpenglLight* weakestLightOn() const;
    void switchOn(OpenglLight& light, float intensity, bool useAttenuation);
    void disableLightsFrom(int first);

    int mMaximumLights;
    int mOnCount = 0;
    bool mNeedsTessellation = false;
};
