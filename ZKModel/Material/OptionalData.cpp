#include "ZKModel/Material/OptionalData.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace optional_data_detail {

constexpr const char* kSource = "ZKModel/Material/OptionalData";
constexpr int kAlreadyReadLine = 24;
constexpr int kWrongClassLine = 37;
constexpr int kNullBlockLine = 55;
// Keyless streams keep their blocks under the edge-record key.
constexpr OptionalDatumType kKeylessType = kOptionalDatumEdgeRecord;
// The least an entry takes: its key (when stored) and a record's type code.
constexpr std::size_t kKeyBytes = 4;
constexpr std::size_t kRecordTypeBytes = 2;

} // namespace optional_data_detail

OptionalDatum::~OptionalDatum() = default;

OptionalData::OptionalData(const OptionalData& other)
{
    *this = other;
}

OptionalData& OptionalData::operator=(const OptionalData& other)
{
    if (this == &other)
        return *this;
    std::unique_ptr<Map> copy;
    if (other.mOptionalDataMap) {
        copy = std::make_unique<Map>();
        for (const auto& [type, datum] : *other.mOptionalDataMap)
            (*copy)[type].reset(datum ? datum->clone() : nullptr);
    }
    mOptionalDataMap = std::move(copy);
    return *this;
}

OptionalData::~OptionalData() = default;

void OptionalData::add(OptionalDatumType type, const OptionalDatum& datum)
{
    if (find(type) == &datum)
        return;
    store(type, std::unique_ptr<OptionalDatum>(datum.clone()));
}

void OptionalData::add(OptionalDatumType type, std::unique_ptr<OptionalDatum> datum)
{
    if (datum != nullptr && find(type) == datum.get()) {
        (void)datum.release(); // already stored there: the store keeps owning it
        return;
    }
    store(type, std::move(datum));
}

void OptionalData::store(OptionalDatumType type, std::unique_ptr<OptionalDatum> datum)
{
    if (!mOptionalDataMap)
        mOptionalDataMap = std::make_unique<Map>();
    (*mOptionalDataMap)[type] = std::move(datum);
}

std::unique_ptr<const OptionalDatum> OptionalData::release(OptionalDatumType type)
{
    if (!mOptionalDataMap)
        return nullptr;
    const auto entry = mOptionalDataMap->find(type);
    if (entry == mOptionalDataMap->end())
        return nullptr;
    std::unique_ptr<const OptionalDatum> taken(entry->second.release());
    mOptionalDataMap->erase(entry);
    if (mOptionalDataMap->empty())
        mOptionalDataMap.reset();
    return taken;
}

void OptionalData::clear()
{
    mOptionalDataMap.reset();
}

OptionalDatum* OptionalData::find(OptionalDatumType type) const
{
    if (!mOptionalDataMap)
        return nullptr;
    const auto entry = mOptionalDataMap->find(type);
    return entry == mOptionalDataMap->end() ? nullptr : entry->second.get();
}

void OptionalData::reportWrongClass()
{
    error::MessagingSystem::control().notifyAssert(optional_data_detail::kSource, optional_data_detail::kWrongClassLine,
                                                   -1, "value != NULL || (value == NULL && datum == NULL)");
}

baseIOStream& OptionalData::write(baseIOStream& stream) const
{
    stream << static_cast<std::uint8_t>(mOptionalDataMap ? 1 : 0);
    if (!mOptionalDataMap)
        return stream;
    stream << static_cast<std::uint32_t>(mOptionalDataMap->size());
    for (const auto& [type, datum] : *mOptionalDataMap) {
        if (!datum)
            NullPointerRaiser::Throw("(*iter).second.get() != NULL", optional_data_detail::kSource,
                                     optional_data_detail::kNullBlockLine);
        stream << type;
        datum->writeObject(stream, true);
    }
    return stream;
}

baseIOStream& OptionalData::read(baseIOStream& stream)
{
    int const version = stream.getVersion();
    if (version < kFirstVersionWithData)
        return stream;
    std::uint8_t present = 0;
    stream >> present;
    if (present == 0)
        return stream;
    if (mOptionalDataMap)
        error::MessagingSystem::control().notifyAssert(optional_data_detail::kSource,
                                                       optional_data_detail::kAlreadyReadLine, -1,
                                                       "mOptionalDataMap.get() == NULL");
    mOptionalDataMap = std::make_unique<Map>();
    std::uint32_t count = 0;
    stream >> count;
    const bool keyed = version >= kFirstVersionWithKeys;
    stored_count::checkStoredCount(stream, count,
                                   (keyed ? optional_data_detail::kKeyBytes : 0) + optional_data_detail::kRecordTypeBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t type = optional_data_detail::kKeylessType;
        if (keyed)
            stream >> type;
        // Null records and the shared null object store nothing; another class raises the factory's error.
        if (OptionalDatum* const datum = StreamableFactory::readObjectAs<OptionalDatum>(stream, true))
            store(static_cast<OptionalDatumType>(type), std::unique_ptr<OptionalDatum>(datum));
    }
    return stream;
}
