#include "ZKCommon/Error/MessagingSystem.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

namespace button_layout_detail {

// String-table numbers of the button labels, indexed by ButtonType.
constexpr unsigned int labelNumbers[] = {0, 8987, 8988, 8989, 8990, 8991, 8992, 8993, 8949, 10621, 10622, 10623};
constexpr int firstButton = error::ButtonCancel;
constexpr int lastButton = error::ButtonCustom3;

error::ButtonType customButtonFor(int slot, const std::string& label)
{
    return label.empty() ? error::ButtonNone : static_cast<error::ButtonType>(error::ButtonCustom1 + slot);
}

} // namespace button_layout_detail

namespace error {

std::string getButtonLabel(ButtonType type)
{
    if (type < button_layout_detail::firstButton || type > button_layout_detail::lastButton)
        return {};
    return StringUtils::loadString(button_layout_detail::labelNumbers[type]);
}

ButtonType getButtonFromLabel(const std::string& label)
{
    for (int type = button_layout_detail::firstButton; type <= button_layout_detail::lastButton; ++type)
        if (getButtonLabel(static_cast<ButtonType>(type)) == label)
            return static_cast<ButtonType>(type);
    return ButtonNone;
}

ButtonLayout::ButtonLayout(ButtonType first, ButtonType second, ButtonType third) : mButtons{first, second, third}
{
}

ButtonLayout::ButtonLayout(const std::string& first, const std::string& second, const std::string& third)
    : mButtons{button_layout_detail::customButtonFor(0, first), button_layout_detail::customButtonFor(1, second),
               button_layout_detail::customButtonFor(2, third)},
      mCustomLabels{first, second, third}
{
}

ButtonType ButtonLayout::getButton(int slot) const
{
    return slot >= 0 && slot < slotCount ? mButtons[slot] : ButtonNone;
}

std::string ButtonLayout::getLabel(int slot) const
{
    if (slot < 0 || slot >= slotCount)
        return {};
    return mCustomLabels[slot].empty() ? getButtonLabel(mButtons[slot]) : mCustomLabels[slot];
}

bool ButtonLayout::hasButton(int slot) const
{
    return slot >= 0 && slot < slotCount && mButtons[slot] != ButtonNone;
}

bool ButtonLayout::operator==(const ButtonLayout& other) const
{
    if (mButtons != other.mButtons)
        return false;
    for (int slot = 0; slot < slotCount; ++slot)
        if (mCustomLabels[slot] != other.mCustomLabels[slot] && getLabel(slot) != other.getLabel(slot))
            return false;
    return true;
}

} // namespace error
