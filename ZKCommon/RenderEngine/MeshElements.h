#pragma once
// The records a triangle mesh is made of: vertices, triangles, lines, the flag word of a smoothing group,
// and the vertex record in which face loops are handed to the triangulation.
//
// All indices are positions in the arrays of one smoothing group.

#include <array>
#include <cstdint>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/tRect.h"

// Tolerances of the mesh comparisons: 100 and 1000 times the double epsilon.
inline constexpr double meshPositionTolerance = 2.220446049250313e-14;
inline constexpr double meshConversionTolerance = 2.220446049250313e-13;

// Tolerant lexicographic order of locations (x, then y, then z): coordinates within the tolerance count as
// equal and the comparison moves on to the next one.
struct location3Less
{
    static bool locLess(Location3 const& a, Location3 const& b, double tolerance);
    bool operator()(Location3 const& a, Location3 const& b) const { return locLess(a, b, meshPositionTolerance); }
};

struct MeshVertex
{
    Location3 position;
    // Zero when the vertex is made; a unit vector once the mesh has computed its normals.
    Vector3 normal;

    // Positions equal within the tolerance in every coordinate; normals are not compared.
    bool operator==(MeshVertex const& other) const;
};

// Tolerant order of the positions (location3Less).
bool operator<(MeshVertex const& a, MeshVertex const& b);

// One triangle of a smoothing group.
struct MeshFace
{
    MeshFace() : MeshFace(0, 0, 0) {}
    // The three corners; texture coordinates (0, 0), no neighbours, rotation 0.
    MeshFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // Copies the texture rotation only.
    void copyAttributes(MeshFace const& other) { textureRotation = other.textureRotation; }
    // The three corner indices are pairwise different.
    bool valid() const;
    // False when the three u values, or the three v values, are all equal (within 2.2e-15 of the first).
    bool hasUV() const;
    // Corner indices and adjacency entries; texture data is not compared.
    bool operator==(MeshFace const& other) const;

    // Corner vertices in winding order.
    std::array<std::uint32_t, 3> vertex;
    // Entry i names the face across the edge from corner i to corner (i + 1) mod 3; -1 = no neighbour.
    std::array<std::int32_t, 3> adjacent;
    // Texture coordinate (u, v) of each corner.
    std::array<tPoint<double>, 3> uv;
    // Texture rotation of the face in radians.
    double textureRotation;
};

struct MeshLine
{
    enum lineType : std::int32_t {
        edgeLine = 1,           // a boundary edge computed by the mesh itself
        surfacePatternLine = 3, // a line along a surface pattern
        untypedLine = 5,        // a line that carries no kind
    };

    MeshLine() = default;
    MeshLine(std::uint32_t first, std::uint32_t second, lineType lineKind)
        : vertex{first, second}, kind(lineKind)
    {
    }

    // The two indices differ.
    bool valid() const { return vertex[0] != vertex[1]; }
    // Same kind and the same two indices in either order.
    bool equivalent(MeshLine const& other) const;
    // Same kind and the same indices in the same order.
    bool operator==(MeshLine const& other) const { return kind == other.kind && vertex == other.vertex; }

    std::array<std::uint32_t, 2> vertex{0, 0};
    lineType kind = untypedLine;
};

// By first index, then second index, then kind.
bool operator<(MeshLine const& a, MeshLine const& b);

// The flag word of a smoothing group.
class MeshAttributes
{
public:
    // All vertex normals of the group are equal.
    void setPlanar(bool value) { setBit(planarBit, value); }
    bool isPlanar() const { return hasBit(planarBit); }
    // Every face carries usable texture coordinates.
    void setUVPrecalculated(bool value) { setBit(uvPrecalculatedBit, value); }
    bool getUVPrecalculated() const { return hasBit(uvPrecalculatedBit); }
    // The surfaces are drawn single-sided.
    void setSingleSidedSurfaces(bool value) { setBit(singleSidedBit, value); }
    bool getSingleSidedSurfaces() const { return hasBit(singleSidedBit); }

    std::uint32_t getWord() const { return word; }
    bool operator==(MeshAttributes const& other) const { return word == other.word; }
    bool operator!=(MeshAttributes const& other) const { return word != other.word; }
    // Keeps the planar and single-sided flags only where both have them; the texture flag stays as it is.
    MeshAttributes& operator+=(MeshAttributes const& other);

private:
    static constexpr std::uint32_t planarBit = 1u << 0;
    static constexpr std::uint32_t uvPrecalculatedBit = 1u << 1;
    static constexpr std::uint32_t singleSidedBit = 1u << 2;

    bool hasBit(std::uint32_t bit) const { return (word & bit) != 0; }
    void setBit(std::uint32_t bit, bool value) { word = value ? (word | bit) : (word & ~bit); }

    std::uint32_t word = 0;
};

// A corner of a face loop on its way to becoming mesh vertices and triangles.
struct MeshConversionVertex
{
    Location3 position;
    Vector3 normal;
    double u = 0.0;
    double v = 0.0;
};

// Orders by the first of x, y, z, the three normal components, u, v that differs by more than 2.2e-13; the
// greater value comes first there (a descending order).
bool operator<(MeshConversionVertex const& a, MeshConversionVertex const& b);
