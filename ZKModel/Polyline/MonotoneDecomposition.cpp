// Triangulation of the faces of an edge list built from a ring of points: a top-to-bottom sweep cuts every face
// (holes included) into y-monotone pieces with diagonals, then each monotone piece is cut into triangles with
// the stack method. Diagonals are edge pairs of the edge list; both halves take the attributes of the face
// boundary they start from, so that every piece they cut off is selected as a face of its own.
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/CAD/Line.h"

namespace monotone_detail {

constexpr double kTol = dcel_tolerance::kVertex;
constexpr double kTurn = -2.220446049250313e-14;

enum MonotoneKind
{
    kRegular = 1,
    kStart = 2,
    kEnd = 3,
    kSplit = 4,
    kMerge = 5
};

enum ChainKind
{
    kUnclassified = 0,
    kDescending = 1,
    kAscending = 2,
    kTop = 3,
    kBottom = 4
};

struct FaceAlgorithmVertex
{
    DCELVertex* vertex;
    DCELHalfEdge* incoming;
    DCELHalfEdge* outgoing;
    int kind = 0;
};

const location& at(const FaceAlgorithmVertex* r) { return r->vertex->getLocation(); }

struct HighestFirst
{
    bool operator()(const FaceAlgorithmVertex* a, const FaceAlgorithmVertex* b) const
    {
        return isBelow(at(a), at(b), kTol);
    }
};

using VertexQueue = std::priority_queue<FaceAlgorithmVertex*, std::vector<FaceAlgorithmVertex*>, HighestFirst>;

struct LeftToRight
{
    bool operator()(DCELHalfEdge* a, DCELHalfEdge* b) const { return isLeftOf(a, b); }
};

using EdgeTree = std::set<DCELHalfEdge*, LeftToRight>;
using HelperMap = std::map<DCELHalfEdge*, FaceAlgorithmVertex*>;

// The sine of the turn from the direction a→b to the direction b→c.
double turnSine(const location& a, const location& b, const location& c)
{
    return vector(a, b).sinewith(vector(b, c));
}

void classifyForMonotone(FaceAlgorithmVertex& r)
{
    const location& v = at(&r);
    const location& prev = r.incoming->getOrigin()->getLocation();
    const location& next = r.outgoing->getDestination()->getLocation();
    const bool prevBelow = isBelow(prev, v, kTol);
    const bool nextBelow = isBelow(next, v, kTol);
    const bool clockwiseTurn = turnSine(prev, v, next) < kTurn;
    if (prevBelow && nextBelow)
        r.kind = clockwiseTurn ? kStart : kSplit;
    else if (!prevBelow && !nextBelow)
        r.kind = clockwiseTurn ? kEnd : kMerge;
    else
        r.kind = kRegular;
}

// Adds the diagonal between two records' vertices and lets the records walk along it.
void insertNewDiagonal(DCEL& list, FaceAlgorithmVertex& a, FaceAlgorithmVertex& b)
{
    DCELEdgePair* pair = list.insertNewDiagonal(a.vertex, b.vertex, a.outgoing);
    const location& pa = at(&a);
    const location& pb = at(&b);
    const bool aFirst = pb.pGetx() - pa.pGetx() > kTol ||
                        (std::fabs(pa.pGetx() - pb.pGetx()) <= kTol && pb.pGety() - pa.pGety() > kTol);
    if (aFirst)
    {
        a.outgoing = pair->getOutgoingEdge(a.vertex);
        b.incoming = a.outgoing;
    }
    else
    {
        a.incoming = pair->getIncomingEdge(a.vertex);
        b.outgoing = a.incoming;
    }
}

FaceAlgorithmVertex* helperOf(HelperMap& helpers, DCELHalfEdge* edge)
{
    auto found = helpers.find(edge);
    return found == helpers.end() ? nullptr : found->second;
}

bool isMergeHelper(const FaceAlgorithmVertex* h) { return h != nullptr && h->kind == kMerge; }

DCELHalfEdge* findEdgeOnRightOfVtx(const FaceAlgorithmVertex& v, const EdgeTree& tree)
{
    DCELVertex top(at(&v));
    DCELVertex bottom(at(&v));
    DCELEdgePair probe(&top, &bottom, {});
    for (DCELHalfEdge* edge : tree)
        if (isLeftOf(&probe.getFirst(), edge))
            return edge;
    DCELAssertImp(false, "findEdgeOnRightOfVtx() - expected to find edge to right of vtx in edge tree.");
    return nullptr;
}

void insertIntoTree(EdgeTree& tree, DCELHalfEdge* edge, const char* failure)
{
    DCELAssertImp(tree.insert(edge).second, failure);
}

struct MonotoneSweep
{
    DCEL& list;
    EdgeTree tree;
    HelperMap helpers;

