// The control access of modalDialog: texts, numbers, lengths, angles, check boxes, radio buttons, enabling,
// visibility, focus and colours of the controls of a page, by identifier.
#include "source/modalDialog.h"

#include "source/DialogControlText.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/LegacyAngleText.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/Units.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace modalDialogItems {

using DialogControlText::cut;
using DialogControlText::fromWX;

// Text buffers of the reads, terminator included.
constexpr int kNumberBuffer = 80;
constexpr int kLengthBuffer = 20;
constexpr int kAngleBuffer = 32;

// A decimal number as atol reads it, kept in 32 bits.
std::int32_t readInt32(const std::string& text)
{
    long long const value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max()));
}

int kindOf(const wxWindow* control)
{
    if (control == nullptr)
        return modalDialog::KindNone;
    if (dynamic_cast<const wxButton*>(control) || dynamic_cast<const wxCheckBox*>(control) ||
        dynamic_cast<const wxRadioButton*>(control) || dynamic_cast<const wxStaticBox*>(control))
        return modalDialog::KindButton;
    if (dynamic_cast<const wxTextCtrl*>(control))
        return modalDialog::KindEdit;
    if (dynamic_cast<const wxListBox*>(control))
        return modalDialog::KindListBox;
    if (dynamic_cast<const wxComboBox*>(control) || dynamic_cast<const wxChoice*>(control))
        return modalDialog::KindComboBox;
    if (dynamic_cast<const wxSlider*>(control))
        return modalDialog::KindTrackbar;
    if (dynamic_cast<const wxScrollBar*>(control))
        return modalDialog::KindScrollBar;
    if (dynamic_cast<const wxBookCtrlBase*>(control))
        return modalDialog::KindTabControl;
    if (dynamic_cast<const wxListCtrl*>(control))
        return modalDialog::KindListView;
    if (dynamic_cast<const wxStaticText*>(control) || dynamic_cast<const wxStaticBitmap*>(control))
        return modalDialog::KindStatic;
    if (dynamic_cast<const wxGauge*>(control))
        return modalDialog::KindProgressBar;
    return modalDialog::KindNone;
}

std::string controlText(const wxWindow& control)
{
    if (auto const* entry = dynamic_cast<const wxTextEntry*>(&control))
        return fromWX(entry->GetValue());
    if (auto const* choice = dynamic_cast<const wxChoice*>(&control))
        return fromWX(choice->GetStringSelection());
    return fromWX(control.GetLabel());
}

void setControlText(wxWindow& control, const std::string& text)
{
    wxString const shown = StringUtils::toWXString(text);
    if (auto* entry = dynamic_cast<wxTextEntry*>(&control))
        entry->SetValue(shown);
    else if (auto* choice = dynamic_cast<wxChoice*>(&control))
        choice->SetStringSelection(shown);
    else
        control.SetLabel(shown);
}

void setCheckState(wxCheckBox& box, int value)
{
    if (value == 2 && box.Is3State()) {
        box.Set3StateValue(wxCHK_UNDETERMINED);
        return;
    }
    if (value == -2)
        return;
    bool const checked = value > 0;
    if (box.Is3State())
        box.Set3StateValue(checked ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    else
        box.SetValue(checked);
}

int buttonValue(const wxWindow& control)
{
    if (auto const* box = dynamic_cast<const wxCheckBox*>(&control))
        return box->Is3State() ? static_cast<int>(box->Get3StateValue()) : (box->GetValue() ? 1 : 0);
    if (auto const* radio = dynamic_cast<const wxRadioButton*>(&control))
        return radio->GetValue() ? 1 : 0;
    return 0;
}

int setButtonValue(wxWindow& control, int value)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(&control))
        setCheckState(*box, value);
    else if (auto* radio = dynamic_cast<wxRadioButton*>(&control))
        radio->SetValue(value > 0);
    return 1;
}

} // namespace modalDialogItems

// ---------------------------------------------------------------------------------------------------------
// Finding controls

wxWindow* modalDialog::findItem(int controlId, int page) const
{
    int const index = resolvePage(page);
    if (index < 0 || index >= static_cast<int>(mPages.size()) || mPages[index] == nullptr)
        return nullptr;
    wxWindow* const control = mPages[index]->FindWindow(controlId);
    return control == mPages[index] ? nullptr : control;
}

