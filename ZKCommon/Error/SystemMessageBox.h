#pragma once
// The native message box behind showSystemMessageBox: the icon and button set it shows for a message, and
// the answer each of its buttons gives.

#include "ZKCommon/Error/MessagingSystem.h"

#include <string>

namespace error::system_box {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Error, Warning, Information, Question };

// The button set for a layout; layouts other than the six standard ones (assertLayout among them) get OK.
Buttons buttonsFor(const ButtonLayout& layout);
Icon iconFor(int kind);
// The answer of the box's default button (the first slot of the set's layout).
ButtonType defaultAnswer(Buttons buttons);

// Shows a modal wxMessageDialog; the answer of the pressed button (ButtonNone when closed without one).
ButtonType showWxMessageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon);
// True when a wxWidgets GUI application exists and this is its user-interface thread.
bool canShowWxMessageBox();

} // namespace error::system_box
