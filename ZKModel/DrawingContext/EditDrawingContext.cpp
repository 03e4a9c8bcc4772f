#include "ZKModel/DrawingContext/EditDrawingContext.h"

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Shape/Surface.h"

namespace edit_drawing_context_detail {

constexpr short kClockwiseSide = 0;
constexpr short kCounterClockwiseSide = 1;

void joinInOrder(Draw3D& draw, const std::vector<Location3>& points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        draw.drawLine3D(points[i - 1], points[i]);
}

std::unique_ptr<Surface> copyOfEditSurface(const Edit& edit)
{
    std::optional<Surface> surface;
    edit.getEditSurface(surface);
    return surface ? std::make_unique<Surface>(*surface) : std::make_unique<Surface>();
}

} // namespace edit_drawing_context_detail

EditDrawingContext::EditDrawingContext(const windContext& source, const Surface& editSurface)
    : windContext(source), mSurface(std::make_unique<Surface>(editSurface))
{
}

EditDrawingContext::EditDrawingContext(const windContext& source, const Edit& edit)
    : windContext(source), mSurface(edit_drawing_context_detail::copyOfEditSurface(edit))
{
}

EditDrawingContext::~EditDrawingContext() = default;

const Surface& EditDrawingContext::getSurface() const
{
    return *mSurface;
}

void EditDrawingContext::setSurface(const Surface& surface)
{
    *mSurface = surface;
}

double EditDrawingContext::facetTolerance()
{
    const double pixelsPerUnit = getDevTrans().devOvrLog();
    return pixelsPerUnit > 0.0 ? 1.0 / pixelsPerUnit : 1.0;
}

void EditDrawingContext::appendBentPoints(const Line& line, std::vector<Location3>& points)
{
    mSurface->getFacetedPoints(line, facetTolerance(), points);
}

void EditDrawingContext::drawBent(const Line& line)
{
    std::vector<Location3> points;
    appendBentPoints(line, points);
    Draw3D draw(*this);
    edit_drawing_context_detail::joinInOrder(draw, points);
}

void EditDrawingContext::drawLine(const location& from, const location& to)
{
    if (getDraw2DOnly())
        drawLine2D(from, to);
    else
        drawBent(Line(pvector(from, to)));
}

void EditDrawingContext::drawLine2D(const location& from, const location& to)
{
    windContext::drawLine(from, to);
}

void EditDrawingContext::drawArc(const location& centre, double radius, const location& start, const location& end,
                                 bool clockwise)
{
    namespace detail = edit_drawing_context_detail;
    if (getDraw2DOnly()) {
        windContext::drawArc(centre, radius, start, end, clockwise);
        return;
    }
    cirArc arc;
    arc.setup(pvector(start, end), centre, clockwise ? detail::kClockwiseSide : detail::kCounterClockwiseSide);
    drawBent(arc);
}

void EditDrawingContext::drawCircle(const location& centre, double radius, short fillType, RGBColor fillColour,
                                    short spacing, short angle, short fillStyle, unsigned short fillWeight)
{
    if (getDraw2DOnly()) {
        windContext::drawCircle(centre, radius, fillType, fillColour, spacing, angle, fillStyle, fillWeight);
        return;
    }
    const location top(centre.pGetx(), centre.pGety() + radius);
    const location bottom(centre.pGetx(), centre.pGety() - radius);
    for (const bool clockwise : {false, true})
        drawArc(centre, radius, top, bottom, clockwise);
}

void EditDrawingContext::drawPolygon(const std::vector<location>& points)
{
    if (getDraw2DOnly()) {
        windContext::drawPolygon(points);
        return;
    }
    if (points.size() < 3) {
        if (!points.empty())
            drawLine(points.front(), points.back());
        return;
    }
    std::vector<Location3> bent;
    for (std::size_t i = 0; i < points.size(); ++i)
        appendBentPoints(Line(pvector(points[i], points[(i + 1) % points.size()])), bent);
    Draw3D(*this).polygon3D(bent);
}

void EditDrawingContext::paintPattern(const std::vector<location>& points, short patternType, double scale,
                                      double angle, const RGBColor& colour, double lineSpacing, double lineOffset,
                                      short flags)
{
    if (getDraw2DOnly())
        windContext::paintPattern(points, patternType, scale, angle, colour, lineSpacing, lineOffset, flags);
    else
        drawPolygon(points);
}

void EditDrawingContext::insertBlock(cadBlockInst& block)
{
    if (!getUseViewTransform())
        windContext::insertBlock(block);
}

void EditDrawingContext::drawText2D(const location& at, const std::string& text, double size, double width,
                                    text::HorizontalAlignment alignment)
{
    windContext::drawText(at, text, size, width, false, alignment, boost::none);
}

void EditDrawingContext::drawText(const location& at, const std::string& text, double size, double width,
                                  bool continuation, text::HorizontalAlignment alignment,
                                  boost::optional<const textObj&> textObject)
{
    if (getDraw2DOnly())
        windContext::drawText(at, text, size, width, continuation, alignment, textObject);
    else if (dynamic_cast<TrelmView*>(getViewPtr()) != nullptr)
        drawBentText(at, text, size, width, alignment);
}

void EditDrawingContext::drawBentText(const location& at, const std::string& text, double size, double width,
                                      text::HorizontalAlignment alignment)
{
    const fontclass* current = getCurrentFontClass();
    if (current == nullptr)
        return;
    const Location3 anchor = mSurface->fromParametric(at);
    location alongBaseline = at;
    alongBaseline += vector(current->getDirection().vGetx(), current->getDirection().vGety(), 1.0);
    const Location3 baselinePoint = mSurface->fromParametric(alongBaseline);
    if (!getViewConv().isValidLocation(anchor))
        return;
    const Draw3D draw(*this);
    const location start = draw.from3Dto2D(anchor);
    const vector direction(start, draw.from3Dto2D(baselinePoint));
    const fontclass onSurface(*this, current->getFont(), getROP2C(), &direction, current->getSize(),
                              current->getVerticalScale(), 0);
    drawText2D(start, text, size, width, alignment);
}

EditDrawingContext::DrawingSurfaceSelector::DrawingSurfaceSelector(EditDrawingContext& context,
                                                                   const Surface& surface)
    : mContext(context), mPrevious(std::make_unique<Surface>(context.getSurface()))
{
    mContext.setSurface(surface);
}

EditDrawingContext::DrawingSurfaceSelector::~DrawingSurfaceSelector()
{
    mContext.setSurface(*mPrevious);
}
