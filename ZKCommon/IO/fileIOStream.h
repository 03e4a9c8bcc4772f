#pragma once
// fileIOStream: a stream over a file (plan and layout files, auto-save and backup copies, exported data).
//
// A file that fileLock::isFileLocked reports as locked is not opened, and neither is one that cannot be
// opened in the stream's mode: such a stream answers false to isOpen and throws notOpen from every transfer.
// Writing truncates the file; reading and writing together needs an existing file. A stream made with
// commit flushes the file to the disk (fflush and fsync) before it closes it.
// The stream reads and writes through its own 32768-byte buffer with the unlocked standard transfers, so it
// must not be shared between threads.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <cstdio>
#include <vector>

class fileIOStream : public baseIOStream
{
public:
    fileIOStream(const fileString& path, int version, baseIOStream::direction streamDirection, bool commit);
    ~fileIOStream() override;

    bool hasObjectLengths() const override;
    bool isOpen() const override;
    // A seek that fails throws endOfData; a skip past the end is not noticed until the next read.
    unsigned skip(unsigned count) override;
    unsigned size() override;
    void setPosition(unsigned position) override;
    unsigned getPosition() override;
    // Reports progress after every read of more than 4 bytes.
    unsigned readBytes(void* destination, unsigned count) override;
    unsigned writeBytes(const void* source, unsigned count) override;

private:
    void open(baseIOStream::direction streamDirection);
    // The open file; throws notOpen when there is none.
    std::FILE* file() const;
    void close();

    fileString mPath;
    std::FILE* mFile = nullptr;
    std::vector<char> mBuffer;
    bool mCommit;
};
