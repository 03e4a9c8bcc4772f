#pragma once
// GetMaterialObjectVisitor: finds the MaterialObject part of a visited object (null when it has none).

#include "ZKCommon/Interfaces/Visitor.h"

class MaterialObject;
class lobject;

class GetMaterialObjectVisitor : public BaseVisitor, public Visitor<lobject>
{
public:
    void visit(lobject& object) override;

    MaterialObject* getResult() const { return mResult; }

private:
    MaterialObject* mResult = nullptr;
};

// The MaterialObject part of the object, found by letting it accept the visitor.
MaterialObject* findMaterialObject(lobject& object);
