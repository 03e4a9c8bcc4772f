#include "ZKModel/DrawingContext/MemoryContext.h"

#include <cstdlib>

#include <unistd.h>

#include <wx/dcmemory.h>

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
