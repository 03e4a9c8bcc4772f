#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Error/SystemMessageBox.h"
#include "ZKCommon/GeneralUtils/EventPair.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <boost/assert.hpp>
#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <future>
#include <stdexcept>
#include <thread>

namespace messaging_system_test {

using messaging_test_support::RecordingScene;
using namespace error;

constexpr const char* sourcePath = "ZKCommon\\Geometry\\pvector";
constexpr long notInTable = 999999001; // a message number no table holds

MessagingSystem& messaging()
{
    return MessagingSystem::control();
}

std::string expectedReport(const std::string& file, int line, const std::string& title, long id,
                           const std::string& message, std::int64_t time)
{
    return file + "(" + std::to_string(line) + "): " + title + " #" + std::to_string(id) + "\n\"" + message +
           "\"\n" + StringUtils::getTimeString(time) + "\nBuild: " + getMessagingSettings().fullVersion + "\n";
}

TEST(MessagingSystemTest, BehaviorIsSystemBoxWhenNothingIsPushed)
{
    EXPECT_EQ(messaging().getCurrentBehavior(), BehaviorSystemBox);
    EXPECT_EQ(static_cast<int>(messaging().getCurrentBehavior()), 3);
}

TEST(MessagingSystemTest, BehaviorChangesNestAndRevertPopsOnce)
{
    {
        LocalBehavioralChange outer(BehaviorIgnore);
        LocalBehavioralChange inner(BehaviorDialog);
        EXPECT_EQ(messaging().getCurrentBehavior(), BehaviorDialog);
        inner.revert();
        inner.revert();
        EXPECT_EQ(messaging().getCurrentBehavior(), BehaviorIgnore);
    }
    EXPECT_EQ(messaging().getCurrentBehavior(), BehaviorSystemBox);
}

TEST(MessagingSystemTest, AssertionReportGoesToDebuggerOutputAndLog)
{
    RecordingScene scene;
    LocalBehavioralChange quiet(BehaviorIgnore);

    EXPECT_FALSE(messaging().notifyAssert(sourcePath, 42, -1, "len > 0"));

    const std::string report =
        expectedReport(sourcePath, 42, "Error", -1, "Assertion failed:  len > 0", scene.now());
    EXPECT_EQ(scene.debugOutput(), report + "\n");
    EXPECT_EQ(scene.log(), (std::vector<std::string>{report, "\n"}));
    EXPECT_TRUE(scene.shown().empty());
}

TEST(MessagingSystemTest, AssertionShowsOneOkButtonInTheSystemBox)
{
    RecordingScene scene;
    EXPECT_FALSE(messaging().notifyAssert(sourcePath, 7, -1, "false"));
    ASSERT_EQ(scene.shown().size(), 1u);
    const MessageInformation shown = scene.shown().front();
    EXPECT_EQ(shown.mLayout, assertLayout);
    EXPECT_EQ(system_box::buttonsFor(shown.mLayout), system_box::Buttons::OK);
    EXPECT_EQ(shown.mSeverity.kind, KindInternalError);
}

TEST(MessagingSystemTest, AssertionAnsweredDebugAsksForTheDebugger)
{
    RecordingScene scene;
    scene.answer = ButtonDebug;
    LocalBehavioralChange dialog(BehaviorDialog);
    EXPECT_TRUE(messaging().notifyAssert(sourcePath, 8, -1, "x != 0"));
    ASSERT_EQ(scene.dialogCount(), 1);
    EXPECT_EQ(scene.shown().front().mLayout.getButton(0), ButtonIgnore);
}

TEST(MessagingSystemDeathTest, AssertionAnsweredAbortEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RecordingScene scene;
            scene.answer = ButtonAbort;
            LocalBehavioralChange dialog(BehaviorDialog);
            messaging().notifyAssert(sourcePath, 9, -1, "fatal");
        },
        ::testing::KilledBySignal(SIGABRT), "");
}

