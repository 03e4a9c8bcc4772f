#include "ZKCommon/Views/TrelmView.h"

#include "ZKCommon/Window/coreWindow.h"

void TrelmView::invalidateRect(const tRect<std::int32_t>& rect, bool erase)
{
    if (coreWindow* const window = getWindow())
        window->invalidateRect(rect, erase);
}

wxWindow* TrelmView::getWXWindow() const
{
    coreWindow* const window = getWindow();
    return window != nullptr ? window->getWXWindowPtr() : nullptr;
}
