#include "source/Dialogs.h"

#include "source/DialogControlText.h"
#include "source/DialogHelp.h"

#include "ZKCommon/Error/MessageSuppression.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Views/TrelmViewBase.h"

#include <wx/toplevel.h>

#include <cfloat>
#include <limits>
#include <regex>
#include <vector>

wxPoint planCheckDlg::lastPosition = wxDefaultPosition;

namespace Dialogs {

constexpr int kMessageItem = 200;
constexpr int kNoButton = 100;
constexpr int kCheckBox = 99;
constexpr int kPromptLabel = 100;
constexpr int kPromptEdit = 101;
constexpr int kWidthEdit = 101;
constexpr int kHeightEdit = 102;
constexpr int kLineWeightEdit = 103;
constexpr int kLineWeightLabel = 93;
constexpr int kDpiEdit = 1151;
constexpr int kPlanCheckText = 100;
constexpr int kHoldButton = 120;
constexpr int kPreviousButton = 121;
constexpr int kPlanCheckCounter = 122;
constexpr int kPromptBuffer = 256;

void setTitle(modalDialog& dialog, const std::string& title)
{
    if (auto* const window = dynamic_cast<wxTopLevelWindow*>(dialog.getWindow()))
        window->SetTitle(StringUtils::toWXString(title));
}

// Fills "%1%" with the argument (when given) and empties every placeholder left.
std::string fillPlaceholders(std::string text, const std::vector<std::string>& arguments)
{
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string const placeholder = "%" + std::to_string(index + 1) + "%";
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), arguments[index]);
    }
    return std::regex_replace(text, std::regex("%[0-9]+%"), "");
}

void relayout(modalDialog& dialog)
{
    if (wxWindow* const window = dialog.getWindow()) {
        window->Layout();
        window->Fit();
    }
}

int runMessage(coreWindow* owner, int messageId, bool* checkValue, bool showCancel, int helpId)
{
    if (error::MessageSuppressor::isMessageSuppressed(messageId))
        return 0;
    int const resource = checkValue != nullptr ? messageDlg::kCheckResource
                                               : (helpId == 922 ? messageDlg::kHelpResource : messageDlg::kResource);
    messageDlg dialog(owner, messageId, checkValue != nullptr, showCancel, helpId, resource);
    if (checkValue != nullptr)
        dialog.setCheckValue(*checkValue);
    int const result = dialog.doModal();
    if (checkValue != nullptr)
        *checkValue = dialog.getCheckValue();
    return result;
}

} // namespace Dialogs

// ---------------------------------------------------------------------------------------------------------
// Message

int runMessageDialog(coreWindow* owner, int messageId, bool showCancel, int helpId)
{
    return Dialogs::runMessage(owner, messageId, nullptr, showCancel, helpId);
}

int runMessageDialogWithCheck(coreWindow* owner, int messageId, bool& checkValue, bool showCancel, int helpId)
{
    return Dialogs::runMessage(owner, messageId, &checkValue, showCancel, helpId);
}

messageDlg::messageDlg(coreWindow* owner, int messageId, bool hasCheckBox, bool showCancel, int helpId, int resourceId)
    : modalDialog(nullptr, owner, resourceId, KindModal), mHasCheckBox(hasCheckBox), mShowCancel(showCancel),
      mHelpId(static_cast<std::uint16_t>(helpId)), mCheckControl(0, false, true)
{
    std::vector<std::string> fields;
    StringUtils::loadStringList(static_cast<unsigned>(messageId), hasCheckBox ? 6 : 5, fields, '%');
    for (std::size_t index = 0; index < fields.size() && index < mTexts.size(); ++index)
        mTexts[index] = fields[index];
}

void messageDlg::onInitPage(int)
{
    if (mHasCheckBox)
        mCheckControl.attach(*this, Dialogs::kCheckBox);
    if (!mTexts[Title].empty())
        Dialogs::setTitle(*this, mTexts[Title]);
    std::pair<Text, int> const targets[] = {{Message, Dialogs::kMessageItem},
                                            {YesCaption, kOkId},
                                            {NoCaption, Dialogs::kNoButton},
                                            {CancelCaption, kCancelId},
                                            {CheckCaption, Dialogs::kCheckBox}};
    for (const auto& [text, controlId] : targets)
        if (!mTexts[text].empty() && (text != CheckCaption || mHasCheckBox))
            setItemTextStr(controlId, mTexts[text]);
    if (mHelpId == 0 || mShowCancel)
        hideItem(kHelpId);
    if (mShowCancel)
        showItem(kCancelId);
    if (mHasCheckBox)
        mCheckControl.setValue(mCheckValue);
    Dialogs::relayout(*this);
}

void messageDlg::onHelp(int)
{
    cancelDialog(2);
    openDialogHelp(mHelpId);
}

