#pragma once
// The one entry through which every part of the system reports a broken assumption (an assertion) or tells
// the user something by message number. Message texts live in the message table "ERROR.INT" of the program
// folder; button labels and fallback texts come from the program's string table (StringUtils).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

class EventPair;
class wxWindow;

namespace error {

// ---------------------------------------------------------------------------------------------------------
// Buttons and button layouts

enum ButtonType {
    ButtonNone = 0,
    ButtonCancel = 1,
    ButtonOK = 2,
    ButtonYes = 3,
    ButtonNo = 4,
    ButtonAbort = 5,
    ButtonIgnore = 6,
    ButtonRetry = 7,
    ButtonDebug = 8,
    ButtonCustom1 = 9,
    ButtonCustom2 = 10,
    ButtonCustom3 = 11,
};

// The label of a button type from the string table ("&OK", "&Cancel", ...); empty for ButtonNone and for
// values outside the enumeration.
std::string getButtonLabel(ButtonType type);
// The first of the types 1 to 11 whose label equals `label`; ButtonNone when none does.
ButtonType getButtonFromLabel(const std::string& label);

// Three button slots. The first slot is always present and is the default button; a second or third slot
// holding ButtonNone is absent. A layout made from types shows the standard labels of those types; a layout
// made from three labels answers ButtonCustom1, 2 and 3 (a slot whose label is empty is absent).
class ButtonLayout
{
public:
    static constexpr int slotCount = 3;

    explicit ButtonLayout(ButtonType first, ButtonType second = ButtonNone, ButtonType third = ButtonNone);
    ButtonLayout(const std::string& first, const std::string& second, const std::string& third);

    ButtonType getButton(int slot) const;
    std::string getLabel(int slot) const;
    bool hasButton(int slot) const;

    // Equal when the three types and the three labels are equal.
    bool operator==(const ButtonLayout& other) const;
    bool operator!=(const ButtonLayout& other) const { return !(*this == other); }

private:
    std::array<ButtonType, slotCount> mButtons;
    // Labels given at construction; an empty entry stands for the standard label of the slot's type, which is
    // looked up when asked for (so layouts can be constants without touching the string table early).
    std::array<std::string, slotCount> mCustomLabels;
};

inline const ButtonLayout okLayout{ButtonOK};
inline const ButtonLayout okCancelLayout{ButtonCancel, ButtonOK};
inline const ButtonLayout yesNoLayout{ButtonNo, ButtonYes};
inline const ButtonLayout yesNoCancelLayout{ButtonCancel, ButtonNo, ButtonYes};
inline const ButtonLayout retryCancelLayout{ButtonCancel, ButtonRetry};
inline const ButtonLayout abortRetryIgnoreLayout{ButtonIgnore, ButtonRetry, ButtonAbort};
inline const ButtonLayout assertLayout{ButtonIgnore, ButtonDebug, ButtonAbort};

// ---------------------------------------------------------------------------------------------------------
// Severities

enum MessageKind {
    KindInternalError = 0, // error icon; details, crash dump and "Send Report"
    KindWarning = 1,       // warning icon; details and "Send Report"
    KindInformation = 2,
    KindQuestion = 3,
    KindUserError = 4, // an error the user can correct; error icon
};

enum RememberScope {
    RememberNever = 1,   // no remember check box
    RememberSession = 2, // a remembered answer lasts until the program ends
    RememberAlways = 3,  // a remembered answer is kept across runs
};

struct MessageSeverityTrait
{
    std::string title; // caption of the message window and first word of the report text
    int kind;          // MessageKind
    int rememberScope; // RememberScope; any other value behaves as RememberNever
};

inline const MessageSeverityTrait errorTrait{"Error", KindInternalError, RememberNever};
inline const MessageSeverityTrait userErrorTrait{"Error", KindUserError, RememberNever};
inline const MessageSeverityTrait warningTrait{"Warning", KindWarning, RememberSession};
inline const MessageSeverityTrait informationTrait{"Information", KindInformation, RememberNever};
inline const MessageSeverityTrait informationSessionTrait{"Information", KindInformation, RememberSession};
inline const MessageSeverityTrait informationAlwaysTrait{"Information", KindInformation, RememberAlways};
inline const MessageSeverityTrait questionTrait{"Question", KindQuestion, RememberNever};
inline const MessageSeverityTrait questionSessionTrait{"Question", KindQuestion, RememberSession};
inline const MessageSeverityTrait questionAlwaysTrait{"Question", KindQuestion, RememberAlways};

// ---------------------------------------------------------------------------------------------------------
// Behaviours

enum MessageBehavior {
    BehaviorThrow = 0,     // throw std::logic_error with the report text (information messages are ignored)
    BehaviorIgnore = 1,    // show nothing, answer ButtonNone
    BehaviorDialog = 2,    // the message dialog on the user-interface thread; safe notifications are queued
    BehaviorSystemBox = 3, // the native message box on the user-interface thread (the behaviour when none is set)
    BehaviorSyncOnly = 4,  // run an empty step on the user-interface thread and wait for it; answer ButtonNone
    BehaviorDefer = 5,     // show nothing; safe notifications are queued and stay queued
};

// ---------------------------------------------------------------------------------------------------------
// One message (copied freely: queues and the history hold copies)

class MessageInformation
{
public:
    // An empty message: no file, line 0, errorTrait, number 0, okLayout, time 0.
    MessageInformation();
    // Wraps the text at 80 columns and stamps the time. An internal error (kind 0) without details writes a
    // crash dump at once and keeps its path as the details.
    MessageInformation(const std::string& file, int line, const MessageSeverityTrait& severity, long id,
                       const std::string& message, const ButtonLayout& layout, const std::string& details);