TEST(MessagingSystemTest, ThrowBehaviorThrowsTheReportTextButIgnoresInformation)
{
    RecordingScene scene;
    LocalBehavioralChange throwing(BehaviorThrow);
    try {
        messaging().notifyAssert(sourcePath, 11, -1, "a < b");
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& thrown) {
        EXPECT_EQ(std::string(thrown.what()),
                  expectedReport(sourcePath, 11, "Error", -1, "Assertion failed:  a < b", scene.now()));
    }
    EXPECT_EQ(messaging().notifyImmediately(sourcePath, 12, informationTrait, notInTable, okLayout), ButtonNone);
    EXPECT_TRUE(scene.shown().empty());
}

TEST(MessagingSystemTest, OkOnlyMessageRepeatedWithinTwoSecondsIsShownOnce)
{
    RecordingScene scene;
    const auto notify = [] { messaging().notifyImmediately(sourcePath, 20, informationTrait, notInTable, okLayout); };
    notify();
    scene.advance(2);
    notify();
    EXPECT_EQ(scene.shown().size(), 1u);
    scene.advance(1); // three seconds after the first showing
    notify();
    EXPECT_EQ(scene.shown().size(), 2u);
    EXPECT_EQ(scene.log().size(), 6u); // every message is logged, shown or not
}

TEST(MessagingSystemTest, RepeatedQuestionsAndNeverShownMessagesAreNotDuplicates)
{
    RecordingScene scene;
    messaging().notifyImmediately(sourcePath, 21, questionTrait, notInTable, yesNoLayout);
    messaging().notifyImmediately(sourcePath, 21, questionTrait, notInTable, yesNoLayout);
    EXPECT_EQ(scene.shown().size(), 2u);

    bool remembered = true;
    messagingHooks().findRememberedAnswer = [&remembered](int, const MessageInformation&) {
        return std::exchange(remembered, false) ? ButtonOK : ButtonNone;
    };
    const auto notify = [] {
        return messaging().notifyImmediately(sourcePath, 22, informationSessionTrait, notInTable, okLayout);
    };
    EXPECT_EQ(notify(), ButtonOK); // answered from the remembered answer, nothing shown
    EXPECT_EQ(notify(), ButtonOK); // shown: the first was never on the screen
    EXPECT_EQ(scene.shown().size(), 3u);
}

TEST(MessagingSystemTest, SafeNotificationUnderDialogWaitsForProcessing)
{
    RecordingScene scene;
    LocalBehavioralChange dialog(BehaviorDialog);
    messaging().notifySafely(sourcePath, 30, warningTrait, notInTable, "");
    EXPECT_TRUE(scene.shown().empty());
    messaging().processDelayedErrors();
    EXPECT_EQ(scene.shownIds(), std::vector<long>{notInTable});
    EXPECT_EQ(scene.dialogCount(), 1);
}

TEST(MessagingSystemTest, SafeNotificationUnderDeferStaysQueued)
{
    RecordingScene scene;
    LocalBehavioralChange dialog(BehaviorDialog);
    {
        LocalBehavioralChange defer(BehaviorDefer);
        messaging().notifySafely(sourcePath, 31, warningTrait, notInTable, "");
        messaging().processDelayedErrors();
        EXPECT_TRUE(scene.shown().empty());
    }
    messaging().processDelayedErrors();
    EXPECT_EQ(scene.shown().size(), 1u);
}

TEST(MessagingSystemTest, SafeNotificationUnderSystemBoxIsShownAtOnce)
{
    RecordingScene scene;
    messaging().notifySafely(sourcePath, 32, warningTrait, notInTable, "");
    EXPECT_EQ(scene.shown().size(), 1u);
}

