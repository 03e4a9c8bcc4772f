#include "ZKCommon/DataTypes/NVPairInst.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace nv_pair_inst_detail {

// Writes the value when it holds a Number; false when it holds another type.
template <typename Number>
bool formatNumber(const std::any& value, std::string& text)
{
    const Number* number = std::any_cast<Number>(&value);
    if (!number)
        return false;
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << *number;
    text = stream.str();
    return true;
}

std::string valueText(const std::any& value)
{
    std::string text;
    if (formatNumber<double>(value, text) || formatNumber<long>(value, text) || formatNumber<int>(value, text) ||
        formatNumber<short>(value, text))
        return text;
    if (const auto* string = std::any_cast<std::string>(&value))
        return *string;
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag ? "True" : "False";
    return text;
}

} // namespace nv_pair_inst_detail

NVPairInst::NVPairInst(const std::string& name, NVPublisher& publisher) : mName(name), mPublisher(publisher) {}

std::any NVPairInst::getValue() const
{
    return (*get_NVPair().getGetter())(mPublisher);
}

void NVPairInst::setValue(const std::any& value)
{
    const std::shared_ptr<NVSetter>& setter = get_NVPair().getSetter();
    if (!setter)
        throw std::domain_error("Can't obtain setter for '" + mName + "'. This value is not writable.");
    (*setter)(mPublisher, value);
}

bool NVPairInst::isSettable() const
{
    return get_NVPair().getSetter() != nullptr;
}

std::string NVPairInst::getValueAsString() const
{
    return nv_pair_inst_detail::valueText(getValue());
}

bool NVPairInst::isValueSameType(const NVPairInst& first, const NVPairInst& second)
{
    return first.getValue().type() == second.getValue().type();
}

bool NVPairInst::isValueEqual(const NVPairInst& first, const NVPairInst& second)
{
    const std::any firstValue = first.getValue();
    const std::any secondValue = second.getValue();
    if (firstValue.type() != secondValue.type())
        return false;
    return (*first.get_NVPair().getEqualTest())(firstValue, secondValue);
}

const NVPair& NVPairInst::get_NVPair() const
{
    const NVPublisher::NVPairMap& table = mPublisher.getNVPairMap();
    const auto pair = table.find(mName);
    if (pair == table.end())
        throw std::domain_error("A name-value pair named '" + mName + "' doesn't exist for this NVPublisher.");
    return pair->second;
}
