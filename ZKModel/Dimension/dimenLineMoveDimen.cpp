// Temporary dimensions around a moved object: a line across the object between the nearest walls on either
// side, located with the caller's locate bits and reduced to the marks around the object.

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Dimension/DimensionBitIndex.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Interfaces/OpeningDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace dimen_line_move_dimen_detail {

constexpr double kReachFactor = 10.0;
constexpr double kRunBeyondFeet = 40.0;
constexpr double kExtraLimitInches = 2.0;
constexpr double kSameDistanceFactor = 10000.0;
constexpr double kCrossingTolerance = 0.01;
// A wall mark counts as a mark on the opening's wall within this many half thicknesses of the marked wall.
constexpr double kNearWallHalfThicknesses = 1.2;

const OpeningDLLInterface* openingOf(const lobject* object)
{
    return dynamic_cast<const OpeningDLLInterface*>(object);
}

bool sameDistance(const dimenMark& a, const dimenMark& b)
{
    return isNearlyEqual(a.getDistance(), b.getDistance(), kSameDistanceFactor);
}

} // namespace dimen_line_move_dimen_detail

bool dimenLine::moveDimen(TrelmView& view, location at, vector dir, lobject* object, lobject* other,
                          std::list<dimenLine*>& out, const std::bitset<32>& locate, dimensionType kind, double limit,
                          bool flag)
{
    namespace detail = dimen_line_move_dimen_detail;
    std::array<location, 2> ends;
    findNearestWallLocs(at, dir, view, object, ends);
    const vector across = dir.unitVectLeft();
    const double reach = ((object != nullptr ? std::fabs(object->getObjectPVector().vec.getVectorLength()) : 0.0) + limit) * detail::kReachFactor;
    const location a = ends[0] + across * reach;
    const location b = ends[1] - across * reach;
    if (const OpeningDLLInterface* opening = detail::openingOf(object); opening != nullptr && opening->getOpeningKind() < 2)
        limit += opening->getDepth();
    const vector run = (b - a).unitVector();
    const vector shift = dir.unitVector() * limit;
    const location start = a - run * (detail::kRunBeyondFeet * sm_foot) + shift;
    const location end = b + run * (detail::kRunBeyondFeet * sm_foot) + shift;
    limit += detail::kExtraLimitInches * sm_in;

    basePlan* plan = view.getBasePlanPtr();
    if (plan == nullptr)
        NullPointerRaiser::Throw("_view.getBasePlanPtr()", __FILE__, __LINE__);
    const Surface surface = MakeEditSurfaceFactory::makeBasePlanEditSurface(plan);
    const location origin(0.0, 0.0);
    const Vector3 side(surface.fromParametric(origin), surface.fromParametric(origin + (end - start).unitVectLeft()));
    auto newDimen = std::make_unique<dimenLine>(side, surface.fromParametric(start), surface.fromParametric(end), limit,
                                                plan, view, kind);
    newDimen->setType(kTemporary);
    newDimen->loadDimension(view, locate, kind);
    if (auto* dimensionable = dynamic_cast<DimensionableInterface*>(object)) {
        ZK_THROW_IF_NULL(newDimen->getBasePlanPtr());
        const DimensionDefaultsLookup::LocateOverride ownBits(newDimen->getReferencedDimensionDefault(),
                                                              static_cast<std::uint32_t>(locate.to_ulong()));
        dimensionable->loadPoints(*newDimen, view);
    }
    if (object != nullptr && detail::openingOf(object) == nullptr)
        newDimen->trimToNearest(*object, other, flag);
    newDimen->processMarks(view, 1);
    if (newDimen->dMark.size() < 2)
        return false;
    const int first = newDimen->reduceMarksAround(object, locate);
    if (first < 0)
        return false;
    out.push_front(newDimen.release());
    dimenLine& shown = *out.front();
    for (std::size_t i = 0; i < shown.dMark.size(); ++i) {
        dimenMark& mark = shown.dMark[i];
        const auto index = static_cast<int>(i);
        mark.setMoving(index == first || (index == first + 1 && mark.getMarkedObjectOwner() == object));
    }
    shown.updateDimenLine(false, true);
    return true;
}

