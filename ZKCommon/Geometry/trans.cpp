// The view transform base genTrans and the plan view transform devTrans.

#include "ZKCommon/Geometry/devTrans.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <wx/app.h>
#include <wx/display.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace view_transform_detail {

// Where reports of this file come from.
constexpr const char* kSourcePath = "ZKCommon\\Geometry\\trans";
constexpr long kZoomOutOfRangeId = 314030108;

// Stream versions at which the layout changed.
constexpr int kVersionWithDoubleExtents = 315;
constexpr int kVersionWithoutEightBytes = 1098;
constexpr int kVersionWithFlagsAfterHeader = 1262;
constexpr unsigned kDroppedBytesBefore1098 = 8;

// Sizes and scales below this (2^-52) count as none.
constexpr double kNoSize = std::numeric_limits<double>::epsilon();
// How far from the origin, in the caller's unit, the visible logical area may reach.
constexpr double kTemplateZoomReach = 5.0 * 32767.0;
// Bounds of a sound mapping.
constexpr double kLargestScale = 1e100;
constexpr double kLargestScaleRatio = 1e10;

template <class Stored>
double readAs(baseIOStream& stream)
{
    Stored value{};
    stream >> value;
    return static_cast<double>(value);
}

template <class Stored>
void readRectAs(baseIOStream& stream, tRect<double>& rect)
{
    rect.left = readAs<Stored>(stream);
    rect.top = readAs<Stored>(stream);
    rect.right = readAs<Stored>(stream);
    rect.bottom = readAs<Stored>(stream);
}

// Moves a pair of opposite edges apart by shift (together when shift is negative), whichever way round the
// pair is stored.
void spreadEdges(double& low, double& high, double shift)
{
    if (low <= high) {
        low -= shift;
        high += shift;
    } else {
        low += shift;
        high -= shift;
    }
}

tRect<double> mapRect(transform const& t, tRect<double> const& rect)
{
    const location topLeft = t * location(rect.left, rect.top);
    const location bottomRight = t * location(rect.right, rect.bottom);
    return {topLeft.pGetx(), topLeft.pGety(), bottomRight.pGetx(), bottomRight.pGety()};
}

tRect<double> toDoubleRect(tRect<std::int32_t> const& rect)
{
    return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
            static_cast<double>(rect.bottom)};
}

Vector3 mapVector3(transform const& t, Vector3 const& v)
{
    const vector mapped = t * v.tovector();
    return Vector3(mapped, v.getDZ());
}

std::int32_t roundToDevice(double coordinate)
{
    return static_cast<std::int32_t>(std::nearbyint(coordinate));
}

} // namespace view_transform_detail

// ---------------------------------------------------------------------------------------------------------
// genTrans

double genTrans::statAspect = -1.0;

void genTrans::setupStatAspect()
{
    if (wxTheApp == nullptr || !wxTheApp->IsGUI() || wxDisplay::GetCount() == 0)
        return;
    const wxSize pixelsPerInch = wxDisplay(0u).GetPPI();
    if (pixelsPerInch.GetWidth() > 0 && pixelsPerInch.GetHeight() > 0)
        statAspect = -static_cast<double>(pixelsPerInch.GetHeight()) / pixelsPerInch.GetWidth();
}

genTrans::genTrans() : xDev(1.0), yDev(1.0), aspect(statAspect), deviceExtents{0.0, 0.0, 1.0, 1.0} {}

genTrans::genTrans(double xd, double yd) : xDev(xd), yDev(yd), aspect(statAspect), deviceExtents{0.0, 0.0, xd, yd}
{
    if (xd == 0.0 || yd == 0.0)
        error::assertionFailed(view_transform_detail::kSourcePath, 14, "xd != 0 && yd != 0");
}

genTrans::~genTrans() = default;

