#pragma once
// DCEL: the doubly connected edge list on which the polygon operations run. It is built from closed outlines
// (with their holes) or from a ring of points; every outline edge becomes a pair of opposite half-edges between
// shared vertices. A plane sweep overlays the inputs (computeOverlay), after the edges have been cut at every
// crossing and merged where they coincide; then faces are selected by the inputs that contain them and turned
// back into outlines.
//
// Frame: plan coordinates, x to the right and y up. Faces lie on the right of their half-edges: an outer
// boundary runs clockwise, a hole counter-clockwise. Every consistency check goes through DCELAssertImp (an
// exception, DCELException, under the default setting).
//
// Records carry 32-bit identifiers drawn from four per-thread counters (vertices, half-edges, edge pairs,
// faces); resetDCELIdentifierCounters() sets them back to 1 so that one run numbers its records in creation
// order. An edge list lives for one operation and is never stored.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeListAssert.h"
#include "ZKModel/Polyline/SegmentGeometry.h"

class Line;
class polyLine;
class DCEL;
class DCELEdgePair;
class DCELFace;
class DCELHalfEdge;
class AttributeUpdateHandler;

namespace dcel_tolerance {
// Vertices closer than this in x and in y are one vertex.
inline constexpr double kVertex = 1.1920928955078125e-4;
// Ends of one edge closer than this cannot be ordered.
inline constexpr double kTooClose = 2.220446049250313e-13;
// Machine epsilons of the relative equality used for the upper end and the event order.
inline constexpr double kRelativeCount = 1000.0;
} // namespace dcel_tolerance

// Sets the four per-thread record counters back to 1.
void resetDCELIdentifierCounters();

// Whether a region lies inside (isComplement false) or outside (true) one input of the edge list.
struct FaceAttribute
{
    // The input outline (or point list) the attribute describes; an identity, never dereferenced.
    const void* geometry = nullptr;
    bool isComplement = false;
    std::uint32_t faceID = 0;

    bool operator==(const FaceAttribute& other) const = default;
};

// Predicates over attribute lists.
class AttributeComparatorInterface
{
public:
    virtual ~AttributeComparatorInterface() = default;
    virtual bool operator()(const FaceAttribute& tested) const = 0;
};

// Equal in all three fields.
class AttributeComparator : public AttributeComparatorInterface
{
public:
    explicit AttributeComparator(const FaceAttribute& attribute) : _attribute(attribute) {}
    bool operator()(const FaceAttribute& tested) const override { return tested == _attribute; }

private:
    FaceAttribute _attribute;
};

// The same geometry.
class GeomPtrComparator : public AttributeComparatorInterface
{
public:
    explicit GeomPtrComparator(const FaceAttribute& attribute) : _attribute(attribute) {}
    bool operator()(const FaceAttribute& tested) const override { return tested.geometry == _attribute.geometry; }

private:
    FaceAttribute _attribute;
};

// An ordered list of attributes; in a full list entry i has faceID i. Copies share the geometries and faceIDs of
// their entries and keep only their own flags, so that every half-edge can carry the whole list of a union of
// many outlines at one bit an input.
class AttributeManager
{
public:
    FaceAttribute getAttribute(std::uint32_t faceID) const;
    std::size_t count() const { return _flags.size(); }
    bool empty() const { return _flags.empty(); }
    FaceAttribute at(std::size_t index) const;
    std::vector<FaceAttribute> entries() const;
    void append(const FaceAttribute& attribute);
    void clear();
    // Sets the flag of the entry at a position (used by the selections of the boolean operations).
    void setComplementAt(std::size_t index, bool isComplement) { _flags.at(index) = isComplement; }

    // Copies every flag of an equally long list with the same faceIDs.
    void updateFrom(const AttributeManager& other);
    // Sets the flag of the entry with the same faceID for every entry of a (shorter) list.
    void applyEdgeAttributes(const AttributeManager& list);
    bool contains(const FaceAttribute& attribute) const;
    bool containsAll(const AttributeManager& list) const;
    // A copy with every flag toggled.
    static AttributeManager makeComplement(const AttributeManager& list);
    // Adds each entry of source by geometry: a new geometry is appended, an entry of the same geometry with the
    // other flag is removed (the two cancel), one with the same flag is kept.
    void mergeToggling(const AttributeManager& source);
    // Writes the entries to the debugger output.
    void print() const;

private:
    struct Key
    {
        const void* geometry = nullptr;
        std::uint32_t faceID = 0;
    };
    // The shared part of the entries; numberedByPosition holds while entry i has faceID i.
    struct Keys
    {
        std::vector<Key> keys;
        bool numberedByPosition = true;
    };