TEST(MessagingSystemTest, SafeNotificationRaisedWhileProcessingIsDropped)
{
    RecordingScene scene;
    LocalBehavioralChange dialog(BehaviorDialog);
    scene.whileShown = [](const MessageInformation&) {
        std::thread([] { messaging().notifySafely(sourcePath, 34, warningTrait, notInTable + 1, ""); }).join();
    };
    messaging().notifySafely(sourcePath, 33, warningTrait, notInTable, "");
    messaging().processDelayedErrors();
    scene.whileShown = nullptr;
    messaging().processDelayedErrors();
    EXPECT_EQ(scene.shownIds(), std::vector<long>{notInTable});
}

TEST(MessagingSystemTest, SyncOnlyPassesThroughTheUserInterfaceThreadAndShowsNothing)
{
    RecordingScene scene;
    int handOvers = 0;
    messagingHooks().doUI = [&handOvers](const std::function<void()>& work) {
        ++handOvers;
        work();
    };
    LocalBehavioralChange sync(BehaviorSyncOnly);
    EXPECT_EQ(messaging().notifyImmediately(sourcePath, 36, questionTrait, notInTable, yesNoLayout), ButtonNone);
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(scene.shown().empty());
}

TEST(MessagingSystemTest, DisplayingMessageWhileAWindowIsUp)
{
    RecordingScene scene;
    bool displayingWhileShown = false;
    scene.whileShown = [&displayingWhileShown](const MessageInformation&) {
        displayingWhileShown = messaging().displayingMessage();
    };
    messaging().notifyImmediately(sourcePath, 35, informationTrait, notInTable, okLayout);
    EXPECT_TRUE(displayingWhileShown);
    EXPECT_FALSE(messaging().displayingMessage());
}

// A user-interface thread that serves hand-overs from other threads, as the thread manager does.
class UserInterfaceThread
{
public:
    void handOver(const std::function<void()>& work)
    {
        if (std::this_thread::get_id() == mId) {
            work();
            return;
        }
        std::promise<void> done;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mWork.push_back([&] {
                work();
                done.set_value();
            });
        }
        mArrived.notify_all();
        done.get_future().wait();
    }

    void serveOne()
    {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mArrived.wait(lock, [this] { return !mWork.empty(); });
            work = std::move(mWork.front());
            mWork.pop_front();
        }
        work();
    }

    void waitForWork()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mArrived.wait(lock, [this] { return !mWork.empty(); });
    }

private:
    std::thread::id mId = std::this_thread::get_id();
    std::mutex mMutex;
    std::condition_variable mArrived;
    std::deque<std::function<void()>> mWork;
};

TEST(MessagingSystemTest, UserInterfaceThreadCanReportWhileAWorkerWaitsForIt)
{
    RecordingScene scene;
    UserInterfaceThread ui;
    messagingHooks().doUI = [&ui](const std::function<void()>& work) { ui.handOver(work); };

    auto worker = std::async(std::launch::async, [] {
        return messaging().notifyImmediately(sourcePath, 40, questionTrait, notInTable, yesNoLayout);
    });
    ui.waitForWork(); // the worker now waits for this thread
    EXPECT_EQ(messaging().notifyImmediately(sourcePath, 41, informationTrait, notInTable + 2, okLayout), ButtonOK);
    ui.serveOne();
    EXPECT_EQ(worker.get(), ButtonNo);
    EXPECT_EQ(scene.shownIds(), (std::vector<long>{notInTable + 2, notInTable}));
}

TEST(MessagingSystemTest, ReportRaisedWhileBuildingAReportGoesToTheDebugOutput)
{
    // No button labels and no "Build: " text: building and showing the report each report a missing string.
    messaging_test_support::OwnProgramFolder program("2031 \"No message.\"\n");
    RecordingScene scene;
    scene.whileShown = [](const MessageInformation& message) {
        for (int slot = 0; slot < ButtonLayout::slotCount; ++slot)
            message.mLayout.getLabel(slot);
    };
    EXPECT_FALSE(messaging().notifyAssert(sourcePath, 50, -1, "outer"));
    EXPECT_EQ(scene.shown().size(), 1u);
    EXPECT_NE(scene.debugOutput().find("not shown: reported while another report was being made"),
              std::string::npos);
}

