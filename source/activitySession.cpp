#include "source/activitySession.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <ctime>

namespace activity_session_detail {

constexpr const char* kSourcePath = "source/activitySession";
constexpr long kRecordTooOldError = 314009374;

std::int64_t now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

void writeTime(baseIOStream& stream, std::int64_t seconds)
{
    stream.writeBytes(&seconds, sizeof(seconds));
}

std::int64_t readTime(baseIOStream& stream)
{
    std::int64_t seconds = 0;
    stream.readBytes(&seconds, sizeof(seconds));
    return seconds;
}

// The stored count, refused when that many records cannot follow in the bytes left.
std::size_t readCount(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    if (count < 0)
        throw baseIOStream::badFormat;
    // A buffered stream may continue in further records, so only a stream that is not buffered knows how
    // much data is left.
    if (!stream.isBuffered()) {
        unsigned const total = stream.size();
        unsigned const left = total - std::min(stream.getPosition(), total);
        if (static_cast<std::uint64_t>(count) * activitySession::kSmallestRecordBytes > left)
            throw baseIOStream::badFormat;
    }
    return static_cast<std::size_t>(count);
}

} // namespace activity_session_detail

activitySession::activitySession()
    : start(activity_session_detail::now()), end(start), status("In Progress")
{
}

baseIOStream& activitySession::write(baseIOStream& stream) const
{
    activity_session_detail::writeTime(stream, start);
    activity_session_detail::writeTime(stream, end);
    stream.writeString(status);
    stream.writeString(note);
    return stream << static_cast<std::uint8_t>(active ? 1 : 0);
}

baseIOStream& activitySession::read(baseIOStream& stream)
{
    if (stream.getVersion() < kFirstVersionWithRecord) {
        error::MessagingSystem::control().internalErrorDisplay(activity_session_detail::kSourcePath, __LINE__,
                                                               activity_session_detail::kRecordTooOldError);
        return stream;
    }
    start = activity_session_detail::readTime(stream);
    end = activity_session_detail::readTime(stream);
    stream.readString(status);
    stream.readString(note);
    if (stream.getVersion() >= kFirstVersionWithActiveByte) {
        std::uint8_t stored = 0;
        stream >> stored;
        active = stored != 0;
    }
    return stream;
}

void activitySession::close(bool stampEnd)
{
    if (stampEnd)
        end = activity_session_detail::now();
    if (end < start)
        start = end;
    active = false;
    status.clear();
}

baseIOStream& activitySessionList::write(baseIOStream& stream) const
{
    auto const count = static_cast<std::int32_t>(mSessions.size());
    stream << count << count;
    for (const activitySession& session : mSessions)
        session.write(stream);
    return stream;
}

baseIOStream& activitySessionList::read(baseIOStream& stream)
{
    mSessions.clear();
    if (stream.getVersion() < kFirstVersionWithCount)
        return stream;
    std::size_t count = activity_session_detail::readCount(stream);
    if (stream.getVersion() >= kFirstVersionWithSecondCount)
        count = activity_session_detail::readCount(stream);
    resize(count);
    for (activitySession& session : mSessions)
        session.read(stream);
    return stream;
}

void activitySessionList::closeOpenSessions(bool stampEnd)
{
    for (activitySession& session : mSessions)
        if (session.active)
            session.close(stampEnd);
}
