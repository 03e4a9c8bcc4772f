// The back line of a profile outline.

#include <cmath>
#include <numbers>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace polyline_back_line_detail {

// 7.5 degrees in single precision.
constexpr double kUpwardTolerance = 0.13089981310886425;
constexpr double kParallelTolerance = 0.0001;

bool pointsUp(const Line& edge)
{
    return std::fabs(edge.getPvector().vec.angleRad() - std::numbers::pi / 2.0) <= kUpwardTolerance;
}

const Line* longestUpwardEdge(const polyLine& outline)
{
    const Line* best = nullptr;
    for (const Line* edge : outline.getLines())
        if (edge != nullptr && pointsUp(*edge) &&
            (best == nullptr || edge->chordLength() > best->chordLength()))
            best = edge;
    return best;
}

const Line* leftmostVerticalEdge(const polyLine& outline)
{
    const vector up(0.0, 1.0, 1.0);
    const Line* best = nullptr;
    for (const Line* edge : outline.getLines())
        if (edge != nullptr && edge->getPvector().vec.parallelTo(up, kParallelTolerance) &&
            (best == nullptr || edge->getLoc(ENDV).pGetx() <= best->getLoc(ENDV).pGetx()))
            best = edge;
    return best;
}

} // namespace polyline_back_line_detail

const Line* polyLine::getBackLine() const
{
    return isClosed() ? polyline_back_line_detail::longestUpwardEdge(*this)
                      : polyline_back_line_detail::leftmostVerticalEdge(*this);
}
