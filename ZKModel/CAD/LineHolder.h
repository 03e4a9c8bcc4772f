#pragma once
// The object that holds a line in the picture: its polyline when it is an edge, else the line itself.

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_holder {

inline CADObject* holderOf(Line* line)
{
    if (line == nullptr)
        return nullptr;
    if (polyLine* owner = line->getPolyLinePtr())
        return owner;
    return line;
}

} // namespace line_holder
