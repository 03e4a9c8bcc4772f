#include "ZKCommon/Error/MessageSuppression.h"

#include <mutex>
#include <set>

namespace message_suppression_detail {

struct Registry
{
    std::mutex mutex;
    std::set<const error::MessageSuppressor*> suppressors;
};

Registry& registry()
{
    // Never destroyed: suppressors of static objects may outlive every other static.
    static Registry* const theRegistry = new Registry;
    return *theRegistry;
}

} // namespace message_suppression_detail

namespace error {

void MessageSuppressor::enforce()
{
    auto& registry = message_suppression_detail::registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.suppressors.insert(this);
}

MessageSuppressor::~MessageSuppressor()
{
    withdraw();
}

void MessageSuppressor::withdraw()
{
    auto& registry = message_suppression_detail::registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.suppressors.erase(this);
}

bool MessageSuppressor::isMessageSuppressed(long id)
{
    auto& registry = message_suppression_detail::registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    for (const MessageSuppressor* suppressor : registry.suppressors)
        if (suppressor->shouldSuppressMessage(id))
            return true;
    return false;
}

SpecificMessageSuppressor::SpecificMessageSuppressor(long id) : mId(id)
{
    enforce();
}

SpecificMessageSuppressor::~SpecificMessageSuppressor()
{
    withdraw();
}

bool SpecificMessageSuppressor::shouldSuppressMessage(long id) const
{
    return id == mId;
}

SuppressErrorOptional::SuppressErrorOptional(long id, bool enable)
    : mSuppressor(enable ? std::make_unique<SpecificMessageSuppressor>(id) : nullptr)
{
}

} // namespace error
