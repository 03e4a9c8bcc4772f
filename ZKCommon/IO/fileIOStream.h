#pragma once
// fileIOStream: a stream over a file (plan and layout files, auto-save and backup copies, exported data).
//
// A file that fileLock::isFileLocked reports as locked is not opened, and neither is one that cannot be
// opened in the stream's mode: such a stream answers false to isOpen and throws notOpen from every transfer.
// Writing truncates the file; reading and writing together needs an existing file. A stream made with
// commit flushes the file to the disk (fflush and fsync) before it closes it.
// The stream reads and writes through its own 32768-byte buffer with the unlocked standard transfers, so it
// must not be shared between threads. Written bytes first gather in a window in memory (up to about a
// megabyte) that reaches the file in one write: a record's length, written after its data, is set in the
// window, without a seek on the file.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <cstdio>
#include <vector>

#include <sys/types.h>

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
    // Flushes (and with commit syncs) and closes the file; the stream is then not open. A failure of any
    // of these throws writeFailed: a full disk often shows only here.
    void finish() override;

private:
    void open(baseIOStream::direction streamDirection);
    // The open file; throws notOpen when there is none.
    std::FILE* file() const;
    void close();

    // Writes the window to the file, which then stands at the window's cursor.
    void flushWindow();
    bool isInWindow(unsigned position) const;

    fileString mPath;
    std::FILE* mFile = nullptr;
    std::vector<char> mBuffer;
    bool mCommit;
    // The written bytes not yet in the file: they belong at mWindowStart, where the file stands meanwhile.
    std::vector<char> mWindow;
    off_t mWindowStart = 0;
    std::size_t mWindowCursor = 0;
};
