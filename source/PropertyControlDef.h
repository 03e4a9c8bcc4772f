#pragma once
// Property controls: one control of a dialog page bound to one value of type T of one or several edited
// objects. Values are merged from every edited object (differing values are "mixed" and show "No Change"),
// formatted and parsed by a value kind (number, length in the user's units, fraction, angle, pitch,
// percentage, dollar amount), limited, marked " (D)" when they follow a default, and bad input is reported
// when the field loses the focus, with the last good value written back.
//
// PropertyControlBase<T> holds the value and works through virtual operations, so that wxWidgets-based
// widgets can derive from it; PropertyControl<T> binds it to a control of a modalDialog through a windowItem.
// Instances exist for bool, unsigned char, short, unsigned short, int, long, double, std::string, fileString
// and ColorInfo.

#include "source/windowItem.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class dialogPanel;
class modalDialog;
class numberFormatter;

// The value kinds.
enum PropertyValueKind
{
    ValuePlainNumber = 0,
    ValuePlainInteger = 1,
    ValueUnitSteps = 2,
    ValueFraction = 3,
    ValueLength16 = 4,
    ValueLength32 = 5,
    ValueLength128 = 6,
    ValueAngle = 7,
    ValueWholeAngle = 8,
    ValuePitch = 9,
    ValuePercentage = 10,
    ValueDollars = 11,
};

// The kind and the limits of a control in one record.
template <class T>
struct PropertyLimits
{
    int kind = 0;
    T lower{};
    T upper{};
};

template <class T>
class PropertyControlBase
{
public:
    PropertyControlBase(int kind, T lower, T upper);
    explicit PropertyControlBase(const PropertyLimits<T>& limits);

    virtual void setEnabled(bool enabled) { mEnabled = enabled; }
    virtual std::string getText() const = 0;
    virtual void setText(const std::string& text) = 0;
    // The north reference of angle texts (seconds of arc); the base has none and reports it.
    virtual std::int32_t getNorthGeo() const;
    virtual void showMixed();
    // Whether the control still shows the mixed state; a typed "n" or "N" brings "No Change" back.
    virtual bool isNoChangeShown();
    // Formats the value into the control, with " (D)" when it follows a default.
    virtual void writeValue(const T& value, bool isDefault);
    // Parses the control into the value and answers it; a failed parse keeps the last good value.
    virtual T readValue();
    virtual void reportInvalidInput();

    void setValue(const T& value, bool isDefault = false);
    // Adds the value of one more edited object; a differing one makes the control mixed.
    void mergeValue(const T& value, bool isDefault = false);
    void setMixed();
    bool isMixed();
    const T& value() const { return mValue; }
    T getValue();
    bool isDefault();
    bool hasValue() const { return mHasValue; }
    bool isInvalidInput() const { return mInvalidInput; }
    // Writes the value into the control again unless it shows the mixed state.
    void refreshControl();
    // The check when the control loses the focus: reports bad input and writes the value back, limited.
    void validate();
    void clear();
    void setRange(const T& lower, const T& upper);
    void setLowerLimit(const T& lower) { mLower = lower; }
    void setUpperLimit(const T& upper) { mUpper = upper; }
    void clampToRange();
    void setKind(int kind) { mKind = kind; }
    int getKind() const { return mKind; }
    void setWantsTab(bool wantsTab) { mWantsTab = wantsTab; }
    void setPrecision(int precision) { mPrecision = precision; }
    void setReportInvalid(bool report) { mReportInvalid = report; }
    void setDefaultAllowed(bool allowed) { mDefaultAllowed = allowed; }
    void setNumberFormatter(const numberFormatter* formatter) { mFormatter = formatter; }

protected:
    // Whether the control is bound to a window.
    bool isAttachedToWindow() const { return mAttached; }
    void setAttachedToWindow(bool attached) { mAttached = attached; }
    bool isWriting() const { return mWriting; }
    void setWriting(bool writing) { mWriting = writing; }
    bool isEnabledFlag() const { return mEnabled; }
    bool isMixedFlag() const { return mMixed; }
    bool isDefaultFlag() const { return mIsDefault; }
    void setMixedFlag(bool mixed) { mMixed = mixed; }
    bool wantsTab() const { return mWantsTab; }
    void setValueMember(const T& value) { mValue = value; }
    // The control's text holds the default mark.
    bool textHasDefaultMark() const;
    // Sets the control's text with change notifications ignored.
    void writeText(const std::string& text);

private:
    bool mWantsTab = false;
    int mPrecision = 6;
    bool mEnabled = true;
    T mValue{};
    T mLower;
    T mUpper;
    bool mHasValue = false;
    bool mMixed = false;
    bool mIsDefault = false;
    bool mWriting = false;
    bool mAttached = false;
    bool mInvalidInput = false;
    bool mReportInvalid = true;
    bool mDefaultAllowed = false;
    int mKind;
    const numberFormatter* mFormatter = nullptr;
};

template <class T>
class PropertyControl : public PropertyControlBase<T>, public windowItem
{
public:
    PropertyControl(int kind, T lower, T upper);
    explicit PropertyControl(const PropertyLimits<T>& limits);

    void setEnabled(bool enabled) override;
    std::string getText() const override;
    void setText(const std::string& text) override;
    std::int32_t getNorthGeo() const override;
    void showMixed() override;
    bool isNoChangeShown() override;
    void writeValue(const T& value, bool isDefault) override;
    T readValue() override;
    void reportInvalidInput() override;
    // Binds the control to the item of the panel's dialog (nothing without a panel or dialog).
    virtual void attach(dialogPanel* panel, int controlId);

    // Binds the control to the item of the dialog's current page and shows the stored state.
    void attach(modalDialog& dialog, int controlId) override;
    int onKeyDown(int keyCode) override;
    void onValueChangedNotice() override;
    void onKillFocusNotice() override;
};

// A combo box whose entries the dialog fills; the value is the item data of the selected entry.
class PropertyControlComboBox : public PropertyControl<long>
{
public:
    PropertyControlComboBox();
    void showMixed() override;
    bool isNoChangeShown() override;
    void writeValue(const long& value, bool isDefault) override;
    long readValue() override;
};

// A combo box filled by setChoices; a mixed control offers " No Change" (data INT32_MIN) first.
class PropertyControlStringComboBox : public PropertyControl<long>
{
public:
    static constexpr long kNoChangeData = INT32_MIN;

    PropertyControlStringComboBox();
    void showMixed() override;
    bool isNoChangeShown() override;
    void writeValue(const long& value, bool isDefault) override;
    long readValue() override;
    // Fills the entries with texts and their data (the second form numbers them from 0).
    void setChoices(const std::vector<std::pair<std::string, std::int32_t>>& choices);
    void setChoices(const std::vector<std::string>& texts);
    bool areChoicesFilled() const { return mChoicesFilled; }

private:
    bool mChoicesFilled = false;
    bool mNoChangeSelected = false;
};

// The wall-type chooser of the wall dialogs: its choices are the names of the document's material-layer sets.
class WallTypePropertyControl : public PropertyControlStringComboBox
{
public:
    using PropertyControlStringComboBox::attach;
    // Binds the combo box, then fills it from the dialog's document.
    void attach(modalDialog& dialog, int controlId) override;
    // Fills the choices again (after the document's sets changed).
    void refreshChoices();
};
