#pragma once
// memoryBufferIOStream: a stream that owns a growing byte buffer, filled from and copied to the caller's
// memory (copy-and-paste payloads, in-memory copies of a document). A write past the end grows the buffer
// (new bytes zero); a position beyond the end is kept but throws endOfData.

#include "ZKCommon/IO/baseIOStream.h"

#include <cstdint>
#include <vector>

class memoryBufferIOStream : public baseIOStream
{
public:
    // The buffer starts empty with room for initialCapacity bytes.
    memoryBufferIOStream(int version, baseIOStream::direction streamDirection, unsigned initialCapacity);
    ~memoryBufferIOStream() override;

    bool isBuffered() const override;
    unsigned skip(unsigned count) override;
    unsigned size() override;
    // Moves to position, then throws endOfData when it lies beyond the end (the position stays there, so a
    // following write fills the gap with zeros).
    void setPosition(unsigned position) override;
    unsigned getPosition() override;
    unsigned readBytes(void* destination, unsigned count) override;
    unsigned writeBytes(const void* source, unsigned count) override;

    // Replaces the buffer with size bytes of data, at position 0; nothing when data is null.
    void setBuffer(const void* data, unsigned size);
    // Copies the whole buffer (size() bytes) to destination, keeping the position; nothing when destination
    // is null.
    void getBuffer(void* destination);

private:
    std::uint32_t mPosition = 0;
    std::vector<unsigned char> mData;
};
