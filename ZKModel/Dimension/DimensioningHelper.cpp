#include "ZKModel/Dimension/DimensioningHelper.h"

#include <utility>

namespace dimensioning_helper_detail {

DimensioningHelper::TempCADDimensionMaker& installedMaker()
{
    static DimensioningHelper::TempCADDimensionMaker maker;
    return maker;
}

} // namespace dimensioning_helper_detail

void DimensioningHelper::createTempCADDimension(std::list<dimenLine*>& out, CADObject& object, TrelmView& view,
                                                const location& at, Line* edge, long handle, bool markInside)
{
    if (const TempCADDimensionMaker& maker = dimensioning_helper_detail::installedMaker())
        maker(out, object, view, at, edge, handle, markInside);
}

void DimensioningHelper::installTempCADDimensionMaker(TempCADDimensionMaker maker)
{
    dimensioning_helper_detail::installedMaker() = std::move(maker);
}
