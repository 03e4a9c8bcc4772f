// polyLineS2: reading the old record files (before version 404), in which the curve of a spline outline
// follows the outline's edge records as a record of its own.

#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Polyline/spline.h"

namespace polyline_s2_legacy_detail {

constexpr int kInlineRecordsVersion = 404;

} // namespace polyline_s2_legacy_detail

void polyLineS2::readRelatedObjects(pictIO& io)
{
    polyLine::readRelatedObjects(io);
    if (io.getVersion() >= polyline_s2_legacy_detail::kInlineRecordsVersion)
        return;
    short length = 0;
    const objectHeader* header = io.readnext(length, false);
    if (header == nullptr)
        return;
    if (header->type != kSplineType) {
        io.pushBack();
        return;
    }
    auto* curve = new spline(this);
    setSplinePtr(curve);
    io.readObject(*curve);
    if (getSequence() < 0)
        curve->setPicture(nullptr, true);
}
