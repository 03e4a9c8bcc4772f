#pragma once
// PathDLLInterface: how the model library reaches a stairs or ramp path section (a polyline whose edges are the
// path of a flight) that the program defines. Only what edges of a path ask of it is declared here; the path
// sections of the program implement it; their ends link to landings and other sections by object number.

#include <cstdint>

class PathDLLInterface
{
public:
    static constexpr std::int32_t kNoLink = -1;

    virtual ~PathDLLInterface() = default;

    // The signed offset of side `side` (0 the left, 1 the right walking along the path) from the path along
    // the path's right-hand normal: (width + extra) / 2, negated for side 0.
    virtual double getSideOffset(std::int16_t side, double extra) const = 0;
    // The object number of what is joined at end 0 or 1 (kNoLink for nothing and for any other end).
    virtual std::int32_t getEndLink(std::int16_t end) const = 0;
    // Joins end 0 or 1 to the object with that number (kNoLink: to nothing); any other end stores nothing.
    virtual void setEndLink(std::int16_t end, std::int32_t link) = 0;
};
