#include "ZKCommon/Text/FontCreation.h"

#include "ZKCommon/Text/FontMeasurement.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace font_creation_detail {

constexpr int defaultHeight = 15;
constexpr int defaultWidth = 5;
constexpr const char* defaultFace = "Arial";

// The bits of the pitch-and-family byte that make a font of each kind isFontType knows.
std::uint8_t fontKindMask(short kind)
{
    switch (kind) {
    case 0:
        return fonts::TMPF_VECTOR | fonts::TMPF_TRUETYPE;
    case 1:
        return fonts::TMPF_TRUETYPE;
    case 2:
        return fonts::TMPF_DEVICE;
    default:
        return 0;
    }
}

} // namespace font_creation_detail

namespace fonts {

std::string getFaceName(const LOGFONTA& logFont)
{
    return std::string(logFont.lfFaceName, strnlen(logFont.lfFaceName, LOGFONTA::kFaceSize));
}

void setFaceName(LOGFONTA& logFont, const std::string& face)
{
    const std::size_t length = std::min<std::size_t>(face.size(), LOGFONTA::kFaceSize - 1);
    std::memcpy(logFont.lfFaceName, face.data(), length);
    std::fill(logFont.lfFaceName + length, logFont.lfFaceName + LOGFONTA::kFaceSize, '\0');
}

LOGFONTA makeLogFont(const std::string& face, std::int32_t height)
{
    LOGFONTA logFont;
    logFont.lfHeight = height;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logFont.lfQuality = NONANTIALIASED_QUALITY;
    setFaceName(logFont, face);
    return logFont;
}

} // namespace fonts

gdi::Font* createFont(int height, int width, int weight, const char* face)
{
    using namespace font_creation_detail;
    const bool hasFace = face != nullptr && face[0] != '\0';
    LOGFONTA logFont = fonts::makeLogFont(hasFace ? face : defaultFace, height > 0 ? height : defaultHeight);
    logFont.lfWidth = width > 0 ? width : defaultWidth;
    logFont.lfWeight = weight > 0 ? weight : fonts::FW_NORMAL;
    return gdi::createFontIndirect(logFont);
}

short isFontType(HDC dc, short kind)
{
    if (dc == nullptr)
        return 0;
    const auto* font = static_cast<const gdi::Font*>(dc->getCurrentObject(gdi::ObjectKind::font));
    if (font == nullptr)
        return 0;
    const std::unique_ptr<MeasuredFont> measured = getScreenFontMeasurer().createFont(font->description());
    if (!measured)
        return 0;
    return (measured->textMetrics().tmPitchAndFamily & font_creation_detail::fontKindMask(kind)) != 0 ? 1 : 0;
}
