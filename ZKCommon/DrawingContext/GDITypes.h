#pragma once
// The plain values that drawing code exchanges with a device context: integer device points, the
// descriptions of pens, brushes and fonts, and the numbers that name styles, stock objects and raster
// operations. Every field is a fixed-width integer; none of these values is ever stored in a file.

#include <cstdint>

// A point in integer device (or logical) coordinates.
struct tagPOINT
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};
using POINT = tagPOINT;

// A pen: its style (gdi::PS_...), its width in device units (x used, y ignored; 0 is the thinnest line the
// device can draw) and its colour packed as red | green << 8 | blue << 16.
struct LOGPEN
{
    std::uint32_t lopnStyle = 0;
    POINT lopnWidth;
    std::uint32_t lopnColor = 0;
};

// A brush: its style (gdi::BS_...), its colour packed like a pen's and, for hatched brushes, the hatch
// (gdi::HS_...).
struct LOGBRUSH
{
    std::uint32_t lbStyle = 0;
    std::uint32_t lbColor = 0;
    std::int32_t lbHatch = 0;
};

// A font request. The height is in device units: negative asks for that character height, positive for
// that cell height; 0 lets the device choose. Escapement and orientation are in tenths of a degree,
// counter-clockwise; a text with an escapement is drawn rotated. The face name is zero-terminated.
struct LOGFONTA
{
    static constexpr int kFaceSize = 32;

    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[kFaceSize] = {};
};

namespace gdi {

// Pen styles.
constexpr std::uint32_t PS_SOLID = 0;
constexpr std::uint32_t PS_DASH = 1;
constexpr std::uint32_t PS_DOT = 2;
constexpr std::uint32_t PS_DASHDOT = 3;
constexpr std::uint32_t PS_DASHDOTDOT = 4;
constexpr std::uint32_t PS_NULL = 5;
constexpr std::uint32_t PS_INSIDEFRAME = 6;

// Brush styles.
constexpr std::uint32_t BS_SOLID = 0;
constexpr std::uint32_t BS_NULL = 1;
constexpr std::uint32_t BS_HATCHED = 2;

// Hatches of hatched brushes.
constexpr std::int32_t HS_HORIZONTAL = 0;
constexpr std::int32_t HS_VERTICAL = 1;
constexpr std::int32_t HS_FDIAGONAL = 2;
constexpr std::int32_t HS_BDIAGONAL = 3;
constexpr std::int32_t HS_CROSS = 4;
constexpr std::int32_t HS_DIAGCROSS = 5;

// Stock objects, which exist for the whole run and are never deleted.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

// Polygon fill modes of regions.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Raster operations: how a pen's colour P is combined with the colour D already on the device (bitwise,
// per channel).
constexpr int R2_BLACK = 1;       // 0
constexpr int R2_NOTMERGEPEN = 2; // ~(D | P)
constexpr int R2_MASKNOTPEN = 3;  // D & ~P
constexpr int R2_NOTCOPYPEN = 4;  // ~P
constexpr int R2_MASKPENNOT = 5;  // P & ~D
constexpr int R2_NOT = 6;         // ~D
constexpr int R2_XORPEN = 7;      // D ^ P
constexpr int R2_NOTMASKPEN = 8;  // ~(D & P)
constexpr int R2_MASKPEN = 9;     // D & P
constexpr int R2_NOTXORPEN = 10;  // ~(D ^ P): drawing the same thing twice restores the picture
constexpr int R2_NOP = 11;        // D
constexpr int R2_MERGENOTPEN = 12; // D | ~P
constexpr int R2_COPYPEN = 13;    // P
constexpr int R2_MERGEPENNOT = 14; // P | ~D
constexpr int R2_MERGEPEN = 15;   // D | P
constexpr int R2_WHITE = 16;      // all ones

// Text alignment flags: TA_UPDATECP draws text from the current position and moves it past the text.
constexpr unsigned TA_NOUPDATECP = 0;
constexpr unsigned TA_UPDATECP = 1;
// Where the reference point of a text lies: left (TA_LEFT), right end (TA_RIGHT) or middle (TA_CENTER)
// along the text; top (TA_TOP), baseline (TA_BASELINE) or bottom (TA_BOTTOM) across it.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;
constexpr unsigned TA_HORIZONTAL_MASK = 6;
constexpr unsigned TA_VERTICAL_MASK = 24;

// Stretch modes: how a picture is resized onto a device.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3; // the nearest source pixel
constexpr int HALFTONE = 4;     // the average of the source pixels that fall together

// The colour on the device after drawing `pen` over `destination` with raster operation `rop2`; both
// colours packed as red | green << 8 | blue << 16. An unknown operation draws the pen as it is. Devices
// without raster operations draw feedback into a scratch picture and combine it with this, pixel by pixel.
std::uint32_t combineRasterOperation(int rop2, std::uint32_t pen, std::uint32_t destination);

} // namespace gdi
