#include "ZKCommon/IO/buffIOStream.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "platform/Blowfish/blowFish.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

buffIOStream::buffIOStream(void* data, unsigned size, int version, baseIOStream::direction streamDirection)
    : baseIOStream(version, streamDirection), mSize(size), mData(static_cast<unsigned char*>(data))
{
}

buffIOStream::~buffIOStream() = default;

bool buffIOStream::isBuffered() const
{
    return true;
}

void buffIOStream::rebind(void* data, unsigned size)
{
    mData = static_cast<unsigned char*>(data);
    mSize = size;
    mPosition = 0;
}

bool buffIOStream::fits(unsigned count) const
{
    return std::uint64_t{mPosition} + count <= mSize;
}

unsigned buffIOStream::skip(unsigned count)
{
    if (!fits(count))
        throw endOfData;
    mPosition += count;
    return count;
}

unsigned buffIOStream::size()
{
    return mSize;
}

void buffIOStream::setPosition(unsigned position)
{
    mPosition = std::min(position, mSize);
}

unsigned buffIOStream::getPosition()
{
    return mPosition;
}

unsigned buffIOStream::readBytes(void* destination, unsigned count)
{
    if (!fits(count))
        throw endOfData;
    if (count > 0)
        std::memcpy(destination, mData + mPosition, count);
    mPosition += count;
    return count;
}

unsigned buffIOStream::writeBytes(const void* source, unsigned count)
{
    if (!fits(count))
        throw writeFailed;
    if (count > 0)
        std::memcpy(mData + mPosition, source, count);
    mPosition += count;
    return count;
}

void buffIOStream::encryptBuffer(const std::string& key)
{
    const blowFish cipher(key);
    const std::vector<unsigned char> written(mData, mData + mPosition);
    std::vector<unsigned char> encryptedData;
    cipher.encode(written, encryptedData);
    if (encryptedData.size() > mSize) {
        error::assertionFailed(__FILE__, __LINE__, "encryptedData.size() <= length");
        return;
    }
    std::copy(encryptedData.begin(), encryptedData.end(), mData);
    mPosition = static_cast<std::uint32_t>(encryptedData.size());
}

void buffIOStream::decryptBuffer(const std::string& key)
{
    const blowFish cipher(key);
    const std::vector<unsigned char> block(mData, mData + mSize);
    std::vector<unsigned char> plain;
    cipher.decode(block, plain);
    std::copy(plain.begin(), plain.end(), mData);
}
