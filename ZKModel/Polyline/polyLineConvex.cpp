// Splitting a closed outline with holes into convex pieces: holes are bridged into the outline and the
// polygon is cut from reflex corners to visible corners or edges until no reflex corner is left.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_convex_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr double kSideTolerance = 0.001;
constexpr double kSineTolerance = 0.0001;
constexpr double kProjectionFactor = 0.02;
constexpr double kBridgeFactor = 0.1;
constexpr int kMaxFailedCorners = 100;
// Bounds the cuts made on one work list, so that a polygon that keeps producing pieces cannot loop forever.
constexpr int kMaxCuts = 100000;
constexpr std::uint8_t kWorkMark = polyLine::kWorkMark;
constexpr std::uint8_t kSmoothJoinMark = Line::kInvisible;

bool hasWorkMark(const Line& edge)
{
    return (edge.getFlagsA() & kWorkMark) != 0;
}

double edgeLength(const Line& edge)
{
    return edge.getPvector().vec.getVectorLength();
}

std::vector<Line*> edgesOf(const polyLine& poly)
{
    std::vector<Line*> edges;
    for (Line* edge : poly.getLines())
        if (edge != nullptr)
            edges.push_back(edge);
    return edges;
}

bool isReflexCorner(const Line& previous, const Line& edge)
{
    return previous.sinewith2(edge, edge.getLoc(STARTV)) > kSineTolerance;
}

struct CornerCount
{
    int convex = 0;
    bool hasArcs = false;
};

// Clears the marks of every edge and sets the work mark on reflex corners; null neighbours are reported.
CornerCount markCorners(polyLine& poly)
{
    CornerCount count;
    for (Line* edge : edgesOf(poly)) {
        edge->setFlagA(kWorkMark, false);
        edge->setLineMark(kSmoothJoinMark, false);
        count.hasArcs = count.hasArcs || edge->isCurved();
        const Line* previous = edge->next(0);
        if (previous == nullptr) {
            error::MessagingSystem::control().notifyAssert(kSourcePath, __LINE__, -1, "pline != NULL");
            continue;
        }
        if (isReflexCorner(*previous, *edge))
            edge->setFlagA(kWorkMark, true);
        else
            ++count.convex;
    }
    return count;
}

bool passesCornerCheck(polyLine& poly)
{
    const CornerCount count = markCorners(poly);
    return count.hasArcs || count.convex >= 3;
}

void markCornerAt(Line& edge)
{
    const Line* previous = edge.next(0);
    edge.setFlagA(kWorkMark, previous != nullptr && isReflexCorner(*previous, edge));
}

// The reflex marks at both ends of a new edge.
void markCornersAround(Line& edge)
{
    markCornerAt(edge);
    if (Line* following = edge.next(1))
        markCornerAt(*following);
}

Line* hiddenCopy(const Line& model, const location& from, const location& to)
{
    auto* copy = new Line(model);
    copy->setPvector(pvector(from, to));
    copy->setFlagA(polyLine::kHiddenCutEdge, true);
    copy->setFlagA(kWorkMark, false);
    return copy;
}

bool isNearBridge(const pvector& bridge, const location& p)
{
    std::int16_t end = 0;
    return std::fabs(bridge.distanceToSide(p)) < kBridgeFactor && bridge.distAlong2(end, p) < kBridgeFactor;
}

// A cut leaves the corner between lines `before` and `after` into the polygon.
bool leavesInto(const Line& before, const Line& after, bool afterMarked, const location& target)
{
    const bool rightOfBefore = before.distanceToSide(target) > kSideTolerance;
    const bool rightOfAfter = after.distanceToSide(target) > kSideTolerance;
    if (rightOfBefore)
        return rightOfAfter || afterMarked;
    return rightOfAfter && afterMarked;
}

struct Corner
{
    polyLine* poly = nullptr;
    Line* edge = nullptr;
};

