// windContext: text on the device.
#include "ZKModel/DrawingContext/WindContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <boost/optional.hpp>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/DrawingContext/WxDeviceContext.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/RichTextRenderer.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKModel/DrawingContext/LineFontController.h"

namespace wind_context_text_detail {

constexpr double kPi = 3.14159265358979323846;
constexpr char kBreakCharacter = ' ';
constexpr char kCarriageReturn = '\r';
constexpr std::size_t kCaptionCharacters = 20;
constexpr char kCaptionBreak = '@';

// The half sizes of the box around a text's anchor that must meet the clip rectangle for the text to be drawn.
tPoint<double> rejectionHalfBox(const SIZE& extent, std::int32_t width, std::int32_t escapement)
{
    const double along = std::max(width, extent.cx);
    const double across = extent.cy;
    switch (std::abs(escapement)) {
    case 0:
    case 1800: return tPoint<double>{along, across};
    case 900:
    case 2700: return tPoint<double>{across, along};
    default: {
        const double diagonal = std::round(std::hypot(across, along));
        return tPoint<double>{diagonal, diagonal};
    }
    }
}

unsigned alignmentFlags(text::HorizontalAlignment alignment)
{
    switch (alignment) {
    case text::HorizontalAlignment::center: return gdi::TA_CENTER | gdi::TA_BASELINE;
    case text::HorizontalAlignment::right: return gdi::TA_RIGHT | gdi::TA_BASELINE;
    default: return gdi::TA_BASELINE;
    }
}

// How far along the width the reference point lies.
double alignmentFraction(text::HorizontalAlignment alignment)
{
    switch (alignment) {
    case text::HorizontalAlignment::center: return 0.5;
    case text::HorizontalAlignment::right: return 1.0;
    default: return 0.0;
    }
}

// The start of a UTF-8 sequence (never a continuation byte).
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The first `count` characters of UTF-8 text, never cut inside a character.
std::string firstCharacters(const std::string& text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        if (startsCharacter(text[end]) && characters++ == count)
            break;
    }
    return text.substr(0, end);
}

// The text without its last UTF-8 character.
std::string withoutLastCharacter(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && !startsCharacter(text[--end])) {
    }
    return text.substr(0, end);
}

// The device advance of each character: its width plus its share of the justification, rounded with the
// error carried into the next character.
std::vector<std::int32_t> roundedAdvances(const std::vector<double>& widths, const std::vector<double>& extras)
{
    std::vector<std::int32_t> advances;
    double carried = 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const double exact = widths[index] + extras[index] + carried;
        advances.push_back(static_cast<std::int32_t>(std::lround(exact)));
        carried = exact - advances.back();
    }
    return advances;
}

// The extra space of each character that spreads the text to the justification width: over the break
// characters, or evenly between the letters when there are none. Nothing without a justification width.
std::vector<double> justificationExtras(const std::string& text, double textWidth, double justifyWidth)
{
    std::vector<double> extras(text.size(), 0.0);
    if (justifyWidth <= 0 || text.empty())
        return extras;
    const double extra = justifyWidth - textWidth;
    const auto breaks = std::count(text.begin(), text.end(), kBreakCharacter);
    if (breaks > 0) {
        for (std::size_t index = 0; index < text.size(); ++index)
            extras[index] = text[index] == kBreakCharacter ? extra / static_cast<double>(breaks) : 0.0;
    } else if (text.size() > 1) {
        std::fill(extras.begin(), extras.end() - 1, extra / static_cast<double>(text.size() - 1));
    }
    return extras;
}

std::string trimmedBreaks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(kBreakCharacter);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBreakCharacter) - first + 1);
}

// The overhang the start is moved back by: the A width of the first character for left alignment, minus the
// C width of the last for right, half their difference for centred (for a text of size 1).
double overhangShift(const fontObjHelper& helper, const std::string& text, unsigned alignment)
{
    const double a = helper.getWidthA(text.front());
    const double c = helper.getWidthC(text.back());
    switch (alignment & gdi::TA_HORIZONTAL_MASK) {
    case gdi::TA_RIGHT: return -c;
    case gdi::TA_CENTER: return (a - c) / 2.0;
    default: return a;
    }
}

// While moving, text is drawn on an opaque background of the background preference; the previous background
// colour and transparency come back when the scope ends.
class MovingTextBackground
{
public:
    MovingTextBackground(drawingContext& context, HDC device) : mContext(context), mDevice(device)
    {
        if (!mContext.isMoving())
            return;
        mActive = true;
        mTransparent = mContext.getTransparency();
        const RGBColor background =
            PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefBackgroundColor);
        mPreviousColour = mDevice->setBkColor(background.getColorRef());
        mContext.setTransparency(false);
    }
    ~MovingTextBackground()
    {
        if (!mActive)
            return;
        mDevice->setBkColor(mPreviousColour);
        mContext.setTransparency(mTransparent);
    }
    MovingTextBackground(const MovingTextBackground&) = delete;
    MovingTextBackground& operator=(const MovingTextBackground&) = delete;

