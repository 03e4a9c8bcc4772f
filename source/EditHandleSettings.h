#pragma once
// The settings every edit handle of every view shares: how large handles are drawn and how far from a handle a
// click still takes it (pixels). The program sets them from the preferences at start-up.

#include <cstdint>

struct editHandleSettings
{
    static editHandleSettings& get();

    std::int32_t handleSize = 4;
    std::int32_t clickTolerance = 0;
};

// How the arc tools take their points (a command number of the arc modes); set from the preferences at start-up.
extern long arcCreationMode;
