#pragma once
// The alert boxes of the program: a warning message box with OK, OK and Cancel, Yes and No, or Yes, No and
// Cancel, over the given window (or the active window). Each answers the button pressed as
// alerts::answerOk (1), answerCancel (2), answerYes (6) or answerNo (7).
//
// While the front view defers messages (its view flag is set, e.g. during a drawing pass), no box is shown:
// the message is queued with the messaging system's safe notification and the answer is answerCancel.
// An empty title gives the system's default caption; the forms with ids load both texts from the string
// table, a title id of 0 or less meaning no title.

#include <string>

class coreWindow;

namespace alerts {
constexpr int answerOk = 1;
constexpr int answerCancel = 2;
constexpr int answerYes = 6;
constexpr int answerNo = 7;
// The longest message dialogOkAlertFormat shows; longer output is cut.
constexpr std::size_t formatLimit = 511;
} // namespace alerts

int dialogOkAlert(const coreWindow* window, const std::string& message, const std::string& title);
int dialogOkAlert(const coreWindow* window, int messageId, int titleId);
int dialogOkCancelAlert(const coreWindow* window, const std::string& message, const std::string& title);
int dialogOkCancelAlert(const coreWindow* window, int messageId, int titleId);
int dialogYesNoAlert(const coreWindow* window, const std::string& message, const std::string& title);
int dialogYesNoAlert(const coreWindow* window, int messageId, int titleId);
int dialogYesNoCancelAlert(const coreWindow* window, const std::string& message, const std::string& title);
int dialogYesNoCancelAlert(const coreWindow* window, int messageId, int titleId);
// The message is `format` filled like printf. Pass a constant format, never the user's text.
int dialogOkAlertFormat(const coreWindow* window, const char* title, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
