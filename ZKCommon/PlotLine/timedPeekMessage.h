#pragma once
// timedPeekMessage: a peekMessage that looks at the pending input at most once per interval. The tick
// counter is a 32-bit millisecond count that wraps; when it has wrapped since the last check, the next
// check looks at once.

#include <cstdint>
#include <functional>

#include "ZKCommon/GeneralUtils/peekMessage.h"

class timedPeekMessage : public peekMessage
{
public:
    using TickSource = std::function<std::uint32_t()>;

    // Milliseconds of the steady clock, reduced to 32 bits.
    static std::uint32_t systemTicks();

    timedPeekMessage();
    timedPeekMessage(std::uint32_t interval, int count, PendingInput* input = nullptr,
                     TickSource ticks = &timedPeekMessage::systemTicks);
    ~timedPeekMessage() override;

    // False without looking while the interval has not passed since the last check; otherwise the last
    // check time becomes now and the answer is check().
    bool timedCheck() const;

private:
    TickSource mTicks;
    mutable std::uint32_t mLastCheck;
    std::uint32_t mInterval;
};
