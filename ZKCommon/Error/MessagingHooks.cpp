#include "ZKCommon/Error/MessagingHooks.h"

#include <ctime>

namespace error {

MessagingHooks MessagingHooks::defaults()
{
    MessagingHooks hooks;
    hooks.isMessageSuppressed = [](long) { return false; };
    hooks.findRememberedAnswer = [](int, const MessageInformation&) { return ButtonNone; };
    hooks.rememberAnswer = [](int, const MessageInformation&, ButtonType) {};
    hooks.forgetRememberedAnswers = [] {};
    hooks.appendToLog = [](const std::string&) {};
    hooks.writeCrashDump = [](const FaultRecord*) { return std::string(); };
    hooks.doUI = [](const std::function<void()>& work) { work(); };
    hooks.showDialog = [](const MessageInformation& message) {
        return DialogAnswer{showSystemMessageBox(message), false};
    };
    hooks.showSystemBox = showSystemMessageBox;
    hooks.initProductInfo = [](const std::string&, unsigned, unsigned, unsigned, unsigned) {};
    hooks.currentTime = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    return hooks;
}

MessagingHooks& messagingHooks()
{
    // Never destroyed: reports made while the program's static objects are destroyed still find their hooks.
    static MessagingHooks* const hooks = new MessagingHooks(MessagingHooks::defaults());
    return *hooks;
}

} // namespace error
