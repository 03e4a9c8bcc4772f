// The table of default objects: access, making and clearing.
#include "ZKModel/Defaults/DefaultsOwner.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Interfaces/BasePlanPointerInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Text/MarkerDefaults.h"

namespace defaults_owner_detail {

// The internal error shown when a default is found attached to a floor plan while the defaults are cleared.
constexpr long kDefaultInFloorPlanError = 314003949;

// The order in which makeDefaultObjects makes the kinds before and after the schedules.
constexpr std::int32_t kKindsBeforeSchedules[] = {1, 2, 3, 4, 42, 15, 23, 41, 36, 5, 6, 7, 33, 8, 9, 10, 11, 12, 13, 14, 16};
constexpr std::int32_t kScheduleKinds[] = {17, 18, 19, 20, 21, 22, 30, 31};
constexpr std::int32_t kKindsAfterSchedules[] = {24, 25, 26, 27, 28, 29, 32, 34, 35, 37, 38, 40, 39, 43, 44, 45, 46};

DefaultObjectType kindOfSlot(std::size_t slot)
{
    return static_cast<DefaultObjectType>(slot);
}

void detachFromPlan(DefaultObject& object, bool warnAboutFloorPlan)
{
    auto* const planObject = dynamic_cast<BasePlanPointerInterface*>(&object);
    if (planObject == nullptr || !planObject->hasBasePlanPtr())
        return;
    basePlan* const plan = planObject->getBasePlanPtr();
    if (warnAboutFloorPlan && plan != nullptr && plan->getFloorPlan() != nullptr)
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, kDefaultInFloorPlanError);
    planObject->setBasePlanPtr(nullptr);
}

} // namespace defaults_owner_detail

DefaultsOwner::DefaultsOwner(managedDocument& document) : mDoc(document), gpiDefaultObjects(DefaultNumDefaults)
{
}

DefaultsOwner::~DefaultsOwner()
{
    clearDefaults();
}

void DefaultsOwner::checkTableSize() const
{
    if (gpiDefaultObjects.size() != DefaultNumDefaults)
        error::assertionFailed(__FILE__, __LINE__, "gpiDefaultObjects.size() == DefaultNumDefaults");
}

bool DefaultsOwner::isSlotInTable(DefaultObjectType kind) const
{
    const auto slot = static_cast<std::int32_t>(kind);
    if (slot >= 0 && static_cast<std::size_t>(slot) < gpiDefaultObjects.size())
        return true;
    error::assertionFailed(__FILE__, __LINE__, "kind within the default table");
    return false;
}

DefaultObject* DefaultsOwner::getDefaultObject(DefaultObjectType kind)
{
    checkTableSize();
    if (!isSlotInTable(kind))
        return nullptr;
    const auto slot = static_cast<std::size_t>(kind);
    if (gpiDefaultObjects[slot] == nullptr)
        createDefaultObject(kind);
    return gpiDefaultObjects[slot];
}

const DefaultObject* DefaultsOwner::getDefaultObject(DefaultObjectType kind) const
{
    checkTableSize();
    if (!isSlotInTable(kind))
        return nullptr;
    return gpiDefaultObjects[static_cast<std::size_t>(kind)];
}

void DefaultsOwner::setDefaultObject(DefaultObjectType kind, DefaultObject* object)
{
    checkTableSize();
    std::unique_ptr<DefaultObject> taken(object);
    if (!isSlotInTable(kind) || taken == nullptr)
        return;
    DefaultObject*& slot = gpiDefaultObjects[static_cast<std::size_t>(kind)];
    if (slot == object) {
        taken.release();
        return;
    }
    delete slot;
    slot = taken.release();
}

void DefaultsOwner::forEachDefaultObject(const std::function<void(DefaultObject&)>& function) const
{
    for (DefaultObject* object : gpiDefaultObjects)
        if (object != nullptr)
            function(*object);
}

