#include "source/MaterialTable.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/Material/matDesc.h"

namespace material_table_detail {

constexpr const char* kSourcePath = "source/MaterialTable";
constexpr long kTableFullError = 314009903;

} // namespace material_table_detail

MaterialTable::Entry MaterialTable::get(std::int16_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mEntries.size())
        return Entry();
    return mEntries[static_cast<std::size_t>(index)];
}

int MaterialTable::findEqual(const matDesc& desc) const
{
    for (std::size_t i = 0; i < mEntries.size(); ++i)
        if (!isFree(mEntries[i]) && *mEntries[i] == desc)
            return static_cast<int>(i);
    return -1;
}

int MaterialTable::indexOf(const matDesc* desc) const
{
    for (std::size_t i = 0; i < mEntries.size(); ++i)
        if (desc != nullptr && mEntries[i].get() == desc)
            return static_cast<int>(i);
    return -1;
}

bool MaterialTable::isFree(const Entry& entry)
{
    return !entry || entry->isBlank();
}

std::size_t MaterialTable::firstFreeFrom(std::size_t start) const
{
    for (std::size_t i = start; i < mEntries.size(); ++i)
        if (isFree(mEntries[i]))
            return i;
    return mEntries.size();
}

bool MaterialTable::place(const Entry& material, bool reuseSlot)
{
    if (!material)
        return false;
    std::size_t const index = reuseSlot ? firstFreeFrom(kFirstReusableIndex) : mEntries.size();
    if (index > kMaxIndex) {
        error::MessagingSystem::control().internalErrorDisplay(material_table_detail::kSourcePath, __LINE__,
                                                               material_table_detail::kTableFullError);
        return false;
    }
    if (index == mEntries.size())
        mEntries.push_back(material);
    else
        mEntries[index] = material;
    material->setIndex(static_cast<std::int16_t>(index));
    return true;
}

void MaterialTable::setAt(std::int16_t index, const Entry& material)
{
    if (index < 0)
        return;
    if (static_cast<std::size_t>(index) >= mEntries.size())
        mEntries.resize(static_cast<std::size_t>(index) + 1);
    mEntries[static_cast<std::size_t>(index)] = material;
}

void MaterialTable::copyFrom(const MaterialTable& other)
{
    mEntries = other.mEntries;
    for (Entry& entry : mEntries)
        if (entry)
            entry = std::make_shared<matDesc>(*entry);
}
