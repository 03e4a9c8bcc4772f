// Turning the candidate marks a line collected into its marks: pruning, ordering, merging close candidates,
// and trimming the candidates around one object.
//
// processMarks(view, mode):
//   1. On lines that are not temporary, candidates on walls of the second dimension group give way when more
//      than one wall of the first group was found.
//   2. The candidates are ordered along the line; a first or last candidate that lies farther outside than its
//      neighbour is skipped; a line of kind kSuppressedA takes pairs of candidates on one object.
//   3. Candidates farther from the line than fDimenLimit are skipped. A candidate within the merge distance of
//      the previous mark either replaces it or is skipped (mode 0: a wall mark stays, a nearer one wins), or,
//      in mode 1, is kept beside it; a candidate before the previous mark goes in front of it.
//   4. With the defaults' fixProximity, the first mark keeps its distance to the line.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace dimen_line_locate_detail {

constexpr double kPairMergeInches = 0.5;
constexpr double kMergeDeviceUnits = 4.0;
constexpr double kLargestMergeInches = 2.99;
// A candidate this much farther from the line than the mark it meets gives way to it.
constexpr double kFartherSkip = 5.0;
constexpr int kKeptAfterObject = 2;

const WallDLLInterface* wallOf(const lobject* object)
{
    return dynamic_cast<const WallDLLInterface*>(object);
}

// On lines that are not temporary: the candidates on flagged walls go when more than one unflagged wall was
// found.
void dropSecondGroupWalls(dimenLine::MarkInfoList& candidates)
{
    std::vector<const WallDLLInterface*> firstGroup;
    for (const auto& info : candidates) {
        const WallDLLInterface* wall = info ? wallOf(info->getMarkedObject()) : nullptr;
        if (wall != nullptr && !wall->getDimensionGroupFlag() &&
            std::find(firstGroup.begin(), firstGroup.end(), wall) == firstGroup.end())
            firstGroup.push_back(wall);
    }
    if (firstGroup.size() <= 1)
        return;
    std::erase_if(candidates, [](const auto& info) {
        const WallDLLInterface* wall = info ? wallOf(info->getMarkedObject()) : nullptr;
        return wall != nullptr && wall->getDimensionGroupFlag();
    });
}

// Whether the candidate's object and the previous mark's object are walls; both must exist.
std::pair<bool, bool> wallsMet(const DimenMarkInfo& candidate, const dimenMark& previous)
{
    if (candidate.getMarkedObject() == nullptr)
        NullPointerRaiser::Throw("marks[from]->getMarkedObject()", __FILE__, __LINE__);
    if (previous.getMarkedObject() == nullptr)
        NullPointerRaiser::Throw("dMark[to-1].getMarkedObject()", __FILE__, __LINE__);
    return {wallOf(candidate.getMarkedObject()) != nullptr, wallOf(previous.getMarkedObject()) != nullptr};
}

} // namespace dimen_line_locate_detail

void dimenLine::pruneExcessMarks(const dimenLine& line, MarkInfoList& dimenMarks)
{
    ZK_THROW_UNLESS(dimenMarks.size() > 2);
    const pvector flat = line.getViewParametricPVector();
    std::stable_sort(dimenMarks.begin(), dimenMarks.end(), [&flat](const auto& a, const auto& b) {
        return std::fabs(flat.distanceToSide(a->getLocation())) < std::fabs(flat.distanceToSide(b->getLocation()));
    });
    dimenMarks.resize(dimenMarks.size() / 2);
}

void dimenLine::copyTempMarks(std::vector<DimenMarkInfo*>& out) const
{
    out.clear();
    for (const auto& info : markTemp)
        out.push_back(info.get());
}

void dimenLine::makeMarker(basePlan* plan, const location& at)
{
    Marker* const marker = createMarker(plan, at);
    setDimenMarkInfo(std::numeric_limits<double>::max(), marker, LegacyDimenMarkType(0));
}

