#pragma once
// PenStack: the pens of a window context. A push turns a logical pen (line style, colour, logical weight)
// into a solid device pen of the right pixel width and colour, selects it and hands the attributes to the
// context; a pop puts the previous pen and attributes back. A pen pushed for XOR drawing switches the device
// to R2_NOTXORPEN until that pen is popped. At most 200 pens are stacked; a push beyond is reported and
// refused. Line styles are drawn by the context itself: the pens are always solid.
//
// A context without a device only receives the attributes.

#include <array>
#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/GDIObjects.h"

class drawingContext;

class PenStack
{
public:
    static constexpr std::uint16_t maxPenIndex = 200;
    static constexpr std::uint16_t noXorIndex = 0x7FFE;

    explicit PenStack(drawingContext& context) : mContext(context) {}
    ~PenStack();
    PenStack(const PenStack&) = delete;
    PenStack& operator=(const PenStack&) = delete;

    void stackPen(unsigned short style, const RGBColor& colour, unsigned short weight, bool xorDraw);
    void unstackPen();
    // Selects the pen of the top entry again (after something else was selected into the device).
    void restorePen();

    std::uint16_t getCount() const { return mCount; }
    std::uint16_t getXorIndex() const { return mXorIndex; }
    // The pixel width and the colour of entry `index` (below getCount()).
    std::uint16_t widthAt(std::uint16_t index) const { return mWidths[index]; }
    std::uint32_t colourAt(std::uint16_t index) const { return mColours[index]; }

private:
    bool isInRange(std::uint16_t index, int line) const;
    void selectPen(std::uint16_t index, const RGBColor& penColour, std::uint16_t width);
    void releasePen(std::uint16_t index);
    void takeTopAttributes();

    drawingContext& mContext;
    std::uint16_t mCount = 0;
    std::array<HGDIOBJ, maxPenIndex> mPrevious{};
    std::array<HPEN, maxPenIndex> mPens{};
    std::array<std::uint16_t, maxPenIndex> mStyles{};
    std::array<std::uint32_t, maxPenIndex> mColours{};
    std::array<std::uint16_t, maxPenIndex> mWidths{};
    std::uint16_t mXorIndex = noXorIndex;
    int mSavedRasterOperation = 0;
};
