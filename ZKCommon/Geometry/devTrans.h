#pragma once
// devTrans: the plan view transform, mapping the model's logical plan coordinates to device coordinates and
// back. Every plan view, plan print, preview and library thumbnail draws through one: model points go to the
// device with toDev, mouse and window points come back with toLog; zooming, panning, fitting a rectangle and
// resizing the window are operations on it.
//
// A plain value: views, drawing contexts and print jobs keep their own copies. toLogical is always the
// inverse of toDevice; every operation that changes toDevice recomputes it (setMatrices), except
// toDevRestore, whose caller follows it with setMatrices.
//
// Stream layout (322 bytes): the genTrans part (56 bytes), flags (int16), then toDevice, toLogical and
// savedToDevice, 88 bytes each.

#include <cstdint>

#include "ZKCommon/Geometry/DeviceRect.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Geometry/transform.h"

class devTrans : public genTrans
{
public:
    // Bit of flags set while a saved copy of the mapping is held (toDevSave).
    static constexpr std::int16_t savedMappingFlag = 0x0001;

    // Identity mappings on a 1 x 1 device (y not flipped: such a transform fails sanityCheck).
    devTrans();
    // An xd x yd device showing a logical area of w x h: scaled by the smaller of xd / w and yd / h
    // horizontally and that times statAspect vertically, the logical origin at the device's top-left.
    devTrans(double xd, double yd, double w, double h);
    devTrans(devTrans const& other) = default;
    devTrans& operator=(devTrans const& other) = default;
    ~devTrans() override;

    // Streamable
    std::int16_t which() const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // Mapping. Rectangles map their (left, top) and (right, bottom) corners and are not re-ordered, so a plan
    // rectangle (top > bottom) comes out on the device with top < bottom and the other way round.
    location toDev(location const& point) const;
    location toLog(location const& point) const;
    vector toDev(vector const& v) const;
    vector toLog(vector const& v) const;
    Location3 toDev(Location3 const& point) const override;
    Location3 toLog(Location3 const& point) const override;
    Vector3 toDev(Vector3 const& v) const override;
    Vector3 toLog(Vector3 const& v) const override;
    tRect<double> toDev(tRect<double> const& rect) const;
    tRect<double> toLog(tRect<double> const& rect) const;
    tRect<double> toDev(tRect<std::int32_t> const& rect) const;
    tRect<double> toLog(tRect<std::int32_t> const& rect) const;
    // A logical rectangle to an integer device rectangle, each coordinate rounded to nearest (halves to even).
    void fRectToRect(tagRECT& deviceRect, tRect<double> const& logicalRect) const;
    // A device rectangle to a logical one.
    void RectTofRect(tRect<double>& logicalRect, tagRECT const& deviceRect) const;

    // Distances: devOvrLog is the magnitude of the horizontal scale.
    double devOvrLog() const override;
    double toDevDist(double logicalDistance) const;
    double fromDevDist(double deviceDistance) const;
    double toLogDist(double deviceDistance) const;
    // The signed scales of toDevice (the vertical one is negative in a normal plan view).
    double getScaleX() const override;
    double getScaleY() const override;

    // The device was resized: the same logical content fills the new width (the height follows the width's
    // factor). A zero new width changes nothing.
    void setDev(double xd, double yd) override;
    // Multiplies the scales by sx and sy (sy = 0 scales the mapping by sx vertically too); the extents' left
    // and right are multiplied by sx, top and bottom by sy as passed.
    void setScale(double sx, double sy) override;
    // Moves the picture by (dx, dy) device units. The extents' opposite edges move apart by the shift (a
    // positive shift widens them on each side, a negative one narrows them).
    void translate(double dx, double dy) override;
    // Zooms so that the device rectangle, widened about its centre to the device's proportions, fills the
    // device. A rectangle narrower than 2^-52 device widths changes nothing.
    void rescale(tRect<double> const& deviceRect) override;
    // The device becomes the given part of itself.
    void cropToNewDeviceRect(tRect<double> const& deviceRect) override;
    // Moves the logical origin to the middle of the device and resets the extents to the device rectangle.
    void centerNew();
    // toLogical = the inverse of toDevice.
    void setMatrices() override;
    // Keeps a copy of toDevice and sets savedMappingFlag.
    void toDevSave();
    // Puts the kept copy back and clears savedMappingFlag; the caller then calls setMatrices.
    void toDevRestore();
    // Does nothing for a plan view.
    void checkAndCorrectScale(double limit) override;

    // False for a damaged mapping: scales beyond 1e100, a device y axis that does not point down, or
    // horizontal and vertical scales more than 1e10 apart.
    bool sanityCheck() const;
    // False, with an internal-error report (314030108), when a corner of the extents lies farther than
    // 5 x 32767 units (in the caller's unit) from the logical origin.
    bool checkTemplateZoom(double unit) const;
    // Widens r about its centre to the proportions of an xd x yd device and sets s to the larger of its
    // width / xd and height / yd. 0 (r unchanged) when the device or r has no size.
    static std::int16_t shapeDev(tRect<double>& r, double& s, double xd, double yd);

    std::unique_ptr<genTrans> makeCopy() const override;
    void assign(genTrans const* other) override;
    virtual transform getToDevice() const;
    // Replaces the logical-to-device mapping; toLogical becomes its inverse.
    void setToDevice(transform const& mapping);
    // The ray looking straight down at the plan through the device point.
    PVector3 getViewVector(location const& devicePoint) const override;
    bool isValidLocation(Location3 const& point) const override;
    bool clipToFrontClippingPlane(Location3& from, Location3& to) const override;

    std::int16_t getFlags() const { return flags; }

protected:
    void readFlags(std::int16_t value) override;

private:
    // A 3-D view hands its zoom and pan over to a plan view (devTrans3::moveTo2D).
    friend class devTrans3;

    void setDeviceSize(double xd, double yd);

    std::int16_t flags = 0;
    transform toDevice;
    transform toLogical;
    transform savedToDevice;
};
