#include "ZKCommon/Error/MessagingSystem.h"

#include "ZKCommon/Error/DebugBreak.h"
#include "ZKCommon/Error/FunctionWithResult.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/EventPair.h"

#include <boost/format.hpp>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <new>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace messaging_system_detail {

constexpr long internalErrorMessage = 272000001;
constexpr std::int64_t duplicateSeconds = 2;
// The history serves only the duplicate test: a few seconds of it, and never more than the newest entries.
constexpr std::int64_t historySeconds = 10;
constexpr std::size_t historyLimit = 1000;

std::atomic<error::MessagingSystem*> instance{nullptr};
bool destroyed = false;

thread_local int reportDepth = 0;

// Marks the thread as making a report while it lives. A report begun inside another one on the same thread
// is not dispatched: building or showing a report may itself report (a missing button label, a missing
// fallback text), and dispatching that would recurse without end.
class ReportScope
{
public:
    ReportScope() : mNested(reportDepth > 0) { ++reportDepth; }
    ~ReportScope() { --reportDepth; }
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

    bool isNested() const { return mNested; }

private:
    bool mNested;
};

void noteNestedReport(const char* file, int line, long id, const std::string& text)
{
    writeDebugOutput((boost::format("%1%(%2%): #%3% \"%4%\" not shown: reported while another report was "
                                    "being made on this thread\n") %
                      file % line % id % text)
                         .str());
}

const char* orEmpty(const char* text)
{
    return text ? text : "";
}

[[noreturn]] void endProcessAfterAbort()
{
    std::raise(SIGABRT);
    std::abort();
}

// Where a message goes once the behaviour is known.
enum class Route { None, SyncOnly, SystemBox, Dialog };

Route routeFor(error::MessageBehavior behavior)
{
    switch (behavior) {
    case error::BehaviorDialog:
        return Route::Dialog;
    case error::BehaviorSystemBox:
        return Route::SystemBox;
    case error::BehaviorSyncOnly:
        return Route::SyncOnly;
    default:
        return Route::None;
    }
}

bool keepsAnswers(int rememberScope)
{
    return rememberScope == error::RememberSession || rememberScope == error::RememberAlways;
}

// Sets a flag while a window is up and restores its earlier value afterwards.
class FlagWhileAlive
{
public:
    explicit FlagWhileAlive(std::atomic<bool>& flag) : mFlag(flag), mSaved(flag.exchange(true)) {}
    ~FlagWhileAlive() { mFlag = mSaved; }
    FlagWhileAlive(const FlagWhileAlive&) = delete;
    FlagWhileAlive& operator=(const FlagWhileAlive&) = delete;

private:
    std::atomic<bool>& mFlag;
    bool mSaved;
};

// The collaborators, each falling back to doing nothing when its hook was emptied.
bool isSuppressed(long id)
{
    const auto& hook = error::messagingHooks().isMessageSuppressed;
    return hook && hook(id);
}

void appendToLog(const std::string& text)
{
    const auto& hook = error::messagingHooks().appendToLog;
    if (hook)
        hook(text);
}

error::ButtonType rememberedAnswer(const error::MessageInformation& message)
{
    const auto& hook = error::messagingHooks().findRememberedAnswer;
    const int scope = message.mSeverity.rememberScope;
    return hook && keepsAnswers(scope) ? hook(scope, message) : error::ButtonNone;
}

void rememberAnswer(const error::MessageInformation& message, error::ButtonType answer)
{
    const auto& hook = error::messagingHooks().rememberAnswer;
    if (hook)
        hook(message.mSeverity.rememberScope, message, answer);
}

void runOnUIThread(const std::function<void()>& work)
{
    const auto& hook = error::messagingHooks().doUI;
    if (hook)
        hook(work);
    else
        work();
}

error::DialogAnswer showWindow(Route route, const error::MessageInformation& message)
{
    const error::MessagingHooks& hooks = error::messagingHooks();
    if (route == Route::Dialog && hooks.showDialog)
        return hooks.showDialog(message);
    const auto showBox = hooks.showSystemBox ? hooks.showSystemBox : error::showSystemMessageBox;
    return error::DialogAnswer{showBox(message), false};
}

} // namespace messaging_system_detail

