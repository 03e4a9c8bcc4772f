#pragma once
// scheduleInfo: what a schedulable object keeps about its schedule: its row number (-1: none), whether it has
// one, and whether the object's cached schedule data is still valid.
//
// Stream form: the number as int32. Streams of version 604 or older follow it with one text (int32 length L,
// L bytes, a zero byte) that is read and dropped. The has-number flag is not stored; it follows the number.

#include <cstdint>

class baseIOStream;

class scheduleInfo
{
public:
    static constexpr std::int32_t kNoNumber = -1;

    std::int32_t getScheduleNo() const { return mScheduleNo; }
    // Sets the number; the object has a number unless it is -1.
    void setScheduleNo(int number);
    bool hasScheduleNo() const { return mHasNumber; }

    // Whether the object's cached schedule data (its cell texts) may be used; an object that changes
    // clears it.
    bool isCacheValid() const { return mCacheValid; }
    void setCacheValid(bool valid) { mCacheValid = valid; }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    std::int32_t mScheduleNo = kNoNumber;
    bool mHasNumber = false;
    bool mCacheValid = false;
};
