// Deleting the edge records (utilities) of a polyline and its holes, as before an outline is handed over
// to an object that gives its edges records of its own.

#include "ZKModel/Polyline/polyLine.h"

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Utility/utility.h"

void polyLine::clearUtilityPointers()
{
    for (polyLine* outline = this; outline != nullptr; outline = outline->getContained()) {
        for (Line* edge : outline->occupiedEdges())
            edge->deleteUtilPtr();
        if (outline->getContained() == this)
            break;
    }
}

void polyLine::clearUtilityPointersT(utilityType keep)
{
    for (polyLine* outline = this; outline != nullptr; outline = outline->getContained()) {
        for (Line* edge : outline->occupiedEdges())
            if (edge->getUtilityType() != keep)
                edge->deleteUtilPtr();
        if (outline->getContained() == this)
            break;
    }
}