TEST(MessagingSystemTest, FormattedTextFillsItsOnePlaceholderAndNeverThrows)
{
    struct Case
    {
        std::string text;
        std::string expected;
        bool mismatch;
    };
    const Case cases[] = {
        {"Open %1% now.", "Open a.plan now.", false},
        {"No placeholder.", "No placeholder.\na.plan", true},
        {"%1% and %2%", "a.plan and %2%", true},
        {"%1%%% done", "a.plan% done", false},
    };
    for (const Case& each : cases) {
        RecordingScene scene;
        EXPECT_EQ(messaging_detail::fillMessageText(5, each.text, "a.plan"), each.expected) << each.text;
        EXPECT_EQ(scene.debugOutput().find("placeholders") != std::string::npos, each.mismatch) << each.text;
    }
}

TEST(MessagingSystemTest, FormattedNotificationOfAMissingTextShowsTheFallbackAndTheArgument)
{
    RecordingScene scene;
    EXPECT_NO_THROW(messaging().notifySafelyFormatted(sourcePath, 60, warningTrait, notInTable, "", 314000698));
    ASSERT_EQ(scene.shown().size(), 1u);
    const std::string text = scene.shown().front().mMessage;
    EXPECT_EQ(text.find("No message available"), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 10), "\n314000698");
}

TEST(MessagingSystemTest, BoostAssertionsReportThroughTheMessagingSystem)
{
    RecordingScene scene;
    LocalBehavioralChange quiet(BehaviorIgnore);
    BOOST_ASSERT(1 + 1 == 3);
    EXPECT_NE(scene.debugOutput().find("Assertion failed:  1 + 1 == 3"), std::string::npos);
}

TEST(MessagingSystemTest, InternalErrorsAreShownOnlyWhenAskedFor)
{
    RecordingScene scene;
    ASSERT_FALSE(getMessagingSettings().displayInternalErrors);
    messaging().internalErrorDisplay(sourcePath, 70, 314005511);
    EXPECT_TRUE(scene.shown().empty());
}

TEST(MessagingSystemTest, InitializationSetsVersionsAndTheMessageTablePath)
{
    const std::string folder = StringUtils::getProgramFolder();
    initializeMessagingSystem([] { return std::unique_ptr<EventPair>(); }, []() -> wxWindow* { return nullptr; },
                              folder, "Domiq", 10, 4, 0, 45, false);
    EXPECT_EQ(getMessagingSettings().shortVersion, "10.4");
    EXPECT_EQ(getMessagingSettings().fullVersion, "10.4.0.45");
    EXPECT_EQ(getErrorFilePath(), folder + "ERROR.INT");
}

TEST(MessagingSystemTest, CrashDumpIsWrittenForInternalErrorsWithoutDetails)
{
    RecordingScene scene;
    int dumps = 0;
    messagingHooks().writeCrashDump = [&dumps](const FaultRecord*) {
        ++dumps;
        return std::string("/tmp/zk_1234.dmp");
    };
    EXPECT_EQ(MessageInformation("f", 1, errorTrait, 5, "m", okLayout, "").mDetails, "/tmp/zk_1234.dmp");
    EXPECT_EQ(MessageInformation("f", 1, errorTrait, 5, "m", okLayout, "given").mDetails, "given");
    EXPECT_EQ(MessageInformation("f", 1, warningTrait, 5, "m", okLayout, "").mDetails, "");
    EXPECT_EQ(dumps, 1);

    EXPECT_EQ(ArtException("f", 1, ExceptionUserCancelled, "").getDumpFile(), "");
    const ArtException thrown("f", 2, ExceptionNullPointer, "text");
    EXPECT_EQ(thrown.getDumpFile(), "/tmp/zk_1234.dmp");
    EXPECT_EQ(dumps, 2);
    const ArtException copy(thrown);
    EXPECT_EQ(copy.getExceptionType(), ExceptionNullPointer);
    EXPECT_STREQ(copy.what(), "text");
    EXPECT_EQ(copy.getLine(), 2);
}