    // The keys of this list alone, copied first when they are shared.
    Keys& ownKeys();
    bool sharesNumberedKeysWith(const AttributeManager& other) const
    {
        return _keys == other._keys && (_keys == nullptr || _keys->numberedByPosition);
    }
    void erase(std::size_t index);

    std::shared_ptr<Keys> _keys;
    std::vector<bool> _flags;
};

struct DCELEdgePairIdOrder
{
    bool operator()(const DCELEdgePair* a, const DCELEdgePair* b) const;
};

class DCELVertex
{
public:
    explicit DCELVertex(const location& at);

    std::uint32_t getID() const { return _id; }
    const location& getLocation() const { return _location; }
    const std::set<DCELEdgePair*, DCELEdgePairIdOrder>& getIncidentEdgePairs() const { return _incident; }
    void addIncidentEdgePair(DCELEdgePair* pair) { _incident.insert(pair); }
    bool removeIncidentEdgePair(DCELEdgePair* pair) { return _incident.erase(pair) > 0; }
    // Forgets every incident pair at once (the whole list is being taken down).
    void forgetIncidentEdgePairs() { _incident.clear(); }
    std::vector<DCELEdgePair*>& edgesToTheRight() { return _edgesToTheRight; }

    // Re-links the half-edges around the vertex in ascending counter-clockwise angle.
    void updateIncidentEdgeConnections();
    // Clears every link through this vertex.
    void disconnectIncidentEdges();
    DCELHalfEdge* getIncomingEdgeOnFace(const DCELFace* face) const;
    DCELHalfEdge* getOutgoingEdgeOnFace(const DCELFace* face) const;

private:
    std::uint32_t _id;
    location _location;
    std::set<DCELEdgePair*, DCELEdgePairIdOrder> _incident;
    std::vector<DCELEdgePair*> _edgesToTheRight;
};

class DCELHalfEdge
{
public:
    explicit DCELHalfEdge(DCELEdgePair& owner);
    ~DCELHalfEdge();
    DCELHalfEdge(const DCELHalfEdge&) = delete;
    DCELHalfEdge& operator=(const DCELHalfEdge&) = delete;

    std::uint32_t getID() const { return _id; }
    DCELEdgePair& getEdgePair() const { return *_owner; }
    DCELVertex* getOrigin() const;
    DCELVertex* getDestination() const;
    DCELHalfEdge* getCoEdge() const;

    DCELHalfEdge* getPrev() const { return _prev; }
    DCELHalfEdge* getNext() const { return _next; }
    void setPrev(DCELHalfEdge* edge) { _prev = edge; }
    void setNext(DCELHalfEdge* edge) { _next = edge; }
    // Removes the half-edge from its cycle, joining its former prev to its former next.
    void unlink();

    DCELFace* getFace() const { return _face; }
    void setFace(DCELFace* face) { _face = face; }

    // The zero-length source lines before and after the half-edge (most half-edges have none: a vector stays
    // unallocated while empty).
    std::vector<Line*>& leadingLines() { return _leadingLines; }
    std::vector<Line*>& trailingLines() { return _trailingLines; }
    AttributeManager& faceAttributes() { return _faceAttributes; }
    AttributeManager& edgeAttributes() { return _edgeAttributes; }
    const AttributeManager& faceAttributes() const { return _faceAttributes; }
    const AttributeManager& edgeAttributes() const { return _edgeAttributes; }

    // The geometry from origin to destination, rebuilt after an end moved: an arc when the pair's first
    // source line is an arc.
    SegmentGeometry& getSegmentGeometry();
    void markGeometryStale() { _geometry.reset(); }
    // A new Line or cirArc for this half-edge, owned by the caller.
    Line* createLine(const Line* templateLine);

    // The polyline built for this half-edge's cycle while faces are computed.
    std::unique_ptr<polyLine>& loopPolyline() { return _loopPolyline; }

    DCELVertex* findRightmostVertexInLoop() const;
    // The cycle of this half-edge as a new polyline (owned by the caller), or null.
    polyLine* createPolyLineSFromLoop(const polyLine* templatePolyline, bool reverse);

private:
    SegmentGeometry buildGeometry() const;

    std::uint32_t _id;
    DCELEdgePair* _owner;
    DCELHalfEdge* _prev = nullptr;
    DCELHalfEdge* _next = nullptr;
    DCELFace* _face = nullptr;
    std::vector<Line*> _leadingLines;
    std::vector<Line*> _trailingLines;
    std::optional<SegmentGeometry> _geometry;
    std::unique_ptr<polyLine> _loopPolyline;
    AttributeManager _faceAttributes;
    AttributeManager _edgeAttributes;
};

