#pragma once
// MeshSmoothingGroup: a set of triangles whose shared vertices carry one averaged normal, with the lines
// drawn along them, its flag word and the material component (which material of the owning object the
// group is drawn with). The scene builder starts a new group where the surface has a crease.
//
// The group computes its own normals, adjacency and boundary lines; Mesh3D runs these over all its groups.
// Corner and vertex indices are trusted by everything except vertexLocation and getEdgeLine.

#include <cstdint>
#include <vector>

#include "ZKCommon/RenderEngine/MeshDataInterface.h"
#include "ZKCommon/RenderEngine/MeshElements.h"

class MeshSmoothingGroup : public MeshDataInterface
{
public:
    MeshSmoothingGroup() = default;
    MeshSmoothingGroup(std::vector<MeshVertex> vertices, std::vector<MeshFace> faces,
                       std::vector<MeshLine> lines = {});

    // MeshDataInterface
    std::size_t faceCount() const override { return m_faces.size(); }
    std::uint32_t faceVertexIndex(std::size_t face, unsigned corner) const override
    {
        return m_faces[face].vertex[corner];
    }
    // Throws std::runtime_error for an index outside the vertices.
    Location3 vertexLocation(std::size_t index) const override;
    std::size_t edgeLineCount() const override { return m_lines.size(); }
    std::size_t patternLineCount() const override { return m_lines.size(); }
    // Throws std::runtime_error for an index outside the lines.
    MeshLine getEdgeLine(std::size_t index) const override;
    // The default line: pattern lines are not kept apart from the others.
    MeshLine getPatternLine(std::size_t) const override { return MeshLine(); }
    bool hasUVCalculated() const override;

    std::vector<MeshVertex>& vertices() { return m_vertices; }
    std::vector<MeshVertex> const& vertices() const { return m_vertices; }
    std::vector<MeshFace>& faces() { return m_faces; }
    std::vector<MeshFace> const& faces() const { return m_faces; }
    std::vector<MeshLine>& lines() { return m_lines; }
    std::vector<MeshLine> const& lines() const { return m_lines; }
    MeshAttributes& attributes() { return m_attributes; }
    MeshAttributes const& attributes() const { return m_attributes; }
    void setMatComponent(std::int32_t component) { m_matComponent = component; }
    std::int32_t getMatComponent() const { return m_matComponent; }

    // Equal counts, vertices at equal positions, equal faces and lines, flags and material component.
    bool equivalent(MeshSmoothingGroup const& other) const;

    // Adds every face normal to its corners' normals, normalizes them and sets the planar flag.
    void calculateNormals();
    // Links faces that share an edge by vertex indices; entries without a new neighbour keep their value.
    void calculateAdjacency();
    // Replaces the kind-1 lines by the boundary edges (edges without a neighbour), coincident ones merged.
    void calculateEdgeLines();
    // Swaps corners 1 and 2 (indices and texture coordinates) of every face.
    void reverseFaces();
    void reverseNormals();

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<MeshFace> m_faces;
    std::vector<MeshLine> m_lines;
    MeshAttributes m_attributes;
    std::int32_t m_matComponent = 0;
};
