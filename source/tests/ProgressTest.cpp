// Progress dialogs shown over the virtual display: one at a time, advanced, cancelled, and the elapsed-time
// dialog that appears only after its delay.
#include "source/AppMgr.h"
#include "source/Progress.h"
#include "source/tests/support/DialogTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/Error/ArtException.h"

#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

namespace {

class ProgressDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { SKIP_WITHOUT_DISPLAY(); }
    void TearDown() override { ElapsedTimeProgressDlg::setTickSource({}); }

    static std::string label(const modalDialog& dialog, int controlId)
    {
        return std::string(dialog.getItemHandle(controlId)->GetLabel().utf8_str());
    }
    static int bar(const modalDialog& dialog, int controlId)
    {
        return static_cast<wxGauge*>(dialog.getItemHandle(controlId))->GetValue();
    }
};

TEST_F(ProgressDialogTest, OnlyOneProgressDialogIsShown)
{
    progressDlg first(nullptr, 10275, 0);
    EXPECT_EQ(first.doModal(), 1);
    EXPECT_EQ(applicationManager::queuedWindows().at(progressDlg::kQueueKey), &first);
    EXPECT_EQ(static_cast<wxTopLevelWindow*>(first.getWindow())->GetTitle(), "Library Copy");
    EXPECT_EQ(label(first, 100), "Copying Library Items...");
    {
        progressDlg second(nullptr, 10275, 0);
        EXPECT_EQ(second.doModal(), 0);
        EXPECT_EQ(second.getWindow(), nullptr);
    }
    EXPECT_EQ(applicationManager::queuedWindows().at(progressDlg::kQueueKey), &first);
}

TEST_F(ProgressDialogTest, UnregistersWhenDestroyed)
{
    {
        progressDlg shown(nullptr, -1, 0);
        shown.doModal();
        EXPECT_EQ(static_cast<wxTopLevelWindow*>(shown.getWindow())->GetTitle(), " ");
        EXPECT_EQ(label(shown, 100), " ");
    }
    EXPECT_EQ(applicationManager::queuedWindows().count(progressDlg::kQueueKey), 0u);
}

TEST_F(ProgressDialogTest, StepsAdvanceTheBarUntilCancelled)
{
    progressDlg dialog(nullptr, 10275, 0);
    dialog.doModal();
    EXPECT_TRUE(dialog.step("walls", true));
    EXPECT_TRUE(dialog.step("roofs", true));
    EXPECT_EQ(label(dialog, 101), "roofs");
    EXPECT_EQ(bar(dialog, 102), 2);
    EXPECT_TRUE(dialog.setPercent(40, true));
    EXPECT_EQ(bar(dialog, 102), 40);
    EXPECT_NO_THROW(dialog.checkCancel());
    dialog_test_support::press(dialog.getWindow(), modalDialog::kCancelId);
    EXPECT_TRUE(dialog.wasCancelled());
    EXPECT_FALSE(dialog.isEnded()) << "the creator ends a progress dialog";
    EXPECT_TRUE(dialog.getWindow()->IsShown());
    EXPECT_FALSE(dialog.step("floors", true));
    EXPECT_FALSE(dialog.setPercent(50, true));
    try {
        dialog.checkCancel();
        ADD_FAILURE() << "no cancellation thrown";
    } catch (const ArtException& exception) {
        EXPECT_EQ(exception.getExceptionType(), ExceptionUserCancelled);
    }
}

TEST_F(ProgressDialogTest, CancelDoesNothingOnceDisabled)
{
    progressDlg dialog(nullptr, 10275, 0);
    dialog.doModal();
    dialog.disableCancel();
    EXPECT_FALSE(dialog.isItemVisible(modalDialog::kCancelId));
    dialog_test_support::press(dialog.getWindow(), modalDialog::kCancelId);
    EXPECT_FALSE(dialog.wasCancelled());
}

class CountingProgress : public progressDlg2
{
public:
    using progressDlg2::progressDlg2;
    int redraws = 0;

protected:
    void redraw() override
    {
        ++redraws;
        progressDlg2::redraw();
    }
};

TEST_F(ProgressDialogTest, TwoBarsRedrawOnlyForNewPositions)
{
    CountingProgress dialog(nullptr, 10275, 0);
    dialog.doModal();
    EXPECT_TRUE(dialog.setPositions(30, 40));
    EXPECT_TRUE(dialog.setPositions(30, 40));
    EXPECT_EQ(dialog.redraws, 1);
    EXPECT_EQ(bar(dialog, 102), 30);
    EXPECT_EQ(dialog.getDetailPosition(), 40);
    EXPECT_TRUE(dialog.stepDetail(5, "textures"));
    EXPECT_EQ(dialog.getDetailPosition(), 45);
    EXPECT_EQ(dialog.redraws, 2);
    dialog.setDetailPosition(45);
    EXPECT_EQ(dialog.redraws, 2);
}

TEST_F(ProgressDialogTest, ElapsedTimeDialogAppearsAfterItsDelayAndUpdatesEveryQuarterSecond)
{
    std::uint32_t clock = 1000;
    ElapsedTimeProgressDlg::setTickSource([&] { return clock; });
    auto dialog = ElapsedTimeProgressDlg::create(nullptr, 8810, 0, 124, 3000);
    dialog->setText("house.plan");
    for (clock = 1010; clock < 4000; clock += 10)
        dialog->update(31);
    EXPECT_FALSE(dialog->isShownYet()) << "work shorter than the delay shows nothing";
    EXPECT_EQ(dialog->getWindow(), nullptr);
    clock = 4200;
    dialog->update(31);
    ASSERT_TRUE(dialog->isShownYet());
    EXPECT_EQ(static_cast<wxTopLevelWindow*>(dialog->getWindow())->GetTitle(), "Reading File");
    EXPECT_FALSE(dialog->isItemVisible(modalDialog::kCancelId)) << "it cannot be cancelled by default";
    EXPECT_EQ(bar(*dialog, 102), 25);
    EXPECT_EQ(label(*dialog, 100), "house.plan");
    EXPECT_EQ(label(*dialog, 101), "Elapsed Time: 3 seconds");
    clock = 4400;
    dialog->setProgress(50);
    EXPECT_EQ(bar(*dialog, 102), 25) << "less than 250 ms after the last update";
    clock = 5000;
    dialog->setProgress(50);
    EXPECT_EQ(bar(*dialog, 102), 50);
    EXPECT_EQ(label(*dialog, 101), "Elapsed Time: 4 seconds");
}

} // namespace
