#include "ZKCommon/Geometry/devTrans3.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"

namespace devtrans3_detail {

// Where the report of assign comes from.
constexpr const char* kAssignSourcePath = "zkcommon\\geometry\\devtrans3";
constexpr int kAssignLine = 152;

// The default camera and projection.
constexpr double kDefaultNear = 24.0;
constexpr double kDefaultFar = 2400.0;
constexpr double kDefaultOrthographicSize = 1.0;
constexpr double kDefaultPerspectiveFOV = std::numbers::pi / 4.0;
const Location3 kDefaultEye(1.0, 1.0, 1.0);
const Vector3 kDefaultEyeToCenter(-1.0, -1.0, -1.0);

// The factor of equalWithin by which the eye vector agrees with the angles.
constexpr unsigned kAnglesAgreeFactor = 10000;
// The factor of isNearlyEqual for a change of scale or pan worth making (moveTo3D) and for a scale that
// needs no correction (checkAndCorrectScale).
constexpr double kSameViewFactor = 100.0;
constexpr double kSameScaleFactor = 1000.0;
// Sizes and scales below this (2^-52) count as none.
constexpr double kNoSize = std::numeric_limits<double>::epsilon();

// Device depth of the near and the far clipping plane.
constexpr double kNearDeviceZ = 0.0;
constexpr double kFarDeviceZ = -2.0;

// Handed out by nextTransformID; 0 is skipped.
std::atomic<std::uint8_t> transformIdCounter{1};
// Incremented on every rebuild of the matrices of any devTrans3.
std::atomic<std::uint16_t> rebuildCounter{0};

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace devtrans3_detail

std::uint8_t devTrans3::nextTransformID()
{
    std::uint8_t id = 0;
    do {
        id = devtrans3_detail::transformIdCounter.fetch_add(1);
    } while (id == 0);
    return id;
}

devTrans3::devTrans3()
{
    initDefaults();
}

devTrans3::devTrans3(double xd, double yd) : genTrans(xd, yd)
{
    initDefaults();
}

devTrans3::devTrans3(genTrans const& other) : genTrans(other.getDevRect().right, other.getDevRect().bottom)
{
    initDefaults();
}

devTrans3::~devTrans3() = default;

void devTrans3::initDefaults()
{
    using namespace devtrans3_detail;
    aroundZDeg = 0.0;
    fromZDeg = 0.0;
    nearClippingDistance = kDefaultNear;
    farClippingDistance = kDefaultFar;
    matricesStamp = 0;
    viewFlags = 0;
    perspective = 0;
    transformID = 0;
    useAngles = true;
    zoomTransform.identity();
    orthographicSize = kDefaultOrthographicSize;
    perspectiveFOV = kDefaultPerspectiveFOV;
    flipOnce = false;
    // The default eye vector does not agree with the angles: M looks along it (useAngles ends false), so
    // that the view centre is in the middle of the device.
    setEyeToCenterLog(PVector3(kDefaultEye, kDefaultEyeToCenter));
    recalculateProjectionTransform();
}

std::int16_t devTrans3::which() const
{
    return spaceTypeCode;
}

std::unique_ptr<genTrans> devTrans3::makeCopy() const
{
    return std::make_unique<devTrans3>(*this);
}

void devTrans3::assign(genTrans const* other)
{
    const auto* same = dynamic_cast<devTrans3 const*>(other);
    if (same == nullptr) {
        error::assertionFailed(devtrans3_detail::kAssignSourcePath, devtrans3_detail::kAssignLine,
                               "dynamic_cast<devTrans3*>(t) != NULL");
        return;
    }
    *this = *same;
}

// ---------------------------------------------------------------------------------------------------------
// The matrices

void devTrans3::setMatrices()
{
    transformID = 0;
    matricesStamp = static_cast<std::int16_t>(devtrans3_detail::rebuildCounter.fetch_add(1) + 1);
    const transform3 deviceProjection = makeDeviceMatrix() * perspectiveTransform;
    toDeviceTransform = deviceProjection * modelTransform;
    fromDeviceTransform = getInverse(toDeviceTransform);
    deviceToViewTransform = getInverse(deviceProjection);
}

transform3 devTrans3::makeDeviceMatrix() const
{
    const double a = aspect >= 0.0 ? 1.0 : -1.0;
    double b = 1.0;
    if (flipOnce) {
        b = -a;
        flipOnce = false;
    }
    const double rows[4][4] = {
        {xDev / 2.0, 0.0, 0.0, xDev / 2.0},
        {0.0, a * yDev / 2.0, 0.0, b * yDev / 2.0},
        {0.0, 0.0, -1.0, -1.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    transform3 device;
    device.setMatrix(rows);
    return device;
}

void devTrans3::makeModelTransform()
{
    if (useAngles) {
        modelTransform.identity();
        modelTransform.rotateTransformDeg(transform3::ZAxis, -aroundZDeg);
        modelTransform.rotateTransformDeg(transform3::XAxis, -fromZDeg);
        modelTransform = modelTransform * transform3::makeTranslation(-getEyePointLog().toVector3());
    } else {
        modelTransform = makeLookAt(getEyePointLog(), getViewCenterLog(), Vector3(0.0, 0.0, 1.0));
    }
}

void devTrans3::getViewSize(double& width, double& height) const
{
    const double size =
        perspective != 0 ? 2.0 * nearClippingDistance * std::tan(perspectiveFOV / 2.0) : orthographicSize;
    const double ratio = xDev == 0.0 || yDev == 0.0 ? 1.0 : xDev / yDev;
    width = ratio > 1.0 ? size * ratio : size;
    height = ratio > 1.0 ? size : size / ratio;
}

void devTrans3::recalculateProjectionTransform()
{
    double width = 0.0;
    double height = 0.0;
    getViewSize(width, height);
    const transform window = transform(transform::Scale, width, height) * zoomTransform;
    const location lowerLeft = window * location(-0.5, -0.5);
    const location upperRight = window * location(0.5, 0.5);
    const tRect<double> r{lowerLeft.pGetx(), upperRight.pGety(), upperRight.pGetx(), lowerLeft.pGety()};
    perspectiveTransform = perspective != 0
                               ? makeFrustumTransformation(r, nearClippingDistance, farClippingDistance)
                               : makeOrthographicTransformation(r, nearClippingDistance, farClippingDistance);
    setMatrices();
}

void devTrans3::deriveZoomFromProjection()
{
    orthographicSize = devtrans3_detail::kDefaultOrthographicSize;
    perspectiveFOV = devtrans3_detail::kDefaultPerspectiveFOV;
    setMatrices();
    const Location3 a = deviceToViewTransform * Location3(0.0, 0.0, 0.0);
    const Location3 b = deviceToViewTransform * Location3(xDev, yDev, 0.0);
    double width = 0.0;
    double height = 0.0;
    getViewSize(width, height);
    const double left = a.getX() / width;
    const double right = b.getX() / width;
    const double bottom = b.getY() / height;
    const double top = a.getY() / height;
    zoomTransform.identity();
    zoomTransform[0][0] = right - left;
    zoomTransform[0][2] = (right + left) / 2.0;
    zoomTransform[1][1] = top - bottom;
    zoomTransform[1][2] = (top + bottom) / 2.0;
}

void devTrans3::resetZoom()
{
    zoomTransform.identity();
    setMatrices();
}

void devTrans3::setClippingDistances(double near, double far)
{
    nearClippingDistance = near;
    farClippingDistance = far;
    recalculateProjectionTransform();
}

void devTrans3::setPersepectiveTransform(transform3 const& projection)
{
    perspectiveTransform = projection;
    setMatrices();
}

void devTrans3::setModelTransform(transform3 const& model)
{
    modelTransform = model;
    setMatrices();
}

bool devTrans3::isPerspective() const
{
    return perspective != 0;
}

// ---------------------------------------------------------------------------------------------------------
// Mapping

Location3 devTrans3::toDev(Location3 const& point) const
{
    return toDeviceTransform * point;
}

Location3 devTrans3::toLog(Location3 const& point) const
{
    return fromDeviceTransform * point;
}

Vector3 devTrans3::toDev(Vector3 const& v) const
{
    return toDeviceTransform * v;
}

Vector3 devTrans3::toLog(Vector3 const& v) const
{
    return fromDeviceTransform * v;
}

location devTrans3::toDev(Location3 const& point, double& z) const
{
    const Location3 device = toDev(point);
    z = device.getZ();
    return device.tolocation();
}

Location3 devTrans3::toLog(location const& devicePoint, double z) const
{
    return toLog(Location3(devicePoint, z));
}

Vector3 devTrans3::toDev(Location3 const& p, Vector3 const& v) const
{
    return toDev(p + v) - toDev(p);
}

// ---------------------------------------------------------------------------------------------------------
// Camera

void devTrans3::setEyeToCenterLog(PVector3 const& eyeToCenter)
{
    eyeToCenterLog = eyeToCenter;
    const double distance = eyeToCenter.getVector3().getLength();
    const PVector3 fromAngles = makeEyeVector(getViewCenterLog(), distance, aroundZDeg, fromZDeg);
    useAngles = eyeToCenter.getVector3().unitVector().equalWithin(fromAngles.getVector3().unitVector(),
                                                                    devtrans3_detail::kAnglesAgreeFactor);
    makeModelTransform();
}

Vector3 devTrans3::getViewPlaneNormalLog() const
{
    return -eyeToCenterLog.getVector3().unitVector();
}

Vector3 devTrans3::getViewPlaneXAxisLog() const
{
    const double z = calcCornerZDistDev(0.0);
    return toLog(Location3(xDev, yDev, z)) - toLog(Location3(0.0, yDev, z));
}

PVector3 devTrans3::makeEyeVector(Location3 const& center, double dist, double aroundDeg, double fromDeg)
{
    using devtrans3_detail::radians;
    const double around = radians(aroundDeg);
    const double from = radians(fromDeg);
    const Vector3 towardsEye =
        Vector3(std::sin(around) * std::sin(from), -std::sin(from) * std::cos(around), std::cos(from)) * dist;
    const Location3 eye = center + towardsEye;
    return PVector3(eye, center - eye);
}

void devTrans3::setEyeFromAngles(Location3 const& center, double dist, double aroundDeg, double fromDeg)
{
    aroundZDeg = aroundDeg;
    fromZDeg = fromDeg;
    useAngles = true;
    eyeToCenterLog = makeEyeVector(center, dist, aroundDeg, fromDeg);
    makeModelTransform();
}

void devTrans3::setFromZDeg(double degrees)
{
    setEyeFromAngles(getViewCenterLog(), eyeToCenterLog.getVector3().getLength(), aroundZDeg, degrees);
    setMatrices();
}

void devTrans3::setAroundZDeg(double degrees)
{
    setEyeFromAngles(getViewCenterLog(), eyeToCenterLog.getVector3().getLength(), degrees, fromZDeg);
    setMatrices();
}

void devTrans3::setAnglesDeg(double aroundDeg, double fromDeg)
{
    setEyeFromAngles(getViewCenterLog(), eyeToCenterLog.getVector3().getLength(), aroundDeg, fromDeg);
    clipAroundEyeAndRecalculate();
}

void devTrans3::makeDevTrans(Location3 const& center, double dist, double aroundDeg, double fromDeg)
{
    zoomTransform.identity();
    setEyeFromAngles(center, dist, aroundDeg, fromDeg);
    clipAroundEyeAndRecalculate();
}

void devTrans3::clipAroundEyeAndRecalculate()
{
    const double distance = eyeToCenterLog.getVector3().getLength();
    nearClippingDistance = -distance / 2.0;
    farClippingDistance = distance / 2.0;
    recalculateProjectionTransform();
}

void devTrans3::scaleView(double s)
{
    zoomTransform = zoomTransform * transform(transform::Scale, s, s);
    setEyeFromAngles(getViewCenterLog(), eyeToCenterLog.getVector3().getLength() * s, aroundZDeg, fromZDeg);
    clipAroundEyeAndRecalculate();
}

PVector3 devTrans3::makeEyeToCenterAtDev(location const& devicePoint) const
{
    const double centerDepth = toDev(getViewCenterLog()).getZ();
    const Location3 center = toLog(Location3(devicePoint, centerDepth));
    const Location3 eye = center + getViewPlaneNormalLog() * eyeToCenterLog.getVector3().getLength();
    return PVector3(eye, center - eye);
}

// ---------------------------------------------------------------------------------------------------------
// Scale and zoom

void devTrans3::getScale(Vector3& scale) const
{
    const transform3 device = makeDeviceMatrix();
    const double k = perspective != 0 ? (farClippingDistance - nearClippingDistance) / 2.0 : 1.0;
    scale = Vector3(device(0, 0) * perspectiveTransform(0, 0) / k, device(1, 1) * perspectiveTransform(1, 1) / k,
                    device(2, 2) * perspectiveTransform(2, 2) / k);
}

double devTrans3::getScaleX() const
{
    Vector3 scale;
    getScale(scale);
    return scale.getDX();
}

double devTrans3::getScaleY() const
{
    Vector3 scale;
    getScale(scale);
    return scale.getDY();
}

double devTrans3::devOvrLog() const
{
    return getScaleX();
}

void devTrans3::setDev(double xd, double yd)
{
    if (xDev == 0.0 || xd == 0.0 || yd == 0.0)
        return;
    const double ratio = xd / xDev;
    xDev = xd;
    yDev = yd;
    scaleExtents(ratio);
    recalculateProjectionTransform();
}

void devTrans3::setScale(double sx, double sy)
{
    if (sx == 0.0 || sy == 0.0)
        return;
    if (sy < 0.0) {
        flipOnce = true;
        setAspect(-getAspect());
    }
    rescale({0.0, 0.0, xDev / std::fabs(sx), yDev / std::fabs(sy)});
}

void devTrans3::translate(double dx, double dy)
{
    rescale({-dx, -dy, xDev - dx, yDev - dy});
}

void devTrans3::checkAndCorrectScale(double target)
{
    const double ratio = target / devOvrLog();
    if (isNearlyEqual(ratio, 1.0, devtrans3_detail::kSameScaleFactor))
        return;
    const double cx = xDev / 2.0;
    const double cy = yDev / 2.0;
    rescale({cx - cx / ratio, cy - cy / ratio, cx + cx / ratio, cy + cy / ratio});
}

void devTrans3::rescale(tRect<double> const& deviceRect)
{
    tRect<double> shaped = deviceRect;
    double s = 0.0;
    devTrans::shapeDev(shaped, s, xDev, yDev);
    if (std::fabs(s) < devtrans3_detail::kNoSize)
        return;

    transform zoomStep(transform::Scale, (shaped.right - shaped.left) / xDev,
                       std::fabs(shaped.top - shaped.bottom) / yDev);
    zoomStep.settrans(transform::Translation, ((shaped.right + shaped.left) / 2.0 - xDev / 2.0) / xDev,
                      -(((shaped.bottom + shaped.top) / 2.0 - yDev / 2.0) / yDev));
    zoomTransform = zoomTransform * zoomStep;

    if (useAngles) {
        // Pan by moving the camera rather than the window: the middle of the rectangle becomes the centre.
        const Location3 a = deviceToViewTransform * Location3(shaped.left, shaped.top, 0.0);
        const Location3 b = deviceToViewTransform * Location3(shaped.right, shaped.bottom, 0.0);
        const double centerDepth = (modelTransform * getViewCenterLog()).getZ();
        const Location3 middle((a.getX() + b.getX()) / 2.0, (a.getY() + b.getY()) / 2.0, centerDepth);
        const Location3 newCenter = getInverse(modelTransform) * middle;
        const Vector3 eyeToCenter = eyeToCenterLog.getVector3();
        eyeToCenterLog = PVector3(newCenter - eyeToCenter, eyeToCenter);
        makeModelTransform();
        zoomTransform[0][2] = 0.0;
        zoomTransform[1][2] = 0.0;
    }
    recalculateProjectionTransform();
    zoomExtents(shaped, 1.0 / s);
}

void devTrans3::cropToNewDeviceRect(tRect<double> const& deviceRect)
{
    const double newWidth = deviceRect.right - deviceRect.left;
    const double newHeight = deviceRect.bottom - deviceRect.top;
    const double oldWidth = xDev;
    const double oldHeight = yDev;

    tRect<double> shaped = deviceRect;
    double s = 0.0;
    devTrans::shapeDev(shaped, s, oldWidth, oldHeight);
    const double dl = shaped.left - deviceRect.left;
    const double dt = shaped.top - deviceRect.top;
    const tRect<double> moved{deviceRect.left - dl, deviceRect.top - dt, deviceRect.right - dl, deviceRect.bottom - dt};

    const double scaleBefore = getScaleX();
    rescale(moved);
    const double scaleAfter = getScaleX();

    const Location3 cornerA = toLog(Location3(0.0, 0.0, calcCornerZDistDev(nearClippingDistance)));
    const double u = dl / scaleBefore * scaleAfter * 2.0 + oldWidth;
    const double v = dt / scaleBefore * scaleAfter * 2.0 + oldHeight;
    const Location3 cornerB =
        toLog(Location3(u, v, calcZDistDev(u - oldWidth / 2.0, v - oldHeight / 2.0, nearClippingDistance)));

    setDev(newWidth, newHeight);
    const Location3 a = toDev(cornerA);
    const Location3 b = toDev(cornerB);
    rescale({a.getX(), a.getY(), b.getX(), b.getY()});
}

// ---------------------------------------------------------------------------------------------------------
// Depth, rays and clipping

double devTrans3::calculateZDev(double d) const
{
    return toDev(getEyePointLog() + eyeToCenterLog.getVector3().unitVector() * d).getZ();
}

double devTrans3::calcZDistDev(double x, double y, double d) const
{
    if (perspective == 0)
        return calculateZDev(d);
    const double z = calculateZDev(d + nearClippingDistance);
    const double squared = x * x + y * y;
    return -(std::sqrt(squared + z * z) - std::sqrt(squared + 1.0));
}

double devTrans3::calcCornerZDistDev(double d) const
{
    return calcZDistDev(xDev / 2.0, yDev / 2.0, d);
}

double devTrans3::distanceFromEye(Location3 const& point) const
{
    return eyeToCenterLog.distanceAlong(point);
}

PVector3 devTrans3::getViewVector(location const& devicePoint) const
{
    using namespace devtrans3_detail;
    const Location3 onNear = toLog(Location3(devicePoint, kNearDeviceZ));
    const Location3 onFar = toLog(Location3(devicePoint, kFarDeviceZ));
    const PVector3 ray(onNear, onFar - onNear);
    return PVector3(ray.locAlong(ray.distanceAlong(getEyePointLog()), 0), ray.getVector3());
}

bool devTrans3::isValidLocation(Location3 const& point) const
{
    if (perspective == 0)
        return true;
    const double distance = distanceFromEye(point);
    return nearClippingDistance <= distance && distance <= farClippingDistance;
}

bool devTrans3::clipToFrontClippingPlane(Location3& from, Location3& to) const
{
    if (perspective == 0)
        return false;
    const double fromDistance = distanceFromEye(from);
    const double toDistance = distanceFromEye(to);
    if (fromDistance < nearClippingDistance && toDistance < nearClippingDistance)
        return true;
    const PVector3 nearPlane(eyeToCenterLog.locAlong(nearClippingDistance, 0), eyeToCenterLog.getVector3());
    bool parallel = false;
    const Location3 cut = nearPlane.planeLineIntersect(PVector3(from, to - from), parallel);
    if (parallel)
        return false;
    if (fromDistance < nearClippingDistance)
        from = cut;
    if (toDistance < nearClippingDistance)
        to = cut;
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Plan view exchange

void devTrans3::moveTo2D(devTrans& planView) const
{
    planView.setDeviceSize(xDev, yDev);
    planView.setAspect(aspect);
    planView.flags = 0;
    Vector3 scale;
    getScale(scale);
    const Location3 origin = toDeviceTransform * Location3(0.0, 0.0, 0.0);
    planView.toDevice = transform(transform::Scale, scale.getDX(), scale.getDY());
    planView.toDevice.settrans(transform::Translation, origin.getX(), origin.getY());
    planView.setMatrices();
    planView.setDeviceExtents(deviceExtents);
}

void devTrans3::moveTo3D(devTrans const& planView)
{
    using devtrans3_detail::kSameViewFactor;
    devTrans fitted = planView;
    fitted.rescale({0.0, 0.0, xDev, yDev});
    const double k = fitted.getScaleX() / getScaleX();
    const Location3 origin = toDeviceTransform * Location3(0.0, 0.0, 0.0);
    const transform planToDevice = fitted.getToDevice();
    const double dx = origin.getX() * k - planToDevice[0][2];
    const double dy = origin.getY() * k - planToDevice[1][2];
    if (isNearlyEqual(k, 1.0, kSameViewFactor) && isNearlyEqual(dx, 0.0, kSameViewFactor) &&
        isNearlyEqual(dy, 0.0, kSameViewFactor))
        return;
    setScale(k, k);
    translate(-dx, -dy);
}

void devTrans3::extractFromToDevice(transform3 const& toDevice, Vector3 const& scale, PVector3 const& eye)
{
    const transform3 deviceInverse = getInverse(makeDeviceMatrix());
    eyeToCenterLog = eye;
    Vector3 current;
    if (useAngles) {
        setEyeFromAngles(getViewCenterLog(), eye.getVector3().getLength(), aroundZDeg, fromZDeg);
        perspectiveTransform = deviceInverse * toDevice * getInverse(modelTransform);
        setMatrices();
        getScale(current);
        perspectiveTransform.scaleXYZ(scale.getDX() / current.getDX(), scale.getDY() / current.getDY(), 1.0);
    } else {
        perspectiveTransform.identity();
        modelTransform = deviceInverse * toDevice;
        setMatrices();
        getScale(current);
        const double l = scale.getDX() / current.getDX();
        const double n = scale.getDY() / current.getDY();
        modelTransform.scaleXYZ(1.0 / l, 1.0 / n, 1.0);
        perspectiveTransform.scaleXYZ(l, n, 1.0);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Debugging

void devTrans3::dumpMatrices(std::string const& title) const
{
    const std::string rule(59, '=');
    writeDebugOutput(rule + "\n" + title + "\n");
    modelTransform.dumpMatrix("M");
    perspectiveTransform.dumpMatrix("P");
    (getInverse(deviceToViewTransform) * getInverse(perspectiveTransform)).dumpMatrix("Q");
    deviceToViewTransform.dumpMatrix("DeviceToView");
    toDeviceTransform.dumpMatrix("ToDevice");
    fromDeviceTransform.dumpMatrix("FromDevice");
    writeDebugOutput(rule + "\n");
}
