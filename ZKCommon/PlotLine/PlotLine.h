#pragma once
// PlotLine: a flat line segment in plot coordinates (the device-like plane of a vector view) that carries its
// own colour, weight and flags. PlotLine3D is the same with 3-D ends, as the view scene builds it before
// projecting. Both are plain values.
//
// Flags (mBits):
//   PL_PATTERN           a line of a surface or fill pattern; falls back to the array's pattern defaults
//   PL_OPENINGINDICATOR  a line of an opening indicator (drawn dashed, only while that layer is shown)
//   PL_DELETE            marked for removal
//   PL_DEFAULTCOLOR      the colour is the array's default; set exactly when the colour's default flag is
//   PL_DEFAULTWEIGHT     the weight is the array's default; set exactly when the weight is -1
//   PL_ZEROLENGTH        start equals end; the end is not stored
// Bits 6 and 7 have no meaning here and are kept as they are.
//
// Stream form (little-endian): the flag byte; unless PL_DEFAULTCOLOR the ColorInfo; unless PL_DEFAULTWEIGHT
// the weight (int16); start x, y (doubles); unless PL_ZEROLENGTH end x, y (doubles). Older versions store the
// weight as one byte (below 900), the coordinates as int32 (below 517) or float (below 1418), and below 449
// the four coordinates as int32 before the attributes.

#include <bitset>
#include <cstdint>
#include <memory>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/tRect.h"

class baseIOStream;
class devTrans;
class pvector;

enum PlotLineBit : std::size_t {
    PL_PATTERN = 0,
    PL_OPENINGINDICATOR = 1,
    PL_DELETE = 2,
    PL_DEFAULTCOLOR = 3,
    PL_DEFAULTWEIGHT = 4,
    PL_ZEROLENGTH = 5,
};

using PlotLineBits = std::bitset<8>;

class PlotLine3D
{
public:
    PlotLine3D() = default;
    PlotLine3D(const Location3& start, const Location3& end) : mStart(start), mEnd(end) {}

    const Location3& getStart() const { return mStart; }
    const Location3& getEnd() const { return mEnd; }
    const ColorInfo& getColorInfo() const { return mColor; }
    // Copies the channels and the default flag; the flags are not touched.
    void setColorInfo(const ColorInfo& colour) { mColor = colour; }
    const PlotLineBits& getBits() const { return mBits; }
    void setBits(PlotLineBits bits) { mBits = bits; }
    std::int16_t getWeight() const { return mWeight; }
    void setWeight(std::int16_t weight) { mWeight = weight; }

    // x and y of both ends.
    tRect<double> getExtents() const;
    // Marks the line for removal when its x and y Manhattan length is below t.
    bool elimIfShort(double t);

private:
    Location3 mStart;
    Location3 mEnd;
    ColorInfo mColor;
    PlotLineBits mBits{0x18};
    std::int16_t mWeight = -1;
};

class PlotLine
{
public:
    PlotLine() = default;
    PlotLine(const tPoint<double>& start, const tPoint<double>& end) : mStart(start), mEnd(end) {}
    // z is dropped; the default-colour and default-weight flags are made to match colour and weight.
    explicit PlotLine(const PlotLine3D& line);

    const tPoint<double>& getStart() const { return mStart; }
    const tPoint<double>& getEnd() const { return mEnd; }
    void setEnds(const tPoint<double>& start, const tPoint<double>& end);

    const PlotLineBits& getBits() const { return mBits; }
    // Replaces all flags; the caller keeps the colour and weight flags true.
    void setBits(PlotLineBits bits) { mBits = bits; }
    bool test(PlotLineBit bit) const { return mBits.test(bit); }
    void set(PlotLineBit bit, bool on) { mBits.set(bit, on); }

    // The shared default colour (black, default flag) for a default-coloured line, else the line's own.
    const ColorInfo& getColorInfo() const;
    void setColorInfo(const ColorInfo& colour);
    std::int16_t getWeight() const { return mWeight; }
    // Sets the weight and PL_DEFAULTWEIGHT when it is -1.
    void setWeight(std::int16_t weight);

    // (min x, min y, max x, max y) as left, top, right, bottom.
    tRect<double> getExtents() const;
    // Clips the line to the rectangle; a line wholly outside is left as it is and false comes back.
    bool clip(const tRect<double>& rect);
    // A coordinate difference is not a number.
    bool isLineBad() const;
    bool elimIfShort(double t);
    bool sameStyleAs(const PlotLine& other) const;
    bool operator==(const PlotLine& other) const;
    bool operator!=(const PlotLine& other) const { return !(*this == other); }

    // The segment in logical coordinates: each end scaled and offset into device coordinates, then mapped
    // back through the transform.
    std::unique_ptr<pvector> makePVectorFromPlotLine(const devTrans& trans, double scale, double offsetX,
                                                     double offsetY) const;

    baseIOStream& read(baseIOStream& stream);
    // Brings PL_DEFAULTCOLOR and PL_ZEROLENGTH up to date before writing.
    baseIOStream& write(baseIOStream& stream);

private:
    void readAttributes(baseIOStream& stream);
    tPoint<double> readPoint(baseIOStream& stream) const;

    tPoint<double> mStart;
    tPoint<double> mEnd;
    ColorInfo mColor;
    PlotLineBits mBits{0x18};
    std::int16_t mWeight = -1;
};
