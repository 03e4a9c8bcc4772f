#pragma once
// genTrans: the base of the view transforms, what a plan view (devTrans) and a 3-D view (devTrans3) share: the
// size of the device, a rectangle of device extents and an aspect value, and, as virtual operations, all that
// views, drawing contexts and edit tools ask of a view transform.
//
// Logical coordinates are the model's own length units (x to the right, y upwards). Device coordinates are
// pixels of a window's client area or dots of a printed page (x to the right, y downwards); the device
// rectangle is (0, 0) to (xDev, yDev). Scales are device units per logical unit; the downward device y comes
// from a negative vertical scale.

#include <cstdint>
#include <memory>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

class PVector3;

class genTrans : public Streamable, public PictIOStreamable
{
public:
    // The type codes of the two view transforms.
    static constexpr std::int16_t planTypeCode = 84;
    static constexpr std::int16_t spaceTypeCode = 85;

    // The ratio of vertical to horizontal device scale given to new transforms: -1 until the application
    // sets it at start-up (setupStatAspect). Transforms made earlier keep -1 as their aspect.
    static double statAspect;
    // Sets statAspect to -(vertical / horizontal pixels per inch) of the screen. Called once at start-up, on
    // the user-interface thread, after the GUI is up; without a screen statAspect stays as it is.
    static void setupStatAspect();

    // A 1 x 1 device.
    genTrans();
    // An xd x yd device; a zero size is reported (the object is made all the same).
    genTrans(double xd, double yd);
    genTrans(genTrans const& other) = default;
    genTrans& operator=(genTrans const& other) = default;
    ~genTrans() override;

    // Streamable. xDev, yDev, the extents (left, top, right, bottom) and the aspect, as doubles (56 bytes);
    // streams before version 315 hold the sizes as int16 and the extents as int32. Before version 1262 an
    // int16 follows the aspect: readFlags receives it.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // A new copy of the same kind.
    virtual std::unique_ptr<genTrans> makeCopy() const = 0;
    // Device units per logical unit.
    virtual double devOvrLog() const = 0;
    // The device was resized to xd x yd.
    virtual void setDev(double xd, double yd) = 0;
    // Zooms so that the device rectangle fills the device.
    virtual void rescale(tRect<double> const& deviceRect) = 0;
    // Moves the picture by (dx, dy) device units.
    virtual void translate(double dx, double dy) = 0;
    // The device becomes the given part of itself.
    virtual void cropToNewDeviceRect(tRect<double> const& deviceRect) = 0;
    virtual void checkAndCorrectScale(double limit) = 0;
    // Copies everything from other, which must be of the same kind: a transform of another kind (or none)
    // is reported and leaves this one unchanged.
    virtual void assign(genTrans const* other) = 0;
    // Multiplies the scales (sy = 0 means sy = sx).
    virtual void setScale(double sx, double sy) = 0;
    virtual double getScaleX() const = 0;
    virtual double getScaleY() const = 0;
    virtual Vector3 toDev(Vector3 const& v) const = 0;
    virtual Location3 toDev(Location3 const& point) const = 0;
    virtual Vector3 toLog(Vector3 const& v) const = 0;
    virtual Location3 toLog(Location3 const& point) const = 0;
    // True for the plan view transform.
    virtual bool is2D() const;
    virtual bool isValidLocation(Location3 const& point) const = 0;
    // The view ray through a device point, from its logical position along the viewing direction.
    virtual PVector3 getViewVector(location const& devicePoint) const = 0;
    // Clips a segment to the front clipping plane; true when it changed.
    virtual bool clipToFrontClippingPlane(Location3& from, Location3& to) const = 0;
    virtual bool isPerspective() const;
    // Recomputes what follows from the mapping (the inverse mapping).
    virtual void setMatrices() = 0;

    double getAspect() const { return aspect; }
    // Stores the aspect and recomputes the matrices.
    void setAspect(double value);
    tRect<double> getDeviceExtents() const { return deviceExtents; }
    void setDeviceExtents(tRect<double> const& extents) { deviceExtents = extents; }
    // (0, 0, xDev, yDev).
    tRect<double> getDevRect() const;

    // The model point where the view ray through the device point meets the plane given by its normal (the
    // vector) and a point (the start). failed is set when there is none or it is not a valid location.
    Location3 locationOnPlane(location const& devicePoint, PVector3 const& plane, bool& failed) const;

protected:
    // Receives the int16 that streams before version 1262 hold after the aspect; dropped by default.
    virtual void readFlags(std::int16_t flags);
    // All four extents multiplied by factor.
    void scaleExtents(double factor);
    // The extents after a zoom by `zoom` that makes the (shaped) device rectangle fill the device.
    void zoomExtents(tRect<double> const& shapedRect, double zoom);

    double xDev;
    double yDev;
    double aspect;
    tRect<double> deviceExtents;
};
