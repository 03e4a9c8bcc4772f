#pragma once
// devTrans3: the view transform of the 3-D views (camera views, elevations, the 3-D plan view, previews).
// Its mapping is a chain of space transforms: a model transform M that places the camera, a projection P
// (orthographic or perspective frustum) and a device matrix D that turns normalized view coordinates into
// pixels; toDevice = D x P x M.
//
// The camera is an eye point with an eye-to-centre vector (eyeToCenterLog: start the eye, vector towards the
// view centre) and two angles in degrees: fromZDeg, the eye's angle from the +z axis seen from the centre (0
// looks straight down), and aroundZDeg, its turn about the vertical through the centre (at 0 the eye lies
// towards -y of the centre). M follows the angles when they agree with the vector (useAngles), else it
// looks from the eye along the vector with z up.
//
// Device coordinates: x to the right, y downwards, (0, 0) at the top-left of an xDev x yDev device; device
// z is 0 on the near clipping plane and -2 on the far one. Normalized view coordinates run from -1 to 1
// across the projection window. The window's size is orthographicSize (or the perspectiveFOV at the near
// distance) on the device's smaller side, scaled and moved by the 2-D zoomTransform in units of that size.
//
// Every rebuild of the matrices resets transformID to 0 and stamps matricesStamp with a new value of a
// process-wide counter. setZoomTransform, setOrthographicSize, setPerspectiveFOV and setPerspective only
// store: the caller follows them with recalculateProjectionTransform.
//
// Stream layout (552 bytes): the genTrans part (56), M and P (152 each), aroundZDeg, fromZDeg (doubles),
// useAngles (1 byte), eyeToCenterLog (48), near and far (doubles), perspective and viewFlags (int16),
// transformID (1 byte), matricesStamp (int16), zoomTransform (88), orthographicSize and perspectiveFOV
// (doubles). Older layouts are read by version (see read).

#include <cstdint>
#include <string>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Geometry/transform3.h"

class devTrans;

class devTrans3 : public genTrans
{
public:
    // A fresh number for transformID, so that caches can tell transforms apart: 1, 2, ... 255, then 1 again
    // (0 is never handed out). Safe from any thread.
    static std::uint8_t nextTransformID();

    // A 1 x 1 device with the default camera.
    devTrans3();
    // An xd x yd device with the default camera.
    devTrans3(double xd, double yd);
    // Takes only the device size of the other transform, with the default camera.
    explicit devTrans3(genTrans const& other);
    devTrans3(devTrans3 const& other) = default;
    devTrans3& operator=(devTrans3 const& other) = default;
    ~devTrans3() override;

    // Streamable
    std::int16_t which() const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    std::unique_ptr<genTrans> makeCopy() const override;
    // Copies everything from another devTrans3; another kind (or none) is reported and copies nothing.
    void assign(genTrans const* other) override;

    // Mapping: points through toDevice / fromDevice with the homogeneous division, vectors through their
    // linear parts.
    Location3 toDev(Location3 const& point) const override;
    Location3 toLog(Location3 const& point) const override;
    Vector3 toDev(Vector3 const& v) const override;
    Vector3 toLog(Vector3 const& v) const override;
    // The device x and y of a model point; z receives its device depth.
    location toDev(Location3 const& point, double& z) const;
    // The model point of a device point at device depth z.
    Location3 toLog(location const& devicePoint, double z) const;
    // The device image of v placed at p.
    Vector3 toDev(Location3 const& p, Vector3 const& v) const;

    // Camera
    PVector3 getEyeToCenterLog() const { return eyeToCenterLog; }
    // Stores the camera and rebuilds M (not the other matrices); the angles are used when they agree with
    // the new vector.
    void setEyeToCenterLog(PVector3 const& eyeToCenter);
    Location3 getEyePointLog() const { return eyeToCenterLog.getLocation3(); }
    Location3 getViewCenterLog() const { return eyeToCenterLog.getLoc(1); }
    // Minus the unit view direction.
    Vector3 getViewPlaneNormalLog() const;
    // The model vector across the bottom edge of the device.
    Vector3 getViewPlaneXAxisLog() const;
    double getFromZDeg() const { return fromZDeg; }
    void setFromZDeg(double degrees);
    double getAroundZDeg() const { return aroundZDeg; }
    void setAroundZDeg(double degrees);
    // Both angles; the clipping distances become -/+ half the eye distance.
    void setAnglesDeg(double aroundDeg, double fromDeg);
    // The camera dist from center at the two angles: start the eye, vector towards center.
    static PVector3 makeEyeVector(Location3 const& center, double dist, double aroundDeg, double fromDeg);
    // The camera moved sideways so that its centre lies under the device point.
    PVector3 makeEyeToCenterAtDev(location const& devicePoint) const;
    // A camera at the angles, no zoom, clipping at -/+ dist / 2.
    void makeDevTrans(Location3 const& center, double dist, double aroundDeg, double fromDeg);