    void connectIfMerge(FaceAlgorithmVertex& v, FaceAlgorithmVertex* h)
    {
        if (isMergeHelper(h))
            insertNewDiagonal(list, v, *h);
    }

    void handleStartVertex(FaceAlgorithmVertex& v)
    {
        helpers[v.outgoing] = &v;
        insertIntoTree(tree, v.outgoing, "handleStartVertex()- edge tree already contains edge.");
    }

    void handleEndVertex(FaceAlgorithmVertex& v)
    {
        FaceAlgorithmVertex* h = helperOf(helpers, v.incoming);
        DCELAssertImp(h != nullptr, "handleEndVertex() - bad helper.");
        DCELHalfEdge* incoming = v.incoming;
        connectIfMerge(v, h);
        tree.erase(incoming);
    }

    void handleSplitVertex(FaceAlgorithmVertex& v)
    {
        DCELHalfEdge* e = findEdgeOnRightOfVtx(v, tree);
        FaceAlgorithmVertex* h = e != nullptr ? helperOf(helpers, e) : nullptr;
        DCELAssertImp(e != nullptr && h != nullptr, "handleSplitVertex() - bad edge on right or bad helper.");
        if (e != nullptr && h != nullptr)
        {
            insertNewDiagonal(list, v, *h);
            helpers[e] = &v;
        }
        insertIntoTree(tree, v.outgoing, "handleSplitVertex() - edge tree already contains edge.");
        helpers[v.outgoing] = &v;
    }

    void handleMergeVertex(FaceAlgorithmVertex& v)
    {
        DCELHalfEdge* incoming = v.incoming;
        FaceAlgorithmVertex* h = helperOf(helpers, incoming);
        DCELAssertImp(h != nullptr, "handleMergeVertex() - bad helper for incoming edge.");
        connectIfMerge(v, h);
        tree.erase(incoming);
        DCELHalfEdge* e = findEdgeOnRightOfVtx(v, tree);
        FaceAlgorithmVertex* h2 = e != nullptr ? helperOf(helpers, e) : nullptr;
        DCELAssertImp(e != nullptr && h2 != nullptr, "handleMergeVertex() - edge on right or its helper is bad.");
        if (e == nullptr)
            return;
        connectIfMerge(v, h2);
        helpers[e] = &v;
    }

    void handleRegularVertex(FaceAlgorithmVertex& v)
    {
        if (isBelow(v.outgoing->getDestination()->getLocation(), at(&v), kTol))
        {
            DCELHalfEdge* incoming = v.incoming;
            FaceAlgorithmVertex* h = helperOf(helpers, incoming);
            DCELAssertImp(h != nullptr, "handleRegularVertex() - bad incoming edge helper.");
            connectIfMerge(v, h);
            tree.erase(incoming);
            insertIntoTree(tree, v.outgoing, "handleRegularVertex() - edge tree already contains edge.");
            helpers[v.outgoing] = &v;
            return;
        }
        DCELHalfEdge* e = findEdgeOnRightOfVtx(v, tree);
        FaceAlgorithmVertex* h = e != nullptr ? helperOf(helpers, e) : nullptr;
        DCELAssertImp(e != nullptr && h != nullptr, "handleRegularVertex() - edge on right or its helper is bad");
        if (e == nullptr || h == nullptr)
            return;
        connectIfMerge(v, h);
        helpers[e] = &v;
    }

