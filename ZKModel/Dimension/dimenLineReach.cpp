// Hit tests of a dimension line: whether it reaches a point or an edge closely enough to be moved onto it,
// what part of it a point touches, which number or segment lies nearest, and which lines of a view lie under
// a point.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineBox2.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace dimen_line_reach_detail {

constexpr double kPerpendicularTolerance = 0.0001;

} // namespace dimen_line_reach_detail

double dimenLine::reachDistance(const devTrans& view) const
{
    const double scale = view.devOvrLog();
    const double reach = scale > 0.0 ? reachPixels / scale : static_cast<double>(reachPixels);
    return std::min({reach, static_cast<double>(sm_foot), getVectorLength() / 4.0});
}

bool dimenLine::reaches(const devTrans& view, const location& point) const
{
    const pvector flat = getViewParametricPVector();
    std::int16_t nearerEnd = 0;
    if (flat.distAlong2(nearerEnd, point) > reachDistance(view))
        return false;
    return std::fabs(distanceToSide(point)) <= std::min(2.0 * getVectorLength(), fDimenLimit);
}

bool dimenLine::reaches(const devTrans& view, const pvector& edge) const
{
    if (!perpenTo(edge.vec, dimen_line_reach_detail::kPerpendicularTolerance))
        return false;
    const pvector flat = getViewParametricPVector();
    std::int16_t nearerEnd = 0;
    if (flat.distAlong2(nearerEnd, edge.start) > reachDistance(view))
        return false;
    return edge.distAlong2(nearerEnd, flat.start) <= std::min(2.0 * getVectorLength(), fDimenLimit);
}

dimenLine::part dimenLine::findPart(basePlan* plan, const TrelmView* view, const location& p, double& dist) const
{
    double tolerance = ApplicationStates::getSnapDistance();
    const devTrans plain;
    const devTrans& transform = view != nullptr ? view->getView2DConv() : plain;
    basePlan* const owner = getBasePlanPtr() != nullptr ? getBasePlanPtr() : plan;
    dist = std::numeric_limits<double>::max();
    part found = kNoPart;
    const auto hit = [&](bool near, double d, part kind) {
        if (near) {
            tolerance = d;
            dist = d;
            found = kind;
        }
    };
    double d = 0.0;
    for (const dimenMark& mark : dMark) {
        pvector extension;
        mark.getPVector(owner, transform, *this, extension);
        hit(extension.isNear(p, tolerance, d), d, kExtensionPart);
    }
    if (found != kNoPart)
        return found;
    if (owner != nullptr) {
        forEachNumberBox(owner, transform, [&](unsigned, const box2& first, const box2& second) {
            hit(first.isNear(p, tolerance, d), d, kNumberPart);
            hit(second.isNear(p, tolerance, d), d, kNumberPart);
        });
        if (found != kNoPart)
            return found;
    }
    if (dMark.empty())
        return kNoPart;
    const pvector piece(locAlong(dMark.front().getDistance(), 0), locAlong(dMark.back().getDistance(), 0));
    hit(piece.isNear(p, tolerance, d), d, kLinePart);
    return found;
}

void dimenLine::findObject(const FindInfoParameters& parameters, FindInfoResult& result) const
{
    double dist = 0.0;
    if (findPart(parameters.mPlan, parameters.mView, parameters.mLocation, dist) != kNoPart)
        result.mDistance = dist;
}

void dimenLine::findDims(TrelmView* view, const location& p, std::vector<std::pair<dimenLine*, part>>& found, bool all)
{
    found.clear();
    basePlan* plan = view != nullptr ? view->getBasePlanPtr() : nullptr;
    if (plan == nullptr)
        return;
    for (dimenLine* line : plan->getDimList()) {
        if (line == nullptr || (!all && line->isDimDisp(view) == 0) ||
            !TrelmViewDLLInterface::viewShowsObject(*view, line))
            continue;
        double dist = 0.0;
        const part touched = line->findPart(line->getBasePlanPtr(), view, p, dist);
        if (touched != kNoPart)
            found.emplace_back(line, touched);
    }
}

int dimenLine::getLabelIndexNear(const devTrans& t, const location& p) const
{
    if (dMark.size() < 2)
        return 0;
    double best = std::numeric_limits<double>::max();
    int nearest = 0;
    forEachNumberBox(ownerPlan, t, [&](unsigned segment, const box2& first, const box2&) {
        double d = 0.0;
        if (first.isNear(p, best, d)) {
            best = d;
            nearest = static_cast<int>(segment);
        }
    });
    return nearest;
}

void dimenLine::forEachNumberBox(basePlan* plan, const devTrans& t,
                                 const std::function<void(unsigned, const box2&, const box2&)>& function) const
{
    for (unsigned i = 1; i < dMark.size(); ++i) {
        if (isBlankSegment(i - 1))
            continue;
        box2 first;
        box2 second;
        setupTextBox(plan, t, i, first, second);
        function(i - 1, first, second);
    }
}

int dimenLine::getSegmentIndex(const location& p) const
{
    if (dMark.size() < 2)
        return -1;
    const double along = getViewParametricPVector().distAlong(0, p);
    int segment = -1;
    for (std::size_t i = 1; i < dMark.size(); ++i)
        if (dMark[i - 1].getDistance() <= along && along <= dMark[i].getDistance())
            segment = static_cast<int>(i) - 1;
    return segment;
}
