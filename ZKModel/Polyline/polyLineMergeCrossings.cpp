// Crossing lists of two polylines: the raw crossings of their edges, cleaned and ordered into alternating
// entries and exits along the first polyline.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/CrossSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

thread_local polyMerge markTwistLoc;

namespace poly_merge_crossings_detail {

constexpr const char* kSourcePath = "Polyline/PolyLine";
constexpr double kSameDist = 0.0001;
constexpr double kRepeatedEntryDist = 1e-6;
constexpr double kNearPointsInches = 0.1;
constexpr double kCoincidentPoints = 0.01;

using Records = std::vector<polyMerge>;

int signOf(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// How far the crossing lies beyond the nearer end of the edge (negative inside it).
double outsideDistance(const Line* edge, const location& at)
{
    if (edge == nullptr)
        return 0.0;
    short end = 0;
    return edge->distAlong2(end, at);
}

bool isOffItsEdges(const polyMerge& record)
{
    return outsideDistance(record.plin[0], record.loc) > 0.0 || outsideDistance(record.plin[1], record.loc) > 0.0;
}

enum class Drop
{
    First,
    Second,
    Neither
};

Drop chooseDuplicate(const polyMerge& i, const polyMerge& j)
{
    if (i.kind == j.kind) {
        const bool iOff = isOffItsEdges(i);
        const bool jOff = isOffItsEdges(j);
        if (!iOff && jOff)
            return Drop::Second;
        if (iOff && !jOff)
            return Drop::First;
    }
    if (std::abs(i.kind) == 2 && std::abs(j.kind) == 1)
        return Drop::First;
    if (std::abs(i.kind) == 1 && std::abs(j.kind) == 2)
        return Drop::Second;
    if (i.end[0] == STARTV)
        return Drop::First;
    if (j.end[0] == STARTV)
        return Drop::Second;
    if (i.end[1] == STARTV)
        return Drop::First;
    if (j.end[1] == STARTV)
        return Drop::Second;
    return Drop::Neither;
}

void dropDuplicates(Records& out)
{
    for (std::size_t i = 0; i < out.size();) {
        bool droppedFirst = false;
        for (std::size_t j = i + 1; j < out.size();) {
            const Drop drop = out[i].isEquivalent(out[j]) ? chooseDuplicate(out[i], out[j]) : Drop::Neither;
            if (drop == Drop::Second) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                continue;
            }
            if (drop == Drop::First) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                droppedFirst = true;
                break;
            }
            ++j;
        }
        if (!droppedFirst)
            ++i;
    }
}

bool goesAfter(const polyMerge& a, const polyMerge& b)
{
    if (a.plin[0] != b.plin[0])
        return false;
    const double difference = a.dist - b.dist;
    if (std::fabs(difference) >= kSameDist)
        return difference > 0.0;
    return a.kind < 0 && b.kind > 0;
}

// Orders the records of each edge along it; records of different edges keep their order.
void orderAlongEdges(Records& out)
{
    const bool hasEntry = std::any_of(out.begin(), out.end(), [](const polyMerge& r) { return r.kind == 1; });
    const bool hasOther = std::any_of(out.begin(), out.end(), [](const polyMerge& r) { return r.kind != 1; });
    if (!hasEntry || !hasOther)
        return;
    // Bounded like a bubble sort, so that an inconsistent tie can never keep the passes going.
    for (std::size_t pass = 0; pass <= out.size(); ++pass) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            if (goesAfter(out[i], out[i + 1])) {
                std::swap(out[i], out[i + 1]);
                swapped = true;
            }
        }
        if (!swapped)
            return;
    }
}

// Rotates the list to start at an entry that follows an exit; false when there is none.
bool startAtEntry(Records& out)
{
    bool passedExit = out.back().kind == -1;
    for (std::size_t start = 0; start < out.size(); ++start) {
        if (out[start].kind == 1 && passedExit) {
            std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
            return true;
        }
        if (out[start].kind == -1)
            passedExit = true;
    }
    return false;
}

