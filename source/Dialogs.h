#pragma once
// The small standard dialogs, each run by one function that builds it, runs it modally and answers its
// result: a message with up to three buttons and an optional check box, a one-line prompt, the size of a
// metafile made from a view, and the stepping through the errors of the plan check.

#include "source/PropertyControlDef.h"
#include "source/modalDialog.h"

#include <wx/gdicmn.h>

#include <array>
#include <cstdint>
#include <string>

// 0 when the message is suppressed or cancelled, 1 Yes, 2 No or Help. The texts come from string-table
// entry `messageId`: title, message, Yes, No and Cancel captions separated by "%".
int runMessageDialog(coreWindow* owner, int messageId, bool showCancel, int helpId);
// The same with a check box (its caption the sixth field); checkValue gives its start and receives its end.
int runMessageDialogWithCheck(coreWindow* owner, int messageId, bool& checkValue, bool showCancel, int helpId);
// Asks for one line of at most bufferSize - 1 characters; true when confirmed with OK (text then holds the
// entry). A null view or owner answers false without a dialog.
bool runPromptDialog(TrelmViewBase* view, coreWindow* owner, int titleId, int labelId, std::string& text,
                     int bufferSize);
// The same with a 256-character buffer: the text is cut to 255 characters first.
bool runPromptDialogString(TrelmViewBase* view, coreWindow* owner, int titleId, int labelId, std::string& text);
// Width (height follows the aspect), line weight and resolution of a metafile; true when confirmed.
bool runMetafileSizeDialog(TrelmViewBase* view, double& width, double aspect, std::uint16_t& lineWeight,
                           std::int32_t& dpi);
// Shows error `index` of `total` of the plan check: 0 Done, 1 Hold, 2 Next, 3 Previous.
int runPlanCheckDialog(TrelmViewBase* view, long errorCode, int count, int index, int total);

class messageDlg : public modalDialog
{
public:
    static constexpr int kResource = 1173;
    static constexpr int kHelpResource = 1176;
    static constexpr int kCheckResource = 1708;

    messageDlg(coreWindow* owner, int messageId, bool hasCheckBox, bool showCancel, int helpId, int resourceId);
    void onInitPage(int page) override;
    int onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page) override;
    // The Help button ends the dialog (answer 2) and opens the message's help topic.
    void onHelp(int page) override;

    void setCheckValue(bool value) { mCheckValue = value; }
    bool getCheckValue() const { return mCheckValue; }

private:
    enum Text { Title, Message, YesCaption, NoCaption, CancelCaption, CheckCaption, TextCount };
    std::array<std::string, TextCount> mTexts;
    bool mHasCheckBox;
    bool mShowCancel;
    std::uint16_t mHelpId;
    bool mCheckValue = false;
    PropertyControl<bool> mCheckControl;
};

class promptDlg : public modalDialog
{
public:
    static constexpr int kResource = 1174;

    promptDlg(TrelmViewBase* view, coreWindow* owner, std::string title, std::string label, std::string& text,
              int bufferSize);
    void onInitPage(int page) override;
    void onOk(int page) override;

private:
    std::string mTitle;
    std::string mLabel;
    std::string& mText;
    int mBufferSize;
};

class metaDlg : public modalDialog
{
public:
    static constexpr int kResource = 1215;

    metaDlg(TrelmViewBase* view, double& width, double aspect, std::uint16_t& lineWeight, std::int32_t& dpi);
    void onInitPage(int page) override;
    int onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page) override;
    void onOk(int page) override;

private:
    double& mWidth;
    std::uint16_t& mLineWeight;
    std::int32_t& mDpi;
    double mAspect;
    PropertyControl<double> mWidthControl;
    PropertyControl<double> mHeightControl;
    PropertyControl<long> mLineWeightControl;
    PropertyControl<long> mDpiControl;
};

class planCheckDlg : public modalDialog
{
public:
    static constexpr int kResource = 1216;

    planCheckDlg(TrelmViewBase* view, long errorCode, int count, int index, int total);
    void onInitPage(int page) override;
    bool setsOwnFocus() const override { return true; }
    int onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page) override;
    void onOk(int page) override;
    void onCancel() override;
    int getResult() const { return mResult; }

    // Where the dialog was when it closed last; it opens there again.
    static wxPoint lastPosition;

private:
    void focusNextStep();
    void rememberPosition();

    long mErrorCode;
    std::int32_t mCount;
    std::int32_t mIndex;
    std::int32_t mTotal;
    std::int16_t mResult = 0;
};
