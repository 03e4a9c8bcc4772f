#include "source/Shape/ThickenedSlabSolid.h"

#include <memory>

#include <BRepAlgoAPI_Cut.hxx>

#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/LoftedSolid.h"

namespace thickened_slab_solid {

// The outline alone (no holes), running clockwise.
std::unique_ptr<polyLine> plainOutline(polyLine const& outline)
{
    auto copy = std::make_unique<polyLine>(outline, false, true);
    copy->makeClockWise();
    return copy;
}

} // namespace thickened_slab_solid

ThickenedSlabSolid::ThickenedSlabSolid(polyLine const& outline, double footingWidth, Surface& top, Surface& bottom,
                                       Surface& footing)
{
    using thickened_slab_solid::plainOutline;
    auto whole = plainOutline(outline);
    if (footingWidth <= 0.0) {
        shape = LoftedSolid(whole.get(), whole.get(), &bottom, &top).getSolid();
        return;
    }
    const TopoDS_Shape full = LoftedSolid(whole.get(), whole.get(), &footing, &top).getSolid();
    auto inner = plainOutline(outline);
    inner->concentricPoly(-footingWidth, false, false);
    const TopoDS_Shape hollow = LoftedSolid(inner.get(), inner.get(), &footing, &bottom).getSolid();
    shape = BRepAlgoAPI_Cut(full, hollow).Shape();
}
