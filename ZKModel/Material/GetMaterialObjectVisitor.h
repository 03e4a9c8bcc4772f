#pragma once
// GetMaterialObjectVisitor: finds the MaterialObject part of a visited object (null when it has none). A molding
// and a molding symbol stand for the object they belong to: that object's part is found in their place.

#include "ZKCommon/Interfaces/Visitor.h"

class MaterialObject;
class MoldingSymbol;
class lobject;
class moldingObject;

class GetMaterialObjectVisitor : public BaseVisitor,
                                 public Visitor<lobject>,
                                 public Visitor<moldingObject>,
                                 public Visitor<MoldingSymbol>
{
public:
    void visit(lobject& object) override;
    // The molding's parent, when it has one, is visited instead; otherwise the result stays as it was.
    void visit(moldingObject& molding) override;
    // The object the symbol belongs to, when there is one, is visited instead; otherwise the result stays.
    void visit(MoldingSymbol& symbol) override;

    MaterialObject* getResult() const { return mResult; }

private:
    MaterialObject* mResult = nullptr;
};

// The MaterialObject part of the object, found by letting it accept the visitor.
MaterialObject* findMaterialObject(lobject& object);
