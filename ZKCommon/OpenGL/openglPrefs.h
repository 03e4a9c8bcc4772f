#pragma once
// openglPrefs: the switches of the rendered 3-D views kept as the preferences "Render Preview" and
// "Render Final". Stored form (19 bytes, no header): textures, surfaceApproximation, transparency, shadows,
// renderOptionA, renderOptionB as one byte each, tessellationLength as a little-endian float32, smoothFaces,
// renderOptionC, renderOptionD as one byte each, antialiasPasses as a little-endian int32, multisample and
// anisotropicFiltering as one byte each.

#include "ZKCommon/Preferences/PreferenceIds.h"

#include <cstdint>

class baseIOStream;

struct openglPrefs
{
    enum RenderQuality : int {
        veryFast = 0,       // string 8351
        fast = 1,           // string 8352
        highestQuality = 2, // string 8353
    };

    static constexpr unsigned storedSize = 19;

    // The defaults of "Render Preview" (final false) or of "Render Final" (final true).
    explicit openglPrefs(bool final = false);

    // veryFast without textures, else highestQuality with transparency, else fast.
    RenderQuality getRenderQuality() const;
    // Sets the switches that make up a quality; the other fields stay.
    void setRenderQuality(RenderQuality quality);

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream);

    bool operator==(const openglPrefs& other) const = default;

    bool textures = true;
    bool surfaceApproximation = true;
    bool transparency = true;
    bool shadows = false;
    bool renderOptionA = false;
    bool renderOptionB = true;
    float tessellationLength = 60.0f; // inches
    bool smoothFaces = true;
    bool renderOptionC = true;
    bool renderOptionD = false;
    std::int32_t antialiasPasses = 0;
    bool multisample = true;
    bool anisotropicFiltering = true;
};

// The render switches kept as preference `id` (prefRenderPreview or prefRenderFinal). A preference of another
// type is reported (272032175) and answered with the preview defaults; while the program has not registered
// the preference, the defaults of its kind answer.
const openglPrefs& getRenderPrefs(unsigned id);
