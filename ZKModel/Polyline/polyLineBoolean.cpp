// Boolean operations on polylines: union, intersection and difference of two outlines with their holes,
// subtraction with an area check, and the intersection of a list minus another list. Preference 177 chooses,
// at every call, between the crossing-based engine and the edge-list operations (PolyOp).

#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_boolean_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/PolyLine";
constexpr double kShortEdge = 1e-8;

std::vector<polyLine*> chainOf(polyLine& outline)
{
    std::vector<polyLine*> chain;
    for (polyLine* p = &outline; p != nullptr; p = p->getContained())
        chain.push_back(p);
    return chain;
}

// A result list that should have been empty is reported and emptied; the polylines in it stay the caller's.
void requireEmpty(std::vector<polyLine*>& out, int line)
{
    if (out.empty())
        return;
    error::MessagingSystem::control().internalErrorDisplay(kSourcePath, line, polyLine::kResultListNotEmptyError);
    out.clear();
}

void appendCopies(const PolyLineList& results, std::vector<polyLine*>& out)
{
    for (const auto& result : results)
        if (result != nullptr)
            out.push_back(result->makeCopy());
}

double areaWithHoles(const polyLine& outline)
{
    double area = outline.getArea();
    for (const polyLine* hole = outline.getContained(); hole != nullptr; hole = hole->getContained())
        area += hole->getArea();
    return area;
}

// Whether the crossing-based difference p - q kept less than half of the area it should have.
bool differenceLostTooMuch(const polyLine& p, const polyLine& q, const std::vector<polyLine*>& results)
{
    double outlines = 0.0;
    double withHoles = 0.0;
    for (const polyLine* r : results) {
        outlines += r->getArea();
        withHoles += areaWithHoles(*r);
    }
    if (2.0 * outlines >= p.getArea() - q.getArea() || results.empty())
        return false;
    return 2.0 * withHoles < areaWithHoles(p) - areaWithHoles(q);
}

void deleteAll(std::vector<polyLine*>& list)
{
    for (polyLine* p : list)
        delete p;
    list.clear();
}

void dropSmallPieces(std::vector<polyLine*>& out, double minArea)
{
    std::vector<polyLine*> kept;
    for (polyLine* piece : out) {
        if (piece->getArea() <= minArea) {
            delete piece;
            continue;
        }
        for (polyLine* hole = piece->getContained(); hole != nullptr;) {
            polyLine* following = hole->getContained();
            if (-hole->getArea() <= minArea)
                delete hole;
            hole = following;
        }
        kept.push_back(piece);
    }
    out = std::move(kept);
}

// A copy of the outline alone (no holes), reversed.
std::unique_ptr<polyLine> reversedOutlineCopy(const polyLine& model, const polyLine& edges)
{
    std::unique_ptr<polyLine> copy(model.makeCopyNoLines());
    copy->copyLines(edges);
    copy->closePoly(edges.isClosed());
    copy->reversePoly(false);
    return copy;
}

std::unique_ptr<polyLine> reversedCopyWithoutHoles(polyLine& outline)
{
    polyLine* firstHole = outline.getContained();
    if (firstHole != nullptr)
        outline.setContained(nullptr);
    std::unique_ptr<polyLine> copy(outline.makeCopy());
    if (firstHole != nullptr)
        outline.setContained(firstHole);
    copy->reversePoly(false);
    return copy;
}

PolyLineList intersectEach(const PolyLineList& current, polyLine& with)
{
    PolyLineList next;
    for (const auto& r : current) {
        std::vector<polyLine*> pieces;
        r->newMergePolyOR(&with, pieces, polyLine::kBoolIntersection);
        for (polyLine* piece : pieces)
            next.emplace_back(piece);
    }
    return next;
}

PolyLineList subtractFromEach(const PolyLineList& current, polyLine& removed)
{
    PolyLineList next;
    for (const auto& r : current) {
        std::vector<polyLine*> pieces;
        r->newMergePolySUB(&removed, pieces, 0.0);
        for (polyLine* piece : pieces)
            next.emplace_back(piece);
    }
    return next;
}

} // namespace poly_boolean_detail

bool polyLine::useOldPolyBoolOp()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return prefs.contains(prefUseOldPolylineBooleanOperations) &&
           prefs.getValue<bool>(prefUseOldPolylineBooleanOperations);
}

