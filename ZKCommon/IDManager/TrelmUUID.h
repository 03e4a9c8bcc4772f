#pragma once
// TrelmUUID: the 128-bit identity of every object a document manages.
//
// Laid out as a UUID structure: a 32-bit field, two 16-bit fields and eight single bytes. Stored as 16 raw
// bytes in field order, each multi-byte field little-endian. The nil value (all zero) means "no object"; a
// default-made identifier is a new random (version 4) one. The names that speak of flags are kept for the
// callers that use them: identifiers carry no flag bits, so they behave exactly like the plain operations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class baseIOStream;

// The 32-bit legacy identifier of files before version 1634; 0xFFFFFFFF means no object.
using simpleID = std::uint32_t;

class TrelmUUID
{
public:
    static constexpr std::size_t byteCount = 16;
    // The first file version that stores identifiers as 16 bytes; older files hold 4-byte simpleIDs.
    static constexpr int firstFullIDVersion = 1634;
    using Bytes = std::array<std::uint8_t, byteCount>;

    // A new random identifier.
    TrelmUUID();
    TrelmUUID(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
              const std::array<std::uint8_t, 8>& data4);

    // The nil value: no object.
    static TrelmUUID getNoID();
    // The identifier whose stored form is `bytes`.
    static TrelmUUID fromBytes(const Bytes& bytes);

    bool isNoID() const;

    bool operator==(const TrelmUUID& other) const;
    bool operator!=(const TrelmUUID& other) const { return !(*this == other); }
    bool equalWithFlags(const TrelmUUID& other) const { return *this == other; }
    bool equalNoFlags(const TrelmUUID& other) const { return *this == other; }

    // Field by field: the first as an unsigned 32-bit number, then the two 16-bit fields, then the eight final
    // bytes in turn. The nil value sorts first.
    bool operator<(const TrelmUUID& other) const;
    bool operator>(const TrelmUUID& other) const { return other < *this; }
    bool lessWithFlags(const TrelmUUID& other) const { return *this < other; }
    bool lessNoFlags(const TrelmUUID& other) const { return *this < other; }

    TrelmUUID stripFlags() const { return *this; }

    // The 16 stored bytes, in field order, each field little-endian.
    Bytes toBytes() const;
    // 36 lower-case characters in the groups 8-4-4-4-12 (for diagnostic texts).
    std::string toString() const;

    // From version 1634: the 16 stored bytes. Before: a 4-byte simpleID, converted through the stream's
    // document (0xFFFFFFFF gives the nil value).
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    struct NilTag
    {
    };
    explicit TrelmUUID(NilTag);

    static TrelmUUID fromLegacyID(baseIOStream& stream, simpleID legacyID);

    std::uint32_t mData1;
    std::uint16_t mData2;
    std::uint16_t mData3;
    std::array<std::uint8_t, 8> mData4;
};

// The hash of the identifier registry: Boost's hash-combine chain over the 16 stored bytes, in 32 bits.
struct TrelmUUIDHash
{
    std::size_t operator()(const TrelmUUID& id) const;
};
