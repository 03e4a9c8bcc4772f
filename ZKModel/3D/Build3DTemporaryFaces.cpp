// The builder's temporary table filled from faces that already exist (an object whose 3-D is still valid
// takes part in a surface merge without being rebuilt).
#include "ZKModel/3D/Build3D.h"

#include <vector>

#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/ChildObject.h"
#include "ZKModel/OtherObjects/FaceObject.h"

void Build3D::addTemporaryFaces(FaceObject& holder)
{
    if (!holder.includeInTemporaryFaces())
        return;
    for (Face* face : holder.getFaces())
        tempTab.push_back(face);
    auto* object = dynamic_cast<lobject*>(&holder);
    if (object == nullptr)
        return;
    std::vector<ChildObject*> children;
    object->getChildObjects(children);
    for (ChildObject* child : children)
        if (auto* childHolder = dynamic_cast<FaceObject*>(child))
            addTemporaryFaces(*childHolder);
}
