#pragma once
// OpeningDLLInterface: what the model library may ask of a door, window or other opening of a wall. The
// program's opening implements it; tests use fakes.

#include <cstdint>

class WallDLLInterface;

class OpeningDLLInterface
{
public:
    virtual ~OpeningDLLInterface() = default;

    // The depth of the opening, in model units.
    virtual double getDepth() const = 0;
    // Whether the opening cuts a hole in its wall.
    virtual bool cutsHole() const = 0;

    // ---- Dimensions
    // The wall that holds the opening; null when it stands in none.
    virtual WallDLLInterface* getOpeningWall() const = 0;
    // The opening's kind value: temporary dimensions of an opening whose value is below 2 reach its depth
    // further.
    virtual std::int16_t getOpeningKind() const = 0;
    // ---- end of dimensions
};