TEST(MessagingSystemTest, MessagesOrderByNumberThenByPlaceForAssertions)
{
    const MessageInformation a("a", 9, errorTrait, -1, "", okLayout, "x");
    const MessageInformation b("b", 1, errorTrait, -1, "", okLayout, "x");
    const MessageInformation a2("a", 10, errorTrait, -1, "", okLayout, "x");
    const MessageInformation coded1("z", 1, errorTrait, 272000001, "one", okLayout, "x");
    const MessageInformation coded2("a", 2, warningTrait, 272000001, "two", okLayout, "x");
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a < a2);
    EXPECT_TRUE(b < coded1);
    EXPECT_FALSE(coded1 < coded2);
    EXPECT_FALSE(coded2 < coded1);
}

TEST(MessagingSystemTest, ButtonLabelsComeFromTheStringTable)
{
    EXPECT_EQ(getButtonLabel(ButtonCancel), "&Cancel");
    EXPECT_EQ(getButtonLabel(ButtonDebug), "Debug");
    EXPECT_EQ(getButtonLabel(ButtonCustom3), "Custom3");
    EXPECT_EQ(getButtonLabel(ButtonNone), "");
    EXPECT_EQ(getButtonLabel(static_cast<ButtonType>(12)), "");
    EXPECT_EQ(getButtonFromLabel("&No"), ButtonNo);
    EXPECT_EQ(getButtonFromLabel("Maybe"), ButtonNone);
}

TEST(MessagingSystemTest, LayoutOfThreeLabelsAnswersCustomButtons)
{
    const ButtonLayout missingFile("&Cancel", "Choose Folder", "Replace File");
    EXPECT_EQ(missingFile.getButton(0), ButtonCustom1);
    EXPECT_EQ(missingFile.getButton(1), ButtonCustom2);
    EXPECT_EQ(missingFile.getButton(2), ButtonCustom3);
    EXPECT_EQ(missingFile.getLabel(1), "Choose Folder");

    const ButtonLayout twoLabels("&No", "&Yes", "");
    EXPECT_EQ(twoLabels.getButton(2), ButtonNone);
    EXPECT_FALSE(twoLabels.hasButton(2));

    EXPECT_EQ(yesNoLayout.getLabel(1), "&Yes");
    EXPECT_EQ(ButtonLayout(ButtonNo, ButtonYes), yesNoLayout);
    EXPECT_NE(twoLabels, yesNoLayout);
}

TEST(MessagingSystemTest, SystemBoxWithoutWindowsAnswersItsDefaultButton)
{
    struct Case
    {
        const ButtonLayout* layout;
        system_box::Buttons buttons;
        ButtonType answer;
    };
    const Case cases[] = {
        {&okLayout, system_box::Buttons::OK, ButtonOK},
        {&okCancelLayout, system_box::Buttons::OKCancel, ButtonCancel},
        {&yesNoLayout, system_box::Buttons::YesNo, ButtonNo},
        {&yesNoCancelLayout, system_box::Buttons::YesNoCancel, ButtonCancel},
        {&retryCancelLayout, system_box::Buttons::RetryCancel, ButtonCancel},
        {&abortRetryIgnoreLayout, system_box::Buttons::AbortRetryIgnore, ButtonIgnore},
        {&assertLayout, system_box::Buttons::OK, ButtonOK},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(system_box::buttonsFor(*each.layout), each.buttons);
        const MessageInformation message("f", 1, questionTrait, 1, "Question?", *each.layout, "");
        EXPECT_EQ(showConsoleMessageBox(message), each.answer);
    }
    EXPECT_EQ(system_box::iconFor(KindUserError), system_box::Icon::Error);
    EXPECT_EQ(system_box::iconFor(7), system_box::Icon::None);
}

} // namespace messaging_system_test
