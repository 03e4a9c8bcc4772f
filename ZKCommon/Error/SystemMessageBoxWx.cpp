#include "ZKCommon/Error/SystemMessageBox.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

namespace system_box_wx_detail {

using error::system_box::Buttons;
using error::system_box::Icon;

long iconStyle(Icon icon)
{
    switch (icon) {
    case Icon::Error:
        return wxICON_ERROR;
    case Icon::Warning:
        return wxICON_WARNING;
    case Icon::Information:
        return wxICON_INFORMATION;
    case Icon::Question:
        return wxICON_QUESTION;
    case Icon::None:
        break;
    }
    return wxICON_NONE;
}

// wxMessageDialog offers OK, OK/Cancel, Yes/No and Yes/No/Cancel; the other two sets relabel those.
long buttonStyle(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return wxOK;
    case Buttons::OKCancel:
    case Buttons::RetryCancel:
        return wxOK | wxCANCEL;
    case Buttons::YesNo:
        return wxYES_NO;
    case Buttons::YesNoCancel:
    case Buttons::AbortRetryIgnore:
        return wxYES_NO | wxCANCEL;
    }
    return wxOK;
}

wxString label(error::ButtonType type)
{
    return StringUtils::toWXString(error::getButtonLabel(type));
}

void setLabels(wxMessageDialog& dialog, Buttons buttons)
{
    using namespace error;
    switch (buttons) {
    case Buttons::OK:
        dialog.SetOKLabel(label(ButtonOK));
        break;
    case Buttons::OKCancel:
        dialog.SetOKCancelLabels(label(ButtonOK), label(ButtonCancel));
        break;
    case Buttons::RetryCancel:
        dialog.SetOKCancelLabels(label(ButtonRetry), label(ButtonCancel));
        break;
    case Buttons::YesNo:
        dialog.SetYesNoLabels(label(ButtonYes), label(ButtonNo));
        break;
    case Buttons::YesNoCancel:
        dialog.SetYesNoCancelLabels(label(ButtonYes), label(ButtonNo), label(ButtonCancel));
        break;
    case Buttons::AbortRetryIgnore:
        dialog.SetYesNoCancelLabels(label(ButtonAbort), label(ButtonRetry), label(ButtonIgnore));
        break;
    }
}

long defaultButtonStyle(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return 0;
    case Buttons::YesNo:
        return wxNO_DEFAULT;
    default:
        return wxCANCEL_DEFAULT;
    }
}

error::ButtonType answerFor(int result, Buttons buttons)
{
    const bool relabelled = buttons == Buttons::RetryCancel || buttons == Buttons::AbortRetryIgnore;
    switch (result) {
    case wxID_OK:
        return buttons == Buttons::RetryCancel ? error::ButtonRetry : error::ButtonOK;
    case wxID_CANCEL:
        return buttons == Buttons::AbortRetryIgnore ? error::ButtonIgnore : error::ButtonCancel;
    case wxID_YES:
        return relabelled ? error::ButtonAbort : error::ButtonYes;
    case wxID_NO:
        return relabelled ? error::ButtonRetry : error::ButtonNo;
    default:
        return error::ButtonNone;
    }
}

} // namespace system_box_wx_detail

namespace error::system_box {

bool canShowWxMessageBox()
{
    return wxTheApp != nullptr && wxTheApp->IsGUI() && wxIsMainThread();
}

ButtonType showWxMessageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon)
{
    const long style = system_box_wx_detail::buttonStyle(buttons) | system_box_wx_detail::iconStyle(icon) |
                       system_box_wx_detail::defaultButtonStyle(buttons) | wxCENTRE;
    wxMessageDialog dialog(nullptr, StringUtils::toWXString(text), StringUtils::toWXString(caption), style);
    system_box_wx_detail::setLabels(dialog, buttons);
    return system_box_wx_detail::answerFor(dialog.ShowModal(), buttons);
}

} // namespace error::system_box
