#pragma once
// The terrain's small geometry types, shared with the constrained triangulation:
// - TLine: a 3-D segment between two points referenced by pointer (owned only when built owning);
// - TRect: an axis-aligned plan rectangle (top-left = smallest x, largest y);
// - Partition: a split line of the space partition tree;
// - Triangle: three shared corners with their plan circumcircle, links to the neighbours across A-B, B-C and
//   C-A, a flag word and three kept-edge bits. Corners are compared by pointer.
// All plan tests use x and y only.

#include <cstdint>
#include <map>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"

class baseIOStream;

namespace TerrainSpace {

class Triangle;

class TLine
{
public:
    explicit TLine(bool ownsPoints = false);
    TLine(Location3* first, Location3* second);
    TLine(TLine const& other);
    TLine& operator=(TLine const& other);
    ~TLine();

    // Deletes the owned points; a line that does not own them reports and deletes nothing.
    void delPts();
    // The same two point objects, in either order.
    bool operator==(TLine const& other) const;
    bool operator!=(TLine const& other) const { return !(*this == other); }

    double length() const;
    double length2D() const;
    void midPoint(Location3& out) const;
    // Writes the n points that split the line into n + 1 equal parts (the ends are not written).
    void divide(Location3* out, long n) const;
    // Sets pt.x and pt.y to the place on the line at height pt.z; the end heights must differ.
    void XYgivenZ(Location3& pt) const;
    // Plan distance from pt to the infinite line through the ends.
    double distanceXY(Location3 const& pt) const;
    bool Zbetween(double z) const;
    // -1 when pt is left of p1->p2, +1 right, 0 on the line.
    std::int16_t whichSide(Location3 const* pt) const;
    void reverse();
    // Moves p2 along the line so that the length grows by d; a line of zero length stays.
    void extend(double d);
    // Translates both ends so that p1 lands on pt.
    void moveTo(Location3 const& pt);
    // Sets pt.z by linear interpolation along the dominant plan axis.
    void setZ(Location3& pt) const;
    // Within 0.001 of the line and of its plan box.
    bool ptOnEdge(Location3 const& pt) const;
    // Robust plan crossing of two segments; writes out.x and out.y on success.
    bool intersection(TLine const& other, Location3& out) const;

    Location3* p1 = nullptr;
    Location3* p2 = nullptr;
    Triangle* triangle = nullptr;

private:
    bool owns_points = false;
};

struct TRect
{
    Location3 topLeft;
    Location3 bottomRight;
    std::int32_t rectWord = 0;

    bool contains(Location3 const& pt) const;
    // Strictly inside on all four sides.
    bool contains(TRect const& r) const;
    // The four sides clockwise from the top-left corner, written into lines that own their points.
    void getEdges(TLine* top, TLine* right, TLine* bottom, TLine* left) const;
    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;
};

struct Partition
{
    enum Side : std::int32_t { below = 0, straddling = 1, above = 2 };
    std::uint32_t axis = 0; // 0: x, 1: y
    double value = 0.0;
};

class Triangle
{
public:
    enum Flags : std::uint32_t { excluded = 1, underRaisedFeature = 2, underSunkenFeature = 4 };
    enum KeptEdge : std::uint8_t { keptAB = 1, keptBC = 2, keptCA = 4 };

    Triangle() = default;
    Triangle(Location3* a, Location3* b, Location3* c, bool computeCircle);
    Triangle(Triangle const& other);
    Triangle& operator=(Triangle const&) = delete;
    // Unlinks itself from its neighbours.
    ~Triangle();

    Location3* getPointA() const { return mPointA; }
    Location3* getPointB() const { return mPointB; }
    Location3* getPointC() const { return mPointC; }
    Triangle* getNab() const { return nab; }
    Triangle* getNbc() const { return nbc; }
    Triangle* getNca() const { return nca; }
    void setNab(Triangle* t) { nab = t; }
    void setNbc(Triangle* t) { nbc = t; }
    void setNca(Triangle* t) { nca = t; }
    std::int32_t getFaceIndex() const { return faceIndex; }
    void setFaceIndex(std::int32_t index) { faceIndex = index; }
    std::uint32_t getFlags() const { return triangleFlags; }
    void setFlags(std::uint32_t flags) { triangleFlags = flags; }
    void clearFlags() { triangleFlags = 0; }
    std::uint8_t getKeptEdges() const { return keptEdges; }
    Location3 const& getCircumCenter() const { return circumCenter; }
    double getCircumRadius() const { return circumRadius; }