namespace error {

class MessagingSystem::SystemImplementation
{
public:
    explicit SystemImplementation(std::recursive_mutex& mutex) : mMutex(mutex) {}

    // Takes one message through suppression, debugger output, log, duplicate test and behaviour. The lock is
    // taken to decide and record, and released while the message is shown on the user-interface thread, so
    // that a thread waiting for that thread never holds it.
    ButtonType dispatch(MessageInformation message)
    {
        messaging_system_detail::Route route = messaging_system_detail::Route::None;
        {
            std::lock_guard<std::recursive_mutex> lock(mMutex);
            if (const std::optional<ButtonType> answer = decide(message, route))
                return *answer;
        }
        const DialogAnswer shown = display(route, message);
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        if (shown.remember)
            messaging_system_detail::rememberAnswer(message, shown.answer);
        appendToHistory(message);
        return shown.answer;
    }

    bool reportAssertion(const char* file, int line, long id, const std::string& text)
    {
        const ButtonType answer = dispatch(MessageInformation(messaging_system_detail::orEmpty(file), line,
                                                              errorTrait, id, "Assertion failed:  " + text,
                                                              assertLayout, std::string()));
        if (answer == ButtonAbort)
            messaging_system_detail::endProcessAfterAbort();
        return answer == ButtonDebug;
    }

    // Works through the queue of safe notifications; `lock` holds the system.
    void processDelayed(std::unique_lock<std::recursive_mutex>& lock)
    {
        if (mDisplaying || mProcessingDelayed || currentBehavior() != BehaviorDialog)
            return;
        mProcessingDelayed = true;
        try {
            while (!mDelayed.empty()) {
                MessageInformation message = std::move(mDelayed.front());
                mDelayed.pop_front();
                lock.unlock();
                dispatch(std::move(message));
                lock.lock();
            }
        } catch (...) {
            if (!lock.owns_lock())
                lock.lock();
            mProcessingDelayed = false;
            throw;
        }
        mProcessingDelayed = false;
    }

    // The caller holds the lock.
    MessageBehavior currentBehavior() const
    {
        return mBehaviors.empty() ? BehaviorSystemBox : mBehaviors.back();
    }

    std::deque<MessageBehavior> mBehaviors;
    std::deque<MessageInformation> mHistory;
    std::deque<MessageInformation> mDelayed;
    bool mProcessingDelayed = false;
    std::atomic<bool> mDisplaying{false};

private:
    // Everything before the message is shown, under the lock. Gives the answer when the message ends here,
    // else sets the route on which it is to be shown.
    std::optional<ButtonType> decide(const MessageInformation& message, messaging_system_detail::Route& route)
    {
        if (messaging_system_detail::isSuppressed(message.mId))
            return ButtonNone;
        const std::string report = message.getReportText();
        writeDebugOutput(report);
        writeDebugOutput("\n");
        messaging_system_detail::appendToLog(report);
        messaging_system_detail::appendToLog("\n");
        if (isRecentDuplicate(message)) {
            appendToHistory(message);
            return ButtonNone;
        }
        const MessageBehavior behavior = currentBehavior();
        if (behavior == BehaviorThrow && message.mSeverity.kind != KindInformation)
            throw std::logic_error(report);
        route = messaging_system_detail::routeFor(behavior);
        if (route == messaging_system_detail::Route::Dialog || route == messaging_system_detail::Route::SystemBox) {
            const ButtonType remembered = messaging_system_detail::rememberedAnswer(message);
            if (remembered != ButtonNone) {
                appendToHistory(message);
                return remembered;
            }
        }
        return std::nullopt;
    }

    // Shows the message on the user-interface thread and waits for the answer; the lock is not held.
    DialogAnswer display(messaging_system_detail::Route route, MessageInformation& message)
    {
        switch (route) {
        case messaging_system_detail::Route::None:
            return {};
        case messaging_system_detail::Route::SyncOnly:
            messaging_system_detail::runOnUIThread([] {});
            return {};
        case messaging_system_detail::Route::SystemBox:
        case messaging_system_detail::Route::Dialog:
            break;
        }
        FunctionWithResult<DialogAnswer> step([this, route, &message] { return showStep(route, message); });
        messaging_system_detail::runOnUIThread(step);
        return step.getResult();
    }

