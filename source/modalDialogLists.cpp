// The list operations of modalDialog: list boxes and combo boxes (entries with 32-bit item data), the
// fillers from the string table and the material-layer sets, and the report list views with their sorting.
#include "source/modalDialog.h"

#include "source/DialogControlText.h"

#include "source/GenPlanInfo.h"
#include "source/PropertyControlDef.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKModel/Material/MaterialLayers.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <cstdint>

namespace modalDialogLists {

using DialogControlText::cut;
using DialogControlText::fromWX;

constexpr const char* kMissingText = "*MISSING TEXT*";
// Text buffers of the reads, terminator included.
constexpr std::size_t kTableBuffer = 2048;
constexpr int kColumnTitleBuffer = 256;
constexpr int kItemTextBuffer = 128;
constexpr int kSortTextBuffer = 1024;

// The entries of a list box, combo box or choice; null for other controls.
wxItemContainer* entriesOf(wxWindow* control)
{
    if (dynamic_cast<wxListBox*>(control) || dynamic_cast<wxComboBox*>(control) || dynamic_cast<wxChoice*>(control))
        return dynamic_cast<wxItemContainer*>(control);
    return nullptr;
}

void* packData(std::int32_t data)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(data));
}

std::int32_t unpackData(const wxItemContainer& entries, int index)
{
    if (index < 0 || index >= static_cast<int>(entries.GetCount()) || !entries.HasClientUntypedData())
        return 0;
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(entries.GetClientData(index)));
}

// The sort of the last sorted list view in the program.
struct SortState
{
    const modalDialog* dialog = nullptr;
    int controlId = -1;
    int column = -1;
    bool ascending = true;
};

SortState& sortState()
{
    static SortState state;
    return state;
}

// One row of a list view while it is sorted.
struct ListRow
{
    std::vector<std::string> texts;
    wxUIntPtr data = 0;
    int image = -1;
    bool selected = false;
};

std::vector<ListRow> readRows(const wxListCtrl& list)
{
    std::vector<ListRow> rows(static_cast<std::size_t>(list.GetItemCount()));
    for (long row = 0; row < list.GetItemCount(); ++row) {
        ListRow& read = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < list.GetColumnCount(); ++column)
            read.texts.push_back(cut(fromWX(list.GetItemText(row, column)), kSortTextBuffer));
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_IMAGE | wxLIST_MASK_DATA);
        list.GetItem(item);
        read.data = item.GetData();
        read.image = item.GetImage();
        read.selected = list.GetItemState(row, wxLIST_STATE_SELECTED) != 0;
    }
    return rows;
}

void writeRows(wxListCtrl& list, const std::vector<ListRow>& rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        long const index = static_cast<long>(row);
        for (std::size_t column = 0; column < rows[row].texts.size(); ++column)
            list.SetItem(index, static_cast<int>(column), wxString::FromUTF8(rows[row].texts[column]),
                         column == 0 ? rows[row].image : -1);
        list.SetItemPtrData(index, rows[row].data);
        list.SetItemState(index, rows[row].selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    }
}

} // namespace modalDialogLists

// ---------------------------------------------------------------------------------------------------------
// List boxes and combo boxes

int modalDialog::addItemString(int controlId, const char* text, int page)
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr)
        return 0;
    return entries->Append(StringUtils::toWXString(text != nullptr ? text : modalDialogLists::kMissingText));
}

int modalDialog::addItemStringStr(int controlId, const std::string& text, int page)
{
    return addItemString(controlId, text.c_str(), page);
}

int modalDialog::insertItemString(int controlId, const char* text, int index, int page)
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr)
        return 0;
    wxString const shown = StringUtils::toWXString(text != nullptr ? text : modalDialogLists::kMissingText);
    if (index < 0 || index > static_cast<int>(entries->GetCount()))
        return entries->Append(shown);
    return entries->Insert(shown, static_cast<unsigned>(index));
}

