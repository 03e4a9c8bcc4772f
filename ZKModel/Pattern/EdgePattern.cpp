#include "ZKModel/Pattern/EdgePattern.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Containers/StreamReservation.h"

void EdgePattern::setValues(std::int32_t first, std::int32_t second)
{
    mFirstValue = first;
    mSecondValue = second;
}

bool EdgePattern::operator==(const EdgePattern& other) const
{
    return mFirstValue == other.mFirstValue && mSecondValue == other.mSecondValue && mSegments == other.mSegments;
}

baseIOStream& EdgePattern::read(baseIOStream& stream)
{
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t count = 0;
    stream >> first >> second >> count;
    if (count < 0)
        throw baseIOStream::badFormat;
    std::vector<Line3> segments;
    segments.reserve(container_streams::reservationFor(stream, count, Line3::storedSize));
    for (std::int32_t i = 0; i < count; ++i)
        segments.emplace_back().read(stream);
    setValues(first, second);
    mSegments = std::move(segments);
    return stream;
}

baseIOStream& EdgePattern::write(baseIOStream& stream) const
{
    stream << mFirstValue << mSecondValue << static_cast<std::int32_t>(mSegments.size());
    for (const Line3& segment : mSegments)
        segment.write(stream);
    return stream;
}
