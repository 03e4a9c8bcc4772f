#pragma once
// BaseObject: the common polymorphic root of the program's objects, so that an object of any kind can be held,
// handed on and deleted through one pointer type. Model objects, library objects and optional data share it
// as a virtual base: an object has exactly one BaseObject part however many of its bases derive from it.

class BaseObject
{
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = default;
    BaseObject& operator=(const BaseObject&) = default;
    virtual ~BaseObject();
};