bool DefaultsOwner::isDefaultSet(DefaultObjectType kind) const
{
    checkTableSize();
    return isSlotInTable(kind) && gpiDefaultObjects[static_cast<std::size_t>(kind)] != nullptr;
}

void DefaultsOwner::makeDefaultSchedules()
{
    for (std::int32_t kind : defaults_owner_detail::kScheduleKinds)
        createDefaultObject(static_cast<DefaultObjectType>(kind));
}

void DefaultsOwner::makeDefaultObjects(bool reset)
{
    if (gpiDefaultObjects.size() > DefaultNumDefaults)
        for (std::size_t slot = DefaultNumDefaults; slot < gpiDefaultObjects.size(); ++slot)
            destroySlot(slot);
    gpiDefaultObjects.resize(DefaultNumDefaults, nullptr);
    if (reset)
        clearDefaults();
    makeAllDefaultObjects();
    for (std::int32_t kind = 1; kind <= kLastSaveableDefaultKind; ++kind)
        createSaveableDefaultObject(static_cast<SaveableDefaultObjectType>(kind));
    for (DefaultObject* object : gpiDefaultObjects)
        if (object != nullptr)
            bringDefaultIntoOrder(*object);
    resolveCurrentAnnotationSet();
    for (std::size_t slot = 0; slot < gpiDefaultObjects.size(); ++slot)
        if (gpiDefaultObjects[slot] != nullptr)
            gpiDefaultObjects[slot]->prepareAsDefault(static_cast<int>(slot));
}

void DefaultsOwner::makeAllDefaultObjects()
{
    for (std::int32_t kind : defaults_owner_detail::kKindsBeforeSchedules)
        createDefaultObject(static_cast<DefaultObjectType>(kind));
    makeDefaultSchedules();
    for (std::int32_t kind : defaults_owner_detail::kKindsAfterSchedules)
        createDefaultObject(static_cast<DefaultObjectType>(kind));
}

void DefaultsOwner::bringDefaultIntoOrder(DefaultObject& object)
{
    defaults_owner_detail::detachFromPlan(object, false);
    auto* const managed = dynamic_cast<ManagedObject*>(&object);
    if (managed == nullptr)
        return;
    if (!managed->isManaged())
        managed->setManager(mDoc);
    if (&managed->getManager() != &mDoc)
        error::assertionFailed(__FILE__, __LINE__, "&mDoc == &mobj->getManager()");
}

void DefaultsOwner::resolveCurrentAnnotationSet()
{
    auto* const defs = dynamic_cast<AnnotationDefaults*>(findCurrent(listOf(SaveableDefaultObjectType::Annotation)));
    if (defs == nullptr)
        NullPointerRaiser::Throw("defs", __FILE__, __LINE__);
    defs->resolveIds(*this);
}

void DefaultsOwner::clearDefaults()
{
    for (std::size_t slot = 0; slot < gpiDefaultObjects.size(); ++slot)
        if (gpiDefaultObjects[slot] != nullptr) {
            defaults_owner_detail::detachFromPlan(*gpiDefaultObjects[slot], true);
            destroySlot(slot);
        }
    mSaveableDefaultObjects.clear();
}

void DefaultsOwner::destroySlot(std::size_t slot)
{
    delete gpiDefaultObjects[slot];
    gpiDefaultObjects[slot] = nullptr;
}

void DefaultsOwner::removeSlot(std::size_t slot)
{
    destroySlot(slot);
    gpiDefaultObjects.erase(gpiDefaultObjects.begin() + static_cast<std::ptrdiff_t>(slot));
}

std::unique_ptr<SaveableDefaultObject> DefaultsOwner::convertLegacyDefault(LegacyDefaultConversion conversion,
                                                                           const DefaultObject& old) const
{
    if (conversion == LegacyDefaultConversion::MarkerSet)
        if (const auto* const marker = dynamic_cast<const Marker*>(&old))
            return std::make_unique<MarkerDefaults>(*marker);
    return nullptr;
}
