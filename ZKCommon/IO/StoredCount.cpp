#include "ZKCommon/IO/StoredCount.h"

#include "ZKCommon/IO/baseIOStream.h"

namespace stored_count {

void checkStoredCount(baseIOStream& stream, std::int64_t count, std::size_t bytesPerEntry)
{
    if (count < 0)
        throw baseIOStream::badFormat;
    if (stream.isBuffered())
        return;
    const std::uint64_t total = stream.size();
    const std::uint64_t position = stream.getPosition();
    const std::uint64_t remaining = total > position ? total - position : 0;
    if (static_cast<std::uint64_t>(count) * bytesPerEntry > remaining)
        throw baseIOStream::badFormat;
}

} // namespace stored_count
