#include "ZKCommon/IO/memoryBufferIOStream.h"

#include "ZKCommon/IO/ByteVectorAccess.h"

memoryBufferIOStream::memoryBufferIOStream(int version, baseIOStream::direction streamDirection,
                                           unsigned initialCapacity)
    : baseIOStream(version, streamDirection)
{
    mData.reserve(initialCapacity);
}

memoryBufferIOStream::~memoryBufferIOStream() = default;

bool memoryBufferIOStream::isBuffered() const
{
    return true;
}

unsigned memoryBufferIOStream::skip(unsigned count)
{
    byte_vector_access::skip(mData, mPosition, count);
    return count;
}

unsigned memoryBufferIOStream::size()
{
    return static_cast<unsigned>(mData.size());
}

void memoryBufferIOStream::setPosition(unsigned position)
{
    mPosition = position;
    if (position > size())
        throw endOfData;
}

unsigned memoryBufferIOStream::getPosition()
{
    return mPosition;
}

unsigned memoryBufferIOStream::readBytes(void* destination, unsigned count)
{
    byte_vector_access::read(mData, mPosition, destination, count);
    return count;
}

unsigned memoryBufferIOStream::writeBytes(const void* source, unsigned count)
{
    byte_vector_access::write(mData, mPosition, source, count);
    return count;
}

void memoryBufferIOStream::setBuffer(const void* data, unsigned size)
{
    if (data == nullptr)
        return;
    mPosition = 0;
    mData.clear();
    writeBytes(data, size);
    mPosition = 0;
}

void memoryBufferIOStream::getBuffer(void* destination)
{
    if (destination == nullptr)
        return;
    std::uint32_t const kept = mPosition;
    mPosition = 0;
    readBytes(destination, size());
    mPosition = kept;
}