bool dimenLine::processMarks(TrelmView& view, short mode)
{
    namespace detail = dimen_line_locate_detail;
    if (!isTemporary())
        detail::dropSecondGroupWalls(markTemp);
    if (markTemp.size() < 2)
        return false;
    std::vector<DimenMarkInfo*> infos;
    copyTempMarks(infos);
    std::stable_sort(infos.begin(), infos.end(),
                     [this](const DimenMarkInfo* a, const DimenMarkInfo* b) { return markInfoCompare(a, b); });
    int first = 0;
    int last = static_cast<int>(infos.size()) - 1;
    if (!trimEndCandidates(infos, first, last))
        return false;
    if (mType == kSuppressedA && !candidatesPairUp(infos, first, last))
        return false;

    const double merge = mType == kSuppressedA
                             ? detail::kPairMergeInches * sm_in
                             : std::min(detail::kMergeDeviceUnits / view.getView2DConv().devOvrLog(),
                                        detail::kLargestMergeInches * sm_in);
    const pvector flat = getViewParametricPVector();
    dMark.assign(static_cast<std::size_t>(last - first + 1), dimenMark());
    std::size_t j = 0;
    const auto putBefore = [this, &j](dimenMark mark) {
        dMark[j] = dMark[j - 1];
        dMark[j - 1] = std::move(mark);
        ++j;
    };
    for (int from = first; from <= last; ++from) {
        const DimenMarkInfo& candidate = *infos[static_cast<std::size_t>(from)];
        const double side = std::fabs(flat.distanceToSide(candidate.getLocation()));
        if (side > fDimenLimit)
            continue;
        if (j == 0) {
            dMark[j++] = makeMarkFromInfo(candidate);
            continue;
        }
        const double a = flat.distAlong(0, candidate.getLocation()) - dMark[j - 1].getDistance();
        if (a < -merge) {
            putBefore(makeMarkFromInfo(candidate));
        } else if (a < merge) {
            const double f = side - std::fabs(dMark[j - 1].getDistToMark());
            const auto [w1, w2] = detail::wallsMet(candidate, dMark[j - 1]);
            if (mode != 1) {
                const bool skip = f > detail::kFartherSkip || (w2 && !w1) || (j == 1 && f >= -detail::kFartherSkip && (w2 || !w1));
                if (!skip)
                    dMark[j - 1] = makeMarkFromInfo(candidate);
            } else if ((j == 1 && w1 && !w2) || (from == last && w2 && !w1)) {
                putBefore(makeMarkFromInfo(candidate));
            } else {
                dMark[j++] = makeMarkFromInfo(candidate);
            }
        } else {
            dMark[j++] = makeMarkFromInfo(candidate);
        }
    }
    dMark.resize(j);
    markTemp.clear();
    if (dMark.size() >= 2) {
        if (getBasePlanPtr() == nullptr)
            error::MessagingSystem::control().notifyAssert(__FILE__, __LINE__, -1, "getBasePlanPtr() != NULL");
        const DimensionDefaultValues* defaults = getReferencedDimensionDefault();
        if (defaults != nullptr && defaults->fixProximity) {
            dMark.front().setProximityFixed(true);
            distToFixedMark = dMark.front().getDistToMark();
        }
    }
    return true;
}

dimenLine::InfoIterator dimenLine::findFirstMarkOnObject(const lobject& object)
{
    auto found = std::find_if(markTemp.begin(), markTemp.end(),
                              [&object](const auto& info) { return info && info->getOwnerOrMarked() == &object; });
    if (found == markTemp.end())
        return found;
    const auto before = found - markTemp.begin();
    if (before >= 2) {
        markTemp.erase(markTemp.begin(), found - 1);
        found = markTemp.begin() + 1;
    }
    return found;
}

void dimenLine::removeZeroLengthSegments(const lobject& object)
{
    const pvector flat = getViewParametricPVector();
    const auto along = [&flat](const DimenMarkInfo& info) { return flat.distAlong(0, info.getLocation()); };
    const auto side = [&flat](const DimenMarkInfo& info) { return std::fabs(flat.distanceToSide(info.getLocation())); };
    // The neighbour at `other` goes when it lies on the candidate's point and is not nearer the line.
    const auto dropsNeighbour = [&](std::size_t at, std::size_t other) {
        const DimenMarkInfo& candidate = *markTemp[at];
        const DimenMarkInfo& neighbour = *markTemp[other];
        return std::fabs(along(neighbour) - along(candidate)) < sm_frac && side(neighbour) >= side(candidate);
    };
    for (std::size_t i = 0; i < markTemp.size(); ++i) {
        if (!markTemp[i] || markTemp[i]->getOwnerOrMarked() != &object)
            continue;
        if (i > 0 && markTemp[i - 1] && dropsNeighbour(i, i - 1)) {
            markTemp.erase(markTemp.begin() + static_cast<std::ptrdiff_t>(i - 1));
            --i;
        }
        if (i + 1 < markTemp.size() && markTemp[i + 1] && dropsNeighbour(i, i + 1))
            markTemp.erase(markTemp.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
}

void dimenLine::trimToNearest(lobject& object, lobject* other, bool flag)
{
    namespace detail = dimen_line_locate_detail;
    std::stable_sort(markTemp.begin(), markTemp.end(),
                     [this](const auto& a, const auto& b) { return markInfoCompare(a.get(), b.get()); });
    removeZeroLengthSegments(object);
    const InfoIterator firstOnObject = findFirstMarkOnObject(object);
    if (firstOnObject == markTemp.end())
        return;
    const auto firstIndex = firstOnObject - markTemp.begin();
    const auto lastIndex = findLastMarkOnObject(firstOnObject, object) - markTemp.begin();
    auto keepTo = std::min<std::ptrdiff_t>(lastIndex + detail::kKeptAfterObject,
                                           static_cast<std::ptrdiff_t>(markTemp.size()) - 1);
    auto keepFrom = std::max<std::ptrdiff_t>(firstIndex - 1, 0);
    if (flag && other != nullptr) {
        const InfoIterator edge = findMarkedEdge(markTemp.begin(), other);
        if (edge != markTemp.end()) {
            const auto edgeIndex = edge - markTemp.begin();
            if (edgeIndex > lastIndex)
                keepTo = edgeIndex;
            else if (edgeIndex < firstIndex)
                keepFrom = edgeIndex;
        }
    }
    markTemp.erase(markTemp.begin() + keepTo + 1, markTemp.end());
    markTemp.erase(markTemp.begin(), markTemp.begin() + keepFrom);
}
