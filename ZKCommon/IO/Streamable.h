#pragma once
// Streamable: the base of every persistent class. An object writes its fields to a baseIOStream and reads them
// back; its 16-bit type code lets a reader create it (StreamableFactory). writeObject frames the fields as an
// object record:
//
//   marker 0xABCD (2 bytes)   when asked for and the stream is not an undo snapshot
//   type code (2 bytes)       whichIO(), or 0xFFFF for an object that is not persistent; a record of type
//                             0xFFFF (a null object) ends here
//   length (4 bytes)          with the marker, on streams with object lengths (files): the bytes from this
//                             field to the end of the data, the field's own 4 bytes included
//   data                      what write() writes

#include <cstdint>

class baseIOStream;

class Streamable
{
public:
    // Stands for "no object" in a record; 0 is never a valid type code.
    static constexpr std::int16_t nullTypeCode = -1;
    // The first two bytes of an object record (reads back as the signed value -21555).
    static constexpr std::uint16_t objectMarker = 0xABCD;

    Streamable() = default;
    Streamable(const Streamable&) {}
    Streamable& operator=(const Streamable&) { return *this; }
    virtual ~Streamable();

    // Skips the 4 bytes that versions below 300 kept before every object's own data.
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);
    // Called after a whole object record was read or written.
    virtual void postReadObject();
    virtual void postWriteObject();
    // False makes writeObject write a null record.
    virtual bool isPersistent() const;
    virtual std::int16_t which() const = 0;
    // The code that is written; a class may write another code than it answers to which().
    virtual std::int16_t whichIO() const;

    // Writes one object record. A type code of 0 throws std::runtime_error ("type != 0"), after the marker.
    void writeObject(baseIOStream& stream, bool marker);
};

inline baseIOStream& operator>>(baseIOStream& stream, Streamable& object)
{
    return object.read(stream);
}

inline baseIOStream& operator<<(baseIOStream& stream, Streamable& object)
{
    return object.write(stream);
}
