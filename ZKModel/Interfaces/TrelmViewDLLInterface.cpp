#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"

#include "ZKCommon/Views/TrelmView.h"

const TrelmViewDLLInterface* TrelmViewDLLInterface::viewServices(const TrelmView& view)
{
    return dynamic_cast<const TrelmViewDLLInterface*>(&view);
}

bool TrelmViewDLLInterface::viewShowsObject(const TrelmView& view, const lobject* object)
{
    const TrelmViewDLLInterface* const services = viewServices(view);
    return services == nullptr || services->showsObject(object);
}
