// Untangling outlines: splitting at self-crossings and sorting the pieces into outlines and holes, removing
// small pieces, small loops and edges that joins turned against their direction, and the full fix-up of a
// list of outlines.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Terrain/TerrainGeometry.h"

namespace poly_self_intersect_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/PolyLine";
constexpr std::size_t kMaxPieces = 1000;
constexpr double kShortPieceEdgeInches = 0.001;
constexpr double kSmallShareOfMain = 0.01;
constexpr double kCollinearAngle = 0.0001;
constexpr double kNearlySameDirection = 0.9848;
constexpr int kMaxSmoothPasses = 4;
constexpr double kRepairInches = 1e-5;
constexpr double kShortEdge = 0.0001;
constexpr double kCrossTolerance = 0.01;
constexpr double kCloseUpFactor = 4.0;

void reportTooManyPieces(int line)
{
    error::MessagingSystem::control().internalErrorDisplay(kSourcePath, line, polyLine::kTooManyPiecesError);
}

struct ChordCrossing
{
    Line* e;
    Line* f;
    location at;
};

// The first pair of edges (neither the same nor neighbours) whose chords cross.
std::optional<ChordCrossing> findChordCrossing(const polyLine& poly)
{
    const std::vector<Line*> edges = poly.occupiedEdges();
    for (Line* e : edges) {
        Location3 e0(e->getLoc(STARTV), 0.0);
        Location3 e1(e->getLoc(ENDV), 0.0);
        const TerrainSpace::TLine chordE(&e0, &e1);
        for (Line* f : edges) {
            if (f == e || f == e->next(1) || f == e->next(0))
                continue;
            Location3 f0(f->getLoc(STARTV), 0.0);
            Location3 f1(f->getLoc(ENDV), 0.0);
            Location3 crossing;
            if (chordE.intersection(TerrainSpace::TLine(&f0, &f1), crossing))
                return ChordCrossing{e, f, location(crossing.getX(), crossing.getY())};
        }
    }
    return std::nullopt;
}

double absArea(const polyLine& poly)
{
    return std::fabs(poly.getArea());
}

// The first polyline of the list (other than p) with positive area that holds p.
polyLine* firstHolder(const std::vector<polyLine*>& list, const polyLine* p, double minArea)
{
    for (polyLine* candidate : list)
        if (candidate != nullptr && candidate != p && candidate->getArea() > minArea &&
            candidate->isInPolyP(p) > 0.0)
            return candidate;
    return nullptr;
}

// The piece with the largest area times sign (above 0; the first wins on ties), or none.
std::optional<std::size_t> mainPiece(const std::vector<polyLine*>& pieces, double sign)
{
    std::optional<std::size_t> best;
    double bestValue = 0.0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double value = pieces[i]->getArea() * sign;
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    return best;
}

bool isSmallPiece(const polyLine& piece, double mainArea)
{
    const double foot = static_cast<double>(sm_foot);
    const double area = absArea(piece);
    return area < foot * foot && area < mainArea * kSmallShareOfMain;
}

std::vector<polyLine*> detachHoles(polyLine& outline)
{
    std::vector<polyLine*> holes;
    while (polyLine* hole = outline.getContained()) {
        hole->disconnectPoly();
        holes.push_back(hole);
    }
    return holes;
}

// Gives the hole pieces back to the items that hold them; a piece that fits none is cut out of the items.
void returnHoles(std::vector<polyLine*>& items, const std::vector<polyLine*>& holes, bool fixHoles)
{
    for (polyLine* hole : holes) {
        std::vector<polyLine*> work{hole};
        if (fixHoles)
            polyLine::fixSelfIntersectHole(work, false);
        for (polyLine* piece : work) {
            if (piece == nullptr)
                continue;
            if (polyLine* holder = firstHolder(items, piece, -piece->getArea())) {
                holder->connectPoly(piece, 1);
                continue;
            }
            piece->addHoleOrNotch(items);
            delete piece;
        }
    }
}

double chordCosine(const Line& a, const Line& b)
{
    return a.getObjectPVector().vec.coswith(b.getObjectPVector().vec);
}

