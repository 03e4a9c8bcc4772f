#include "ZKModel/Dimension/DimensionableInterface.h"

#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Interfaces/DocumentDimensionDLLInterface.h"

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

void DimensionableInterface::findDimensions(DocumentDimensionDLLInterface* document, std::list<dimenLine*>& out) const
{
    if (document != nullptr)
        document->findDimensions(this, out);
}

bool DimensionableInterface::acceptsDimenMark(const dimenLine&, const DimenMarkType&) const
{
    return true;
}

void DimensionableInterface::loadPoints(dimenLine&, const TrelmView&) {}

LegacyDimensionType DimensionableInterface::getDimensionType(std::int32_t&) const
{
    return -1;
}

void DimensionableInterface::parseDimension(dimenMark&, int) {}

void DimensionableInterface::convertLegacyMarkType(dimenMark&, int) {}
