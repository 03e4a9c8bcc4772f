// The stored form of a materials-list record: the body written today, the versions it grew through, and the
// fixed layout of the oldest files.

#include <array>
#include <cstring>

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamNumbers.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/MaterialsList/matRecord.h"

namespace mat_record_stream_detail {

constexpr int kFirstStreamedVersion = 300;
constexpr int kFirstVersionWithWideNumbers = 900;
constexpr int kFirstVersionWithWideTypes = 651;
constexpr int kFirstVersionWithoutSpareByte = 531;
constexpr int kFirstVersionWithCosts = 413;
constexpr int kFirstVersionWithEquipment = 423;
constexpr int kFirstVersionWithUse = 429;
constexpr int kFirstVersionWithEdits = 477;
constexpr int kFirstVersionWithAccessory = 499;
constexpr int kFirstVersionWithDisplayUnit = 529;
constexpr int kFirstVersionWithEditedCategory = 533;
constexpr int kFirstVersionWithMainRecord = 593;
constexpr int kFirstVersionWithChildren = 1496;
constexpr int kFirstVersionWithShowInComponents = 1523;

// The flag bits of the fixed layout.
constexpr std::int32_t kFixedChanged = 0x1;
constexpr std::int32_t kFixedCollapsed = 0x2;
constexpr std::int32_t kFixedDefault = 0x8;



// A text of a fixed byte field: the field is read whole, the text ends at its first zero byte.
std::string readFixedText(baseIOStream& stream, unsigned width)
{
    std::array<char, 128> field{};
    stream.readByteArray(field.data(), width);
    return std::string(field.data(), strnlen(field.data(), width));
}

std::int32_t readUnsignedByte(baseIOStream& stream)
{
    std::uint8_t stored = 0;
    stream >> stored;
    return stored;
}

std::int16_t readSignedByte(baseIOStream& stream)
{
    std::int8_t stored = 0;
    stream >> stored;
    return stored;
}

} // namespace mat_record_stream_detail

baseIOStream& matRecord::write(baseIOStream& stream)
{
    stream << mrCategory << sequence << type << style << mrBaseUnit << floorId << price << amount << exAmount
           << quantity;
    for (const std::string* text :
         {&mrSubCategory, &mMatRecordManufacturerName, &mrSupplier, &mrSize, &typeStyle, &code, &comment})
        stream.writeString(*text);
    using stream_flags::flagByte;
    stream << flagByte(changed) << flagByte(collapsed) << flagByte(isDefault) << mrMarkup << mrLabor << mrEquip
           << flagByte(mrUseInReport);
    stream.writeString(mrEditedSize);
    stream.writeString(mrEditedTypeStyle);
    stream << flagByte(accessory) << flagByte(mDisplayUnitSet);
    stream.writeString(mrDisplayUnit);
    stream << mrEditedCategory << flagByte(mrMainRecord) << static_cast<std::int32_t>(mChildRecords.size());
    for (matRecord& child : mChildRecords)
        child.write(stream);
    stream << flagByte(mrShowInComponents);
    return stream;
}

baseIOStream& matRecord::read(baseIOStream& stream)
{
    if (stream.getVersion() < mat_record_stream_detail::kFirstStreamedVersion) {
        readFixedLayout(stream);
        return stream;
    }
    readFieldsFrom300(stream);
    readFieldsOfLaterVersions(stream);
    return stream;
}

void matRecord::readFieldsFrom300(baseIOStream& stream)
{
    namespace d = mat_record_stream_detail;
    const int version = stream.getVersion();
    const bool wideNumbers = version >= d::kFirstVersionWithWideNumbers;
    stream >> mrCategory;
    sequence = stream_numbers::readInt32OrInt16(stream, wideNumbers);
    if (version >= d::kFirstVersionWithWideTypes) {
        stream >> type >> style;
    } else {
        type = d::readUnsignedByte(stream);
        style = d::readUnsignedByte(stream);
    }
    stream >> mrBaseUnit;
    if (wideNumbers)
        stream >> floorId;
    else
        floorId = d::readSignedByte(stream);
    stream >> price >> amount >> exAmount >> quantity;
    for (std::string* text :
         {&mrSubCategory, &mMatRecordManufacturerName, &mrSupplier, &mrSize, &typeStyle, &code, &comment})
        stream.readString(*text);
    changed = stream_flags::readFlag(stream);
    collapsed = stream_flags::readFlag(stream);
    if (version < d::kFirstVersionWithoutSpareByte)
        stream.skip(1);
    isDefault = stream_flags::readFlag(stream);
}

void matRecord::readFieldsOfLaterVersions(baseIOStream& stream)
{
    namespace d = mat_record_stream_detail;
    const int version = stream.getVersion();
    if (version >= d::kFirstVersionWithCosts)
        stream >> mrMarkup >> mrLabor;
    if (version >= d::kFirstVersionWithEquipment)
        stream >> mrEquip;
    if (version >= d::kFirstVersionWithUse)
        mrUseInReport = stream_flags::readFlag(stream);
    if (version >= d::kFirstVersionWithEdits) {
        stream.readString(mrEditedSize);
        stream.readString(mrEditedTypeStyle);
    }
    if (version >= d::kFirstVersionWithAccessory)
        accessory = stream_flags::readFlag(stream);
    if (version >= d::kFirstVersionWithDisplayUnit) {
        mDisplayUnitSet = stream_flags::readFlag(stream);
        stream.readString(mrDisplayUnit);
    }
    if (version >= d::kFirstVersionWithEditedCategory)
        stream >> mrEditedCategory;
    if (version >= d::kFirstVersionWithMainRecord)
        mrMainRecord = stream_flags::readFlag(stream);
    if (version >= d::kFirstVersionWithChildren)
        readChildRecords(stream);
    if (version >= d::kFirstVersionWithShowInComponents)
        mrShowInComponents = stream_flags::readFlag(stream);
}

// The stored count sizes nothing before it is checked against the bytes left.
void matRecord::readChildRecords(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    if (count < 1)
        return;
    stored_count::checkStoredCount(stream, count, kSmallestStoredBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        matRecord child;
        child.read(stream);
        mChildRecords.push_back(child);
    }
}

void matRecord::readFixedLayout(baseIOStream& stream)
{
    namespace d = mat_record_stream_detail;
    stream >> mrCategory;
    mrSize = d::readFixedText(stream, 34);
    type = d::readUnsignedByte(stream);
    style = d::readUnsignedByte(stream);
    typeStyle = d::readFixedText(stream, 42);
    stream >> mrBaseUnit;
    stream.skip(1);
    stream >> amount >> exAmount >> price;
    stream.skip(2 + 4);
    code = d::readFixedText(stream, 17);
    stream.skip(3);
    sequence = stream_numbers::readInt32OrInt16(stream, false);
    stream.skip(2);
    comment = d::readFixedText(stream, 82);
    mrSupplier = d::readFixedText(stream, 82);
    floorId = d::readSignedByte(stream);
    stream >> quantity;
    if (quantity < 1)
        quantity = 1;
    stream.skip(2);
    std::int32_t flags = 0;
    stream >> flags;
    changed = (flags & d::kFixedChanged) != 0;
    collapsed = (flags & d::kFixedCollapsed) != 0;
    isDefault = (flags & d::kFixedDefault) != 0;
    mMatRecordManufacturerName = d::readFixedText(stream, 82);
    mrSubCategory = d::readFixedText(stream, 10);
}
