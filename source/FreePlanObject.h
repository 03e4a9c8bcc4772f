#pragma once
// FreePlanObject: the floor's hold on an object that is bound to no parent on the floor (it can have a
// parent but has none). It keeps the floor, the object, a value passed by whoever placed the object and a
// flag. It does not own the object.

#include <cstdint>

class lobject;
class plan;

class FreePlanObject
{
public:
    FreePlanObject(plan& floor, lobject& object, std::int32_t value, bool flag)
        : mFloor(&floor), mObject(&object), mValue(value), mFlag(flag)
    {
    }

    plan* getPlan() const { return mFloor; }
    void setPlan(plan& floor) { mFloor = &floor; }
    lobject* getObject() const { return mObject; }
    std::int32_t getValue() const { return mValue; }
    bool getFlag() const { return mFlag; }

private:
    plan* mFloor;
    lobject* mObject;
    std::int32_t mValue;
    bool mFlag;
};