struct CutSearch
{
    Line* projection = nullptr;
    double projectionDistance = std::numeric_limits<double>::max();
    Line* vertex[2] = {nullptr, nullptr};
    double vertexLength[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

    bool hasVertex() const { return vertex[0] != nullptr || vertex[1] != nullptr; }
    int chosenClass() const { return vertex[1] != nullptr ? 1 : 0; }
};

std::vector<Corner> markedCorners(polyLine& chain)
{
    std::vector<Corner> corners;
    for (polyLine* poly = &chain; poly != nullptr; poly = poly->getContained())
        for (Line* edge : edgesOf(*poly))
            if (hasWorkMark(*edge))
                corners.push_back({poly, edge});
    return corners;
}

void considerProjection(CutSearch& search, Line& candidate, const location& k, double limit)
{
    const double d = std::fabs(candidate.distanceToSide(k));
    std::int16_t end = 0;
    if (d < limit && d < search.projectionDistance && candidate.distAlong2(end, k) < -2.0 * limit) {
        search.projection = &candidate;
        search.projectionDistance = d;
    }
}

void considerVertex(CutSearch& search, const polyLine& chain, const Corner& corner, Line& candidate)
{
    Line& c = *corner.edge;
    const Line* e = c.next(0);
    const Line* candidatePrevious = candidate.next(0);
    if (e == nullptr || candidatePrevious == nullptr)
        return;
    const location k = c.getLoc(STARTV);
    const location s = candidate.getLoc(STARTV);
    const pvector cut(k, s);
    const double length = cut.vec.getVectorLength();
    if (length <= 0.0)
        return;
    const vector direction = cut.vec;
    const int cls = e->getPvector().vec.sinewith(direction) < kSineTolerance &&
                            c.getPvector().vec.sinewith(direction) < kSineTolerance
                        ? 1
                        : 0;
    if (!leavesInto(*e, c, hasWorkMark(c), s) ||
        !leavesInto(*candidatePrevious, candidate, hasWorkMark(candidate), k))
        return;
    if (cls == 0 && search.hasVertex())
        return;
    if (length < search.vertexLength[cls] && chain.checkCross(cut) == 0) {
        search.vertex[cls] = &candidate;
        search.vertexLength[cls] = length;
    }
}

CutSearch searchCuts(polyLine& chain, const Corner& corner, const std::vector<pvector>& bridges)
{
    Line& c = *corner.edge;
    const Line* e = c.next(0);
    const Line* after = c.next(1);
    const location k = c.getLoc(STARTV);
    const pvector* notedBridge = nullptr;
    for (const pvector& bridge : bridges)
        if (isNearBridge(bridge, k))
            notedBridge = &bridge;
    const double limit = std::min(kProjectionFactor * edgeLength(c), sm_in);
    CutSearch search;
    for (polyLine* poly = &chain; poly != nullptr; poly = poly->getContained())
        for (Line* candidate : edgesOf(*poly)) {
            if (candidate == &c || candidate == e || (poly == corner.poly && candidate == after))
                continue;
            if (notedBridge != nullptr &&
                std::fabs(notedBridge->distanceToSide(candidate->getLoc(STARTV))) < kBridgeFactor)
                continue;
            considerProjection(search, *candidate, k, limit);
            considerVertex(search, chain, corner, *candidate);
        }
    return search;
}

// Splits the projection candidate at the foot of k; the new second half is the target.
Line* splitAtFoot(Line& edge, const location& k)
{
    const location foot = edge.getPvector().projectOntoPvect(k);
    polyLine* owner = edge.getPolyLinePtr();
    auto* second = new Line(edge);
    edge.setLoc(ENDV, foot);
    second->setLoc(STARTV, foot);
    owner->pAddNo(second, edge.getSequence() + 1);
    return second;
}

Line* chooseTarget(CutSearch& search, const location& k)
{
    if (search.projection == nullptr)
        return search.hasVertex() ? search.vertex[search.chosenClass()] : nullptr;
    const double bestVertex = search.vertexLength[search.chosenClass()];
    if (!search.hasVertex() || search.projectionDistance < kBridgeFactor * bestVertex)
        return splitAtFoot(*search.projection, k);
    return search.vertex[search.chosenClass()];
}

// The edges from `first` up to the edge before `stop`, in order.
std::vector<Line*> runOfEdges(Line& first, const Line& stop)
{
    std::vector<Line*> run;
    for (Line* edge = &first; edge != nullptr && edge != &stop; edge = edge->next(1)) {
        run.push_back(edge);
        if (run.size() > static_cast<std::size_t>(first.getPolyLinePtr()->numEdges()))
            break;
    }
    return run;
}

void moveHolesInside(polyLine& chain, polyLine& piece)
{
    std::vector<polyLine*> moving;
    for (polyLine* hole = chain.getContained(); hole != nullptr; hole = hole->getContained()) {
        const std::vector<Line*> edges = edgesOf(*hole);
        if (edges.empty() || piece.isInPoly(edges.front()->getPvector().getMidPt()))
            moving.push_back(hole);
    }
    for (polyLine* hole : moving) {
        hole->disconnectPoly();
        if (hole->numEdges() == 0)
            delete hole;
        else
            piece.connectPoly(hole, 1);
    }
}

// The piece of a cut made inside a hole: the part that runs the wrong way takes the hole's place.
polyLine* settleHoleCut(polyLine& chain, polyLine& hole, polyLine* piece)
{
    if (piece->getArea() < 0.0) {
        if (hole.getContainer() != &chain) {
            error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__,
                                                                   polyLine::kHoleNotInChainError);
            return piece;
        }
        hole.disconnectPoly();
        chain.connectPoly(piece, 1);
        if (hole.getArea() < 0.0)
            error::MessagingSystem::control().notifySafely(kSourcePath, __LINE__, error::warningTrait,
                                                           polyLine::kBrokenHoleChainWarning, "");
        return &hole;
    }
    if (hole.getArea() > 0.0)
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__,
                                                               polyLine::kHoleTurnsWrongWayError);
    return piece;
}

