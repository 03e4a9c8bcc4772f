// The distributed object's prototype in the plan and the scene: plan membership and the other parts that are
// forwarded to the prototype, the faces of every placement, and exploding into independent objects.

#include <memory>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKCommon/Window/DialogFactories.h"
#include "ZKModel/Defaults/TrelmDefaultAssociatedData.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Distributed/DistributedObject.h"
#include "ZKModel/Distributed/DistributedObjectChild.h"
#include "ZKModel/Interfaces/SymbolOwner.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Plan/basePlan.h"

namespace distributed_object_plan_detail {

constexpr const char* kSource = "DistributedObject";
constexpr int kNoPlanLine = 470;

// The part of the prototype the caller asks for; null without a prototype or when it has no such part.
template <class Part>
Part* partOf(lobject* prototype)
{
    return dynamic_cast<Part*>(prototype);
}

} // namespace distributed_object_plan_detail

void DistributedObject::make3DFaces(Build3D& builder)
{
    auto* const faces = dynamic_cast<FaceObject*>(getChildObject());
    if (faces == nullptr)
        return;
    lobject& prototype = *getChildObject();
    std::vector<distributedObjectTransform> placements;
    calculateTransforms(placements);
    for (const distributedObjectTransform& placement : placements) {
        const location home = prototype.getCenter();
        placeCopy(prototype, placement);
        faces->make3DFaces(builder);
        if (placement.reflected)
            prototype.vreflect(prototype.getObjectPVector());
        prototype.rotateAboutCenter(-placement.angle);
        prototype.move2D(vector(prototype.getCenter(), home));
    }
}

std::vector<lobject*> DistributedObject::explodeObject(const TrelmView&)
{
    namespace detail = distributed_object_plan_detail;
    std::vector<lobject*> exploded;
    lobject* const prototype = getChildObject();
    basePlan* const plan = prototype != nullptr ? prototype->getBasePlanPtr() : nullptr;
    if (plan == nullptr) {
        error::assertionFailed(detail::kSource, detail::kNoPlanLine, "bPlan != NULL");
        return exploded;
    }
    TrelmDefaultAssociatedData none;
    const AssociatedData* const planData = plan->getAssociatedData();
    const AssociatedData& data = planData != nullptr ? *planData : none;
    std::vector<distributedObjectTransform> placements;
    calculateTransforms(placements);
    for (const distributedObjectTransform& placement : placements) {
        std::unique_ptr<lobject> copy(prototype->makeCopy());
        if (!copy)
            continue;
        placeCopy(*copy, placement);
        copy->placeInPlan(*plan, data, plan);
        if (auto* const child = dynamic_cast<DistributedObjectChild*>(copy.get()))
            child->setDistributedOwnerLink(nullptr);
        exploded.push_back(copy.release());
    }
    return exploded;
}

// ---- Plan membership and forwarded parts

void DistributedObject::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    if (lobject* const prototype = getChildObject()) {
        prototype->placeInPlan(plan, data, from);
        prototype->removeFromPlanList();
    }
}

bool DistributedObject::hasBasePlanPtr() const
{
    const lobject* const prototype = getChildObject();
    return prototype != nullptr && prototype->hasBasePlanPtr();
}

basePlan* DistributedObject::getBasePlanPtr() const
{
    const lobject* const prototype = getChildObject();
    return prototype != nullptr ? prototype->getBasePlanPtr() : nullptr;
}

void DistributedObject::setBasePlanPtrImpl(basePlan* plan)
{
    if (lobject* const prototype = getChildObject())
        prototype->setBasePlanPtrDoNotManage(plan);
}

void DistributedObject::removeFromPlanList()
{
    if (lobject* const prototype = getChildObject())
        prototype->removeFromPlanList();
}

void DistributedObject::unManage()
{
    if (auto* const managed = distributed_object_plan_detail::partOf<ManagedObject>(getChildObject()))
        managed->unManage();
}

void DistributedObject::prepForLibrary()
{
    if (auto* const item = distributed_object_plan_detail::partOf<LibraryObject>(getChildObject()))
        item->prepForLibrary();
}

void DistributedObject::generateSymbolData(SymbolData* data, libElement* owner)
{
    if (auto* const symbols = distributed_object_plan_detail::partOf<SymbolOwner>(getChildObject()))
        symbols->generateSymbolData(data, owner);
}

bool DistributedObject::hasDataOwner() const
{
    const auto* const symbols = distributed_object_plan_detail::partOf<SymbolOwner>(getChildObject());
    return symbols != nullptr && symbols->hasDataOwner();
}

void DistributedObject::setDataOwner(const libElement* owner)
{
    if (auto* const symbols = distributed_object_plan_detail::partOf<SymbolOwner>(getChildObject()))
        symbols->setDataOwner(owner);
}

void DistributedObject::blockSearchObject(short* found, int count, short bits)
{
    if (auto* const parent = distributed_object_plan_detail::partOf<ParentObject>(getChildObject()))
        parent->blockSearchObject(found, count, bits);
}

int DistributedObject::doPropertiesDialog(Edit& edit, coreWindow* parent)
{
    lobject* const prototype = getChildObject();
    if (prototype == nullptr)
        return 0;
    return DoPropertiesDialog::getFactory().doDialog(*prototype, &edit, parent);
}

void DistributedObject::loadMatData(materialList& list)
{
    lobject* const prototype = getChildObject();
    if (prototype == nullptr)
        return;
    const int copies = calculateNumObjects();
    for (int copy = 0; copy < copies; ++copy)
        prototype->loadMatData(list);
}