baseIOStream& genTrans::read(baseIOStream& stream)
{
    using namespace view_transform_detail;
    Streamable::read(stream);
    if (stream.getVersion() >= kVersionWithDoubleExtents) {
        stream >> xDev >> yDev;
        readRectAs<double>(stream, deviceExtents);
    } else {
        xDev = readAs<std::int16_t>(stream);
        yDev = readAs<std::int16_t>(stream);
        readRectAs<std::int32_t>(stream, deviceExtents);
    }
    stream >> aspect;
    if (stream.getVersion() < kVersionWithFlagsAfterHeader) {
        std::int16_t oldFlags = 0;
        stream >> oldFlags;
        readFlags(oldFlags);
    }
    return stream;
}

baseIOStream& genTrans::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream << xDev << yDev;
    stream << deviceExtents.left << deviceExtents.top << deviceExtents.right << deviceExtents.bottom;
    return stream << aspect;
}

bool genTrans::is2D() const
{
    return which() == planTypeCode;
}

bool genTrans::isPerspective() const
{
    return false;
}

void genTrans::setAspect(double value)
{
    aspect = value;
    setMatrices();
}

tRect<double> genTrans::getDevRect() const
{
    return {0.0, 0.0, xDev, yDev};
}

Location3 genTrans::locationOnPlane(location const& devicePoint, PVector3 const& plane, bool& failed) const
{
    const Location3 onPlane = plane.planeLineIntersect(getViewVector(devicePoint), failed);
    if (!failed)
        failed = !isValidLocation(onPlane);
    return onPlane;
}

void genTrans::readFlags(std::int16_t) {}

void genTrans::scaleExtents(double factor)
{
    deviceExtents.left *= factor;
    deviceExtents.top *= factor;
    deviceExtents.right *= factor;
    deviceExtents.bottom *= factor;
}

void genTrans::zoomExtents(tRect<double> const& shapedRect, double zoom)
{
    deviceExtents.left = (deviceExtents.left - shapedRect.left) * zoom;
    deviceExtents.top = (deviceExtents.top - shapedRect.top) * zoom;
    deviceExtents.right = (deviceExtents.right - shapedRect.right) * zoom + xDev;
    deviceExtents.bottom = (deviceExtents.bottom - shapedRect.bottom) * zoom + yDev;
}

// ---------------------------------------------------------------------------------------------------------
// devTrans

devTrans::devTrans() = default;

devTrans::devTrans(double xd, double yd, double w, double h) : genTrans(xd, yd)
{
    const double scale = std::min(xd / w, yd / h);
    // A logical area without size gives no usable scale: the mapping stays the identity.
    if (scale > 0.0 && std::isfinite(scale)) {
        toDevice.settrans(transform::Scale, scale, scale * statAspect);
        setMatrices();
    }
}

devTrans::~devTrans() = default;

std::int16_t devTrans::which() const
{
    return planTypeCode;
}

baseIOStream& devTrans::read(baseIOStream& stream)
{
    using namespace view_transform_detail;
    genTrans::read(stream);
    if (stream.getVersion() < kVersionWithoutEightBytes)
        stream.skip(kDroppedBytesBefore1098);
    if (stream.getVersion() >= kVersionWithFlagsAfterHeader)
        stream >> flags;
    toDevice.read(stream);
    toLogical.read(stream);
    savedToDevice.read(stream);
    return stream;
}

baseIOStream& devTrans::write(baseIOStream& stream)
{
    genTrans::write(stream);
    stream << flags;
    toDevice.write(stream);
    toLogical.write(stream);
    return savedToDevice.write(stream);
}

void devTrans::readFlags(std::int16_t value)
{
    flags = value;
}

location devTrans::toDev(location const& point) const
{
    return toDevice * point;
}

location devTrans::toLog(location const& point) const
{
    return toLogical * point;
}

vector devTrans::toDev(vector const& v) const
{
    return toDevice * v;
}

vector devTrans::toLog(vector const& v) const
{
    return toLogical * v;
}

Location3 devTrans::toDev(Location3 const& point) const
{
    return toDevice * point;
}

Location3 devTrans::toLog(Location3 const& point) const
{
    return toLogical * point;
}

Vector3 devTrans::toDev(Vector3 const& v) const
{
    return view_transform_detail::mapVector3(toDevice, v);
}

