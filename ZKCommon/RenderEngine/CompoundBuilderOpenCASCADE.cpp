#include "ZKCommon/RenderEngine/CompoundBuilder.h"

CompoundBuilder::CompoundBuilder(TopoDS_Compound& target) : compound(target)
{
    builder.MakeCompound(compound);
}

void CompoundBuilder::addShape(TopoDS_Shape const& shape)
{
    builder.Add(compound, shape);
    empty = false;
}
