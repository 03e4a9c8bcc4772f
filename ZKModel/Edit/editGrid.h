#pragma once
// editGrid: the snap grid of a plan. The spacing is kept in fraction units (plan units times sm_unit: 16
// per inch in imperial mode, 10 per centimetre in metric mode); an edge edit may switch to a temporary
// spacing and restore the earlier one afterwards.
//
// Stream form: spacing (double), colour (RGBColor), first flag, snapping, third flag (one byte each).

#include "ZKCommon/Colors/RGBColor.h"

class baseIOStream;
class location;
class Location3;

class __attribute__((visibility("default"))) editGrid
{
public:
    // Spacings at or below this (the single-precision epsilon) are ignored and snap nothing.
    static constexpr double kSmallestSpacing = 1.1920929e-7;

    editGrid() = default;
    virtual ~editGrid() = default;

    void setLogicalSpacing(double spacing);
    double getLogicalSpacing() const;
    double getSpacing() const { return mSpacing; }
    const RGBColor& getColor() const { return mColor; }
    void setColor(const RGBColor& colour) { mColor = colour; }
    bool getFirstFlag() const { return mFirstFlag; }
    void setFirstFlag(bool on) { mFirstFlag = on; }
    bool isSnapping() const { return mSnapping; }
    void setSnapping(bool on) { mSnapping = on; }
    bool getThirdFlag() const { return mThirdFlag; }
    void setThirdFlag(bool on) { mThirdFlag = on; }

    // x rounded to the nearest multiple of the spacing, halves away from zero; x itself when not snapping.
    double snapCoordinate(double x) const;
    // false (out untouched) when not snapping.
    bool snapToGrid(const location& in, location& out) const;
    void snapToGrid(Location3& p) const;

    // Snaps to a temporary spacing (plan units), remembering the spacing and the snapping flag.
    void overrideGridSpacing(double spacing);
    void restoreGridSpacing();

    // The colour faded towards white as the distance d (3 or more) comes closer: white at 3, unchanged from 10.
    RGBColor adjustLineColor(const double& d, const RGBColor& colour) const;

    baseIOStream& write(baseIOStream& stream) const;
    baseIOStream& read(baseIOStream& stream);

private:
    bool snapsToGrid() const;

    double mSpacing = 16.0;
    RGBColor mColor{0, 0, 255};
    bool mFirstFlag = true;
    bool mSnapping = true;
    bool mThirdFlag = true;
    bool mSavedSnapping = false;
    double mSavedSpacing = 0.0;
};