    void handle(FaceAlgorithmVertex& v)
    {
        classifyForMonotone(v);
        switch (v.kind)
        {
        case kStart:
            return handleStartVertex(v);
        case kEnd:
            return handleEndVertex(v);
        case kSplit:
            return handleSplitVertex(v);
        case kMerge:
            return handleMergeVertex(v);
        default:
            return handleRegularVertex(v);
        }
    }
};

// The boundary records of one cycle, each with the half-edges of the cycle arriving at and leaving its vertex.
void appendCycleRecords(DCELHalfEdge* start, std::deque<FaceAlgorithmVertex>& records, const char* missingLink)
{
    DCELHalfEdge* h = start;
    do
    {
        DCELAssertImp(h->getPrev() != nullptr && h->getNext() != nullptr, missingLink);
        records.push_back({h->getOrigin(), h->getPrev(), h});
        DCELAssertImp(h->getDestination() == h->getNext()->getOrigin(),
                      "initializeMonotonizationDataStructures() - expected edge's endpoint to match next edge's origin");
        h = h->getNext();
    } while (h != start);
}

void createYMonotoneSubPolys(DCEL& list, DCELFace& face)
{
    std::deque<FaceAlgorithmVertex> records;
    const char* missing = "initializeMonotonizationDataStructures() - bad incoming or outgoing edge";
    appendCycleRecords(face.getOuter(), records, missing);
    for (DCELHalfEdge* hole : face.inner())
        appendCycleRecords(hole, records, missing);
    VertexQueue queue;
    MonotoneSweep sweep{list, {}, {}};
    for (FaceAlgorithmVertex& record : records)
    {
        queue.push(&record);
        sweep.helpers[record.outgoing] = &record;
    }
    while (!queue.empty())
    {
        FaceAlgorithmVertex* top = queue.top();
        queue.pop();
        sweep.handle(*top);
    }
    DCELAssertImp(sweep.tree.empty(), "createYMonotoneSubPolys() - expected edge tree to be empty when vertex queue is empty.");
}

// ---- Triangulation of a monotone face

void classifyForTriangulation(FaceAlgorithmVertex& r)
{
    const location& v = at(&r);
    DCELHalfEdge* before = r.incoming;
    while (before != nullptr && arePointsNear(before->getOrigin()->getLocation(), v, kTol))
    {
        before = before->getPrev();
        if (before == nullptr || before == r.incoming)
            return;
    }
    DCELHalfEdge* after = r.outgoing;
    while (after != nullptr && arePointsNear(after->getDestination()->getLocation(), v, kTol))
    {
        after = after->getNext();
        if (after == nullptr || after == r.outgoing)
            return;
    }
    if (before == nullptr || after == nullptr)
        return;
    const location& prev = before->getOrigin()->getLocation();
    const location& next = after->getDestination()->getLocation();
    if (isBelow(prev, v, kTol))
        r.kind = isBelow(next, v, kTol) ? kTop : kAscending;
    else if (isBelow(v, prev, kTol))
        r.kind = isBelow(v, next, kTol) ? kBottom : kDescending;
}

bool onSameChain(const FaceAlgorithmVertex& a, const FaceAlgorithmVertex& b)
{
    auto inSet = [](int kind, int chain) { return kind == chain || kind == kTop || kind == kBottom; };
    return (inSet(a.kind, kAscending) && inSet(b.kind, kAscending)) ||
           (inSet(a.kind, kDescending) && inSet(b.kind, kDescending));
}

bool isNewTriangleInsideFace(const FaceAlgorithmVertex& c, const FaceAlgorithmVertex& h, const FaceAlgorithmVertex& u)
{
    DCELHalfEdge* used = nullptr;
    if (c.incoming->getOrigin() == h.vertex)
    {
        DCELHalfEdge* before = c.incoming->getPrev();
        DCELAssertImp(before != nullptr && before->getOrigin() == u.vertex && c.incoming->getNext() != nullptr,
                      "isNewTriangleInsideFace() - bad data");
        if (c.incoming->getNext() != nullptr && c.incoming->getNext()->getDestination() == u.vertex)
            return false;
        used = c.incoming;
    }
    else
    {
        if (c.outgoing->getDestination() != h.vertex)
            return false;
        DCELHalfEdge* after = c.outgoing->getNext();
        DCELAssertImp(after != nullptr && after->getDestination() == u.vertex && c.outgoing->getPrev() != nullptr,
                      "isNewTriangleInsideFace() - bad data");
        if (c.outgoing->getPrev() != nullptr && c.outgoing->getPrev()->getOrigin() == u.vertex)
            return false;
        used = c.outgoing;
    }
    const location& from = used->getOrigin()->getLocation();
    const location& to = used->getDestination()->getLocation();
    return turnSine(from, to, at(&u)) < kTurn;
}

void triangulateYMonotoneFace(DCEL& list, DCELFace& face)
{
    std::deque<FaceAlgorithmVertex> records;
    DCELHalfEdge* h = face.getOuter();
    do
    {
        DCELAssertImp(h->getNext() != nullptr, "isNewTriangleInsideFace() - expected pNextEdge to be non-Null");
        DCELAssertImp(h->getPrev() != nullptr, "initializeMonotonizationDataStructures() - bad incoming or outgoing edge");
        DCELAssertImp(h->getNext()->getOrigin() == h->getDestination(), "isNewTriangleInsideFace() - bad data");
        records.push_back({h->getOrigin(), h->getPrev(), h});
        classifyForTriangulation(records.back());
        h = h->getNext();
    } while (h != face.getOuter());
    VertexQueue queue;
    for (FaceAlgorithmVertex& record : records)
        queue.push(&record);
    std::vector<FaceAlgorithmVertex*> stack;
    for (int i = 0; i < 2 && !queue.empty(); ++i)
    {
        stack.push_back(queue.top());
        queue.pop();
    }
    FaceAlgorithmVertex* previous = stack.empty() ? nullptr : stack.back();
    while (queue.size() >= 2)
    {
        FaceAlgorithmVertex* u = queue.top();
        if (!onSameChain(*u, *stack.back()))
        {
            while (!stack.empty())
            {
                FaceAlgorithmVertex* popped = stack.back();
                stack.pop_back();
                if (!stack.empty())
                    insertNewDiagonal(list, *u, *popped);
            }
            stack.push_back(previous);
            stack.push_back(u);
        }
        else
        {
            FaceAlgorithmVertex* last = stack.back();
            stack.pop_back();
            while (!stack.empty() && isNewTriangleInsideFace(*stack.back(), *last, *u))
            {
                insertNewDiagonal(list, *u, *stack.back());
                last = stack.back();
                stack.pop_back();
            }
            stack.push_back(last);
            stack.push_back(u);
        }
        queue.pop();
        previous = u;
    }
    DCELAssertImp(queue.size() == 1, "triangulateYMonotoneFace() - expected to have only one element in queue.");
    if (queue.empty() || stack.empty())
        return;
    FaceAlgorithmVertex* u = queue.top();
    stack.pop_back();
    while (stack.size() > 1)
    {
        insertNewDiagonal(list, *u, *stack.back());
        stack.pop_back();
    }
}

std::vector<DCELFace*> currentFaces(DCEL& list)
{
    std::vector<DCELFace*> faces;
    for (auto& face : list.getFaces())
        faces.push_back(face.get());
    return faces;
}

} // namespace monotone_detail

