#pragma once
// Takes every modal dialog as it is about to be shown: records the message dialogs and answers for the user,
// so that no one has to press a button.

#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <vector>

namespace dialog_test_support {

class DialogAnswerer : public wxModalDialogHook
{
public:
    explicit DialogAnswerer(int answer) : mAnswer(answer) { Register(); }
    ~DialogAnswerer() override { Unregister(); }

    struct Shown
    {
        wxString message;
        wxString title;
        long style = 0;
        wxWindow* parent = nullptr;
    };
    std::vector<Shown> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box != nullptr)
            shown.push_back({box->GetMessage(), box->GetTitle(), box->GetMessageDialogStyle(), box->GetParent()});
        return mAnswer;
    }
    void Exit(wxDialog*) override {}

private:
    int mAnswer;
};

} // namespace dialog_test_support
