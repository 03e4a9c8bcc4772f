#include "ZKModel/DrawingContext/MemoryContext.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

namespace memory_context_detail {

constexpr long kLittleMemoryMessage = 272031903;
constexpr long kAnyPreference = -1;

long width(const tRect<long>& area)
{
    return std::labs(area.right - area.left);
}

long height(const tRect<long>& area)
{
    return std::labs(area.bottom - area.top);
}

// The physical memory in bytes; the address space of a 64-bit process is larger.
double drawingMemory()
{
    return static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGE_SIZE));
}

bool wantsBuffer(long preferenceId)
{
    return preferenceId == kAnyPreference ||
           PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<bool>(static_cast<unsigned>(preferenceId));
}

constexpr std::size_t kBytesPerPixel = 4;

std::size_t pixelOffset(int x, int y, int width, int height)
{
    // Bottom row first.
    return (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
           kBytesPerPixel;
}

// The bitmap's pixels as blue, green, red, alpha (0 when the bitmap has none), the bottom row first.
std::vector<unsigned char> pixelsOf(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * kBytesPerPixel);
    const bool hasAlpha = image.HasAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[pixelOffset(x, y, w, h)];
            p[0] = image.GetBlue(x, y);
            p[1] = image.GetGreen(x, y);
            p[2] = image.GetRed(x, y);
            p[3] = hasAlpha ? image.GetAlpha(x, y) : 0;
        }
    return pixels;
}

wxBitmap bitmapWithAlpha(const std::vector<unsigned char>& pixels, int w, int h)
{
    wxImage image(w, h, false);
    image.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &pixels[pixelOffset(x, y, w, h)];
            image.SetRGB(x, y, p[2], p[1], p[0]);
            image.SetAlpha(x, y, p[3]);
        }
    return wxBitmap(image, 32);
}

bool sameColour(const unsigned char* pixel, const RGBColor& colour)
{
    return pixel[0] == colour.Blue() && pixel[1] == colour.Green() && pixel[2] == colour.Red();
}

void makeKeyTransparent(unsigned char* pixel, const RGBColor& key)
{
    if (sameColour(pixel, key))
        std::fill_n(pixel, kBytesPerPixel, 0);
    else
        pixel[3] = 255;
}

void blendAgainstKey(unsigned char* pixel, const RGBColor& key, const RGBColor& keep, unsigned char alpha)
{
    if (sameColour(pixel, key)) {
        std::fill_n(pixel, kBytesPerPixel, 0);
        return;
    }
    if (sameColour(pixel, keep)) {
        pixel[3] = 255;
        return;
    }
    for (std::size_t channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<unsigned char>(pixel[channel] * alpha / 256);
    pixel[3] = alpha;
}

} // namespace memory_context_detail

MemoryContext::MemoryContext(const windContext& source, const tRect<long>& area, bool makeBitmapToo, bool copyBackground)
    : windContext(source), mArea(area), mTarget(getDC())
{
    if (makeBitmapToo)
        makeBitmap(copyBackground);
}

MemoryContext::~MemoryContext()
{
    if (!mMemoryDC)
        return;
    // The device layer goes before the bitmap leaves the memory DC; the bitmap itself lives on in the
    // copies taken of it.
    DeleteDC();
    mMemoryDC->SelectObject(wxNullBitmap);
}

void MemoryContext::makeBitmap(bool copyBackground)
{
    namespace detail = memory_context_detail;
    const long w = detail::width(mArea);
    const long h = detail::height(mArea);
    if (w <= 0 || h <= 0 || !mTarget)
        return;
    wxBitmap bitmap(static_cast<int>(w), static_cast<int>(h), 24);
    if (!bitmap.IsOk())
        return;
    mBitmap = bitmap;
    mMemoryDC = std::make_shared<wxMemoryDC>(mBitmap);
    if (copyBackground)
        mMemoryDC->Blit(0, 0, static_cast<int>(w), static_cast<int>(h), mTarget.get(), static_cast<int>(mArea.left),
                        static_cast<int>(mArea.top));
    else
        clearTo(*wxWHITE);
    // Drawing keeps the target's device coordinates.
    mMemoryDC->SetDeviceOrigin(static_cast<int>(-mArea.left), static_cast<int>(-mArea.top));
    drawOn(mMemoryDC);
}

