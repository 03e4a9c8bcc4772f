#include "ZKModel/Plan/CadPlanOwner.h"

#include <algorithm>
#include <stdexcept>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKCommon/IO/StoredCount.h"

namespace cad_plan_owner_detail {

constexpr const char* kSource = "Plan/CadPlanOwner";
constexpr unsigned kEmptyPlanLine = 16;
constexpr unsigned kOwnedPlanLine = 17;
// An entry is at least its presence byte.
constexpr std::int64_t kSmallestEntry = 1;

} // namespace cad_plan_owner_detail

void CadPlanOwner::CadPlanInserter::operator()(cadPlan* plan) const
{
    if (plan != nullptr)
        mOwner->addCadPlan(std::unique_ptr<cadPlan>(plan), false);
}

cadPlan& CadPlanOwner::addCadPlan(std::unique_ptr<cadPlan> plan, bool flag)
{
    namespace d = cad_plan_owner_detail;
    if (!plan)
        NullPointerRaiser::Throw("cp.get()", d::kSource, d::kEmptyPlanLine);
    if (plan->getOwner() != nullptr)
        StdRaiser<std::runtime_error>::Throw("cp->getOwner() == NULL", d::kSource, d::kOwnedPlanLine);
    plan->mOwner = this;
    return insertCadPlan(std::move(plan), flag);
}

std::optional<cadPlan*> CadPlanOwner::findInList(const std::vector<cadPlan*>& plans, std::int32_t id)
{
    for (cadPlan* item : plans)
        if (item->getCadPlanID() == id)
            return item;
    return std::nullopt;
}

cadPlan& CadPlanOwner::appendToList(std::vector<cadPlan*>& plans, std::unique_ptr<cadPlan> item, bool assignID,
                                    const char* source)
{
    if (!item)
        NullPointerRaiser::Throw("addItem.get()", source, __LINE__);
    if (assignID)
        item->setCadPlanID(mAvailableCadPlanID++);
    plans.push_back(item.get());
    return *item.release();
}

std::unique_ptr<cadPlan> CadPlanOwner::takeFromList(std::vector<cadPlan*>& plans, cadPlan& item)
{
    auto const found = std::find(plans.begin(), plans.end(), &item);
    if (found == plans.end())
        return nullptr;
    plans.erase(found);
    return std::unique_ptr<cadPlan>(&item);
}

void CadPlanOwner::deleteList(std::vector<cadPlan*>& plans)
{
    std::vector<cadPlan*> held;
    held.swap(plans);
    for (cadPlan* item : held)
        delete item;
}

std::unique_ptr<cadPlan> CadPlanOwner::removeCadPlanFromOwner(cadPlan& plan)
{
    CadPlanOwner* const owner = plan.getOwner();
    if (owner == nullptr)
        return nullptr;
    std::unique_ptr<cadPlan> taken = owner->extractCadPlan(plan);
    plan.mOwner = nullptr;
    return taken;
}

void CadPlanOwner::readAvailableCadPlanID(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithAvailableID)
        stream >> mAvailableCadPlanID;
}

std::vector<cadPlan*> CadPlanOwner::plansToWrite(bool forUndo)
{
    std::vector<cadPlan*> plans;
    for (cadPlan* plan : getCadPlans())
        if (forUndo || plan->getSaveFlag())
            plans.push_back(plan);
    return plans;
}

baseIOStream& CadPlanOwner::write(baseIOStream& stream)
{
    const std::vector<cadPlan*> plans = plansToWrite(stream.isForUndo());
    stream << mAvailableCadPlanID << static_cast<std::int32_t>(plans.size());
    for (cadPlan* plan : plans) {
        const std::optional<cadPlan*> found = findCadPlan(plan->getCadPlanID());
        const bool present = found.has_value() && *found != nullptr;
        stream << static_cast<std::uint8_t>(present ? 1 : 0);
        if (present)
            (*found)->writeObject(stream, true);
    }
    return stream;
}

baseIOStream& CadPlanOwner::read(baseIOStream& stream)
{
    readAvailableCadPlanID(stream);
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, cad_plan_owner_detail::kSmallestEntry);
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t present = 0;
        stream >> present;
        if (present == 0)
            continue;
        if (cadPlan* const plan = StreamableFactory::readObjectAs<cadPlan>(stream, true))
            addCadPlan(std::unique_ptr<cadPlan>(plan), false);
    }
    return stream;
}
