// The screen's fonts through fontconfig (which installed face a description gets) and FreeType (its
// measurements). Metrics are read in the face's design units and scaled to whole pixels of the character
// height asked for, so that they do not depend on hinting.

#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/FontMeasurement.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <strings.h>
#include <tuple>

namespace freetype_fonts_detail {

// The character height of a description without one.
constexpr std::int32_t defaultCharacterHeight = 16;

// FreeType's library object; faces are made and freed under its lock.
class Library
{
public:
    Library()
    {
        if (FT_Init_FreeType(&mLibrary) != 0)
            mLibrary = nullptr;
    }
    ~Library()
    {
        if (mLibrary != nullptr)
            FT_Done_FreeType(mLibrary);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    FT_Library get() const { return mLibrary; }
    std::mutex& guard() { return mGuard; }

private:
    FT_Library mLibrary = nullptr;
    std::mutex mGuard;
};

Library& library()
{
    static Library theLibrary;
    return theLibrary;
}

struct FaceFile
{
    std::string path;
    int index = 0;
};

int fontconfigWeight(std::int32_t weight)
{
    return weight <= 0 ? FC_WEIGHT_REGULAR : FcWeightFromOpenType(std::clamp<std::int32_t>(weight, 1, 1000));
}

// The installed face that fontconfig chooses for the description (a substitute when its face is missing).
std::optional<FaceFile> matchFace(const LOGFONTA& description)
{
    FcPattern* pattern = FcPatternCreate();
    const std::string face = fonts::getFaceName(description);
    if (!face.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, fontconfigWeight(description.lfWeight));
    FcPatternAddInteger(pattern, FC_SLANT, description.lfItalic != 0 ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr)
        return std::nullopt;
    std::optional<FaceFile> found;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FaceFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

// The face's cell in design units: from the OS/2 table's Windows values when it has them.
struct CellUnits
{
    double ascent;
    double descent;
    double averageWidth;
};

CellUnits cellUnits(FT_Face face)
{
    CellUnits cell{static_cast<double>(face->ascender), -static_cast<double>(face->descender), 0.0};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            cell.ascent = os2->usWinAscent;
            cell.descent = os2->usWinDescent;
        }
        cell.averageWidth = os2->xAvgCharWidth;
    }
    return cell;
}

// One face of the screen's fonts at the size a description asks for.
class FreeTypeFont : public MeasuredFont
{
public:
    FreeTypeFont(FT_Face face, const LOGFONTA& description) : mFace(face)
    {
        if (FT_Select_Charmap(mFace, FT_ENCODING_UNICODE) != 0 &&
            FT_Select_Charmap(mFace, FT_ENCODING_MS_SYMBOL) == 0)
            mSymbolFont = true;
        const CellUnits cell = cellUnits(mFace);
        mPixelsPerUnit = characterHeight(description, cell) / mFace->units_per_EM;
        mMetrics.tmAscent = pixels(cell.ascent);
        mMetrics.tmDescent = pixels(cell.descent);
        mMetrics.tmHeight = mMetrics.tmAscent + mMetrics.tmDescent;
        mMetrics.tmInternalLeading = mMetrics.tmHeight - pixels(mFace->units_per_EM);
        mMetrics.tmAveCharWidth = cell.averageWidth > 0 ? pixels(cell.averageWidth) : charWidth('x').value_or(0);
        mMetrics.tmPitchAndFamily = pitchAndFamily();
    }

    ~FreeTypeFont() override
    {
        std::lock_guard<std::mutex> lock(library().guard());
        FT_Done_Face(mFace);
    }

    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    FontTextMetrics textMetrics() const override { return mMetrics; }

    std::optional<CharABCWidths> abcWidths(std::uint8_t code) const override
    {
        const std::optional<FT_Glyph_Metrics> glyph = designMetrics(code);
        if (!glyph)
            return std::nullopt;
        CharABCWidths widths;
        widths.abcA = pixels(glyph->horiBearingX);
        widths.abcB = static_cast<std::uint32_t>(pixels(glyph->width));
        widths.abcC = pixels(glyph->horiAdvance) - widths.abcA - static_cast<std::int32_t>(widths.abcB);
        return widths;
    }

    std::optional<std::int32_t> charWidth(std::uint8_t code) const override
    {
        const std::optional<FT_Glyph_Metrics> glyph = designMetrics(code);
        if (!glyph)
            return std::nullopt;
        return pixels(glyph->horiAdvance);
    }

    std::optional<GlyphBox> glyphBox(std::uint8_t code) const override
    {
        const std::optional<FT_Glyph_Metrics> glyph = designMetrics(code);
        if (!glyph)
            return std::nullopt;
        GlyphBox box;
        box.gmBlackBoxX = static_cast<std::uint32_t>(pixels(glyph->width));
        box.gmBlackBoxY = static_cast<std::uint32_t>(pixels(glyph->height));
        box.gmptGlyphOrigin.x = pixels(glyph->horiBearingX);
        box.gmptGlyphOrigin.y = pixels(glyph->horiBearingY);
        box.gmCellIncX = static_cast<std::int16_t>(pixels(glyph->horiAdvance));
        return box;
    }

private:
    // Negative heights ask for the character height (the em), positive ones for the cell height.
    double characterHeight(const LOGFONTA& description, const CellUnits& cell) const
    {
        if (description.lfHeight < 0)
            return -static_cast<double>(description.lfHeight);
        if (description.lfHeight == 0 || cell.ascent + cell.descent <= 0)
            return defaultCharacterHeight;
        return description.lfHeight * static_cast<double>(mFace->units_per_EM) / (cell.ascent + cell.descent);
    }

