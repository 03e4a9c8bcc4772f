#pragma once
// Making device fonts and asking a device context about its font. Font descriptions are LOGFONTA values;
// the numbers below are the ones drawing code puts into them.

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

#include <cstdint>
#include <string>

namespace fonts {

constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t OUT_DEFAULT_PRECIS = 0;
constexpr std::uint8_t OUT_STROKE_PRECIS = 3;
constexpr std::uint8_t OUT_TT_PRECIS = 4;
constexpr std::uint8_t OUT_TT_ONLY_PRECIS = 7;
// Clip precision of rotated text: clip each stroke.
constexpr std::uint8_t CLIP_STROKE_PRECIS = 2;
constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;
constexpr std::int32_t FW_NORMAL = 400;
constexpr std::int32_t FW_BOLD = 700;

// Bits of FontTextMetrics::tmPitchAndFamily (TMPF_FIXED_PITCH is set for a font of variable pitch).
constexpr std::uint8_t TMPF_FIXED_PITCH = 0x01;
constexpr std::uint8_t TMPF_VECTOR = 0x02;
constexpr std::uint8_t TMPF_TRUETYPE = 0x04;
constexpr std::uint8_t TMPF_DEVICE = 0x08;

// Pitch values of LOGFONTA::lfPitchAndFamily.
constexpr std::uint8_t FIXED_PITCH = 1;
constexpr std::uint8_t VARIABLE_PITCH = 2;

// The face name of a description, up to its first zero byte and never past the end of the field.
std::string getFaceName(const LOGFONTA& logFont);
// Copies at most 31 characters of `face` and ends the name with a zero byte.
void setFaceName(LOGFONTA& logFont, const std::string& face);

// A description with the face and height and otherwise: width, escapement, orientation and weight 0, no
// italic, underline or strikeout, the default character set, output and clip precision 0, no
// anti-aliasing, pitch and family 0.
LOGFONTA makeLogFont(const std::string& face, std::int32_t height);

} // namespace fonts

// A font of height `height` (15 when not positive), width `width` (5 when not positive) and weight `weight`
// (400 when not positive) with the face `face` ("Arial" when null or empty). The caller owns it.
gdi::Font* createFont(int height, int width, int weight, const char* face);

// 1 when the font selected into `dc` is of the kind: 0 vector or TrueType, 1 TrueType, 2 a device font; 0
// otherwise, for any other kind and for a null device context.
short isFontType(HDC dc, short kind);
