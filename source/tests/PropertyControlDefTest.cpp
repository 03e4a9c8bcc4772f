// Property controls over the fields of a shown resource dialog: merged and mixed values, formatting and
// parsing by value kind, limits, default marks, bad input and the combo boxes.
#include "source/GenPlanInfo.h"
#include "source/PropertyControlDef.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/TestResourceDialog.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {

using dialog_test_support::TestResourceDialog;
constexpr int kEdit = 101;
constexpr int kCheck = 103;
constexpr int kCombo = 105;

class PropertyControlTest : public dialog_test_support::ShownTestDialogTest
{
protected:
    // What typing does: the field's text changes and the dialog passes the change on.
    void type(const std::string& text) { static_cast<wxTextCtrl*>(dialog->getItemHandle(kEdit))->SetValue(text); }
    void leave() { dialog_test_support::leaveField(dialog->getItemHandle(kEdit)); }
    std::string shown() const
    {
        return std::string(static_cast<wxTextCtrl*>(dialog->getItemHandle(kEdit))->GetValue().utf8_str());
    }
};

TEST_F(PropertyControlTest, MergedDifferentValuesShowNoChangeUntilTheUserTypes)
{
    PropertyControl<double> width(ValueLength16, 0, 1000);
    width.mergeValue(10);
    width.mergeValue(12);
    width.attach(*dialog, kEdit);
    EXPECT_EQ(shown(), "No Change");
    EXPECT_TRUE(width.isMixed());
    type("11");
    EXPECT_FALSE(width.isMixed());
    EXPECT_DOUBLE_EQ(width.value(), 11);
    type("N");
    EXPECT_TRUE(width.isMixed());
    EXPECT_EQ(shown(), "No Change");
}

TEST_F(PropertyControlTest, MergingKeepsTheFirstValue)
{
    PropertyControl<int> count(ValuePlainInteger, 0, 100);
    count.mergeValue(5);
    count.mergeValue(7);
    count.mergeValue(5);
    EXPECT_TRUE(count.isMixed());
    EXPECT_EQ(count.value(), 5);
    count.setValue(9);
    EXPECT_TRUE(count.isMixed()) << "setting a value leaves the mixed state";
    count.clear();
    EXPECT_FALSE(count.isMixed());
    EXPECT_FALSE(count.hasValue());
}

TEST_F(PropertyControlTest, UnitStepsShowAsLengthsAndStoreSteps)
{
    PropertyControl<long> length(ValueUnitSteps, 0, 100000);
    length.setValue(24);
    length.attach(*dialog, kEdit);
    EXPECT_EQ(shown(), formatDoubleAsLength(1.5, 16));
    type("3");
    EXPECT_EQ(length.value(), 48);
}

TEST_F(PropertyControlTest, WholeDegreesComeRoundAndPlainShortsAreLimited)
{
    PropertyControl<short> angle(ValueWholeAngle, 0, 359);
    angle.setValue(0);
    angle.attach(*dialog, kEdit);
    type("725");
    EXPECT_EQ(angle.value(), 5);

    PropertyControl<short> count(ValuePlainInteger, 0, 1000);
    count.setValue(1);
    count.attach(*dialog, kEdit);
    type("40000");
    EXPECT_EQ(count.value(), 32767);
    leave();
    EXPECT_EQ(count.value(), 1000);
    EXPECT_EQ(shown(), "1000");
}

TEST_F(PropertyControlTest, AnglesBeyondTheUpperLimitComeRoundByTurns)
{
    double const turn = 2 * M_PI;
    PropertyControl<double> angle(ValueAngle, 0, turn);
    angle.setValue(7);
    angle.clampToRange();
    EXPECT_DOUBLE_EQ(angle.value(), 7 - turn);
}

TEST_F(PropertyControlTest, PercentagesCarryTheirSign)
{
    PropertyControl<int> share(ValuePercentage, 0, 100);
    share.setValue(25);
    share.attach(*dialog, kEdit);
    EXPECT_EQ(shown(), "25%");
    type("30%");
    EXPECT_EQ(share.value(), 30);
}

TEST_F(PropertyControlTest, TextWithTheDefaultMarkIsNotValidated)
{
    PropertyControl<double> height(ValueLength16, 0, 10);
    height.setDefaultAllowed(true);
    height.setValue(96, true);
    height.attach(*dialog, kEdit);
    EXPECT_EQ(shown(), formatDoubleAsLength(96, 16) + " (D)");
    EXPECT_TRUE(height.isDefault());
    leave();
    EXPECT_EQ(shown(), formatDoubleAsLength(96, 16) + " (D)") << "a default is not limited";
}

TEST_F(PropertyControlTest, BadInputIsReportedOnFocusLossAndTheLastGoodValueComesBack)
{
    struct Case {
        const char* typed;
        bool report;
        std::vector<long> messages;
    };
    for (const Case& c : {Case{"", true, {272032147}}, Case{"abc", true, {272032329}}, Case{"abc", false, {}}}) {
        model_test_support::ShownMessages messages;
        PropertyControl<double> width(ValueLength16, 0, 100);
        width.setReportInvalid(c.report);
        width.setValue(12);
        width.attach(*dialog, kEdit);
        type(c.typed);
        leave();
        EXPECT_EQ(messages.ids(), c.messages) << c.typed;
        if (!messages.all().empty() && std::string(c.typed) == "abc") {
            EXPECT_NE(messages.all()[0].mMessage.find("abc"), std::string::npos);
            EXPECT_NE(messages.all()[0].mMessage.find("measurement"), std::string::npos);
        }
        if (*c.typed != '\0') {
            EXPECT_EQ(shown(), formatDoubleAsLength(12, 16)) << c.typed;
        }
        EXPECT_DOUBLE_EQ(width.value(), 12);
    }
}