Vector3 devTrans::toLog(Vector3 const& v) const
{
    return view_transform_detail::mapVector3(toLogical, v);
}

tRect<double> devTrans::toDev(tRect<double> const& rect) const
{
    return view_transform_detail::mapRect(toDevice, rect);
}

tRect<double> devTrans::toLog(tRect<double> const& rect) const
{
    return view_transform_detail::mapRect(toLogical, rect);
}

tRect<double> devTrans::toDev(tRect<std::int32_t> const& rect) const
{
    return toDev(view_transform_detail::toDoubleRect(rect));
}

tRect<double> devTrans::toLog(tRect<std::int32_t> const& rect) const
{
    return toLog(view_transform_detail::toDoubleRect(rect));
}

void devTrans::fRectToRect(tagRECT& deviceRect, tRect<double> const& logicalRect) const
{
    using view_transform_detail::roundToDevice;
    const tRect<double> mapped = toDev(logicalRect);
    deviceRect.left = roundToDevice(mapped.left);
    deviceRect.top = roundToDevice(mapped.top);
    deviceRect.right = roundToDevice(mapped.right);
    deviceRect.bottom = roundToDevice(mapped.bottom);
}

void devTrans::RectTofRect(tRect<double>& logicalRect, tagRECT const& deviceRect) const
{
    logicalRect = toLog(tRect<std::int32_t>{deviceRect.left, deviceRect.top, deviceRect.right, deviceRect.bottom});
}

double devTrans::devOvrLog() const
{
    return std::fabs(toDevice.getXScale());
}

double devTrans::toDevDist(double logicalDistance) const
{
    return logicalDistance * devOvrLog();
}

double devTrans::fromDevDist(double deviceDistance) const
{
    return deviceDistance / devOvrLog();
}

double devTrans::toLogDist(double deviceDistance) const
{
    return (1.0 / devOvrLog()) * deviceDistance;
}

double devTrans::getScaleX() const
{
    return toDevice.getXScale();
}

double devTrans::getScaleY() const
{
    return toDevice.getYScale();
}

void devTrans::setDev(double xd, double yd)
{
    if (xDev == 0.0) {
        // No ratio to the old size: take the new size and keep the mapping.
        error::assertionFailed(view_transform_detail::kSourcePath, 356, "xDev != 0");
        setDeviceSize(xd, yd);
        deviceExtents = getDevRect();
        return;
    }
    const double ratio = xd / xDev;
    if (ratio == 0.0 || !std::isfinite(ratio))
        return;
    setDeviceSize(xd, yd);
    scaleExtents(ratio);
    toDevice.settrans(transform::Scale, ratio, ratio);
    setMatrices();
}

void devTrans::setScale(double sx, double sy)
{
    toDevice.settrans(transform::Scale, sx, sy);
    setMatrices();
    deviceExtents.left *= sx;
    deviceExtents.right *= sx;
    deviceExtents.top *= sy;
    deviceExtents.bottom *= sy;
}

void devTrans::translate(double dx, double dy)
{
    toDevice.settrans(transform::Translation, dx, dy);
    setMatrices();
    view_transform_detail::spreadEdges(deviceExtents.left, deviceExtents.right, dx);
    view_transform_detail::spreadEdges(deviceExtents.top, deviceExtents.bottom, dy);
}

std::int16_t devTrans::shapeDev(tRect<double>& r, double& s, double xd, double yd)
{
    using view_transform_detail::kNoSize;
    s = 1e10;
    if (xd == 0.0 || yd == 0.0)
        return 0;
    const double width = std::fabs(r.right - r.left);
    const double height = std::fabs(r.bottom - r.top);
    const double fx = width / xd;
    s = fx;
    if (std::fabs(fx) < kNoSize)
        return 0;
    const double fy = height / yd;
    if (std::fabs(fy) < kNoSize)
        return 0;
    if (fx > fy) {
        const double grow = (fx / fy - 1.0) * height / 2.0;
        r.top -= grow;
        r.bottom += grow;
    } else if (fx < fy) {
        s = fy;
        const double grow = (fy / fx - 1.0) * width / 2.0;
        r.left -= grow;
        r.right += grow;
    }
    return 1;
}

