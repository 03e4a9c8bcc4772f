#pragma once
// buffIOStream: a stream over a fixed block of memory that the caller owns (record bodies, registry values).
// It never grows: a write that does not fit throws writeFailed, a read or skip past the end endOfData, and a
// position beyond the end is moved to the end. The stream must not outlive the block.

#include "ZKCommon/IO/baseIOStream.h"

#include <cstdint>
#include <string>

class buffIOStream : public baseIOStream
{
public:
    buffIOStream(void* data, unsigned size, int version, baseIOStream::direction streamDirection);
    ~buffIOStream() override;

    bool isBuffered() const override;
    unsigned skip(unsigned count) override;
    unsigned size() override;
    void setPosition(unsigned position) override;
    unsigned getPosition() override;
    unsigned readBytes(void* destination, unsigned count) override;
    unsigned writeBytes(const void* source, unsigned count) override;

    // Enciphers what was written so far (the block up to the position) with the key, in place: the block then
    // starts with the enciphered bytes and the position is their count. When they would not fit the block,
    // the assertion "encryptedData.size() <= length" is reported and the block is left as it was.
    void encryptBuffer(const std::string& key);
    // Deciphers the whole block with the key and puts the plain bytes at its start; the rest of the block,
    // the position and the length stay as they were, so a reader from position 0 reads the plain data.
    void decryptBuffer(const std::string& key);

protected:
    // Works on another block from now on, at position 0.
    void rebind(void* data, unsigned size);

private:
    // True when count bytes from the position stay within the block.
    bool fits(unsigned count) const;

    std::uint32_t mSize;
    std::uint32_t mPosition = 0;
    unsigned char* mData;
};
