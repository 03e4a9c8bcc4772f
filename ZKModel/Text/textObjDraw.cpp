// textObj: the text's origin and direction in a view, drawing (fill, lines of text, table grid, outline) and
// the bounds as the view shows them.

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Text/LevelInViewGuard.h"
#include "ZKModel/Text/textObj.h"

namespace text_obj_draw_detail {

// The two lines of a double grid line lie this many line heights apart.
constexpr double kDoubleLineGap = 0.06;
// A view matrix this close to no turn leaves a level text's direction alone.
constexpr double kNoTurnTolerance = 0.0001;

bool isMirrored(const devTrans& view)
{
    return view.getScaleX() < 0.0;
}

// The view's rotation in degrees as the text sees it (negated in a mirrored view).
double viewTurnDegrees(const devTrans& view)
{
    const double degrees = view.getToDevice().getRotDegrees();
    return isMirrored(view) ? -degrees : degrees;
}

// The direction reflected about the x axis.
vector reflectedAboutX(const vector& direction)
{
    return vector(direction.vGetx(), -direction.vGety(), direction.getVectorLength());
}

// A level text's direction turned by the turn of the view matrix (scale removed), unless there is none.
vector turnedByViewMatrix(vector direction, const devTrans& view)
{
    const transform toDevice = view.getToDevice();
    const double scale = view.getScaleX();
    const double cosine = toDevice[0][0] / scale;
    const double sine = toDevice[0][1] / scale;
    if (std::fabs(cosine - 1.0) >= kNoTurnTolerance || std::fabs(sine) >= kNoTurnTolerance)
        direction.rotate(std::atan2(sine, cosine));
    return direction;
}

} // namespace text_obj_draw_detail

vector textObj::textDirection() const
{
    return getObjectPVector().vec.unitVectLeft();
}

pvector textObj::getTextVect(double angleDeg, bool mirrored, int mode) const
{
    const location origin = getOrigin();
    if (!getLevelInView())
        return pvector(origin, textDirection());
    double turn = -angleDeg;
    if (mode != 0 && !mirrored) {
        turn -= 180.0;
        if (turn < -180.0)
            turn += 360.0;
    }
    const location centre = getCenter();
    vector fromCentre(centre, origin);
    fromCentre.rotateDeg(turn);
    vector direction = textDirection();
    if (mode == 0)
        direction.rotateDeg(-angleDeg);
    return pvector(centre + fromCentre, direction);
}

pvector textObj::getTextVect(const devTrans& view, int mode) const
{
    return getTextVect(text_obj_draw_detail::viewTurnDegrees(view), view.getAspect() < 0.0, mode);
}

// The box fill as the output shows it: a solid fill is white on output without colour and follows the
// context's colour swap; the box keeps its own fill.
void textObj::drawFillForOutput(drawingContext& dc)
{
    const FillObject savedFill = getFillObject();
    constexpr std::uint16_t kSolidFill = 1;
    if (getFillType() == kSolidFill) {
        const RGBColor colour = dc.getPrintInColor() ? getFillColorRgb() : RGBColor(255, 255, 255);
        setFillColor(dc.swapColor(colour));
    }
    {
        const LevelInViewGuard level(*this);
        drawFill(dc);
    }
    setFillObject(savedFill);
}

// Where table column `column` starts, from the left margin.
double textObj::columnStart(std::size_t column) const
{
    return column == 0 ? 0.0 : getCharWidthForTabStops() * getTabStop(column - 1);
}

void textObj::drawTextLine(drawingContext& dc, const location& at, const std::string& line, bool continuation,
                           const vector& direction) const
{
    const double size = std::fabs(getCharSize());
    const double available = availableWidth();
    const boost::optional<const textObj&> owner(*this);
    if (mNumTabs == 0) {
        dc.drawText(at, line, size, available, continuation, mAlignment, owner);
        return;
    }
    std::vector<std::string> columns;
    getTabColumns(line, columns);
    for (std::size_t j = 0; j < columns.size(); ++j) {
        const double start = columnStart(j);
        const double end = j + 1 == columns.size() ? available : columnStart(j + 1);
        dc.drawText(at + direction * start, columns[j], size, end - mRightMargin - (start + mLeftMargin),
                    continuation, mAlignment, owner);
    }
}

