#pragma once
// CabinetFrontInterface: what the 3-D face builder asks of a cabinet that owns faces: the direction its front
// looks to, so that the faces of its rim take the material of the side they are on.

#include "ZKCommon/Geometry/vector.h"

class CabinetFrontInterface
{
public:
    virtual ~CabinetFrontInterface() = default;
    // The plan direction the cabinet's front looks to (any length).
    virtual vector getFrontDirection() const = 0;
};
