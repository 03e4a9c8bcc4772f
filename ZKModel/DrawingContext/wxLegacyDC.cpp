#include "ZKModel/DrawingContext/wxLegacyDC.h"

wxLegacyDC::wxLegacyDC(HDC handle, bool owned) : mHandle(handle), mOwned(owned) {}

wxLegacyDC::~wxLegacyDC()
{
    if (mOwned)
        delete mHandle;
}
