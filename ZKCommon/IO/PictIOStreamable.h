#pragma once
// PictIOStreamable: the second base of persistent classes that can also be read from the legacy record files
// (pictIO). Such a class reads its own fields through Streamable::read, then the fields that legacy records
// keep after them through readTail, then the whole records that belong to it through readRelatedObjects.

class baseIOStream;
class pictIO;

class PictIOStreamable
{
public:
    PictIOStreamable() = default;
    PictIOStreamable(const PictIOStreamable&) {}
    PictIOStreamable& operator=(const PictIOStreamable&) { return *this; }
    virtual ~PictIOStreamable();

    // Called by the record-file reader after the object was read, so that it can read or resolve the records
    // it refers to. Reads nothing by default.
    virtual void readRelatedObjects(pictIO& io);
    // Reads the data that follows the object's fixed part in a legacy record. Reads nothing by default.
    virtual baseIOStream& readTail(baseIOStream& stream);
};
