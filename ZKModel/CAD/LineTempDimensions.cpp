// The temporary dimensions shown while a line is edited.

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Edit/Edit.h"

void Line::createTempDimension(std::list<dimenLine*>& out, Edit& edit)
{
    DimensioningHelper::createTempCADDimension(out, *this, edit, __FILE__, __LINE__);
}

vector Line::getTempDimenEdge(Edit& edit) const
{
    return DimensioningHelper::getTempDimenCADPVector(*this, edit.getEditedLine(), edit.getActiveEdgeIndex()).vec;
}