class DCELEdgePair
{
public:
    // Creates both halves and enters itself in the incident sets of a and b.
    DCELEdgePair(DCELVertex* a, DCELVertex* b, const std::vector<Line*>& lines);
    // Leaves both incident sets (re-linking is left to the sweep) and clears the links held to its halves.
    ~DCELEdgePair();
    DCELEdgePair(const DCELEdgePair&) = delete;
    DCELEdgePair& operator=(const DCELEdgePair&) = delete;

    std::uint32_t getID() const { return _id; }
    DCELVertex* getVertexA() const { return _a; }
    DCELVertex* getVertexB() const { return _b; }
    void setVertexA(DCELVertex* v);
    void setVertexB(DCELVertex* v);
    DCELHalfEdge& getFirst() { return _first; }
    DCELHalfEdge& getSecond() { return _second; }
    std::vector<Line*>& getSourceLines() { return _lines; }
    const std::vector<Line*>& getSourceLines() const { return _lines; }

    DCELVertex* getOrigin(const DCELHalfEdge* h) const;
    DCELVertex* getDestination(const DCELHalfEdge* h) const;
    DCELHalfEdge* getCoEdge(const DCELHalfEdge* h) const;
    DCELHalfEdge* getOutgoingEdge(const DCELVertex* v) const;
    DCELHalfEdge* getIncomingEdge(const DCELVertex* v) const;
    bool hasEnd(const DCELVertex* v) const { return v == _a || v == _b; }

    DCELVertex* getUpperVtx();
    DCELVertex* getLowerVtx();
    // The half-edge leaving the upper vertex, and its co-edge.
    DCELHalfEdge& getDownward() { return *getOutgoingEdge(getUpperVtx()); }
    DCELHalfEdge& getUpward() { return *getIncomingEdge(getUpperVtx()); }
    bool isArc() { return _first.getSegmentGeometry().isArc(); }
    bool isDangling() const;
    // Whether the first half-edge runs in the direction of the source line (true when built from an outline).
    bool firstRunsAlongSource() const { return _firstAlongSource; }

    // Signed horizontal distance from the edge to v at v's height; positive when the edge passes left of v.
    double horizDistToVtx(DCELVertex* v);
    bool isCoincidentWith(DCELEdgePair& other);
    // Cuts the pair at v; the pair keeps the piece from v to its upper end and the new lower piece is returned.
    DCELEdgePair* split(DCEL& list, DCELVertex* v);
    // Cuts an arc at the bottom and top points of its circle that lie inside it.
    void subdivideAtExtremes(DCEL& list);

private:
    void endsChanged();

    std::uint32_t _id;
    DCELVertex* _a;
    DCELVertex* _b;
    std::vector<Line*> _lines;
    // Both halves live inside the pair (one allocation an edge); a const pair still hands out its halves for
    // linking, as the links are not part of the pair's own state.
    mutable DCELHalfEdge _first{*this};
    mutable DCELHalfEdge _second{*this};
    DCELVertex* _upper = nullptr;
    bool _firstAlongSource = true;
};

class DCELFace
{
public:
    DCELFace(DCELHalfEdge* outer, const AttributeManager& attributes, bool orientation);

    std::uint32_t getID() const { return _id; }
    DCELHalfEdge* getOuter() const { return _outer; }
    std::vector<DCELHalfEdge*>& inner() { return _inner; }
    const AttributeManager& getAttributes() const { return _attributes; }
    bool getOrientation() const { return _orientation; }
    void setContainedAttr(const FaceAttribute& attribute);
    // The outer polyline with its holes chained after it, or null; owned by the caller.
    polyLine* createPolyLineS(const polyLine* templatePolyline, bool reverse);

private:
    std::uint32_t _id;
    DCELHalfEdge* _outer;
    std::vector<DCELHalfEdge*> _inner;
    AttributeManager _attributes;
    bool _orientation;
};

// One triangle of a triangulation; the corners run clockwise.
template <typename Point>
struct Triangle
{
    Point corners[3];
};

class DCEL
{
public:
    DCEL();
    explicit DCEL(const std::vector<std::shared_ptr<polyLine>>& outlines);
    explicit DCEL(const std::vector<location>& ring);
    ~DCEL();
    DCEL(const DCEL&) = delete;
    DCEL& operator=(const DCEL&) = delete;
    void clear();

