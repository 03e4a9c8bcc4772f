// The column set of a materials list and its stored form, completed on reading for the sets of older files.

#include "ZKModel/MaterialsList/matColInfoMap.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/StreamNumbers.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace mat_col_info_map_detail {

constexpr int kFirstVersionWithType = 429;
constexpr int kFirstVersionWithWideType = 900;
constexpr int kFirstVersionWithDisplayLock = 453;
constexpr int kLastVersionWithoutEquipment = 422;
constexpr int kLastVersionWithoutType = 428;
constexpr int kLastVersionWithOldDescription = 674;
constexpr unsigned kHeadingsString = 2702;
constexpr int kEquipmentWidth = 10;
constexpr int kUseWidth = 2;



// The heading of a column key (1 to 20) from the headings list.
std::string heading(std::int32_t key)
{
    return StringUtils::loadStringListIndex(kHeadingsString, key - 1);
}

} // namespace mat_col_info_map_detail

columnInfo::columnInfo(int number, int width, const std::string& name, bool displayed, std::uint8_t type)
    : mNumber(number), mWidth(width), mName(name), mDisplayed(displayed), mType(type)
{
}

void columnInfo::read(baseIOStream& stream)
{
    stream >> mNumber >> mWidth;
    stream.readString(mName);
    mDisplayed = stream_flags::readFlag(stream);
    stream >> mType;
    const bool storesLock = stream.getVersion() >= mat_col_info_map_detail::kFirstVersionWithDisplayLock;
    mDisplayLock = storesLock && stream_flags::readFlag(stream);
}

void columnInfo::write(baseIOStream& stream) const
{
    stream << mNumber << mWidth;
    stream.writeString(mName);
    stream << stream_flags::flagByte(mDisplayed) << mType << stream_flags::flagByte(mDisplayLock);
}

const columnInfo* matColInfoMap::find(std::int32_t key) const
{
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? nullptr : &found->second;
}

columnInfo* matColInfoMap::find(std::int32_t key)
{
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? nullptr : &found->second;
}

void matColInfoMap::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(mEntries.size()) << mType;
    for (const auto& [key, column] : mEntries) {
        stream << key;
        column.write(stream);
    }
}

void matColInfoMap::read(baseIOStream& stream)
{
    namespace d = mat_col_info_map_detail;
    mEntries.clear();
    std::int32_t count = 0;
    stream >> count;
    readType(stream);
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t key = 0;
        stream >> key;
        columnInfo column;
        column.read(stream);
        mEntries.emplace(key, column);
    }
    const int version = stream.getVersion();
    if (version <= d::kLastVersionWithoutEquipment)
        addEquipmentColumn();
    if (version <= d::kLastVersionWithoutType)
        settleTypeOfOldSet();
    columnInfo* const description = find(kDescriptionKey);
    if (description != nullptr && version <= d::kLastVersionWithOldDescription)
        description->setName(d::heading(kDescriptionKey));
}

void matColInfoMap::readType(baseIOStream& stream)
{
    namespace d = mat_col_info_map_detail;
    const int version = stream.getVersion();
    if (version >= d::kFirstVersionWithType)
        mType = stream_numbers::readInt32OrInt16(stream, version >= d::kFirstVersionWithWideType);
}

// Sets older than the Equipment column: the columns after Labor move one place to make room for it.
void matColInfoMap::addEquipmentColumn()
{
    const columnInfo* const labor = find(kLaborKey);
    if (labor == nullptr)
        return;
    const int laborNumber = labor->getColNumber();
    for (auto& [key, column] : mEntries)
        if (column.getColNumber() > laborNumber)
            column.setColNumber(column.getColNumber() + 1);
    set(kEquipmentKey, columnInfo(laborNumber + 1, mat_col_info_map_detail::kEquipmentWidth,
                                  mat_col_info_map_detail::heading(kEquipmentKey), true, columnInfo::kMoney));
}

// Sets older than the stored type: the columns tell the type; master and component sets gain the Use column.
void matColInfoMap::settleTypeOfOldSet()
{
    if (find(kDefaultKey) != nullptr)
        mType = master;
    else if (find(kFloorKey) != nullptr)
        mType = report;
    else
        mType = components;
    if (mType == report)
        return;
    set(kUseKey, columnInfo(static_cast<int>(mEntries.size()) + 1, mat_col_info_map_detail::kUseWidth,
                            mat_col_info_map_detail::heading(kUseKey), true, columnInfo::kCheckBox));
}
