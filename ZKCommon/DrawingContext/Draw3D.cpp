#include "ZKCommon/DrawingContext/Draw3D.h"

#include <cmath>
#include <optional>
#include <utility>

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/devTrans.h"

namespace draw3d_detail {

constexpr int kCircleEdges = 36;
constexpr double kArcStep = M_PI / 64.0;
constexpr double kAlongViewLimit = 0.99;

const devTrans& defaultConversion()
{
    static const devTrans identity;
    return identity;
}

} // namespace draw3d_detail

const genTrans& Draw3D::getConv() const
{
    return mContext.getUseViewTransform() ? mContext.getViewConv() : draw3d_detail::defaultConversion();
}

const devTrans& Draw3D::get2DConv() const
{
    return mContext.getUseViewTransform() ? mContext.getView2DConv() : draw3d_detail::defaultConversion();
}

location Draw3D::from3Dto2D(const Location3& point) const
{
    if (!mContext.getUseViewTransform())
        return location(point.getX(), point.getY());
    const Location3 planPoint = get2DConv().toLog(getConv().toDev(point));
    return location(planPoint.getX(), planPoint.getY());
}

void Draw3D::drawLine3D(const Location3& from, const Location3& to)
{
    Location3 start = from;
    Location3 end = to;
    if (getConv().clipToFrontClippingPlane(start, end))
        return;
    mContext.drawLine2D(from3Dto2D(start), from3Dto2D(end));
}

bool Draw3D::isViewAlongVector(const Vector3& direction) const
{
    const genTrans& conversion = getConv();
    if (conversion.isPerspective())
        return false;
    return std::fabs(conversion.toDev(direction).unitVector().getDZ()) > draw3d_detail::kAlongViewLimit;
}

bool Draw3D::isViewAlongVector(const Vector3& direction)
{
    return std::as_const(*this).isViewAlongVector(direction);
}

void Draw3D::drawCircle(const Location3& centre, const Vector3& u, const Vector3& v, double radius)
{
    const auto pointAt = [&](int k) {
        const double angle = k * M_PI / 18.0;
        return centre + radius * (u * std::cos(angle) + v * std::sin(angle));
    };
    for (int k = 0; k < draw3d_detail::kCircleEdges; ++k)
        drawLine3D(pointAt(k), pointAt((k + 1) % draw3d_detail::kCircleEdges));
}

void Draw3D::drawArc3D(const Location3& centre, const Vector3& normal, double radius, const Location3& start,
                       const Location3& end)
{
    const Vector3 a = (start - centre).unitVector();
    const Vector3 b = cross(normal, a);
    const Vector3 t = (end - centre).unitVector();
    double sweep = std::atan2(dot(t, b), dot(t, a));
    if (sweep < 0.0)
        sweep += 2.0 * M_PI;
    const int segments = std::max(1, int(sweep / draw3d_detail::kArcStep));
    const double step = sweep / segments;
    Location3 previous = start;
    for (int i = 1; i < segments; ++i)
    {
        const Location3 next = centre + radius * (a * std::cos(i * step) + b * std::sin(i * step));
        drawLine3D(previous, next);
        previous = next;
    }
    drawLine3D(previous, end);
}

void Draw3D::polygon3D(const std::vector<Location3>& points)
{
    if (points.empty())
        return;
    const genTrans& conversion = getConv();
    std::vector<location> outline;
    std::optional<Location3> pendingEnd;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        Location3 start = points[i - 1];
        Location3 end = points[i];
        if (!conversion.clipToFrontClippingPlane(start, end))
        {
            outline.push_back(from3Dto2D(start));
            pendingEnd = end;
        }
        else if (pendingEnd)
        {
            outline.push_back(from3Dto2D(*pendingEnd));
            pendingEnd.reset();
        }
    }
    if (pendingEnd)
        outline.push_back(from3Dto2D(*pendingEnd));
    Location3 closingStart = points.back();
    Location3 closingEnd = points.front();
    if (!conversion.clipToFrontClippingPlane(closingStart, closingEnd))
        outline.push_back(from3Dto2D(closingStart));
    mContext.polygon(outline);
}

void Draw3D::drawXORHighlightFill(const std::vector<Location3>& points, const RGBColor& lineColour,
                                  const RGBColor& fillColour)
{
    drawingContext::brushSelector brush(mContext, fillColour);
    drawingContext::penSelector pen(mContext, gdi::PS_SOLID, 0, lineColour);
    polygon3D(points);
}
