#include "source/EventSlottable.h"

EventSlottable::~EventSlottable()
{
    disconnectAll();
}

void EventSlottable::disconnectAll()
{
    // Newest first, as the connections were stacked.
    while (!mDisconnections.empty()) {
        std::function<void()> const disconnect = std::move(mDisconnections.back());
        mDisconnections.pop_back();
        disconnect();
    }
}