void polyLine::newMergePolyOR(polyLine* other, std::vector<polyLine*>& out, short type)
{
    namespace detail = poly_boolean_detail;
    if (other == nullptr)
        return;
    if (!isClosed() || !other->isClosed())
        error::MessagingSystem::control().internalErrorDisplay(detail::kSourcePath, __LINE__,
                                                                kOpenBooleanInputError);
    // The operations work on combined copies when an edge is too short to cross reliably.
    const std::unique_ptr<polyLine> pCopy = shortLineProcess(detail::kShortEdge);
    const std::unique_ptr<polyLine> qCopy = other->shortLineProcess(detail::kShortEdge);
    polyLine* p = pCopy ? pCopy.get() : this;
    polyLine* q = qCopy ? qCopy.get() : other;
    if (!useOldPolyBoolOp()) {
        const BoolOpType t = type == kBoolIntersection ? kBoolIntersection
                             : type == kBoolDifference ? kBoolDifference
                                                       : kBoolUnion;
        p->boolOp(*q, out, t);
        return;
    }
    // The engine subtracts an outline that runs the way of a hole; an outline given the ordinary way is
    // turned round first, so that both methods compute the same difference.
    std::unique_ptr<polyLine> reversedQ;
    if (type == kBoolDifference && q->getArea() > 0.0) {
        reversedQ = detail::reversedOutlineCopy(*q, *q);
        q = reversedQ.get();
    }
    std::vector<polyMerge> list;
    for (polyLine* a : detail::chainOf(*p))
        for (polyLine* b : detail::chainOf(*q)) {
            std::vector<polyMerge> crossings;
            a->mergePoly(b, crossings);
            list.insert(list.end(), crossings.begin(), crossings.end());
        }
    p->newMergePolyOR(q, out, type, list);
}

void polyLine::boolOp(const polyLine& other, std::vector<polyLine*>& out, BoolOpType type) const
{
    namespace detail = poly_boolean_detail;
    PolyLineList results;
    switch (type) {
    case kBoolUnion:
        PolyOp::Union(*this, other, results);
        break;
    case kBoolIntersection:
        PolyOp::Intersection(*this, other, results);
        break;
    case kBoolDifference:
        PolyOp::Difference(*this, other, results);
        break;
    default:
        return;
    }
    detail::requireEmpty(out, __LINE__);
    detail::appendCopies(results, out);
}

bool polyLine::newMergePolySUB(polyLine* other, std::vector<polyLine*>& out, double minArea)
{
    namespace detail = poly_boolean_detail;
    if (other == nullptr)
        return false;
    if (!useOldPolyBoolOp()) {
        PolyLineList results;
        PolyOp::Difference(*this, *other, results);
        detail::requireEmpty(out, __LINE__);
        detail::appendCopies(results, out);
        detail::dropSmallPieces(out, minArea);
        return false;
    }
    if (getArea() >= 0.0) {
        const std::unique_ptr<polyLine> subtracted = detail::reversedOutlineCopy(*this, *other);
        newMergePolyOR(subtracted.get(), out, kBoolDifference);
        if (detail::differenceLostTooMuch(*this, *other, out)) {
            detail::deleteAll(out);
            out.push_back(makeCopy());
            return true;
        }
    } else {
        // A hole shrinks the region around it: the hole grows by other.
        const std::unique_ptr<polyLine> grown = detail::reversedCopyWithoutHoles(*this);
        const std::size_t first = out.size();
        grown->newMergePolyOR(other, out, kBoolUnion);
        for (std::size_t i = first; i < out.size(); ++i)
            out[i]->reversePoly(false);
    }
    // The parts of this polyline that lie in a hole of other survive the subtraction.
    for (polyLine* hole = other->getContained(); hole != nullptr; hole = hole->getContained()) {
        const std::unique_ptr<polyLine> inHole(hole->makeCopy());
        inHole->reversePoly(false);
        std::vector<polyLine*> pieces;
        newMergePolyOR(inHole.get(), pieces, kBoolIntersection);
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
    detail::dropSmallPieces(out, minArea);
    return false;
}

bool polyLine::newMergePolySUBFixup(polyLine* other, std::vector<polyLine*>& out, double a, double b,
                                    double minArea)
{
    const bool replaced = newMergePolySUB(other, out, minArea);
    polyFixup(out, a, b);
    return replaced;
}

void polyLine::IntersectionDifference(const std::vector<std::shared_ptr<polyLine>>& keep,
                                      const std::vector<std::shared_ptr<polyLine>>& remove,
                                      std::vector<std::shared_ptr<polyLine>>& out)
{
    namespace detail = poly_boolean_detail;
    if (!useOldPolyBoolOp()) {
        PolyOp::IntersectionDifference(keep, remove, out, 0);
        return;
    }
    if (keep.empty())
        return;
    out.push_back(keep[0]);
    for (std::size_t k = 1; k < keep.size(); ++k)
        if (keep[k] != nullptr)
            out = detail::intersectEach(out, *keep[k]);
    for (const auto& removed : remove)
        if (removed != nullptr)
            out = detail::subtractFromEach(out, *removed);
}
