#pragma once
// Mesh3DAlgorithm: operations that rebuild whole smoothing groups of a mesh: cutting a mesh with a plane,
// merging duplicate vertices and dropping degenerate faces, and splitting a group into its connected pieces.
//
// A plane is a PVector3: its vector the normal N, its start a point P of the plane. A point p lies inside
// (on the kept side) when (p - P) . N >= the double epsilon; points on the plane lie outside.

#include <memory>
#include <vector>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/RenderEngine/Mesh3D.h"

class Mesh3DAlgorithm
{
public:
    // A new mesh with the part of input inside the plane, its adjacency recomputed; groups that lost all
    // their faces stay, empty. The input is not changed. A null input throws ArtException 272000004.
    static std::shared_ptr<Mesh3D> clipMesh(std::shared_ptr<Mesh3D> const& input, PVector3 const& plane);
    // consolidateVertices, then consolidateFaces; a failure is reported (message 272032379) and the group
    // is left as the failed step left it.
    static void consolidateData(MeshSmoothingGroup& group);
    // Merges vertices at equal positions into the first one visited (lines first, then faces) and drops
    // the vertices nothing uses.
    static void consolidateVertices(MeshSmoothingGroup& group);
    // Drops invalid faces and renumbers the adjacency; entries naming a dropped face become -1.
    static void consolidateFaces(MeshSmoothingGroup& group);
    // One group per piece connected by adjacency, each consolidated, without lines, with the group's flags
    // and material component.
    static std::vector<MeshSmoothingGroup> separateSmoothingGroupsByAdjacency(MeshSmoothingGroup const& group);
};
