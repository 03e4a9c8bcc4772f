#pragma once
// PathDLLInterface: how the model library reaches a stairs or ramp path section (a polyline whose edges are the
// path of a flight) that the program defines. Only what edges of a path ask of it is declared here; the path
// sections of the program implement it.

#include <cstdint>

class PathDLLInterface
{
public:
    virtual ~PathDLLInterface() = default;

    // The signed offset of side `side` (0 the left, 1 the right walking along the path) from the path along
    // the path's right-hand normal: (width + extra) / 2, negated for side 0.
    virtual double getSideOffset(std::int16_t side, double extra) const = 0;
};