// After too many pieces: only the first finished piece is kept, together with the polyline the split
// started from (its caller owns it); everything else is deleted.
std::vector<polyLine*> keepFirstPieceOf(polyLine& start, std::vector<polyLine*>& finished,
                                        std::vector<polyLine*>& waiting)
{
    std::vector<polyLine*> kept;
    if (!finished.empty())
        kept.push_back(finished.front());
    if (std::find(kept.begin(), kept.end(), &start) == kept.end())
        kept.push_back(&start);
    for (std::vector<polyLine*>* list : {&finished, &waiting})
        for (polyLine* p : *list)
            if (std::find(kept.begin(), kept.end(), p) == kept.end())
                delete p;
    return kept;
}

bool isShortOrMarked(const Line& edge)
{
    return edge.getKeepShort() || edge.getLineLength() < kShortEdge;
}

} // namespace poly_self_intersect_detail

std::vector<polyLine*> polyLine::fixSelfIntersections()
{
    namespace detail = poly_self_intersect_detail;
    std::vector<polyLine*> result;
    std::vector<polyLine*> work{this};
    while (!work.empty()) {
        polyLine* w = work.front();
        const std::optional<detail::ChordCrossing> hit = detail::findChordCrossing(*w);
        polyLine* piece = hit && work.size() + result.size() < detail::kMaxPieces ? w->split(hit->e, hit->f, hit->at)
                                                                                   : nullptr;
        if (piece != nullptr) {
            work.push_back(piece);
            continue;
        }
        result.push_back(w);
        work.erase(work.begin());
    }
    return result;
}

std::vector<polyLine*> polyLine::fixSelfIntersectionX()
{
    namespace detail = poly_self_intersect_detail;
    std::vector<polyLine*> result;
    std::vector<polyLine*> work{this};
    while (!work.empty()) {
        polyLine* r = work.front();
        const SelfIntersection crossing = r->findOneSelfIntersection();
        polyLine* piece = crossing.first != nullptr ? r->split(crossing.first, crossing.second, crossing.at)
                                                    : nullptr;
        if (piece != nullptr) {
            r->elimShort(detail::kShortPieceEdgeInches * sm_in, 0.0, 0.0, true);
            piece->elimShort(detail::kShortPieceEdgeInches * sm_in, 0.0, 0.0, true);
            if (!piece->isLegalClosed()) {
                delete piece;
                continue;
            }
            if (work.size() <= detail::kMaxPieces) {
                work.push_back(piece);
                continue;
            }
            delete piece;
            detail::reportTooManyPieces(__LINE__);
            return detail::keepFirstPieceOf(*this, result, work);
        }
        if (result.size() > detail::kMaxPieces) {
            detail::reportTooManyPieces(__LINE__);
            return result;
        }
        if (r->getArea() >= 0.0)
            r->initialize(1);
        result.push_back(r);
        work.erase(work.begin());
    }
    return result;
}

bool polyLine::fixSelfIntersectHole(std::vector<polyLine*>& polys, bool keepSign)
{
    namespace detail = poly_self_intersect_detail;
    if (polys.size() != 1) {
        error::MessagingSystem::control().notifyAssert(detail::kSourcePath, __LINE__, -1, "polyA.size() == 1");
        if (polys.empty() || polys[0] == nullptr)
            return false;
    }
    polyLine* original = polys[0];
    const std::vector<polyLine*> others(polys.begin() + 1, polys.end());
    const double sign = original->getArea() < 0.0 && !keepSign ? -1.0 : 1.0;
    std::vector<polyLine*> pieces = original->fixSelfIntersectionX();
    pieces.erase(std::remove(pieces.begin(), pieces.end(), nullptr), pieces.end());
    if (pieces.size() == 1) {
        polys[0] = pieces[0];
        return false;
    }
    polys.clear();
    const std::optional<std::size_t> main = detail::mainPiece(pieces, sign);
    if (!main) {
        for (polyLine* piece : pieces)
            delete piece;
        polys = others;
        return true;
    }
    const double mainArea = detail::absArea(*pieces[*main]);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i != *main && detail::isSmallPiece(*pieces[i], mainArea)) {
            delete pieces[i];
            pieces[i] = nullptr;
        }
    }
    polys.push_back(pieces[*main]);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        polyLine* piece = pieces[i];
        if (piece == nullptr || i == *main)
            continue;
        if (piece->getArea() < 0.0 && sign > 0.0) {
            if (polyLine* holder = detail::firstHolder(pieces, piece, 0.0))
                holder->connectPoly(piece, 1);
            else
                delete piece;
            continue;
        }
        polys.push_back(piece);
    }
    polys.insert(polys.end(), others.begin(), others.end());
    return true;
}

