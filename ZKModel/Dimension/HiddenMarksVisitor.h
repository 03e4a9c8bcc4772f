#pragma once
// HiddenMarksVisitor: whether the object found under a candidate mark in an elevation view confirms the mark
// although it is not the marked object itself: a wall confirms a mark on an opening it holds, and (unless the
// scene is of kind 4) a mark on a wall joined to one of its ends when the wall lies wholly ahead of the eye;
// an opening confirms a mark on its wall's companion wall. The program's walls and openings are seen through
// their interfaces; every other object confirms nothing.

#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Interfaces/Visitor.h"

class OpeningDLLInterface;
class WallDLLInterface;
class lobject;

class HiddenMarksVisitor : public BaseVisitor, public Visitor<lobject>
{
public:
    HiddenMarksVisitor(lobject* markedObject, const devTrans3& viewTransform, bool sceneKind4);

    bool confirmed = false;

    void visit(lobject& object) override;

private:
    void visitWall(const WallDLLInterface& wall);
    void visitOpening(const OpeningDLLInterface& opening);
    // Both ends of the wall lie on or ahead of the line through the eye across the view direction.
    bool liesAheadOfEye(const WallDLLInterface& wall) const;

    lobject* markedObject;
    devTrans3 viewTransform;
    bool sceneKind4;
};
