#include "ZKCommon/IO/pictIOStream.h"

#include "ZKCommon/IO/pictIO.h"

#include <algorithm>

namespace pict_io_stream_detail {

constexpr unsigned headerSize = sizeof(objectHeader);
constexpr unsigned maxRecordBody = pictIO::maxRecordLength - headerSize;

objectHeader* headerOf(pictIO* io)
{
    return reinterpret_cast<objectHeader*>(io->getBuffer());
}

char* bodyOf(pictIO* io)
{
    return io->getBuffer() + headerSize;
}

unsigned bodySize(const objectHeader* header)
{
    return header->length > static_cast<int>(headerSize) ? static_cast<unsigned>(header->length) - headerSize : 0;
}

} // namespace pict_io_stream_detail

pictIOStream::pictIOStream(pictIO* io, objectHeader* header, void* data, unsigned size, int version,
                           baseIOStream::direction streamDirection)
    : buffIOStream(data, std::min(size, pict_io_stream_detail::maxRecordBody), version, streamDirection), mIO(io),
      mHeader(header)
{
    setManagedDocumentPtr(io->getManagedDocumentPtr(), false);
    setReadingContext(io->getReadingContext());
    setReadingLibrary(io->isLibraryRead());
}

void pictIOStream::setVersion(int version)
{
    buffIOStream::setVersion(version);
    mIO->setVersion(version);
}

bool pictIOStream::isBuffered() const
{
    return true;
}

bool pictIOStream::hasObjectLengths() const
{
    return false;
}

unsigned pictIOStream::remainingBytes()
{
    if (mDataEnded)
        return 0;
    return buffIOStream::remainingBytes() + static_cast<unsigned>(mIO->unreadBytes());
}

void pictIOStream::moveToContinuation()
{
    short length = 0;
    const objectHeader* next = mIO->readnext(length, false);
    if (next == nullptr || next->type != pictIO::continuationType) {
        if (next != nullptr)
            mIO->pushBack();
        mDataEnded = true;
        throw endOfData;
    }
    mHeader = pict_io_stream_detail::headerOf(mIO);
    rebind(pict_io_stream_detail::bodyOf(mIO), pict_io_stream_detail::bodySize(mHeader));
}

unsigned pictIOStream::skip(unsigned count)
{
    for (unsigned index = 0; index < count; ++index) {
        if (getPosition() == size())
            moveToContinuation();
        buffIOStream::skip(1);
    }
    return count;
}

unsigned pictIOStream::readBytes(void* destination, unsigned count)
{
    if (size() - getPosition() < count)
        moveToContinuation();
    return buffIOStream::readBytes(destination, count);
}

void pictIOStream::writePiece()
{
    const int length = static_cast<int>(getPosition() + pict_io_stream_detail::headerSize);
    mHeader->length = static_cast<std::int16_t>(length);
    if (mIO->writeBuffer(length) != length)
        throw writeFailed;
}

unsigned pictIOStream::writeBytes(const void* source, unsigned count)
{
    if (count > size())
        throw writeFailed;
    if (size() - getPosition() < count) {
        writePiece();
        mHeader->type = pictIO::continuationType;
        setPosition(0);
    }
    return buffIOStream::writeBytes(source, count);
}

void pictIOStream::finishRecord()
{
    writePiece();
}

pictIOStreamIn::pictIOStreamIn(pictIO* io, int version)
    : pictIOStream(io, pict_io_stream_detail::headerOf(io), pict_io_stream_detail::bodyOf(io),
                   pict_io_stream_detail::bodySize(pict_io_stream_detail::headerOf(io)), version, in)
{
}
