#pragma once
// WallLayerSnap: the wall layer that a snapping point stands for; 0 when the point stands for none.

#include <cstdint>

enum WallLayerSnap : std::int32_t
{
    kNoWallLayerSnap = 0
};
