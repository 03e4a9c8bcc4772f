#pragma once
// TPolygon: the terrain's working outline, a chain or ring of 3-D points owned by value, with optional holes
// (a hole may have holes of its own) and a status code. Plan tests use x and y only; holes always count as
// rings in the containment test.

#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKModel/Terrain/TerrainGeometry.h"

class baseIOStream;

namespace TerrainSpace {

class TPolygon
{
public:
    TPolygon() = default;

    std::int32_t points() const { return static_cast<std::int32_t>(pts.size()); }
    Location3* point(long i) { return &pts.at(static_cast<std::size_t>(i)); }
    Location3 const* point(long i) const { return &pts.at(static_cast<std::size_t>(i)); }
    void add(Location3 const& p) { pts.push_back(p); }
    void del(long i);
    // Removes every point and every hole.
    void removeAll();
    void delAll() { removeAll(); }
    void close(bool value) { closed = value; }
    bool isClosed() const { return closed; }
    long nextPoint(long i) const;
    long prevPoint(long i) const;
    // Reverses the points; holes are unchanged.
    void reverse();
    void setAllZ(double z);
    // Sets the status here and on every hole.
    void setStatus(long s);
    std::int32_t getStatus() const { return status; }

    std::vector<TPolygon>& getHoles() { return holes; }
    std::vector<TPolygon> const& getHoles() const { return holes; }
    void addHole(TPolygon const& hole) { holes.push_back(hole); }

    // Signed plan area, positive counter-clockwise; holes ignored.
    double area() const;
    // 1 when clockwise, else -1.
    std::int16_t direction() const;
    void getBoundingRect(TRect* out) const;

    // Even-odd test of the ring, false inside any hole.
    bool inPoly(Location3 const& p) const;
    bool inPoly(Triangle const& t) const;
    // On a segment (within 0.001) of the polygon or of a hole.
    bool onPoly(Location3 const& p) const;

    // closed (1 byte), status (int32), count (int32), points (x, y, z doubles), hole count (int32), holes.
    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

private:
    bool ringContains(Location3 const& p) const;
    std::int32_t segmentCount() const;

    std::vector<Location3> pts;
    bool closed = false;
    std::int32_t status = 0;
    std::vector<TPolygon> holes;
};

} // namespace TerrainSpace
