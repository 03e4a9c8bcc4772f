#include "source/Wall/KeyStateQueries.h"

#include <wx/utils.h>

#include <array>
#include <map>

namespace KeyStateQueries_detail {

// Virtual keys.
enum VirtualKey : int {
    vkCancel = 0x03, vkClear = 0x0C, vkReturn = 0x0D, vkShift = 0x10, vkControl = 0x11, vkMenu = 0x12,
    vkPause = 0x13, vkCapital = 0x14, vkPrior = 0x21, vkNext = 0x22, vkEnd = 0x23, vkHome = 0x24,
    vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28, vkSelect = 0x29, vkPrint = 0x2A,
    vkExecute = 0x2B, vkInsert = 0x2D, vkDelete = 0x2E, vkHelp = 0x2F, vkNumpad0 = 0x60, vkMultiply = 0x6A,
    vkAdd = 0x6B, vkSubtract = 0x6D, vkDecimal = 0x6E, vkDivide = 0x6F, vkF1 = 0x70, vkNumLock = 0x90,
    vkScroll = 0x91,
};

// Key codes of the older toolkit release.
enum KeyCode28 : int {
    wxk28Delete = 127, wxk28Cancel = 303, wxk28Clear = 305, wxk28Shift = 306, wxk28Alt = 307,
    wxk28Control = 308, wxk28Pause = 310, wxk28Capital = 311, wxk28Prior = 312, wxk28Next = 313,
    wxk28End = 314, wxk28Home = 315, wxk28Left = 316, wxk28Up = 317, wxk28Right = 318, wxk28Down = 319,
    wxk28Select = 320, wxk28Print = 321, wxk28Execute = 322, wxk28Insert = 324, wxk28Help = 325,
    wxk28Numpad0 = 326, wxk28NumpadMultiply = 336, wxk28NumpadAdd = 337, wxk28NumpadSubtract = 339,
    wxk28NumpadDecimal = 340, wxk28NumpadDivide = 341, wxk28F1 = 342, wxk28F24 = 365, wxk28NumLock = 366,
    wxk28Scroll = 367, wxk28PageUp = 368, wxk28PageDown = 369, wxk28NumpadEnter = 372,
    wxk28KeypadDivide = 394,
};

bool isExtended(int keyCode)
{
    return keyCode == wxk28Delete || (keyCode >= wxk28End && keyCode <= wxk28Down) || keyCode == wxk28Insert ||
           keyCode == wxk28PageUp || keyCode == wxk28PageDown || keyCode == wxk28KeypadDivide;
}

const std::map<int, int>& virtualKeysOfKeyCodes()
{
    static const std::map<int, int> keys = [] {
        std::map<int, int> table{
            {wxk28Cancel, vkCancel}, {wxk28Clear, vkClear}, {wxk28Shift, vkShift}, {wxk28Control, vkControl},
            {wxk28Alt, vkMenu}, {wxk28Pause, vkPause}, {wxk28Capital, vkCapital}, {wxk28Prior, vkPrior},
            {wxk28Next, vkNext}, {wxk28PageUp, vkPrior}, {wxk28PageDown, vkNext}, {wxk28End, vkEnd},
            {wxk28Home, vkHome}, {wxk28Left, vkLeft}, {wxk28Up, vkUp}, {wxk28Right, vkRight},
            {wxk28Down, vkDown}, {wxk28Select, vkSelect}, {wxk28Print, vkPrint}, {wxk28Execute, vkExecute},
            {wxk28Insert, vkInsert}, {wxk28Delete, vkDelete}, {wxk28Help, vkHelp},
            {wxk28NumpadMultiply, vkMultiply}, {wxk28NumpadAdd, vkAdd}, {wxk28NumpadSubtract, vkSubtract},
            {wxk28NumpadDecimal, vkDecimal}, {wxk28NumpadDivide, vkDivide}, {wxk28KeypadDivide, vkDivide},
            {wxk28NumLock, vkNumLock}, {wxk28Scroll, vkScroll}};
        for (int digit = 0; digit < 10; ++digit)
            table[wxk28Numpad0 + digit] = vkNumpad0 + digit;
        for (int function = 0; function <= wxk28F24 - wxk28F1; ++function)
            table[wxk28F1 + function] = vkF1 + function;
        return table;
    }();
    return keys;
}

struct KeyName
{
    const char* extended;
    const char* plain;
};

const std::map<int, KeyName>& keyNames()
{
    static const std::map<int, KeyName> names{
        {vkCancel, {"Break", "Break"}}, {vkClear, {"Num 5", "Num 5"}}, {vkReturn, {"Num Enter", "Enter"}},
        {vkShift, {"Shift", "Shift"}}, {vkControl, {"Right Ctrl", "Ctrl"}}, {vkMenu, {"Right Alt", "Alt"}},
        {vkPause, {"Pause", "Pause"}}, {vkCapital, {"Caps Lock", "Caps Lock"}},
        {vkPrior, {"Page Up", "Num 9"}}, {vkNext, {"Page Down", "Num 3"}}, {vkEnd, {"End", "Num 1"}},
        {vkHome, {"Home", "Num 7"}}, {vkLeft, {"Left", "Num 4"}}, {vkUp, {"Up", "Num 8"}},
        {vkRight, {"Right", "Num 6"}}, {vkDown, {"Down", "Num 2"}}, {vkInsert, {"Insert", "Num 0"}},
        {vkDelete, {"Delete", "Num Del"}}, {vkMultiply, {"Num *", "Num *"}}, {vkAdd, {"Num +", "Num +"}},
        {vkSubtract, {"Num -", "Num -"}}, {vkDecimal, {"Num Del", "Num Del"}}, {vkDivide, {"Num /", "/"}},
        {vkNumLock, {"Num Lock", "Num Lock"}}, {vkScroll, {"Scroll Lock", "Scroll Lock"}},
        {vkNumpad0, {"Num 0", "Num 0"}}, {vkNumpad0 + 1, {"Num 1", "Num 1"}}, {vkNumpad0 + 2, {"Num 2", "Num 2"}},
        {vkNumpad0 + 3, {"Num 3", "Num 3"}}, {vkNumpad0 + 4, {"Num 4", "Num 4"}},
        {vkNumpad0 + 5, {"Num 5", "Num 5"}}, {vkNumpad0 + 6, {"Num 6", "Num 6"}},
        {vkNumpad0 + 7, {"Num 7", "Num 7"}}, {vkNumpad0 + 8, {"Num 8", "Num 8"}},
        {vkNumpad0 + 9, {"Num 9", "Num 9"}}};
    return names;
}

} // namespace KeyStateQueries_detail