// Touches of the opposite sign between two crossings of the same sign become crossings; then every record
// that is not a crossing goes.
void resolveTouches(Records& out)
{
    std::vector<std::size_t> crossings;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (std::abs(out[i].kind) == 1)
            crossings.push_back(i);
    for (std::size_t p = 0; p < crossings.size(); ++p) {
        const std::size_t i = crossings[p];
        const std::size_t k = crossings[(p + 1) % crossings.size()];
        if (signOf(out[k].kind) != signOf(out[i].kind))
            continue;
        for (std::size_t t = (i + 1) % out.size(); t != k; t = (t + 1) % out.size())
            if (std::abs(out[t].kind) == 2 && signOf(out[t].kind) != signOf(out[i].kind))
                out[t].kind = static_cast<std::int16_t>(out[t].kind / 2);
        if (k <= i)
            break;
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const polyMerge& r) { return std::abs(r.kind) != 1; }),
              out.end());
}

// Of two records of a self-merge at nearly the same point, one is dropped.
void dropNearSelfDuplicates(Records& out)
{
    const double near = kNearPointsInches * sm_in;
    std::vector<bool> marked(out.size(), false);
    int lastPassedKind = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (marked[i])
            continue;
        for (std::size_t j = i + 1; j < out.size(); ++j) {
            if (marked[j] || out[i].loc.RoughDist(out[j].loc) >= near)
                continue;
            if (lastPassedKind != 0 && signOf(out[i].kind) == signOf(lastPassedKind)) {
                marked[i] = true;
                break;
            }
            marked[j] = true;
        }
        if (!marked[i])
            lastPassedKind = out[i].kind;
    }
    Records kept;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!marked[i])
            kept.push_back(out[i]);
    out.swap(kept);
}

// The first entry of each run of entries and the last exit of each run of exits.
std::vector<std::size_t> listRunEnds(Records& out)
{
    enum class State
    {
        Empty,
        Inside,
        Outside
    };
    State state = State::Empty;
    std::vector<std::size_t> listed;
    for (std::size_t r = 0; r < out.size(); ++r) {
        if (out[r].kind != 1) {
            state = State::Outside;
            continue;
        }
        if (state == State::Empty) {
            listed.push_back(r);
            state = State::Inside;
        } else if (state == State::Outside) {
            listed.push_back(r - 1);
            listed.push_back(r);
            state = State::Inside;
        } else if (r + 2 < out.size() && out[r + 1].kind == -1 && out[r + 1].plin[0] == out[r].plin[0] &&
                   std::fabs(out[r + 1].dist - out[r].dist) <= kRepeatedEntryDist) {
            std::swap(out[r], out[r + 1]);
            state = State::Outside;
        }
    }
    if (state == State::Outside)
        listed.push_back(out.size() - 1);
    return listed;
}

double depth(const polyMerge& record)
{
    return std::min(outsideDistance(record.plin[0], record.loc), outsideDistance(record.plin[1], record.loc));
}

// Within each run, the crossing farthest inside its edges.
void chooseRobustly(const Records& out, std::vector<std::size_t>& listed)
{
    for (std::size_t& index : listed) {
        if (out[index].kind == 1) {
            for (std::size_t j = index + 1; j < out.size() && out[j].kind == 1; ++j)
                if (depth(out[j]) < depth(out[index]))
                    index = j;
        } else {
            for (std::size_t j = index; j > 0 && out[j - 1].kind == -1; --j)
                if (depth(out[j - 1]) < depth(out[index]))
                    index = j - 1;
        }
    }
}

void separateNearEnds(const Records& out, std::vector<std::size_t>& listed)
{
    if (out.size() <= 2 || listed.size() < 2)
        return;
    std::size_t& first = listed.front();
    std::size_t& last = listed.back();
    const double before = out[first].loc.RoughDist(out[last].loc);
    if (before >= kNearPointsInches * sm_in)
        return;
    if (last > 0 && out[last].kind < 0 && out[last - 1].kind < 0) {
        if (out[first].loc.RoughDist(out[last - 1].loc) > before)
            --last;
    } else if (first + 1 < out.size() && out[first].kind > 0 && out[first + 1].kind > 0) {
        if (out[first + 1].loc.RoughDist(out[last].loc) > before)
            ++first;
    }
}

