#include "ZKModel/DrawingContext/LineFontController.h"

#include <cmath>
#include <cstring>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontclass.h"

LineFontController::LineFontController(drawingContext& dc) : mContext(dc) {}

LineFontController::~LineFontController()
{
    while (!mFontClasses.empty())
        mFontClasses.pop_back();
    mDeviceFonts.clear();
}

void LineFontController::makeFontClass(double height, const vector& direction)
{
    const double viewScale = std::fabs(mContext.getDevTrans().getScaleX());
    // A view without scale draws the text at its plain size rather than at an infinite one.
    const double divisor = viewScale > 0.0 ? viewScale : 1.0;
    const double size = -height * mContext.getLineStyleDPI() * mContext.getPatternScale() / divisor;
    mFontClasses.push_back(std::make_unique<fontclass>(mContext, mContext.getDimensionFont(), 0,
                                                       mContext.getLineColor(), mContext.getLineWeight(), -1,
                                                       &direction, size, viewScale, 0,
                                                       prefMinimumDisplaySizeForLabels));
}

void LineFontController::createFonts(const lineStyle& style, const vector& direction)
{
    for (const auto& [fontName, height] : style.spec.getFontInfo())
        mIndexes.emplace(height, 0);
    for (auto& [height, index] : mIndexes) {
        index = static_cast<int>(mFontClasses.size());
        makeFontClass(height, direction);
    }
    if (mFontClasses.size() == 1)
        return;
    for (const auto& made : mFontClasses)
        mDeviceFonts.emplace_back(makeDeviceFont(made->getSelectedFont()));
}

void LineFontController::createSingleFont(double height, const vector& direction)
{
    mIndexes.emplace(height, 0);
    makeFontClass(height, direction);
}

void LineFontController::setDisplayFont(double height)
{
    if (mFontClasses.size() == 1)
        return;
    const int index = getIndex(height);
    if (index < 0 || index >= static_cast<int>(mFontClasses.size()) ||
        index >= static_cast<int>(mDeviceFonts.size()))
        return;
    if (HDC device = mContext.getLegacyDC())
        device->selectObject(mDeviceFonts[static_cast<std::size_t>(index)].get());
    mContext.setCurrentFontClass(mFontClasses[static_cast<std::size_t>(index)].get());
}

int LineFontController::getIndex(double height) const
{
    const auto found = mIndexes.find(height);
    return found == mIndexes.end() ? -1 : found->second;
}

const fontclass* LineFontController::fontClassOf(double height) const
{
    const int index = getIndex(height);
    if (index < 0 || index >= static_cast<int>(mFontClasses.size()))
        return nullptr;
    return mFontClasses[static_cast<std::size_t>(index)].get();
}

double LineFontController::getTextWidth(const std::string& text, double height) const
{
    const fontclass* made = fontClassOf(height);
    return made == nullptr ? 0.0 : made->txtWidth(text.c_str());
}

int LineFontController::getTextDevHeight(double height) const
{
    const fontclass* made = fontClassOf(height);
    if (made == nullptr)
        return 0;
    return std::max(1, static_cast<int>(std::lround(std::fabs(double(made->getDeviceFont().lfHeight)))));
}

gdi::Font* LineFontController::makeDeviceFont(const LOGFONTA& description)
{
    if (gdi::Font* font = gdi::createFontIndirect(description))
        return font;
    LOGFONTA fallback = description;
    const std::string face =
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<fontObj>(prefTextFont).getName();
    const std::size_t kept = std::min(face.size(), std::size_t(LOGFONTA::kFaceSize - 1));
    std::memset(fallback.lfFaceName, 0, sizeof fallback.lfFaceName);
    std::memcpy(fallback.lfFaceName, face.data(), kept);
    return gdi::createFontIndirect(fallback);
}
