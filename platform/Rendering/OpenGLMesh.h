#pragma once
// OpenGLMeshBase and OpenGLMesh: the drawable form of a mesh as the renderer keeps it between frames: float
// positions, normals and texture coordinates per vertex, triangle indices and two lists of line indices (edge
// lines, the primary edges, and pattern lines, the secondary edges), all in the coordinates of the node the
// mesh hangs under.
//
// A mesh is made empty by create(), filled by the program, then finished; after finish() it is only read.
// OpenGLMeshBase is its read side (the triangles, vertices and lines as a MeshDataInterface, the box, the
// drawing calls), which is all the renderer and the views need.
//
// Drawing uses vertex buffer objects once GLEW reports them (OpenGL 1.5) and client-side vertex arrays
// otherwise. GL objects are made and deleted only with a view's context current: the buffers are made by the
// first draw, in that draw's context, and only draws in that context use them (others draw from memory); a
// released mesh, wherever it is released, queues their names for the next draw in that context to delete.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/RenderEngine/MeshDataInterface.h"

namespace render_engine {

class OpenGLMeshBase : public MeshDataInterface
{
public:
    // No triangles and no lines.
    virtual bool isEmpty() const = 0;
    virtual std::size_t vertexCount() const = 0;
    // The box of all vertex positions (empty without vertices).
    virtual BoundingBox const& get_bounding_box() const = 0;
    // The smoothing group of the source mesh that a triangle came from; -1 when the mesh does not know.
    virtual std::int32_t triangleGroup(std::size_t triangle) const = 0;
    // Draw with the current context and its current colour, material and matrices.
    virtual void drawTriangles() const = 0;
    virtual void drawEdgeLines() const = 0;
    virtual void drawPatternLines() const = 0;
};

class OpenGLMesh final : public OpenGLMeshBase
{
public:
    // Deletes a mesh through its virtual destructor; a null pointer is ignored.
    struct Deleter
    {
        void operator()(OpenGLMesh const* mesh) const;
    };

    // A new empty mesh held with its deleter.
    static std::shared_ptr<OpenGLMesh> create();

    OpenGLMesh(OpenGLMesh const&) = delete;
    OpenGLMesh& operator=(OpenGLMesh const&) = delete;

    // Checks the buffers and computes the box. Throws std::invalid_argument when a buffer's length does not
    // fit (three floats a position, three a normal, two a texture coordinate, three indices a triangle, two a
    // line, one group a triangle; normals, coordinates and groups may be left empty) or an index names no
    // vertex.
    void finish();

    // Every buffer and the attributes are equal, value for value.
    bool operator==(OpenGLMesh const& other) const;
    // A hash of every buffer; equal meshes hash equally.
    std::size_t hash() const;

    // OpenGLMeshBase
    bool isEmpty() const override;
    std::size_t vertexCount() const override { return positions.size() / 3; }
    BoundingBox const& get_bounding_box() const override { return box; }
    std::int32_t triangleGroup(std::size_t triangle) const override;
    void drawTriangles() const override;
    void drawEdgeLines() const override;
    void drawPatternLines() const override;

    // MeshDataInterface: triangles as faces, edge lines of kind edgeLine, pattern lines of surfacePatternLine.
    std::size_t faceCount() const override { return triangleIndices.size() / 3; }
    std::uint32_t faceVertexIndex(std::size_t face, unsigned corner) const override
    {
        return triangleIndices[3 * face + corner];
    }
    Location3 vertexLocation(std::size_t index) const override;
    std::size_t edgeLineCount() const override { return edgeLineIndices.size() / 2; }
    std::size_t patternLineCount() const override { return patternLineIndices.size() / 2; }
    MeshLine getEdgeLine(std::size_t index) const override;
    MeshLine getPatternLine(std::size_t index) const override;
    bool hasUVCalculated() const override { return attributes.getUVPrecalculated(); }

    std::vector<float> textureCoordinates; // u, v per vertex
    std::vector<float> normals;            // x, y, z per vertex
    std::vector<float> positions;          // x, y, z per vertex
    std::vector<std::uint32_t> triangleIndices;
    std::vector<std::uint32_t> edgeLineIndices;
    std::vector<std::uint32_t> patternLineIndices;
    std::vector<std::uint32_t> triangleGroups; // the source smoothing group of each triangle
    MeshAttributes attributes;

private:
    struct Buffers;

    OpenGLMesh();
    ~OpenGLMesh() override;

    // Binds the vertex data for one draw call: the buffer objects (made on the first call when the context offers
    // them), which it answers, while they belong to the current context; else the arrays in memory (null).
    Buffers const* bindVertices(bool withNormals) const;
    void drawIndexed(unsigned mode, std::vector<std::uint32_t> const& indices, Buffers const* active,
                     unsigned buffer) const;

    BoundingBox box{BoundingBox::modelOnly, false, false};
    // Made by the first draw: a cache of the buffers above.
    mutable std::unique_ptr<Buffers> buffers;
};

// Deletes the buffer names of the current context that released meshes queued; call with a context current.
void delete_released_buffers();

} // namespace render_engine
