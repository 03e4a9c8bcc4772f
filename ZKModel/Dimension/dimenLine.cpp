#include "ZKModel/Dimension/dimenLine.h"

#include <cmath>

#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Dimension/dimenMark.h"

double dimenLine::fDimenLimit = 0.0;

bool dimenLine::isPerpendicularTo(const vector& direction, double tolerance) const
{
    return std::fabs(unitVector().coswith(direction)) < tolerance;
}

bool dimenLine::isParallelTo(const vector& direction, double tolerance) const
{
    return std::fabs(unitVector().sinewith(direction)) < tolerance;
}

bool dimenLine::createDimenMarkForExistingDimenLine(lobject* object, dimenMark& out, const DimenMarkType& type) const
{
    const auto* dimensionable = dynamic_cast<const DimensionableInterface*>(object);
    if (!type.checkValidity() || dimensionable == nullptr)
        return false;
    dimenMark mark;
    mark.setMarkedObject(object);
    mark.setMarkType(std::shared_ptr<DimenMarkType>(type.makeCopy()));
    mark.setDistanceFromDimenStart(dimensionable->dimenLoc(*this, type));
    mark.setDistToMark(dimensionable->dimenExtLoc(*this, type));
    out = mark;
    return true;
}
