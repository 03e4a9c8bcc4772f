#include "ZKCommon/DrawingContext/MouseInfo.h"

#include <wx/event.h>
#include <wx/window.h>

MouseInfo::MouseInfo(unsigned keyFlags, long packedPosition, MouseButton button)
    : mKeyFlags(keyFlags),
      mX(static_cast<std::int16_t>(static_cast<std::uint16_t>(packedPosition & 0xFFFF))),
      mY(static_cast<std::int16_t>(static_cast<std::uint16_t>((packedPosition >> 16) & 0xFFFF))),
      mControl((keyFlags & kControlFlag) != 0),
      mLeft((keyFlags & kLeftButtonFlag) != 0),
      mMiddle((keyFlags & kMiddleButtonFlag) != 0),
      mRight((keyFlags & kRightButtonFlag) != 0),
      mShiftDown((keyFlags & kShiftFlag) != 0),
      mButton(button)
{
    captureScreenLocation();
}

MouseInfo::MouseInfo(const wxMouseEvent& event, MouseButton button)
    : mX(event.GetX()),
      mY(event.GetY()),
      mControl(event.ControlDown()),
      mLeft(event.LeftIsDown()),
      mMiddle(event.MiddleIsDown()),
      mRight(event.RightIsDown()),
      mShiftDown(event.ShiftDown()),
      mButton(button)
{
    captureScreenLocation();
}

void MouseInfo::captureScreenLocation()
{
    const wxPoint screen = wxGetMousePosition();
    mScreenLocation = tPoint<std::int32_t>{screen.x, screen.y};
}
