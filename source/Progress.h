#pragma once
// Progress dialogs: small modeless dialogs with an operation text, a status line, a progress bar and a
// Cancel button. While long work reports progress they keep the program responsive, letting input reach
// only the progress dialog. At most one is shown in the whole program (registered under key 1 of the
// application's queued windows); a second one stays hidden. Pressing Cancel only marks the dialog
// cancelled: the work sees it at its next report.

#include "source/modalDialog.h"

#include "ZKCommon/IO/ElapsedTimeProgressDlgInterface.h"
#include "ZKCommon/Interfaces/ProgressDialogDLLInterface.h"
#include "ZKCommon/Interfaces/ProgressDlg2Interface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class progressDlg : public modalDialog, public ProgressDialogDLLInterface
{
public:
    static constexpr int kResource = 1177;
    // The key of the shown progress dialog among the application's queued windows.
    static constexpr int kQueueKey = 1;

    // The title is string `stringNumber`, the operation text the next one (both " " for a negative number);
    // help topic 0 hides the Help item.
    progressDlg(coreWindow* owner, int stringNumber, int helpTopic, int resourceId = kResource);
    ~progressDlg() override;

    // Shows the dialog unless another progress dialog is shown (then 0 and nothing shown).
    int doModal() override;
    bool isEnded() const override { return false; }
    bool ownerlessOK() const override { return true; }
    void onInitPage(int page) override;
    bool mayEndModeless() override;
    int onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page) override;

    bool step(const std::string& text, bool advance) override;
    bool setPercent(int position, bool set);
    void setStatusText(const std::string& text);
    void setOperationText(const std::string& text);
    // Throws the cancellation (type 272000003) once the user cancelled.
    void checkCancel();
    void disableCancel();
    bool wasCancelled() const { return mCancelled; }
    bool isShownDialog() const;

protected:
    // Lets waiting input reach the dialog alone, and the rest of the program redraw.
    void pumpMessage();
    virtual void redraw();
    bool isCancelAllowed() const { return mCancelAllowed; }
    void setCancelAllowed(bool allowed) { mCancelAllowed = allowed; }
    int helpTopic() const { return mHelpTopic; }

    std::int32_t mLastPrimaryPosition = -1;
    std::int32_t mLastSecondaryPosition = -1;

private:
    std::int16_t mStringNumber;
    std::uint16_t mHelpTopic;
    std::int32_t mStepCount = 0;
    bool mCancelled = false;
    std::string mTitle;
    std::string mOperationText;
    bool mCancelAllowed = true;
};

// Two bars: the overall one (102) and the detail one (103).
class progressDlg2 : public progressDlg, public ProgressDlg2Interface
{
public:
    static constexpr int kResource = 1178;

    progressDlg2(coreWindow* owner, int stringNumber, int helpTopic);
    // Made and shown at once.
    static std::shared_ptr<progressDlg2> create(coreWindow* owner, int stringNumber, int helpTopic);

    int getDetailPosition() override;
    void setDetailPosition(int position) override;
    bool stepDetail(int delta, const std::string& text) override;
    bool setPositions(int overall, int detail) override;
};

// Shown only once the work has run longer than its delay; shows the elapsed seconds. Its Cancel button is
// hidden when it appears unless keepCancel is set.
class ElapsedTimeProgressDlg : public progressDlg, public ElapsedTimeProgressDlgInterface
{
public:
    // Milliseconds of a steady clock.
    using TickSource = std::function<std::uint32_t()>;
    static constexpr std::uint32_t kUpdateInterval = 250;

    ElapsedTimeProgressDlg(coreWindow* owner, int stringNumber, int helpTopic, double total, std::uint32_t delay);
    static std::shared_ptr<ElapsedTimeProgressDlg> create(coreWindow* owner, int stringNumber, int helpTopic,
                                                          double total, std::uint32_t delay);
    // Replaces the clock (an empty source restores the steady clock).
    static void setTickSource(TickSource source);

    void setText(const std::string& text);
    void setKeepCancel(bool keep) { mKeepCancel = keep; }
    // Reports the position of the work (0 to the total); does its work at most every 250 ms.
    void update(double position);
    // A stream's report in percent of its length.
    void setProgress(double percent) override;
    bool isShownYet() const { return mShown; }

private:
    void refreshTexts(std::uint32_t now);

    std::uint32_t mStartTick;
    std::uint32_t mDelay;
    std::uint32_t mLastUpdateTick;
    bool mShown = false;
    bool mKeepCancel = false;
    std::string mText;
    double mTotal;
};
