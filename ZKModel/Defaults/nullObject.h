#pragma once
// nullObject: the object that stands wherever a stored object reference is empty. Its stream type is -1,
// which a stream stores as the 16-bit value 0xFFFF; the stream reader answers that type with the one shared
// null object.

#include "ZKModel/Defaults/lobject.h"

class nullObject : public lobject
{
public:
    nullObject() = default;

    // The shared null object; never deleted.
    static nullObject& getSharedNullObject();

    // A new null object, owned by the caller.
    lobject* makeCopy() const override;
    std::int16_t which() const override;
};
