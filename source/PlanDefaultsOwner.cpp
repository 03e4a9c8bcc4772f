#include "source/PlanDefaultsOwner.h"

#include "ZKModel/Defaults/AnnotationDefaults.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "source/Room/Room.h"

#include <memory>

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
    if (kind == SaveableDefaultObjectType::Dimension)
        addSaveableDefaultObject(kind, std::make_unique<DimensionDefaults>(), true);
    else if (kind == SaveableDefaultObjectType::Annotation)
        addSaveableDefaultObject(kind, std::make_unique<AnnotationDefaults>(), true);
}
