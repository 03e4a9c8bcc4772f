#include "ZKModel/Dimension/HiddenMarksVisitor.h"

#include <algorithm>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/OpeningDLLInterface.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallVertex.h"

HiddenMarksVisitor::HiddenMarksVisitor(lobject* markedObject, const devTrans3& viewTransform, bool sceneKind4)
    : markedObject(markedObject), viewTransform(viewTransform), sceneKind4(sceneKind4)
{
}

void HiddenMarksVisitor::visit(lobject& object)
{
    if (const auto* wall = dynamic_cast<const WallDLLInterface*>(&object))
        visitWall(*wall);
    else if (const auto* opening = dynamic_cast<const OpeningDLLInterface*>(&object))
        visitOpening(*opening);
    else
        confirmed = false;
}

void HiddenMarksVisitor::visitWall(const WallDLLInterface& wall)
{
    if (const auto* opening = dynamic_cast<const OpeningDLLInterface*>(markedObject)) {
        confirmed = opening->getOpeningWall() == &wall;
        return;
    }
    const auto* marked = dynamic_cast<const WallDLLInterface*>(markedObject);
    if (sceneKind4 || marked == nullptr || !liesAheadOfEye(wall))
        return;
    for (short end : {short(0), short(1)}) {
        const std::shared_ptr<WallVertex> vertex = wall.getVertex(end);
        if (vertex != nullptr) {
            const WallVertex::WallList& joined = vertex->getWalls();
            if (std::find(joined.begin(), joined.end(), marked) != joined.end()) {
                confirmed = true;
                return;
            }
        }
    }
}

void HiddenMarksVisitor::visitOpening(const OpeningDLLInterface& opening)
{
    const WallDLLInterface* wall = opening.getOpeningWall();
    if (wall != nullptr && markedObject != nullptr && wall->getCompanionWall() != nullptr &&
        wall->getCompanionWall() == dynamic_cast<const WallDLLInterface*>(markedObject))
        confirmed = true;
}

bool HiddenMarksVisitor::liesAheadOfEye(const WallDLLInterface& wall) const
{
    const Location3 eye = viewTransform.getEyePointLog();
    const vector view = viewTransform.getEyeToCenterLog().getVector3().tovector().unitVector();
    const pvector across(eye.tolocation(), view.unitVectRight());
    return across.distanceToSide(wall.getLoc(0)) <= 0.0 && across.distanceToSide(wall.getLoc(1)) <= 0.0;
}