polyLine* cutOffPiece(polyLine& chain, const Corner& corner, Line& target)
{
    Line& c = *corner.edge;
    const location k = c.getLoc(STARTV);
    const location t = target.getLoc(STARTV);
    auto* piece = chain.makeCopyNoLines();
    piece->closePoly(true);
    const std::vector<Line*> run = runOfEdges(c, target);
    Line* d1 = hiddenCopy(c, t, k);
    piece->pAdd(d1);
    for (Line* edge : run) {
        corner.poly->pRemComp(edge);
        piece->pAdd(edge);
    }
    Line* d2 = hiddenCopy(c, k, t);
    corner.poly->pAddNo(d2, target.getSequence());
    markCornersAround(*d1);
    markCornersAround(*d2);
    if (corner.poly == &chain) {
        moveHolesInside(chain, *piece);
        return piece;
    }
    return settleHoleCut(chain, *corner.poly, piece);
}

// Joins the hole into the receiving polyline along a doubled hidden bridge.
void bridgeHole(polyLine& chain, Line& receiverEdge, Line& holeEdge, std::vector<pvector>& bridges)
{
    polyLine* receiver = receiverEdge.getPolyLinePtr();
    polyLine* hole = holeEdge.getPolyLinePtr();
    const location a = receiverEdge.getLoc(STARTV);
    const location h = holeEdge.getLoc(STARTV);
    std::vector<Line*> holeEdges = runOfEdges(holeEdge, *holeEdge.next(0));
    holeEdges.push_back(holeEdge.next(0));
    long index = receiverEdge.getSequence();
    Line* there = hiddenCopy(receiverEdge, a, h);
    receiver->pAddNo(there, index++);
    for (Line* edge : holeEdges) {
        hole->pRemComp(edge);
        receiver->pAddNo(edge, index++);
    }
    Line* back = hiddenCopy(receiverEdge, h, a);
    receiver->pAddNo(back, index);
    markCornersAround(*there);
    markCornersAround(*back);
    bridges.push_back(pvector(a, h));
    if (hole != &chain) {
        hole->disconnectPoly();
        delete hole;
    }
}

} // namespace poly_convex_detail

void markReflexCorners(polyLine& chain)
{
    for (polyLine* poly = &chain; poly != nullptr; poly = poly->getContained())
        poly_convex_detail::markCorners(*poly);
}

