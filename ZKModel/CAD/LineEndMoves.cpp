#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"

void Line::setEndLocations(const location& start, const location& end)
{
    setPvector(pvector(start, end));
}

void Line::moveEndPoint(short end, const location& to)
{
    if (end == STARTV)
        setEndLocations(to, getLoc(ENDV));
    else
        setEndLocations(getLoc(STARTV), to);
}

void Line::moveEnd(const Surface&, short end, const location& to)
{
    moveEndPoint(end, to);
}

location Line::getMoveEnd(const Surface&, short end) const
{
    return getLoc(end == STARTV ? STARTV : ENDV);
}

void Line::setEndPoints(EditSurfacePtr, const location& start, const location& end)
{
    setEndLocations(start, end);
}

void cirArc::setEndLocations(const location& start, const location& end)
{
    moveTo(start, end);
}
