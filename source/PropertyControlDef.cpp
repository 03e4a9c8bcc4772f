#include "source/PropertyControlDef.h"

#include "source/dialogPanel.h"
#include "source/modalDialog.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/LegacyAngleText.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/TypedNumberParsing.h"
#include "ZKCommon/Numeric/Units.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textentry.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>

namespace PropertyControlDef_detail {

constexpr double kPi = 3.14159265358979323846;
constexpr std::int32_t kRightAngleNorth = 324000;

// A parse of a control's text: whether the type knows the kind, whether the text parsed, and the value.
template <class T>
struct Parsed
{
    bool supported = true;
    bool valid = true;
    T value{};
};

// The lines that report a kind a type does not know: for writing and for reading.
struct ErrorLines
{
    int write;
    int read;
};

template <class T>
constexpr ErrorLines errorLines()
{
    if constexpr (std::is_same_v<T, unsigned char>)
        return {587, 622};
    else if constexpr (std::is_same_v<T, short>)
        return {761, 825};
    else if constexpr (std::is_same_v<T, int>)
        return {664, 714};
    else if constexpr (std::is_same_v<T, long>)
        return {864, 890};
    else
        return {1016, 1096};
}

const std::string& noChangeText()
{
    static const std::string text = StringUtils::loadString(8068);
    return text;
}

std::string defaultMark(bool isDefault)
{
    return isDefault ? StringUtils::loadString(8048) : std::string();
}

// A number as atol reads it, kept in 32 bits.
long readLong(const std::string& text)
{
    long long const value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<long>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

// An empty field holds no length or angle: it is bad input, not zero.
bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Kind 2: an integer count of unit steps shown as a length.
std::string unitStepsText(long stored)
{
    return formatDoubleAsLength(static_cast<double>(stored) * sm_frac, 16);
}

std::optional<long> parseUnitSteps(const std::string& text)
{
    double length = 0;
    std::string rest;
    if (isBlank(text) || !parseNumberWithUnits(text, length, rest))
        return std::nullopt;
    return static_cast<long>(lRoundoff(sm_unit * length));
}

std::optional<long> parseLength16(const std::string& text)
{
    double length = 0;
    std::string rest;
    if (isBlank(text) || !parseNumberWithUnits(text, length, rest))
        return std::nullopt;
    return static_cast<long>(lRoundoff(length));
}

template <class T>
Parsed<T> fromOptional(const std::optional<long>& read, long low, long high)
{
    if (!read)
        return {true, false, T{}};
    return {true, true, static_cast<T>(std::clamp(*read, low, high))};
}

double pitchRun()
{
    return sm_index == 0 ? 12.0 : 100.0;
}

// ---- Formatting by type

std::optional<std::string> format(unsigned char value, int kind, bool isDefault, int, std::int32_t)
{
    if (kind == ValuePlainNumber || kind == ValuePlainInteger)
        return std::to_string(value);
    if (kind == ValueUnitSteps)
        return unitStepsText(value) + defaultMark(isDefault);
    return std::nullopt;
}

std::optional<std::string> format(short value, int kind, bool isDefault, int, std::int32_t)
{
    switch (kind) {
    case ValuePlainNumber:
    case ValuePlainInteger:
        return std::to_string(value);
    case ValueUnitSteps:
        return unitStepsText(value) + defaultMark(isDefault);
    case ValueLength16:
        return formatDoubleAsLength(value, 16);
    case ValueWholeAngle:
        return cscAngle(value, LegacyFormatting::DegreesMinutesSeconds, kRightAngleNorth);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> format(unsigned short value, int, bool isDefault, int, std::int32_t)
{
    std::ostringstream text;
    text << value;
    return text.str() + defaultMark(isDefault);
}

std::optional<std::string> format(long value, int kind, bool isDefault, int, std::int32_t)
{
    switch (kind) {
    case ValuePlainNumber:
    case ValuePlainInteger:
        return std::to_string(value);
    case ValueUnitSteps:
        return unitStepsText(value) + defaultMark(isDefault);
    case ValuePercentage:
        return std::to_string(value) + "%";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> format(int value, int kind, bool isDefault, int precision, std::int32_t north)
{
    if (kind == ValueLength16)
        return formatDoubleAsLength(value, 16);
    return format(static_cast<long>(value), kind, isDefault, precision, north);
}

std::optional<std::string> format(bool value, int, bool, int, std::int32_t)
{
    return std::string(value ? "1" : "0");
}

std::optional<std::string> format(const std::string& value, int, bool, int, std::int32_t)
{
    return value;
}

std::optional<std::string> format(const fileString& value, int, bool, int, std::int32_t)
{
    return std::string(value);
}

std::optional<std::string> formatDouble(double value, int kind, int precision, std::int32_t north)
{
    switch (kind) {
    case ValuePlainNumber:
        return cscf(value, static_cast<std::int16_t>(precision), 1);
    case ValueFraction:
        return formatAsBestFraction(value, 128, true);
    case ValueLength16:
        return formatDoubleAsLength(value, 16);
    case ValueLength32:
        return formatDoubleAsLength(value, 32);
    case ValueLength128:
        return formatDoubleAsLength(value, 128);
    case ValueAngle:
        return cscAngle(value * 180 / kPi, LegacyFormatting::AngleEntryType, north);
    case ValueWholeAngle: {
        LegacyFormatting::AngleNumberStyle style = LegacyFormatting::AngleEntryType;
        if (style == LegacyFormatting::Bearing || style == LegacyFormatting::RoofPitch)
            style = LegacyFormatting::DegreesMinutesSeconds;
        return cscAngle(value * 180 / kPi, style, north);
    }
    case ValuePitch:
        return cscAll(std::tan(value) * pitchRun(), LegacyFormatting::LengthEntryType, true);
    case ValuePercentage:
        return cscAll(value, LegacyFormatting::Percent, true);
    case ValueDollars:
        return cscDollar(value, true, true);
    default:
        return std::nullopt;
    }
}

// ---- Parsing by type

Parsed<unsigned char> parse(const std::string& text, int kind, unsigned char, std::int32_t, unsigned char, unsigned char)
{
    if (kind == ValuePlainNumber || kind == ValuePlainInteger)
        return fromOptional<unsigned char>(readLong(text), 0, 255);
    if (kind == ValueUnitSteps)
        return fromOptional<unsigned char>(parseUnitSteps(text), 0, 255);
    return {false, false, 0};
}

// Whole degrees beyond the upper limit come round by turns while they stay above the lower one.
short storeShort(long number, int kind, short lower, short upper)
{
    if (kind == ValueWholeAngle)
        while (number > upper && number - 360 >= lower)
            number -= 360;
    return static_cast<short>(std::clamp<long>(number, -32768, 32767));
}

Parsed<short> parse(const std::string& text, int kind, short, std::int32_t, short lower, short upper)
{
    std::optional<long> read;
    switch (kind) {
    case ValuePlainNumber:
    case ValuePlainInteger:
        read = readLong(text);
        break;
    case ValueUnitSteps:
        read = parseUnitSteps(text);
        break;
    case ValueLength16:
        read = parseLength16(text);
        break;
    case ValueWholeAngle: {
        std::int16_t failed = isBlank(text) ? 1 : 0;
        double const degrees = icnAngle(text, failed, kRightAngleNorth);
        if (failed == 0)
            read = lRoundoff(degrees);
        break;
    }
    default:
        return {false, false, 0};
    }
    if (!read)
        return {true, false, 0};
    return {true, true, storeShort(*read, kind, lower, upper)};
}

Parsed<unsigned short> parse(const std::string& text, int, unsigned short current, std::int32_t, unsigned short,
                             unsigned short)
{
    std::istringstream in(text);
    unsigned short value = current;
    in >> value;
    return {true, true, value};
}

Parsed<long> parse(const std::string& text, int kind, long, std::int32_t, long, long)
{
    switch (kind) {
    case ValuePlainNumber:
    case ValuePlainInteger:
    case ValuePercentage:
        return {true, true, readLong(text)};
    case ValueUnitSteps:
        return fromOptional<long>(parseUnitSteps(text), std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
    default:
        return {false, false, 0};
    }
}

Parsed<int> parse(const std::string& text, int kind, int current, std::int32_t north, int lower, int upper)
{
    if (kind == ValueLength16)
        return fromOptional<int>(parseLength16(text), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    Parsed<long> const wide =
        parse(text, kind, static_cast<long>(current), north, static_cast<long>(lower), static_cast<long>(upper));
    return {wide.supported, wide.valid, static_cast<int>(wide.value)};
}

Parsed<bool> parse(const std::string& text, int, bool, std::int32_t, bool, bool)
{
    return {true, true, readLong(text) != 0};
}

Parsed<std::string> parse(const std::string& text, int, const std::string&, std::int32_t, const std::string&,
                          const std::string&)
{
    return {true, true, text};
}

Parsed<fileString> parse(const std::string& text, int, const fileString&, std::int32_t, const fileString&,
                         const fileString&)
{
    return {true, true, fileString(text)};
}

Parsed<double> parseDouble(const std::string& text, int kind, double current, std::int32_t north)
{
    std::string rest;
    switch (kind) {
    case ValuePlainNumber:
    case ValueFraction:
    case ValuePercentage:
        return {true, true, parseFraction(text, rest)};
    case ValueLength16:
    case ValueLength32:
    case ValueLength128: {
        double length = 0;
        bool const parsed = !isBlank(text) && parseNumberWithUnits(text, length, rest);
        return {true, parsed, parsed ? length : current};
    }
    case ValueAngle:
    case ValueWholeAngle: {
        std::int16_t failed = isBlank(text) ? 1 : 0;
        double const degrees = icnAngle(text, failed, north);
        return {true, failed == 0, failed == 0 ? degrees * kPi / 180 : current};
    }
    case ValuePitch: {
        std::uint8_t style = LegacyFormatting::LengthEntryType;
        std::int16_t failed = 0;
        double const number = icnfAll(text, style, failed, 0);
        if (failed != 0 || isBlank(text))
            return {true, false, current};
        // Text that still reads as the current pitch keeps the current angle exactly.
        if (cscAll(std::tan(current) * pitchRun(), style, true) == text)
            return {true, true, current};
        return {true, true, std::atan(number / pitchRun())};
    }
    case ValueDollars:
        return {true, true, icnDollar(text)};
    default:
        return {false, false, current};
    }
}

template <class T>
constexpr bool isTextType = std::is_same_v<T, std::string> || std::is_same_v<T, fileString>;

unsigned kindWordNumber(int kind)
{
    switch (kind) {
    case ValuePlainNumber:
    case ValuePlainInteger:
        return 2196;
    case ValueFraction:
        return 2197;
    case ValueUnitSteps:
    case ValueLength16:
    case ValueLength32:
    case ValueLength128:
        return 2198;
    case ValueAngle:
    case ValueWholeAngle:
    case ValuePitch:
        return 2199;
    case ValuePercentage:
        return 2200;
    case ValueDollars:
        return 2201;
    default:
        return 2202;
    }
}

wxItemContainer* entriesOf(wxWindow* window)
{
    if (dynamic_cast<wxComboBox*>(window) || dynamic_cast<wxChoice*>(window))
        return dynamic_cast<wxItemContainer*>(window);
    return nullptr;
}

} // namespace PropertyControlDef_detail

// ---------------------------------------------------------------------------------------------------------
// PropertyControlBase

template <class T>
PropertyControlBase<T>::PropertyControlBase(int kind, T lower, T upper)
    : mLower(std::move(lower)), mUpper(std::move(upper)), mKind(kind)
{
}

template <class T>
PropertyControlBase<T>::PropertyControlBase(const PropertyLimits<T>& limits)
    : PropertyControlBase(limits.kind, limits.lower, limits.upper)
{
}

template <class T>
std::int32_t PropertyControlBase<T>::getNorthGeo() const
{
    error::assertionFailed("PropertyControlDef", 564, "!\"Implement getNorthGeo\"");
    return 0;
}

template <class T>
void PropertyControlBase<T>::showMixed()
{
    if constexpr (std::is_same_v<T, ColorInfo>) {
        mMixed = true;
    } else {
        writeText(PropertyControlDef_detail::noChangeText());
    }
}

template <class T>
bool PropertyControlBase<T>::isNoChangeShown()
{
    if constexpr (std::is_same_v<T, ColorInfo>) {
        return mMixed;
    } else {
        if (!mMixed)
            return false;
        static const std::string noChange = StringUtils::makeCompareStr(PropertyControlDef_detail::noChangeText(), true);
        std::string const typed = StringUtils::makeCompareStr(getText(), true);
        if (typed == noChange)
            return true;
        if (typed == "n") {
            showMixed();
            return true;
        }
        return false;
    }
}

template <class T>
void PropertyControlBase<T>::writeValue(const T& value, bool isDefault)
{
    if constexpr (std::is_same_v<T, ColorInfo>) {
        (void)value;
        (void)isDefault;
        mMixed = false;
    } else {
        std::optional<std::string> text;
        if constexpr (std::is_same_v<T, double>) {
            double const shown = value == 0 ? 0.0 : value;
            text = mFormatter != nullptr ? mFormatter->formatNumber(shown)
                                         : PropertyControlDef_detail::formatDouble(shown, mKind, mPrecision,
                                                                                   getNorthGeo());
            if (text)
                *text += PropertyControlDef_detail::defaultMark(isDefault);
        } else {
            text = PropertyControlDef_detail::format(value, mKind, isDefault, mPrecision, 0);
        }
        if (!text) {
            error::MessagingSystem::control().internalErrorDisplay(
                "PropertyControlDef", PropertyControlDef_detail::errorLines<T>().write, 314002937);
            return;
        }
        writeText(*text);
    }
}

template <class T>
void PropertyControlBase<T>::writeText(const std::string& text)
{
    bool const saved = mWriting;
    mWriting = true;
    setText(text);
    mWriting = saved;
}

template <class T>
T PropertyControlBase<T>::readValue()
{
    if constexpr (std::is_same_v<T, ColorInfo>) {
        return mValue;
    } else {
        std::string const text = getText();
        PropertyControlDef_detail::Parsed<T> parsed;
        if constexpr (std::is_same_v<T, double>)
            parsed = PropertyControlDef_detail::parseDouble(text, mKind, mValue, getNorthGeo());
        else
            parsed = PropertyControlDef_detail::parse(text, mKind, mValue, 0, mLower, mUpper);
        if (!parsed.supported) {
            error::MessagingSystem::control().internalErrorDisplay(
                "PropertyControlDef", PropertyControlDef_detail::errorLines<T>().read, 314002937);
            return mValue;
        }
        mInvalidInput = !parsed.valid;
        if (parsed.valid)
            mValue = parsed.value;
        return mValue;
    }
}

template <class T>
void PropertyControlBase<T>::reportInvalidInput()
{
    error::MessagingSystem::control().notifySafely("PropertyControlDef", 332, error::informationTrait, 272032147, "");
}

template <class T>
void PropertyControlBase<T>::setValue(const T& value, bool isDefault)
{
    mValue = value;
    mIsDefault = isDefault;
    if (mAttached)
        writeValue(value, isDefault);
    mInvalidInput = false;
    mHasValue = true;
}

template <class T>
void PropertyControlBase<T>::mergeValue(const T& value, bool isDefault)
{
    if (!mHasValue) {
        setValue(value, isDefault);
        return;
    }
    if (mMixed || value == mValue)
        return;
    mMixed = true;
    if (mAttached)
        showMixed();
}

template <class T>
void PropertyControlBase<T>::setMixed()
{
    mMixed = true;
    if (mAttached)
        showMixed();
}

template <class T>
bool PropertyControlBase<T>::isMixed()
{
    return mAttached ? isNoChangeShown() : mMixed;
}

template <class T>
T PropertyControlBase<T>::getValue()
{
    return mAttached ? readValue() : mValue;
}

template <class T>
bool PropertyControlBase<T>::textHasDefaultMark() const
{
    return StringUtils::makeCompareStr(getText(), true).find('d') != std::string::npos;
}

template <class T>
bool PropertyControlBase<T>::isDefault()
{
    if (!mDefaultAllowed)
        return false;
    return mAttached ? textHasDefaultMark() : mIsDefault;
}

template <class T>
void PropertyControlBase<T>::refreshControl()
{
    bool const shown = mAttached ? isNoChangeShown() : mMixed;
    if (shown || !mAttached)
        return;
    writeValue(mValue, mDefaultAllowed && textHasDefaultMark());
}

template <class T>
void PropertyControlBase<T>::validate()
{
    if (mAttached ? isNoChangeShown() : mMixed)
        return;
    if (mDefaultAllowed && (mAttached ? textHasDefaultMark() : mIsDefault))
        return;
    if (mInvalidInput) {
        if (mReportInvalid)
            reportInvalidInput();
        mInvalidInput = false;
    }
    if constexpr (std::is_arithmetic_v<T>)
        clampToRange();
}

template <class T>
void PropertyControlBase<T>::clear()
{
    mValue = T();
    mHasValue = false;
    mMixed = false;
    mIsDefault = false;
}

template <class T>
void PropertyControlBase<T>::setRange(const T& lower, const T& upper)
{
    mLower = lower;
    mUpper = upper;
}

template <class T>
void PropertyControlBase<T>::clampToRange()
{
    if constexpr (std::is_arithmetic_v<T>) {
        if constexpr (std::is_same_v<T, double>)
            if (mKind == ValueAngle || mKind == ValueWholeAngle)
                while (mValue > mUpper && mValue - 2 * PropertyControlDef_detail::kPi >= mLower)
                    mValue -= 2 * PropertyControlDef_detail::kPi;
        mValue = std::clamp(mValue, std::min(mLower, mUpper), std::max(mLower, mUpper));
    }
    writeValue(mValue, false);
}

// ---------------------------------------------------------------------------------------------------------
// PropertyControl

template <class T>
PropertyControl<T>::PropertyControl(int kind, T lower, T upper) : PropertyControlBase<T>(kind, lower, upper)
{
}

template <class T>
PropertyControl<T>::PropertyControl(const PropertyLimits<T>& limits) : PropertyControlBase<T>(limits)
{
}

template <class T>
void PropertyControl<T>::setEnabled(bool enabled)
{
    PropertyControlBase<T>::setEnabled(enabled);
    if (this->isAttachedToWindow() && getWindow() != nullptr)
        getWindow()->Enable(enabled);
}

template <class T>
std::string PropertyControl<T>::getText() const
{
    wxWindow* const window = getWindow();
    if (window == nullptr)
        return {};
    if (auto const* entry = dynamic_cast<const wxTextEntry*>(window))
        return std::string(entry->GetValue().utf8_str());
    if (auto const* choice = dynamic_cast<const wxChoice*>(window))
        return std::string(choice->GetStringSelection().utf8_str());
    return std::string(window->GetLabel().utf8_str());
}

template <class T>
void PropertyControl<T>::setText(const std::string& text)
{
    wxWindow* const window = getWindow();
    if (window == nullptr)
        return;
    bool const saved = this->isWriting();
    this->setWriting(true);
    if (auto* entry = dynamic_cast<wxTextEntry*>(window))
        entry->SetValue(StringUtils::toWXString(text));
    else
        window->SetLabel(StringUtils::toWXString(text));
    this->setWriting(saved);
}

template <class T>
std::int32_t PropertyControl<T>::getNorthGeo() const
{
    if (getDialog() == nullptr) {
        error::assertionFailed("PropertyControlDef", 498, "dialog");
        return 0;
    }
    return getDialog()->getFloorSetting();
}

template <class T>
void PropertyControl<T>::showMixed()
{
    if constexpr (std::is_same_v<T, bool>) {
        auto* const box = dynamic_cast<wxCheckBox*>(getWindow());
        if (box != nullptr && box->Is3State()) {
            bool const saved = this->isWriting();
            this->setWriting(true);
            box->Set3StateValue(wxCHK_UNDETERMINED);
            this->setWriting(saved);
        }
    } else {
        PropertyControlBase<T>::showMixed();
    }
}

template <class T>
bool PropertyControl<T>::isNoChangeShown()
{
    if constexpr (std::is_same_v<T, bool>) {
        auto* const box = dynamic_cast<wxCheckBox*>(getWindow());
        return box != nullptr && box->Is3State() && box->Get3StateValue() == wxCHK_UNDETERMINED;
    } else {
        return PropertyControlBase<T>::isNoChangeShown();
    }
}

template <class T>
void PropertyControl<T>::writeValue(const T& value, bool isDefault)
{
    if constexpr (std::is_same_v<T, bool>) {
        (void)isDefault;
        auto* const box = dynamic_cast<wxCheckBox*>(getWindow());
        if (box == nullptr)
            return;
        bool const saved = this->isWriting();
        this->setWriting(true);
        if (box->Is3State())
            box->Set3StateValue(value ? wxCHK_CHECKED : wxCHK_UNCHECKED);
        else
            box->SetValue(value);
        this->setWriting(saved);
    } else {
        PropertyControlBase<T>::writeValue(value, isDefault);
    }
}

template <class T>
T PropertyControl<T>::readValue()
{
    if constexpr (std::is_same_v<T, bool>) {
        if (auto* const box = dynamic_cast<wxCheckBox*>(getWindow()))
            this->setValueMember(box->Is3State() ? box->Get3StateValue() == wxCHK_CHECKED : box->GetValue());
        return this->value();
    } else {
        return PropertyControlBase<T>::readValue();
    }
}

template <class T>
void PropertyControl<T>::reportInvalidInput()
{
    std::string const typed = getText();
    if (typed.empty()) {
        PropertyControlBase<T>::reportInvalidInput();
        return;
    }
    std::string const kindWord =
        StringUtils::loadString(PropertyControlDef_detail::kindWordNumber(this->getKind()));
    error::MessagingSystem::control().notifySafelyFormatted("PropertyControlDef", 554, error::informationTrait,
                                                            272032329, "", typed, kindWord);
}

template <class T>
void PropertyControl<T>::attach(dialogPanel* panel, int controlId)
{
    if (panel != nullptr && panel->getDialog() != nullptr)
        attach(*panel->getDialog(), controlId);
}

template <class T>
void PropertyControl<T>::attach(modalDialog& dialog, int controlId)
{
    windowItem::attach(dialog, controlId);
    this->setAttachedToWindow(getWindow() != nullptr);
    if (getWindow() == nullptr)
        return;
    if (this->hasValue()) {
        if (this->isMixedFlag())
            showMixed();
        else
            writeValue(this->value(), this->isDefaultFlag());
    }
    getWindow()->Enable(this->isEnabledFlag());
}

template <class T>
int PropertyControl<T>::onKeyDown(int keyCode)
{
    if (this->wantsTab() || keyCode != WXK_TAB || getWindow() == nullptr)
        return 0;
    getWindow()->Navigate(wxNavigationKeyEvent::IsForward);
    return 1;
}

template <class T>
void PropertyControl<T>::onValueChangedNotice()
{
    if (!this->isWriting())
        readValue();
}

template <class T>
void PropertyControl<T>::onKillFocusNotice()
{
    this->validate();
}

template class PropertyControlBase<bool>;
template class PropertyControlBase<unsigned char>;
template class PropertyControlBase<short>;
template class PropertyControlBase<unsigned short>;
template class PropertyControlBase<int>;
template class PropertyControlBase<long>;
template class PropertyControlBase<double>;
template class PropertyControlBase<std::string>;
template class PropertyControlBase<fileString>;
template class PropertyControlBase<ColorInfo>;
template class PropertyControl<bool>;
template class PropertyControl<unsigned char>;
template class PropertyControl<short>;
template class PropertyControl<unsigned short>;
template class PropertyControl<int>;
template class PropertyControl<long>;
template class PropertyControl<double>;
template class PropertyControl<std::string>;
template class PropertyControl<fileString>;
template class PropertyControl<ColorInfo>;

// ---------------------------------------------------------------------------------------------------------
// Combo boxes

PropertyControlComboBox::PropertyControlComboBox()
    : PropertyControl<long>(ValuePlainInteger, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max())
{
}

void PropertyControlComboBox::showMixed()
{
    setComboSelection(-1);
}

bool PropertyControlComboBox::isNoChangeShown()
{
    return getComboSelection() == -1;
}

void PropertyControlComboBox::writeValue(const long& value, bool)
{
    bool const saved = isWriting();
    setWriting(true);
    selectComboData(static_cast<std::int32_t>(value));
    setWriting(saved);
}

long PropertyControlComboBox::readValue()
{
    int const selected = getComboSelection();
    if (selected >= 0)
        setValueMember(getComboItemData(selected));
    return value();
}

PropertyControlStringComboBox::PropertyControlStringComboBox()
    : PropertyControl<long>(ValuePlainInteger, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max())
{
}

void PropertyControlStringComboBox::showMixed()
{
    if (mChoicesFilled)
        writeValue(kNoChangeData, false);
    mNoChangeSelected = true;
}

bool PropertyControlStringComboBox::isNoChangeShown()
{
    if (mChoicesFilled) {
        int const selected = getComboSelection();
        mNoChangeSelected = selected >= 0 && getComboItemData(selected) == kNoChangeData;
    }
    return mNoChangeSelected;
}

void PropertyControlStringComboBox::writeValue(const long& value, bool)
{
    bool const saved = isWriting();
    setWriting(true);
    if (value != kNoChangeData)
        setValueMember(value);
    if (mChoicesFilled)
        selectComboData(static_cast<std::int32_t>(value));
    setWriting(saved);
}

long PropertyControlStringComboBox::readValue()
{
    int const selected = getComboSelection();
    if (mChoicesFilled && selected >= 0)
        setValueMember(getComboItemData(selected));
    return value();
}

void PropertyControlStringComboBox::setChoices(const std::vector<std::pair<std::string, std::int32_t>>& choices)
{
    wxItemContainer* const entries = PropertyControlDef_detail::entriesOf(getWindow());
    if (!hasValue() || !isAttachedToWindow() || entries == nullptr)
        return;
    bool const mixedShown = isNoChangeShown();
    bool const saved = isWriting();
    setWriting(true);
    entries->Clear();
    auto add = [&](const std::string& text, std::int32_t data) {
        entries->Append(StringUtils::toWXString(text), reinterpret_cast<void*>(static_cast<std::intptr_t>(data)));
    };
    if (isMixedFlag())
        add(StringUtils::loadString(2851), static_cast<std::int32_t>(kNoChangeData));
    for (const auto& [text, data] : choices)
        add(text, data);
    setWriting(saved);
    mChoicesFilled = true;
    if (mixedShown) {
        setMixedFlag(true);
        showMixed();
    } else {
        writeValue(value(), isDefaultFlag());
    }
}

void PropertyControlStringComboBox::setChoices(const std::vector<std::string>& texts)
{
    std::vector<std::pair<std::string, std::int32_t>> numbered;
    for (std::size_t index = 0; index < texts.size(); ++index)
        numbered.emplace_back(texts[index], static_cast<std::int32_t>(index));
    setChoices(numbered);
}

void WallTypePropertyControl::attach(modalDialog& dialog, int controlId)
{
    PropertyControlStringComboBox::attach(dialog, controlId);
    refreshChoices();
}

void WallTypePropertyControl::refreshChoices()
{
    if (isAttachedToWindow() && getDialog() != nullptr)
        getDialog()->fillMaterialLayerCombo(*this);
}