wxWindow* modalDialog::getItemHandle(int controlId, int page) const
{
    return findItem(controlId, page);
}

int modalDialog::getItemKind(int controlId, int page) const
{
    return modalDialogItems::kindOf(findItem(controlId, page));
}

// ---------------------------------------------------------------------------------------------------------
// Texts and numbers

int modalDialog::setItemText(int controlId, const char* text, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (control == nullptr)
        return 0;
    modalDialogItems::setControlText(*control, text != nullptr ? text : "");
    return 1;
}

int modalDialog::setItemTextStr(int controlId, const std::string& text, int page)
{
    return setItemText(controlId, text.c_str(), page);
}

int modalDialog::getItemTextBuffer(int controlId, std::string& text, int capacity, int page) const
{
    text.clear();
    wxWindow* const control = findItem(controlId, page);
    int const kind = modalDialogItems::kindOf(control);
    switch (kind) {
    case KindButton:
    case KindEdit:
    case KindStatic:
    case KindComboBox:
        text = modalDialogItems::cut(modalDialogItems::controlText(*control), capacity);
        return static_cast<int>(text.size());
    case KindListBox:
        error::assertionFailed("modalDialog", __LINE__, "kind != kind_ListItem");
        return 0;
    default:
        return kind;
    }
}

int modalDialog::getItemText(int controlId, std::string& text, int capacity, int page) const
{
    return getItemTextBuffer(controlId, text, capacity + 1, page);
}

int modalDialog::setItemValue(int controlId, int value, int page)
{
    wxWindow* const control = findItem(controlId, page);
    int const kind = modalDialogItems::kindOf(control);
    switch (kind) {
    case KindButton:
        return modalDialogItems::setButtonValue(*control, value);
    case KindEdit:
    case KindStatic:
        modalDialogItems::setControlText(*control, std::to_string(value));
        return 1;
    case KindListBox: {
        auto* const list = static_cast<wxListBox*>(control);
        if (list->HasMultipleSelection())
            list->DeselectAll();
        if (value >= 0 && value < static_cast<int>(list->GetCount()))
            list->SetSelection(value);
        else if (!list->HasMultipleSelection())
            list->SetSelection(wxNOT_FOUND);
        return 1;
    }
    case KindComboBox: {
        auto* const items = dynamic_cast<wxItemContainer*>(control);
        items->SetSelection(value >= 0 && value < static_cast<int>(items->GetCount()) ? value : wxNOT_FOUND);
        return 1;
    }
    case KindTrackbar:
        static_cast<wxSlider*>(control)->SetValue(value);
        return 1;
    case KindScrollBar:
        static_cast<wxScrollBar*>(control)->SetThumbPosition(value);
        return 1;
    case KindTabControl:
        return static_cast<wxBookCtrlBase*>(control)->ChangeSelection(value);
    case KindListView:
        static_cast<wxListCtrl*>(control)->SetItemState(value, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        return 1;
    case KindProgressBar:
        static_cast<wxGauge*>(control)->SetValue(value);
        return 1;
    default:
        return kind;
    }
}

int modalDialog::getItemValue(int controlId, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    switch (modalDialogItems::kindOf(control)) {
    case KindButton:
        return modalDialogItems::buttonValue(*control);
    case KindEdit:
        return modalDialogItems::readInt32(
            modalDialogItems::cut(modalDialogItems::controlText(*control), modalDialogItems::kNumberBuffer));
    case KindListBox:
        return static_cast<wxListBox*>(control)->GetSelection();
    case KindComboBox:
        return dynamic_cast<wxItemContainer*>(control)->GetSelection();
    case KindTrackbar:
        return static_cast<wxSlider*>(control)->GetValue();
    case KindTabControl:
        return static_cast<wxBookCtrlBase*>(control)->GetSelection();
    case KindListView:
        return static_cast<int>(static_cast<wxListCtrl*>(control)->GetNextItem(-1, wxLIST_NEXT_ALL,
                                                                                wxLIST_STATE_FOCUSED));
    case KindProgressBar:
        return static_cast<wxGauge*>(control)->GetValue();
    default:
        return 0;
    }
}

int modalDialog::setItemDouble(int controlId, double value, int page)
{
    wxWindow* const control = findItem(controlId, page);
    int const kind = modalDialogItems::kindOf(control);
    if (kind == KindButton)
        return modalDialogItems::setButtonValue(*control, value != 0 ? 1 : 0);
    if (kind != KindEdit && kind != KindStatic)
        return kind;
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    modalDialogItems::setControlText(*control, text);
    return 1;
}

int modalDialog::getItemDouble(int controlId, double& value, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    int const kind = modalDialogItems::kindOf(control);
    if (kind == KindButton) {
        value = modalDialogItems::buttonValue(*control);
        return static_cast<int>(value);
    }
    if (kind != KindEdit) {
        value = 0;
        return kind;
    }
    value = std::atof(
        modalDialogItems::cut(modalDialogItems::controlText(*control), modalDialogItems::kNumberBuffer).c_str());
    return 0;
}

int modalDialog::getItemFloat(int controlId, float& value, int page) const
{
    double wide = 0;
    int const result = getItemDouble(controlId, wide, page);
    value = static_cast<float>(wide);
    return result;
}

std::int32_t modalDialog::getItemInt(int controlId, bool quiet, int& status, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (modalDialogItems::kindOf(control) != KindEdit)
        return 0;
    std::string const text =
        modalDialogItems::cut(modalDialogItems::controlText(*control), modalDialogItems::kLengthBuffer);
    std::size_t position = text.find_first_not_of(" \t");
    status = 1;
    if (position == std::string::npos) {
        status = 0;
        return 0;
    }
    bool const negative = text[position] == '-';
    if (negative)
        ++position;
    std::string const rest = text.substr(position);
    if (rest.find_first_of("Dd") != std::string::npos) {
        status = -2;
        return 0;
    }
    const char* cursor = rest.c_str();
    bool failed = false;
    std::int32_t const value = icn16(&cursor, failed, 0);
    if (value >= 0)
        return negative ? -value : value;
    status = -1;
    if (!quiet && !cancelHasFocus())
        error::MessagingSystem::control().notifyImmediately("modalDialog", __LINE__, error::informationTrait,
                                                            272015400 + sm_index, error::okLayout);
    control->SetFocus();
    return 0;
}

std::int16_t modalDialog::getItemShort(int controlId, bool quiet, int& status, int page)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(getItemInt(controlId, quiet, status, page), -32767, 32767));
}

