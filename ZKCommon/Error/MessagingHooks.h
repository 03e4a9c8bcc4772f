#pragma once
// The collaborators of the messaging system, as replaceable hooks: the suppression registry and the
// remembered answers, the message log, the crash-dump writer, the hand-over to the user-interface thread, the
// message dialog and the native message box, the crash-report product information, and the clock.
//
// Each hook starts with a working default: the real collaborator where it lives in this library (suppressors,
// remembered answers, the message log, crash dumps, crash reports), else running inline or the native box.
// Install replacements at start-up, before other threads report messages; tests replace them and restore the
// defaults afterwards.
// The messaging system never holds its lock while a hook waits for the user-interface thread.

#include "ZKCommon/Error/MessagingSystem.h"

#include <cstdint>
#include <functional>
#include <string>

struct FaultRecord;

namespace error {

// What the message dialog reports after it closed.
struct DialogAnswer
{
    ButtonType answer = ButtonNone;
    bool remember = false; // the remember check box was ticked
};

struct MessagingHooks
{
    // True when a suppressor in force names the number. Default: MessageSuppressor::isMessageSuppressed.
    std::function<bool(long id)> isMessageSuppressed;
    // The remembered answer of a message in the store of `scope`, ButtonNone when there is none.
    // Default (this and the next two): the answers of the process, rememberedAnswers().
    std::function<ButtonType(int scope, const MessageInformation& message)> findRememberedAnswer;
    // Remembers an answer the user asked to keep.
    std::function<void(int scope, const MessageInformation& message, ButtonType answer)> rememberAnswer;
    // Forgets the remembered answers of all scopes.
    std::function<void()> forgetRememberedAnswers;
    // One time-stamped insertion into the message log. Default: Logging::access().
    std::function<void(const std::string& text)> appendToLog;
    // Writes a crash dump (of the fault when one is given, else of the current point of execution) and
    // returns its path, or "" when none was written. Default: error::writeCrashDump.
    std::function<std::string(const FaultRecord* fault)> writeCrashDump;
    // Runs `work` on the user-interface thread and returns when it has run. Default: the thread manager's doUI
    // (doUIOnProcessManager).
    std::function<void(const std::function<void()>& work)> doUI;
    // Shows the message dialog (on the user-interface thread) and returns the answer. Default:
    // showMessageDialog, which falls back to showSystemBox where no window can be shown.
    std::function<DialogAnswer(const MessageInformation& message)> showDialog;
    // Shows the native message box (on the user-interface thread). Default: showSystemMessageBox.
    std::function<ButtonType(const MessageInformation& message)> showSystemBox;
    // Receives the product name and version numbers for the crash reports.
    // Default: NetworkErrorReport::initProductInfo.
    std::function<void(const std::string& product, unsigned major, unsigned minor, unsigned release,
                       unsigned build)>
        initProductInfo;
    // Seconds since 1970. Default: time().
    std::function<std::int64_t()> currentTime;

    static MessagingHooks defaults();
};

// The hooks in force (replace members to wire a collaborator).
MessagingHooks& messagingHooks();

// The native message box: a modal wxMessageDialog on the user-interface thread when a wxWidgets GUI
// application exists; otherwise the message is written to standard error and the box's default button (its
// first slot) is the answer.
ButtonType showSystemMessageBox(const MessageInformation& message);
// The box without windows: writes the message to standard error and answers the box's default button.
// Test programs that make a wxWidgets application install it as showSystemBox, so that no modal box waits.
ButtonType showConsoleMessageBox(const MessageInformation& message);

} // namespace error