void refreshReflexMarks(polyLine& chain)
{
    for (polyLine* poly = &chain; poly != nullptr; poly = poly->getContained())
        if (poly->elimShort(0.0001, 0.0, 0.0, true))
            poly_convex_detail::markCorners(*poly);
}

polyLine* cutAtReflexCorner(polyLine& chain, short* outCome, std::vector<pvector>& bridges)
{
    using namespace poly_convex_detail;
    short ignored = 0;
    short& result = outCome != nullptr ? *outCome : ignored;
    result = 0;
    bool snipTried = false;
    int failed = 0;
    std::vector<Corner> corners = markedCorners(chain);
    for (std::size_t i = 0; i < corners.size() && failed < kMaxFailedCorners; ++i) {
        const Corner corner = corners[i];
        Line* previous = corner.edge->next(0);
        if (previous == nullptr || !isReflexCorner(*previous, *corner.edge)) {
            corner.edge->setFlagA(kWorkMark, false);
            continue;
        }
        CutSearch search = searchCuts(chain, corner, bridges);
        Line* target = chooseTarget(search, corner.edge->getLoc(STARTV));
        if (target == nullptr) {
            if (!snipTried) {
                snipTried = true;
                if (corner.poly->simpleSnip() != 0) {
                    markReflexCorners(chain);
                    corners = markedCorners(chain);
                    i = static_cast<std::size_t>(-1);
                    continue;
                }
            }
            ++failed;
            continue;
        }
        if (target->getPolyLinePtr() == corner.poly) {
            result = 2;
            return cutOffPiece(chain, corner, *target);
        }
        result = 1;
        if (target->getPolyLinePtr() == &chain)
            bridgeHole(chain, *target, *corner.edge, bridges);
        else
            bridgeHole(chain, *corner.edge, *target, bridges);
        return nullptr;
    }
    return nullptr;
}

namespace poly_convex_detail {

// The base copy with reflex marks, or null when the outline has too few convex corners even after snipping.
std::unique_ptr<polyLine> checkedBase(const polyLine& source)
{
    auto base = std::make_unique<polyLine>(source);
    base->removeZeroLengthEdges();
    while (!passesCornerCheck(*base))
        if (base->simpleSnip() == 0)
            return nullptr;
    for (polyLine* hole = base->getContained(); hole != nullptr; hole = hole->getContained())
        passesCornerCheck(*hole);
    return base;
}

// Cuts one chain until it is convex; convex pieces go to out, pieces still to be cut to work.
void cutUntilConvex(std::unique_ptr<polyLine> chain, std::vector<std::unique_ptr<polyLine>>& work,
                    std::vector<polyLine*>& out, std::vector<pvector>& bridges, int& cutsLeft)
{
    while (cutsLeft-- > 0) {
        short outCome = 0;
        std::unique_ptr<polyLine> piece(cutAtReflexCorner(*chain, &outCome, bridges));
        if (piece != nullptr) {
            refreshReflexMarks(*piece);
            refreshReflexMarks(*chain);
            if (piece->numEdges() > 2)
                work.push_back(std::move(piece));
            if (chain->numEdges() <= 2)
                return;
            continue;
        }
        if (outCome != 0) {
            refreshReflexMarks(*chain);
            continue;
        }
        break;
    }
    out.push_back(chain.release());
}

} // namespace poly_convex_detail

void polyLine::makeConvex(std::vector<polyLine*>& out, double facetTol) const
{
    using namespace poly_convex_detail;
    if (!isClosed())
        return;
    std::unique_ptr<polyLine> base = checkedBase(*this);
    if (base == nullptr)
        return;
    std::vector<std::unique_ptr<polyLine>> work;
    work.emplace_back(base->makeFacets(FacetAngle, facetTol, std::numeric_limits<double>::max()));
    base.reset();
    markReflexCorners(*work.back());
    std::vector<pvector> bridges;
    int cutsLeft = kMaxCuts;
    while (!work.empty()) {
        std::unique_ptr<polyLine> chain = std::move(work.back());
        work.pop_back();
        cutUntilConvex(std::move(chain), work, out, bridges, cutsLeft);
    }
}
