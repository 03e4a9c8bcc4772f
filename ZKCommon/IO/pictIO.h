#pragma once
// pictIO: a record file of the older formats, binary files made of length-prefixed records (and text files
// read line by line through the same buffer). It owns a buffer for the record last read, the file's
// descriptor, and the reading context that the streams over its records take over.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <cstdint>
#include <string>
#include <vector>

class managedDocument;

class pictIO
{
public:
    static constexpr short defaultBufferSize = 32766;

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

    const fileString& getFileName() const { return mFileName; }

    // The version given to the streams over the records; -1 until set.
    int getVersion() const { return mVersion; }
    void setVersion(int version) { mVersion = version; }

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
    // What open and lseek discard: the text read so far, the bytes counted and a pushed-back record.
    void forgetReadState();

    std::vector<char> mBuffer;
    std::int32_t mDescriptor = -1;
    std::int16_t mTextLength = 0;   // valid bytes of text in the buffer
    std::int16_t mNextLine = 0;     // position of the next line
    std::int16_t mLineStart = 0;    // start of the line last returned; -100 after the end of the text
    std::int16_t mPushedBack = 0;   // the record or line last returned is returned again
    std::int32_t mByteCount = 0;    // bytes read and written since the file was opened or moved in
    fileString mFileName;
    std::int32_t mBufferSize;
    std::string mEncryptKey;
    managedDocument* mDocument = nullptr;
    ReadingContext mReadingContext;
    bool mLibraryRead = false;
    std::int32_t mVersion = -1;
};
