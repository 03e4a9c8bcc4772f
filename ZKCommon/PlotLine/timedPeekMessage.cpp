#include "ZKCommon/PlotLine/timedPeekMessage.h"

#include <chrono>
#include <utility>

std::uint32_t timedPeekMessage::systemTicks()
{
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

timedPeekMessage::timedPeekMessage() : timedPeekMessage(100, 20)
{
}

timedPeekMessage::timedPeekMessage(std::uint32_t interval, int count, PendingInput* input, TickSource ticks)
    : peekMessage(static_cast<std::uint32_t>(count < 0 ? 0 : count), input),
      mTicks(std::move(ticks)),
      mLastCheck(mTicks()),
      mInterval(interval)
{
}

timedPeekMessage::~timedPeekMessage() = default;

bool timedPeekMessage::timedCheck() const
{
    const std::uint32_t now = mTicks();
    if (now >= mLastCheck && now - mLastCheck <= mInterval)
        return false;
    mLastCheck = now;
    return check();
}