private:
    drawingContext& mContext;
    HDC mDevice;
    bool mActive = false;
    bool mTransparent = false;
    std::uint32_t mPreviousColour = 0;
};

// A white scratch picture of the size with a device over it.
struct ScratchPicture
{
    ScratchPicture(int width, int height) : bitmap(std::max(width, 1), std::max(height, 1), 24), dc(bitmap), device(dc)
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
    WxDeviceContext device;
};

// The scratch size for XOR text: twice the text, turned with it.
tPoint<int> xorScratchSize(const SIZE& extent, std::int32_t escapement)
{
    switch (std::abs(escapement)) {
    case 0:
    case 1800: return tPoint<int>{2 * extent.cx, 2 * extent.cy};
    case 900:
    case 2700: return tPoint<int>{2 * extent.cy, 2 * extent.cx};
    default: {
        const int side = 2 * static_cast<int>(std::lround(std::hypot(extent.cx, extent.cy)));
        return tPoint<int>{side, side};
    }
    }
}

// Each pixel of the target becomes target ^ ~scratch: white scratch pixels leave it, and the same text
// combined twice gives the picture back.
void invertOnto(HDC target, const POINT& corner, const PixelBlock& scratch)
{
    PixelBlock under;
    if (!target->readPixels(RECT{corner.x, corner.y, corner.x + scratch.width, corner.y + scratch.height}, under))
        return;
    for (int y = 0; y < scratch.height; ++y)
        for (int x = 0; x < scratch.width; ++x) {
            std::uint8_t* pixel = under.pixel(x, y);
            const std::uint8_t* text = scratch.pixel(x, y);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(pixel[channel] ^ ~text[channel]);
            pixel[3] = 255;
        }
    target->drawPixels(corner, under, false);
}

} // namespace wind_context_text_detail

void windContext::drawText(const location& at, const std::string& text, double size, double width, bool,
                           text::HorizontalAlignment alignment, boost::optional<const textObj&>)
{
    namespace detail = wind_context_text_detail;
    HDC device = getLegacyDC();
    if (device == nullptr)
        return;
    SIZE extent;
    device->getTextExtentPoint32(text.c_str(), static_cast<int>(text.size()), &extent);
    const location anchor = toDevice(at);
    const tPoint<double> half = detail::rejectionHalfBox(extent, static_cast<std::int32_t>(std::lround(toDeviceDist(width))),
                                                         getCurrentFont().lfEscapement);
    const tRect<double> box{anchor.pGetx() - half.x, anchor.pGety() - half.y, anchor.pGetx() + half.x,
                            anchor.pGety() + half.y};
    if (trivialReject(box, getDeviceClipRect()))
        return;
    fontclass* setUp = getCurrentFontClass();
    if (setUp == nullptr)
        return;
    const double top = fontObjHelper::getFontHelper(setUp->getFont()).getTopToBaseline(size);
    const bool mirrored = getDevTrans().getScaleX() < 0;
    const double along = mirrored ? -width : width;
    const double radians = (mirrored ? -getFontAngleRad() : getFontAngleRad()) - toDeviceRotateRad(0.0);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double shift = detail::alignmentFraction(alignment) * along;
    const location reference(at.pGetx() + top * sine + shift * cosine, at.pGety() - top * cosine + shift * sine);
    const location onDevice = toDevice(reference);
    const unsigned previousAlignment = device->getTextAlign();
    device->setTextAlign(previousAlignment | detail::alignmentFlags(alignment));
    device->moveToEx(onDevice.pGetxRound(), onDevice.pGetyRound(), nullptr);
    const double justification = alignment == text::HorizontalAlignment::justified ? toDeviceDist(width) : 0.0;
    textOutC(onDevice.pGetxRound(), onDevice.pGetyRound(), text, justification);
    device->setTextAlign(previousAlignment);
}

void windContext::drawTextBox(TextBox& box, RichTextRenderer& renderer)
{
    if (const wxSharedDC dc = getDC())
        renderer.render(box, dc, getDevTrans());
}

bool windContext::textOutC(int x, int y, const std::string& text, double justifyWidth)
{
    HDC device = getLegacyDC();
    if (device == nullptr)
        return true;
    if ((device->getTextAlign() & gdi::TA_UPDATECP) != 0) {
        x = device->getCurrentPosition().x;
        y = device->getCurrentPosition().y;
    }
    if (getROP2C() == gdi::R2_NOTXORPEN)
        writeXorText(x, y, text, justifyWidth);
    else
        writeText(device, x, y, text, justifyWidth);
    return true;
}

