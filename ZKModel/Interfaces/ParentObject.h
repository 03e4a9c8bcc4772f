#pragma once
// ParentObject: an object that has child objects (an architectural block and its members, an object and its
// library symbol parts). Holds no data; cannot be made by itself.

#include <vector>

class ChildObject;

class ParentObject
{
public:
    ParentObject() = default;
    ParentObject(const ParentObject&) = default;
    ParentObject& operator=(const ParentObject&) = default;
    virtual ~ParentObject() = 0;

    // Appends the direct children; none by default.
    virtual void getChildObjects(std::vector<ChildObject*>& children);
    // The search hook of CAD-block searches; does nothing by default.
    virtual void blockSearchObject(short* found, int count, short bits);
};
