#pragma once
// wxLegacyDC: holds a device context for a window context or a memory context, owning it or not. An owned
// device context (one the context made for a window or for a memory bitmap) is freed when the holder ends;
// a borrowed one (the caller's) is left alive. Contexts share the holder (std::shared_ptr) for as long as
// any of them draws on it.

#include <memory>

#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

class wxLegacyDC
{
public:
    // With `owned` the holder takes the device context over and frees it at its end.
    wxLegacyDC(HDC handle, bool owned);
    ~wxLegacyDC();
    wxLegacyDC(const wxLegacyDC&) = delete;
    wxLegacyDC& operator=(const wxLegacyDC&) = delete;

    HDC getHandle() const { return mHandle; }
    bool isOwned() const { return mOwned; }

private:
    HDC mHandle;
    bool mOwned;
};
