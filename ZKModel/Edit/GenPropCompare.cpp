#include "ZKModel/Edit/GenPropCompare.h"

#include <optional>
#include <stdexcept>

#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"

namespace gen_prop_compare_detail {

bool hasManufacturerLock(lobject& object)
{
    const auto* manufactured = dynamic_cast<const ManufacturerInterface*>(&object);
    return manufactured != nullptr && manufactured->hasManufacturerLock();
}

// The object's value of that name; empty when the object publishes no such value or publishes nothing.
std::optional<NVPairInst> valueOf(lobject& object, const std::string& name)
{
    auto* publisher = dynamic_cast<NVPublisher*>(&object);
    if (publisher == nullptr)
        return std::nullopt;
    return publisher->getNVP(name, false);
}

bool sameTypeAndEqual(const NVPairInst& first, const NVPairInst& second)
{
    return NVPairInst::isValueSameType(first, second) && NVPairInst::isValueEqual(first, second);
}

} // namespace gen_prop_compare_detail

GenPropCompare::GenPropCompare(NVPublisher* publisher) : mPublisher(publisher)
{
    if (mPublisher == nullptr)
        return;
    mPublisher->forEachNVP([this](NVPairInst& value) { mEntries.push_back(Entry{value.getName(), 0}); });
}

const GenPropCompare::Entry& GenPropCompare::entryAt(std::size_t index) const
{
    if (index >= mEntries.size())
        throw std::out_of_range("GenPropCompare: no property at index " + std::to_string(index));
    return mEntries[index];
}

void GenPropCompare::setUsed(std::size_t index, bool used)
{
    entryAt(index);
    mEntries[index].used = used ? 1 : 0;
}

std::string GenPropCompare::getPropText(int index) const
{
    if (index < 0)
        throw std::out_of_range("GenPropCompare: no property at index " + std::to_string(index));
    const std::string& name = entryAt(static_cast<std::size_t>(index)).name;
    return mPublisher != nullptr ? NVPublisher::getDialogName(name) : name;
}

int GenPropCompare::countUsed() const
{
    int count = 0;
    for (const Entry& entry : mEntries)
        if (entry.used != 0)
            ++count;
    return count;
}

bool GenPropCompare::isReadOnlyNVP(unsigned index) const
{
    if (mPublisher == nullptr || index >= mEntries.size() || mEntries[index].name.empty())
        return false;
    const std::optional<NVPairInst> value = mPublisher->getNVP(mEntries[index].name, false);
    return value.has_value() && !value->isSettable();
}

bool GenPropCompare::addWhenSimilar(lobject& first, lobject& second) const
{
    namespace detail = gen_prop_compare_detail;
    if (detail::hasManufacturerLock(first) || detail::hasManufacturerLock(second) || mPublisher == nullptr)
        return false;
    bool matched = false;
    for (const Entry& entry : mEntries) {
        if (entry.used == 0)
            continue;
        const std::optional<NVPairInst> mine = detail::valueOf(first, entry.name);
        const std::optional<NVPairInst> theirs = detail::valueOf(second, entry.name);
        if (!mine || !theirs || !detail::sameTypeAndEqual(*mine, *theirs))
            return false;
        matched = true;
    }
    return matched;
}

bool GenPropCompare::loadSame(lobject& target)
{
    namespace detail = gen_prop_compare_detail;
    if (mPublisher == nullptr)
        return false;
    bool changed = false;
    for (const Entry& entry : mEntries) {
        if (entry.used == 0)
            continue;
        const std::optional<NVPairInst> reference = mPublisher->getNVP(entry.name, false);
        std::optional<NVPairInst> theirs = detail::valueOf(target, entry.name);
        if (!reference || !theirs || !NVPairInst::isValueSameType(*reference, *theirs) ||
            NVPairInst::isValueEqual(*reference, *theirs) || !theirs->isSettable())
            continue;
        theirs->setValue(reference->getValue());
        mLoaded = true;
        changed = true;
    }
    return changed;
}