int modalDialog::deleteListString(int controlId, int index, int page)
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr || index < 0 || index >= static_cast<int>(entries->GetCount()))
        return -1;
    entries->Delete(static_cast<unsigned>(index));
    return static_cast<int>(entries->GetCount());
}

int modalDialog::getListString(int controlId, std::string& text, int index, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    wxItemContainer* const entries = modalDialogLists::entriesOf(control);
    if (entries == nullptr)
        return getItemKind(controlId, page);
    if (index < 0 || index >= static_cast<int>(entries->GetCount()))
        return -1;
    text = modalDialogLists::fromWX(entries->GetString(static_cast<unsigned>(index)));
    return static_cast<int>(text.size());
}

int modalDialog::getListStringLength(int controlId, int index, int page) const
{
    std::string text;
    if (modalDialogLists::entriesOf(findItem(controlId, page)) == nullptr)
        return 0;
    return getListString(controlId, text, index, page);
}

std::string modalDialog::getSelectedItemText(int controlId, int page) const
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr || entries->GetSelection() == wxNOT_FOUND)
        return {};
    return modalDialogLists::fromWX(entries->GetString(static_cast<unsigned>(entries->GetSelection())));
}

int modalDialog::setItemData(int controlId, int index, std::int32_t data, int page)
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr)
        return getItemKind(controlId, page);
    if (index < 0 || index >= static_cast<int>(entries->GetCount()))
        return -1;
    entries->SetClientData(static_cast<unsigned>(index), modalDialogLists::packData(data));
    return 1;
}

std::int32_t modalDialog::getListItemData(int controlId, int index, int page) const
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay("modalDialog", __LINE__, 314008998);
        return 0;
    }
    return modalDialogLists::unpackData(*entries, index);
}

std::int32_t modalDialog::getSelectedItemData(int controlId, int page) const
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr || entries->GetSelection() == wxNOT_FOUND)
        return 0;
    return modalDialogLists::unpackData(*entries, entries->GetSelection());
}

void modalDialog::selectItemByData(int controlId, std::int32_t data, int page)
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr || entries->GetCount() == 0)
        return;
    int selected = 0;
    for (int index = 0; index < static_cast<int>(entries->GetCount()); ++index) {
        if (modalDialogLists::unpackData(*entries, index) == data) {
            selected = index;
            break;
        }
    }
    setItemValue(controlId, selected, page);
}

int modalDialog::findListStringExact(int controlId, const std::string& text, int page) const
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr)
        return -1;
    return entries->FindString(StringUtils::toWXString(text), false);
}

int modalDialog::selectListString(int controlId, const std::string& text, int page)
{
    wxItemContainer* const entries = modalDialogLists::entriesOf(findItem(controlId, page));
    if (entries == nullptr) {
        error::assertionFailed("modalDialog", __LINE__, "kind == kind_ListItem || kind == kind_ComboBox");
        return -1;
    }
    wxString const prefix = StringUtils::toWXString(text).Lower();
    for (int index = 0; index < static_cast<int>(entries->GetCount()); ++index) {
        if (entries->GetString(static_cast<unsigned>(index)).Lower().StartsWith(prefix)) {
            setItemValue(controlId, index, page);
            return index;
        }
    }
    return -1;
}

int modalDialog::getItemCount(int controlId, bool selectedOnly, int page) const
{
    wxWindow* const control = findItem(controlId, page);
    if (auto* const list = dynamic_cast<wxListBox*>(control)) {
        wxArrayInt selections;
        return selectedOnly ? list->GetSelections(selections) : static_cast<int>(list->GetCount());
    }
    if (auto* const view = dynamic_cast<wxListCtrl*>(control))
        return selectedOnly ? view->GetSelectedItemCount() : view->GetItemCount();
    wxItemContainer* const entries = modalDialogLists::entriesOf(control);
    return entries != nullptr ? static_cast<int>(entries->GetCount()) : 0;
}

