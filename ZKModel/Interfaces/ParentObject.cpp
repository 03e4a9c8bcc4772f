#include "ZKModel/Interfaces/ParentObject.h"

ParentObject::~ParentObject() = default;

void ParentObject::getChildObjects(std::vector<ChildObject*>&)
{
}

void ParentObject::blockSearchObject(short*, int, short)
{
}
