#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKCommon/tests/support/ReportServerTestSupport.h"

#include "ZKCommon/Error/CrashReport.h"
#include "ZKCommon/Error/MessageDialog.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Thread/BooleanPreferences.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace message_dialog_test {

using namespace error;

constexpr long messageNumber = 999999100;
constexpr auto patience = std::chrono::seconds(5);

// A small crash dump of the test's own.
std::string dumpFile()
{
    const std::string path = (std::filesystem::temp_directory_path() / "message-dialog-dump.txt").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "dump";
    return path;
}

// A message whose details name a dump of the test's own, so that internal errors write none.
MessageInformation messageOf(const MessageSeverityTrait& trait, const ButtonLayout& layout)
{
    return MessageInformation("ZKCommon\\Error\\test", 12, trait, messageNumber, "Something happened.", layout,
                              dumpFile());
}

template <class Control>
Control* control(const wxWindow& dialog, int identifier)
{
    return wxDynamicCast(dialog.FindWindow(identifier), Control);
}

wxString labelOf(const wxWindow& dialog, int identifier)
{
    wxWindow* window = dialog.FindWindow(identifier);
    return window ? window->GetLabel() : wxString("<none>");
}

wxString stringText(unsigned number)
{
    return StringUtils::loadWXString(number);
}

// What a click on a button does: its command event, handled by the dialog.
void press(wxWindow& dialog, int identifier)
{
    wxWindow* button = dialog.FindWindow(identifier);
    ASSERT_NE(button, nullptr) << "no button " << identifier;
    wxCommandEvent click(wxEVT_BUTTON, identifier);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// What a click on the check box does: it changes its state and tells the dialog.
void tick(wxWindow& dialog)
{
    wxCheckBox* box = control<wxCheckBox>(dialog, MessageDialog::idRememberBox);
    ASSERT_NE(box, nullptr);
    box->SetValue(!box->GetValue());
    wxCommandEvent click(wxEVT_CHECKBOX, MessageDialog::idRememberBox);
    click.SetEventObject(box);
    click.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(click);
}

void pressEscape(wxWindow& dialog)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(key);
}

// Plays the user while it lives: acts once on the first message dialog that is up modally, closes every
// message box (keeping its text and caption), and after the patience ends whatever modal dialog is still up.
class User : public wxTimer
{
public:
    explicit User(std::function<void(MessageDialog&)> action = nullptr)
        : mAction(std::move(action)), mDeadline(std::chrono::steady_clock::now() + patience)
    {
        Start(10);
    }
    ~User() override { Stop(); }

    std::vector<std::pair<wxString, wxString>> mBoxes; // text and caption of each box closed
    bool mGaveUp = false;

    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* box = dynamic_cast<wxGenericMessageDialog*>(window);
            if (box && box->IsModal()) {
                mBoxes.emplace_back(box->GetMessage(), box->GetTitle());
                box->EndModal(wxID_OK);
                return;
            }
            auto* dialog = dynamic_cast<MessageDialog*>(window);
            if (dialog && dialog->IsModal() && mAction) {
                // Acted on from the event queue: the action may open windows of its own, which this timer
                // must still be able to close.
                wxTheApp->CallAfter([dialog, action = std::exchange(mAction, nullptr)] { action(*dialog); });
                return;
            }
        }
        if (std::chrono::steady_clock::now() > mDeadline)
            giveUp();
    }

private:
    void giveUp()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal()) {
                mGaveUp = true;
                dialog->EndModal(wxID_ABORT);
            }
    }

    std::function<void(MessageDialog&)> mAction;
    std::chrono::steady_clock::time_point mDeadline;
};

// The answer and the remember box of a dialog shown modally while `action` plays the user.
DialogAnswer answerOf(const MessageInformation& message, std::function<void(MessageDialog&)> action,
                      int* modalResult = nullptr)
{
    User user(std::move(action));
    MessageDialog dialog(message);
    const int result = dialog.ShowModal();
    EXPECT_FALSE(user.mGaveUp) << "the dialog did not close";
    if (modalResult)
        *modalResult = result;
    return DialogAnswer{dialog.getChosen(), dialog.getRemember()};
}

class MessageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: window tests need a virtual X server";
        mSavedServer = NetworkErrorReport::getServer();
        NetworkErrorReport::setServer(ReportServer());
    }
    void TearDown() override { NetworkErrorReport::setServer(mSavedServer); }

    ReportServer mSavedServer;
};

TEST_F(MessageDialogTest, OkMessageOfTheSessionScopeOffersDoNotShowAgainDuringThisSession)
{
    MessageDialog dialog(messageOf(informationSessionTrait, okLayout));
    EXPECT_EQ(labelOf(dialog, MessageDialog::idRememberBox), stringText(8983) + stringText(8985));
    EXPECT_EQ(labelOf(dialog, MessageDialog::idFirstButton), "&OK");
    EXPECT_EQ(dialog.FindWindow(MessageDialog::idSecondButton), nullptr);
    EXPECT_EQ(dialog.FindWindow(MessageDialog::idThirdButton), nullptr);
    EXPECT_EQ(labelOf(dialog, MessageDialog::idHelpButton), stringText(8996));
    EXPECT_EQ(dialog.GetTitle(), "Information");
    EXPECT_EQ(dialog.GetId(), 10006);
    EXPECT_FALSE(control<wxCheckBox>(dialog, MessageDialog::idRememberBox)->GetValue());
}