int modalDialog::resetItemList(int controlId, int page)
{
    wxWindow* const control = findItem(controlId, page);
    if (auto* const view = dynamic_cast<wxListCtrl*>(control))
        return view->DeleteAllItems() ? 1 : 0;
    wxItemContainer* const entries = modalDialogLists::entriesOf(control);
    if (entries == nullptr)
        return getItemKind(controlId, page);
    entries->Clear();
    return 1;
}

int modalDialog::addStringTableEntries(int controlId, unsigned stringNumber, int count, char separator, int page)
{
    std::vector<std::string> parts;
    std::size_t used = 0;
    unsigned number = stringNumber;
    StringUtils::genStringLoad(number, count, parts, used, modalDialogLists::kTableBuffer, separator, true);
    int added = 0;
    for (int part = 0; part < static_cast<int>(parts.size()) && part < count; ++part) {
        if (parts[part].empty())
            continue;
        int const index = addItemStringStr(controlId, parts[part], page);
        setItemData(controlId, index, part, page);
        ++added;
    }
    return added;
}

void modalDialog::fillNumberList(int controlId, int count, std::int32_t selectedData, int page)
{
    resetItemList(controlId, page);
    setItemData(controlId, addItemStringStr(controlId, StringUtils::loadString(3046), page), 0, page);
    for (int number = 1; number <= count; ++number)
        setItemData(controlId, addItemStringStr(controlId, std::to_string(number), page), number, page);
    if (selectedData >= 0)
        selectItemByData(controlId, selectedData, page);
}

void modalDialog::fillMaterialLayerList(const std::vector<MaterialLayers>& sets, int controlId,
                                        std::int32_t selectedData, bool noChangeEntry, int page)
{
    resetItemList(controlId, page);
    if (noChangeEntry)
        setItemData(controlId, addItemStringStr(controlId, StringUtils::loadString(2851), page), -1, page);
    for (std::size_t index = 0; index < sets.size(); ++index)
        setItemData(controlId, addItemStringStr(controlId, sets[index].getName(), page),
                    static_cast<std::int32_t>(index), page);
    if (selectedData < 0)
        setItemValue(controlId, 0, page);
    else
        selectItemByData(controlId, selectedData, page);
}

std::vector<MaterialLayers> modalDialog::documentMaterialLayers() const
{
    std::vector<MaterialLayers> sets;
    if (const genPlanInfo* const info = getGenPlanInfo())
        for (unsigned index = 0; index < info->getNumMaterialLayers(); ++index)
            sets.push_back(info->getMaterialLayers(index));
    return sets;
}

void modalDialog::fillDocumentMaterialLayerList(int controlId, std::int32_t selectedData, bool noChangeEntry, int page)
{
    fillMaterialLayerList(documentMaterialLayers(), controlId, selectedData, noChangeEntry, page);
}

void modalDialog::fillMaterialLayerCombo(PropertyControlStringComboBox& combo)
{
    std::vector<std::pair<std::string, std::int32_t>> choices;
    std::vector<MaterialLayers> const sets = documentMaterialLayers();
    for (std::size_t index = 0; index < sets.size(); ++index)
        choices.emplace_back(sets[index].getName(), static_cast<std::int32_t>(index));
    combo.setChoices(choices);
}

// ---------------------------------------------------------------------------------------------------------
// List views

int modalDialog::insertListColumn(int controlId, int column, int width, const std::string& title, int alignment,
                                  int page)
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    if (list == nullptr)
        return -1;
    wxListColumnFormat const format =
        alignment == 1 ? wxLIST_FORMAT_RIGHT : (alignment == 2 ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT);
    return static_cast<int>(list->InsertColumn(
        column, StringUtils::toWXString(modalDialogLists::cut(title, modalDialogLists::kColumnTitleBuffer)), format,
        width));
}

