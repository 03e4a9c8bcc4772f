#pragma once
// regKeyStream: a stream over one binary value of the settings store, limited to 16300 bytes. A reading stream
// copies the value when it is made; a writing stream collects the value in its buffer and stores it when it is
// destroyed. A value starts with the 32-bit stream version that wrote it (1829); a value from a newer version
// is not read.
//
// Stored value: version (int32, 1829) | the data in the stream encoding.

#include "ZKCommon/IO/buffIOStream.h"
#include "ZKCommon/Preferences/SettingsStore.h"

#include <string>

class regKeyStream : public buffIOStream
{
public:
    // The largest value the stream reads or stores, version included.
    static constexpr unsigned bufferSize = 16300;

    // A null key is reported (internal error 314002874) and gives a stream with nothing to read. Reading a
    // stored value shorter than the 4-byte version throws baseIOStream::endOfData.
    regKeyStream(HKEY key, const std::string& valueName, baseIOStream::direction direction);
    // A writing stream stores its bytes up to the current position as the value. It stores nothing, and
    // reports internal error 314002874, when it has no key, nothing was written, a write did not fit, it is
    // destroyed by an exception thrown while it was being written, or the store failed. Never throws.
    ~regKeyStream() override;

    // The value was read, fits the buffer and is not from a newer version. Asking a writing stream is
    // reported as an assertion (and answers false).
    bool isReadGood() const;

    // A write that does not fit the buffer stores nothing and returns 0 instead of throwing; the stream then
    // stays failed, so that no value with a gap in it is stored.
    unsigned writeBytes(const void* source, unsigned count) override;

private:
    void readValue();
    void storeValue() noexcept;
    void reportStoreFailure() const noexcept;

    HKEY mKey;
    std::string mValueName;
    unsigned char mBuffer[bufferSize];
    bool mReadGood = false;
    bool mWritten = false;
    bool mOverflowed = false;
    // Exceptions in flight when the stream was made: more at destruction means the writer did not finish.
    int mExceptionsAtStart;
};