    // The text written to the debugger output and the log, shown in the dialog's details and thrown by
    // BehaviorThrow: "<file>(<line>): <title> #<id>\n\"<message>\"\n<time>\nBuild: <version>\n".
    std::string getReportText() const;

    // Same message for the recent-duplicate test: kind, title, scope, number, file, line and text.
    bool isSameMessage(const MessageInformation& other) const;
    // Key order of remembered answers: by number; messages numbered -1 by file, then line.
    bool operator<(const MessageInformation& other) const;

    std::string mFile;
    int mLine = 0;
    MessageSeverityTrait mSeverity;
    long mId = 0;
    std::string mMessage;
    ButtonLayout mLayout;
    bool mDisplayed = false;
    std::string mDetails; // in practice the path of a crash dump
    std::int64_t mTime = 0; // seconds since 1970
};

// ---------------------------------------------------------------------------------------------------------
// The messaging system

namespace messaging_detail {
// Fills the one placeholder of a table text with an argument. Never throws: missing placeholders stay in
// the text as written, an argument the text has no place for is appended on a line of its own, and the
// mismatch is noted in the debugger output.
std::string fillMessageText(long id, const std::string& text, const std::string& argument);
// The same for a text with one placeholder per argument (%1%, %2%, ...).
std::string fillMessageText(long id, const std::string& text, const std::vector<std::string>& arguments);

template <class T>
std::string argumentText(const T& argument)
{
    std::ostringstream out;
    out << argument;
    return out.str();
}
} // namespace messaging_detail

class MessagingSystem
{
public:
    // The process-wide system, made on first use (and made again when used after the runtime destroyed it).
    static MessagingSystem& control();

    // Reports a failed assertion with the text "Assertion failed:  " + text; true when the user chose Debug.
    // An answer of Abort ends the process.
    bool notifyAssert(const char* file, int line, long id, const std::string& text);
    // The same with the table text of `id`; breaks into an attached debugger itself when the answer is Debug.
    void notifyAssert(const char* file, int line, long id);

    // Shows the table text of `id` now (per the current behaviour) and returns the button pressed.
    ButtonType notifyImmediately(const char* file, int line, const MessageSeverityTrait& severity, long id,
                                 const ButtonLayout& layout);
    // The same with the table text's "%1%" filled by `argument`.
    template <class T>
    ButtonType notifyFormatted(const char* file, int line, const MessageSeverityTrait& severity, long id,
                               const ButtonLayout& layout, const T& argument)
    {
        return notifyImmediatelyInternal(file, line, severity, id, layout,
                                         formattedText(id, messaging_detail::argumentText(argument)));
    }
    // notifyFormatted under the name some callers use for the form with one argument.
    template <class T>
    ButtonType notifyImmediately(const char* file, int line, const MessageSeverityTrait& severity, long id,
                                 const ButtonLayout& layout, const T& argument)
    {
        return notifyFormatted(file, line, severity, id, layout, argument);
    }