int dimenLine::reduceMarksAround(const lobject* object, const std::bitset<32>& locate)
{
    namespace detail = dimen_line_move_dimen_detail;
    const auto onObject = [object](const dimenMark& mark) { return mark.getMarkedObjectOwner() == object; };
    const auto firstOn = std::find_if(dMark.begin(), dMark.end(), onObject);
    if (firstOn == dMark.end())
        return -1;
    int first = static_cast<int>(firstOn - dMark.begin());
    const auto nextOn = std::find_if(firstOn + 1, dMark.end(), onObject);
    int last = nextOn != dMark.end() ? static_cast<int>(nextOn - dMark.begin()) : first;
    while (first < last) {
        if (detail::sameDistance(dMark[static_cast<std::size_t>(last)], dMark[static_cast<std::size_t>(last - 1)])) {
            std::swap(dMark[static_cast<std::size_t>(last)], dMark[static_cast<std::size_t>(last - 1)]);
            --last;
        } else if (detail::sameDistance(dMark[static_cast<std::size_t>(first)], dMark[static_cast<std::size_t>(first + 1)])) {
            std::swap(dMark[static_cast<std::size_t>(first)], dMark[static_cast<std::size_t>(first + 1)]);
            ++first;
        } else {
            break;
        }
    }
    const OpeningDLLInterface* opening = detail::openingOf(object);
    if (opening == nullptr)
        return first;
    WallDLLInterface* wall = opening->getOpeningWall();
    if (wall == nullptr)
        return -1;
    const bool wallSearch = locate.test(kLocateWallOptionsFirst + 2) && !locate.test(kLocateSuppressWallWidths);
    const int before = wallMarkBeside(*wall, first, -1, wallSearch);
    const int after = wallMarkBeside(*wall, last, static_cast<int>(dMark.size()), wallSearch);
    const dimenMark* objectFirst = &dMark[static_cast<std::size_t>(first)];
    MarkList kept;
    if (before >= 0)
        kept.push_back(dMark[static_cast<std::size_t>(before)]);
    for (int i = first; i <= last; ++i)
        if (dynamic_cast<const WallDLLInterface*>(dMark[static_cast<std::size_t>(i)].getMarkedObject()) == nullptr)
            kept.push_back(dMark[static_cast<std::size_t>(i)]);
    if (after >= 0)
        kept.push_back(dMark[static_cast<std::size_t>(after)]);
    const double objectDistance = objectFirst->getDistance();
    dMark = std::move(kept);
    sortMarks();
    const auto found = std::find_if(dMark.begin(), dMark.end(), [&](const dimenMark& mark) {
        return onObject(mark) && mark.getDistance() == objectDistance;
    });
    return found != dMark.end() ? static_cast<int>(found - dMark.begin()) : -1;
}

int dimenLine::wallMarkBeside(WallDLLInterface& wall, int from, int to, bool wallSearch) const
{
    namespace detail = dimen_line_move_dimen_detail;
    const int step = to > from ? 1 : -1;
    if (from + step == to)
        return -1;
    int found = -1;
    if (wallSearch) {
        const int hit = findMarkOnWall(from + step, to, wall);
        found = hit != to ? hit : -1;
    } else {
        const pvector flat = getViewParametricPVector();
        for (int i = from + step; i != to && found < 0; i += step) {
            const auto* marked = dynamic_cast<const WallDLLInterface*>(dMark[static_cast<std::size_t>(i)].getMarkedObject());
            if (marked == nullptr)
                continue;
            const std::optional<location> crossing = marked->crossingWith(flat, detail::kCrossingTolerance, false);
            const bool crosses = crossing && marked->acceptsCrossing(*crossing);
            const bool nearWall = std::fabs(wall.distanceToSide(getRefLocation(i))) <
                                  detail::kNearWallHalfThicknesses * marked->getThickness() / 2.0;
            if (crosses || nearWall)
                found = i;
        }
    }
    if (found >= 0 && detail::sameDistance(dMark[static_cast<std::size_t>(found)], dMark[static_cast<std::size_t>(from)]))
        return -1;
    return found;
}
