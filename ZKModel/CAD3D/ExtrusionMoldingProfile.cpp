// The profile of an extrusion taken from a molding's cross-section.
#include "ZKModel/CAD3D/Extrusion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Molding/MoldingGeometry.h"
#include "ZKModel/Polyline/ExtrusionSupport.h"
#include "ZKModel/Polyline/polyLine.h"

namespace extrusion_molding_detail {

constexpr char const* kSourcePath = "ZKModel/CAD3D/Extrusion";
constexpr std::int16_t kSmallestBuffer = 8;
constexpr double kSameX = 0.001;

// The corner points of the outline in order: each edge's start, then the first point again (closed) or the
// last edge's end (open).
std::vector<location> outlinePoints(const polyLine& outline)
{
    std::vector<location> points;
    for (const Line* edge : outline.getLines())
        if (edge != nullptr)
            points.push_back(edge->getLoc(0));
    if (points.empty())
        return points;
    if (outline.isClosed())
        points.push_back(points.front());
    else
        for (auto it = outline.getLines().end(); it != outline.getLines().begin();) {
            if (const Line* edge = *--it) {
                points.push_back(edge->getLoc(1));
                break;
            }
        }
    return points;
}

double outlineWidth(const std::vector<location>& points)
{
    auto const [least, most] = std::minmax_element(points.begin(), points.end(), [](const location& a,
                                                                                     const location& b) {
        return a.pGetx() < b.pGetx();
    });
    return most->pGetx() - least->pGetx();
}

} // namespace extrusion_molding_detail

bool Extrusion::makeProfile(MoldingGeometry* molding, double height, double width, const vector& offset,
                            std::int16_t flag, double* buffer, std::int16_t bufferSize, TrimType trim)
{
    using namespace extrusion_molding_detail;
    if (bufferSize < kSmallestBuffer || buffer == nullptr)
        return false;
    const polyLine* outline = molding != nullptr ? molding->getOutline() : nullptr;
    if (outline != nullptr) {
        std::unique_ptr<polyLine> const shaped = ExtrusionSupport::getExtrusionPolyline(*outline, flag != 0);
        std::vector<location> const points = outlinePoints(*shaped);
        double const outlineHeight = shaped->getObjectPVector().vec.getVectorLength();
        if (points.empty() || !(outlineHeight > 0.0) || !(outlineWidth(points) > 0.0)) {
            error::assertionFailed(kSourcePath, __LINE__,
                                   outlineHeight > 0.0 ? "newPoly->getBoxWidth() > 0.0"
                                                       : "newPoly->getVectorLength() > 0.0");
            return false;
        }
        double const xScale = width > 0.0 ? width / outlineWidth(points) : sm_in;
        double const yScale = height > 0.0 ? height / outlineHeight : 1.0;
        // Whole points only, so that the two values kept back always hold the closing point.
        std::int32_t const room = bufferSize & ~1;
        std::int32_t written = 0;
        for (const location& p : points) {
            if (room - written <= 2)
                break;
            double const x = xScale * p.pGetx() + offset.getDX();
            double const y = yScale * p.pGety() + offset.getDY();
            if (written >= 2 && std::fabs(x - buffer[written - 2]) < kSameX && y == buffer[written - 1])
                continue;
            buffer[written++] = x;
            buffer[written++] = y;
        }
        std::int32_t closed = written;
        if (!shaped->isClosed()) {
            // Swept open, the profile is seen from both sides; its first point closes it for the box only.
            faceMarks |= kDoubleSided;
            buffer[closed++] = buffer[0];
            buffer[closed++] = buffer[1];
        }
        setProfile(buffer, written, closed, false);
        return true;
    }
    double symbolWidth = 0.0;
    double symbolHeight = 0.0;
    if (molding != nullptr && molding->getSymbolSize(symbolWidth, symbolHeight)) {
        if (width < std::numeric_limits<double>::epsilon() && molding->isMoldingSymbol() && symbolHeight != 0.0)
            width = height * (symbolWidth / symbolHeight);
        symbolSize[0] = width;
        symbolSize[1] = height;
        profileOffset = offset;
        symbolFlag = flag != 0 ? 1 : 0;
        return true;
    }
    return trim != NoTrim && makeTrimProfile(height, buffer, bufferSize, trim);
}