    std::int32_t pixels(double designUnits) const
    {
        return static_cast<std::int32_t>(std::lround(designUnits * mPixelsPerUnit));
    }

    std::uint8_t pitchAndFamily() const
    {
        std::uint8_t bits = 0;
        if (!FT_IS_FIXED_WIDTH(mFace))
            bits |= fonts::TMPF_FIXED_PITCH;
        if (FT_IS_SCALABLE(mFace))
            bits |= fonts::TMPF_VECTOR;
        if (FT_IS_SFNT(mFace))
            bits |= fonts::TMPF_TRUETYPE;
        return bits;
    }

    // The glyph of the code in design units; a code without a glyph of its own takes the face's default
    // glyph, as it is drawn.
    std::optional<FT_Glyph_Metrics> designMetrics(std::uint8_t code) const
    {
        const FT_ULong character = mSymbolFont ? 0xF000u + code : unicodeOfCode(code);
        const FT_UInt index = FT_Get_Char_Index(mFace, character);
        if (FT_Load_Glyph(mFace, index, FT_LOAD_NO_SCALE) != 0)
            return std::nullopt;
        return mFace->glyph->metrics;
    }

    FT_Face mFace;
    bool mSymbolFont = false;
    double mPixelsPerUnit = 1.0;
    FontTextMetrics mMetrics;
};

class FreeTypeFontMeasurer : public FontMeasurer
{
public:
    std::unique_ptr<MeasuredFont> createFont(const LOGFONTA& description) const override
    {
        const std::optional<FaceFile> file = matchFace(description);
        if (!file)
            return nullptr;
        FT_Face face = nullptr;
        {
            std::lock_guard<std::mutex> lock(library().guard());
            if (library().get() == nullptr ||
                FT_New_Face(library().get(), file->path.c_str(), file->index, &face) != 0)
                return nullptr;
        }
        if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
            std::lock_guard<std::mutex> lock(library().guard());
            FT_Done_Face(face);
            return nullptr;
        }
        return std::make_unique<FreeTypeFont>(face, description);
    }
};

// Of the families a font lists, the one that was asked for (compared without regard to case).
std::string familyNamed(FcPattern* font, const std::string& face)
{
    FcChar8* family = nullptr;
    std::string first;
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
        const std::string name = reinterpret_cast<const char*>(family);
        if (strcasecmp(name.c_str(), face.c_str()) == 0)
            return name;
        if (n == 0)
            first = name;
    }
    return first;
}

LOGFONTA describeInstalledStyle(FcPattern* font, const std::string& face)
{
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    LOGFONTA style = fonts::makeLogFont(familyNamed(font, face), 0);
    style.lfWeight = FcWeightToOpenType(weight);
    style.lfItalic = slant != FC_SLANT_ROMAN ? 1 : 0;
    style.lfCharSet = fonts::ANSI_CHARSET;
    style.lfQuality = 0;
    style.lfPitchAndFamily = spacing == FC_MONO ? fonts::FIXED_PITCH : fonts::VARIABLE_PITCH;
    return style;
}

constexpr std::array<char16_t, 32> windows1252Upper{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace freetype_fonts_detail

MeasuredFont::~MeasuredFont() = default;

FontMeasurer::~FontMeasurer() = default;

const FontMeasurer& getScreenFontMeasurer()
{
    static const freetype_fonts_detail::FreeTypeFontMeasurer theMeasurer;
    return theMeasurer;
}

std::vector<LOGFONTA> listInstalledFaceStyles(const std::string& face)
{
    using namespace freetype_fonts_detail;
    const std::string name = face.substr(0, LOGFONTA::kFaceSize - 1);
    std::vector<LOGFONTA> styles;
    if (name.empty())
        return styles;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_SPACING, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i)
        styles.push_back(describeInstalledStyle(fonts->fonts[i], name));
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    const auto key = [](const LOGFONTA& style) {
        return std::make_tuple(fonts::getFaceName(style), style.lfWeight, style.lfItalic);
    };
    std::sort(styles.begin(), styles.end(),
              [&key](const LOGFONTA& a, const LOGFONTA& b) { return key(a) < key(b); });
    styles.erase(std::unique(styles.begin(), styles.end(),
                             [&key](const LOGFONTA& a, const LOGFONTA& b) { return key(a) == key(b); }),
                 styles.end());
    return styles;
}

char32_t unicodeOfCode(std::uint8_t code)
{
    if (code >= 0x80 && code < 0xA0)
        return freetype_fonts_detail::windows1252Upper[code - 0x80];
    return code;
}
