// The standard dialogs run over the real main frame under the virtual display and answered by pressing
// their buttons: messages, prompts, the metafile size and the plan check.
#include "source/AppMgr.h"
#include "source/DialogBase.h"
#include "source/DialogHelp.h"
#include "source/Dialogs.h"
#include "source/FrameWind.h"
#include "source/tests/support/DialogTestSupport.h"
#include "source/tests/support/MainFrameTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/Error/MessageSuppression.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>

namespace {

constexpr int kDeleteFloorMessage = 3009;

class PromptView : public TrelmViewBase
{
public:
    const layerGroup& getLayerGroup() const override { return layerGroup::getDefaultLayerGroup(); }
    layerGroup& getLayerGroup() override { return layerGroup::getDefaultLayerGroup(); }
};

class StandardDialogsTest : public number_text_test_support::NumberTextTest
{
protected:
    void SetUp() override
    {
        NumberTextTest::SetUp();
        SKIP_WITHOUT_DISPLAY();
        mainFrame = std::make_unique<main_frame_test_support::MainFrameForTests>();
        frame = mainFrame->frame;
    }
    void TearDown() override
    {
        setDialogHelpHandler({});
        mOwner.reset();
        mainFrame.reset();
        NumberTextTest::TearDown();
    }

    // The window of the dialog that runs now.
    static wxWindow* running() { return applicationManager::getTopModalWindow()->getWXWindowPtr(); }
    static std::string label(int controlId) { return running()->FindWindow(controlId)->GetLabel().utf8_string(); }
    static bool shown(int controlId) { return running()->FindWindow(controlId)->IsShown(); }
    static std::string fieldText(int controlId)
    {
        return static_cast<wxTextCtrl*>(running()->FindWindow(controlId))->GetValue().utf8_string();
    }

    // A window of the program over the frame that owns the dialogs.
    coreWindow* owner()
    {
        if (!mOwner)
            mOwner = std::make_unique<DialogBase>(frame, wxID_ANY, "Owner");
        return mOwner.get();
    }

