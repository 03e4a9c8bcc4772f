// Editing a path section: dragging its sides and ends.

#include "source/Stairs/pathSection.h"

#include <algorithm>
#include <memory>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"

namespace path_section_edit_detail {

constexpr const char* kSource = "source/pathSection";
constexpr int kNoEndEdgeLine = 3262;
constexpr double kShortestEndInches = 6.0;
constexpr double kLongestEndFeet = 100.0;
// How closely a clamped end must match the requested location to be taken as it.
constexpr double kSameLocationPrecision = 1000.0;

} // namespace path_section_edit_detail

void pathSection::dragSide(int handle, const pvector& drag)
{
    const int side = handle & 1;
    const int edgeIndex = handle >> 1;
    Line sideLine;
    cirArc sideArc;
    const Line* const made =
        makeSideLine(side == 0 ? kSide0 : kSide1Reversed, &sideLine, &sideArc, edgeIndex);
    if (made == nullptr)
        return;
    resizeSide(side, -made->distanceToSide(drag.getLoc(1)));
}

void pathSection::resizeSide(int side, double delta)
{
    const std::vector<Line*> edges = occupiedEdges();
    if (side == kStartSide || side == kFinishSide) {
        if (edges.empty())
            return;
        const std::int16_t end = side == kStartSide ? 0 : 1;
        Line* const edge = end == 0 ? edges.front() : edges.back();
        edge->moveEndPoint(end, edge->locAlongC(-delta, end));
        return;
    }
    double newWidth = width + delta;
    if (newWidth < sm_foot) {
        delta = (width - sm_foot) * (delta < 0.0 ? -1.0 : 1.0);
        newWidth = sm_foot;
    }
    width = newWidth;
    concentric(side == 0 ? delta / 2.0 : -delta / 2.0);
}

location pathSection::clampedEndLocation(std::int16_t end) const
{
    using namespace path_section_edit_detail;
    const std::vector<Line*> edges = occupiedEdges();
    const Line* const cline = edges.empty() ? nullptr : (end == 0 ? edges.front() : edges.back());
    if (cline == nullptr)
        NullPointerRaiser::Throw("cline", kSource, kNoEndEdgeLine);
    const double walkLength = edgeWalkLength(cline);
    const double clamped = std::clamp(walkLength, kShortestEndInches * sm_in, kLongestEndFeet * sm_foot);
    const double pathLength = cline->getLineLength();
    const double scale = walkLength > 0.0 ? pathLength / walkLength : 1.0;
    return cline->locAlongC(-(clamped - walkLength) * scale, end);
}

void pathSection::moveEnd(const Surface& surface, short end, const location& target)
{
    polyLine::moveEnd(surface, end, target);
    const location clamped = clampedEndLocation(end == 0 ? 0 : 1);
    if (!clamped.isCloseTo(target, path_section_edit_detail::kSameLocationPrecision))
        polyLine::moveEnd(surface, end, clamped);
}
