#pragma once
// openglState: the render state one 3-D view draws with. setPreviewState and setFinalState copy the switches
// of the preference "Render Preview" (66) or "Render Final" (67) into it.
//
// fullWindowOverlay starts at 0: the desktops this program runs on compose their windows, so the 2-D
// overlay is drawn in the drawing viewport.

#include <cstdint>

struct openglPrefs;

struct openglState
{
    openglState();

    // Copies "Render Preview" and marks the state as the preview's.
    void setPreviewState();
    // Copies "Render Final" except renderOptionA and renderOptionC, and marks the state as final.
    void setFinalState();

    bool sunlight = true;
    bool textures = true;
    bool viewSwitchA = true;
    bool lightAttenuation = true;
    bool smoothShading = true;
    bool doubleBuffered = true;
    bool surfaceApproximation = false;
    bool transparency = false;
    bool fog = false;
    bool viewSwitchB = false;
    bool renderOptionC = true;
    bool renderOptionD = true;
    bool shadows = false;
    bool renderOptionA = false;
    bool extraSwitchA = false;
    bool extraSwitchB = false;
    bool extraSwitchC = false;
    bool renderOptionB = false;
    bool extraSwitchD = false;
    bool extraSwitchE = false;
    std::int32_t antialiasPasses = 8;
    float tessellationLength = 60.0f; // inches
    float fogStart;                   // 120 inches in model units
    float fogEnd;                     // 2400 inches in model units
    bool extraSwitchF = false;
    bool smoothFaces = false;
    bool fullWindowOverlay;
    bool extraSwitchG = true;
    bool xorPen;
    bool anisotropicFiltering = true;
    bool preview = true;

private:
    // The fields that the preview and the final state both take from their preference.
    void copySharedSwitches(const openglPrefs& prefs);
};
