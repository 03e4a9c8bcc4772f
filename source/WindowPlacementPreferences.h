#pragma once
// The stored placement of the main frame and of other windows that remember where they were.

#include <array>
#include <cstdint>

class baseIOStream;

// The preference holding the placement record.
constexpr unsigned prefWindowPlacement = 7;

class WindowPlacementPreferences
{
public:
    WindowPlacementPreferences();

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
    // Marks the record as changed now, unless its time is already later.
    void touch();
    bool operator==(const WindowPlacementPreferences&) const = default;

    std::int32_t frameX = 0;
    std::int32_t frameY = 0;
    std::int32_t frameWidth = 640;
    std::int32_t frameHeight = 480;
    bool frameMaximized = true;
    bool secondFlag = true;
    // Placements of other windows; the layers dialog keeps x, y, width and height in the 9th to 12th.
    std::array<std::int32_t, 12> windowValues{100, 100, 45, 45, 807, 566, 0, 0, 0, 0, 0, 0};
    bool layersMaximized = false;
    std::int32_t lastValue = 0;
    // Seconds since 1970 of the last change (32 bits in records of version 1343 and older).
    std::int64_t lastChange = 0;
};

// The stored placement: the record of its preference, or the default one while the preference is not registered.
WindowPlacementPreferences storedWindowPlacement();