DCELEdgePair* DCEL::insertNewDiagonal(DCELVertex* a, DCELVertex* b, DCELHalfEdge* faceSide)
{
    auto line = std::make_shared<Line>(pvector(a->getLocation(), b->getLocation()));
    _ownedLines.push_back(line);
    auto made = std::make_unique<DCELEdgePair>(a, b, std::vector<Line*>{line.get()});
    DCELEdgePair* pair = made.get();
    // Both halves border the face being cut, so both carry that face's boundary attributes.
    for (DCELHalfEdge* half : {&pair->getFirst(), &pair->getSecond()})
    {
        half->edgeAttributes() = faceSide->edgeAttributes();
        half->faceAttributes() = faceSide->faceAttributes();
    }
    addEdgePair(std::move(made));
    a->updateIncidentEdgeConnections();
    b->updateIncidentEdgeConnections();
    DCELAssertImp(!arePointsNear(a->getLocation(), b->getLocation(), monotone_detail::kTol),
                  "insertNewDiagonal() - vertices should not be coincident.");
    return pair;
}

void DCEL::makeYMonotone()
{
    for (DCELFace* face : monotone_detail::currentFaces(*this))
        monotone_detail::createYMonotoneSubPolys(*this, *face);
    recomputeFaces(_attributes, true, false);
}

void DCEL::triangulateYMonotoneFaces()
{
    for (DCELFace* face : monotone_detail::currentFaces(*this))
        monotone_detail::triangulateYMonotoneFace(*this, *face);
    recomputeFaces(_attributes, true, false);
}

void DCEL::triangulate(std::vector<Triangle<location>>& out)
{
    DCELAssertImp(!hasArcs(), "DCEL::triangulate() - Function called on DCEL with arc segments.");
    computeAllFaces();
    makeYMonotone();
    triangulateYMonotoneFaces();
    for (auto& face : _faces)
    {
        DCELAssertImp(face->inner().empty(), "DCEL::triangulate() - face shouldn't contain holes. ");
        DCELHalfEdge* s = face->getOuter();
        const bool complete = s != nullptr && s->getNext() != nullptr && s->getNext()->getNext() != nullptr;
        DCELAssertImp(complete, "DCEL::triangulate() - face contained bad edge.");
        if (!complete)
            continue;
        DCELHalfEdge* third = s->getNext()->getNext();
        DCELAssertImp(s->getOrigin() == third->getDestination(), "DCEL::triangulate() - face does not form a triangle.");
        out.push_back({{s->getOrigin()->getLocation(), s->getNext()->getOrigin()->getLocation(),
                        third->getOrigin()->getLocation()}});
    }
}
