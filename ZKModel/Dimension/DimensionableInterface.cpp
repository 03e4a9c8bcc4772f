#include "ZKModel/Dimension/DimensionableInterface.h"

#include "ZKModel/Dimension/dimenLine.h"

DimensionableInterface::~DimensionableInterface() = default;

double DimensionableInterface::dimenLoc(const dimenLine& line, const DimenMarkType& type) const
{
    return line.distAlong(0, getMarkedLocation(line, type));
}

void DimensionableInterface::dimenFlip(const dimenLine&, dimenMark&) const {}

bool DimensionableInterface::markAsCenterline(const DimenMarkType&) const
{
    return false;
}
