#include "source/Platform/PlanPlatforms.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/Plan/basePlan.h"
#include "source/Platform/Platform.h"
#include "source/Platform/PlatformFloorPlan.h"

namespace plan_platforms {

constexpr const char* kSourcePath = "source/Platform/PlanPlatforms.cpp";

void reportAssertion(int line, const char* text)
{
    error::MessagingSystem::control().notifyAssert(kSourcePath, line, -1, text);
}

} // namespace plan_platforms

void PlanPlatforms::addPlatform(const std::shared_ptr<Platform>& platform, long index)
{
    if (platform == nullptr || !platform->isNotContained())
        plan_platforms::reportAssertion(__LINE__, "plat != NULL && plat->isNotContained()");
    if (platform == nullptr)
        return;
    if (platform->getSequence() != -1) {
        // Already in a list: the list and the platform stay as they are, so that a container's plan remains
        // the plan whose list holds it.
        plan_platforms::reportAssertion(__LINE__, "plat->getSequence() == -1");
        return;
    }
    const long added = index < 0 ? append(platform) : platforms.insertObjectAt(platform, index);
    if (added >= 0)
        platform->setBasePlanPtr(&plan);
}

long PlanPlatforms::append(const std::shared_ptr<Platform>& platform)
{
    const long slot = platforms.getFirstFree();
    platforms.setAt(slot, platform);
    platform->setSequence(slot);
    return slot;
}

long PlanPlatforms::removePlatform(const std::shared_ptr<Platform>& platform)
{
    if (platform == nullptr)
        return -1;
    if (!platform->isNotContained())
        plan_platforms::reportAssertion(__LINE__, "plat->isNotContained()");
    const long slot = platform->getSequence();
    const long removed = platforms.getAt(slot) == platform ? clearAt(slot) : -1;
    if (removed >= 0 && platform->getPlatformPlan() != asPlatformFloorPlan(&plan))
        plan_platforms::reportAssertion(__LINE__, "plat->getPlatformPlan() == this");
    platform->setBasePlanPtr(nullptr);
    return removed;
}

long PlanPlatforms::clearAt(long index)
{
    if (index < 0 || index >= platforms.getCount())
        return -1;
    if (std::shared_ptr<Platform> held = platforms.getAt(index)) {
        held->setSequence(-1);
        platforms.setAt(index, nullptr);
    }
    return index;
}