// Ordinary text: spaced by the font's character widths at the fontclass's size, spread to the justification
// width, its start moved back by the overhang of its end characters.
void windContext::writeText(HDC device, int x, int y, const std::string& text, double justifyWidth)
{
    namespace detail = wind_context_text_detail;
    if (text.empty())
        return;
    const detail::MovingTextBackground background(*this, device);
    fontclass* setUp = getCurrentFontClass();
    if (setUp == nullptr) {
        device->moveToEx(x, y, nullptr);
        device->textOut(x, y, text);
        return;
    }
    std::string body = text;
    if (body.back() == detail::kCarriageReturn) {
        body.pop_back();
        justifyWidth = 0;
    } else if (justifyWidth > 0) {
        body = detail::trimmedBreaks(body);
    }
    if (body.empty())
        return;
    const fontObjHelper& helper = fontObjHelper::getFontHelper(setUp->getFont());
    const double scale = toDeviceDist(std::fabs(setUp->getSize()));
    std::vector<double> widths;
    for (const char character : body)
        widths.push_back(helper.getCharWid(character) * scale);
    double textWidth = 0;
    for (const double characterWidth : widths)
        textWidth += characterWidth;
    const std::vector<std::int32_t> advances =
        detail::roundedAdvances(widths, detail::justificationExtras(body, textWidth, justifyWidth));
    const double shift = detail::overhangShift(helper, body, device->getTextAlign()) * scale;
    const double radians = getFontAngleRad();
    const auto startX = static_cast<std::int32_t>(std::lround(x - shift * std::cos(radians)));
    const auto startY = static_cast<std::int32_t>(std::lround(y + shift * std::sin(radians)));
    device->moveToEx(startX, startY, nullptr);
    device->extTextOut(startX, startY, body, &advances);
}

// XOR text: the text is written on a white scratch picture twice its size and combined into the device
// centred on the point, so that writing it again gives the picture back.
void windContext::writeXorText(int x, int y, const std::string& text, double justifyWidth)
{
    namespace detail = wind_context_text_detail;
    HDC device = getLegacyDC();
    SIZE extent;
    if (text.empty() || !device->getTextExtentPoint32(text.c_str(), static_cast<int>(text.size()), &extent))
        return;
    const tPoint<int> size = detail::xorScratchSize(extent, getCurrentFont().lfEscapement);
    detail::ScratchPicture scratch(size.x, size.y);
    const gdi::OwnedObject<gdi::Font> font(LineFontController::makeDeviceFont(getCurrentFont()));
    scratch.device.selectObject(font.get());
    scratch.device.setTextAlign(device->getTextAlign());
    scratch.device.setTextColor(device->getTextColor());
    scratch.device.moveToEx(size.x / 2, size.y / 2, nullptr);
    writeText(&scratch.device, size.x / 2, size.y / 2, text, justifyWidth);
    PixelBlock picture;
    if (!scratch.device.readPixels(RECT{0, 0, size.x, size.y}, picture))
        return;
    detail::invertOnto(device, POINT{x - size.x / 2, y - size.y / 2}, picture);
}

void windContext::drawTextForBrowserWindow(const std::string& text, RECT& rect)
{
    namespace detail = wind_context_text_detail;
    HDC device = getLegacyDC();
    if (device == nullptr)
        return;
    const std::string caption = detail::firstCharacters(text, detail::kCaptionCharacters);
    const std::size_t split = caption.find(detail::kCaptionBreak);
    std::string first = caption.substr(0, split);
    std::string second = split == std::string::npos ? std::string() : caption.substr(split + 1);
    const gdi::OwnedObject<gdi::Font> font(createFont(15, 5, 400, nullptr));
    GDISelector selectFont(*this, font.get());
    SIZE cell;
    device->getTextExtentPoint32("Ay", 2, &cell);
    const std::int32_t firstY = rect.bottom - (second.empty() ? 1 : 2) * cell.cy;
    const std::uint32_t previousColour = device->setTextColor(0);
    const unsigned previousAlignment = device->setTextAlign(gdi::TA_NOUPDATECP);
    const auto writeCentred = [&](std::string line, std::int32_t y) {
        SIZE extent;
        while (!line.empty() && device->getTextExtentPoint32(line.c_str(), static_cast<int>(line.size()), &extent) &&
               extent.cx > rect.right - rect.left)
            line = detail::withoutLastCharacter(line);
        device->getTextExtentPoint32(line.c_str(), static_cast<int>(line.size()), &extent);
        device->textOut(std::max(0, (rect.left + rect.right) / 2 - extent.cx / 2), y, line);
    };
    writeCentred(first, firstY);
    if (!second.empty())
        writeCentred(second, (rect.bottom + firstY) / 2);
    device->setTextAlign(previousAlignment);
    device->setTextColor(previousColour);
    rect.bottom = firstY;
}