TEST_F(MessageDialogTest, YesNoQuestionOfTheAlwaysScopeOffersRememberMyChoiceWithNoAsDefault)
{
    MessageDialog dialog(messageOf(questionAlwaysTrait, yesNoLayout));
    dialog.Layout();
    EXPECT_EQ(labelOf(dialog, MessageDialog::idRememberBox), "Remember my choice");
    EXPECT_EQ(labelOf(dialog, wxID_OK), "&Yes");
    EXPECT_EQ(labelOf(dialog, wxID_CANCEL), "&No");
    EXPECT_EQ(dialog.GetDefaultItem(), dialog.FindWindow(wxID_CANCEL));
    EXPECT_LT(dialog.FindWindow(wxID_OK)->GetPosition().x, dialog.FindWindow(wxID_CANCEL)->GetPosition().x)
        << "Yes left of No";
}

TEST_F(MessageDialogTest, OnlyWarningsAndInternalErrorsOfferDetailsAndTheReport)
{
    for (int kind = KindInternalError; kind <= KindUserError; ++kind) {
        const MessageSeverityTrait trait{"Kind", kind, RememberNever};
        MessageDialog dialog(messageOf(trait, okLayout));
        const bool offered = kind == KindInternalError || kind == KindWarning;
        EXPECT_EQ(dialog.FindWindow(MessageDialog::idDetailsButton) != nullptr, offered) << "kind " << kind;
        EXPECT_EQ(dialog.FindWindow(MessageDialog::idDetailsText) != nullptr, offered) << "kind " << kind;
        EXPECT_EQ(dialog.FindWindow(MessageDialog::idSendButton) != nullptr, offered) << "kind " << kind;
        EXPECT_EQ(dialog.FindWindow(MessageDialog::idRememberBox), nullptr) << "kind " << kind;
    }
}

TEST_F(MessageDialogTest, EachButtonAnswersItsSlotAndEndsTheDialog)
{
    const struct
    {
        const ButtonLayout& layout;
        int pressed;
        ButtonType answer;
    } cases[] = {
        {assertLayout, wxID_CANCEL, ButtonIgnore}, {assertLayout, wxID_OK, ButtonDebug},
        {assertLayout, 10003, ButtonAbort},        {yesNoCancelLayout, 10003, ButtonYes},
        {yesNoCancelLayout, wxID_OK, ButtonNo},    {yesNoCancelLayout, wxID_CANCEL, ButtonCancel},
    };
    for (const auto& each : cases) {
        int result = 0;
        const DialogAnswer answer = answerOf(
            messageOf(errorTrait, each.layout), [&each](MessageDialog& dialog) { press(dialog, each.pressed); },
            &result);
        EXPECT_EQ(answer.answer, each.answer) << "button " << each.pressed;
        EXPECT_EQ(result, each.pressed);
    }
}

TEST_F(MessageDialogTest, EscapeAndTheCloseBoxAnswerTheFirstSlot)
{
    const MessageInformation assertion = messageOf(errorTrait, assertLayout);
    EXPECT_EQ(answerOf(assertion, pressEscape).answer, ButtonIgnore);
    EXPECT_EQ(answerOf(assertion, [](MessageDialog& dialog) { dialog.Close(); }).answer, ButtonIgnore);
}

