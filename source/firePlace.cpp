#include "source/firePlace.h"

bool firePlaceC::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && cabinet::accept(guest));
}

bool firePlaceC::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && cabinet::accept(guest));
}