int modalDialog::setListItem(int controlId, int item, int subItem, const std::string& text, bool selected, int image,
                             const std::int32_t* data, int page)
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    if (list == nullptr)
        return -1;
    bool const setImage = (image & 0x8000) == 0;
    long index = item;
    if (subItem == 0)
        index = list->InsertItem(item, StringUtils::toWXString(text), setImage ? image : -1);
    else
        list->SetItem(item, subItem, StringUtils::toWXString(text), setImage ? image : -1);
    if (index < 0)
        return -1;
    if (selected)
        list->SetItemState(index, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    if (data != nullptr)
        list->SetItemData(index, *data);
    return static_cast<int>(index);
}

bool modalDialog::getListItem(int controlId, int item, int subItem, std::int32_t* data, std::string* text,
                              wxRect* cell, int* image, int page) const
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    if (list == nullptr || item < 0 || item >= list->GetItemCount())
        return false;
    wxListItem read;
    read.SetId(item);
    read.SetColumn(subItem);
    read.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE | wxLIST_MASK_DATA);
    if (!list->GetItem(read))
        return false;
    if (data != nullptr)
        *data = static_cast<std::int32_t>(read.GetData());
    if (text != nullptr)
        *text = modalDialogLists::cut(modalDialogLists::fromWX(list->GetItemText(item, subItem)),
                                      modalDialogLists::kItemTextBuffer);
    if (image != nullptr)
        *image = read.GetImage();
    if (cell != nullptr) {
        list->GetItemRect(item, *cell);
        int left = cell->x;
        for (int column = 0; column < subItem; ++column)
            left += list->GetColumnWidth(column);
        cell->x = left;
        cell->width = list->GetColumnWidth(subItem);
    }
    return true;
}

int modalDialog::clearListView(int controlId, int page)
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    return list != nullptr && list->DeleteAllItems() ? 1 : 0;
}

void modalDialog::setListImageList(int controlId, wxImageList* images, int page)
{
    if (auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page)))
        list->SetImageList(images, wxIMAGE_LIST_SMALL);
}

wxImageList* modalDialog::getListImageList(int controlId, int page) const
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    return list != nullptr ? list->GetImageList(wxIMAGE_LIST_SMALL) : nullptr;
}

bool modalDialog::ensureListItemVisible(int controlId, int item, int page)
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    return list != nullptr && list->EnsureVisible(item);
}

bool modalDialog::editListItemLabel(int controlId, int item, int page)
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    return list != nullptr && list->EditLabel(item) != nullptr;
}

int modalDialog::getNextSelectedListItem(int controlId, int start, int page) const
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    return list != nullptr ? static_cast<int>(list->GetNextItem(start, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) : -1;
}

bool modalDialog::setListItemSelected(int controlId, int item, bool selected, int page)
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    return list != nullptr &&
           list->SetItemState(item, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
}

bool modalDialog::isListItemSelected(int controlId, int item, int page) const
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    return list != nullptr && list->GetItemState(item, wxLIST_STATE_SELECTED) != 0;
}

void modalDialog::sortListView(int controlId, int column, bool toggle, int page)
{
    auto* const list = dynamic_cast<wxListCtrl*>(findItem(controlId, page));
    if (list == nullptr || column < 0 || column >= list->GetColumnCount())
        return;
    modalDialogLists::SortState& state = modalDialogLists::sortState();
    if (state.dialog != this || state.controlId != controlId || state.column != column)
        state.ascending = true;
    else if (toggle)
        state.ascending = !state.ascending;
    state.dialog = this;
    state.controlId = controlId;
    state.column = column;
    std::vector<modalDialogLists::ListRow> rows = modalDialogLists::readRows(*list);
    bool const ascending = state.ascending;
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& first, const auto& second) {
        int const order = compareListItems(first.texts[column], second.texts[column]);
        return ascending ? order < 0 : order > 0;
    });
    modalDialogLists::writeRows(*list, rows);
}
