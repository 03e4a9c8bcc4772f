#pragma once
// sym3DFace: one planar face of a 3-D symbol, imported from DWG/DXF data or taken from the program's own
// faces. Up to eight corners with a visibility bit per edge (bit i: corner i to corner i + 1, the last back
// to corner 0), a material index into the owning symbol's material list, per-corner texture coordinates,
// the model lengths one texture repeat spans along u and v, the per-corner neighbour index that the owner's
// adjacency pass assigns (the horizon), a normal and the side of the symbol's box the face looks at.
//
// A plain value class. Every corner and horizon access is bounded by the eight slots: indexes outside them
// are reported and read as nothing. Streams hold at most four corners.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector3f.h"

class BoundingBox;
class Face;
class baseIOStream;

namespace DWGDirectToolkit {
class FaceData;
}

class sym3DFace
{
public:
    static constexpr unsigned kMaxCorners = 8;
    static constexpr unsigned kMaxStoredCorners = 4;
    // Bit of the flags that every reversal toggles.
    static constexpr std::uint8_t kReversedFlag = 0x10;
    // Bit of the edge visibility word: the face has at least one smooth neighbour.
    static constexpr std::uint16_t kSmoothNeighbourBit = 0x1000;
    // The sides of the symbol's box a face can look at (+x, -x, +y, -y, top, bottom).
    enum Side : std::uint8_t { PlusX = 0, MinusX = 1, PlusY = 2, MinusY = 3, Top = 8, Bottom = 9 };

    // No corner, every edge of a quadrilateral visible (15), flags 1.
    sym3DFace();
    // From a DWG/DXF face: repeated consecutive corners collapse (a triangle given as four corners), each
    // corner is scaled by scale / sm_in.
    sym3DFace(const DWGDirectToolkit::FaceData& data, std::uint8_t flags, std::int32_t materialIndex, double scale);
    // From at most three vertices, each scaled by scale / sm_in; no edge is visible. More vertices are
    // reported; those beyond the eight slots are dropped.
    sym3DFace(const std::vector<Location3>& faceVertices, std::uint8_t flags, std::int32_t materialIndex,
              double scale);
    // A default face with the vertices of a face of at most eight vertices, the material index and, when the
    // face carries texture coordinates, one per vertex. A face of more vertices gives the default face.
    static std::unique_ptr<sym3DFace> createSym3DFaceFrom(const Face& face, std::int32_t materialIndex);

    const char* getType() const { return "sym3DFace"; }

    // Corners.
    std::uint16_t getVertCount() const { return vertCount; }
    // Appends a corner; a full face (eight corners) reports it and stays as it is.
    void addVert(const Location3& p);
    // Corner i; a slot outside the eight answers the origin.
    Location3 getVertex(unsigned i) const { return i < kMaxCorners ? vertices[i] : Location3(); }
    void setVertex(unsigned i, const Location3& p);
    // Keeps the first n corners (n is at most the present count).
    void truncate(std::uint16_t n);
    void getBoundingBox(BoundingBox& box) const;
    // Whether a coordinate of some corner is not a number.
    bool isCorrupt() const;

    std::uint16_t getEdgeVisibility() const { return edgeVisibility; }
    void setEdgeVisibility(std::uint16_t bits) { edgeVisibility = bits; }
    bool isEdgeVisible(unsigned edge) const { return edge < 16 && (edgeVisibility & (1u << edge)) != 0; }
    void setEdgeVisible(unsigned edge, bool visible);

    std::int32_t getMaterialIndex() const { return _materialIndex; }
    void setMaterialIndex(std::int32_t index) { _materialIndex = index; }
    std::uint8_t getFlags() const { return flags; }
    void setFlags(std::uint8_t value) { flags = value; }

    // Texture coordinates.
    bool hasTexCoords() const { return !mTexUV.empty(); }
    std::size_t getTexUVCount() const { return mTexUV.size(); }
    // Entry i, or (-1, -1) when there is none.
    location getTexUVAt(std::size_t i) const;
    // Appends and answers the new number of entries.
    std::size_t appendTexUV(const location& uv);
    void removeTexUVAt(std::size_t i);

    // Horizon: per corner, the index of the neighbouring face across the edge leaving it (-1 none).
    // Entry i; -1 for a slot outside the eight.
    std::int32_t getHorizon(unsigned i) const { return i < kMaxCorners ? horizon[i] : -1; }
    // Stores value when it is -1 or more; another negative value is reported (314007723) and stored as -1.
    // A slot outside the eight is reported and nothing is stored.
    void setHorizon(unsigned i, std::int32_t value);
    void clearHorizon() { horizon.fill(-1); }

    double getLenPerU() const { return lenPerU; }
    double getLenPerV() const { return lenPerV; }
    void setLenPerU(double value) { lenPerU = value; }
    void setLenPerV(double value) { lenPerV = value; }
    bool getRatiosComputed() const { return ratiosComputed; }

    // Geometry.
    // The unit normal of the corner polygon by Newell's method (zero for a degenerate polygon); not stored.
    vector3f calcNormal() const;
    const vector3f& getNormal() const { return normal; }
    void setNormal(const vector3f& value) { normal = value; }
    // The side the stored normal points to: the axis of the largest of |10 nx|, |10 ny|, |6 nz| (ties favour
    // x, then y), positive or not.
    std::uint8_t calcSym3DFaceSide() const;
    std::uint8_t getSym3DFaceSide() const { return side; }
    // Stores one of the six sides; any other value stores MinusY (3).
    void setSym3DFaceSide(std::uint8_t s);
    // Reverses the corner order with the horizon, texture coordinates and edge bits; negates the normal and
    // toggles kReversedFlag.
    void reverse();
    // The model lengths of one texture repeat along u and v, from the first corner triple that spans the
    // face and its texture; 0 when the texture coordinates do not match the corners. Always answers false.
    bool computeLenPerRepRatios();

    // Counts, edge bits, material, side, flags, all eight corner and horizon slots and the texture
    // coordinates; the lengths, the ratios flag and the normal are not compared.
    bool operator==(const sym3DFace& other) const;
    bool operator!=(const sym3DFace& other) const { return !(*this == other); }

    // A face of more than four corners is reported (314003216) and cut to four before it is written.
    baseIOStream& write(baseIOStream& stream);
    // Fields are chosen by the stream's version; those an older version lacks keep their values. More than
    // four corners or more texture coordinates than the data holds throw baseIOStream::badFormat.
    baseIOStream& read(baseIOStream& stream);

private:
    void appendScaled(const Location3& p, double factor);
    void readVertCount(baseIOStream& stream, int version);
    void readMaterialIndex(baseIOStream& stream, int version);
    void readCorners(baseIOStream& stream, int version);
    void readHorizon(baseIOStream& stream, int version);
    void readTexUV(baseIOStream& stream);

    std::array<Location3, kMaxCorners> vertices{};
    std::uint16_t vertCount = 0;
    std::uint16_t edgeVisibility = 0;
    std::int32_t _materialIndex = 0;
    double lenPerU = 0.0;
    double lenPerV = 0.0;
    bool ratiosComputed = false;
    std::uint8_t flags = 1;
    std::uint8_t side = 0;
    std::array<std::int32_t, kMaxCorners> horizon{-1, -1, -1, -1, -1, -1, -1, -1};
    vector3f normal;
    std::vector<location> mTexUV;
};
