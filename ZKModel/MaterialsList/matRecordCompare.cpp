// The comparison and merging of materials-list records, and the unit names of their base units.

#include "ZKModel/MaterialsList/matRecord.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

namespace mat_record_compare_detail {

// The core units of a base unit code: base imperial, base metric, display imperial, display metric; -1 for
// none.
struct BaseUnitRow
{
    int base[2];
    int display[2];
};

constexpr BaseUnitRow kNoUnit{{-1, -1}, {-1, -1}};

BaseUnitRow baseUnitRow(std::int8_t code)
{
    using U = unitConverter;
    switch (code) {
    case 2:
        return {{U::Inch, U::Centimeter}, {U::Inch, U::Meter}};
    case 3:
        return {{U::Foot, U::Decimeter}, {U::Foot, U::Meter}};
    case 5:
        return {{U::SquareFoot, U::HundredthSquareMeter}, {U::SquareFoot, U::SquareMeter}};
    case 7:
        return {{U::CubicFoot, U::HundredthCubicMeter}, {U::CubicFoot, U::CubicMeter}};
    case 8:
        return {{U::HundredthCubicYard, U::HundredthCubicMeter}, {U::CubicYard, U::CubicMeter}};
    case 11:
        return {{U::Inch, U::Centimeter}, {U::Foot, U::Meter}};
    default:
        return kNoUnit;
    }
}

std::string coreUnitName(int unit)
{
    return unit < 0 ? std::string() : theUnitConverter().getCoreUnitName(static_cast<unitConverter::UnitType>(unit));
}

bool selected(unsigned flags, unsigned key)
{
    return (flags & key) != 0;
}

// The children of `mine` each merged with the first child of `theirs` that merges; nothing when one fails.
std::optional<std::list<matRecord>> mergedChildren(const std::list<matRecord>& mine,
                                                   const std::list<matRecord>& theirs, unsigned flags)
{
    std::list<matRecord> merged;
    for (const matRecord& child : mine) {
        std::optional<matRecord> result;
        for (auto other = theirs.begin(); other != theirs.end() && !result; ++other)
            result = child.merge(*other, flags);
        if (!result)
            return std::nullopt;
        merged.push_back(*result);
    }
    return merged;
}

} // namespace mat_record_compare_detail

bool matRecord::compareStrings(const std::string& a, const std::string& b)
{
    return StringUtils::makeCompareStr(a, true) == StringUtils::makeCompareStr(b, true);
}

bool matRecord::isSameKeys(const matRecord& other, unsigned flags) const
{
    using mat_record_compare_detail::selected;
    if (type != other.type)
        return false;
    if (selected(flags, kStyleKey) && style != other.style)
        return false;
    if (selected(flags, kShortSizeKey) && !compareStrings(getShortSize(), other.getShortSize()))
        return false;
    if (selected(flags, kDisplaySizeKey) && getDisplaySize() != other.getDisplaySize())
        return false;
    if (selected(flags, kDisplayTypeStyleKey) && getDisplayTypeStyle() != other.getDisplayTypeStyle())
        return false;
    const std::pair<unsigned, const std::string matRecord::*> texts[] = {
        {kSizeKey, &matRecord::mrSize},
        {kTypeStyleKey, &matRecord::typeStyle},
        {kEditedSizeKey, &matRecord::mrEditedSize},
        {kEditedTypeStyleKey, &matRecord::mrEditedTypeStyle},
        {kSupplierKey, &matRecord::mrSupplier},
        {kManufacturerKey, &matRecord::mMatRecordManufacturerName},
        {kCodeKey, &matRecord::code},
    };
    for (const auto& [key, text] : texts)
        if (selected(flags, key) && this->*text != other.*text)
            return false;
    if (selected(flags, kDisplayUnitKey) && getDisplayUnitName() != other.getDisplayUnitName())
        return false;
    return !selected(flags, kCommentKey) || comment == other.comment;
}

std::optional<matRecord> matRecord::merge(const matRecord& other, unsigned flags) const
{
    if (!isSameKeys(other, flags) || mChildRecords.size() != other.mChildRecords.size())
        return std::nullopt;
    std::optional<std::list<matRecord>> children =
        mat_record_compare_detail::mergedChildren(mChildRecords, other.mChildRecords, flags);
    if (!children)
        return std::nullopt;
    matRecord result(*this);
    const bool separateUse = mrUseInReport != other.mrUseInReport && mrGeneratorID != nullptr &&
                             other.mrGeneratorID != nullptr && mrGeneratorID != other.mrGeneratorID;
    if (separateUse) {
        result.amount = (mrUseInReport ? amount : 0) + (other.mrUseInReport ? other.amount : 0);
        result.exAmount = static_cast<std::int16_t>((mrUseInReport ? exAmount : 0) +
                                                    (other.mrUseInReport ? other.exAmount : 0));
        result.mrUseInReport = true;
    } else {
        result.amount = amount + other.amount;
        result.exAmount = static_cast<std::int16_t>(exAmount + other.exAmount);
    }
    const bool sameGenerator = mrGeneratorID != nullptr && mrGeneratorID == other.mrGeneratorID;
    result.mrMerged = !(accessory && other.accessory && sameGenerator);
    result.mChildRecords = std::move(*children);
    return result;
}

std::string matRecord::getShortSize() const
{
    const std::string& size = mrEditedSize.empty() ? mrSize : mrEditedSize;
    const std::size_t caret = size.find('^');
    if (caret == std::string::npos)
        return size;
    return caret == 0 ? std::string() : size.substr(0, caret - 1);
}

std::string matRecord::getDisplaySize() const
{
    const std::string& size = mrEditedSize.empty() ? mrSize : mrEditedSize;
    const std::size_t caret = size.find('^');
    if (caret == std::string::npos)
        return size;
    return getShortSize() + size.substr(caret + 1);
}

std::string matRecord::getBaseUnitName() const
{
    using namespace mat_record_compare_detail;
    return coreUnitName(baseUnitRow(mrBaseUnit).base[sm_index != 0 ? 1 : 0]);
}

std::string matRecord::getDefaultDisplayUnitName() const
{
    using namespace mat_record_compare_detail;
    return coreUnitName(baseUnitRow(mrBaseUnit).display[sm_index != 0 ? 1 : 0]);
}

std::string matRecord::getDisplayUnitName() const
{
    return mDisplayUnitSet ? mrDisplayUnit : getDefaultDisplayUnitName();
}

void matRecord::setFloorAndCategory(std::int16_t floor, std::int16_t category)
{
    floorId = floor;
    mrCategory = category;
    for (matRecord& child : mChildRecords)
        child.setFloorAndCategory(floor, category);
}
