#pragma once
// MeshDataInterface: the read-only view of one smoothing group that the renderer draws from.

#include <cstddef>
#include <cstdint>

#include "ZKCommon/RenderEngine/MeshElements.h"

class MeshDataInterface
{
public:
    virtual std::size_t faceCount() const = 0;
    // The vertex index of one corner (0, 1, 2) of a face; the indices are trusted, not checked.
    virtual std::uint32_t faceVertexIndex(std::size_t face, unsigned corner) const = 0;
    virtual Location3 vertexLocation(std::size_t index) const = 0;
    // The unit normal of a face, (p1 - p0) x (p2 - p1) over its corner positions.
    virtual Vector3 getNormal(std::size_t face) const;
    // Lets a view refresh derived data before it is read; nothing to do for data held in memory.
    virtual void prepareForReading() const {}
    virtual std::size_t edgeLineCount() const = 0;
    virtual std::size_t patternLineCount() const = 0;
    virtual MeshLine getEdgeLine(std::size_t index) const = 0;
    virtual MeshLine getPatternLine(std::size_t index) const = 0;
    virtual ~MeshDataInterface() = default;
    // Every face carries usable texture coordinates.
    virtual bool hasUVCalculated() const = 0;
};

// A stand-by view with no data: no faces and no lines, a zero normal.
class MeshDataInterfaceNullObject : public MeshDataInterface
{
public:
    std::size_t faceCount() const override { return 0; }
    std::uint32_t faceVertexIndex(std::size_t, unsigned) const override { return 0; }
    Location3 vertexLocation(std::size_t) const override { return Location3(); }
    Vector3 getNormal(std::size_t) const override { return Vector3(); }
    std::size_t edgeLineCount() const override { return 0; }
    std::size_t patternLineCount() const override { return 0; }
    MeshLine getEdgeLine(std::size_t) const override { return MeshLine(); }
    MeshLine getPatternLine(std::size_t) const override { return MeshLine(); }
    bool hasUVCalculated() const override { return true; }
};
