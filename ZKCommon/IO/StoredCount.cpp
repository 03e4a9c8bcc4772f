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

void checkDataLeft(baseIOStream& stream)
{
    if (stream.remainingBytes() == 0)
        throw baseIOStream::endOfData;
}

} // namespace stored_count
