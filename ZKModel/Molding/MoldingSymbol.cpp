#include "ZKModel/Molding/MoldingSymbol.h"

MoldingSymbol::~MoldingSymbol() = default;

bool MoldingSymbol::accept(BaseVisitor& guest)
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && MoldingGeometry::accept(guest);
}

bool MoldingSymbol::accept(BaseVisitor& guest) const
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && MoldingGeometry::accept(guest);
}
