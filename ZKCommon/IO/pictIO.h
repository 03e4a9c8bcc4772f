#pragma once
// pictIO: a record file of the older formats, binary files made of length-prefixed records (and text files
// read line by line through the same buffer). It owns a buffer for the record last read, the file's
// descriptor, and the reading context that the streams over its records take over.
//
// A record, little-endian, records following each other with no gap:
//   length   int16  N, the bytes of the whole record including this field; 0 ends the records
//   type     int16  the record type (239 string constant, 259 file version, 999 continuation, else the
//                   reader's own, as a rule an object's type code)
//   body     N - 4 bytes
// A file ends its records with a length of 0 or simply ends. Lengths below 4 other than 0 are damage.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIOStream.h"

#include <cstdint>
#include <string>
#include <vector>

class managedDocument;

// The first two fields of a record, as they lie at the start of the record file's buffer.
struct objectHeader
{
    std::int16_t length;
    std::int16_t type;
};
static_assert(sizeof(objectHeader) == 4, "a record header is two 16-bit fields with no padding");

class pictIO
{
public:
    static constexpr short defaultBufferSize = 32766;
    static constexpr std::int16_t stringConstType = 239;
    static constexpr std::int16_t fileVersionType = 259;
    static constexpr std::int16_t continuationType = 999;
    // The longest record: its length is a signed 16-bit value.
    static constexpr int maxRecordLength = 32767;
    // Room of the string-constant buffer, terminator included.
    static constexpr int stringConstSize = 260;

    enum exception : std::int32_t {
        readError = 0, // the low-level read of read(char*, int) failed
        badRecord = 1, // no record where one is required, or a record length that cannot be
    };

    // A zero-filled buffer of the default size, or of bufferSize bytes (a size below 1 is reported with the
    // assertion "size > 0" and the default size is used); no file is open.
    pictIO();
    explicit pictIO(short bufferSize);
    virtual ~pictIO();
    pictIO(const pictIO&) = delete;
    pictIO& operator=(const pictIO&) = delete;

    // Opens the file in binary mode; mode 0, 3 and 5 read only, 1 write only, 2 read and write, 4 read and
    // write with the file created if missing and emptied if present. An existing file that cannot be written
    // is opened read only whatever the mode. Only the selectors 0 and 1 are supported. A file still open is
    // closed first. Returns the descriptor, -1 on failure; clears the text state, byte count and pushback.
    int open(const fileString& name, short mode, short selector);
    void close();
    // Moves the file position (origin 0 from the start, 1 from the current position, 2 from the end); returns
    // the new position or -1. Clears the text state, byte count and pushback.
    std::int32_t lseek(std::int32_t offset, short origin);

    // Reads up to count bytes into the buffer (a count larger than the buffer is reported with the assertion
    // "nbytes <= piBufferSize" and cut to the buffer); the number read, -1 when the read failed.
    int read(int count);
    // Reads up to count bytes into the caller's memory; the number read. A failed read throws readError.
    int read(char* destination, int count);
    // Writes the characters of the text without its terminator (a text longer than the buffer is reported
    // with the assertion "strlen(buf) <= numeric_cast<unsigned int>(piBufferSize)"); the number written,
    // -1 when the write failed.
    int write(const char* text);
    // Writes the first count bytes of the buffer; the number written, -1 when the write failed. A negative
    // count ("nbytes >= 0") or one larger than the buffer
    // ("nbytesToCompare <= numeric_cast<unsigned int>(piBufferSize)") is reported and nothing is written.
    int writeBuffer(int count);

    // The next record, at the start of the buffer, with its length in `length`; null at the end of the
    // records (length 0, the end of the file or a record cut short, which is also reported as damage) unless
    // `required`, which then throws badRecord. A length below 0, or from 1 to 3, throws badRecord always.
    // A record longer than the buffer makes it grow to N + N / 10 bytes.
    const objectHeader* readnext(short& length, bool required);
    // The next text line, ended by a line feed, a carriage return or a zero byte (a carriage return or zero
    // byte followed by a line feed is one line end), copied into `line` (at most lineSize - 1 characters,
    // trailing spaces dropped, zero-terminated); null at the end of the text. The text of a file that does
    // not end with a line end still gives its last line; a line feed at the very start of the file is
    // skipped. A line longer than the whole buffer loses the part that filled the buffer.
    const char* readText(char* line, short lineSize);
    // The next data line of a definition file: lines that are empty after leading blanks are skipped and a
    // ';' starts a comment; runs of two or more spaces become one ';' and the line ends with one ';'
    // ("  WALL   2.5  brick ;note" gives "WALL;2.5;brick;"). Adds every line read to lineCount. Returns the
    // start of the rewritten line inside `line`, null at the end of the text. Text is single-byte.
    const char* getRLine(char* line, short lineSize, short& lineCount);
    // The text of the next record when it is a string constant (at most 259 characters); null at the end of
    // the records, and when the next record is of another type, which is then pushed back. The text lives in
    // one buffer shared by all record files until the next call: user-interface thread only.
    const char* readStringConst();
    // The bytes of the file after the file position, the records not yet read (with a record pushed back);
    // 0 when no file is open.
    std::int32_t unreadBytes() const;
    // Makes the record or line last returned come back from the next readnext or readText.
    void pushBack() { mPushedBack = 1; }

