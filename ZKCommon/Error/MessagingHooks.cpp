#include "ZKCommon/Error/MessagingHooks.h"

#include "ZKCommon/Error/CrashDump.h"
#include "ZKCommon/Error/CrashReport.h"
#include "ZKCommon/Error/MessageDialog.h"
#include "ZKCommon/Error/MessageLog.h"
#include "ZKCommon/Error/MessageSuppression.h"
#include "ZKCommon/Error/RememberedAnswers.h"
#include "ZKCommon/Thread/ThreadManager.h"

#include <ctime>

namespace error {

MessagingHooks MessagingHooks::defaults()
{
    MessagingHooks hooks;
    hooks.isMessageSuppressed = MessageSuppressor::isMessageSuppressed;
    hooks.findRememberedAnswer = [](int scope, const MessageInformation& message) {
        return rememberedAnswers().find(scope, message);
    };
    hooks.rememberAnswer = [](int scope, const MessageInformation& message, ButtonType answer) {
        rememberedAnswers().remember(scope, message, answer);
    };
    hooks.forgetRememberedAnswers = [] { rememberedAnswers().reset(); };
    hooks.appendToLog = [](const std::string& text) { Logging::access() << text; };
    hooks.writeCrashDump = error::writeCrashDump;
    hooks.doUI = doUIOnProcessManager;
    hooks.showDialog = showMessageDialog;
    hooks.showSystemBox = showSystemMessageBox;
    hooks.initProductInfo = NetworkErrorReport::initProductInfo;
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
