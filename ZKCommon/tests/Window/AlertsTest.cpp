#include "ZKCommon/Window/Alerts.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Window/coreWindowDeprecated.h"
#include "ZKCommon/tests/support/DialogTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <stdexcept>

namespace alerts_test {

using dialog_test_support::DialogAnswerer;

class FakeApplication : public ApplicationManagerDLLInterface
{
public:
    FakeApplication() { setApplicationManager(this); }
    ~FakeApplication() override { setApplicationManager(nullptr); }
    TrelmViewBase* getFrontView() const override { return view; }
    TrelmViewBase* view = nullptr;
};

class DeferringView : public TrelmViewBase
{
public:
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }
};

struct AnswerCase
{
    int (*alert)(const coreWindow*, const std::string&, const std::string&);
    int dialogAnswer;
    int expected;
    long buttons;
};

TEST(AlertsTest, EachAlertShowsItsButtonsAndMapsTheAnswer)
{
    SKIP_WITHOUT_DISPLAY();
    const AnswerCase cases[] = {
        {dialogOkAlert, wxID_OK, 1, wxOK},
        {dialogOkCancelAlert, wxID_OK, 1, wxOK | wxCANCEL},
        {dialogOkCancelAlert, wxID_CANCEL, 2, wxOK | wxCANCEL},
        {dialogYesNoAlert, wxID_YES, 6, wxYES_NO},
        {dialogYesNoAlert, wxID_NO, 7, wxYES_NO},
        {dialogYesNoCancelAlert, wxID_YES, 6, wxYES_NO | wxCANCEL},
        {dialogYesNoCancelAlert, wxID_NO, 7, wxYES_NO | wxCANCEL},
        {dialogYesNoCancelAlert, wxID_CANCEL, 2, wxYES_NO | wxCANCEL},
    };
    for (const AnswerCase& c : cases)
    {
        DialogAnswerer answerer(c.dialogAnswer);
        EXPECT_EQ(c.alert(nullptr, "Save the plan?", "Plan"), c.expected);
        ASSERT_EQ(answerer.shown.size(), 1u);
        EXPECT_EQ(answerer.shown[0].message, "Save the plan?");
        EXPECT_EQ(answerer.shown[0].title, "Plan");
        const long buttonBits = wxOK | wxCANCEL | wxYES_NO;
        EXPECT_EQ(answerer.shown[0].style & buttonBits, c.buttons);
        EXPECT_TRUE(answerer.shown[0].style & wxICON_WARNING);
    }
}

TEST(AlertsTest, EmptyTitleAndTitleIdZeroGiveTheDefaultCaption)
{
    SKIP_WITHOUT_DISPLAY();
    DialogAnswerer answerer(wxID_OK);
    dialogOkAlert(nullptr, "text", "");
    dialogOkAlert(nullptr, 6573, 0);
    ASSERT_EQ(answerer.shown.size(), 2u);
    EXPECT_EQ(answerer.shown[0].title, wxString(wxMessageBoxCaptionStr));
    EXPECT_EQ(answerer.shown[1].title, wxString(wxMessageBoxCaptionStr));
    EXPECT_EQ(answerer.shown[1].message, StringUtils::toWXString(StringUtils::loadString(6573)));
}

TEST(AlertsTest, TheGivenWindowIsTheParent)
{
    SKIP_WITHOUT_DISPLAY();
    class AlertFrame : public wxFrame, public coreWindow
    {
    public:
        AlertFrame() : wxFrame(nullptr, wxID_ANY, "owner") {}
    };
    auto* frame = new AlertFrame;
    frame->wxFrame::Show(); // a hidden window cannot own a modal dialog
    testsupport::pumpEvents();
    DialogAnswerer answerer(wxID_OK);
    dialogOkAlert(frame, "text", "title");
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_EQ(answerer.shown[0].parent, frame);
    frame->Destroy();
}

TEST(AlertsTest, DeferringFrontViewQueuesTheMessageAndAnswersCancel)
{
    messaging_test_support::RecordingScene messages;
    FakeApplication application;
    DeferringView view;
    application.view = &view;
    view.setViewFlag(true);
    DialogAnswerer answerer(wxID_YES);
    EXPECT_EQ(dialogYesNoCancelAlert(nullptr, "Redraw later", "Plan"), 2);
    EXPECT_TRUE(answerer.shown.empty());
    EXPECT_EQ(messages.shownIds(), (std::vector<long>{272032143}));
    EXPECT_NE(messages.shown()[0].mMessage.find("Redraw later"), std::string::npos);

    view.setViewFlag(false);
    if (testsupport::ensureWxApp())
    {
        EXPECT_EQ(dialogYesNoCancelAlert(nullptr, "Now", "Plan"), 6);
        EXPECT_EQ(answerer.shown.size(), 1u);
    }
}

TEST(AlertsTest, FormattedAlertIsCutAt511Characters)
{
    SKIP_WITHOUT_DISPLAY();
    DialogAnswerer answerer(wxID_OK);
    const std::string longText(600, 'x');
    EXPECT_EQ(dialogOkAlertFormat(nullptr, "Title", "%d walls: %s", 12, longText.c_str()), 1);
    ASSERT_EQ(answerer.shown.size(), 1u);
    const std::string expected = ("12 walls: " + longText).substr(0, 511);
    EXPECT_EQ(answerer.shown[0].message, wxString(expected));
    EXPECT_EQ(answerer.shown[0].title, "Title");
}

} // namespace alerts_test
