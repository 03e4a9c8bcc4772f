// A library symbol repeated along an extrusion's path instead of a swept profile.
#include "ZKModel/CAD3D/Extrusion.h"

#include <cmath>
#include <string>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Plane.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKModel/CAD3D/ExtrusionGeometry.h"
#include "ZKModel/CAD3D/ExtrusionSymbol.h"
#include "ZKModel/Symbol/Sym3DDXF.h"

namespace extrusion_symbol_detail {

constexpr char const* kSourcePath = "ZKModel/CAD3D/Extrusion";

double scaleOf(double wanted, double own)
{
    return wanted == 0.0 || own == 0.0 ? 1.0 : wanted / own;
}

double component(Vector3 const& v, int row)
{
    return row == 0 ? v.getDX() : row == 1 ? v.getDY() : v.getDZ();
}

// The placement of one copy: symbol x along the path, symbol y along out, symbol z along up (x and y scaled by
// the width scale, z by the height scale), the symbol's origin at `at`.
transform3 copyPlacement(Location3 const& at, Vector3 const& along, Vector3 const& out, Vector3 const& up,
                         double xScale, double zScale)
{
    Vector3 const columns[] = {along * xScale, out * xScale, up * zScale};
    double const origin[] = {at.getX(), at.getY(), at.getZ()};
    double values[4][4] = {};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            values[row][column] = component(columns[column], row);
        values[row][3] = origin[row];
    }
    values[3][3] = 1.0;
    transform3 placement;
    placement.setMatrix(values);
    return placement;
}

// The mitre plane at a joint between the directions back along the previous segment and on along the next;
// across the segment when the path runs straight on or there is no neighbour. It faces `inside`.
Plane mitrePlane(Location3 const& joint, Vector3 const& back, Vector3 const& on, Vector3 const& across,
                 Location3 const& inside)
{
    constexpr double kShortest = 1e-9;
    Plane plane(joint, across);
    if (back.getLength() > kShortest && on.getLength() > kShortest) {
        Plane const between = Plane::calcPlaneBetween(back, on, joint);
        if (between.normal().getLength() > kShortest)
            plane = between;
    }
    plane.flipPlaneToward(inside);
    return plane;
}

} // namespace extrusion_symbol_detail

std::vector<Plane> Extrusion::repeatCutPlanes(std::int32_t segment, bool closedPath) const
{
    using extrusion_symbol_detail::mitrePlane;
    Location3 const& start = l3[segment];
    Location3 const& end = l3[segment + 1];
    Vector3 const along = (end - start).unitVector();
    Location3 const middle = start + (end - start) * 0.5;
    if (repeatMode != kOverrunRepeats) {
        Vector3 const none;
        return {mitrePlane(start, none, none, along, middle), mitrePlane(end, none, none, along, middle)};
    }
    std::int32_t const last = pointCount - 1;
    // Neighbours wrap on a closed path; an open path repeats its end points, which leaves its ends square.
    Location3 const& previous = segment > 0 ? l3[segment - 1] : closedPath ? l3[last - 1] : start;
    Location3 const& next = segment + 1 < last ? l3[segment + 2] : closedPath ? l3[1] : end;
    return {mitrePlane(start, previous - start, end - start, along, middle),
            mitrePlane(end, start - end, next - end, along, middle)};
}

std::vector<double> Extrusion::repeatPlaces(double segmentLength, double repeatLength, std::int32_t overrun) const
{
    std::vector<double> places;
    if (!(repeatLength > 0.0) || !(segmentLength > 0.0))
        return places;
    double const whole = std::floor(segmentLength / repeatLength);
    double const first = (segmentLength - whole * repeatLength) / 2.0;
    std::int32_t const extra = repeatMode == kOverrunRepeats ? overrun : 0;
    for (std::int32_t j = -extra; j < static_cast<std::int32_t>(whole) + extra; ++j)
        places.push_back(first + j * repeatLength);
    return places;
}

void Extrusion::makeSymbolSurfaces(Build3D& builder)
{
    using namespace extrusion_symbol_detail;
    if (l3 == nullptr || pointCount < 2 || outVectors.empty() || upVectors.empty())
        return;
    double const symbolWidth = symbol->getSymbolWidth();
    double const symbolHeight = symbol->getSymbolHeight();
    double const xScale = scaleOf(symbolSize[0], symbolWidth);
    double const zScale = scaleOf(symbolSize[1], symbolHeight);
    double const repeatLength = symbolWidth * xScale;
    // Copies run past the ends by as many repeats as the symbol is high (scaled) for its width.
    auto const overrunFor = [&](double length) {
        std::int32_t overrun = static_cast<std::int32_t>(std::ceil((symbolHeight * zScale) / repeatLength));
        if (std::fmod(length, repeatLength) != 0.0)
            ++overrun;
        return overrun;
    };

    bool const closedPath = pointCount > 2 && l3[0] == l3[pointCount - 1];
    Frame frame = completedFrame(outVectors.front(), upVectors.front(), segmentVector(0));
    Vector3 previous;
    for (std::int32_t i = 0; i + 1 < pointCount; ++i) {
        Vector3 const segment = segmentVector(i);
        double const length = segment.getLength();
        if (length == 0.0)
            continue;
        Vector3 const along = segment.unitVector();
        if (previous.getLength() == 0.0) {
            frame.out = extrusion_geometry::perpendicularUnit(frame.out, along);
            frame.up = extrusion_geometry::perpendicularUnit(frame.up, along);
        } else {
            // The rotation that takes the previous direction into this one turns the frame along.
            Vector3 const axis = cross(previous, along);
            double const angle = std::atan2(axis.getLength(), dot(previous, along));
            if (axis.getLength() > 0.0) {
                frame.out = extrusion_geometry::rotateAbout(frame.out, axis.unitVector(), angle);
                frame.up = extrusion_geometry::rotateAbout(frame.up, axis.unitVector(), angle);
            }
        }
        previous = along;

        std::vector<Plane> const cuts = repeatCutPlanes(i, closedPath);
        std::vector<double> const places = repeatPlaces(length, repeatLength, overrunFor(length));
        std::int64_t const faces = static_cast<std::int64_t>(places.size()) * symbol->getSymbolFaceCount();
        if (faces > kManySymbolFaces)
            error::MessagingSystem::control().notifySafelyFormatted(
                kSourcePath, __LINE__, error::warningTrait, kManySymbolFacesWarning, std::string(),
                "\"" + symbol->getSymbolName() + "\" makes " + std::to_string(faces));
        for (double place : places) {
            copyDXFInfo info(builder);
            info.cutPlanes = cuts;
            info.placement = copyPlacement(l3[i] + along * place, along, frame.out, frame.up, xScale, zScale);
            symbol->copyFaces(info, *this);
        }
    }
}
