#pragma once
// CabinetOpening: one opening cut by a cabinet: a positioned edge with a height and a kind code.
// Stream form: the edge (PVector3 form), double height, int16 kind.

#include <cstdint>

#include "ZKCommon/Geometry/PVector3.h"

class baseIOStream;

class CabinetOpening
{
public:
    CabinetOpening() = default;
    CabinetOpening(const PVector3& edge, double height, std::int16_t kind);

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    const PVector3& getEdge() const { return mEdge; }
    double getHeight() const { return mHeight; }
    std::int16_t getKind() const { return mKind; }

private:
    PVector3 mEdge;
    double mHeight = 0.0;
    std::int16_t mKind = 0;
};
