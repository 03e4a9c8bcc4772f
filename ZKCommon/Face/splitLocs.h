#pragma once
// splitLocs: one point where a cutting plane crosses the boundary of a face (Face::getSplitLocs).

#include <cstdint>

#include "ZKCommon/Geometry/Location3.h"

struct splitLocs
{
    enum Kind : std::int16_t {
        CrossesEdge = 0,   // the cut crosses edge `index` at `loc`
        ThroughVertex = 1, // the cut passes through vertex `index`
        AlongRun = 2,      // the cut runs along in-plane vertices; `index` is the chosen end of the run
        Touches = 3,       // the plane only touches the face at vertex `index`
    };

    Location3 loc;
    std::int16_t index = 0;
    std::int16_t kind = CrossesEdge;
};
