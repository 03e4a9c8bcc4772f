#include "ZKCommon/Text/fontclass.h"

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/fontObjHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fontclass_detail {

// The process-wide state of the text set-ups (user-interface thread only).
bool metaFileRecording = false;
short printActive = 0;
std::uint8_t outputPrecision = fonts::OUT_TT_PRECIS;
short liveSetUps = 0;

constexpr double angleTolerance = 0.0001;
constexpr double heightLimit = 536870911.0;
constexpr double extentPerHalfHeight = 1.667;
constexpr std::int16_t uprightEscapement = 900;
constexpr long penFailureId = 314002301;
constexpr long rasterFontWarningId = 272011633;
constexpr unsigned printedFaceStringId = 8121;

long roundedHeight(double height)
{
    return std::lround(std::clamp(height, -heightLimit, heightLimit));
}

// The face of a font name: the part before its first comma ("Arial,Bold" is Arial).
std::string faceOf(const std::string& name)
{
    return name.substr(0, name.find(','));
}

bool isHorizontalOrVertical(short angleCode)
{
    return std::abs(angleCode) == 1 || std::abs(angleCode) == 2;
}

int devicePixelsPerInch(const drawingContext& dc, int index)
{
    const HDC device = dc.getLegacyDC();
    return device != nullptr ? device->getDeviceCaps(index) : 0;
}

void setPrintedFont(const drawingContext& dc, LOGFONTA& font, int points, std::int32_t escapement)
{
    const int pixelsPerInch = devicePixelsPerInch(dc, LegacyDeviceContext::LOGPIXELSY);
    font = LOGFONTA();
    font.lfHeight = -static_cast<std::int32_t>(std::lround(points * static_cast<double>(pixelsPerInch) / 72.0));
    font.lfEscapement = escapement;
    font.lfWeight = fonts::FW_BOLD;
    fonts::setFaceName(font, StringUtils::loadString(printedFaceStringId));
}

} // namespace fontclass_detail

// What a computed font depends on: the text (size, direction, vertical scale, font, free direction), the
// context (its output limits, block recording, screen scale and pixel aspect) and the minimum screen size.
struct fontclass::CacheKey
{
    double size = 0.0;
    double angle = 0.0;
    double verticalScale = 0.0;
    fontObj font;
    bool free = false;
    bool limitsAlphaBlending = false;
    bool blockContext = false;
    double deviceScale = 0.0;
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    int minimumScreenSize = 0;

    bool operator==(const CacheKey& other) const = default;
};

struct fontclass::CacheEntry
{
    bool filled = false;
    CacheKey key;
    FontResult result;
};

fontclass::CacheEntry& fontclass::cacheEntry(short angleCode)
{
    // Entry 0 for horizontal directions (codes 1 and -1), entry 1 for vertical ones (2 and -2).
    static CacheEntry entries[2];
    return entries[std::abs(angleCode) - 1];
}

fontclass::fontclass(drawingContext& dc, const fontObj& font, unsigned short lineStyle, const RGBColor& colour,
                     unsigned short lineWeight, int rasterOperation, const vector* direction, double size,
                     double verticalScale, long flags, prefs minimumSizePreference)
    : mContext(&dc), mRasterOperation(rasterOperation), mSize(size), mFont(font), mDirection(1.0, 0.0, 1.0),
      mVerticalScale(verticalScale)
{
    mPreviousActive = dc.getCurrentFontClass();
    dc.setCurrentFontClass(this);
    RGBColor textColour = outputColour(colour);

    rememberContextState();
    if ((flags & trueTypeOnly) != 0)
        fontclass_detail::outputPrecision = fonts::OUT_TT_ONLY_PRECIS;

    ++fontclass_detail::liveSetUps;

    short angleCode = 0;
    if (direction != nullptr) {
        angleCode = angleX::closeAngle(*direction, fontclass_detail::angleTolerance);
        mDirection = *direction;
    }

    bool free = size <= 0.0;
    if ((flags & freeDirection) != 0) {
        free = true;
        size = std::abs(size);
        mSize = size;
    }

    const HDC device = dc.getLegacyDC();
    if (fontclass_detail::metaFileRecording && device != nullptr)
        device->saveDC();
    textColour = setTextColour(textColour);

    if (direction != nullptr)
        setUpFont(angleCode, size, free, minimumSizePreference);

    if (lineStyle != noPenStyle && (fontclass_detail::metaFileRecording || dc.getROP2C() != gdi::R2_NOTXORPEN))
        makePen(lineStyle, textColour, lineWeight);

    if (direction != nullptr && mDeviceFont.lfHeight != 0)
        selectFont();
    warnOfRasterFont(flags);
}

fontclass::fontclass(drawingContext& dc, const fontObj& font, int rasterOperation, const vector* direction,
                     double size, double verticalScale, long flags)
    : fontclass(dc, font, dc.getLineStyle(), dc.getLineColor(), dc.getLineWeight(), rasterOperation, direction, size,
                verticalScale, flags, prefMinimumDisplaySizeForLabels)
{
}

