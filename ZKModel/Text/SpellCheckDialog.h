#pragma once
// The dialog that asks about one word the spelling engine does not know: the word in its sentence, a
// replacement (the first suggestion at first) and the suggestions. It ends with wxID_REPLACE (change to the
// replacement), wxID_IGNORE (leave this one), wxID_ADD (add the word to the user's dictionary) or wxID_CANCEL.

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxListBox;
class wxTextCtrl;

class SpellCheckDialog : public wxDialog
{
public:
    SpellCheckDialog(wxWindow* parent, const std::string& word, const std::string& context,
                     const std::vector<std::string>& suggestions);

    std::string getWord() const { return mWord; }
    std::string getReplacement() const;
    void setReplacement(const std::string& replacement);

private:
    void addButton(wxSizer& sizer, int id, const wxString& label);

    std::string mWord;
    wxTextCtrl* mReplacement = nullptr;
    wxListBox* mSuggestions = nullptr;
};
