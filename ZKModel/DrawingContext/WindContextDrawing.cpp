// windContext: the primitives drawn on the device.
#include "ZKModel/DrawingContext/WindContext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ZKCommon/DrawingContext/GDI3DContext.h"
#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Pattern/GDIPatternTarget.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/DrawingContext/WindowDrawingHooks.h"
#include "ZKModel/Pattern/PaintPattern.h"
#include "ZKModel/Pattern/PlanPatternTable.h"

namespace wind_context_drawing_detail {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSmallestRadius = 1e-20;
// Scales of a view whose ratio is further than this from 1 draw circles as polygons.
constexpr double kUniformScaleTolerance = 0.05;
constexpr int kCirclePoints = 36;
constexpr unsigned kEllipsePoints = 100;
constexpr double kAlignmentAngleShift = 0.00001;
constexpr double kSmallestHatchSpacing = 0.001;
constexpr short kFirstFilePattern = 20;
constexpr short kSolidPattern = 1;
constexpr short kFirstHatchPattern = 2;
constexpr short kSolidBrushFlag = 1;
constexpr short kColourBackgroundFlag = 4;

tPoint<double> devicePointOf(const location& point)
{
    return tPoint<double>{point.pGetx(), point.pGety()};
}

std::int32_t rounded(double value)
{
    return static_cast<std::int32_t>(std::lround(value));
}

// Degrees in [0, 360).
double normalizedDegrees(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0 ? reduced + 360.0 : reduced;
}

location pointOnCircle(const location& centre, double radius, double radians)
{
    return location(centre.pGetx() + radius * std::cos(radians), centre.pGety() + radius * std::sin(radians));
}

// 36 points of the circle, the first at its top, each next one turned 10 degrees counter-clockwise.
std::vector<location> circlePolygon(const location& centre, double radius)
{
    std::vector<location> points;
    for (int index = 0; index < kCirclePoints; ++index)
        points.push_back(pointOnCircle(centre, radius, kPi / 2 + index * 2 * kPi / kCirclePoints));
    return points;
}

bool isUniform(const devTrans& transform)
{
    const double scaleY = transform.getScaleY();
    if (scaleY == 0)
        return false;
    return std::fabs(1.0 - std::fabs(transform.getScaleX() / scaleY)) <= kUniformScaleTolerance;
}

// The hatch's plan points are mirrored in x for the patterns 4 and 5 and for angles off the horizontal.
double hatchMirror(short patternType, double angle)
{
    const bool offHorizontal = std::fabs(std::remainder(angle, 180.0)) > 0.0001;
    return patternType == 4 || patternType == 5 || offHorizontal ? -1.0 : 1.0;
}

} // namespace wind_context_drawing_detail

// ---- Lines

void windContext::drawLine(const location& from, const location& to)
{
    namespace detail = wind_context_drawing_detail;
    tPoint<double> p = detail::devicePointOf(toDevice(from));
    tPoint<double> q = detail::devicePointOf(toDevice(to));
    const tRect<double> clip = getDeviceClipRect();
    if (!getUseLineWeights() && !clipTodRect(p, q, clip))
        return;
    if (mLinePatternAlign) {
        if (trivialReject(p, q, clip))
            return;
        // Every segment of a line pattern runs leftward, so that the pattern's phase lines up.
        const double degrees =
            detail::normalizedDegrees(std::atan2(q.y - p.y, q.x - p.x) * 180.0 / detail::kPi) - detail::kAlignmentAngleShift;
        if (degrees < 90.0 || degrees > 270.0)
            std::swap(p, q);
    }
    deviceLine(p, q, false, false, false);
}

void windContext::deviceLine(const tPoint<double>& from, const tPoint<double>& to)
{
    tPoint<double> p = from;
    tPoint<double> q = to;
    deviceLine(p, q, false, false, false);
}

