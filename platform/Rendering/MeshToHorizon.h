#pragma once
// MeshToHorizon: the horizon (silhouette) lines of a triangle mesh: the edges shared by a triangle that faces
// the viewer and one that faces away. Edges are matched by vertex index, so only triangles that share their
// vertices count as neighbours. Seen from an eye point (perspective) a triangle faces the viewer when the eye
// lies on the side its normal points to; seen along a view direction (parallel projection) when its normal
// points against the direction. Triangles without area face neither way.

#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/RenderEngine/MeshDataInterface.h"

namespace render_engine {

class MeshToHorizon
{
public:
    // Lines of kind edgeLine, in the order of their first triangle, the end points in that triangle's winding.
    std::vector<MeshLine> getHorizonLines(Location3 const& eye, MeshDataInterface const& mesh) const;
    std::vector<MeshLine> getHorizonLines(Vector3 const& viewDirection, MeshDataInterface const& mesh) const;
};

} // namespace render_engine
