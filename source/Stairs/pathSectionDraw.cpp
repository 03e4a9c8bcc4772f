// The plan drawing of a path section: its pieces over every edge, the direction arrow with its "UP" or "DN"
// label, and the section numbers shown while editing.

#include "source/Stairs/pathSection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/DrawNumber.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/ArrowHead.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Stairs/lineBox.h"

namespace path_section_draw_detail {

constexpr unsigned kUpText = 8042;
constexpr unsigned kDownText = 8043;
constexpr double kLabelAlongInches = 10.0;
constexpr double kShortPathInches = 16.0;
constexpr double kShortLabelShiftInches = 4.0;
constexpr double kShortShaftStartInches = 14.0;
constexpr double kShortShaftShiftInches = 2.0;
constexpr double kShaftStartInches = 22.0;
constexpr double kShaftEndGapInches = 16.0;
constexpr int kLongestShaftFeet = 8;
constexpr double kHeadOffsetInches = 7.0;
constexpr double kLabelSizeInches = 5.5;
constexpr unsigned char kHeadStyle = 27;
constexpr short kHeadSizeSteps = 7;
constexpr double kNumberHeightPixels = 12.0;
constexpr double kNoShift = 0.01;

// The colour and pen the plan gives the layer in the context; the layer's own without a plan.
struct Pen
{
    RGBColor colour = drawingContext::layerSelect::byLayerColor();
    std::uint16_t weight = drawingContext::kByLayer;
    std::uint16_t style = drawingContext::kByLayer;
};

Pen penOf(const basePlan* plan, const drawingContext& dc, LayerID layer)
{
    Pen pen;
    if (plan != nullptr)
        pen.colour = plan->getColor(dc, layer, pen.weight, pen.style);
    return pen;
}

} // namespace path_section_draw_detail

void pathSection::draw(drawingContext& dc)
{
    const bool plain = dc.isMoving() || dc.isRefDisplaySimple();
    for (Line* const edge : occupiedEdges()) {
        const lineBox* const box = edge->getLineBox();
        if (box == nullptr)
            continue;
        const std::unique_ptr<polyLine> piece(box->defStairSubsectionPoly(0.0));
        if (!plain)
            piece->setFillObject(getFillObject());
        piece->draw(dc);
    }
    if (drawsChainArrow() && !plain)
        drawArrow(dc);
    if (dc.isMoving())
        polyLine::draw(dc);
}

bool pathSection::drawsChainArrow() const
{
    if (!showArrow)
        return false;
    if ((!goesDown && order == 0) || (goesDown && order == topOrder))
        return true;
    const double shortPath = path_section_draw_detail::kShortPathInches * sm_in;
    if (!goesDown && order == 2)
        return findNetworkEnd(0, 1)->getLineLength() < shortPath;
    if (goesDown && topOrder == order + 2)
        return findNetworkEnd(1, 1)->getLineLength() < shortPath;
    return false;
}

void pathSection::drawArrow(drawingContext& dc) const
{
    using namespace path_section_draw_detail;
    const std::int16_t from = goesDown ? 1 : 0;
    const double length = getLineLength();
    location label = locAlongC(kLabelAlongInches * sm_in, from);
    vector direction;
    getDirectionAt(&direction, kLabelAlongInches * sm_in, from);
    double start = kShaftStartInches * sm_in;
    double shift = 0.0;
    if (length < kShortPathInches * sm_in) {
        label = label + direction.unitVectRight() * (kShortLabelShiftInches * sm_in);
        start = kShortShaftStartInches * sm_in;
        shift = (from == 1 ? kShortShaftShiftInches : -kShortShaftShiftInches) * sm_in;
    }
    const double end = std::min(start + kLongestShaftFeet * sm_foot, length - kShaftEndGapInches * sm_in);

    basePlan* const plan = getBasePlanPtr();
    const Pen pen = penOf(plan, dc, LayerID(-1));
    drawingContext::layerSelect select(dc, getRawLayerIndex(), pen.weight, pen.style, pen.colour);
    const std::string text = StringUtils::loadString(goesDown ? kDownText : kUpText);
    drawNum2(dc, label, text.c_str(), -kLabelSizeInches * sm_in, pen.colour);
    if (start < end)
        drawStretch(dc, start, end, from, shift);
    vector headDirection;
    getDirectionAt(&headDirection, end, from);
    ArrowHead::arrowHeadDraw(dc, plan, pvector(locAlongC(end + kHeadOffsetInches * sm_in, from), headDirection),
                             kHeadStyle, static_cast<short>(kHeadSizeSteps * sm_unit),
                             ColorInfo(dc.getBackgroundColor()), true);
}

void pathSection::drawStretch(drawingContext& dc, double from, double to, std::int16_t fromEnd, double shift) const
{
    const std::vector<Line*> edges = occupiedEdges();
    double edgeStart = 0.0;
    for (std::size_t n = 0; n < edges.size(); ++n) {
        const Line& edge = *edges[fromEnd == 1 ? edges.size() - 1 - n : n];
        const double edgeEnd = edgeStart + edge.getLineLength();
        const double a = std::max(from, edgeStart);
        const double b = std::min(edgeEnd, to);
        edgeStart = edgeEnd;
        if (a >= b)
            continue;
        location first = locAlongC(a, fromEnd);
        location second = locAlongC(b, fromEnd);
        if (std::abs(shift) > path_section_draw_detail::kNoShift) {
            vector direction;
            getDirectionAt(&direction, a, fromEnd);
            first = first + direction.unitVectRight() * shift;
            getDirectionAt(&direction, b, fromEnd);
            second = second + direction.unitVectRight() * shift;
        }
        const auto* const arc = dynamic_cast<const cirArc*>(&edge);
        if (arc == nullptr) {
            dc.drawLine(first, second);
            continue;
        }
        const bool turnsLeft = arc->runsCounterClockwise() != (fromEnd == 1);
        const double radius = arc->getArcRadius() + (turnsLeft ? -shift : shift);
        dc.drawArc(arc->getCenter(), radius, first, second, turnsLeft);
    }
}

void pathSection::drawSectionNumbers(drawingContext& dc) const
{
    int number = 1;
    for (const pathSection* section = findNetworkEnd(0, 0); section != nullptr; ++number) {
        section->drawEdgeNumbers(dc, number);
        section = dynamic_cast<const pathSection*>(section->getLandingAtEnd(1));
    }
}

void pathSection::drawEdgeNumbers(drawingContext& dc, int sectionNumber) const
{
    const std::vector<Line*> edges = occupiedEdges();
    const double height = dc.toLogicalDist(path_section_draw_detail::kNumberHeightPixels);
    const path_section_draw_detail::Pen pen = path_section_draw_detail::penOf(getBasePlanPtr(), dc, getRawLayerIndex());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        std::string text = std::to_string(sectionNumber);
        if (edges.size() > 1)
            text += "-" + std::to_string(i + 1);
        const Line& edge = *edges[i];
        const double along = edgeWalkLength(&edge) / 2.0;
        const auto* const arc = dynamic_cast<const cirArc*>(&edge);
        const location at = arc != nullptr ? arc->locAlongCC(along, width / 4.0, 0, 1)
                                           : edge.getPvector().locAlongCC(along, width / 4.0, 0, 1);
        drawNum2(dc, at, text.c_str(), -height, pen.colour);
    }
}
