#pragma once
// The snap distance in device pixels (how far from a snapping point a target may lie on screen), as the
// program copied it from its preferences into the shared edit data.

#include "ZKModel/Edit/editingData.h"

inline double getSnapDistanceInPixels()
{
    return static_cast<double>(editingData::getEditData().snapDistance);
}