bool polyLine::fixSelfIntersectAll(std::vector<polyLine*>& polys, unsigned index, bool fixHoles, bool keepSign)
{
    namespace detail = poly_self_intersect_detail;
    if (index >= polys.size() || polys[index] == nullptr)
        return false;
    polyLine* q = polys[index];
    std::vector<polyLine*> holes;
    polyLine* container = nullptr;
    if (q->getArea() > 0.0) {
        holes = detail::detachHoles(*q);
    } else if (q->isContained()) {
        container = q->getContainer();
        q->disconnectPoly();
    }
    std::vector<polyLine*> items{q};
    const bool result = fixSelfIntersectHole(items, keepSign);
    if (items.empty()) {
        for (polyLine* hole : holes)
            delete hole;
        polys[index] = nullptr;
        if (polys.size() == 1)
            polys.clear();
        return result;
    }
    detail::returnHoles(items, holes, fixHoles);
    if (container != nullptr)
        for (polyLine* item : items)
            if (container->isInPolyP(item) > 0.0) {
                container->connectPoly(item, 0);
                break;
            }
    polys[index] = items[0];
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i]->getArea() > 0.0)
            polys.push_back(items[i]);
        else if (items[i]->isNotContained())
            delete items[i];
    }
    return result;
}

void polyLine::polyFixup(std::vector<polyLine*>& polys, double width, double gap)
{
    namespace detail = poly_self_intersect_detail;
    for (std::size_t i = 0; i < polys.size(); ++i) {
        if (polys[i] == nullptr)
            continue;
        polys[i]->combineCollinear(gap, detail::kCollinearAngle, 0.0);
        elimStringConnect3(polys, static_cast<unsigned>(i), width, gap, false);
    }
    for (std::size_t i = 0; i < polys.size(); ++i)
        if (polys[i] != nullptr && polys[i]->checkSelfIntersectionX())
            fixSelfIntersectAll(polys, static_cast<unsigned>(i), false, false);
    polys.erase(std::remove(polys.begin(), polys.end(), nullptr), polys.end());
}

polyLine* polyLine::returnBestPoly(std::vector<polyLine*>& polys, const location* mustContain)
{
    polyLine* best = nullptr;
    double bestArea = 0.0;
    for (polyLine* p : polys) {
        if (p == nullptr || (mustContain != nullptr && !p->isInPoly(*mustContain)))
            continue;
        const double area = p->getArea();
        if (area > bestArea) {
            bestArea = area;
            best = p;
        }
    }
    for (polyLine* p : polys)
        if (p != best)
            delete p;
    polys.clear();
    return best;
}

bool polyLine::deleteSmallAreaPoly(polyLine* p, double minArea, bool)
{
    if (p == nullptr)
        return false;
    if (p->getArea() <= minArea)
        return true;
    for (polyLine* hole = p->getContained(); hole != nullptr;) {
        polyLine* following = hole->getContained();
        if (std::fabs(hole->getArea()) <= minArea)
            delete hole;
        hole = following;
    }
    return false;
}

bool polyLine::reConnectAndSmoothPoly(bool smooth)
{
    namespace detail = poly_self_intersect_detail;
    std::set<Line*> reversed;
    const long joints = isClosed() ? numEdges() : numEdges() - 1;
    for (long i = 0; i < joints; ++i) {
        Line* edge = getEdgePtr(i);
        Line* following = getEdgePtr((i + 1) % numEdges());
        if (edge != nullptr && following != nullptr && edge != following)
            conIntersect(edge, ENDV, following, STARTV, &reversed);
    }
    const bool found = !reversed.empty();
    for (int pass = 0; smooth && !reversed.empty() && pass < detail::kMaxSmoothPasses; ++pass) {
        bool removed = false;
        for (Line* edge : occupiedEdges())
            if (hasLine(edge) && reversed.count(edge) != 0 && edge->getLineLength() > 0.0 &&
                !edge->getKeepShort() && numEdges() > 2 && elimReversedEdge(edge, reversed))
                removed = true;
        if (!removed)
            break;
    }
    invalidatePolylineCache();
    polyRepair(false, detail::kRepairInches, false);
    return found;
}

