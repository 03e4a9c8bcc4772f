#pragma once
// ChildObject: an object that may have a parent object. Holds no data.

#include <vector>

class ParentObject;

class ChildObject
{
public:
    ChildObject() = default;
    ChildObject(const ChildObject&) = default;
    ChildObject& operator=(const ChildObject&) = default;
    virtual ~ChildObject();

    // The parent; null when the object has none.
    virtual ParentObject* getParentObject() const = 0;
    // The outermost object of the parent chain, the object that an edit of this one works on: with no
    // parent, the object itself when it is also a ParentObject (else null); with a parent that is itself a
    // child object, that parent's answer; with any other parent, the parent.
    virtual ParentObject* getTopLevelEditObject();

    // The children of the object's ParentObject part; nothing when it has none.
    void getChildObjects(std::vector<ChildObject*>& children);
};
