// Reads and writes the controls of a shown resource dialog by identifier: numbers and lengths with their
// status and messages, angles, check boxes, lists and list views.
#include "source/modalDialog.h"
#include "source/tests/support/TestResourceDialog.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/Numeric/LegacyAngleText.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include <memory>

namespace {

using dialog_test_support::TestResourceDialog;

class DialogItemsTest : public dialog_test_support::ShownTestDialogTest
{
protected:
    std::string text(int controlId) const
    {
        std::string read;
        dialog->getItemText(controlId, read, 255);
        return read;
    }
};

TEST_F(DialogItemsTest, WholeNumberLengthsReadWithStatusAndMessage)
{
    struct Case {
        const char* typed;
        bool metric;
        bool quiet;
        std::int32_t value;
        int status;
        std::vector<long> messages;
    };
    std::vector<Case> const cases{
        {"  -12", true, false, -12, 1, {}},
        {"  -12", false, false, -192, 1, {}},
        {"12D", false, false, 0, -2, {}},
        {"", false, false, 0, 0, {}},
        {"x", true, false, 0, -1, {272015401}},
        {"5 1/3", false, false, 0, -1, {272015400}},
        {"x", false, false, 0, 1, {}}, // the imperial reading skips letters
        {"x", true, true, 0, -1, {}},
    };
    for (const Case& c : cases) {
        Units::changeUnits(c.metric);
        model_test_support::ShownMessages shown;
        dialog->setItemText(101, c.typed);
        int status = 99;
        EXPECT_EQ(dialog->getItemInt(101, c.quiet, status), c.value) << c.typed << " metric " << c.metric;
        EXPECT_EQ(status, c.status) << c.typed;
        EXPECT_EQ(shown.ids(), c.messages) << c.typed;
    }
    int status = 99;
    EXPECT_EQ(dialog->getItemInt(107, false, status), 0);
    EXPECT_EQ(status, 99) << "a control that is no edit field leaves the status";
}

TEST_F(DialogItemsTest, InvalidLengthIsNotReportedWhileCancelHasTheFocus)
{
    wxWindow* const cancel = dialog->getItemHandle(modalDialog::kCancelId);
    dialog->getWindow()->Raise();
    cancel->SetFocus();
    if (!testsupport::pumpEventsUntil([&] { return wxWindow::FindFocus() == cancel; }, 1000))
        GTEST_SKIP() << "the virtual display gives no keyboard focus";
    model_test_support::ShownMessages shown;
    Units::changeUnits(true);
    dialog->setItemText(101, "x");
    int status = 0;
    dialog->getItemInt(101, false, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(shown.ids().empty());
}

TEST_F(DialogItemsTest, ShortLengthsAndNumbersAreClamped)
{
    Units::changeUnits(true);
    dialog->setItemText(101, "40000");
    int status = 0;
    EXPECT_EQ(dialog->getItemShort(101, false, status), 32767);
    dialog->setItemText(101, "99999999999");
    EXPECT_EQ(dialog->getItemValue(101), 2147483647) << "the read is kept in 32 bits";
    double value = 0;
    dialog->setItemDouble(102, 2.5);
    EXPECT_EQ(dialog->getItemDouble(102, value), 0);
    EXPECT_DOUBLE_EQ(value, 2.5);
}

TEST_F(DialogItemsTest, AnglesAreLimitedAndRewrittenOnlyWhenChanged)
{
    dialog->setItemText(101, "190");
    EXPECT_DOUBLE_EQ(dialog->getItemAngle(101, -180, 180), -170);
    EXPECT_EQ(text(101), "190");
    dialog->setItemText(101, "200");
    EXPECT_DOUBLE_EQ(dialog->getItemAngle(101, 0, 90), 0);
    EXPECT_EQ(text(101), cscAngle(0, LegacyFormatting::AngleEntryType, dialog->getFloorSetting()));
}

TEST_F(DialogItemsTest, NoChangeEntryIsRestoredFromItsFirstLetter)
{
    struct Case {
        const char* typed;
        bool restored;
    };
    for (const Case& c : {Case{"n", true}, Case{"N", true}, Case{"No", true}, Case{"12", false}, Case{"anan", false}, Case{"Non", true}}) {
        dialog->setItemText(101, c.typed);
        EXPECT_EQ(dialog->applyNoChangeEntry(101, nullptr), c.restored) << c.typed;
        EXPECT_EQ(text(101), c.restored ? std::string("No Change") : std::string(c.typed)) << c.typed;
    }
}

TEST_F(DialogItemsTest, CheckBoxValuesIncludeTheIndeterminateState)
{
    auto* const box = static_cast<wxCheckBox*>(dialog->getItemHandle(103));
    dialog->setItemValue(103, 2);
    EXPECT_EQ(box->Get3StateValue(), wxCHK_UNDETERMINED);
    EXPECT_EQ(dialog->getItemValue(103), 2);
    EXPECT_FALSE(box->Is3rdStateAllowedForUser());
    dialog->setItemValue(103, -1);
    EXPECT_EQ(box->Get3StateValue(), wxCHK_UNCHECKED);
    dialog->setItemValue(103, true);
    dialog->setItemValue(103, -2);
    EXPECT_EQ(box->Get3StateValue(), wxCHK_CHECKED) << "-2 changes only the kind of box";
    EXPECT_TRUE(dialog->isButtonChecked(103));
}

TEST_F(DialogItemsTest, RadioButtonsAndEnabledAndVisibleStates)
{
    dialog->checkRadioButton(110, 112, 111);
    EXPECT_EQ(dialog->getCheckedRadio(110, 112), 111);
    dialog->disableItem(108);
    EXPECT_FALSE(dialog->isItemEnabled(108));
    dialog->hideItem(109);
    EXPECT_FALSE(dialog->isItemVisible(109));
    EXPECT_EQ(dialog->setItemEnabled(4242, true), 0);
    EXPECT_EQ(dialog->getItemKind(4242), modalDialog::KindNone);
}

TEST_F(DialogItemsTest, ControlKindsFollowTheirClasses)
{
    std::vector<int> kinds;
    for (int controlId : {1, 101, 103, 104, 105, 106, 107, 108, 109, 110})
        kinds.push_back(dialog->getItemKind(controlId));
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 0, 2, 3, 7, 8, 4, 9, 0}));
}

