#include "ZKModel/Material/GetMaterialObjectVisitor.h"

#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Molding/MoldingSymbol.h"
#include "ZKModel/Molding/moldingObject.h"

void GetMaterialObjectVisitor::visit(lobject& object)
{
    mResult = dynamic_cast<MaterialObject*>(&object);
}

void GetMaterialObjectVisitor::visit(moldingObject& molding)
{
    if (auto* parent = dynamic_cast<lobject*>(molding.getParentObject()))
        visit(*parent);
}

void GetMaterialObjectVisitor::visit(MoldingSymbol& symbol)
{
    if (lobject* owner = symbol.getOwner())
        visit(*owner);
}

MaterialObject* findMaterialObject(lobject& object)
{
    GetMaterialObjectVisitor visitor;
    object.accept(visitor);
    return visitor.getResult();
}