void devTrans::rescale(tRect<double> const& deviceRect)
{
    tRect<double> shaped = deviceRect;
    double s = 0.0;
    shapeDev(shaped, s, xDev, yDev);
    if (std::fabs(s) < view_transform_detail::kNoSize)
        return;
    const double zoom = 1.0 / s;
    toDevice.settrans(transform::Translation, -shaped.left, -shaped.top);
    toDevice.settrans(transform::Scale, zoom, zoom);
    setMatrices();
    zoomExtents(shaped, zoom);
}

void devTrans::cropToNewDeviceRect(tRect<double> const& deviceRect)
{
    translate(-deviceRect.left, -deviceRect.top);
    setDeviceSize(deviceRect.right - deviceRect.left, deviceRect.bottom - deviceRect.top);
}

void devTrans::centerNew()
{
    const location origin = toDev(location(0.0, 0.0));
    translate(xDev / 2.0 - origin.pGetx(), yDev / 2.0 - origin.pGety());
    deviceExtents = getDevRect();
}

void devTrans::setMatrices()
{
    toLogical.setinverse(toDevice);
}

void devTrans::toDevSave()
{
    flags |= savedMappingFlag;
    savedToDevice = toDevice;
}

void devTrans::toDevRestore()
{
    flags &= ~savedMappingFlag;
    toDevice = savedToDevice;
}

void devTrans::checkAndCorrectScale(double) {}

bool devTrans::sanityCheck() const
{
    using namespace view_transform_detail;
    const double ax = toDevice.getXScale();
    const double ay = toDevice.getYScale();
    const double bx = toLogical.getXScale();
    const double by = toLogical.getYScale();
    return std::fabs(ax) <= kLargestScale && std::fabs(ay) <= kLargestScale && ay <= 0.0 && ax >= 0.0 &&
           std::fabs(ax / ay) <= kLargestScaleRatio && std::fabs(bx) <= kLargestScale &&
           std::fabs(by) <= kLargestScale && std::fabs(bx / by) <= kLargestScaleRatio;
}

bool devTrans::checkTemplateZoom(double unit) const
{
    using namespace view_transform_detail;
    // Worked out on every call: the unit changes when the user switches between imperial and metric.
    const double reach = kTemplateZoomReach / unit;
    const location a = toLog(location(deviceExtents.left, deviceExtents.top));
    const location b = toLog(location(deviceExtents.right, deviceExtents.bottom));
    const struct
    {
        double coordinate;
        int line;
    } checks[] = {{a.pGetx(), 426}, {b.pGetx(), 429}, {a.pGety(), 432}, {b.pGety(), 435}};
    for (const auto& check : checks) {
        if (std::fabs(check.coordinate) > reach) {
            error::MessagingSystem::control().internalErrorDisplay(kSourcePath, check.line, kZoomOutOfRangeId);
            return false;
        }
    }
    return true;
}

std::unique_ptr<genTrans> devTrans::makeCopy() const
{
    return std::make_unique<devTrans>(*this);
}

void devTrans::assign(genTrans const* other)
{
    const auto* plan = dynamic_cast<devTrans const*>(other);
    if (plan == nullptr) {
        error::assertionFailed(view_transform_detail::kSourcePath, __LINE__, "other is a devTrans");
        return;
    }
    *this = *plan;
}

transform devTrans::getToDevice() const
{
    return toDevice;
}

void devTrans::setToDevice(transform const& mapping)
{
    toDevice = mapping;
    setMatrices();
}

PVector3 devTrans::getViewVector(location const& devicePoint) const
{
    return PVector3(toLog(Location3(devicePoint, 0.0)), Vector3(0.0, 0.0, -1.0));
}

bool devTrans::isValidLocation(Location3 const&) const
{
    return true;
}

bool devTrans::clipToFrontClippingPlane(Location3&, Location3&) const
{
    return false;
}

void devTrans::setDeviceSize(double xd, double yd)
{
    xDev = xd;
    yDev = yd;
}