    // ---- Vertices
    DCELVertex* getVertex(const location& at);
    DCELVertex* findVertexNear(const location& at, double tolerance, std::vector<DCELVertex*>* found = nullptr);
    const std::vector<DCELVertex*>& getVerticesInInsertionOrder() const { return _vertexOrder; }
    void removeIsolatedVertices();

    // ---- Edge pairs
    std::vector<std::unique_ptr<DCELEdgePair>>& getEdgePairs() { return _edgePairs; }
    void addEdgePair(std::unique_ptr<DCELEdgePair> pair);
    void removeDanglingEdgePairs();
    bool hasArcs();

    // ---- Faces and attributes
    std::vector<std::unique_ptr<DCELFace>>& getFaces() { return _faces; }
    void clearFaces();
    const AttributeManager& getAttributes() const { return _attributes; }
    const AttributeManager& getComplementAttributes() const { return _complement; }
    const polyLine* getTemplatePolyline() const { return _template; }
    void createFaceFromFaceData(polyLine* outline, const FaceAttribute& attribute);
    DCELHalfEdge* createLoopFromPolyline(polyLine* outline, const FaceAttribute& attribute);
    void createFaceFromLocations(const std::vector<location>& points, const FaceAttribute& attribute);

    // ---- Passes around each sweep run
    void subdivideArcsAtExtremes();
    void subdivideIntersectingEdges();
    void consolidateCoincidentEdges();
    void rejoinYMonotoneEdges();

    // ---- Overlay and faces
    void computeOverlay();
    void planeSweep(AttributeUpdateHandler& handler);
    void findBoundaryCycles(std::vector<DCELHalfEdge*>& cycles);
    void recomputeFaces(const AttributeManager& selection, bool orientation, bool useFaceAttributes);
    void computeAllFaces();
    // Clears out, then appends the outline of every face in face order.
    void createPolyLines(std::vector<std::shared_ptr<polyLine>>& out, bool reverse);

    // ---- Triangulation (straight edges only): every face cut into triangles, read out clockwise.
    void triangulate(std::vector<Triangle<location>>& out);
    void makeYMonotone();
    void triangulateYMonotoneFaces();
    // Adds a diagonal between two vertices of a face; both halves take the attributes of faceSide, a half-edge
    // of that face.
    DCELEdgePair* insertNewDiagonal(DCELVertex* a, DCELVertex* b, DCELHalfEdge* faceSide);

    // Loop ends of a loop under construction.
    struct LoopEnds
    {
        DCELHalfEdge* previous = nullptr;
        DCELHalfEdge* coNext = nullptr;
        DCELHalfEdge* first = nullptr;
        DCELHalfEdge* coLast = nullptr;
    };

private:
    DCELEdgePair* addEdge(DCELVertex* t, DCELVertex* u, Line* line, std::deque<Line*>& pending, LoopEnds& ends,
                          const FaceAttribute& attribute);
    void addLoopOutline(polyLine* outline, const FaceAttribute& attribute);
    void closeLoop(LoopEnds& ends, const std::string& coNextFailure);
    void destroyEdgePair(DCELEdgePair* pair);
    void mergeEdgePair(DCELEdgePair& current, DCELEdgePair& merged);
    void foldChain(const std::vector<DCELEdgePair*>& chain, DCELVertex* chainStart, DCELVertex* chainEnd);
    void assignFacePointers();
    void placeHole(DCELHalfEdge* hole, DCELVertex* rightmost,
                   const std::unordered_map<const DCELHalfEdge*, DCELFace*>& outerFaceOf, bool orientation);
    std::vector<DCELEdgePair*> edgesRightOfAndJustBelow(DCELVertex* vertex);

    std::vector<DCELVertex*> _vertexOrder;
    std::multimap<double, DCELVertex*> _verticesByX;
    std::vector<std::unique_ptr<DCELEdgePair>> _edgePairs;
    std::vector<std::unique_ptr<DCELFace>> _faces;
    const polyLine* _template = nullptr;
    std::vector<std::shared_ptr<Line>> _ownedLines;
    AttributeManager _attributes;
    AttributeManager _complement;
};

// Strict order of edge pairs around a vertex: ascending counter-clockwise angle of their half-edges leaving it.
class IncidentEdgePairSorter
{
public:
    explicit IncidentEdgePairSorter(DCELVertex* v) : _vertex(v) {}
    bool operator()(DCELEdgePair* p, DCELEdgePair* q) const;

private:
    DCELVertex* _vertex;
};

// Sweep-order routines of the monotone decomposition.
const location& getUpperEnd(DCELHalfEdge& h);
location pointAtHeight(DCELHalfEdge& h, double y);
bool isLeftOf(DCELHalfEdge* h1, DCELHalfEdge* h2);