int modalDialog::setItemNumberText(int controlId, std::int32_t length, bool defaultMark, bool feet, int page)
{
    int const kind = getItemKind(controlId, page);
    if (kind != KindEdit && kind != KindStatic)
        return kind;
    std::string text = csc16(length, feet ? 1 : 0, 0, true);
    if (defaultMark)
        text += StringUtils::loadString(8048);
    return setItemTextStr(controlId, text, page);
}

bool modalDialog::applyNoChangeEntry(int controlId, const char* text, int page)
{
    std::string typed;
    getItemTextBuffer(controlId, typed, modalDialogItems::kNumberBuffer, page);
    std::size_t position = typed.find('n');
    if (position == std::string::npos)
        position = typed.find('N');
    if (position == std::string::npos)
        return false;
    std::string const rest = typed.substr(position);
    if (rest.size() >= 3 && (rest[2] == 'n' || rest[2] == 'N'))
        return false;
    setItemTextStr(controlId, text != nullptr ? std::string(text) : StringUtils::loadString(8068), page);
    return true;
}

double modalDialog::getItemAngle(int controlId, double minimum, double maximum)
{
    std::string text;
    getItemTextBuffer(controlId, text, modalDialogItems::kAngleBuffer, -1);
    std::int16_t failed = 0;
    double parsed = icnAngle(text, failed, getFloorSetting());
    if (parsed > 180)
        parsed -= 360;
    double const limited = std::min(std::max(parsed, minimum), maximum);
    if (std::fabs(limited - parsed) > 0.1)
        setItemTextStr(controlId, cscAngle(limited, LegacyFormatting::AngleEntryType, getFloorSetting()), -1);
    return limited;
}