TEST_F(PropertyControlTest, MixedCheckBoxShowsTheIndeterminateState)
{
    PropertyControl<bool> flag(0, false, true);
    flag.mergeValue(true);
    flag.mergeValue(false);
    flag.attach(*dialog, kCheck);
    auto* const box = static_cast<wxCheckBox*>(dialog->getItemHandle(kCheck));
    EXPECT_EQ(box->Get3StateValue(), wxCHK_UNDETERMINED);
    EXPECT_TRUE(flag.isMixed());
    box->Set3StateValue(wxCHK_UNCHECKED);
    dialog_test_support::click(box, wxEVT_CHECKBOX);
    EXPECT_FALSE(flag.isMixed());
    EXPECT_FALSE(flag.getValue());
}

TEST_F(PropertyControlTest, StringComboOffersNoChangeFirstWhenMixed)
{
    PropertyControlStringComboBox mixed;
    mixed.mergeValue(1);
    mixed.mergeValue(2);
    mixed.attach(*dialog, kCombo);
    mixed.setChoices(std::vector<std::string>{"A", "B", "C"});
    auto* const combo = static_cast<wxComboBox*>(dialog->getItemHandle(kCombo));
    ASSERT_EQ(combo->GetCount(), 4u);
    EXPECT_EQ(combo->GetString(0), " No Change");
    EXPECT_EQ(dialog->getListItemData(kCombo, 0), INT32_MIN);
    EXPECT_EQ(combo->GetSelection(), 0);
    EXPECT_TRUE(mixed.isMixed());
    EXPECT_EQ(dialog->getListItemData(kCombo, 3), 2) << "texts alone are numbered from 0";
}

TEST_F(PropertyControlTest, StringComboSelectsItsValueAndWaitsForOne)
{
    PropertyControlStringComboBox empty;
    empty.attach(*dialog, kCombo);
    using Choices = std::vector<std::pair<std::string, std::int32_t>>;
    empty.setChoices(Choices{{"X", 7}});
    EXPECT_FALSE(empty.areChoicesFilled()) << "a control without a value is not filled";

    PropertyControlStringComboBox chosen;
    chosen.setValue(7);
    chosen.attach(*dialog, kCombo);
    chosen.setChoices(Choices{{"five", 5}, {"seven", 7}});
    auto* const combo = static_cast<wxComboBox*>(dialog->getItemHandle(kCombo));
    EXPECT_EQ(combo->GetSelection(), 1);
    EXPECT_FALSE(chosen.isMixed());
    combo->SetSelection(0);
    EXPECT_EQ(chosen.getValue(), 5);
}

class DocumentView : public TrelmViewBase
{
public:
    const layerGroup& getLayerGroup() const override { return layerGroup::getDefaultLayerGroup(); }
    layerGroup& getLayerGroup() override { return layerGroup::getDefaultLayerGroup(); }
};

class WallTypeTest : public document_test_support::DocumentTest
{
};

TEST_F(WallTypeTest, ChoicesAreTheDocumentsMaterialLayerSets)
{
    SKIP_WITHOUT_DISPLAY();
    std::shared_ptr<Document> document = documentWithInfo();
    for (const char* name : {"Brick", "Siding"}) {
        MaterialLayers sets;
        sets.setName(name);
        document->getGenInfo()->addMaterialLayers(sets);
    }
    DocumentView view;
    view.setSharedDocumentPtr(document);
    TestResourceDialog dialog(modalDialog::KindModeless, TestResourceDialog::kPlainResource, 1, &view);
    dialog.doModal();
    WallTypePropertyControl wallType;
    wallType.setValue(1);
    wallType.attach(dialog, kCombo);
    auto* const combo = static_cast<wxComboBox*>(dialog.getItemHandle(kCombo));
    std::size_t const count = document->getGenInfo()->getNumMaterialLayers();
    ASSERT_EQ(combo->GetCount(), count);
    EXPECT_EQ(combo->GetString(static_cast<unsigned>(count - 1)), "Siding");
    EXPECT_EQ(combo->GetSelection(), 1);
}

TEST_F(PropertyControlTest, ComboWithoutSelectionCountsAsMixed)
{
    dialog->resetItemList(kCombo);
    dialog->setItemData(kCombo, dialog->addItemString(kCombo, "one"), 1);
    PropertyControlComboBox combo;
    combo.attach(*dialog, kCombo);
    EXPECT_TRUE(combo.isMixed());
    combo.setValue(1);
    EXPECT_FALSE(combo.isMixed());
    EXPECT_EQ(combo.getValue(), 1);
}

TEST_F(PropertyControlTest, NumberFormatterReplacesTheKindFormatting)
{
    numberFormatter formatter;
    PropertyControl<double> amount(ValuePlainNumber, 0, 100);
    amount.setNumberFormatter(&formatter);
    amount.setValue(2.5);
    amount.attach(*dialog, kEdit);
    EXPECT_EQ(shown(), formatter.formatNumber(2.5));
}

} // namespace
