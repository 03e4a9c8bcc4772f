#pragma once
// Triangulate: cuts a planar, possibly concave polygon into triangles by cutting ears, seen in one of the
// three coordinate planes. Vertices lying on a straight edge (where a neighbouring face meets it) are cut
// away first. The caller chooses the projection from the face's normal and falls back to a simpler method
// when triangulation fails.

#include <vector>

#include "ZKCommon/RenderEngine/MeshElements.h"

class Triangulate
{
public:
    enum ProjectionDirection {
        alongX = 0, // the polygon is seen in the y-z plane
        alongY = 1, // in the x-z plane
        alongZ = 2, // in the x-y plane
    };

    // Throws std::invalid_argument for a value other than the three directions.
    explicit Triangulate(ProjectionDirection direction);

    // Consumes polygon (vertices are erased as ears are cut) and appends three records per triangle to
    // triangles. True when the polygon was reduced to its last triangle (which is left out when it is a
    // needle or a point); false when no ear could be found, with the triangles found so far appended and
    // the remaining vertices left in polygon. A polygon of fewer than three vertices gives false and is
    // left as it is.
    bool triangulate(std::vector<MeshConversionVertex>& polygon, std::vector<MeshConversionVertex>& triangles) const;

private:
    class Cutter;

    unsigned u;
    unsigned v;
};
