// Plan operations of lobject that reach beyond the object itself: making a plan object from a library object
// and passing 3-D invalidation on to the object's children.

#include <memory>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/ChildObject.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Plan/basePlan.h"

// The copy lands with its reference location at `at` and is placed unless noPlace is set; its units are
// resolved. postPlaceFromLibrary runs whenever prePlaceFromLibrary accepted the plan, also when no copy was
// made.
lobject* lobject::makePlanObjectFromLibrary(const AssociatedData& data, basePlan& plan, location& at,
                                            bool alreadyMetric, bool noPlace) const
{
    if (!prePlaceFromLibrary(plan))
        return nullptr;
    lobject* const copy = placeCopyInPlan(data, plan, at, true, noPlace);
    if (copy != nullptr)
        copy->resolveUnits(alreadyMetric, false);
    postPlaceFromLibrary(plan);
    return copy;
}

// Only invalidation travels down: a valid object says nothing about its children.
void lobject::setValid3D(bool valid)
{
    if (valid)
        return;
    std::vector<ChildObject*> children;
    getChildObjects(children);
    for (ChildObject* child : children)
        if (auto* const validateable = dynamic_cast<ValidateableInterface*>(child))
            validateable->setValid3D(false);
}
