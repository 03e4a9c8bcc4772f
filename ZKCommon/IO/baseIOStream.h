#pragma once
// baseIOStream: the abstract byte stream through which every persistent value and object is written and read
// (plan and layout files, undo snapshots, clipboard payloads, registry values, legacy record bodies).
//
// Values go one after the other with no tags, alignment or padding, each in its little-endian in-memory form.
// Strings are an int32 length L followed by the L characters and a zero byte; byte arrays are just their bytes.
// Byte arrays and strings travel one byte per call on buffered streams, so that they may run across the
// records of a record stream while every scalar value stays whole within one record.
//
// Every failure is thrown as a value of baseIOStream::exception and caught by value.

#include <cstdint>
#include <string>
#include <type_traits>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the stream encoding is the in-memory form of a little-endian host");

class managedDocument;
class plan;
class basePlan;
class cadBlock;
class ElapsedTimeProgressDlgInterface;

// The file-format version written by this program; readers compare a stream's version with older thresholds.
inline constexpr int currentStreamVersion = 1829;

// What a plan reader is in the middle of, for the objects it reads: the floor being read (the program's plan
// and the same floor as the model library's basePlan), the CAD block being read and a value that record files
// hand on to the streams over their records. The stream only stores these; it never frees what they point to.
struct ReadingContext
{
    plan* currentPlan = nullptr;
    basePlan* currentBasePlan = nullptr;
    cadBlock* currentCadBlock = nullptr;
    std::int32_t value = 0;
};

// A value that is stored in its in-memory form: bool, characters, integers of at most 32 bits, float, double
// and enumerations of at most 32 bits. A 64-bit 'long' is refused: stored fields are 32 bits wide.
template <class T>
concept StreamScalar = (std::is_arithmetic_v<T> && (std::is_floating_point_v<T> || sizeof(T) <= 4)) ||
                       (std::is_enum_v<T> && sizeof(T) <= 4);

class baseIOStream
{
public:
    enum direction : std::int32_t {
        in = 0,    // reading
        out = 1,   // writing
        inout = 2, // both
    };

    enum exception : std::int32_t {
        endOfData = 0,          // a read, skip or seek past the end of the data
        badFormat = 1,          // a marker, type code, length or record is not what the format requires
        wrongFileKind = 2,      // a document stream does not start with the document magic
        unsupportedVersion = 3, // the document's version is not accepted
        aborted = 4,            // never thrown by the streams; every object reader passes it on unchanged
        notOpen = 5,            // an operation on a file stream whose file is not open
        writeFailed = 6,        // a write does not fit a fixed buffer, or a file write is short
    };

    baseIOStream(int version, direction streamDirection);
    virtual ~baseIOStream();
    baseIOStream(const baseIOStream&) = delete;
    baseIOStream& operator=(const baseIOStream&) = delete;

    // The version of the data; record streams also hand it to their record file.
    virtual void setVersion(int version);
    // A bounded buffer, possibly split into records: byte arrays and strings go through it one byte per call.
    virtual bool isBuffered() const;
    // Object records written to this stream carry a 32-bit length (only file streams).
    virtual bool hasObjectLengths() const;
    // Advances the position by count bytes; returns count.
    virtual unsigned skip(unsigned count) = 0;
    // Total length of the data in bytes.
    virtual unsigned size() = 0;
    virtual void setPosition(unsigned position) = 0;
    virtual unsigned getPosition() = 0;
    // At most this many bytes can still be read: the data after the position (a record stream adds what its
    // record file still holds). Stored counts and lengths are checked against it before anything is sized.
    virtual unsigned remainingBytes();
    virtual bool isOpen() const;
    // Brings everything written to its destination and ends the stream's use of it (a file stream flushes
    // and closes its file); throws writeFailed when that fails. Nothing to do for streams over memory.
    virtual void finish();
    // Reads exactly count bytes or throws; returns count.
    virtual unsigned readBytes(void* destination, unsigned count) = 0;
    // Writes exactly count bytes or throws; returns count.
    virtual unsigned writeBytes(const void* source, unsigned count) = 0;

    int getVersion() const { return mVersion; }
    direction getDirection() const { return mDirection; }

    // An undo snapshot writes and expects no object markers or lengths.
    bool isForUndo() const { return mForUndo; }
    // The document that objects being read register in, set together with the undo flag.
    void setManagedDocumentPtr(managedDocument* document, bool forUndo);
    managedDocument* getManagedDocumentPtr() const { return mDocument; }

    bool isLibraryRead() const { return mLibraryRead; }
    void setReadingLibrary(bool libraryRead) { mLibraryRead = libraryRead; }

    const ReadingContext& getReadingContext() const { return mReadingContext; }
    void setReadingContext(const ReadingContext& context) { mReadingContext = context; }

    // True for the odd versions below 817, written by consumer editions of old releases.
    bool isOldConsumer() const;

    // Reads one byte at a time into buffer until a zero byte was stored or limit bytes were read. Returns the
    // index of the zero byte plus one, or limit + 1 when the limit stopped the read (buffer then holds limit
    // bytes and no terminator). A limit of 0 reads nothing and returns 1. Never writes more than limit bytes.
    unsigned readNullTermString(char* buffer, unsigned limit);

    void readByteArray(void* destination, unsigned count);
    void writeByteArray(const void* source, unsigned count);

    // A stored length that is negative, or larger than the bytes that can still be read, throws badFormat;
    // the string ends at the first zero byte read, while the stream advances past all L + 1 stored bytes.
    void readString(std::string& text);
    // Throws writeFailed for a string too long for its 32-bit length field.
    void writeString(const std::string& text);

    void setProgressDialog(ElapsedTimeProgressDlgInterface* dialog) { mProgressDialog = dialog; }
    ElapsedTimeProgressDlgInterface* getProgressDialog() const { return mProgressDialog; }
    // Tells the progress dialog the position as a percentage of the size, at most once per 100 ms.
    void reportProgress();

    // The scalar values of the encoding, in their in-memory form.
    template <StreamScalar T>
    baseIOStream& operator<<(T value)
    {
        writeBytes(&value, sizeof(T));
        return *this;
    }

    // A bool is stored as one byte; any byte other than 0 reads as true.
    template <StreamScalar T>
    baseIOStream& operator>>(T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            std::uint8_t stored = 0;
            readBytes(&stored, sizeof stored);
            value = stored != 0;
        } else {
            readBytes(&value, sizeof(T));
        }
        return *this;
    }

private:
    int mVersion;
    direction mDirection;
    bool mLibraryRead = false;
    bool mForUndo = false;
    managedDocument* mDocument = nullptr;
    ReadingContext mReadingContext;
    std::uint32_t mLastProgressTick;
    ElapsedTimeProgressDlgInterface* mProgressDialog = nullptr;
};
