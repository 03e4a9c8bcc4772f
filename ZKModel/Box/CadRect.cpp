#include "ZKModel/Box/CadRect.h"

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Interfaces/Visitor.h"

CadRect::~CadRect() = default;

lobject* CadRect::makeCopy() const
{
    return new CadRect(*this);
}

bool CadRect::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}

bool CadRect::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
}

void CadRect::draw(drawingContext& dc)
{
    if (hasBoxFlag(insulationBox) && !dc.isMoving())
        drawInsul(dc);
    else
        BoxInterface::draw(dc);
}