fontclass::~fontclass()
{
    if (mContext == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "hdcHold != NULL");
        return;
    }
    const HDC device = mContext->getLegacyDC();
    mContext->setCurrentFontClass(mPreviousActive);
    if (device != nullptr)
        device->setTextColor(mPreviousTextColor.getColorRef());
    mContext->setLineColor(mPreviousLineColor);
    mContext->setLineWeight(mPreviousLineWeight);
    --fontclass_detail::liveSetUps;

    if (fontclass_detail::metaFileRecording && device != nullptr)
        device->restoreDC(-1);
    mFontSelector.reset();
    if (mDeviceFont.lfHeight != 0 && device != nullptr)
        device->setTextAlign(mPreviousTextAlign);
    restorePen();
    mContext->restorePen();
}

// ---- Colour and pen

void fontclass::rememberContextState()
{
    mPreviousLineWeight = mContext->getLineWeight();
    if (const HDC device = mContext->getLegacyDC())
        mPreviousTextColor = RGBColor(device->getTextColor());
    mPreviousLineColor = mContext->getLineColor();
}

RGBColor fontclass::outputColour(const RGBColor& colour)
{
    RGBColor output = colour;
    if (!mContext->getPrintInColor()) {
        if (mContext->getGrayScale())
            output.convertToPerceivedGray();
        else
            output.convertToBW();
    }
    return output;
}

RGBColor fontclass::setTextColour(RGBColor colour)
{
    if (mRasterOperation == gdi::R2_BLACK)
        colour = RGBColor(0, 0, 0);
    else if (mRasterOperation == gdi::R2_WHITE)
        colour = RGBColor(255, 255, 255);
    else if (mRasterOperation == gdi::R2_NOTXORPEN && mSize >= 0.0)
        colour.xorColor(mContext->getBackgroundColor());
    if (const HDC device = mContext->getLegacyDC())
        device->setTextColor(colour.getColorRef());
    return colour;
}

void fontclass::makePen(unsigned short lineStyle, const RGBColor& colour, unsigned short lineWeight)
{
    if (!fontclass_detail::metaFileRecording && mRasterOperation >= 0)
        mPreviousRasterOperation = mContext->setROP2C(mRasterOperation);

    unsigned short width = mContext->scaleLine(lineWeight);
    if (mContext->allowsSmoothRotation())
        width = std::max(width, PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<unsigned short>(
                                    prefMinimumDisplayLineWeight));

    LOGPEN description;
    description.lopnStyle = lineStyle;
    description.lopnWidth.x = width;
    description.lopnColor = colour.getColorRef();
    mPen.reset(gdi::createPenIndirect(description));
    if (!mPen) {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, fontclass_detail::penFailureId);
        return;
    }
    if (const HDC device = mContext->getLegacyDC())
        mPreviousPen = device->selectObject(mPen.get());
    mContext->setLineWeight(lineWeight);
    mContext->setLineColor(colour);
    mPenMade = true;
}

void fontclass::restorePen()
{
    if (!mPenMade)
        return;
    if (!fontclass_detail::metaFileRecording) {
        if (const HDC device = mContext->getLegacyDC(); device != nullptr && mPreviousPen != nullptr)
            device->selectObject(mPreviousPen);
        if (mRasterOperation >= 0 && mPreviousRasterOperation != 0)
            mContext->setROP2C(mPreviousRasterOperation);
    }
    mPen.reset();
}

// ---- Font

double fontclass::deviceHeightOf(double size)
{
    double height = fontObjHelper::getFontHelper(mFont).getScaleFac() * std::abs(size) * std::abs(mVerticalScale);
    const int pixelsX = fontclass_detail::devicePixelsPerInch(*mContext, LegacyDeviceContext::LOGPIXELSX);
    const int pixelsY = fontclass_detail::devicePixelsPerInch(*mContext, LegacyDeviceContext::LOGPIXELSY);
    if (mContext->limitsAlphaBlending() && pixelsX > 0)
        height = height * pixelsY / pixelsX;
    return std::clamp(height, -fontclass_detail::heightLimit, fontclass_detail::heightLimit);
}

