#pragma once
// Questions about the keyboard that keep no state: whether a modifier or one of the keys the edit behaviours
// react to is held down now, and the virtual key (the platform-neutral number the key names are kept under) of
// a key code of the hot-keys file.

bool isShiftKeyDown();
bool isControlKeyDown();
bool isAltKeyDown();
bool isCommaKeyDown();
bool isPeriodKeyDown();
bool isSlashKeyDown();
bool isZKeyDown();
bool isXKeyDown();
bool isCKeyDown();
bool isFKeyDown();

// The virtual key of a key code of the older toolkit release. isVirtual is false for the keys that are their
// own character (letters, digits, Tab, Enter, Escape, Space ...); extended is set for Delete, Insert, Home, End,
// the arrows, Page Up, Page Down and the keypad's divide key, and for the keypad's Enter (372), which gives the
// virtual key of Enter.
int wxKeyToVirtualKey(int keyCode, bool& isVirtual, bool& extended);

// The name of a virtual key as the keyboard labels it ("Left", "F1", "Num 4"); empty for a key without a name.
// The extended flag tells the keys of the navigation block from those of the keypad.
const char* virtualKeyName(int virtualKey, bool extended);
