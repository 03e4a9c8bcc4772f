#pragma once
// The numbering of the locate settings of dimension defaults, automatic and temporary dimensions.

#include <cstddef>
#include <cstdint>

// Bits of the locate settings; the groups are those the object finder of dimension lines tests per kind.
enum DimensionBitIndex : std::int32_t {
    kLocateCabinetsFirst = 0, // 0 to 4: cabinets (located when any is set)
    kLocateCabinetsLast = 4,
    kLocateOpeningsFirst = 5, // 5 to 8: openings (located when any is set)
    kLocateOpeningsLast = 8,
    kLocateWallOptionsFirst = 9, // 9 to 12: wall options (walls are always located)
    kLocateSuppressWallWidths = 12,
    kLocateCadObjectsFirst = 13, // 13, 14: CAD lines, polylines, boxes, 3-D polylines, cross boxes without framing
    kLocateCadObjectsSecond = 14,
    kLocateText = 15,
    kLocateCallouts = 16,
    kLocateBillboards = 17,
    kLocateElectrical = 18,
    kLocateFraming = 19,
};

// The position of the bit in a 32-bit set. A negative index wraps to a huge position, which the bit set
// refuses as out of range.
inline std::size_t locateBitPosition(DimensionBitIndex bit)
{
    return static_cast<std::size_t>(static_cast<std::uint32_t>(bit));
}