wxBitmap MemoryContext::takeBitmap()
{
    return mBitmap;
}

void MemoryContext::clearToWhite()
{
    clearTo(*wxWHITE);
}

void MemoryContext::clearToBlack()
{
    clearTo(*wxBLACK);
}

void MemoryContext::clearTo(const wxColour& colour)
{
    if (!mMemoryDC)
        return;
    mMemoryDC->SetBackground(wxBrush(colour));
    mMemoryDC->Clear();
}

bool MemoryContext::makeTransparent(const RGBColor& key)
{
    namespace detail = memory_context_detail;
    if (!mMemoryDC)
        return false;
    std::vector<unsigned char> pixels = detail::pixelsOf(mBitmap);
    for (std::size_t offset = 0; offset < pixels.size(); offset += detail::kBytesPerPixel)
        detail::makeKeyTransparent(&pixels[offset], key);
    return replaceBitmap(pixels);
}

bool MemoryContext::makeTransparent(const RGBColor& key, const RGBColor& keep, unsigned char alpha)
{
    namespace detail = memory_context_detail;
    if (!mMemoryDC)
        return false;
    std::vector<unsigned char> pixels = detail::pixelsOf(mBitmap);
    const long count = static_cast<long>(pixels.size() / detail::kBytesPerPixel);
    unsigned char* const first = pixels.data();
    // Every pixel is independent of the others.
#pragma omp parallel for schedule(static)
    for (long index = 0; index < count; ++index)
        detail::blendAgainstKey(first + static_cast<std::size_t>(index) * detail::kBytesPerPixel, key, keep, alpha);
    return replaceBitmap(pixels);
}

void MemoryContext::getRawData(std::vector<unsigned char>& pixels) const
{
    if (mMemoryDC)
        pixels = memory_context_detail::pixelsOf(mBitmap);
}

bool MemoryContext::replaceBitmap(const std::vector<unsigned char>& pixels)
{
    const wxBitmap replacement = memory_context_detail::bitmapWithAlpha(pixels, mBitmap.GetWidth(), mBitmap.GetHeight());
    if (!replacement.IsOk())
        return false;
    mMemoryDC->SelectObject(wxNullBitmap);
    mBitmap = replacement;
    mMemoryDC->SelectObject(mBitmap);
    mMemoryDC->SetDeviceOrigin(static_cast<int>(-mArea.left), static_cast<int>(-mArea.top));
    return true;
}

void MemoryContext::copyToTarget()
{
    namespace detail = memory_context_detail;
    if (!mMemoryDC || !mTarget)
        return;
    mTarget->Blit(static_cast<int>(mArea.left), static_cast<int>(mArea.top), static_cast<int>(detail::width(mArea)),
                  static_cast<int>(detail::height(mArea)), mMemoryDC.get(), static_cast<int>(mArea.left),
                  static_cast<int>(mArea.top));
}

doubleBufferContext::doubleBufferContext(const windContext& source, const tRect<long>& area, long preferenceId,
                                         bool copyBackground)
    : MemoryContext(source, area,
                    memory_context_detail::wantsBuffer(preferenceId) &&
                        memoryAllowsBuffer(memory_context_detail::width(area), memory_context_detail::height(area)),
                    copyBackground)
{
}

doubleBufferContext::doubleBufferContext(const windContext& source, const tRect<long>& area, bool useBuffer,
                                         bool copyBackground)
    : MemoryContext(source, area,
                    useBuffer && memoryAllowsBuffer(memory_context_detail::width(area), memory_context_detail::height(area)),
                    copyBackground)
{
}

doubleBufferContext::~doubleBufferContext()
{
    copyToTarget();
}

bool doubleBufferContext::memoryAllowsBuffer(long width, long height)
{
    if (width == 0 || height <= memory_context_detail::drawingMemory() / 4.0 / static_cast<double>(width))
        return true;
    return error::MessagingSystem::control().notifyImmediately(__FILE__, __LINE__, error::questionTrait,
                                                               memory_context_detail::kLittleMemoryMessage,
                                                               error::okCancelLayout) == error::ButtonOK;
}
