#pragma once
// Roof plane outlines for tests: edges that carry roof edge records, closed outlines through points.

#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "source/Roof/Roof.h"
#include "source/Roof/RoofEd.h"

namespace roof_test_support {

inline Line* edgeAlong(const location& from, const location& to)
{
    Line* edge = roofEd::newRoofEd();
    edge->setPvector(pvector(from, to));
    return edge;
}

// A closed outline through the points; each edge carries a roof edge record.
inline void outline(polyLine& plane, const std::vector<location>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        plane.pAdd(edgeAlong(points[i], points[(i + 1) % points.size()]));
    plane.closePoly(true);
}

// The kinds of the plane's layers, top first.
inline std::vector<RoofLayer::Kind> layerKinds(const Roof& plane)
{
    std::vector<RoofLayer::Kind> kinds;
    for (const RoofLayer& layer : plane.getLayers())
        kinds.push_back(layer.getKind());
    return kinds;
}

} // namespace roof_test_support
