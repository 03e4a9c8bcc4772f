// Splitting a closed outline with holes into convex pieces: holes are bridged into the outline and the
// polygon is cut from reflex corners to visible corners or edges until no reflex corner is left.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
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
    for (Line* edge : poly.occupiedEdges()) {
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
        for (Line* edge : poly->occupiedEdges())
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
    const double limit = std::min(kProjectionFactor * c.chordLength(), sm_in);
    CutSearch search;
    for (polyLine* poly = &chain; poly != nullptr; poly = poly->getContained())
        for (Line* candidate : poly->occupiedEdges()) {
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
        const std::vector<Line*> edges = hole->occupiedEdges();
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

bool chainHasSpline(const polyLine& chain)
{
    for (const polyLine* poly = &chain; poly != nullptr; poly = poly->getContained())
        if (poly->isSplineLine())
            return true;
    return false;
}

// The base copy (splines faceted, holes that cross the outline cut in as notches) with reflex marks, or null
// when the outline has too few convex corners even after snipping.
std::unique_ptr<polyLine> checkedBase(const polyLine& source)
{
    std::unique_ptr<polyLine> base(
        chainHasSpline(source)
            ? source.makeFacets(polyLine::FacetAngle, 0.0, std::numeric_limits<double>::max())
            : new polyLine(source));
    base->removeZeroLengthEdges();
    base->clipPolyHole();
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
    std::vector<polyLine*> withHoles;
    base->splitOffArcs(out, withHoles);
    std::vector<polyLine*> lenses;
    for (polyLine* poly = base.get(); poly != nullptr; poly = poly->getContained())
        poly->splitOffConcaveArcs(lenses);
    withHoles.insert(withHoles.end(), lenses.begin(), lenses.end());
    withHoles.push_back(base.release());
    std::vector<std::unique_ptr<polyLine>> work;
    for (polyLine* entry : withHoles) {
        const std::unique_ptr<polyLine> unfaceted(entry);
        work.emplace_back(entry->makeFacets(FacetAngle, facetTol, std::numeric_limits<double>::max()));
        markReflexCorners(*work.back());
    }
    std::vector<pvector> bridges;
    int cutsLeft = kMaxCuts;
    while (!work.empty()) {
        std::unique_ptr<polyLine> chain = std::move(work.back());
        work.pop_back();
        cutUntilConvex(std::move(chain), work, out, bridges, cutsLeft);
    }
}

// ---- Concave arcs: an arc bulging into a clockwise outline is replaced by the straight edges along its end
// tangents, and the lens between them and the arc becomes a piece of its own.

bool arcCutCrossesPoly(const polyLine& chain, Line* arc, const Line& line)
{
    const polyLine* outline = chain.getContainer();
    for (const polyLine* poly = outline; poly != nullptr; poly = poly->getContained()) {
        Line* hit = nullptr;
        poly->polyCross(&line, line.getLoc(STARTV), &hit, arc);
        if (hit != nullptr)
            return true;
    }
    return false;
}

namespace poly_concave_arc_detail {

struct ArcReplacement
{
    std::unique_ptr<Line> edges[2];
    std::unique_ptr<Line> cap;
    bool merged[2] = {false, false};
};

std::optional<ArcReplacement> proposeReplacement(const cirArc& arc)
{
    Line* edges[2] = {nullptr, nullptr};
    Line* cap = nullptr;
    ArcReplacement replacement;
    if (arc.replaceConcaveArc(edges, replacement.merged, &cap))
        return std::nullopt;
    replacement.edges[0].reset(edges[0]);
    replacement.edges[1].reset(edges[1]);
    replacement.cap.reset(cap);
    return replacement;
}

bool crossesChain(const polyLine& poly, cirArc& arc, const ArcReplacement& replacement)
{
    for (const auto* line : {replacement.edges[0].get(), replacement.edges[1].get(), replacement.cap.get()})
        if (line != nullptr && arcCutCrossesPoly(poly, &arc, *line))
            return true;
    return false;
}

Line* reversedCopy(const Line& line)
{
    auto* copy = new Line(line);
    copy->setSequence(CADObject::kNoSequence);
    copy->setPvector(pvector(line.getLoc(ENDV), line.getLoc(STARTV)));
    return copy;
}

Line* markedCopy(const Line& line)
{
    auto* copy = new Line(line);
    copy->setSequence(CADObject::kNoSequence);
    copy->setFlagA(polyLine::kWorkMark, true);
    return copy;
}

// Puts the straight edges in the arc's place (or stretches the neighbours that run along the tangents);
// the slot after the last edge put in.
long putInArcsPlace(polyLine& poly, long slot, Line* before, Line* after, const ArcReplacement& replacement)
{
    if (replacement.merged[0] && before != nullptr)
        before->extendToLocC(ENDV, replacement.edges[0]->getLoc(ENDV), false);
    else
        poly.pAddNo(markedCopy(*replacement.edges[0]), slot++);
    if (replacement.cap != nullptr)
        poly.pAddNo(markedCopy(*replacement.cap), slot++);
    if (replacement.merged[1] && after != nullptr)
        after->extendToLocC(STARTV, replacement.edges[1]->getLoc(STARTV), false);
    else
        poly.pAddNo(markedCopy(*replacement.edges[1]), slot++);
    return slot;
}

// The lens between the arc and its replacement, faceted.
polyLine* facetedLens(const polyLine& poly, cirArc* arc, const ArcReplacement& replacement)
{
    std::unique_ptr<polyLine> lens(poly.getContainer()->makeCopyNoLines());
    lens->closePoly(true);
    lens->pAdd(arc);
    Line* back = reversedCopy(*replacement.edges[1]);
    back->setFlagA(polyLine::kWorkMark, true);
    lens->pAdd(back);
    if (replacement.cap != nullptr)
        lens->pAdd(reversedCopy(*replacement.cap));
    lens->pAdd(reversedCopy(*replacement.edges[0]));
    return lens->makeFacets(polyLine::FacetAngle, 0.0, std::numeric_limits<double>::max());
}

} // namespace poly_concave_arc_detail

void polyLine::splitOffConcaveArcs(std::vector<polyLine*>& pieces)
{
    namespace detail = poly_concave_arc_detail;
    for (long slot = 0; slot < numEdges() && numEdges() > 2; ++slot) {
        Line* edge = getEdgePtr(slot);
        if (edge == nullptr || edge->which() != Line::kArcType || !edge->runsCounterClockwise())
            continue;
        auto* arc = static_cast<cirArc*>(edge);
        std::optional<detail::ArcReplacement> replacement = detail::proposeReplacement(*arc);
        if (!replacement || detail::crossesChain(*this, *arc, *replacement))
            continue;
        Line* before = arc->next(0);
        Line* after = arc->next(1);
        const long at = pRemComp(arc);
        slot = detail::putInArcsPlace(*this, at, before, after, *replacement) - 1;
        pieces.push_back(detail::facetedLens(*this, arc, *replacement));
    }
    invalidatePolylineCache();
}

// ---- Short notches

namespace poly_notch_removal_detail {

constexpr int kFewestEdges = 8;
constexpr double kOppositeCosine = -0.1;
constexpr double kCrossTolerance = 0.01;
constexpr double kOuterInsideInches = 0.2;
constexpr double kSeedInsideInches = 0.1;

// The run of edges around a seed that keep turning the same way: g and l are its ends, outerG and outerL
// the edges beyond them.
struct NotchRun
{
    Line* g = nullptr;
    Line* l = nullptr;
    Line* outerG = nullptr;
    Line* outerL = nullptr;
    bool coversOutline = false;
};

// Walks from the seed in one direction (0 backwards, 1 forwards); false when the walk came round to the seed.
bool walkSide(Line& seed, short direction, Line*& last, Line*& beyond)
{
    last = &seed;
    for (Line* further = seed.next(direction); further != nullptr; further = last->next(direction)) {
        if (further == &seed)
            return false;
        if (further->isCurved()) {
            last = &seed;
            beyond = seed.next(direction);
            return true;
        }
        const double sine = direction == 0 ? further->getPvector().vec.sinewith(last->getPvector().vec)
                                           : -further->getPvector().vec.sinewith(last->getPvector().vec);
        if (sine <= 0.0) {
            beyond = further;
            return true;
        }
        last = further;
    }
    beyond = nullptr;
    return true;
}

NotchRun walkRun(Line& seed)
{
    NotchRun run;
    run.coversOutline = !walkSide(seed, 0, run.g, run.outerG) || !walkSide(seed, 1, run.l, run.outerL);
    return run;
}

std::optional<location> crossing(const Line& a, const Line& b)
{
    std::int16_t parallel = 0;
    const location at = a.getPvector().cross(b.getPvector(), parallel, kCrossTolerance);
    if (parallel != 0)
        return std::nullopt;
    return at;
}

bool liesInside(const Line& edge, const location& p, double margin)
{
    std::int16_t end = 0;
    return edge.getPvector().distAlong2(end, p) < -margin;
}

// Removes the edges strictly between first and last (going forwards).
void removeBetween(polyLine& poly, Line& first, const Line& last)
{
    for (Line* edge = first.next(1); edge != nullptr && edge != &last; edge = first.next(1))
        poly.pRemCompDel(edge);
}

// first now ends and second starts at the point; every edge between them goes.
void joinAt(polyLine& poly, Line& first, Line& second, const location& at)
{
    first.extendToLocC(ENDV, at, false);
    second.extendToLocC(STARTV, at, false);
    removeBetween(poly, first, second);
}

// The edge beyond one end of the run is joined straight to the run's edge at the other end.
bool joinOuterToEnd(polyLine& poly, const NotchRun& run)
{
    const double margin = kOuterInsideInches * sm_in;
    if (const auto x = crossing(*run.outerG, *run.l); x && liesInside(*run.l, *x, margin)) {
        joinAt(poly, *run.outerG, *run.l, *x);
        return true;
    }
    if (const auto x = crossing(*run.outerL, *run.g); x && liesInside(*run.g, *x, margin)) {
        joinAt(poly, *run.g, *run.outerL, *x);
        return true;
    }
    return false;
}

// The edge beyond one end of the run is joined to the seed; the run's end edge on that side goes.
bool joinOuterToSeed(polyLine& poly, const NotchRun& run, Line& seed)
{
    const double margin = kSeedInsideInches * sm_in;
    if (const auto x = crossing(*run.outerG, seed); x && liesInside(seed, *x, margin)) {
        joinAt(poly, *run.outerG, seed, *x);
        return true;
    }
    if (const auto x = crossing(*run.outerL, seed); x && liesInside(seed, *x, margin)) {
        joinAt(poly, seed, *run.outerL, *x);
        return true;
    }
    return false;
}

// g runs straight to the end of l; everything after g up to l goes.
void bridgeRun(polyLine& poly, const NotchRun& run)
{
    run.g->setPvector(pvector(run.g->getLoc(STARTV), run.l->getLoc(ENDV)));
    Line* after = run.l->next(1);
    removeBetween(poly, *run.g, *after);
}

} // namespace poly_notch_removal_detail

bool polyLine::removeConcave(double maxLen)
{
    namespace detail = poly_notch_removal_detail;
    if (!isClosed() || numEdges() < detail::kFewestEdges)
        return false;
    bool removed = false;
    for (long slot = 0; slot < numEdges(); ++slot) {
        Line* seed = getEdgePtr(slot);
        if (seed == nullptr || seed->chordLength() >= maxLen)
            continue;
        const detail::NotchRun run = detail::walkRun(*seed);
        if (run.coversOutline)
            return removed;
        if (run.g == seed || run.l == seed || run.outerG == nullptr || run.outerL == nullptr ||
            run.g->getPvector().vec.coswith(run.l->getPvector().vec) > detail::kOppositeCosine)
            continue;
        Line* resumeAfter = run.outerL;
        if (!detail::joinOuterToEnd(*this, run) && !detail::joinOuterToSeed(*this, run, *seed))
            detail::bridgeRun(*this, run);
        removed = true;
        invalidatePolylineCache();
        if (numEdges() < detail::kFewestEdges)
            return true;
        slot = resumeAfter->getSequence();
    }
    return removed;
}