    // Projection
    double getNearClippingDistance() const { return nearClippingDistance; }
    double getFarClippingDistance() const { return farClippingDistance; }
    void setClippingDistances(double near, double far);
    bool isPerspective() const override;
    void setPerspective(bool value) { perspective = value ? 1 : 0; }
    std::int16_t getViewFlags() const { return viewFlags; }
    void setViewFlags(std::int16_t flags) { viewFlags = flags; }
    double getOrthographicSize() const { return orthographicSize; }
    void setOrthographicSize(double size) { orthographicSize = size; }
    double getPerspectiveFOV() const { return perspectiveFOV; }
    void setPerspectiveFOV(double radians) { perspectiveFOV = radians; }
    transform getZoomTransform() const { return zoomTransform; }
    void setZoomTransform(transform const& zoom) { zoomTransform = zoom; }
    // No zoom; rebuilds the matrices without recomputing P.
    void resetZoom();
    // P from the window size and the zoom, then the rebuild.
    void recalculateProjectionTransform();
    transform3 getPerspectiveTransform() const { return perspectiveTransform; }
    // Stores P and rebuilds.
    void setPersepectiveTransform(transform3 const& projection);
    transform3 getModelTransform() const { return modelTransform; }
    // Stores M and rebuilds.
    void setModelTransform(transform3 const& model);
    transform3 getToDeviceTransform() const { return toDeviceTransform; }
    transform3 getFromDeviceTransform() const { return fromDeviceTransform; }
    std::uint8_t getTransformID() const { return transformID; }
    void setTransformID(std::uint8_t id) { transformID = id; }
    std::int16_t getMatricesStamp() const { return matricesStamp; }

    // Scale and zoom. The scales are those of D x P (divided by half the depth range in perspective).
    double getScaleX() const override;
    double getScaleY() const override;
    void getScale(Vector3& scale) const;
    // The signed horizontal scale.
    double devOvrLog() const override;
    // The device was resized: the extents follow the width's factor and P is recomputed. Zero sizes are
    // ignored.
    void setDev(double xd, double yd) override;
    // Zooms by sx (the magnitudes count; a negative sy flips the picture vertically and the aspect's sign).
    // Zero factors are ignored.
    void setScale(double sx, double sy) override;
    // Moves the picture by (dx, dy) device units.
    void translate(double dx, double dy) override;
    // Zooms and pans so that the device rectangle fills the device; a degenerate rectangle is ignored.
    void rescale(tRect<double> const& deviceRect) override;
    // The device becomes the given part of itself.
    void cropToNewDeviceRect(tRect<double> const& deviceRect) override;
    // Zooms about the device's middle to the target scale unless already there.
    void checkAndCorrectScale(double target) override;
    // Zooms by s and moves the eye to s times its distance.
    void scaleView(double s);

    // Depth: the device z of the point d along the view direction from the eye, and its form for a device
    // point (x, y) from the middle (perspective) and for the device's corner.
    double calculateZDev(double d) const;
    double calcZDistDev(double x, double y, double d) const;
    double calcCornerZDistDev(double d) const;

    // The view ray through a device point, starting at the point of that line nearest to the eye.
    PVector3 getViewVector(location const& devicePoint) const override;
    // True in an orthographic view; in perspective, true between the clipping distances.
    bool isValidLocation(Location3 const& point) const override;
    // In perspective, cuts the ends in front of the near plane back to it; true (and no change) when the
    // whole segment lies in front of it. False in an orthographic view.
    bool clipToFrontClippingPlane(Location3& from, Location3& to) const override;

    // Hands the zoom and pan of this view to a plan view transform.
    void moveTo2D(devTrans& planView) const;
    // Takes the zoom and pan of a plan view transform (a top view keeps the plan view's picture).
    void moveTo3D(devTrans const& planView);
    // Rebuilds P (or M) from a stored to-device transform, its scale and the camera; the caller rebuilds.
    void extractFromToDevice(transform3 const& toDevice, Vector3 const& scale, PVector3 const& eye);

    // The matrices to the debug output.
    void dumpMatrices(std::string const& title) const;

private:
    // toDevice = D x P x M and the inverses, transformID 0, a new matricesStamp.
    void setMatrices() override;
    // D; consumes flipOnce.
    transform3 makeDeviceMatrix() const;
    void makeModelTransform();
    // The projection window's width and height in model units.
    void getViewSize(double& width, double& height) const;
    void setEyeFromAngles(Location3 const& center, double dist, double aroundDeg, double fromDeg);
    void initDefaults();
    void readCurrentLayout(baseIOStream& stream);
    void readOldLayout(baseIOStream& stream);
    // The zoom of streams that hold none, worked out from the projection read.
    void deriveZoomFromProjection();
    // Distance along the view direction from the eye.
    double distanceFromEye(Location3 const& point) const;
    // Clipping at -/+ half the eye distance, then P and the rebuild.
    void clipAroundEyeAndRecalculate();

    std::int16_t perspective = 0;
    std::int16_t viewFlags = 0;
    transform3 toDeviceTransform;
    transform3 fromDeviceTransform;
    transform3 deviceToViewTransform;
    transform3 modelTransform;
    transform3 perspectiveTransform;
    double fromZDeg = 0.0;
    double aroundZDeg = 0.0;
    bool useAngles = true;
    double nearClippingDistance = 0.0;
    double farClippingDistance = 0.0;
    std::uint8_t transformID = 0;
    PVector3 eyeToCenterLog;
    transform zoomTransform;
    double orthographicSize = 1.0;
    double perspectiveFOV = 0.0;
    // Set by setScale with a negative vertical factor; the next device matrix flips once.
    mutable bool flipOnce = false;
    std::int16_t matricesStamp = 0;
};
