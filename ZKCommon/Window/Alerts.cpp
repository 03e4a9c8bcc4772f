#include "ZKCommon/Window/Alerts.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Window/coreWindow.h"

#include <wx/msgdlg.h>
#include <wx/window.h>

#include <cstdarg>
#include <cstdio>

namespace alerts_detail {

const char* const sourcePath = "ZKCommon/Window/Alerts";
constexpr int nullMessageLine = 40;
constexpr int deferredLine = 50;
constexpr long deferredAlertMessage = 272032143;

bool frontViewDefersMessages()
{
    const ApplicationManagerDLLInterface* application = getApplicationManager();
    const TrelmViewBase* view = application != nullptr ? application->getFrontView() : nullptr;
    return view != nullptr && view->getViewFlag();
}

wxWindow* parentWindow(const coreWindow* window)
{
    const auto* wx = dynamic_cast<const wxWindow*>(window);
    if (wx != nullptr && wx->GetHandle() != nullptr)
        return const_cast<wxWindow*>(wx);
    return wxGetActiveWindow();
}

int answerOf(int dialogResult)
{
    switch (dialogResult)
    {
    case wxID_OK:
        return alerts::answerOk;
    case wxID_YES:
        return alerts::answerYes;
    case wxID_NO:
        return alerts::answerNo;
    default:
        return alerts::answerCancel;
    }
}

int showAlert(const coreWindow* window, const std::string& message, const std::string& title, long buttons)
{
    if (frontViewDefersMessages())
    {
        error::MessagingSystem::control().notifySafelyFormatted(sourcePath, deferredLine, error::warningTrait,
                                                                deferredAlertMessage, "", message);
        return alerts::answerCancel;
    }
    const wxString caption = title.empty() ? wxString(wxMessageBoxCaptionStr) : StringUtils::toWXString(title);
    wxMessageDialog dialog(parentWindow(window), StringUtils::toWXString(message), caption,
                           buttons | wxICON_WARNING);
    return answerOf(dialog.ShowModal());
}

std::string titleText(int titleId)
{
    return titleId > 0 ? StringUtils::loadString(static_cast<unsigned>(titleId)) : std::string();
}

int showAlert(const coreWindow* window, int messageId, int titleId, long buttons)
{
    return showAlert(window, StringUtils::loadString(static_cast<unsigned>(messageId)), titleText(titleId),
                     buttons);
}

} // namespace alerts_detail

int dialogOkAlert(const coreWindow* window, const std::string& message, const std::string& title)
{
    return alerts_detail::showAlert(window, message, title, wxOK);
}

int dialogOkAlert(const coreWindow* window, int messageId, int titleId)
{
    return alerts_detail::showAlert(window, messageId, titleId, wxOK);
}

int dialogOkCancelAlert(const coreWindow* window, const std::string& message, const std::string& title)
{
    return alerts_detail::showAlert(window, message, title, wxOK | wxCANCEL);
}

int dialogOkCancelAlert(const coreWindow* window, int messageId, int titleId)
{
    return alerts_detail::showAlert(window, messageId, titleId, wxOK | wxCANCEL);
}

int dialogYesNoAlert(const coreWindow* window, const std::string& message, const std::string& title)
{
    return alerts_detail::showAlert(window, message, title, wxYES_NO);
}

int dialogYesNoAlert(const coreWindow* window, int messageId, int titleId)
{
    return alerts_detail::showAlert(window, messageId, titleId, wxYES_NO);
}

int dialogYesNoCancelAlert(const coreWindow* window, const std::string& message, const std::string& title)
{
    return alerts_detail::showAlert(window, message, title, wxYES_NO | wxCANCEL);
}

int dialogYesNoCancelAlert(const coreWindow* window, int messageId, int titleId)
{
    return alerts_detail::showAlert(window, messageId, titleId, wxYES_NO | wxCANCEL);
}

int dialogOkAlertFormat(const coreWindow* window, const char* title, const char* format, ...)
{
    if (format == nullptr)
    {
        error::assertionFailed(alerts_detail::sourcePath, alerts_detail::nullMessageLine, "message != NULL");
        format = "";
    }
    char buffer[alerts::formatLimit + 1] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return dialogOkAlert(window, std::string(buffer), title != nullptr ? std::string(title) : std::string());
}
