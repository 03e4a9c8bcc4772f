#pragma once
// DeprecatedLObject: the base of model objects that may not be copied (short-lived stand-ins such as the wall
// surface seen from a room). Asking one for a copy is reported and answers none.

#include "ZKModel/Defaults/lobject.h"

class DeprecatedLObject : public lobject
{
public:
    ~DeprecatedLObject() override;

    // Refused: reports the assertion "false" and answers null.
    lobject* makeCopy() const override;

protected:
    DeprecatedLObject() = default;
};
