#include "ZKModel/Interfaces/ChildObject.h"

#include "ZKModel/Interfaces/ParentObject.h"

ChildObject::~ChildObject() = default;

ParentObject* ChildObject::getTopLevelEditObject()
{
    ParentObject* const parent = getParentObject();
    if (parent == nullptr)
        return dynamic_cast<ParentObject*>(this);
    if (auto* parentAsChild = dynamic_cast<ChildObject*>(parent))
        return parentAsChild->getTopLevelEditObject();
    return parent;
}

void ChildObject::getChildObjects(std::vector<ChildObject*>& children)
{
    if (auto* asParent = dynamic_cast<ParentObject*>(this))
        asParent->getChildObjects(children);
}
