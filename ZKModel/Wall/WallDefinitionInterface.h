#pragma once
// WallDefinitionInterface: what the model library asks of one definition of a wall (its main definition, the
// lower definition of a pony wall or its third definition). The program's wall definitions implement it;
// tests use fakes.

#include <memory>

#include "ZKModel/Snapping/WallLayerSnap.h"

class Line;
class WallDLLInterface;

class WallDefinitionInterface
{
public:
    virtual ~WallDefinitionInterface() = default;

    // A new CAD line (an arc for a curved wall) on one layer line of the wall: the wall's own line, layer
    // boundary 0, the boundary at the main layer, the boundary after it or the last boundary. The caller owns
    // it; null when the definition has no such line.
    virtual std::unique_ptr<Line> makeLayerLine(WallDLLInterface const& wall, WallLayerSnap layer) const = 0;
};
