// scheduleInfo: an object's schedule number and its stored form.

#include "ZKModel/Schedule/scheduleInfo.h"

#include <string>

#include "ZKCommon/IO/baseIOStream.h"

namespace schedule_info_detail {

// Streams up to this version carry a dropped text after the number.
constexpr int kLastVersionWithText = 604;

} // namespace schedule_info_detail

void scheduleInfo::setScheduleNo(int number)
{
    mScheduleNo = number;
    mHasNumber = number != kNoNumber;
}

baseIOStream& scheduleInfo::read(baseIOStream& stream)
{
    std::int32_t number = kNoNumber;
    stream >> number;
    if (stream.getVersion() <= schedule_info_detail::kLastVersionWithText) {
        std::string dropped;
        stream.readString(dropped);
    }
    setScheduleNo(number);
    return stream;
}

baseIOStream& scheduleInfo::write(baseIOStream& stream) const
{
    stream << mScheduleNo;
    return stream;
}