TEST_F(DialogItemsTest, ListEntriesCarryDataAndSelectByIt)
{
    for (int controlId : {104, 105}) {
        dialog->resetItemList(controlId);
        EXPECT_EQ(dialog->addItemString(controlId, "first"), 0);
        EXPECT_EQ(dialog->addItemString(controlId, nullptr), 1);
        dialog->setItemData(controlId, 0, 40);
        dialog->setItemData(controlId, 1, -7);
        std::string entry;
        dialog->getListString(controlId, entry, 1);
        EXPECT_EQ(entry, "*MISSING TEXT*");
        dialog->selectItemByData(controlId, -7);
        EXPECT_EQ(dialog->getItemValue(controlId), 1);
        EXPECT_EQ(dialog->getSelectedItemData(controlId), -7);
        dialog->selectItemByData(controlId, 12345);
        EXPECT_EQ(dialog->getItemValue(controlId), 0) << "an unknown value selects the first entry";
        EXPECT_EQ(dialog->getSelectedItemText(controlId), "first");
        EXPECT_EQ(dialog->findListStringExact(controlId, "FIRST"), 0);
        EXPECT_EQ(dialog->getItemCount(controlId, false), 2);
    }
}

TEST_F(DialogItemsTest, NumberListStartsWithNone)
{
    dialog->fillNumberList(105, 3, 2);
    EXPECT_EQ(dialog->getItemCount(105, false), 4);
    EXPECT_EQ(dialog->getSelectedItemText(105), "2");
    std::string first;
    dialog->getListString(105, first, 0);
    EXPECT_EQ(first, "None");
}

TEST_F(DialogItemsTest, TextOfAListBoxIsRefused)
{
    model_test_support::ShownMessages shown;
    std::string read = "old";
    EXPECT_EQ(dialog->getItemTextBuffer(104, read, 80), 0);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(shown.ids(), (std::vector<long>{-1}));
    dialog->setItemText(101, "abcdef");
    EXPECT_EQ(dialog->getItemTextBuffer(101, read, 4), 3);
    EXPECT_EQ(read, "abc");
    dialog->setItemText(101, "ab\xC3\xA9");
    EXPECT_EQ(dialog->getItemTextBuffer(101, read, 4), 2) << "never half a character";
    EXPECT_EQ(read, "ab");
}

TEST_F(DialogItemsTest, SortingAColumnTwiceWithToggleReversesTheOrder)
{
    dialog->insertListColumn(106, 0, 60, "Name", 0);
    dialog->insertListColumn(106, 1, 60, "Size", 1);
    struct Row {
        const char* name;
        const char* size;
    };
    std::vector<Row> const rows{{"b", "2"}, {"c", "1"}, {"a", "3"}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::int32_t const data = static_cast<std::int32_t>(row) * 10;
        int const index = dialog->setListItem(106, static_cast<int>(row), 0, rows[row].name, false, 0x8000, &data);
        dialog->setListItem(106, index, 1, rows[row].size, false, 0x8000, nullptr);
    }
    auto column = [&](int subItem) {
        std::string joined;
        for (int row = 0; row < 3; ++row) {
            std::string cell;
            dialog->getListItem(106, row, subItem, nullptr, &cell, nullptr, nullptr);
            joined += cell;
        }
        return joined;
    };
    dialog->sortListView(106, 0, true);
    EXPECT_EQ(column(0), "abc");
    dialog->sortListView(106, 0, true);
    EXPECT_EQ(column(0), "cba");
    EXPECT_EQ(column(1), "123") << "rows move whole";
    dialog->sortListView(106, 1, true);
    EXPECT_EQ(column(1), "123") << "another column starts ascending";
    std::int32_t data = -1;
    dialog->getListItem(106, 0, 0, &data, nullptr, nullptr, nullptr);
    EXPECT_EQ(data, 10);
}

} // namespace