void windContext::drawPlainSegment(tPoint<double> from, tPoint<double> to)
{
    namespace detail = wind_context_drawing_detail;
    HDC device = getLegacyDC();
    if (device == nullptr || !clipTodRect(from, to, getDeviceClipRect()))
        return;
    const POINT first{detail::rounded(from.x), detail::rounded(from.y)};
    POINT last{detail::rounded(to.x), detail::rounded(to.y)};
    // The end pixel of a line is not drawn: a segment within one pixel is drawn one pixel long.
    if (first.x == last.x && first.y == last.y)
        last.x += 1;
    device->moveToEx(first.x, first.y, nullptr);
    device->lineTo(last.x, last.y);
}

void windContext::drawOutline(const std::vector<location>& points, bool closed)
{
    for (std::size_t index = 0; index + 1 < points.size(); ++index)
        drawLine(points[index], points[index + 1]);
    if (closed && points.size() > 1)
        drawLine(points.back(), points.front());
}

// ---- Arcs, circles and ellipses

void windContext::drawArc(const location& centre, double radius, const location& start, const location& end,
                          bool clockwise)
{
    if (radius < wind_context_drawing_detail::kSmallestRadius) {
        drawLine(start, end);
        return;
    }
    drawArcThroughRenderer(centre, radius, start, end, !clockwise);
}

void windContext::drawCircle(const location& centre, double radius, short fillType, RGBColor fillColour, short spacing,
                             short angle, short fillStyle, unsigned short fillWeight)
{
    namespace detail = wind_context_drawing_detail;
    if (radius < detail::kSmallestRadius)
        return;
    const bool uniform = detail::isUniform(getDevTrans());
    std::vector<location> polygon36;
    if (fillType != 0 || !uniform) {
        polygon36 = detail::circlePolygon(centre, radius);
        if (fillType != 0)
            cadFillPoly(*this, polygon36.data(), detail::kCirclePoints, static_cast<unsigned short>(fillType), fillColour,
                        spacing * sm_frac, angle, fillStyle, fillWeight);
    }
    NullBrushSelector noFill(*this);
    drawCircleOutline(centre, radius, uniform ? std::vector<location>{} : polygon36);
}

void windContext::drawCircleOutline(const location& centre, double radius, const std::vector<location>& polygon36)
{
    namespace detail = wind_context_drawing_detail;
    if (!polygon36.empty()) {
        drawOutline(polygon36, true);
        return;
    }
    const location top(centre.pGetx(), centre.pGety() + radius);
    const location bottom(centre.pGetx(), centre.pGety() - radius);
    if (getLineStyle() != 0) {
        drawArcThroughRenderer(centre, radius, top, bottom, true);
        drawArcThroughRenderer(centre, radius, bottom, top, true);
        return;
    }
    HDC device = getLegacyDC();
    if (device == nullptr)
        return;
    const location middle = toDevice(centre);
    const double deviceRadius = radius * getDevTrans().devOvrLog();
    const RECT box{detail::rounded(middle.pGetx() - deviceRadius), detail::rounded(middle.pGety() - deviceRadius),
                   detail::rounded(middle.pGetx() + deviceRadius), detail::rounded(middle.pGety() + deviceRadius)};
    const POINT topOfCircle{detail::rounded(middle.pGetx()), box.top};
    device->arc(box, topOfCircle, topOfCircle);
}

void windContext::drawEllipse(const EllipseC& ellipse)
{
    const WindowDrawingHooks& hooks = windowDrawingHooks();
    if (!hooks.ellipseOutline)
        return;
    const std::vector<location> outline = hooks.ellipseOutline(ellipse, wind_context_drawing_detail::kEllipsePoints);
    if (outline.empty())
        return;
    if (!isMoving() && !isRefDisplaySimple() && hooks.ellipseFill) {
        if (const FillObject* fill = hooks.ellipseFill(ellipse))
            cadFillPoly(*this, outline, *fill);
    }
    drawOutline(outline, false);
}

