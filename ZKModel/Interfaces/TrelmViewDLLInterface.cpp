#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"

#include "ZKCommon/Views/TrelmView.h"

const TrelmViewDLLInterface* TrelmViewDLLInterface::viewServices(const TrelmView& view)
{
    return dynamic_cast<const TrelmViewDLLInterface*>(&view);
}