    // Runs on the user-interface thread.
    DialogAnswer showStep(messaging_system_detail::Route route, MessageInformation& message)
    {
        messaging_system_detail::ReportScope reporting;
        const std::unique_ptr<EventPair> suspension = getMessagingSettings().makeEventPair();
        messaging_system_detail::FlagWhileAlive displaying(mDisplaying);
        const DialogAnswer answer = messaging_system_detail::showWindow(route, message);
        message.mDisplayed = true;
        return answer;
    }

    bool isRecentDuplicate(const MessageInformation& message) const
    {
        if (message.mLayout != okLayout)
            return false;
        for (auto entry = mHistory.rbegin(); entry != mHistory.rend(); ++entry) {
            if (!entry->mDisplayed)
                continue;
            if (entry->mTime < message.mTime - messaging_system_detail::duplicateSeconds)
                return false;
            if (entry->isSameMessage(message))
                return true;
        }
        return false;
    }

    void appendToHistory(const MessageInformation& message)
    {
        mHistory.push_back(message);
        while (mHistory.size() > messaging_system_detail::historyLimit)
            mHistory.pop_front();
        while (mHistory.front().mTime < message.mTime - messaging_system_detail::historySeconds)
            mHistory.pop_front();
    }

    std::recursive_mutex& mMutex;
};

// ---------------------------------------------------------------------------------------------------------
// The singleton: a function-local static, built again in the same storage when used after the runtime has
// destroyed it (messages raised while other static objects are destroyed).

MessagingSystem& MessagingSystem::control()
{
    if (MessagingSystem* system = messaging_system_detail::instance.load())
        return *system;
    if (messaging_system_detail::destroyed)
        onDeadReference();
    else
        create();
    return *messaging_system_detail::instance.load();
}

void MessagingSystem::create()
{
    static MessagingSystem theInstance;
    messaging_system_detail::instance = &theInstance;
}

void MessagingSystem::onDeadReference()
{
    create();
    new (messaging_system_detail::instance.load()) MessagingSystem;
    std::atexit(killPhoenixSingleton);
    messaging_system_detail::destroyed = false;
}

void MessagingSystem::killPhoenixSingleton()
{
    messaging_system_detail::instance.load()->~MessagingSystem();
}

MessagingSystem::MessagingSystem() : mImplementation(std::make_unique<SystemImplementation>(mMutex))
{
}

MessagingSystem::~MessagingSystem()
{
    messaging_system_detail::destroyed = true;
    messaging_system_detail::instance = nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Notifications

bool MessagingSystem::notifyAssert(const char* file, int line, long id, const std::string& text)
{
    messaging_system_detail::ReportScope reporting;
    if (reporting.isNested()) {
        messaging_system_detail::noteNestedReport(messaging_system_detail::orEmpty(file), line, id, text);
        return false;
    }
    return mImplementation->reportAssertion(file, line, id, text);
}

void MessagingSystem::notifyAssert(const char* file, int line, long id)
{
    if (notifyAssert(file, line, id, getErrorMessage(id)))
        debugBreak();
}

ButtonType MessagingSystem::notifyImmediately(const char* file, int line, const MessageSeverityTrait& severity,
                                              long id, const ButtonLayout& layout)
{
    return notifyImmediatelyInternal(file, line, severity, id, layout, getErrorMessage(id));
}

ButtonType MessagingSystem::notifyImmediatelyInternal(const char* file, int line,
                                                      const MessageSeverityTrait& severity, long id,
                                                      const ButtonLayout& layout, const std::string& message)
{
    messaging_system_detail::ReportScope reporting;
    if (reporting.isNested()) {
        messaging_system_detail::noteNestedReport(messaging_system_detail::orEmpty(file), line, id, message);
        return ButtonNone;
    }
    return mImplementation->dispatch(MessageInformation(messaging_system_detail::orEmpty(file), line, severity,
                                                        id, message, layout, std::string()));
}

void MessagingSystem::notifySafely(const char* file, int line, const MessageSeverityTrait& severity, long id,
                                   const std::string& details)
{
    notifySafelyInternal(file, line, severity, id, details, getErrorMessage(id));
}

void MessagingSystem::notifySafelyInternal(const char* file, int line, const MessageSeverityTrait& severity,
                                           long id, const std::string& details, const std::string& message)
{
    messaging_system_detail::ReportScope reporting;
    if (reporting.isNested()) {
        messaging_system_detail::noteNestedReport(messaging_system_detail::orEmpty(file), line, id, message);
        return;
    }
    const MessageBehavior behavior = getCurrentBehavior();
    const bool queue = behavior == BehaviorDialog || behavior == BehaviorDefer;
    if (messaging_system_detail::isSuppressed(id))
        return;
    MessageInformation information(messaging_system_detail::orEmpty(file), line, severity, id, message, okLayout,
                                   details);
    if (!queue) {
        mImplementation->dispatch(std::move(information));
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mImplementation->mProcessingDelayed)
        mImplementation->mDelayed.push_back(std::move(information));
}

void MessagingSystem::processDelayedErrors()
{
    messaging_system_detail::ReportScope reporting;
    if (reporting.isNested())
        return;
    std::unique_lock<std::recursive_mutex> lock(mMutex, std::try_to_lock);
    if (lock.owns_lock())
        mImplementation->processDelayed(lock);
}

void MessagingSystem::internalErrorDisplay(const char* file, int line, long id)
{
    if (getMessagingSettings().displayInternalErrors)
        notifySafelyFormatted(file, line, warningTrait, messaging_system_detail::internalErrorMessage,
                              std::string(), id);
}

std::string MessagingSystem::formattedText(long id, const std::string& argument)
{
    return messaging_detail::fillMessageText(id, getErrorMessage(id), argument);
}

std::string MessagingSystem::formattedText(long id, const std::vector<std::string>& arguments)
{
    return messaging_detail::fillMessageText(id, getErrorMessage(id), arguments);
}

// ---------------------------------------------------------------------------------------------------------
// Behaviours and state

MessageBehavior MessagingSystem::getCurrentBehavior()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mImplementation->currentBehavior();
}

bool MessagingSystem::displayingMessage()
{
    std::unique_lock<std::recursive_mutex> lock(mMutex, std::try_to_lock);
    return !lock.owns_lock() || mImplementation->mDisplaying;
}

void MessagingSystem::resetSuppressedMessages()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    const auto& forget = messagingHooks().forgetRememberedAnswers;
    if (forget)
        forget();
}