int modalDialog::setItemTextLimit(int controlId, int characters, int page)
{
    wxWindow* const control = findItem(controlId, page);
    int const kind = modalDialogItems::kindOf(control);
    if (kind != KindEdit)
        return kind;
    static_cast<wxTextCtrl*>(control)->SetMaxLength(static_cast<unsigned long>(std::max(characters, 0)));
    return 1;
}

int modalDialog::setEditSelection(int controlId, int start, int end, int page)
{
    wxWindow* const control = findItem(controlId, page);
    int const kind = modalDialogItems::kindOf(control);
    if (kind != KindEdit)
        return kind;
    static_cast<wxTextCtrl*>(control)->SetSelection(start, end);
    return 1;
}

int modalDialog::setItemRange(int controlId, int minimum, int maximum, int pageSize, int page)
{
    wxWindow* const control = findItem(controlId, page);
    int const kind = modalDialogItems::kindOf(control);
    switch (kind) {
    case KindTrackbar: {
        auto* const slider = static_cast<wxSlider*>(control);
        slider->SetRange(minimum, maximum);
        if (pageSize > 0) {
            slider->SetTickFreq(pageSize);
            slider->SetPageSize(pageSize);
        }
        return 1;
    }
    case KindScrollBar: {
        auto* const bar = static_cast<wxScrollBar*>(control);
        int const thumb = pageSize > 0 ? pageSize : std::max(bar->GetThumbSize(), 1);
        bar->SetScrollbar(bar->GetThumbPosition(), thumb, maximum - minimum + thumb, thumb, true);
        return 1;
    }
    case KindProgressBar:
        static_cast<wxGauge*>(control)->SetRange(maximum - minimum);
        return 1;
    default:
        return kind;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Check boxes, radio buttons, enabling, visibility and focus

int modalDialog::checkButton(int controlId, bool checked, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (modalDialogItems::kindOf(control) != KindButton)
        return 0;
    return modalDialogItems::setButtonValue(*control, checked ? 1 : 0);
}

bool modalDialog::isButtonChecked(int controlId, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    return modalDialogItems::kindOf(control) == KindButton && modalDialogItems::buttonValue(*control) == 1;
}

int modalDialog::checkRadioButton(int first, int last, int checked, int page)
{
    if (first >= last)
        error::MessagingSystem::control().internalErrorDisplay("modalDialog", __LINE__, 314007969);
    for (int controlId = first; controlId <= last; ++controlId) {
        auto* const radio = dynamic_cast<wxRadioButton*>(findItem(controlId, page));
        if (radio != nullptr && controlId == checked)
            radio->SetValue(true);
    }
    return 1;
}

int modalDialog::getCheckedRadio(int first, int last, int page) const
{
    for (int controlId = first; controlId <= last; ++controlId)
        if (isButtonChecked(controlId, page))
            return controlId;
    return -1;
}

int modalDialog::setItemEnabled(int controlId, bool enabled, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (control == nullptr)
        return 0;
    control->Enable(enabled);
    return 1;
}

bool modalDialog::isItemEnabled(int controlId, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    return control != nullptr && control->IsEnabled();
}

int modalDialog::setItemVisible(int controlId, bool visible, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (control == nullptr)
        return 0;
    control->Show(visible);
    return 1;
}

bool modalDialog::isItemVisible(int controlId, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    return control != nullptr && control->IsShown();
}

int modalDialog::redrawItem(int controlId, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (control == nullptr || !control->IsShown())
        return 0;
    control->Refresh(true);
    return 1;
}

int modalDialog::setItemFocus(int controlId, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (control == nullptr)
        return 0;
    control->SetFocus();
    return 1;
}

bool modalDialog::itemHasFocus(int controlId, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    return control != nullptr && wxWindow::FindFocus() == control;
}

// ---------------------------------------------------------------------------------------------------------
// Colours

int modalDialog::setItemColorRef(int controlId, std::uint32_t colorRef, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (control == nullptr)
        return 0;
    wxColour const colour = control->IsEnabled() ? RGBColor(colorRef).getWXColour()
                                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    control->SetBackgroundColour(colour);
    control->Refresh(true);
    control->Update();
    return 1;
}

int modalDialog::setItemColor(int controlId, const RGBColor& color, int page)
{
    return setItemColorRef(controlId, color.getColorRef(), page);
}
