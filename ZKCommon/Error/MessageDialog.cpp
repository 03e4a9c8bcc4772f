#include "ZKCommon/Error/MessageDialog.h"

#include "ZKCommon/Error/CrashReport.h"
#include "ZKCommon/Error/SystemMessageBox.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Thread/BooleanPreferences.h"

#include <boost/format.hpp>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/intl.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <stdexcept>
#include <utility>

namespace message_dialog_detail {

constexpr unsigned detailsLabel = 8986;
constexpr unsigned doNotShowAgainLabel = 8983;
constexpr unsigned rememberChoiceLabel = 8984;
constexpr unsigned duringSessionLabel = 8985;
constexpr unsigned sendReportLabel = 8994;
constexpr unsigned helpDatabaseLabel = 8996;
constexpr unsigned helpPageAddress = 2909;
constexpr unsigned sendingTitle = 3087;
constexpr unsigned sentText = 3088;
constexpr unsigned sentCaption = 3089;
constexpr unsigned sendErrorCaption = 3090;
constexpr unsigned noConnectionText = 3091;
constexpr unsigned sendFailedText = 3092;
constexpr unsigned cancelledText = 3096;
constexpr unsigned cancelledCaption = 3097;

constexpr int border = 5;
constexpr int bottomRowStretch = 1000000;
const wxSize dialogSize(500, 300);
const wxSize detailsSize(450, 75);
const wxSize separatorSize(450, 1);

// Texts of the user interface go through the translation of the current locale, when one is set.
wxString translated(const std::string& text)
{
    return wxGetTranslation(StringUtils::toWXString(text));
}

wxString translatedString(unsigned number)
{
    return translated(StringUtils::loadString(number));
}

bool offersDetails(int kind)
{
    return kind != error::KindInformation && kind != error::KindQuestion && kind != error::KindUserError;
}

bool offersReport(int kind)
{
    return kind == error::KindInternalError || kind == error::KindWarning;
}

// Only the scopes that keep answers offer the check box; any other scope behaves as RememberNever.
bool offersRemember(int rememberScope)
{
    return rememberScope == error::RememberSession || rememberScope == error::RememberAlways;
}

wxString rememberLabel(const error::MessageInformation& message)
{
    std::string label = StringUtils::loadString(message.mLayout == error::okLayout ? doNotShowAgainLabel
                                                                                   : rememberChoiceLabel);
    if (message.mSeverity.rememberScope == error::RememberSession)
        label += StringUtils::loadString(duringSessionLabel);
    return translated(label);
}

wxString detailsButtonLabel(bool detailsShown)
{
    return translatedString(detailsLabel) + (detailsShown ? " <<" : " >>");
}

wxArtID iconFor(int kind)
{
    switch (kind) {
    case error::KindWarning:
        return wxART_WARNING;
    case error::KindInformation:
        return wxART_INFORMATION;
    case error::KindQuestion:
        return wxART_QUESTION;
    default:
        return wxART_ERROR;
    }
}

wxWindow* parentWindow()
{
    if (wxWindow* parent = error::getMessagingSettings().getParentWindow())
        return parent;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace message_dialog_detail

namespace error {

wxIMPLEMENT_DYNAMIC_CLASS(MessageDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(MessageDialog, wxDialog)
    EVT_BUTTON(MessageDialog::idFirstButton, MessageDialog::onFirstButton)
    EVT_BUTTON(MessageDialog::idSecondButton, MessageDialog::onSecondButton)
    EVT_BUTTON(MessageDialog::idThirdButton, MessageDialog::onThirdButton)
    EVT_BUTTON(MessageDialog::idSendButton, MessageDialog::onSendReport)
    EVT_BUTTON(MessageDialog::idHelpButton, MessageDialog::onHelpDatabase)
    EVT_BUTTON(MessageDialog::idDetailsButton, MessageDialog::onDetails)
    EVT_CHECKBOX(MessageDialog::idRememberBox, MessageDialog::onRemember)
wxEND_EVENT_TABLE()
// clang-format on

MessageDialog::MessageDialog() = default;

MessageDialog::MessageDialog(MessageInformation information) : mInformation(std::move(information))
{
    createWindow();
}

void MessageDialog::createWindow()
{
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(message_dialog_detail::parentWindow(), idDialog, StringUtils::toWXString(mInformation.mSeverity.title),
           wxDefaultPosition, message_dialog_detail::dialogSize,
           wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxCLIP_CHILDREN, wxDialogNameStr);
    createContents();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
}

// Four rows from top to bottom: icon and text, details, remember box, buttons. The controls are made in tab
// order: buttons, details, remember box, icon and text.
void MessageDialog::createContents()
{
    using message_dialog_detail::border;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* iconAndText = new wxBoxSizer(wxHORIZONTAL);
    top->Add(iconAndText, 0, wxEXPAND | wxALL, border);
    auto* details = new wxBoxSizer(wxVERTICAL);
    top->Add(details, 0, wxALL, border);
    wxBoxSizer* remember = nullptr;
    if (message_dialog_detail::offersRemember(mInformation.mSeverity.rememberScope)) {
        remember = new wxBoxSizer(wxVERTICAL);
        top->Add(remember, 0, wxALL, border);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    addHelpAndReportButtons(*buttons);
    // The stretch keeps the help and report buttons left and the answer buttons right.
    buttons->AddStretchSpacer(message_dialog_detail::bottomRowStretch);
    top->Add(buttons, 0, wxEXPAND | wxALL, border);
    addAnswerButtons(*buttons);

    if (message_dialog_detail::offersDetails(mInformation.mSeverity.kind))
        addDetails(*details);
    if (remember)
        addRememberBox(*remember);
    addIconAndText(*iconAndText);
}

void MessageDialog::addHelpAndReportButtons(wxSizer& row)
{
    using message_dialog_detail::border;
    mHelpButton = new wxButton(this, idHelpButton,
                               message_dialog_detail::translatedString(message_dialog_detail::helpDatabaseLabel));
    row.Add(mHelpButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, border);
    if (!message_dialog_detail::offersReport(mInformation.mSeverity.kind))
        return;
    mSendButton = new wxButton(this, idSendButton,
                               message_dialog_detail::translatedString(message_dialog_detail::sendReportLabel));
    row.Add(mSendButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, border);
    // Without a crash-report server nothing can be sent.
    mSendButton->Enable(NetworkErrorReport::canSend());
    if (NetworkErrorReport::canSend() &&
        readBooleanPreference(autoSendReportsPreference, autoSendReportsPreferenceDefault))
        sendReport(true);
}

// Left to right: the third slot, the second, then the first, which is the default button.
void MessageDialog::addAnswerButtons(wxSizer& row)
{
    mThirdButton = addAnswerButton(row, 2, idThirdButton);
    mSecondButton = addAnswerButton(row, 1, idSecondButton);
    mFirstButton = addAnswerButton(row, 0, idFirstButton);
    mFirstButton->SetDefault();
}

wxButton* MessageDialog::addAnswerButton(wxSizer& row, int slot, int identifier)
{
    if (!mInformation.mLayout.hasButton(slot))
        return nullptr;
    const wxString label = message_dialog_detail::translated(mInformation.mLayout.getLabel(slot));
    auto* button = new wxButton(this, identifier, label);
    row.Add(button, 0, wxALL | wxALIGN_CENTER_VERTICAL, message_dialog_detail::border);
    return button;
}

void MessageDialog::addDetails(wxSizer& block)
{
    using message_dialog_detail::border;
    mDetailsButton = new wxButton(this, idDetailsButton, message_dialog_detail::detailsButtonLabel(false));
    block.Add(mDetailsButton, 0, wxALL, border);
    const wxString report = message_dialog_detail::translated(mInformation.getReportText());
    mDetailsText = new wxTextCtrl(this, idDetailsText, report, wxDefaultPosition, message_dialog_detail::detailsSize,
                                  wxTE_MULTILINE | wxTE_READONLY | wxTE_AUTO_URL);
    mDetailsText->Hide();
    block.Add(mDetailsText, 0, wxEXPAND | wxALL, border);
}

void MessageDialog::addRememberBox(wxSizer& block)
{
    using message_dialog_detail::border;
    auto* separator = new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, message_dialog_detail::separatorSize,
                                       wxLI_HORIZONTAL);
    block.Add(separator, 0, wxEXPAND | wxALL, border);
    mRememberBox = new wxCheckBox(this, idRememberBox, message_dialog_detail::rememberLabel(mInformation));
    mRememberBox->SetValue(false);
    block.Add(mRememberBox, 0, wxALL, border);
}

void MessageDialog::addIconAndText(wxSizer& row)
{
    using message_dialog_detail::border;
    const wxBitmap icon =
        wxArtProvider::GetBitmap(message_dialog_detail::iconFor(mInformation.mSeverity.kind), wxART_MESSAGE_BOX);
    row.Add(new wxStaticBitmap(this, wxID_STATIC, icon), 0, wxALL, border);
    row.Add(new wxStaticText(this, wxID_STATIC, message_dialog_detail::translated(mInformation.mMessage)), 0,
            wxALL, border);
}

int MessageDialog::ShowModal()
{
    if (GetParent())
        CentreOnParent(wxBOTH);
    return wxDialog::ShowModal();
}

void MessageDialog::choose(int slot, int identifier)
{
    mChosen = mInformation.mLayout.getButton(slot);
    if (IsModal()) {
        EndModal(identifier);
        return;
    }
    SetReturnCode(identifier);
    Hide();
}

void MessageDialog::onFirstButton(wxCommandEvent&)
{
    choose(0, idFirstButton);
}

void MessageDialog::onSecondButton(wxCommandEvent&)
{
    choose(1, idSecondButton);
}

void MessageDialog::onThirdButton(wxCommandEvent&)
{
    choose(2, idThirdButton);
}

void MessageDialog::onSendReport(wxCommandEvent&)
{
    sendReport(false);
}

void MessageDialog::onHelpDatabase(wxCommandEvent&)
{
    wxLaunchDefaultBrowser(StringUtils::toWXString(getHelpPageAddress(mInformation)));
}

void MessageDialog::onDetails(wxCommandEvent&)
{
    const bool show = !mDetailsText->IsShown();
    mDetailsText->Show(show);
    mDetailsButton->SetLabel(message_dialog_detail::detailsButtonLabel(show));
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
}

void MessageDialog::onRemember(wxCommandEvent&)
{
    mRemember = mRememberBox->GetValue();
}

void MessageDialog::sendReport(bool silently)
{
    using namespace message_dialog_detail;
    const NetworkErrorReport report(mInformation.mFile, mInformation.mSeverity.title, mInformation.mLine,
                                    static_cast<int>(mInformation.mId), mInformation.mMessage,
                                    mInformation.mDetails);
    NetworkResult result = ResultFailed;
    try {
        if (silently) {
            result = report.send(nullptr);
        } else {
            wxProgressDialog progress(translatedString(sendingTitle), wxString(), report.getMessageSize(), this,
                                      wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
            result = report.send(&progress);
        }
    } catch (const std::runtime_error&) {
        showSendOutcome(sendFailedText, sendErrorCaption, wxICON_ERROR);
        return;
    } catch (...) {
        return;
    }
    switch (result) {
    case ResultCancelled:
        showSendOutcome(cancelledText, cancelledCaption, wxICON_INFORMATION);
        break;
    case ResultSent:
        mSendButton->Disable();
        if (!silently)
            showSendOutcome(sentText, sentCaption, wxICON_INFORMATION);
        break;
    default:
        showSendOutcome(noConnectionText, sendErrorCaption, wxICON_INFORMATION);
        break;
    }
}

void MessageDialog::showSendOutcome(unsigned textNumber, unsigned captionNumber, long icon)
{
    wxGenericMessageDialog box(this, message_dialog_detail::translatedString(textNumber),
                               message_dialog_detail::translatedString(captionNumber), wxOK | icon);
    box.ShowModal();
}

DialogAnswer showMessageDialog(const MessageInformation& message)
{
    if (!system_box::canShowWxMessageBox()) {
        const auto& showBox = messagingHooks().showSystemBox;
        return DialogAnswer{showBox ? showBox(message) : showSystemMessageBox(message), false};
    }
    MessageDialog dialog(message);
    dialog.ShowModal();
    return DialogAnswer{dialog.getChosen(), dialog.getRemember()};
}

std::string getHelpPageAddress(const MessageInformation& message)
{
    boost::format address(StringUtils::loadString(message_dialog_detail::helpPageAddress));
    address.exceptions(boost::io::no_error_bits);
    return (address % getMessagingSettings().shortVersion % message.mId).str();
}

} // namespace error
