#include "ZKCommon/IO/StoredCount.h"

#include "ZKCommon/IO/baseIOStream.h"

namespace stored_count {

void checkStoredCount(baseIOStream& stream, std::int64_t count, std::size_t bytesPerEntry)
{
    if (count < 0)
        throw baseIOStream::badFormat;
    if (static_cast<std::uint64_t>(count) * bytesPerEntry > stream.remainingBytes())
        throw baseIOStream::badFormat;
}

void checkDataLeft(baseIOStream& stream)
{
    if (stream.remainingBytes() == 0)
        throw baseIOStream::endOfData;
}

} // namespace stored_count