    void computeCircumcircle();
    // Links the two triangles across their shared edge; false when they share fewer than two corners.
    bool makeNbrs(Triangle* other);
    // The neighbour link across the edge between the two corners (null pointer slot when not an edge).
    Triangle** neighbourSlot(Location3 const* first, Location3 const* second);
    // Swaps B and C and the links across A-B and C-A.
    void reverse();
    void keepEdge(TLine const& e);
    void checkEdgesToKeep(std::vector<TLine>& out) const;
    bool hasCorner(Location3 const* p) const { return p == mPointA || p == mPointB || p == mPointC; }
    bool isEdge(TLine const& e) const;
    // The first shared edge in the order A-B, A-C, B-C; false when fewer than two corners are shared.
    bool sharedEdge(Triangle const& other, TLine* out) const;
    // The edge opposite p (A-B when p is not a corner).
    void edgeNotUsingPt(Location3 const* p, TLine* out) const;
    // The corner that is not an end of e (C when all are).
    Location3* getUnusedPt(TLine const& e) const;
    void getEdges(TLine* ab, TLine* bc, TLine* ca) const;
    // The first edge without a neighbour in the order A-B, B-C, C-A.
    bool edgeWithNoNeighbor(TLine* out) const;
    // The longest plan edge and the neighbour across it (null on the outside).
    Triangle* longestEdgeNbr(TLine* out) const;
    bool shareLongestEdge(Triangle const& other) const;

    // Twice the signed plan area; positive for counter-clockwise A, B, C.
    double direction() const;
    static double direction(Location3 const& a, Location3 const& b, Location3 const& c);
    double calcArea() const;
    double calc2DArea() const;
    // Plan edge lengths; ties fall to the later edge in the order A-B, B-C, C-A.
    void longestEdge(TLine* out) const;
    void shortestEdge(TLine* out) const;
    double longestEdgeLength() const;
    double minZ() const;
    double maxZ() const;
    bool flat(double tol) const;
    void containedPt(Location3& out) const;
    // Strictly inside the plan circumcircle.
    bool contains(Location3 const& p) const;
    double distanceXY(Location3 const& p) const;
    Partition::Side whichSide(Partition const& part) const;
    double zGivenXY(Location3 const& p) const;
    bool isAbove(Location3 const& p) const { return p.getZ() - zGivenXY(p) > 0; }
    // -1 when p is left of a->b, +1 right, 0 on the line.
    static std::int16_t whichSide(Location3 const* p, Location3 const* a, Location3 const* b);
    // The contour segment at height z, copied into the two points out references.
    bool edgeAtZ(TLine* out, double z) const;
    // Where the 3-D segment crosses the triangle.
    bool intersection(TLine const& line, Location3* out) const;

    // Stream record: corner indices, flags and circle; the neighbour indices follow in a second record.
    void write(baseIOStream& stream, std::map<Location3 const*, std::int32_t> const& pointIndex) const;
    // Corners come from the indices into points; an index outside it ends the read with badFormat.
    void read(baseIOStream& stream, std::vector<Location3*> const& points);
    void writeNeighbours(baseIOStream& stream, std::map<Triangle const*, std::int32_t> const& triangleIndex) const;
    // A neighbour index that is neither -1 nor in triangles is reported and leaves the link null.
    void readNeighbours(baseIOStream& stream, std::vector<Triangle*> const& triangles);

private:
    bool reportsLevelEdge(Location3* first, Location3* second, double z) const;
    bool crossingsAtZ(TLine* out, double z, int found) const;

    Location3* mPointA = nullptr;
    Location3* mPointB = nullptr;
    Location3* mPointC = nullptr;
    std::int32_t faceIndex = -1;
    Location3 circumCenter;
    double circumRadius = 0.0;
    Triangle* nab = nullptr;
    Triangle* nbc = nullptr;
    Triangle* nca = nullptr;
    std::uint32_t triangleFlags = 0;
    std::uint8_t keptEdges = 0;
};

} // namespace TerrainSpace