void MessagingSystem::pushBehavior(MessageBehavior behavior)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mImplementation->mBehaviors.push_back(behavior);
}

void MessagingSystem::popBehavior()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mImplementation->mBehaviors.empty())
        mImplementation->mBehaviors.pop_back();
}

LocalBehavioralChange::LocalBehavioralChange(MessageBehavior behavior)
{
    MessagingSystem::control().pushBehavior(behavior);
}

LocalBehavioralChange::~LocalBehavioralChange()
{
    revert();
}

LocalBehavioralChange& LocalBehavioralChange::operator=(const LocalBehavioralChange& other)
{
    mReverted = other.mReverted;
    return *this;
}

void LocalBehavioralChange::revert()
{
    if (mReverted)
        return;
    mReverted = true;
    MessagingSystem::control().popBehavior();
}

void assertionFailed(const char* file, int line, const std::string& expression)
{
    if (MessagingSystem::control().notifyAssert(file, line, -1, expression))
        debugBreak();
}

// ---------------------------------------------------------------------------------------------------------
// Filling table texts

std::string messaging_detail::fillMessageText(long id, const std::string& text, const std::string& argument)
{
    return fillMessageText(id, text, std::vector<std::string>{argument});
}

std::string messaging_detail::fillMessageText(long id, const std::string& text,
                                              const std::vector<std::string>& arguments)
{
    boost::format format;
    format.exceptions(boost::io::no_error_bits);
    format.parse(text);
    const int expected = format.expected_args();
    const int given = static_cast<int>(arguments.size());
    if (expected != given)
        writeDebugOutput((boost::format("Message %1% has %2% placeholders for its %3% arguments\n") % id %
                          expected % given)
                             .str());
    std::string extra;
    for (int index = 0; index < given; ++index) {
        if (index < expected)
            format % arguments[index];
        else
            extra += "\n" + arguments[index];
    }
    for (int placeholder = given + 1; placeholder <= expected; ++placeholder)
        format % ("%" + std::to_string(placeholder) + "%");
    return format.str() + extra;
}

} // namespace error
