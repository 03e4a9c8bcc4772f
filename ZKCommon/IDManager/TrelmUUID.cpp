#include "ZKCommon/IDManager/TrelmUUID.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace trelm_uuid_detail {

// Files after this version were always read into a document; a legacy identifier without one is a fault.
constexpr int lastVersionReadWithoutDocument = 1400;
constexpr simpleID noLegacyID = 0xFFFFFFFF;

// libuuid keeps the bytes in the big-endian order of RFC 4122: the three fields are big-endian numbers.
std::uint32_t bigEndian32(const uuid_t bytes, int at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

std::uint16_t bigEndian16(const uuid_t bytes, int at)
{
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

template <class Field>
void putLittleEndian(TrelmUUID::Bytes& bytes, std::size_t at, Field value)
{
    for (std::size_t i = 0; i < sizeof(Field); ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <class Field>
Field getLittleEndian(const TrelmUUID::Bytes& bytes, std::size_t at)
{
    Field value = 0;
    for (std::size_t i = 0; i < sizeof(Field); ++i)
        value = static_cast<Field>(value | Field(bytes[at + i]) << (8 * i));
    return value;
}

template <class Field>
void putBigEndian(uuid_t bytes, int at, Field value)
{
    for (std::size_t i = 0; i < sizeof(Field); ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * (sizeof(Field) - 1 - i)));
}

// Identifiers come from a generator of each thread, seeded once from the system's entropy source: an identifier
// costs no system call. The bits of version 4 and of the RFC 4122 variant are set as libuuid sets them.
std::mt19937_64& identifierGenerator()
{
    thread_local std::mt19937_64 generator = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

void randomVersion4(uuid_t bytes)
{
    std::mt19937_64& generator = identifierGenerator();
    for (int half = 0; half < 2; ++half)
    {
        std::uint64_t bits = generator();
        for (int i = 0; i < 8; ++i, bits >>= 8)
            bytes[half * 8 + i] = static_cast<unsigned char>(bits);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
}

} // namespace trelm_uuid_detail

TrelmUUID::TrelmUUID()
{
    using namespace trelm_uuid_detail;
    uuid_t generated;
    randomVersion4(generated);
    mData1 = bigEndian32(generated, 0);
    mData2 = bigEndian16(generated, 4);
    mData3 = bigEndian16(generated, 6);
    std::copy(generated + 8, generated + 16, mData4.begin());
}

TrelmUUID::TrelmUUID(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                     const std::array<std::uint8_t, 8>& data4)
    : mData1(data1), mData2(data2), mData3(data3), mData4(data4)
{
}

TrelmUUID::TrelmUUID(NilTag) : mData1(0), mData2(0), mData3(0), mData4{}
{
}

TrelmUUID TrelmUUID::getNoID()
{
    return TrelmUUID(NilTag());
}

TrelmUUID TrelmUUID::fromBytes(const Bytes& bytes)
{
    using namespace trelm_uuid_detail;
    std::array<std::uint8_t, 8> data4;
    std::copy(bytes.begin() + 8, bytes.end(), data4.begin());
    return TrelmUUID(getLittleEndian<std::uint32_t>(bytes, 0), getLittleEndian<std::uint16_t>(bytes, 4),
                     getLittleEndian<std::uint16_t>(bytes, 6), data4);
}

bool TrelmUUID::isNoID() const
{
    return *this == getNoID();
}

bool TrelmUUID::operator==(const TrelmUUID& other) const
{
    return mData1 == other.mData1 && mData2 == other.mData2 && mData3 == other.mData3 &&
           mData4 == other.mData4;
}

bool TrelmUUID::operator<(const TrelmUUID& other) const
{
    return std::tie(mData1, mData2, mData3, mData4) <
           std::tie(other.mData1, other.mData2, other.mData3, other.mData4);
}

TrelmUUID::Bytes TrelmUUID::toBytes() const
{
    using namespace trelm_uuid_detail;
    Bytes bytes;
    putLittleEndian(bytes, 0, mData1);
    putLittleEndian(bytes, 4, mData2);
    putLittleEndian(bytes, 6, mData3);
    std::copy(mData4.begin(), mData4.end(), bytes.begin() + 8);
    return bytes;
}

std::string TrelmUUID::toString() const
{
    using namespace trelm_uuid_detail;
    uuid_t rfcBytes;
    putBigEndian(rfcBytes, 0, mData1);
    putBigEndian(rfcBytes, 4, mData2);
    putBigEndian(rfcBytes, 6, mData3);
    std::copy(mData4.begin(), mData4.end(), rfcBytes + 8);
    char text[37];
    uuid_unparse_lower(rfcBytes, text);
    return text;
}

baseIOStream& TrelmUUID::read(baseIOStream& stream)
{
    using namespace trelm_uuid_detail;
    if (stream.getVersion() >= firstFullIDVersion) {
        Bytes bytes;
        stream.readByteArray(bytes.data(), byteCount);
        *this = fromBytes(bytes);
    } else {
        simpleID legacyID = 0;
        stream >> legacyID;
        *this = fromLegacyID(stream, legacyID);
    }
    return stream;
}

TrelmUUID TrelmUUID::fromLegacyID(baseIOStream& stream, simpleID legacyID)
{
    using namespace trelm_uuid_detail;
    if (legacyID == noLegacyID)
        return getNoID();
    if (managedDocument* document = stream.getManagedDocumentPtr())
        return document->getIDManager().lookupSimpleID(legacyID);
    if (stream.getVersion() > lastVersionReadWithoutDocument)
        error::assertionFailed(__FILE__, __LINE__, "doc != NULL");
    return getNoID();
}

baseIOStream& TrelmUUID::write(baseIOStream& stream) const
{
    const Bytes bytes = toBytes();
    stream.writeByteArray(bytes.data(), byteCount);
    return stream;
}

std::size_t TrelmUUIDHash::operator()(const TrelmUUID& id) const
{
    std::uint32_t seed = 0;
    for (std::uint8_t byte : id.toBytes())
        seed ^= byte + 0x9e3779b9u + (seed << 6) + (seed >> 2);
    return seed;
}
