#pragma once
// StreamableFactory: creates persistent objects by type code and reads object records. The program installs
// its one concrete factory before main (setFactory with itself) and removes it at exit (setFactory(nullptr));
// the libraries only call it, mostly through readObjectAs<T>.
//
// The reading contract that every reader relies on is built here (readObject, readObjectBody): a record that
// carries a length is checked against it, an object that did not consume exactly its record is reported (id
// 272030113) and the stream moved to the record's end, an object whose read throws is destroyed and the
// caller gets null, baseIOStream::aborted passes every level unchanged, and the unit mode (Units.h) in force
// before a header or a body is read is in force again afterwards, however the read ends. The concrete factory
// supplies createObject and readObjectHeader (type code to object, with the document and the shared null
// object); an override called from elsewhere than readObject keeps a Units::UnitModeKeeper itself.

#include "ZKCommon/IO/Streamable.h"

#include <cstdint>
#include <memory>

class baseIOStream;
class Document;

class StreamableFactory
{
public:
    // The installed factory; null while none is installed.
    static StreamableFactory* getFactory();

    // Reads one object record through the installed factory and returns it as a T (owned by the caller).
    // Null for a null record; null after the report 272032347 when the object read is not a T.
    // Throws ArtException 272000004 when no factory is installed.
    template <class T>
    static T* readObjectAs(baseIOStream& stream, bool marker);
    // A new object of the class of the type code, made by the installed factory, as a T (owned by the caller).
    // Null when the code makes no object or the object is not a T (which is then destroyed, unreported).
    template <class T>
    static T* createObjectAs(std::int16_t type, Document* document);

    // A new object of the class with that type code, associated with the document (may be null); null for an
    // unknown code.
    virtual Streamable* createObject(short type, Document* document) = 0;
    // One whole record: the header, then the body under the contract above. Null for a null record, for an
    // object whose read failed, and for a record of an unknown type that carries a length (passed over with
    // the stream-fault report). A header refused where the record's end is unknown (a wrong marker, an
    // unknown type without a length) throws its exception on, as does aborted.
    virtual Streamable* readObject(baseIOStream& stream, bool marker);
    // The marker and type code, and the new object (or the shared null object for the code 0xFFFF).
    virtual Streamable* readObjectHeader(baseIOStream& stream, bool marker) = 0;
    // The object's data, with the length check of records that carry a length.
    virtual void readObjectBody(baseIOStream& stream, Streamable* object, bool marker);

protected:
    StreamableFactory() = default;
    virtual ~StreamableFactory();
    StreamableFactory(const StreamableFactory&) = delete;
    StreamableFactory& operator=(const StreamableFactory&) = delete;

    static void setFactory(StreamableFactory* factory);

    // Reads the marker (when the record has one: marker asked for, not an undo stream, version above 942)
    // and the type code. A wrong marker throws baseIOStream::badFormat.
    static std::int16_t readTypeCode(baseIOStream& stream, bool marker);
    // The one object whose which() is 0xFFFF, standing for a null record; never deleted by the readers.
    static Streamable* getNullObject();

private:
    static StreamableFactory& registeredFactory();
    // Reports (safely, from any thread) that an object of an unexpected class was read.
    static void readObjectTypeError();
    static void destroyReadObject(Streamable* object);
};

template <class T>
T* StreamableFactory::readObjectAs(baseIOStream& stream, bool marker)
{
    Streamable* const object = registeredFactory().readObject(stream, marker);
    if (object == nullptr || object->which() == Streamable::nullTypeCode)
        return nullptr;
    T* const wanted = dynamic_cast<T*>(object);
    if (wanted == nullptr) {
        readObjectTypeError();
        destroyReadObject(object);
    }
    return wanted;
}

template <class T>
T* StreamableFactory::createObjectAs(std::int16_t type, Document* document)
{
    std::unique_ptr<Streamable> object(registeredFactory().createObject(type, document));
    T* const wanted = dynamic_cast<T*>(object.get());
    if (wanted != nullptr)
        object.release();
    return wanted;
}
