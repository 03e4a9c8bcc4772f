#pragma once
// DWGDirectToolkit::FaceData: one 3-D face as DWG and DXF drawings hold it: four corners (a triangle repeats
// its last corner) and a visibility bit for each of the four edges. The drawing readers fill it; the symbol
// code turns it into a symbol face.

#include <array>
#include <cstdint>

#include "ZKCommon/Geometry/Location3.h"

namespace DWGDirectToolkit {

class FaceData
{
public:
    static constexpr unsigned kCornerCount = 4;

    FaceData() = default;
    // Edge i runs from corner i to corner i + 1 (the last back to corner 0); bit i of visibleEdges draws it.
    FaceData(const std::array<Location3, kCornerCount>& corners, std::uint8_t visibleEdges)
        : mCorners(corners), mVisibleEdges(visibleEdges)
    {
    }

    // Corner i (0 to 3); any other index answers the origin.
    Location3 getVertexAt(unsigned i) const { return i < kCornerCount ? mCorners[i] : Location3(); }
    // Whether edge i (0 to 3) is drawn; false for any other index.
    bool isEdgeVisibleAt(unsigned i) const { return i < kCornerCount && (mVisibleEdges & (1u << i)) != 0; }

private:
    std::array<Location3, kCornerCount> mCorners{};
    std::uint8_t mVisibleEdges = 0;
};

} // namespace DWGDirectToolkit
