// Drawing a box in 2-D: its fill and diagonals, its outline, the highlight while it moves, and the batt
// insulation symbol.

#include <cmath>
#include <vector>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/Edit/EditHighlight.h"

namespace box_interface_drawing_detail {

constexpr double kArcsPerLength = 0.6;
constexpr double kArcsPerStep = 8.0;
// Boxes no wider than this, or not more than twice as long as wide, get the least number of arcs.
constexpr double kNarrowestCountedWidth = 0.01;
constexpr double kLeastLengthRatio = 2.0;
// Arcs are joined by straight lines while the gap between them across the box is wider than this.
constexpr double kLeastJoinGap = 0.01;
// An arc less than a device pixel across cannot be told from the outline.
constexpr double kSmallestArcPixels = 1.0;

// The number of arcs along the box (kept as a double: a long, thin box asks for millions).
double insulationArcCount(double length, double width)
{
    if (width > kNarrowestCountedWidth && length / width > kLeastLengthRatio)
        return kArcsPerStep * std::nearbyint(kArcsPerLength * length / width);
    return kArcsPerStep;
}

} // namespace box_interface_drawing_detail

void BoxInterface::draw(drawingContext& dc)
{
    drawFill(dc);
    drawOutline(dc, true);
}

void BoxInterface::drawFill(drawingContext& dc) const
{
    if (dc.isMoving())
        return;
    std::vector<location> outline;
    calcOutline(outline);
    if (!dc.isRefDisplaySimple())
        cadFillPoly(dc, outline, mFill);
    if (outline.size() == 4 && hasBoxFlag(drawDiagonals)) {
        dc.drawLine(outline[0], outline[2]);
        dc.drawLine(outline[1], outline[3]);
    }
}

void BoxInterface::drawOutline(drawingContext& dc, bool highlight) const
{
    std::vector<location> outline;
    calcOutline(outline);
    if (outline.empty())
        return;
    outline.push_back(outline.front());
    if (highlight && dc.isMoving()) {
        const RGBColor colour = selectionHighlightColor();
        drawXORHighlightFill(dc, outline, colour, colour);
    }
    if (!isOutlineShown())
        return;
    for (std::size_t i = 1; i < outline.size(); ++i)
        dc.drawLine(outline[i - 1], outline[i]);
}

void BoxInterface::drawInsul(drawingContext& dc) const
{
    namespace detail = box_interface_drawing_detail;
    const double length = getLength();
    const double margin = mWidth / 40.0;
    const double count = detail::insulationArcCount(length, mWidth);
    const double radius = (length - 2.0 * margin) / (2.0 * count - (count - 1.0) / 2.0);
    if (!(dc.toDeviceDist(radius) >= detail::kSmallestArcPixels)) {
        drawInsulStrip(dc);
        return;
    }
    const vector along = mAxis.vec.unitVector();
    const vector left = mAxis.vec.unitVectLeft();
    const location alongLeft = mAxis.start + left * (mWidth / 2.0) - left * (margin + radius) + along * margin;
    const location alongRight = mAxis.start - left * (mWidth / 2.0) + left * (margin + radius) + along * margin;
    const bool joined = mWidth - 2.0 * radius - margin > detail::kLeastJoinGap;
    const long arcs = static_cast<long>(count);
    location previousEnd;
    for (long i = 0; i < arcs; ++i) {
        const bool onLeft = i % 2 == 0;
        const location& base = onLeft ? alongLeft : alongRight;
        const double step = 1.5 * static_cast<double>(i);
        const location start = base + along * (step * radius);
        const location centre = base + along * (radius * (step + 1.0));
        const location end = base + along * (radius * (step + 2.0));
        dc.drawArc(centre, radius, start, end, onLeft);
        if (i > 0 && joined)
            dc.drawLine(previousEnd, start);
        previousEnd = end;
    }
}

void BoxInterface::drawInsulStrip(drawingContext& dc) const
{
    const std::array<location, 4> corners = getCornerLocs();
    for (std::size_t i = 0; i < corners.size(); ++i)
        dc.drawLine(corners[i], corners[(i + 1) % corners.size()]);
}