bool isShiftKeyDown()
{
    return wxGetKeyState(WXK_SHIFT);
}

bool isControlKeyDown()
{
    return wxGetKeyState(WXK_CONTROL);
}

bool isAltKeyDown()
{
    return wxGetKeyState(WXK_ALT);
}

bool isCommaKeyDown()
{
    return wxGetKeyState(static_cast<wxKeyCode>(','));
}

bool isPeriodKeyDown()
{
    return wxGetKeyState(static_cast<wxKeyCode>('.'));
}

bool isSlashKeyDown()
{
    return wxGetKeyState(static_cast<wxKeyCode>('/'));
}

bool isZKeyDown()
{
    return wxGetKeyState(static_cast<wxKeyCode>('Z'));
}

bool isXKeyDown()
{
    return wxGetKeyState(static_cast<wxKeyCode>('X'));
}

bool isCKeyDown()
{
    return wxGetKeyState(static_cast<wxKeyCode>('C'));
}

bool isFKeyDown()
{
    return wxGetKeyState(static_cast<wxKeyCode>('F'));
}

int wxKeyToVirtualKey(int keyCode, bool& isVirtual, bool& extended)
{
    using namespace KeyStateQueries_detail;
    extended = isExtended(keyCode);
    if (keyCode == wxk28NumpadEnter) {
        isVirtual = true;
        extended = true;
        return vkReturn;
    }
    const auto found = virtualKeysOfKeyCodes().find(keyCode);
    isVirtual = found != virtualKeysOfKeyCodes().end();
    return isVirtual ? found->second : keyCode;
}

const char* virtualKeyName(int virtualKey, bool extended)
{
    using namespace KeyStateQueries_detail;
    if (virtualKey >= vkF1 && virtualKey < vkF1 + 24) {
        static const std::array<const char*, 24> functionKeys{
            "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
            "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
        return functionKeys[static_cast<std::size_t>(virtualKey - vkF1)];
    }
    const auto found = keyNames().find(virtualKey);
    if (found == keyNames().end())
        return "";
    return extended ? found->second.extended : found->second.plain;
}