void textObj::draw(drawingContext& dc)
{
    namespace detail = text_obj_draw_detail;
    if (hasSizeFlag(kAutomaticWidth) || hasSizeFlag(kAutomaticHeight))
        expandToFit();
    if (!dc.exportLayerOverriden())
        drawFillForOutput(dc);
    const devTrans& view = dc.getDevTrans();
    const bool mirrored = detail::isMirrored(view);
    const bool moving = dc.isMoving();
    vector fontDirection = getTextVect(view, 1).vec;
    if (mirrored)
        fontDirection = detail::reflectedAboutX(fontDirection);
    if (mText.empty())
        return;
    if (!getLevelInView())
        fontDirection.rotateDeg(detail::viewTurnDegrees(view));
    const fontclass font(dc, getFontObj(), dc.getROP2C(), &fontDirection, -getCharSize(),
                         std::fabs(view.getScaleX()), 0);
    mViewRotation = view.getToDevice().getRotRadians();

    const pvector textVect = getTextVect(view, 1);
    vector direction = textVect.vec.unitVector();
    if (getLevelInView())
        direction = detail::turnedByViewMatrix(direction, view);
    if (mirrored)
        direction = -direction;
    const vector down = direction.unitVectRight();
    const vector lineAdvance = down * (mirrored ? -lineHeight() : lineHeight());
    const double width = getBoxWidth();
    location linePosition = textVect.start - direction * (width / 2.0 - mLeftMargin) + down * mTopMargin;
    dc.setTransparency(true);
    const location gridStart = textVect.start - direction * (width / 2.0);

    std::vector<std::string> lines;
    getLines(lines, &dc);
    const bool showGrid = moving || hasTextFlag(kShowTableGrid);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!moving) {
            const bool continuation = i > 0 && (mNumTabs == 0 || !drawsTableLinesAsFirst());
            if (i == 0 && mNumTabs != 0 && hasTextFlag(kTitleRow))
                dc.drawText(linePosition, lines[i], std::fabs(getCharSize()), availableWidth(), continuation,
                            text::HorizontalAlignment::center, boost::optional<const textObj&>(*this));
            else
                drawTextLine(dc, linePosition, lines[i], continuation, direction);
        }
        linePosition += lineAdvance;
        if (showGrid && mNumTabs != 0 && i > 0)
            horizGridLines(dc, static_cast<unsigned>(i), gridStart, direction, lineAdvance, width);
    }
    if (showGrid)
        drawTableFrame(dc, direction, lineAdvance, mirrored);
}

// The outline and the column lines, which start under the title row when there is one.
void textObj::drawTableFrame(drawingContext& dc, const vector& direction, const vector& lineAdvance, bool mirrored)
{
    const LevelInViewGuard level(*this);
    drawOutline(dc, true);
    const pvector side = getSide(mirrored ? 0 : 1);
    const location columnBottom = side.start;
    location columnTop = side.getLoc(ENDV);
    if (hasTextFlag(kTitleRow))
        columnTop += lineAdvance;
    for (std::size_t k = 0; k < mNumTabs; ++k) {
        const vector offset = direction * columnStart(k + 1);
        dc.drawLine(columnTop + offset, columnBottom + offset);
    }
}

void textObj::horizGridLines(drawingContext& dc, unsigned row, const location& gridStart, const vector& direction,
                             const vector& lineAdvance, double width) const
{
    if (!dc.isMoving() && !hasTextFlag(kShowTableGrid))
        return;
    const bool underHeading = hasTextFlag(kDoubleLineUnderHeader);
    const bool underTitle = hasTextFlag(kTitleRow);
    const bool doubled = (row == 1 && (underHeading || underTitle)) || (row == 2 && underHeading && underTitle);
    location from = gridStart + lineAdvance * static_cast<double>(row);
    if (doubled)
        from -= lineAdvance * (text_obj_draw_detail::kDoubleLineGap / 2.0);
    dc.drawLine(from, from + direction * width);
    if (!doubled)
        return;
    from += lineAdvance * text_obj_draw_detail::kDoubleLineGap;
    dc.drawLine(from, from + direction * width);
}

void textObj::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    const double height = isRoomLabel() ? 4.0 * getBoxHeight() : getBoxHeight();
    const double width = isRoomLabel() ? 2.0 * getBoxWidth() : getBoxWidth();
    const devTrans defaultView;
    const pvector textVect = getTextVect(view != nullptr ? view->getView2DConv() : defaultView, 0);
    const vector along = textVect.vec.unitVector();
    const vector halfAcross = along * (width / 2.0);
    const location top = textVect.start;
    const location bottom = top + along.unitVectRight() * height;
    for (const location& end : {top, bottom}) {
        box.include(end + halfAcross);
        box.include(end - halfAcross);
    }
    box.setZmin(0.0);
    box.setZmax(0.0);
}

void textObj::editDraw(EditDrawingContext& dc, Edit& edit)
{
    const EditDrawingContext::DrawingSurfaceSelector onEditSurface(dc, MakeEditSurface(*this, edit.getEditSurface()));
    draw(dc);
}
