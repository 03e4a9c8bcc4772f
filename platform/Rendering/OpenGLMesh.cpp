#include "platform/Rendering/OpenGLMesh.h"

#include <GL/glew.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "ZKCommon/OpenGL/OpenGLCurrentContext.h"
#include "platform/Rendering/GlewLoader.h"

namespace opengl_mesh_detail {

// A buffer name and the context it was made in.
struct ReleasedBuffer
{
    const void* context;
    GLuint name;
};

std::mutex releasedLock;
std::vector<ReleasedBuffer> releasedBuffers;

void requireLength(std::size_t length, std::size_t unit, char const* what)
{
    if (length % unit != 0)
        throw std::invalid_argument(std::string("OpenGL mesh: the ") + what + " do not fill whole records");
}

void requireIndices(std::vector<std::uint32_t> const& indices, std::size_t vertexCount, char const* what)
{
    for (std::uint32_t index : indices)
        if (index >= vertexCount)
            throw std::invalid_argument(std::string("OpenGL mesh: the ") + what + " name a missing vertex");
}

void requireOptional(std::size_t length, std::size_t expected, char const* what)
{
    if (length != 0 && length != expected)
        throw std::invalid_argument(std::string("OpenGL mesh: the ") + what + " do not match the records");
}

template <class Value>
void mixInto(std::size_t& seed, std::vector<Value> const& values)
{
    static_assert(sizeof(Value) == sizeof(std::uint32_t));
    seed ^= std::hash<std::size_t>()(values.size()) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    for (Value value : values) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        seed ^= std::hash<std::uint32_t>()(bits) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    }
}

GLuint uploaded(GLenum target, void const* data, std::size_t bytes)
{
    if (bytes == 0)
        return 0;
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(target, name);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    return name;
}

template <class Value>
GLuint uploaded(GLenum target, std::vector<Value> const& values)
{
    return uploaded(target, values.data(), values.size() * sizeof(Value));
}

} // namespace opengl_mesh_detail

