#pragma once
// Shared pieces of the container and model-object stream tests: small persistent records with their slot
// numbers, an optional-data block, a factory that makes them by type code, and streams over bytes.

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKModel/Material/OptionalData.h"
#include "tests/support/ByteBuilder.h"

#include <cstdint>
#include <vector>

namespace container_test_support {

using Bytes = std::vector<std::uint8_t>;

// A record with a 32-bit value that knows its slot.
class Tag : public virtual BaseObject, public Streamable
{
public:
    static constexpr std::int16_t kType = 600;

    explicit Tag(std::int32_t tagValue = 0) : value(tagValue) {}
    std::int16_t which() const override { return kType; }
    baseIOStream& write(baseIOStream& stream) override { return stream << value; }
    baseIOStream& read(baseIOStream& stream) override { return stream >> value; }
    long getSequence() const { return sequence; }
    void setSequence(long index) { sequence = index; }

    std::int32_t value;
    long sequence = -1;
};

// A record of another class.
class OtherRecord : public Streamable
{
public:
    static constexpr std::int16_t kType = 601;
    std::int16_t which() const override { return kType; }
    baseIOStream& write(baseIOStream& stream) override { return stream; }
    baseIOStream& read(baseIOStream& stream) override { return stream; }
};

// An optional-data block holding one 16-bit value.
class TagDatum : public OptionalDatum
{
public:
    static constexpr std::int16_t kType = 602;

    explicit TagDatum(std::int16_t datumValue = 0) : value(datumValue) {}
    OptionalDatum* clone() const override { return new TagDatum(*this); }
    std::int16_t which() const override { return kType; }
    baseIOStream& write(baseIOStream& stream) override { return stream << value; }
    baseIOStream& read(baseIOStream& stream) override { return stream >> value; }

    std::int16_t value;
};

// Another optional-data block class.
class OtherDatum : public OptionalDatum
{
public:
    OptionalDatum* clone() const override { return new OtherDatum(*this); }
    std::int16_t which() const override { return 603; }
};

class TestFactory : public stream_test_support::StrictTestFactory
{
public:
    TestFactory() { setFactory(this); }
    ~TestFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case Tag::kType:
            return new Tag;
        case OtherRecord::kType:
            return new OtherRecord;
        case TagDatum::kType:
            return new TagDatum;
        default:
            return nullptr;
        }
    }
};

// The stored form of a record as a memory stream holds it: marker, type code, data.
inline testsupport::ByteBuilder& tagRecord(testsupport::ByteBuilder& bytes, std::int32_t value)
{
    return bytes.u16(Streamable::objectMarker).i16(Tag::kType).i32(value);
}

inline testsupport::ByteBuilder& datumRecord(testsupport::ByteBuilder& bytes, std::int16_t value)
{
    return bytes.u16(Streamable::objectMarker).i16(TagDatum::kType).i16(value);
}

// Bytes written by the function on a memory stream of the version.
template <class WriteFunction>
Bytes written(WriteFunction write, int version = currentStreamVersion)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    write(stream);
    return Bytes(bytes.begin(), bytes.end());
}

// A reading stream over the bytes (kept alive by the holder).
struct Reader
{
    Reader(const Bytes& data, int version = currentStreamVersion)
        : bytes(data.begin(), data.end()), stream(bytes, version, baseIOStream::in)
    {
    }
    bool atEnd() { return stream.getPosition() == stream.size(); }

    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream;
};

} // namespace container_test_support
