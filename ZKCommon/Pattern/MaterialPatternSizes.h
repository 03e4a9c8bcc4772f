#pragma once
// The part of a material description that chooses and sizes its built-in fill pattern: the pattern type
// byte and the pattern sizes in sixteenths (multiplied by sm_frac when used).

#include <cstdint>

struct MaterialPatternSizes
{
    enum Type : std::int16_t {
        framing = 0, brick = 1, strip = 2, sheet = 3, gap = 4, area = 5, volume = 6, concrete = 7, tile = 8,
        shingles = 9, flooring = 10, shakes = 11, herringbone = 12, octagon = 13, hexagon = 14, parquet = 15,
        textured = 16, earth = 17, stars = 18
    };

    std::int16_t type = framing;
    std::int16_t sizeP = 0;   // the piece's size
    std::int16_t lengthR = 0; // the piece's length
    std::int16_t jointJ = 0;  // the joint between pieces
    std::uint8_t groupingN = 0;
};
