#include "ZKCommon/IO/Dyn_BuffIOStream.h"

#include "ZKCommon/IO/ByteVectorAccess.h"

#include <algorithm>

Dyn_BuffIOStream::Dyn_BuffIOStream(std::vector<unsigned char>& bytes, int version,
                                   baseIOStream::direction streamDirection)
    : baseIOStream(version, streamDirection), mBytes(bytes)
{
}

Dyn_BuffIOStream::~Dyn_BuffIOStream() = default;

unsigned Dyn_BuffIOStream::skip(unsigned count)
{
    byte_vector_access::skip(mBytes, mPosition, count);
    return count;
}

unsigned Dyn_BuffIOStream::size()
{
    return static_cast<unsigned>(mBytes.size());
}

void Dyn_BuffIOStream::setPosition(unsigned position)
{
    mPosition = std::min(position, size());
}

unsigned Dyn_BuffIOStream::getPosition()
{
    return mPosition;
}

unsigned Dyn_BuffIOStream::readBytes(void* destination, unsigned count)
{
    byte_vector_access::read(mBytes, mPosition, destination, count);
    return count;
}

unsigned Dyn_BuffIOStream::writeBytes(const void* source, unsigned count)
{
    byte_vector_access::write(mBytes, mPosition, source, count);
    return count;
}
