#include "source/PlanDefaultsOwner.h"

#include "ZKModel/Defaults/AnnotationDefaults.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/Arrow/ArrowDefaults.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Text/CalloutDefaults.h"
#include "ZKModel/Text/MarkerDefaults.h"
#include "ZKModel/Text/SimpleTextDefaults.h"
#include "source/Room/Room.h"

#include <memory>

namespace plan_defaults_owner {

// The first set of a saveable kind; null for the kinds the program has no set class for yet.
std::unique_ptr<SaveableDefaultObject> newSaveableSet(SaveableDefaultObjectType kind)
{
    switch (kind) {
    case SaveableDefaultObjectType::Dimension:
        return std::make_unique<DimensionDefaults>();
    case SaveableDefaultObjectType::Callout:
        return std::make_unique<CalloutDefaults>();
    case SaveableDefaultObjectType::Marker:
        return std::make_unique<MarkerDefaults>();
    case SaveableDefaultObjectType::Arrow:
        return std::make_unique<ArrowDefaults>();
    case SaveableDefaultObjectType::Text:
        return std::make_unique<SimpleTextDefaults>();
    case SaveableDefaultObjectType::Annotation:
        return std::make_unique<AnnotationDefaults>();
    default:
        return nullptr;
    }
}

} // namespace plan_defaults_owner

void PlanDefaultsOwner::createDefaultObject(DefaultObjectType kind)
{
    if (isDefaultSet(kind))
        return;
    if (kind == DefaultObjectType::CabinetInfo)
        setDefaultObject(kind, new defCabData());
    else if (kind == DefaultObjectType::AutomaticDimensions)
        setDefaultObject(kind, new AutomaticDimensionDefaults());
    else if (std::unique_ptr<Room> room = makeDefaultRoom(kind, mDocument))
        setDefaultObject(kind, room.release());
}

void PlanDefaultsOwner::createSaveableDefaultObject(SaveableDefaultObjectType kind)
{
    if (getLastSaveableDefaultObject(kind) != nullptr)
        return;
    if (std::unique_ptr<SaveableDefaultObject> set = plan_defaults_owner::newSaveableSet(kind))
        addSaveableDefaultObject(kind, std::move(set), true);
}
