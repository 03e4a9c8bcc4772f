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

std::int32_t readListRecordCount(baseIOStream& stream)
{
    constexpr int firstVersionWithLongCount = 300;
    if (stream.getVersion() >= firstVersionWithLongCount) {
        std::int32_t count = 0;
        stream >> count;
        return count;
    }
    std::int16_t shortCount = 0;
    stream >> shortCount;
    stream.skip(2);
    return shortCount;
}

} // namespace stored_count
