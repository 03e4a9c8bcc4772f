#pragma once
// PolylineEditSurfaceData: the side face of a slab-like polyline that an edit works on, named by the slot of
// the edge whose side it is.

#include <cstdint>

#include "ZKCommon/Geometry/EditSurfaceData.h"

class PolylineEditSurfaceData : public EditSurfaceData
{
public:
    explicit PolylineEditSurfaceData(std::int32_t edgeIndex) : mEdgeIndex(edgeIndex) {}

    std::int32_t getEdgeIndex() const { return mEdgeIndex; }

private:
    std::int32_t mEdgeIndex;
};
