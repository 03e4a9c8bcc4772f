// Drawing a whole extension line: its rays across the view, with grid ticks.

#include <cmath>
#include <optional>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKModel/Edit/SurfaceTransform.h"
#include "ZKModel/Edit/editGrid.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapDistance.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"

namespace extension_line_draw_detail {

// Borders whose crossing with the ray is flatter than this sine are ignored.
constexpr double kParallelSine = 0.01;
// Gaps between ticks below this many pixels draw no tick.
constexpr double kSmallestTickGap = 3.0;
// Below this gap ticks shrink with it.
constexpr double kFullTickGap = 10.0;

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

location along(location const& from, location const& to, double t)
{
    return location(from.pGetx() + t * (to.pGetx() - from.pGetx()), from.pGety() + t * (to.pGety() - from.pGety()));
}

// The segment a → f carried on to its farthest crossing ahead with the border lines of the rectangle, or f
// when f lies farther.
location extendToBorders(location const& a, location const& f, tRect<double> const& rect)
{
    const double dx = f.pGetx() - a.pGetx();
    const double dy = f.pGety() - a.pGety();
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return f;
    const location corners[4] = {location(rect.left, rect.top), location(rect.right, rect.top),
                                 location(rect.right, rect.bottom), location(rect.left, rect.bottom)};
    double farthest = 1.0;
    for (int i = 0; i < 4; ++i) {
        location const& p = corners[i];
        location const& q = corners[(i + 1) % 4];
        const double ex = q.pGetx() - p.pGetx();
        const double ey = q.pGety() - p.pGety();
        const double edge = std::hypot(ex, ey);
        const double denominator = cross(dx, dy, ex, ey);
        if (edge == 0.0 || std::fabs(denominator / (length * edge)) < kParallelSine)
            continue;
        const double t = cross(p.pGetx() - a.pGetx(), p.pGety() - a.pGety(), ex, ey) / denominator;
        farthest = std::max(farthest, t);
    }
    return along(a, f, farthest);
}

// Where the ray (anchor3D + t·d) ends on the device of a perspective view; none when the view is not one (or
// the ray runs parallel to the picture plane), so that the parallel rule applies.
std::optional<location> perspectiveFarEnd(genTrans const& view, location const& a, Location3 const& anchor3D,
                                          Vector3 const& d)
{
    auto const* perspective = dynamic_cast<devTrans3 const*>(&view);
    if (!perspective || !view.isPerspective())
        return std::nullopt;
    const Vector3 eyeToCentre = perspective->getEyeToCenterLog().getVector3();
    const double towards = dot(d, eyeToCentre);
    if (towards > 0.0) {
        // The ray runs away from the viewer: it vanishes where the eye point moved by d is seen.
        const Location3 eye = view.getViewVector(a).getLocation3();
        return SnapIndicatorDrawHelper::toDevice(view, eye + d);
    }
    if (towards == 0.0)
        return std::nullopt;
    // Towards the viewer: up to the picture plane through the point under a at device depth 0.
    const Location3 underA = view.toLog(Location3(a.pGetx(), a.pGety(), 0.0));
    const double t = dot(underA - anchor3D, eyeToCentre) / towards;
    return SnapIndicatorDrawHelper::toDevice(view, anchor3D + d * t);
}

void drawDeviceSegment(drawingContext& dc, location const& from, location const& to)
{
    dc.drawLine(dc.toLogical(from), dc.toLogical(to));
}

// Ticks across the visible part start → end of the ray through `anchor` (parametric) at `angle`, at whole
// multiples of the grid spacing from the anchor.
void drawGridTicks(drawingContext& dc, genTrans const& view, Surface const& surface, location const& anchor,
                   double angle, double spacing, location const& start, location const& end)
{
    const SurfaceTransform toSurface(view, surface);
    const double visible = std::hypot(end.pGetx() - start.pGetx(), end.pGety() - start.pGety());
    if (visible <= 0.0)
        return;
    bool startOk = false;
    bool endOk = false;
    const location first = toSurface.toLogical(start, startOk);
    const location last = toSurface.toLogical(along(start, end, (visible - 1.0) / visible), endOk);
    if (!startOk || !endOk)
        return;
    const double lx = last.pGetx() - first.pGetx();
    const double ly = last.pGety() - first.pGety();
    const double length = std::hypot(lx, ly);
    if (length <= 0.0)
        return;
    const double ux = lx / length, uy = ly / length;
    const location normalPoint = toSurface.toDevice(location(first.pGetx() - uy, first.pGety() + ux));
    const double mx0 = normalPoint.pGetx() - start.pGetx();
    const double my0 = normalPoint.pGety() - start.pGety();
    const double mLength = std::hypot(mx0, my0);
    if (mLength <= 0.0)
        return;
    const double mx = mx0 / mLength, my = my0 / mLength;
    const double d0 = (first.pGetx() - anchor.pGetx()) * std::cos(angle) + (first.pGety() - anchor.pGety()) * std::sin(angle);
    const double fullHalf = getSnapDistanceInPixels() / 2.0;
    location p = start;
    double previousGap = 0.0;
    for (double t = spacing - std::fmod(d0, spacing); t < length; t += spacing) {
        const location q = toSurface.toDevice(location(first.pGetx() + t * ux, first.pGety() + t * uy));
        const double gap = std::hypot(q.pGetx() - p.pGetx(), q.pGety() - p.pGety());
        if (gap >= kSmallestTickGap) {
            const double h = gap < kFullTickGap ? fullHalf * (gap - kSmallestTickGap) / 7.0 + 1.0 : fullHalf;
            drawDeviceSegment(dc, location(p.pGetx() + h * mx, p.pGety() + h * my),
                              location(p.pGetx() - h * mx, p.pGety() - h * my));
        } else if (gap <= previousGap) {
            break;
        }
        previousGap = gap;
        p = q;
    }
}

} // namespace extension_line_draw_detail

void SnappingExtensionLine::drawExtension(drawingContext& dc, genTrans const& view) const
{
    namespace detail = extension_line_draw_detail;
    Surface const& surface = getAnchorSurface();
    const location anchor = getAnchorParametric();
    const Location3 anchor3D = getAnchorPoint3D();
    const location a = SnapIndicatorDrawHelper::toDevice(view, anchor3D);
    const tRect<double> deviceRect = view.getDevRect();
    for (auto const& entry : mAngles) {
        const double angle = entry.first;
        const Location3 p1 =
            surface.fromParametric(location(anchor.pGetx() + std::cos(angle), anchor.pGety() + std::sin(angle)));
        const Vector3 d = p1 - anchor3D;
        location farEnd = a;
        if (const std::optional<location> vanishing = detail::perspectiveFarEnd(view, a, anchor3D, d))
            farEnd = *vanishing;
        else
            farEnd = detail::extendToBorders(a, SnapIndicatorDrawHelper::toDevice(view, p1), deviceRect);
        tPoint<double> start{a.pGetx(), a.pGety()};
        tPoint<double> end{farEnd.pGetx(), farEnd.pGety()};
        if (!clipTodRect(start, end, deviceRect))
            continue;
        const location visibleStart(start.x, start.y);
        const location visibleEnd(end.x, end.y);
        if (mGrid && mGrid->isSnapping() && mGrid->getLogicalSpacing() > editGrid::kSmallestSpacing)
            detail::drawGridTicks(dc, view, surface, anchor, angle, mGrid->getLogicalSpacing(), visibleStart,
                                  visibleEnd);
        detail::drawDeviceSegment(dc, visibleEnd, visibleStart);
    }
}
