#include "ZKModel/MaterialsList/materialList.h"

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace material_list_detail {

constexpr const char* kSource = "MaterialsList/MaterialList";
constexpr long kBadCategory = 314007985;


bool hasAmount(const matRecord& record)
{
    return record.amount > 0;
}

} // namespace material_list_detail

materialList::~materialList() = default;

void materialList::forEachRecord(const std::function<void(matRecord&)>& visit)
{
    for (std::vector<matRecord>& records : mRecords)
        for (matRecord& record : records)
            visit(record);
}

std::int32_t materialList::numEntries() const
{
    std::size_t count = 0;
    for (const std::vector<matRecord>& records : mRecords)
        count += records.size();
    return static_cast<std::int32_t>(count);
}

void materialList::copyFrom(const materialList& other)
{
    if (&other != this)
        mRecords = other.mRecords;
}

bool materialList::getMainMatRecord(matRecord& out, short category) const
{
    using material_list_detail::hasAmount;
    if (category < 0 || category >= kCategories)
        return false;
    const std::vector<matRecord>& records = mRecords[category];
    for (const bool mainOnly : {true, false}) {
        for (const matRecord& record : records) {
            const bool candidate = mainOnly ? record.isMainRecord() : !record.accessory;
            if (candidate && hasAmount(record)) {
                out = record;
                return true;
            }
        }
    }
    return false;
}

void materialList::setColInfo(const matColInfoMap& columns)
{
    if (&columns != &mColumns)
        mColumns = columns;
    if (columnInfo* const floor = mColumns.find(matColInfoMap::kFloorKey))
        floor->setDisplayLock(true);
}

baseIOStream& materialList::write(baseIOStream& stream)
{
    changed = false;
    stream << shownCategories << acceptedCategories << stream_flags::flagByte(isMaster);
    for (std::vector<matRecord>& records : mRecords) {
        stream << static_cast<std::int32_t>(records.size());
        for (matRecord& record : records)
            record.write(stream);
    }
    mColumns.write(stream);
    stream.writeString(mName);
    return stream;
}

baseIOStream& materialList::read(baseIOStream& stream)
{
    changed = false;
    stream >> shownCategories >> acceptedCategories;
    isMaster = stream_flags::readFlag(stream);
    for (std::vector<matRecord>& records : mRecords)
        readCategory(stream, records);
    mColumns.read(stream);
    stream.readString(mName);
    return stream;
}

// The stored count sizes nothing before it is checked against the bytes left.
void materialList::readCategory(baseIOStream& stream, std::vector<matRecord>& records)
{
    records.clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, matRecord::kSmallestStoredBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        matRecord record;
        record.read(stream);
        records.push_back(record);
    }
}

std::int16_t materialList::currentFloorId = -1;

bool materialList::acceptsCategory(short category) const
{
    if (category < 0 || category >= kCategories) {
        error::MessagingSystem::control().internalErrorDisplay(material_list_detail::kSource, __LINE__,
                                                               material_list_detail::kBadCategory);
        return false;
    }
    return (acceptedCategories & (1U << category)) != 0;
}

std::optional<std::size_t> materialList::findMatchingRecord(short category, const matRecord& record) const
{
    if (!acceptsCategory(category))
        return std::nullopt;
    const columnInfo* const floor = mColumns.find(matColInfoMap::kFloorKey);
    const bool floorsApart = floor != nullptr && floor->getDisplayed();
    const unsigned keys = forDisplay ? matRecord::kDisplayKeys : matRecord::kPlainKeys;
    const std::vector<matRecord>& records = mRecords[category];
    for (std::size_t i = 0; i < records.size(); ++i) {
        const matRecord& candidate = records[i];
        const bool sameFloor = !floorsApart || candidate.floorId == currentFloorId;
        if (candidate.amount >= 0 && sameFloor && record.isSameKeys(candidate, keys))
            return i;
    }
    return std::nullopt;
}

std::size_t materialList::newRecordSlot(short category, const matRecord& record, RegRecordResult& result)
{
    std::vector<matRecord>& records = mRecords[category];
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].amount < 0) {
            result = recordUpdated;
            return i;
        }
    }
    records.push_back(record);
    result = recordAdded;
    return records.size() - 1;
}

materialList::RegRecordResult materialList::registerRecord(const matRecord& record, short category,
                                                           std::int32_t& counter, std::int32_t amount,
                                                           bool copyFields, bool accessoryReplaces,
                                                           bool markMerged)
{
    const matRecord copy(record);
    if (!acceptsCategory(category))
        return notRegistered;
    const bool folding = forDisplay && !isComponents() && !isMaster;
    const std::int32_t extra = folding ? copy.getRawExtra() : 0;
    const bool subtracts = amount < 0 && counter == amount;
    std::vector<matRecord>& records = mRecords[category];
    const std::optional<std::size_t> match = findMatchingRecord(category, copy);
    std::optional<matRecord> merged;
    if (match)
        merged = records[*match].merge(copy, forDisplay ? matRecord::kDisplayKeys : matRecord::kPlainKeys);
    const bool unmergeable = match && !merged;
    if (merged)
        records[*match].getChildRecords() = merged->getChildRecords();
    counter = merged ? std::max<std::int32_t>(records[*match].amount, 0) : 0;
    if (amount <= 0 && !subtracts)
        return notRegistered;

    RegRecordResult result = recordUpdated;
    const std::size_t target = merged ? *match : newRecordSlot(category, copy, result);
    matRecord& written = records[target];
    if (copyFields || !merged) {
        if (unmergeable) {
            written = records[*match];
            written.getChildRecords() = copy.getChildRecords();
        } else {
            written = copy;
        }
        if (folding)
            written.setRawExtra(0);
    }
    if (copy.accessory && accessoryReplaces)
        counter = 0;
    written.amount = counter + extra + amount;
    written.setFloorAndCategory(currentFloorId, category);
    if (!copyFields || markMerged)
        written.setMerged(merged.has_value() || (copy.accessory && accessoryReplaces));
    return result;
}

void materialList::setMainMatRecord(matRecord& record)
{
    const short category = record.getCategory();
    if (category < 0) {
        error::MessagingSystem::control().notifyAssert(material_list_detail::kSource, __LINE__, -1,
                                                       "rec.getCategory() >= 0");
        return;
    }
    if (category >= kCategories || !acceptsCategory(category))
        return;
    record.setMainRecord(true);
    std::vector<matRecord>& records = mRecords[category];
    auto place = std::find_if(records.begin(), records.end(), [](const matRecord& r) { return r.isMainRecord(); });
    if (place == records.end())
        place = std::find_if(records.begin(), records.end(), [](const matRecord& r) { return !r.accessory; });
    if (place != records.end()) {
        *place = record;
        return;
    }
    std::int32_t counter = 0;
    registerRecord(record, category, counter, record.amount, false, false, false);
}