fontclass::FontResult fontclass::computeFont(double size, bool free, prefs minimumSizePreference)
{
    FontResult result;
    LOGFONTA& font = result.deviceFont;
    font.lfClipPrecision = fonts::CLIP_STROKE_PRECIS;
    font.lfQuality = fonts::NONANTIALIASED_QUALITY;

    std::int16_t escapement = angleX::fontAngle(mDirection, free ? 1 : 0);
    if (mVerticalScale < 0.0 && escapement != fontclass_detail::uprightEscapement)
        escapement = static_cast<std::int16_t>(-escapement);

    const double height = deviceHeightOf(size);
    long deviceHeight = fontclass_detail::roundedHeight(height);
    if (size > 0.0 && !mContext->limitsAlphaBlending() && !mContext->isCaptureContext()) {
        const double adjusted =
            fontObjHelper::getAdjustedScreenFontSize(mContext->getDevTrans(), size, minimumSizePreference);
        deviceHeight = fontclass_detail::roundedHeight(height * adjusted / size);
        size = adjusted;
    }

    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    font.lfCharSet = fonts::DEFAULT_CHARSET;
    fonts::setFaceName(font, fontclass_detail::faceOf(mFont.getName()));
    font.lfOutPrecision =
        fonts::getFaceName(font) == "Modern" ? fonts::OUT_STROKE_PRECIS : fontclass_detail::outputPrecision;
    font.lfHeight = static_cast<std::int32_t>(deviceHeight == 0 ? 1 : deviceHeight);
    font.lfWeight = mFont.getBold() ? fonts::FW_BOLD : 0;
    font.lfItalic = mFont.getItalic() ? 1 : 0;
    font.lfUnderline = mFont.getUnderline() ? 1 : 0;
    font.lfStrikeOut = mFont.getStrikeout() ? 1 : 0;

    result.size = size;
    result.halfHeight = std::abs(size * 0.5);
    if (font.lfHeight < 0 || mVerticalScale < 0.0)
        result.halfHeight = -result.halfHeight;
    result.selectedFont = font;
    result.selectedFont.lfHeight = -font.lfHeight;
    result.extent = std::abs(result.halfHeight) * fontclass_detail::extentPerHalfHeight;
    return result;
}

void fontclass::setUpFont(short angleCode, double size, bool free, prefs minimumSizePreference)
{
    const CacheKey key{size,
                       mDirection.angleRad(),
                       mVerticalScale,
                       mFont,
                       free,
                       mContext->limitsAlphaBlending(),
                       mContext->isCaptureContext(),
                       mContext->getDevTrans().devOvrLog(),
                       fontclass_detail::devicePixelsPerInch(*mContext, LegacyDeviceContext::LOGPIXELSX),
                       fontclass_detail::devicePixelsPerInch(*mContext, LegacyDeviceContext::LOGPIXELSY),
                       PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<int>(
                           minimumSizePreference)};
    const bool cacheable = fontclass_detail::isHorizontalOrVertical(angleCode) && (angleCode > 0 || size > 0.0);

    FontResult result;
    if (cacheable && cacheEntry(angleCode).filled && cacheEntry(angleCode).key == key) {
        result = cacheEntry(angleCode).result;
        mCacheUsed = true;
    } else {
        result = computeFont(size, free, minimumSizePreference);
        if (cacheable && fontclass_detail::liveSetUps <= 1) {
            cacheEntry(angleCode) = CacheEntry{true, key, result};
            mCacheUsed = true;
        }
    }

    mDeviceFont = result.deviceFont;
    mSelectedFont = result.selectedFont;
    mSize = result.size;
    mHalfHeight = result.halfHeight;
    mExtent = result.extent;
    mFromEnd = mSize < 0.0 ? 0 : calcFromEnd(mDirection, mVerticalScale);
    if (mFromEnd == 1)
        mHalfHeight = -mHalfHeight;
}

void fontclass::selectFont()
{
    mFontSelector = std::make_unique<drawingContext::fontSelector>(*mContext, mSelectedFont);
    if (const HDC device = mContext->getLegacyDC())
        mPreviousTextAlign = device->setTextAlign(gdi::TA_UPDATECP);
}

void fontclass::warnOfRasterFont(long flags)
{
    const HDC device = mContext->getLegacyDC();
    if (device == nullptr || mContext->isCaptureContext() || (flags & trueTypeOnly) == 0 ||
        mDeviceFont.lfEscapement == 0 || isFontType(device, 0) != 0)
        return;
    error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, error::warningTrait,
                                                            fontclass_detail::rasterFontWarningId, std::string(),
                                                            fonts::getFaceName(mDeviceFont));
}

// ---- Static operations

double fontclass::txtWidth(const char* text) const
{
    return fontObjHelper::getFontHelper(mFont).getStringWidth(text, mSize);
}

short fontclass::calcFromEnd(const vector& direction, double verticalScale)
{
    const short angleCode = angleX::closeAngle(direction, fontclass_detail::angleTolerance);
    if (angleCode == 2)
        return 0;
    if (angleCode == -2)
        return 1;
    const double along = direction.vGetx() * verticalScale;
    if (along > 0.001)
        return 0;
    if (along < -0.001)
        return 1;
    return direction.vGety() > 0.0 ? 0 : 1;
}

void fontclass::watermarkPrintedFont(const drawingContext& dc, LOGFONTA& font)
{
    fontclass_detail::setPrintedFont(dc, font, 20, 450);
}

void fontclass::defaultPrintedFont(const drawingContext& dc, LOGFONTA& font)
{
    fontclass_detail::setPrintedFont(dc, font, 12, 0);
}

void fontclass::metaFileActivate(unsigned char recording)
{
    fontclass_detail::metaFileRecording = recording != 0;
}

void fontclass::printActivate(short printing)
{
    fontclass_detail::printActive = printing;
}
