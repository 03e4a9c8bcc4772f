#include "ZKModel/Roof/RoofEdgeRecordInterface.h"

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Utility/utility.h"

RoofEdgeRecordInterface* RoofEdgeRecordInterface::of(const Line& line)
{
    if (line.getUtilityType() != kRoofEdge)
        return nullptr;
    return dynamic_cast<RoofEdgeRecordInterface*>(line.getUtilPtr());
}