    std::unique_ptr<main_frame_test_support::MainFrameForTests> mainFrame;
    frameWindow* frame = nullptr;
    std::unique_ptr<DialogBase> mOwner;
};

TEST_F(StandardDialogsTest, MessageTextsComeFromOneStringTableEntry)
{
    std::string title;
    std::vector<std::string> labels;
    std::vector<bool> visible;
    dialog_test_support::whileRunning([&] {
        title = static_cast<wxTopLevelWindow*>(running())->GetTitle().utf8_string();
        labels = {label(200), label(1), label(100)};
        visible = {shown(modalDialog::kHelpId), shown(modalDialog::kCancelId)};
        dialog_test_support::press(running(), 1);
    });
    EXPECT_EQ(runMessageDialog(nullptr, kDeleteFloorMessage, false, 0), 1);
    EXPECT_EQ(title, "OK to Delete Current Floor?");
    EXPECT_EQ(labels, (std::vector<std::string>{"Press OK to delete the current floor and all of its data.", "OK",
                                                "Don't Delete"}));
    EXPECT_EQ(visible, (std::vector<bool>{false, false}));
}

TEST_F(StandardDialogsTest, MessageAnswersByButton)
{
    struct Case {
        const char* name;
        bool showCancel;
        int helpId;
        std::function<void()> answer;
        int result;
        int helpOpened;
    };
    std::vector<Case> const cases{
        {"yes", false, 0, [] { dialog_test_support::press(running(), 1); }, 1, -1},
        {"no", false, 0, [] { dialog_test_support::press(running(), 100); }, 2, -1},
        {"cancel", true, 5, [] { dialog_test_support::press(running(), modalDialog::kCancelId); }, 0, -1},
        {"escape", false, 0, [] { running()->Close(); }, 0, -1},
        {"help", false, 5, [] { dialog_test_support::press(running(), modalDialog::kHelpId); }, 2, 5},
    };
    for (const Case& c : cases) {
        int helpOpened = -1;
        setDialogHelpHandler([&](int, int context) { helpOpened = context; });
        bool helpShown = false;
        bool cancelShown = false;
        dialog_test_support::whileRunning([&] {
            helpShown = shown(modalDialog::kHelpId);
            cancelShown = shown(modalDialog::kCancelId);
            c.answer();
        });
        EXPECT_EQ(runMessageDialog(owner(), kDeleteFloorMessage, c.showCancel, c.helpId), c.result) << c.name;
        EXPECT_EQ(helpOpened, c.helpOpened) << c.name;
        EXPECT_EQ(cancelShown, c.showCancel) << c.name;
        EXPECT_EQ(helpShown, c.helpId != 0 && !c.showCancel) << c.name;
    }
}

TEST_F(StandardDialogsTest, SuppressedMessageAnswersWithoutShowing)
{
    error::SpecificMessageSuppressor const quiet(kDeleteFloorMessage);
    EXPECT_EQ(runMessageDialog(owner(), kDeleteFloorMessage, true, 0), 0);
    EXPECT_EQ(applicationManager::getTopModalWindow(), nullptr);
}

TEST_F(StandardDialogsTest, HelpTopic922UsesItsOwnResource)
{
    int resource = 0;
    dialog_test_support::whileRunning([&] {
        resource = modalDialog::currentDialogResourceId;
        dialog_test_support::press(running(), 1);
    });
    runMessageDialog(owner(), kDeleteFloorMessage, false, 922);
    EXPECT_EQ(resource, messageDlg::kHelpResource);
}

TEST_F(StandardDialogsTest, CheckBoxStartsFromAndHandsBackTheCallersValue)
{
    bool checkValue = true;
    bool startedChecked = false;
    dialog_test_support::whileRunning([&] {
        auto* const box = static_cast<wxCheckBox*>(running()->FindWindow(99));
        startedChecked = box->Get3StateValue() == wxCHK_CHECKED;
        box->Set3StateValue(wxCHK_UNCHECKED);
        dialog_test_support::click(box, wxEVT_CHECKBOX);
        dialog_test_support::press(running(), 100);
    });
    EXPECT_EQ(runMessageDialogWithCheck(owner(), kDeleteFloorMessage, checkValue, false, 0), 2);
    EXPECT_TRUE(startedChecked);
    EXPECT_FALSE(checkValue);
}

TEST_F(StandardDialogsTest, PromptTakesOneLine)
{
    PromptView view;
    std::string text;
    EXPECT_FALSE(runPromptDialog(&view, nullptr, 8810, 8811, text, 20)) << "no owner, no dialog";
    EXPECT_FALSE(runPromptDialog(nullptr, owner(), 8810, 8811, text, 20)) << "no view, no dialog";

    text = std::string(300, 'a');
    std::string startText;
    std::string promptLabel;
    dialog_test_support::whileRunning([&] {
        startText = fieldText(101);
        promptLabel = label(100);
        static_cast<wxTextCtrl*>(running()->FindWindow(101))->SetValue("Second floor");
        dialog_test_support::press(running(), 1);
    });
    EXPECT_TRUE(runPromptDialogString(&view, owner(), 8810, 8811, text));
    EXPECT_EQ(startText, std::string(255, 'a'));
    EXPECT_EQ(promptLabel, "File:");
    EXPECT_EQ(text, "Second floor");

    dialog_test_support::whileRunning([&] { dialog_test_support::press(running(), modalDialog::kCancelId); });
    EXPECT_FALSE(runPromptDialogString(&view, owner(), 8810, 8811, text));
    EXPECT_EQ(text, "Second floor");
}

TEST_F(StandardDialogsTest, MetafileSizeKeepsThePictureProportions)
{
    double width = 4;
    std::uint16_t lineWeight = 3;
    std::int32_t dpi = 300;
    std::string heightShown;
    bool lineWeightShown = true;
    dialog_test_support::whileRunning([&] {
        heightShown = fieldText(102);
        lineWeightShown = shown(103);
        auto* const height = static_cast<wxTextCtrl*>(running()->FindWindow(102));
        height->SetValue("3");
        dialog_test_support::leaveField(height);
        dialog_test_support::press(running(), 1);
    });
    EXPECT_TRUE(runMetafileSizeDialog(nullptr, width, 0.5, lineWeight, dpi));
    EXPECT_EQ(heightShown, formatDoubleAsLength(2, 16));
    EXPECT_FALSE(lineWeightShown) << "line weights belong to vector 3-D views";
    EXPECT_DOUBLE_EQ(width, 6);
    EXPECT_EQ(lineWeight, 3);
    EXPECT_EQ(dpi, 300);
}

TEST_F(StandardDialogsTest, PlanCheckStepsAndKeepsItsPlace)
{
    planCheckDlg::lastPosition = wxDefaultPosition;
    std::vector<bool> enabled;
    std::string counter;
    dialog_test_support::whileRunning([&] {
        enabled = {running()->FindWindow(121)->IsEnabled(), running()->FindWindow(1)->IsEnabled()};
        counter = label(122);
        running()->Move(140, 160);
        dialog_test_support::press(running(), modalDialog::kCancelId);
    });
    EXPECT_EQ(runPlanCheckDialog(nullptr, 272000003, 0, 1, 1), 0);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false}));
    EXPECT_EQ(counter, "Error number 1 out of 1 errors.");
    wxPoint const kept = planCheckDlg::lastPosition;
    EXPECT_NE(kept, wxDefaultPosition);

    struct Case {
        int button;
        int result;
    };
    for (const Case& c : {Case{1, 2}, Case{120, 1}, Case{121, 3}}) {
        wxPoint opened;
        dialog_test_support::whileRunning([&] {
            opened = running()->GetPosition();
            dialog_test_support::press(running(), c.button);
        });
        EXPECT_EQ(runPlanCheckDialog(nullptr, 272000003, 0, 2, 3), c.result) << c.button;
        EXPECT_EQ(opened, kept) << c.button;
    }
}

} // namespace
