#pragma once
// PVectorInterface: an object seen as a segment with two ends (0 and 1), which can be read and moved.
// Implemented by the model library's lines; the relative references move an end through it.

#include "ZKCommon/Geometry/location.h"

class PVectorInterface
{
public:
    virtual ~PVectorInterface() = default;

    virtual location getLoc(short end) const = 0;
    virtual void setLoc(short end, const location& point) = 0;
};
