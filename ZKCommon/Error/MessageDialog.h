#pragma once
// The window in which the messaging system shows one message under the dialog behaviour: an icon by kind, the
// text, up to three answer buttons and, by the message's trait, the full report text behind a details button,
// a check box that remembers the answer, a button that sends a crash report and one that opens the support
// page of the message number. Built, shown modally and read on the user-interface thread.

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxTextCtrl;

namespace error {

class MessageDialog : public wxDialog
{
public:
    // Window identifiers. The first slot's button carries the toolkit's cancel identifier, so that the Escape
    // key and the close box choose the first slot (Cancel, No, Ignore or the single OK).
    enum Identifier {
        idDialog = 10006,
        idFirstButton = wxID_CANCEL,
        idSecondButton = wxID_OK,
        idThirdButton = 10003,
        idDetailsButton = 10000,
        idDetailsText = 10001,
        idRememberBox = 10002,
        idSendButton = 10007,
        idHelpButton = 10008,
    };

    // A dialog without window (for the class registration).
    MessageDialog();
    // Creates the window for the message. An empty getParentWindow setting throws std::bad_function_call.
    explicit MessageDialog(MessageInformation information);

    // Centres the dialog on its parent, then runs the modal loop; read the answer with getChosen.
    int ShowModal() override;

    // The button pressed; ButtonNone until one is.
    ButtonType getChosen() const { return mChosen; }
    // The state of the remember check box.
    bool getRemember() const { return mRemember; }

private:
    void createWindow();
    void createContents();
    void addHelpAndReportButtons(wxSizer& row);
    void addAnswerButtons(wxSizer& row);
    wxButton* addAnswerButton(wxSizer& row, int slot, int identifier);
    void addDetails(wxSizer& block);
    void addRememberBox(wxSizer& block);
    void addIconAndText(wxSizer& row);

    void choose(int slot, int identifier);
    void onFirstButton(wxCommandEvent& event);
    void onSecondButton(wxCommandEvent& event);
    void onThirdButton(wxCommandEvent& event);
    void onSendReport(wxCommandEvent& event);
    void onHelpDatabase(wxCommandEvent& event);
    void onDetails(wxCommandEvent& event);
    void onRemember(wxCommandEvent& event);

    // Sends the crash report and tells the user how it went; silently: no progress window and no box for a
    // report that went out.
    void sendReport(bool silently);
    void showSendOutcome(unsigned textNumber, unsigned captionNumber, long icon);

    MessageInformation mInformation;
    ButtonType mChosen = ButtonNone;
    bool mRemember = false;
    wxTextCtrl* mDetailsText = nullptr;
    wxButton* mDetailsButton = nullptr;
    wxCheckBox* mRememberBox = nullptr;
    wxButton* mSendButton = nullptr;
    wxButton* mHelpButton = nullptr;
    wxButton* mThirdButton = nullptr;
    wxButton* mSecondButton = nullptr;
    wxButton* mFirstButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MessageDialog);
    wxDECLARE_EVENT_TABLE();
};

// Shows the message in a MessageDialog and reports the answer and the remember box. Where no window can be
// shown (no wxWidgets GUI application, or not on its user-interface thread) the showSystemBox hook answers.
DialogAnswer showMessageDialog(const MessageInformation& message);

// The support page of the message number for this version of the program (string 2909).
std::string getHelpPageAddress(const MessageInformation& message);

} // namespace error
