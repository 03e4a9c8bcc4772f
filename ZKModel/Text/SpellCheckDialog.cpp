#include "ZKModel/Text/SpellCheckDialog.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

SpellCheckDialog::SpellCheckDialog(wxWindow* parent, const std::string& word, const std::string& context,
                                   const std::vector<std::string>& suggestions)
    : wxDialog(parent, wxID_ANY, "Spell Check"), mWord(word)
{
    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(new wxStaticText(this, wxID_ANY, "Not in dictionary: " + StringUtils::toWXString(word)), 0, wxALL, 6);
    layout->Add(new wxStaticText(this, wxID_ANY, StringUtils::toWXString(context)), 0, wxALL, 6);
    mReplacement = new wxTextCtrl(this, wxID_ANY,
                                  StringUtils::toWXString(suggestions.empty() ? word : suggestions.front()));
    layout->Add(mReplacement, 0, wxEXPAND | wxALL, 6);
    mSuggestions = new wxListBox(this, wxID_ANY);
    for (const std::string& suggestion : suggestions)
        mSuggestions->Append(StringUtils::toWXString(suggestion));
    mSuggestions->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { mReplacement->SetValue(event.GetString()); });
    layout->Add(mSuggestions, 1, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    addButton(*buttons, wxID_REPLACE, "&Change");
    addButton(*buttons, wxID_IGNORE, "&Ignore");
    addButton(*buttons, wxID_ADD, "&Add");
    addButton(*buttons, wxID_CANCEL, "Cancel");
    layout->Add(buttons, 0, wxALL, 6);
    SetSizerAndFit(layout);
}

void SpellCheckDialog::addButton(wxSizer& sizer, int id, const wxString& label)
{
    auto* button = new wxButton(this, id, label);
    button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { EndModal(id); });
    sizer.Add(button, 0, wxRIGHT, 4);
}

std::string SpellCheckDialog::getReplacement() const
{
    return std::string(mReplacement->GetValue().utf8_str());
}

void SpellCheckDialog::setReplacement(const std::string& replacement)
{
    mReplacement->SetValue(StringUtils::toWXString(replacement));
}
