#pragma once
// activitySession: one working period on a plan, kept in the plan information's session list: start and end
// (seconds since 1 January 1970 UTC), a status text, a note and whether the session is still open.
//
// Record stream form: start, end (int64 each), status, note (strings) from version 925 on; then the active
// byte, written always and read from version 1050 on (older records stay active).
//
// List stream form: int32 count, int32 count again, then the records. Versions 925 to 957 hold the first
// count only; older ones no count at all. A count that cannot fit in the bytes left is a format error.

#include <cstdint>
#include <string>
#include <vector>

class baseIOStream;

class activitySession
{
public:
    static constexpr int kFirstVersionWithRecord = 925;
    static constexpr int kFirstVersionWithActiveByte = 1050;
    // The fewest bytes a record takes: two times, two empty strings and the active byte.
    static constexpr unsigned kSmallestRecordBytes = 8 + 8 + 5 + 5;

    // An open session that starts and ends now.
    activitySession();

    baseIOStream& write(baseIOStream& stream) const;
    // A stream older than the record is reported as an internal error; the record keeps its defaults.
    baseIOStream& read(baseIOStream& stream);

    // Ends an open session: with stampEnd the end becomes now; an end before the start moves the start to
    // it; the session is no longer active and its status is cleared.
    void close(bool stampEnd);

    std::int64_t start;
    std::int64_t end;
    std::string status;
    std::string note;
    bool active = true;
};

class activitySessionList
{
public:
    static constexpr int kFirstVersionWithCount = activitySession::kFirstVersionWithRecord;
    static constexpr int kFirstVersionWithSecondCount = 958;

    baseIOStream& write(baseIOStream& stream) const;
    baseIOStream& read(baseIOStream& stream);
    // Shortens the list to n records or appends open sessions up to n.
    void resize(std::size_t n) { mSessions.resize(n); }
    // Ends every active session (see activitySession::close).
    void closeOpenSessions(bool stampEnd);

    std::vector<activitySession>& sessions() { return mSessions; }
    const std::vector<activitySession>& sessions() const { return mSessions; }

private:
    std::vector<activitySession> mSessions;
};
