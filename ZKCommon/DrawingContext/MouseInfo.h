#pragma once
// MouseInfo: the record of one mouse event that windows hand to views, edits and behaviours: the key and
// button states, the cursor in client coordinates, and the cursor on the screen when the record was made
// (edits compare it with the screen position at release to tell a single click).

#include <cstdint>

#include "ZKCommon/Geometry/tRect.h"

class wxMouseEvent;

enum MouseButton : std::int32_t
{
    MouseButtonNone = 0,
    MouseButtonLeft = 1,
    MouseButtonRight = 2,
    MouseButtonMiddle = 3
};

class MouseInfo
{
public:
    // Key-state bits of a window message.
    static constexpr std::uint32_t kLeftButtonFlag = 0x01;
    static constexpr std::uint32_t kRightButtonFlag = 0x02;
    static constexpr std::uint32_t kShiftFlag = 0x04;
    static constexpr std::uint32_t kControlFlag = 0x08;
    static constexpr std::uint32_t kMiddleButtonFlag = 0x10;

    // Everything zero, no button.
    MouseInfo() = default;
    // From a window message: the key states from the bits of keyFlags; x from the low 16 bits and y from the
    // next 16 bits of packedPosition, each sign-extended (higher bits are ignored).
    MouseInfo(unsigned keyFlags, long packedPosition, MouseButton button);
    // From a wxWidgets event: position, control, buttons and shift from the event; keyFlags 0.
    MouseInfo(const wxMouseEvent& event, MouseButton button);

    tPoint<long> getLocation() const { return tPoint<long>{mX, mY}; }
    tPoint<long> getScreenLocationForSingleClickDetect() const
    {
        return tPoint<long>{mScreenLocation.x, mScreenLocation.y};
    }
    std::uint32_t getKeyFlags() const { return mKeyFlags; }
    bool getControlDown() const { return mControl; }
    bool getLeftButtonDown() const { return mLeft; }
    bool getMiddleButtonDown() const { return mMiddle; }
    bool getRightButtonDown() const { return mRight; }
    bool getShiftDown() const { return mShiftDown; }
    MouseButton getButton() const { return mButton; }

private:
    void captureScreenLocation();

    std::uint32_t mKeyFlags = 0;
    std::int32_t mX = 0;
    std::int32_t mY = 0;
    tPoint<std::int32_t> mScreenLocation;
    bool mControl = false;
    bool mLeft = false;
    bool mMiddle = false;
    bool mRight = false;
    bool mShiftDown = false;
    MouseButton mButton = MouseButtonNone;
};