namespace render_engine {

// The buffer objects of a mesh, made on its first draw when the context offers them.
struct OpenGLMesh::Buffers
{
    const void* context = nullptr;
    GLuint positions = 0;
    GLuint normals = 0;
    GLuint triangles = 0;
    GLuint edgeLines = 0;
    GLuint patternLines = 0;
};

void OpenGLMesh::Deleter::operator()(OpenGLMesh const* mesh) const
{
    delete mesh;
}

std::shared_ptr<OpenGLMesh> OpenGLMesh::create()
{
    return std::shared_ptr<OpenGLMesh>(new OpenGLMesh(), Deleter());
}

OpenGLMesh::OpenGLMesh() = default;

OpenGLMesh::~OpenGLMesh()
{
    if (!buffers)
        return;
    const std::lock_guard<std::mutex> lock(opengl_mesh_detail::releasedLock);
    for (GLuint name : {buffers->positions, buffers->normals, buffers->triangles, buffers->edgeLines,
                        buffers->patternLines})
        if (name != 0)
            opengl_mesh_detail::releasedBuffers.push_back({buffers->context, name});
}

void delete_released_buffers()
{
    using namespace opengl_mesh_detail;
    const void* context = currentOpenGLContextId();
    const std::lock_guard<std::mutex> lock(releasedLock);
    std::vector<GLuint> names;
    std::erase_if(releasedBuffers, [&](ReleasedBuffer const& released) {
        if (released.context != context)
            return false;
        names.push_back(released.name);
        return true;
    });
    if (!names.empty() && opengl15_available())
        glDeleteBuffers(static_cast<GLsizei>(names.size()), names.data());
}

void OpenGLMesh::finish()
{
    using namespace opengl_mesh_detail;
    requireLength(positions.size(), 3, "positions");
    requireLength(triangleIndices.size(), 3, "triangle indices");
    requireLength(edgeLineIndices.size(), 2, "edge-line indices");
    requireLength(patternLineIndices.size(), 2, "pattern-line indices");
    requireOptional(normals.size(), positions.size(), "normals");
    requireOptional(textureCoordinates.size(), vertexCount() * 2, "texture coordinates");
    requireOptional(triangleGroups.size(), faceCount(), "triangle groups");
    requireIndices(triangleIndices, vertexCount(), "triangle indices");
    requireIndices(edgeLineIndices, vertexCount(), "edge-line indices");
    requireIndices(patternLineIndices, vertexCount(), "pattern-line indices");
    box = BoundingBox(BoundingBox::modelOnly, false, false);
    for (std::size_t vertex = 0; vertex < vertexCount(); ++vertex)
        box.include(vertexLocation(vertex));
}

bool OpenGLMesh::operator==(OpenGLMesh const& other) const
{
    return positions == other.positions && normals == other.normals &&
           textureCoordinates == other.textureCoordinates && triangleIndices == other.triangleIndices &&
           edgeLineIndices == other.edgeLineIndices && patternLineIndices == other.patternLineIndices &&
           triangleGroups == other.triangleGroups && attributes == other.attributes;
}

std::size_t OpenGLMesh::hash() const
{
    using opengl_mesh_detail::mixInto;
    std::size_t seed = attributes.getWord();
    mixInto(seed, positions);
    mixInto(seed, normals);
    mixInto(seed, textureCoordinates);
    mixInto(seed, triangleIndices);
    mixInto(seed, edgeLineIndices);
    mixInto(seed, patternLineIndices);
    mixInto(seed, triangleGroups);
    return seed;
}

bool OpenGLMesh::isEmpty() const
{
    return triangleIndices.empty() && edgeLineIndices.empty() && patternLineIndices.empty();
}

std::int32_t OpenGLMesh::triangleGroup(std::size_t triangle) const
{
    return triangle < triangleGroups.size() ? static_cast<std::int32_t>(triangleGroups[triangle]) : -1;
}

Location3 OpenGLMesh::vertexLocation(std::size_t index) const
{
    return Location3(positions.at(3 * index), positions.at(3 * index + 1), positions.at(3 * index + 2));
}

MeshLine OpenGLMesh::getEdgeLine(std::size_t index) const
{
    return MeshLine(edgeLineIndices.at(2 * index), edgeLineIndices.at(2 * index + 1), MeshLine::edgeLine);
}

MeshLine OpenGLMesh::getPatternLine(std::size_t index) const
{
    return MeshLine(patternLineIndices.at(2 * index), patternLineIndices.at(2 * index + 1),
                    MeshLine::surfacePatternLine);
}

OpenGLMesh::Buffers const* OpenGLMesh::bindVertices(bool withNormals) const
{
    using opengl_mesh_detail::uploaded;
    if (!buffers && opengl15_available()) {
        auto made = std::make_unique<Buffers>();
        made->context = currentOpenGLContextId();
        made->positions = uploaded(GL_ARRAY_BUFFER, positions);
        made->normals = uploaded(GL_ARRAY_BUFFER, normals);
        made->triangles = uploaded(GL_ELEMENT_ARRAY_BUFFER, triangleIndices);
        made->edgeLines = uploaded(GL_ELEMENT_ARRAY_BUFFER, edgeLineIndices);
        made->patternLines = uploaded(GL_ELEMENT_ARRAY_BUFFER, patternLineIndices);
        buffers = std::move(made);
    }
    // Buffers of another context are not used here: the arrays are drawn from memory instead.
    Buffers const* active = buffers && buffers->context == currentOpenGLContextId() ? buffers.get() : nullptr;
    glEnableClientState(GL_VERTEX_ARRAY);
    if (active)
        glBindBuffer(GL_ARRAY_BUFFER, active->positions);
    glVertexPointer(3, GL_FLOAT, 0, active ? nullptr : positions.data());
    if (withNormals && !normals.empty()) {
        glEnableClientState(GL_NORMAL_ARRAY);
        if (active)
            glBindBuffer(GL_ARRAY_BUFFER, active->normals);
        glNormalPointer(GL_FLOAT, 0, active ? nullptr : normals.data());
    } else {
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    return active;
}

void OpenGLMesh::drawIndexed(unsigned mode, std::vector<std::uint32_t> const& indices, Buffers const* active,
                             unsigned buffer) const
{
    if (active)
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glDrawElements(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, active ? nullptr : indices.data());
    if (active) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
}

void OpenGLMesh::drawTriangles() const
{
    if (triangleIndices.empty())
        return;
    Buffers const* active = bindVertices(true);
    drawIndexed(GL_TRIANGLES, triangleIndices, active, active ? active->triangles : 0);
}

void OpenGLMesh::drawEdgeLines() const
{
    if (edgeLineIndices.empty())
        return;
    Buffers const* active = bindVertices(false);
    drawIndexed(GL_LINES, edgeLineIndices, active, active ? active->edgeLines : 0);
}

void OpenGLMesh::drawPatternLines() const
{
    if (patternLineIndices.empty())
        return;
    Buffers const* active = bindVertices(false);
    drawIndexed(GL_LINES, patternLineIndices, active, active ? active->patternLines : 0);
}

} // namespace render_engine
