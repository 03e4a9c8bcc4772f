#include "ZKModel/Material/GetMaterialObjectVisitor.h"

#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Material/MaterialObject.h"

void GetMaterialObjectVisitor::visit(lobject& object)
{
    mResult = dynamic_cast<MaterialObject*>(&object);
}

MaterialObject* findMaterialObject(lobject& object)
{
    GetMaterialObjectVisitor visitor;
    object.accept(visitor);
    return visitor.getResult();
}
