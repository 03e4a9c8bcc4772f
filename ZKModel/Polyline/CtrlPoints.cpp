#include "ZKModel/Polyline/CtrlPoints.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD/Line.h"

CtrlPoints CtrlPoints::makeDefault(Line* edge, double fraction)
{
    const location start = edge->getLoc(0);
    const location end = edge->getLoc(1);
    return CtrlPoints(edge, start + fraction * (end - start), end + fraction * (start - end));
}

void CtrlPoints::write(baseIOStream& stream) const
{
    mStartCtrl.write(stream);
    mEndCtrl.write(stream);
}

void CtrlPoints::read(baseIOStream& stream)
{
    mStartCtrl.read(stream);
    mEndCtrl.read(stream);
}