bool coincide(const polyMerge& a, const polyMerge& b)
{
    return a.loc.RoughDist(b.loc) < kCoincidentPoints;
}

void removeAt(Records& records, std::size_t start)
{
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(start),
                  records.begin() + static_cast<std::ptrdiff_t>(start + 2));
}

// Neighbouring records at the same point are removed in pairs; a single record left over is the mark of a
// twist of a self-merge.
void removeCoincidentPairs(Records& records)
{
    std::size_t pos = 0;
    while (!records.empty() && pos < records.size()) {
        const std::size_t n = records.size();
        const std::size_t next = (pos + 1) % n;
        if (!coincide(records[pos], records[next])) {
            ++pos;
            continue;
        }
        if (n == 1) {
            markTwistLoc = records.front();
            records.clear();
        } else if (n == 4 && coincide(records[(pos + 2) % n], records[(pos + 3) % n])) {
            removeAt(records, next != n - 1 ? next : pos - 1);
        } else if (next == 0) {
            records[0] = records[n - 2];
            records.resize(n - 2);
        } else {
            removeAt(records, pos);
        }
    }
}

void cancelOpposites(Records& out)
{
    for (std::size_t k = 0; k < out.size(); ++k) {
        for (std::size_t l = k + 1; l < out.size() && out[k].kind != 0; ++l) {
            if (out[l].kind == -out[k].kind && std::fabs(out[l].loc.pGetx() - out[k].loc.pGetx()) < kCoincidentPoints &&
                out[l].loc.DistToLoc(out[k].loc) < kCoincidentPoints) {
                out[k].kind = 0;
                out[l].kind = 0;
            }
        }
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const polyMerge& r) { return r.kind == 0; }), out.end());
    if (out.size() < 2)
        out.clear();
}

} // namespace poly_merge_crossings_detail

void polyLine::rawIntersect(const polyLine& other, std::vector<polyMerge>& out) const
{
    out.clear();
    for (Line* edge : getLines()) {
        if (edge == nullptr)
            continue;
        for (Line* otherEdge : other.getLines())
            if (otherEdge != nullptr)
                edge->intersectCheck(*otherEdge, out);
    }
}

void polyLine::mergePoly(const polyLine* other, std::vector<polyMerge>& out)
{
    namespace detail = poly_merge_crossings_detail;
    markTwistLoc.kind = polyMerge::kNoRecord;
    if (other == nullptr) {
        error::MessagingSystem::control().notifyAssert(detail::kSourcePath, __LINE__, -1, "rS2 != NULL");
        out.clear();
        return;
    }
    rawIntersect(*other, out);
    if (out.empty())
        return;
    detail::dropDuplicates(out);
    detail::orderAlongEdges(out);
    if ((isClosed() || numEdges() > 1) && !detail::startAtEntry(out)) {
        out.clear();
        return;
    }
    detail::resolveTouches(out);
    if (other == this && out.size() != 2)
        detail::dropNearSelfDuplicates(out);
    if (out.empty())
        return;
    std::vector<std::size_t> listed = detail::listRunEnds(out);
    detail::chooseRobustly(out, listed);
    detail::separateNearEnds(out, listed);
    detail::Records chosen;
    for (std::size_t index : listed)
        chosen.push_back(out[index]);
    detail::removeCoincidentPairs(chosen);
    out.swap(chosen);
    detail::cancelOpposites(out);
}

unsigned polyLine::mergePoly(const polyLine* other, polyMerge* buffer, unsigned capacity)
{
    std::vector<polyMerge> records;
    mergePoly(other, records);
    if (records.size() > capacity)
        error::MessagingSystem::control().internalErrorDisplay(poly_merge_crossings_detail::kSourcePath, __LINE__,
                                                               kMergeBufferTooSmallError);
    const unsigned count = static_cast<unsigned>(std::min<std::size_t>(records.size(), capacity));
    if (buffer != nullptr)
        std::copy(records.begin(), records.begin() + count, buffer);
    return buffer != nullptr ? count : 0;
}

void polyLine::genCrossSupport(const CADObject& obj, std::vector<location>& points) const
{
    genPolyLineCrossSupport(*this, obj, points);
}