TEST_F(MessageDialogTest, TheRememberBoxIsReadBackWithTheAnswer)
{
    const MessageInformation question = messageOf(questionSessionTrait, yesNoLayout);
    const DialogAnswer once = answerOf(question, [](MessageDialog& dialog) {
        tick(dialog);
        press(dialog, wxID_OK);
    });
    EXPECT_EQ(once.answer, ButtonYes);
    EXPECT_TRUE(once.remember);
    const DialogAnswer twice = answerOf(question, [](MessageDialog& dialog) {
        tick(dialog);
        tick(dialog);
        press(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(twice.answer, ButtonNo);
    EXPECT_FALSE(twice.remember);
}

TEST_F(MessageDialogTest, DetailsButtonShowsAndHidesTheReportText)
{
    const MessageInformation warning = messageOf(warningTrait, okLayout);
    MessageDialog dialog(warning);
    wxTextCtrl* details = control<wxTextCtrl>(dialog, MessageDialog::idDetailsText);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetValue(), StringUtils::toWXString(warning.getReportText()));
    EXPECT_FALSE(details->IsShown());
    EXPECT_EQ(labelOf(dialog, MessageDialog::idDetailsButton), stringText(8986) + " >>");
    const int collapsedHeight = dialog.GetSize().GetHeight();

    press(dialog, MessageDialog::idDetailsButton);
    EXPECT_TRUE(details->IsShown());
    EXPECT_EQ(labelOf(dialog, MessageDialog::idDetailsButton), stringText(8986) + " <<");
    EXPECT_GT(dialog.GetSize().GetHeight(), collapsedHeight);

    press(dialog, MessageDialog::idDetailsButton);
    EXPECT_FALSE(details->IsShown());
    EXPECT_EQ(labelOf(dialog, MessageDialog::idDetailsButton), stringText(8986) + " >>");
}

TEST_F(MessageDialogTest, WithoutAReportServerSendReportIsDisabled)
{
    MessageDialog dialog(messageOf(errorTrait, assertLayout));
    wxWindow* send = dialog.FindWindow(MessageDialog::idSendButton);
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->IsEnabled());
}

TEST_F(MessageDialogTest, AfterASuccessfulSendTheButtonStaysDisabled)
{
    report_server_test_support::LocalReportServer server;
    NetworkErrorReport::setServer(server.endpoint());
    User user;
    MessageDialog dialog(messageOf(errorTrait, assertLayout));
    wxWindow* send = dialog.FindWindow(MessageDialog::idSendButton);
    ASSERT_TRUE(send->IsEnabled());
    press(dialog, MessageDialog::idSendButton);
    EXPECT_FALSE(send->IsEnabled());
    const std::string received = server.received();
    EXPECT_EQ(received.rfind(std::string("zker\0" "1.0\0", 9), 0), 0u);
    EXPECT_EQ(received.substr(received.size() - 6), std::string("1\0dump", 6));
    ASSERT_EQ(user.mBoxes.size(), 1u);
    EXPECT_EQ(user.mBoxes[0].first, stringText(3088));
    EXPECT_EQ(user.mBoxes[0].second, stringText(3089));
}

TEST_F(MessageDialogTest, FailedConnectionIsToldAndTheButtonStaysAvailable)
{
    ReportServer nobodyListens;
    nobodyListens.host = "127.0.0.1";
    nobodyListens.port = report_server_test_support::unusedLocalPort();
    NetworkErrorReport::setServer(nobodyListens);
    User user;
    MessageDialog dialog(messageOf(warningTrait, okLayout));
    press(dialog, MessageDialog::idSendButton);
    ASSERT_EQ(user.mBoxes.size(), 1u);
    EXPECT_EQ(user.mBoxes[0].first, stringText(3091));
    EXPECT_EQ(user.mBoxes[0].second, stringText(3090));
    EXPECT_TRUE(dialog.FindWindow(MessageDialog::idSendButton)->IsEnabled());
}

TEST_F(MessageDialogTest, AutomaticSendingSendsSilentlyWhileTheDialogIsBuilt)
{
    report_server_test_support::LocalReportServer server;
    NetworkErrorReport::setServer(server.endpoint());
    PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    preferences.insert(
        std::make_shared<SinglePref>(autoSendReportsPreference, "Automatically Send Error Reports", true));
    User user;
    MessageDialog dialog(messageOf(errorTrait, assertLayout));
    preferences.setValue(autoSendReportsPreference, false);
    EXPECT_FALSE(dialog.FindWindow(MessageDialog::idSendButton)->IsEnabled());
    EXPECT_FALSE(server.received().empty());
    EXPECT_TRUE(user.mBoxes.empty());
}

TEST_F(MessageDialogTest, HelpPageNamesTheVersionAndTheMessageNumber)
{
    EXPECT_EQ(getHelpPageAddress(messageOf(errorTrait, okLayout)),
              "https://support.domiq.example/support/displayfaq.php?version=" +
                  getMessagingSettings().shortVersion + "&message=999999100");
}

// The whole path: a question under the dialog behaviour is shown in the dialog, and the ticked box makes the
// messaging system remember the answer.
TEST_F(MessageDialogTest, MessagingSystemShowsItsDialogAndRemembersTheTickedAnswer)
{
    const MessagingHooks saved = messagingHooks();
    std::vector<std::pair<int, ButtonType>> remembered;
    messagingHooks().showDialog = showMessageDialog;
    messagingHooks().findRememberedAnswer = [](int, const MessageInformation&) { return ButtonNone; };
    messagingHooks().rememberAnswer = [&remembered](int scope, const MessageInformation&, ButtonType answer) {
        remembered.emplace_back(scope, answer);
    };
    User user([](MessageDialog& dialog) {
        tick(dialog);
        press(dialog, wxID_CANCEL);
    });
    ButtonType answer;
    {
        LocalBehavioralChange dialogs(BehaviorDialog);
        answer = MessagingSystem::control().notifyImmediately("ZKCommon\\Error\\test", 30, questionSessionTrait,
                                                              messageNumber, yesNoLayout);
    }
    messagingHooks() = saved;
    EXPECT_FALSE(user.mGaveUp);
    EXPECT_EQ(answer, ButtonNo);
    EXPECT_EQ(remembered, (std::vector<std::pair<int, ButtonType>>{{RememberSession, ButtonNo}}));
}

} // namespace message_dialog_test