// ---- Polygons and blocks

void windContext::polygon(const std::vector<location>& points)
{
    HDC device = getLegacyDC();
    if (device == nullptr || points.size() < 2)
        return;
    const std::vector<POINT> devicePoints = makeDevicePoints(points);
    device->polygon(devicePoints.data(), static_cast<int>(devicePoints.size()));
}

void windContext::insertBlock(cadBlockInst& block)
{
    block.drawBlock(*this, true);
}

// ---- Fill patterns

void windContext::paintPattern(const std::vector<location>& points, short patternType, double scale, double angle,
                               const RGBColor& colour, double lineSpacing, double lineOffset, short flags)
{
    namespace detail = wind_context_drawing_detail;
    if (isMoving() && patternType != detail::kSolidPattern) {
        drawOutline(points, true);
        return;
    }
    if (!isPatternIDValid(patternType))
        return;
    paintPatternBackground(points, patternType, colour, flags);
    paintHatch(points, patternType, scale, angle, lineSpacing, lineOffset, flags);
}

// Type 1 fills with the selected brush, or with a solid one when flags bit 0 is set; a hatch gets a solid
// background unless flags bit 0 is set. The solid brush has the colour with flags bit 2, else the background
// colour. No outline is drawn.
void windContext::paintPatternBackground(const std::vector<location>& points, short patternType,
                                         const RGBColor& colour, short flags)
{
    namespace detail = wind_context_drawing_detail;
    HDC device = getLegacyDC();
    if (device == nullptr || points.empty())
        return;
    nullPenSelector noOutline(*this);
    const bool solidFlag = (flags & detail::kSolidBrushFlag) != 0;
    if (patternType == detail::kSolidPattern && !solidFlag) {
        polygon(points);
        return;
    }
    if (patternType != detail::kSolidPattern && solidFlag)
        return;
    brushSelector fill(*this, (flags & detail::kColourBackgroundFlag) != 0 ? colour : getBackgroundColor());
    if (fill.getBrush() == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "hBrush != NULL");
    polygon(points);
}

void windContext::paintHatch(const std::vector<location>& points, short patternType, double scale, double angle,
                             double lineSpacing, double lineOffset, short flags)
{
    namespace detail = wind_context_drawing_detail;
    const double spacing = getPatternOffset(scale, patternType, flags);
    if (patternType < detail::kFirstHatchPattern || spacing <= detail::kSmallestHatchSpacing)
        return;
    const Document* document = getViewDocument();
    if (document == nullptr) {
        // Without a document there is no pattern table to read: the hatch is left out.
        error::assertionFailed(__FILE__, __LINE__, "NULL != pDoc");
        return;
    }
    const double mirror = detail::hatchMirror(patternType, angle);
    std::vector<Location3> corners;
    std::vector<Location3> planCorners;
    for (const location& point : points) {
        const location onDevice = toDevice(point);
        corners.emplace_back(0.0, onDevice.pGetx(), onDevice.pGety());
        planCorners.emplace_back(0.0, -mirror * point.pGetx(), -point.pGety());
    }
    const double turned = 360.0 - detail::normalizedDegrees(angle + 180.0);
    std::optional<pattern> hatch;
    getPattern(hatch, document, static_cast<int>(corners.size()), corners, patternType, spacing, spacing, turned,
               planCorners);
    if (!hatch)
        return;
    if (patternType >= detail::kFirstFilePattern) {
        if (const filePattern* entry = findPlanPatternEntry(document, patternType - detail::kFirstFilePattern))
            hatch->setFactor(entry->getScale() * spacing, 180.0 - angle);
    }
    hatch->setAxisSnap(false);
    hatch->setFlipY(false);
    GDI3DContext adapter(*this);
    GDIPatternTarget target(adapter);
    hatch->drawPatternDestructive(target, lineSpacing, lineOffset, false);
}
