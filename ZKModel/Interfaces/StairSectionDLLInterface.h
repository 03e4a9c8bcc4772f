#pragma once
// StairSectionDLLInterface: how the model library reaches a stair section (a path section divided into treads)
// that the program defines: its option and flag bits, the sections joined alongside it and the thickness of
// its sides. Sides are 0 (left walking up) and 1 (right); a bit or side out of range answers false or none and
// stores nothing.

#include <cstdint>

class StairSectionDLLInterface
{
public:
    static constexpr int kOptionBits = 64;
    static constexpr int kFlagBits = 32;
    // Flags 4 and 5: joined alongside on side 0, side 1.
    static constexpr int kJoinFlag = 4;

    virtual ~StairSectionDLLInterface() = default;

    virtual bool hasOption(int bit) const = 0;
    virtual bool testFlag(int bit) const = 0;
    virtual void setFlag(int bit, bool on) = 0;
    // Flag 5 for a non-zero side, else flag 4.
    virtual bool testJoinFlag(int side) const = 0;
    // The stair section joined alongside on that side, or null.
    virtual StairSectionDLLInterface* getSideNeighbour(int side) const = 0;
    virtual void setOption(int bit, bool on) = 0;
    // The thickness bound of the section's sides, in plan units.
    virtual double getSideThickness() const = 0;
};