    // Reads the record last returned by readnext into an object, deciphering it first when a key is set:
    // the object's read and readTail over the record (continuing into continuation records), then its
    // readRelatedObjects and postReadObject. Stream faults other than aborted are reported as damage and
    // reading goes on; aborted is thrown on.
    template <class Object>
    void readObject(Object& object);

    // Renames the file to its backup name (see getBackupName), replacing a file of that name. True when
    // the file was renamed.
    bool makePBK() const;
    // The backup name of a file: an extension of more than 3 characters whose fourth character (the third
    // after the dot) is a digit, a or b (either case) gets an upper-case B as its third character
    // (HOUSE.pl1 -> HOUSE.pB1, HOUSE.plan -> HOUSE.pBan); any other extension, or none, becomes ".PBK".
    static fileString getBackupName(const fileString& name);

    const fileString& getFileName() const { return mFileName; }
    // Bytes read and written since the file was opened or moved in.
    std::int32_t getByteCount() const { return mByteCount; }

    // The buffer: the record last read, or the record being written with its header at the start.
    char* getBuffer() { return mBuffer.data(); }
    int getBufferSize() const { return mBufferSize; }

    // The version given to the streams over the records; -1 until set.
    int getVersion() const { return mVersion; }
    void setVersion(int version) { mVersion = version; }

    // The key that object records are deciphered with; empty (no deciphering) by default.
    void setEncryptKey(const std::string& key) { mEncryptKey = key; }
    const std::string& getEncryptKey() const { return mEncryptKey; }

    // The reading context that streams over the records take over.
    managedDocument* getManagedDocumentPtr() const { return mDocument; }
    void setManagedDocumentPtr(managedDocument* document) { mDocument = document; }
    bool isLibraryRead() const { return mLibraryRead; }
    void setReadingLibrary(bool libraryRead) { mLibraryRead = libraryRead; }
    const ReadingContext& getReadingContext() const { return mReadingContext; }
    void setReadingContext(const ReadingContext& context) { mReadingContext = context; }

private:
    // The saved line start after the end of the text.
    static constexpr std::int32_t endOfText = -100;

    // What open and lseek discard: the text read so far, the bytes counted and a pushed-back record.
    void forgetReadState();
    // Reads until count bytes arrived or the file ended; the number read, -1 when the read failed.
    int readFromFile(char* destination, int count);
    std::int16_t bufferedRecordLength() const;
    void clearBuffer();
    void growBuffer(int recordLength);
    // Null, or badRecord when a record is required.
    const objectHeader* noRecord(bool required) const;

    // Moves the unfinished line to the buffer's start and reads more text after it; false when no more text
    // came.
    bool fillText();
    // The position of the first line end from the next line on; -1 when the text in the buffer ends first.
    std::int32_t findLineEnd() const;
    void copyLine(char* line, short lineSize, std::int32_t end) const;
    // The position after the line end at `end`.
    std::int32_t pastLineEnd(std::int32_t end);

    // Reports a record whose data could not be read as they should.
    static void reportDamagedRecord();

    std::vector<char> mBuffer;
    std::int32_t mDescriptor = -1;
    std::int32_t mTextLength = 0;   // valid bytes of text in the buffer
    std::int32_t mNextLine = 0;     // position of the next line
    std::int32_t mLineStart = 0;    // start of the line last returned; endOfText after the end of the text
    std::int16_t mPushedBack = 0;   // the record or line last returned is returned again
    std::int32_t mByteCount = 0;    // bytes read and written since the file was opened or moved in
    fileString mFileName;
    std::int32_t mBufferSize;
    std::string mEncryptKey;
    managedDocument* mDocument = nullptr;
    ReadingContext mReadingContext;
    bool mLibraryRead = false;
    std::int32_t mVersion = -1;
    // A line feed at the start of the next block read belongs to a line end already taken (the start of the
    // file, or a carriage return or zero byte that ended the previous block).
    bool mSkipLeadingLineFeed = true;
};

template <class Object>
void pictIO::readObject(Object& object)
{
    pictIOStreamIn stream(this, mVersion);
    if (!mEncryptKey.empty())
        stream.decryptBuffer(mEncryptKey);
    try {
        object.read(stream);
        object.readTail(stream);
    } catch (baseIOStream::exception fault) {
        if (fault == baseIOStream::aborted)
            throw;
        reportDamagedRecord();
    }
    object.readRelatedObjects(*this);
    object.postReadObject();
}
