#pragma once
// Measuring fonts: what a font answers about its size and about each of the 256 character codes of the
// stored 8-bit texts. All values are whole device pixels of the font as it was made. The screen's fonts are
// measured with FreeType after fontconfig chose the installed face (getScreenFontMeasurer); tests give their
// own measurer with known tables.

#include "ZKCommon/DrawingContext/GDITypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The font as a whole.
struct FontTextMetrics
{
    std::int32_t tmHeight = 0;          // cell height: ascent + descent
    std::int32_t tmAscent = 0;          // cell top above the baseline
    std::int32_t tmDescent = 0;         // cell bottom below the baseline (positive)
    std::int32_t tmInternalLeading = 0; // cell height minus the character height
    std::int32_t tmAveCharWidth = 0;
    std::uint8_t tmPitchAndFamily = 0; // fonts::TMPF_... bits
};

// The horizontal extent of a character: A the space before the glyph, B the glyph, C the space after it (A
// and C may be negative); A + B + C is the advance.
struct CharABCWidths
{
    std::int32_t abcA = 0;
    std::uint32_t abcB = 0;
    std::int32_t abcC = 0;
};

// The black box of a character's glyph and where it sits: the origin is the box's top-left corner relative
// to the character's origin on the baseline, y upward.
struct GlyphBox
{
    std::uint32_t gmBlackBoxX = 0;
    std::uint32_t gmBlackBoxY = 0;
    POINT gmptGlyphOrigin;
    std::int16_t gmCellIncX = 0;
    std::int16_t gmCellIncY = 0;
};

// One font made from a description. A character code is the stored byte; codes 128 to 159 are read as the
// Windows-1252 characters.
class MeasuredFont
{
public:
    virtual ~MeasuredFont();
    virtual FontTextMetrics textMetrics() const = 0;
    // Nothing when the font cannot say.
    virtual std::optional<CharABCWidths> abcWidths(std::uint8_t code) const = 0;
    virtual std::optional<std::int32_t> charWidth(std::uint8_t code) const = 0;
    virtual std::optional<GlyphBox> glyphBox(std::uint8_t code) const = 0;
};

class FontMeasurer
{
public:
    virtual ~FontMeasurer();
    // The font that the description asks for; a face that is not installed gives the face the font system
    // substitutes. Null only when no font at all can be made.
    virtual std::unique_ptr<MeasuredFont> createFont(const LOGFONTA& description) const = 0;
};

// The measurer of the screen's fonts.
const FontMeasurer& getScreenFontMeasurer();

// The installed styles of the face (its name compared without regard to case): one description per style,
// with the face name as installed, the weight, italic, the ANSI character set and the pitch. Empty when no
// such face is installed.
std::vector<LOGFONTA> listInstalledFaceStyles(const std::string& face);

// The Unicode character of a stored 8-bit code (Windows-1252).
char32_t unicodeOfCode(std::uint8_t code);
