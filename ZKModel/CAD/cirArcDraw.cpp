// Drawing an arc: the curve itself and the arrowheads of its Line part.

#include "ZKCommon/DrawingContext/BracketSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKModel/CAD/cirArc.h"

void cirArc::draw(drawingContext& dc)
{
    dc.drawArc(arc.center, arc.radius, getLoc(STARTV), getLoc(ENDV), arc.direction != 1);
    const drawingContext::polylineWrapperMask keepHeadsOutOfThePath(dc);
    drawArrow(dc);
}
