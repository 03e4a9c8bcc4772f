#pragma once
// editingData: the process-wide CAD snap settings of editing. The program copies its snap preferences into
// the one instance when it loads its preferences.

#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"

class __attribute__((visibility("default"))) editingData
{
public:
    // The instance, made on first use.
    static editingData& getEditData();

    // Half the size of a drawn point marker, in pixels.
    std::int32_t indicatorSize = 0;
    // The pixel tolerance of snapping.
    std::int32_t snapDistance = 0;
    std::int32_t snapHistory = 1;
    // The pixel tolerance of picking; dimension lines record it (in plan units) with the marks they locate.
    std::int32_t pickTolerance = 0;
    RGBColor indicatorColor{255, 0, 0};
    RGBColor extensionColor{0, 0, 255};
};
