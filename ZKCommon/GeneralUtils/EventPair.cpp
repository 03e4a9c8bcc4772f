#include "ZKCommon/GeneralUtils/EventPair.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <exception>
#include <string>
#include <utility>

namespace event_pair_detail {

// Reports an exception that an end action threw. The report itself may throw (a messaging behaviour that
// throws); nothing may leave a destructor, so that is swallowed.
void reportEndActionFailure(const std::string& what) noexcept
{
    try {
        error::assertionFailed(__FILE__, __LINE__, "end action of EventPair threw: " + what);
    } catch (...) {
    }
}

} // namespace event_pair_detail

EventPair::EventPair(const Action& start, Action end) : mEnd(std::move(end))
{
    if (start)
        start();
}

EventPair::~EventPair()
{
    if (!mEnd)
        return;
    try {
        mEnd();
    } catch (const std::exception& failure) {
        event_pair_detail::reportEndActionFailure(failure.what());
    } catch (...) {
        event_pair_detail::reportEndActionFailure("unknown exception");
    }
}
