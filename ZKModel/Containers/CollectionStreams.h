#pragma once
// Stream forms of the plain collections a floor keeps beside its sparse arrays and linked lists. Every
// object record is written with its marker; a presence byte is 1 when an element follows and 0 when not (a
// reader takes any non-zero value as 1).
//
//   presence-byte list    int32 count, then per element a presence byte and the record; every element is
//                         appended, absent ones as empty entries
//   object vector         the same form; the vector is emptied first and receives every element
//   optional object       a presence byte, then the record when it is set
//
// Records that are not objects of the element class are reported by the factory and read as absent.

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Containers/StreamReservation.h"

#include <cstdint>
#include <vector>

namespace collection_streams {

inline void writePresence(baseIOStream& stream, const void* element)
{
    stream << static_cast<std::uint8_t>(element != nullptr ? 1 : 0);
}

inline bool readPresence(baseIOStream& stream)
{
    std::uint8_t present = 0;
    stream >> present;
    return present != 0;
}

inline std::int32_t readCount(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    if (count < 0)
        throw baseIOStream::badFormat;
    return count;
}

} // namespace collection_streams

// The element or null, after its presence byte.
template <class T>
baseIOStream& readOptionalObject(baseIOStream& stream, T*& result)
{
    result = collection_streams::readPresence(stream) ? StreamableFactory::readObjectAs<T>(stream, true) : nullptr;
    return stream;
}

template <class T>
baseIOStream& writeOptionalObject(baseIOStream& stream, T* object)
{
    collection_streams::writePresence(stream, object);
    if (object != nullptr)
        static_cast<Streamable*>(object)->writeObject(stream, true);
    return stream;
}

// Writes the presence-byte form of any sequence of element pointers.
template <class Sequence>
baseIOStream& writeObjectVector(baseIOStream& stream, const Sequence& elements)
{
    stream << static_cast<std::int32_t>(elements.size());
    for (auto* element : elements)
        writeOptionalObject(stream, element);
    return stream;
}

namespace collection_streams {

template <class T, class Sequence>
void appendElements(baseIOStream& stream, std::int32_t count, Sequence& elements)
{
    for (std::int32_t i = 0; i < count; ++i) {
        T* element = nullptr;
        readOptionalObject(stream, element);
        elements.push_back(element);
    }
}

} // namespace collection_streams

// Appends every element of a presence-byte list (written by writeObjectVector) to the sequence, absent ones
// as null entries.
template <class T, class Sequence>
baseIOStream& readPresenceList(baseIOStream& stream, Sequence& elements)
{
    collection_streams::appendElements<T>(stream, collection_streams::readCount(stream), elements);
    return stream;
}

// Empties the vector and reads every element into it, absent ones as null.
template <class T>
baseIOStream& readObjectVector(baseIOStream& stream, std::vector<T*>& elements)
{
    elements.clear();
    std::int32_t const count = collection_streams::readCount(stream);
    elements.reserve(container_streams::reservationFor(stream, count, 1));
    collection_streams::appendElements<T>(stream, count, elements);
    return stream;
}