    // A message with the single OK button, shown now or queued for processDelayedErrors (safe from any thread).
    void notifySafely(const char* file, int line, const MessageSeverityTrait& severity, long id,
                      const std::string& details);
    template <class T>
    void notifySafelyFormatted(const char* file, int line, const MessageSeverityTrait& severity, long id,
                               const std::string& details, const T& argument)
    {
        notifySafelyInternal(file, line, severity, id, details,
                             formattedText(id, messaging_detail::argumentText(argument)));
    }
    // The same for a table text with two placeholders.
    template <class T, class U>
    void notifySafelyFormatted(const char* file, int line, const MessageSeverityTrait& severity, long id,
                               const std::string& details, const T& first, const U& second)
    {
        notifySafelyInternal(file, line, severity, id, details,
                             formattedText(id, {messaging_detail::argumentText(first),
                                                messaging_detail::argumentText(second)}));
    }

    // Shows the queued safe notifications when the behaviour is BehaviorDialog and no window is up. Called
    // on the user-interface thread; gives up at once when another thread holds the system.
    void processDelayedErrors();

    // When internal errors are displayed (a setting), a warning 272000001 naming the internal number `id`.
    void internalErrorDisplay(const char* file, int line, long id);

    // The innermost behaviour in force; BehaviorSystemBox when none is.
    MessageBehavior getCurrentBehavior();
    // True while a message window is up, and while another thread holds the system.
    bool displayingMessage();
    // Forgets every remembered answer of all three scopes.
    void resetSuppressedMessages();

    MessagingSystem(const MessagingSystem&) = delete;
    MessagingSystem& operator=(const MessagingSystem&) = delete;

private:
    friend class LocalBehavioralChange;
    class SystemImplementation;

    MessagingSystem();
    ~MessagingSystem();

    static void create();
    static void onDeadReference();
    static void killPhoenixSingleton();

    ButtonType notifyImmediatelyInternal(const char* file, int line, const MessageSeverityTrait& severity,
                                         long id, const ButtonLayout& layout, const std::string& message);
    void notifySafelyInternal(const char* file, int line, const MessageSeverityTrait& severity, long id,
                              const std::string& details, const std::string& message);
    static std::string formattedText(long id, const std::string& argument);
    static std::string formattedText(long id, const std::vector<std::string>& arguments);

    void pushBehavior(MessageBehavior behavior);
    void popBehavior();

    std::recursive_mutex mMutex;
    std::unique_ptr<SystemImplementation> mImplementation;
};

// The only way to change the behaviour: pushes it while the object lives. Changes nest; the innermost live
// object wins.
class LocalBehavioralChange
{
public:
    explicit LocalBehavioralChange(MessageBehavior behavior);
    ~LocalBehavioralChange();
    LocalBehavioralChange(const LocalBehavioralChange&) = delete;
    // Copies the reverted flag only.
    LocalBehavioralChange& operator=(const LocalBehavioralChange& other);

    // Pops the behaviour once; later calls do nothing.
    void revert();

private:
    bool mReverted = false;
};

// ---------------------------------------------------------------------------------------------------------
// Settings of the process

using EventPairMaker = std::function<std::unique_ptr<EventPair>()>;
using ParentWindowGetter = std::function<wxWindow*()>;

struct MessagingSettings
{
    std::string errorFolder;            // holds "ERROR.INT"; ends with a path separator
    bool displayInternalErrors = false;
    EventPairMaker makeEventPair;       // defaults to one returning an empty pointer
    ParentWindowGetter getParentWindow; // defaults to one returning null
    std::string shortVersion = "unknown"; // "10.4"
    std::string fullVersion = "unknown";  // "10.4.0.45"
};

const MessagingSettings& getMessagingSettings();

// Sets the settings of the process once at start-up and passes the product information on to the crash
// reports.
void initializeMessagingSystem(const EventPairMaker& makeEventPair, const ParentWindowGetter& getParentWindow,
                               const std::string& errorFolder, const std::string& productName, unsigned major,
                               unsigned minor, unsigned release, unsigned build, bool displayInternalErrors);

// The text of message `id` from "ERROR.INT" (read once per process, on first use); the text of string 2031
// when the table has no entry for it.
std::string getErrorMessage(long id);
// errorFolder + "ERROR.INT"; empty while errorFolder is empty.
std::string getErrorFilePath();

// Reports a failed expression through notifyAssert (id -1) and breaks into an attached debugger when the
// user chose Debug: the usual way code reports a broken assumption and goes on.
void assertionFailed(const char* file, int line, const std::string& expression);

} // namespace error
