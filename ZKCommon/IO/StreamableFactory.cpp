#include "ZKCommon/IO/StreamableFactory.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

#include <cstdint>
#include <limits>

namespace streamable_factory_detail {

StreamableFactory* installedFactory = nullptr;

// Message numbers: a record that does not match its length or whose object failed to read, and an object
// of an unexpected class.
constexpr long streamFaultId = 272030113;
constexpr long unexpectedObjectClassId = 272032347;

// Files up to these versions have no object markers, no object lengths.
constexpr int lastVersionWithoutMarkers = 942;
constexpr int lastVersionWithoutLengths = 971;

// Stands for a null record: the code 0xFFFF.
class NullStreamable : public Streamable
{
public:
    std::int16_t which() const override { return nullTypeCode; }
};

bool recordHasLength(baseIOStream& stream, bool marker)
{
    return marker && !stream.isForUndo() && stream.hasObjectLengths() &&
           stream.getVersion() > lastVersionWithoutLengths;
}

// The position after the record whose length field starts at `start`. A length that cannot even cover its
// own field would move the reader backwards, over data it has read already, and one that reaches past the
// end of the stream promises bytes that are not there: either way the record is malformed.
unsigned recordEnd(baseIOStream& stream, unsigned start, std::int32_t length)
{
    std::uint64_t const end = std::uint64_t{start} + static_cast<std::uint64_t>(length);
    if (length < static_cast<std::int32_t>(sizeof(std::int32_t)) || end > std::numeric_limits<unsigned>::max() ||
        end > std::uint64_t{start} + sizeof(std::int32_t) + stream.remainingBytes())
        throw baseIOStream::badFormat;
    return static_cast<unsigned>(end);
}

void reportStreamFault()
{
    error::MessagingSystem::control().notifyAssert(__FILE__, __LINE__, streamFaultId);
}

// After a header the factory refused: a record whose marker was right and whose type code was refused is
// passed over by its length, with a stream-fault report. Without a length (older files, memory streams), after
// a wrong marker or at the end of the data nothing tells where the record ends, and reading on would take its
// data for the next fields: the refusal is thrown on.
void skipRefusedRecord(baseIOStream& stream, unsigned start, bool marker, baseIOStream::exception refusal)
{
    unsigned const headerBytes = 2 * sizeof(std::uint16_t);
    if (refusal != baseIOStream::badFormat || !recordHasLength(stream, marker) ||
        stream.getPosition() != start + headerBytes)
        throw refusal;
    unsigned const lengthAt = stream.getPosition();
    std::int32_t length = 0;
    stream >> length;
    unsigned const end = recordEnd(stream, lengthAt, length);
    reportStreamFault();
    stream.setPosition(end);
}

} // namespace streamable_factory_detail

StreamableFactory::~StreamableFactory() = default;

StreamableFactory* StreamableFactory::getFactory()
{
    return streamable_factory_detail::installedFactory;
}

void StreamableFactory::setFactory(StreamableFactory* factory)
{
    streamable_factory_detail::installedFactory = factory;
}

StreamableFactory& StreamableFactory::registeredFactory()
{
    StreamableFactory* const factory = getFactory();
    if (factory == nullptr)
        NullPointerRaiser::Throw("factory", __FILE__, __LINE__);
    return *factory;
}

Streamable* StreamableFactory::getNullObject()
{
    static streamable_factory_detail::NullStreamable nullObject;
    return &nullObject;
}

void StreamableFactory::destroyReadObject(Streamable* object)
{
    if (object != getNullObject())
        delete object;
}

void StreamableFactory::readObjectTypeError()
{
    error::MessagingSystem::control().notifySafely(__FILE__, __LINE__, error::errorTrait,
                                                   streamable_factory_detail::unexpectedObjectClassId, "");
}

std::int16_t StreamableFactory::readTypeCode(baseIOStream& stream, bool marker)
{
    if (marker && !stream.isForUndo() &&
        stream.getVersion() > streamable_factory_detail::lastVersionWithoutMarkers) {
        std::uint16_t found = 0;
        stream >> found;
        if (found != Streamable::objectMarker)
            throw baseIOStream::badFormat;
    }
    std::int16_t type = 0;
    stream >> type;
    return type;
}

Streamable* StreamableFactory::readObject(baseIOStream& stream, bool marker)
{
    if (stream.isForUndo())
        marker = false;
    Streamable* object = nullptr;
    unsigned const start = stream.getPosition();
    try {
        Units::UnitModeKeeper const unitMode; // a header may switch the unit mode for its document
        object = readObjectHeader(stream, marker);
    } catch (baseIOStream::exception code) {
        if (code == baseIOStream::aborted)
            throw;
        streamable_factory_detail::skipRefusedRecord(stream, start, marker, code);
        return nullptr;
    }
    if (object == nullptr)
        return nullptr;
    try {
        readObjectBody(stream, object, marker);
    } catch (baseIOStream::exception code) {
        destroyReadObject(object);
        if (code == baseIOStream::aborted)
            throw;
        return nullptr;
    } catch (...) {
        destroyReadObject(object);
        return nullptr;
    }
    return object;
}

void StreamableFactory::readObjectBody(baseIOStream& stream, Streamable* object, bool marker)
{
    using namespace streamable_factory_detail;
    Units::UnitModeKeeper const unitMode; // objects of a metric or imperial document switch the mode
    if (object->which() == Streamable::nullTypeCode)
        return;

    bool const hasLength = recordHasLength(stream, marker);
    unsigned end = 0;
    if (hasLength) {
        unsigned const start = stream.getPosition();
        std::int32_t length = 0;
        stream >> length;
        end = recordEnd(stream, start, length);
    }
    try {
        object->read(stream);
        if (hasLength && stream.getPosition() != end) {
            reportStreamFault();
            stream.setPosition(end);
        }
        object->postReadObject();
    } catch (baseIOStream::exception code) {
        if (hasLength && code != baseIOStream::aborted) {
            reportStreamFault();
            stream.setPosition(end);
        }
        throw;
    }
}
