// windContext: construction, the device and the state kept beside the common one.
#include "ZKModel/DrawingContext/WindContext.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/window.h>

#include "ZKCommon/DrawingContext/WxDeviceContext.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKModel/DrawingContext/PenStack.h"
#include "ZKModel/DrawingContext/WindowDrawingHooks.h"
#include "ZKModel/DrawingContext/wxLegacyDC.h"

// The resolution of metafile output, set by the program.
int gWMFDPI = 96;

namespace wind_context_detail {

constexpr double kControlResolution = 96.0;

tRect<double> wholeDevice()
{
    return tRect<double>{windContext::kWholeDeviceMin, windContext::kWholeDeviceMin, windContext::kWholeDeviceMax,
                         windContext::kWholeDeviceMax};
}

std::shared_ptr<wxLegacyDC> deviceLayerOver(wxDC& dc)
{
    return std::make_shared<wxLegacyDC>(new WxDeviceContext(dc), true);
}

} // namespace wind_context_detail

WindowDrawingHooks& windowDrawingHooks()
{
    static WindowDrawingHooks hooks;
    return hooks;
}

// ---- Construction

windContext::windContext(layerGroup* group)
    : DrawingContextCommon(group), mPenStack(std::make_unique<PenStack>(*this))
{
    init();
}

windContext::windContext(layerGroup& group, wxSharedDC dc)
    : DrawingContextCommon(&group), mPenStack(std::make_unique<PenStack>(*this))
{
    init();
    adoptDevice(std::move(dc), nullptr);
    setClipFromDevice(wind_context_detail::wholeDevice());
    reInit();
}

windContext::windContext(TrelmView& view, wxSharedDC dc)
    : DrawingContextCommon(view), mPenStack(std::make_unique<PenStack>(*this))
{
    init();
    adoptDevice(std::move(dc), nullptr);
    setClipFromDevice(wind_context_detail::wholeDevice());
    reInit();
}

windContext::windContext(TrelmView& view, coreWindow& window)
    : DrawingContextCommon(view), mPenStack(std::make_unique<PenStack>(*this))
{
    init();
    attachToWindow(window);
}

windContext::windContext(TrelmView& view)
    : DrawingContextCommon(view), mPenStack(std::make_unique<PenStack>(*this))
{
    init();
    if (coreWindow* window = view.getWindow())
        attachToWindow(*window);
}

windContext::windContext(const windContext& other)
    : DrawingContextCommon(other), mDC(other.mDC), mLegacyDC(other.mLegacyDC), mWindow(other.mWindow),
      mPenStack(std::make_unique<PenStack>(*this)), mPrintInColor(other.mPrintInColor), mGrayScale(other.mGrayScale)
{
}

windContext& windContext::operator=(const windContext& other)
{
    if (this == &other)
        return *this;
    DrawingContextCommon::operator=(other);
    mPrintInColor = other.mPrintInColor;
    mGrayScale = other.mGrayScale;
    mWindow = other.mWindow;
    mLegacyDC = other.mLegacyDC;
    mDC = other.mDC;
    return *this;
}

windContext::~windContext()
{
    setCachedLayerSelect(nullptr);
    mPenStack.reset();
    mLegacyDC.reset();
    mDC.reset();
}

void windContext::init()
{
    mLegacyDC.reset();
    mDC.reset();
    mPrintInColor = true;
    mWindow = nullptr;
    mLinePatternAlign = false;
    mGrayScale =
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<bool>(prefColorOffIsGrayscale);
    DrawingContextCommon::init();
}

void windContext::adoptDevice(wxSharedDC dc, std::shared_ptr<wxLegacyDC> legacy)
{
    mDC = std::move(dc);
    if (mDC && mDC->IsOk())
        mLegacyDC = legacy ? std::move(legacy) : wind_context_detail::deviceLayerOver(*mDC);
}

void windContext::attachToWindow(coreWindow& window)
{
    mWindow = &window;
    wxWindow* const native = window.getWXWindowPtr();
    if (native == nullptr)
        return;
    adoptDevice(std::make_shared<wxClientDC>(native), nullptr);
    tRect<double> client = wind_context_detail::wholeDevice();
    if (mDC) {
        const wxSize size = native->GetClientSize();
        client = tRect<double>{0.0, 0.0, static_cast<double>(size.x), static_cast<double>(size.y)};
    }
    setClipFromDevice(client);
    if (HDC device = getLegacyDC())
        device->setBkColor(getBackgroundColor().getColorRef());
    reInit();
}

// The device's clip box, or `start` when it has none, widened by the margin on each side.
void windContext::setClipFromDevice(const tRect<double>& start)
{
    tRect<double> clip = start;
    wxRect box;
    if (hasDeviceContext()) {
        mDC->GetClippingBox(box);
        if (box.width > 0 && box.height > 0)
            clip = tRect<double>{static_cast<double>(box.x), static_cast<double>(box.y),
                                 static_cast<double>(box.x + box.width), static_cast<double>(box.y + box.height)};
    }
    setDeviceClipRect(tRect<double>{clip.left - kClipMargin, clip.top - kClipMargin, clip.right + kClipMargin,
                                    clip.bottom + kClipMargin});
}

// ---- Device

HDC windContext::getLegacyDC() const
{
    return mLegacyDC ? mLegacyDC->getHandle() : nullptr;
}

void windContext::getDCInformation()
{
    HDC device = getLegacyDC();
    if (device == nullptr)
        return;
    tPoint<double> resolution{static_cast<double>(device->getDeviceCaps(LegacyDeviceContext::LOGPIXELSX)),
                              static_cast<double>(device->getDeviceCaps(LegacyDeviceContext::LOGPIXELSY))};
    if (getSaveDCOutput())
        resolution = tPoint<double>{static_cast<double>(gWMFDPI), static_cast<double>(gWMFDPI)};
    if (resolution.x != 0 && resolution.y != 0)
        setPixelsPerInch(resolution);
}

bool windContext::isRectInClipRegion(const tRect<double>& deviceRect) const
{
    if (!hasDeviceContext())
        return false;
    wxRect box;
    mDC->GetClippingBox(box);
    const wxRect rounded(wxPoint(static_cast<int>(std::lround(deviceRect.left)), static_cast<int>(std::lround(deviceRect.top))),
                         wxPoint(static_cast<int>(std::lround(deviceRect.right)) - 1,
                                 static_cast<int>(std::lround(deviceRect.bottom)) - 1));
    return box.Intersects(rounded);
}

void windContext::setupForControlDisplay()
{
    setThickLines(false);
    setOptionBravo(false);
    setPixelsPerInch(tPoint<double>{wind_context_detail::kControlResolution, wind_context_detail::kControlResolution});
    setLineWeightScale(1.0);
}

void windContext::DeleteDC()
{
    mLegacyDC.reset();
    mDC.reset();
}

// ---- State

int windContext::setROP2C(int rop2)
{
    HDC device = getLegacyDC();
    return device != nullptr ? device->setROP2(rop2) : 0;
}

int windContext::getROP2C()
{
    HDC device = getLegacyDC();
    return device != nullptr ? device->getROP2() : 0;
}

void windContext::setTransparency(bool transparent)
{
    DrawingContextCommon::setTransparency(transparent);
    if (hasDeviceContext())
        mDC->SetBackgroundMode(transparent ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);
}

void windContext::stackPen(unsigned short style, const RGBColor& colour, unsigned short weight, bool xorPen)
{
    mPenStack->stackPen(style, colour, weight, xorPen);
}

void windContext::restorePen()
{
    mPenStack->restorePen();
}

void windContext::unstackPen()
{
    mPenStack->unstackPen();
}
