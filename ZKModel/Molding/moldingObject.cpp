#include "ZKModel/Molding/moldingObject.h"

#include "ZKCommon/Interfaces/Visitor.h"

moldingObject::~moldingObject() = default;

bool moldingObject::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && DeprecatedLObject::accept(guest));
}

bool moldingObject::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && DeprecatedLObject::accept(guest));
}
