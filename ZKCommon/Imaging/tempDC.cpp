#include "ZKCommon/Imaging/tempDC.h"

#include <wx/dc.h>

tempDC::tempDC(void* dc) : mDC(*static_cast<wxDC*>(dc))
{
    mDC.GetDeviceOrigin(&mOriginX, &mOriginY);
    mDC.GetUserScale(&mScaleX, &mScaleY);
}

tempDC::~tempDC()
{
    mDC.SetDeviceOrigin(mOriginX, mOriginY);
    mDC.SetUserScale(mScaleX, mScaleY);
}
