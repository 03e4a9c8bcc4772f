#pragma once
// A dialog over small test resources: 9001 a plain dialog with one control of every kind, 9101 and 9102 two
// pages. It records every hook the engine calls.

#include "source/modalDialog.h"
#include "source/tests/support/DialogTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/tests/support/NumberTextTestSupport.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dialog_test_support {

inline const char* const kTestDialogResources = R"(
<object class="wxDialog" name="dlg9001"><title>Test</title><style>wxDEFAULT_DIALOG_STYLE|wxRESIZE_BORDER</style>
 <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
  <object class="sizeritem"><object class="wxTextCtrl" name="101"><size>120,-1</size></object></object>
  <object class="sizeritem"><object class="wxTextCtrl" name="102"><size>120,-1</size></object></object>
  <object class="sizeritem"><object class="wxCheckBox" name="103"><label>Check</label><style>wxCHK_3STATE</style></object></object>
  <object class="sizeritem"><object class="wxListBox" name="104"><size>120,60</size></object></object>
  <object class="sizeritem"><object class="wxComboBox" name="105"><style>wxCB_READONLY</style></object></object>
  <object class="sizeritem"><object class="wxListCtrl" name="106"><style>wxLC_REPORT|wxLC_EDIT_LABELS</style><size>200,80</size></object></object>
  <object class="sizeritem"><object class="wxStaticText" name="107"><label>static</label></object></object>
  <object class="sizeritem"><object class="wxSlider" name="108"><min>0</min><max>100</max></object></object>
  <object class="sizeritem"><object class="wxGauge" name="109"><range>100</range></object></object>
  <object class="sizeritem"><object class="wxRadioButton" name="110"><label>A</label><style>wxRB_GROUP</style></object></object>
  <object class="sizeritem"><object class="wxRadioButton" name="111"><label>B</label></object></object>
  <object class="sizeritem"><object class="wxRadioButton" name="112"><label>C</label></object></object>
  <object class="sizeritem"><object class="wxButton" name="1"><label>OK</label></object></object>
  <object class="sizeritem"><object class="wxButton" name="2"><label>Cancel</label></object></object>
  <object class="sizeritem"><object class="wxButton" name="10"><label>Help</label></object></object>
 </object>
</object>
<object class="wxPanel" name="dlg9101">
 <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
  <object class="sizeritem"><object class="wxTextCtrl" name="201"/></object>
 </object>
</object>
<object class="wxPanel" name="dlg9102">
 <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
  <object class="sizeritem"><object class="wxTextCtrl" name="202"/></object>
  <object class="sizeritem"><object class="wxCheckBox" name="203"><label>Page check</label><style>wxCHK_3STATE</style></object></object>
 </object>
</object>
)";

inline void loadTestDialogResources()
{
    static bool const loaded = loadResources(kTestDialogResources);
    (void)loaded;
}

class TestResourceDialog : public modalDialog
{
public:
    static constexpr int kPlainResource = 9001;
    static constexpr int kFirstPageResource = 9101;

    TestResourceDialog(int kind, int resourceId = kPlainResource, int pages = 1, TrelmViewBase* view = nullptr)
        : modalDialog(view, nullptr, resourceId, kind), mPages(pages)
    {
        loadTestDialogResources();
    }

    int getPageCount() const override { return mPages; }
    int getPageResourceId(int page) const override
    {
        if (throwOnResource)
            throw std::runtime_error("no resource");
        return modalDialog::getPageResourceId(page);
    }
    std::string getPageTitle(int index) const override { return index == 0 ? "Sheet" : "Page " + std::to_string(index); }
    std::string getWizardHeader(int page, int which) const override
    {
        return which == 0 ? "Title " + std::to_string(page) : std::string();
    }
    bool ownerlessOK() const override { return true; }
    void onInitPage(int page) override
    {
        initialised.push_back(page);
        if (onInit)
            onInit(page);
    }
    bool validate(int page) override
    {
        validated.push_back(page);
        return valid;
    }
    void onOk(int page) override { stored.push_back(page); }
    void onCancel() override { ++cancels; }
    void onReset(int page) override { resets.push_back(page); }
    void onPageActivated(int page) override
    {
        modalDialog::onPageActivated(page);
        activated.push_back(page);
    }
    bool mayEndModeless() override { return mayEnd; }
    int onDialogEvent(int controlId, std::uint32_t wParam, DialogEvent* detail, int page) override
    {
        events.push_back({controlId, dialogNotificationKind(wParam), detail != nullptr ? detail->kind : -1, page});
        if (onEvent)
            onEvent(controlId);
        return eventResult;
    }
    int onDialogMessage(std::uint32_t message, std::uint32_t wParam, std::int32_t lParam) override
    {
        messages.push_back({static_cast<int>(message), static_cast<int>(wParam), lParam, -1});
        return 0;
    }

    struct Event
    {
        int controlId;
        int kind;
        int detailKind;
        int page;
        bool operator==(const Event&) const = default;
    };

    std::vector<int> initialised;
    std::vector<int> validated;
    std::vector<int> stored;
    std::vector<int> resets;
    std::vector<int> activated;
    std::vector<Event> events;
    std::vector<Event> messages;
    std::function<void(int page)> onInit;
    std::function<void(int controlId)> onEvent;
    int cancels = 0;
    int eventResult = 1;
    bool valid = true;
    bool mayEnd = true;
    bool throwOnResource = false;

private:
    int mPages;
};

// The plain test dialog shown modelessly (its controls exist without a modal run), with the number texts
// pinned.
class ShownTestDialogTest : public number_text_test_support::NumberTextTest
{
protected:
    void SetUp() override
    {
        NumberTextTest::SetUp();
        SKIP_WITHOUT_DISPLAY();
        dialog = std::make_unique<TestResourceDialog>(modalDialog::KindModeless);
        dialog->doModal();
    }

    std::unique_ptr<TestResourceDialog> dialog;
};

} // namespace dialog_test_support