int messageDlg::onDialogEvent(int controlId, std::uint32_t, DialogEvent*, int)
{
    if (controlId == Dialogs::kCheckBox) {
        mCheckValue = mCheckControl.getValue();
    } else if (controlId == Dialogs::kNoButton) {
        cancelDialog(2);
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------------------
// Prompt

bool runPromptDialog(TrelmViewBase* view, coreWindow* owner, int titleId, int labelId, std::string& text,
                     int bufferSize)
{
    if (view == nullptr || owner == nullptr)
        return false;
    promptDlg dialog(view, owner, StringUtils::loadString(static_cast<unsigned>(titleId)),
                     StringUtils::loadString(static_cast<unsigned>(labelId)), text, bufferSize);
    return dialog.doModal() > 0;
}

bool runPromptDialogString(TrelmViewBase* view, coreWindow* owner, int titleId, int labelId, std::string& text)
{
    text = DialogControlText::cut(text, Dialogs::kPromptBuffer);
    return runPromptDialog(view, owner, titleId, labelId, text, Dialogs::kPromptBuffer);
}

promptDlg::promptDlg(TrelmViewBase* view, coreWindow* owner, std::string title, std::string label, std::string& text,
                     int bufferSize)
    : modalDialog(view, owner, kResource, KindModal), mTitle(std::move(title)), mLabel(std::move(label)),
      mText(text), mBufferSize(bufferSize)
{
}

void promptDlg::onInitPage(int)
{
    setItemTextStr(Dialogs::kPromptLabel, mLabel);
    setItemTextStr(Dialogs::kPromptEdit, DialogControlText::cut(mText, mBufferSize));
    setItemTextLimit(Dialogs::kPromptEdit, mBufferSize - 1);
    Dialogs::setTitle(*this, mTitle);
}

void promptDlg::onOk(int)
{
    getItemTextBuffer(Dialogs::kPromptEdit, mText, mBufferSize);
}

// ---------------------------------------------------------------------------------------------------------
// Metafile size

bool runMetafileSizeDialog(TrelmViewBase* view, double& width, double aspect, std::uint16_t& lineWeight,
                           std::int32_t& dpi)
{
    metaDlg dialog(view, width, aspect, lineWeight, dpi);
    return dialog.doModal() > 0;
}

metaDlg::metaDlg(TrelmViewBase* view, double& width, double aspect, std::uint16_t& lineWeight, std::int32_t& dpi)
    : modalDialog(view, nullptr, kResource, KindModal), mWidth(width), mLineWeight(lineWeight), mDpi(dpi),
      mAspect(aspect), mWidthControl(ValueLength16, -DBL_MAX, DBL_MAX), mHeightControl(ValueLength16, -DBL_MAX, DBL_MAX),
      mLineWeightControl(ValuePlainInteger, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max()),
      mDpiControl(ValuePlainInteger, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
{
}

void metaDlg::onInitPage(int)
{
    mWidthControl.attach(*this, Dialogs::kWidthEdit);
    mWidthControl.setValue(mWidth);
    mWidthControl.setRange(1, 10);
    mHeightControl.attach(*this, Dialogs::kHeightEdit);
    mHeightControl.setValue(mAspect * mWidth);
    mHeightControl.setRange(1, 10);
    mLineWeightControl.attach(*this, Dialogs::kLineWeightEdit);
    mLineWeightControl.setValue(mLineWeight);
    mLineWeightControl.setRange(1, 100);
    if (getView() == nullptr || !getView()->isVector3DView()) {
        hideItem(Dialogs::kLineWeightLabel);
        hideItem(Dialogs::kLineWeightEdit);
    }
    mDpiControl.attach(*this, Dialogs::kDpiEdit);
    mDpiControl.setValue(mDpi);
    mDpiControl.setRange(1, 32767);
}

int metaDlg::onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent*, int)
{
    if (dialogNotificationKind(wParam) != EventKillFocus)
        return 1;
    if (controlId == Dialogs::kWidthEdit)
        mHeightControl.setValue(mWidthControl.getValue() * mAspect);
    else if (controlId == Dialogs::kHeightEdit && mAspect != 0)
        mWidthControl.setValue(mHeightControl.getValue() / mAspect);
    return 1;
}

void metaDlg::onOk(int)
{
    mWidth = mWidthControl.getValue();
    mLineWeight = static_cast<std::uint16_t>(mLineWeightControl.getValue());
    mDpi = static_cast<std::int32_t>(mDpiControl.getValue());
}

// ---------------------------------------------------------------------------------------------------------
// Plan check

int runPlanCheckDialog(TrelmViewBase* view, long errorCode, int count, int index, int total)
{
    planCheckDlg dialog(view, errorCode, count, index, total);
    dialog.doModal();
    return dialog.getResult();
}

planCheckDlg::planCheckDlg(TrelmViewBase* view, long errorCode, int count, int index, int total)
    : modalDialog(view, nullptr, kResource, KindModal), mErrorCode(errorCode), mCount(count), mIndex(index),
      mTotal(total)
{
}

void planCheckDlg::onInitPage(int)
{
    std::vector<std::string> arguments;
    if (mCount > 0)
        arguments.push_back(std::to_string(mCount));
    setItemTextStr(Dialogs::kPlanCheckText, Dialogs::fillPlaceholders(error::getErrorMessage(mErrorCode), arguments));
    if (lastPosition != wxDefaultPosition && getWindow() != nullptr)
        getWindow()->Move(lastPosition);
    setItemTextStr(Dialogs::kPlanCheckCounter,
                   Dialogs::fillPlaceholders(StringUtils::loadString(10101),
                                             {std::to_string(mIndex), std::to_string(mTotal)}));
    if (mIndex == 1)
        disableItem(Dialogs::kPreviousButton);
    if (mIndex == mTotal)
        disableItem(kOkId);
    focusNextStep();
}

void planCheckDlg::focusNextStep()
{
    setItemFocus(mIndex == mTotal ? kCancelId : kOkId);
}

int planCheckDlg::onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent*, int)
{
    if (controlId == Dialogs::kHoldButton || controlId == Dialogs::kPreviousButton) {
        endDialog(1);
        mResult = controlId == Dialogs::kHoldButton ? 1 : 3;
    } else if (controlId == Dialogs::kPlanCheckText && dialogNotificationKind(wParam) == EventSetFocus) {
        focusNextStep();
    }
    return 1;
}

void planCheckDlg::rememberPosition()
{
    if (getWindow() != nullptr)
        lastPosition = getWindow()->GetPosition();
}

void planCheckDlg::onOk(int)
{
    rememberPosition();
    mResult = 2;
}

void planCheckDlg::onCancel()
{
    rememberPosition();
}
