#pragma once
// The streams over the records of a record file (pictIO). An object's data may run over several records:
// its first record, then continuation records (type 999). Whole values never straddle two records, since a
// value that does not fit the rest of a record goes to the next one, and byte arrays and strings travel one
// byte at a time (the streams are buffered).
//
// pictIOStream reads from a record, moving on to the next continuation record when a value no longer fits
// the current one; or writes into the record file's buffer, writing a finished piece of the record to the
// file whenever a value no longer fits and carrying on in a continuation record. Every record stream takes
// over the reading context of its record file. pictIOStreamIn reads the record that readnext returned last.

#include "ZKCommon/IO/buffIOStream.h"

class pictIO;
struct objectHeader;

class pictIOStream : public buffIOStream
{
public:
    // The version of the data, also handed to the record file.
    void setVersion(int version) override;
    bool isBuffered() const override;
    bool hasObjectLengths() const override;
    // The rest of this record and the records the file still holds; 0 once the data ran out (no
    // continuation record came when one was needed).
    unsigned remainingBytes() override;
    // Advances one byte at a time, moving to the next continuation record whenever one is used up.
    unsigned skip(unsigned count) override;
    // When fewer than count bytes remain, moves to the next record: a continuation record becomes the
    // current one (the bytes left in the previous one are not used); no record, or a record of another type
    // (pushed back on the record file), throws endOfData.
    unsigned readBytes(void* destination, unsigned count) override;
    // When fewer than count bytes remain, the piece written so far goes to the file as a record and writing
    // carries on in a continuation record. writeFailed when the bytes do not fit even an empty record or the
    // file write fails.
    unsigned writeBytes(const void* source, unsigned count) override;
    // Writes the last piece of the record being written (header length = position + 4).
    void finishRecord();

protected:
    // A stream over one record body: `data` and `size` (cut to the longest record body), with the record's
    // header. Writers pass the record file's buffer after its 4-byte header, with the header's type set.
    pictIOStream(pictIO* io, objectHeader* header, void* data, unsigned size, int version,
                 baseIOStream::direction streamDirection);

private:
    void moveToContinuation();
    void writePiece();

    pictIO* mIO;
    objectHeader* mHeader;
    bool mDataEnded = false;
};

class pictIOStreamIn : public pictIOStream
{
public:
    // Over the body of the record in io's buffer (empty when the buffer holds no record).
    pictIOStreamIn(pictIO* io, int version);
};