bool polyLine::elimReversedEdge(Line* e, std::set<Line*>& reversed)
{
    namespace detail = poly_self_intersect_detail;
    reversed.erase(e);
    if (e == nullptr || !hasLine(e))
        return false;
    Line* previous = e->next(0);
    Line* following = e->next(1);
    if (previous == nullptr || following == nullptr || previous == following || previous == e)
        return false;
    double c = detail::chordCosine(*previous, *following);
    if (c > detail::kNearlySameDirection)
        return false;
    Line* dropped = nullptr;
    if (c < -detail::kNearlySameDirection) {
        if (following->getLineLength() > previous->getLineLength()) {
            dropped = previous;
            previous = previous->next(0);
        } else {
            dropped = following;
            following = following->next(1);
        }
        if (previous == nullptr || following == nullptr || previous == following || previous == e ||
            following == e || numEdges() < 5)
            return false;
        c = detail::chordCosine(*previous, *following);
    }
    short none = 0;
    const location x = previous->genCross3(following, e->getObjectPVector().getMidPt(), none, false);
    if (none != 0 || c <= -detail::kNearlySameDirection)
        return false;
    const auto toggle = [&reversed](Line* edge) {
        if (reversed.erase(edge) == 0)
            reversed.insert(edge);
    };
    if (previous->distAlongC(STARTV, x) < 0.0)
        toggle(previous);
    if (following->distAlongC(STARTV, x) > following->getLineLength())
        toggle(following);
    previous->extendToLocC(ENDV, x, false);
    following->extendToLocC(STARTV, x, false);
    pRemCompDel(e);
    if (dropped != nullptr) {
        reversed.erase(dropped);
        pRemCompDel(dropped);
    }
    return true;
}

void polyLine::fixLoops()
{
    if (numEdges() < 4)
        return;
    for (long i = 0; i < numEdges(); ++i) {
        Line* e = getEdgePtr(i);
        Line* previous = e != nullptr ? e->next(0) : nullptr;
        if (previous == nullptr)
            continue;
        Line* afterE = e->next(1);
        for (Line* following : {afterE, afterE != nullptr ? afterE->next(1) : nullptr}) {
            if (following == nullptr || following == previous || following == e)
                continue;
            short none = 0;
            const location x =
                previous->genCross3(following, previous->getLoc(ENDV).between(following->getLoc(STARTV)), none, true);
            if (none != 0)
                continue;
            short endP = 0;
            short endN = 0;
            if (!(previous->distAlong2(endP, x) < 0.0 && endP == ENDV && following->distAlong2(endN, x) < 0.0 &&
                  endN == STARTV))
                continue;
            if (following != afterE)
                pRemCompDel(afterE);
            pRemCompDel(e);
            previous->extendToLocC(ENDV, x, false);
            following->extendToLocC(STARTV, x, false);
            break;
        }
        if (numEdges() < 4)
            return;
    }
}

short polyLine::fixInsideOut()
{
    namespace detail = poly_self_intersect_detail;
    const std::vector<Line*> edges = occupiedEdges();
    if (std::all_of(edges.begin(), edges.end(), [](const Line* edge) { return detail::isShortOrMarked(*edge); }))
        return edges.empty() ? 0 : 1;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        Line* e = edges[i];
        if (!detail::isShortOrMarked(*e))
            continue;
        Line* previous = e->next(0);
        std::size_t j = i;
        std::vector<Line*> run;
        while (detail::isShortOrMarked(*edges[j % edges.size()]) && run.size() < edges.size())
            run.push_back(edges[j++ % edges.size()]);
        Line* following = edges[j % edges.size()];
        if (previous == nullptr || previous == following)
            continue;
        short flag = 0;
        const location x = previous->getObjectPVector().cross(following->getObjectPVector(), flag,
                                                              detail::kCrossTolerance);
        const location middle = e->getObjectPVector().getMidPt();
        if (flag == 0 && x.DistToLoc(middle) < detail::kCloseUpFactor * e->getLineLength()) {
            previous->extendToLocC(ENDV, x, false);
            following->extendToLocC(STARTV, x, false);
            for (Line* shortEdge : run)
                shortEdge->setPvector(pvector(x, x));
        }
        i = j;
    }
    invalidatePolylineCache();
    return 0;
}
