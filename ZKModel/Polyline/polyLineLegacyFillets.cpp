// polyLine: turning the fillet and chamfer sizes that old files kept on each edge into real arcs and cuts.

#include <unordered_set>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/SequencedArray.h"
#include "ZKModel/Polyline/polyLine.h"

namespace legacy_fillets_detail {

// The last file version whose edges carried fillet sizes.
constexpr int kLastVersionWithEdgeFillets = 1424;

} // namespace legacy_fillets_detail

void polyLine::convertLegacyFilletsChamfers()
{
    const long slots = numEdges();
    std::vector<double> radii(static_cast<std::size_t>(slots), 0.0);
    for (long i = 0; i < slots; ++i) {
        Line* const edge = getEdgePtr(i);
        if (edge == nullptr)
            continue;
        double setback = 0.0;
        radii[static_cast<std::size_t>(i)] = edge->getFilletRad(setback, edge->getLegacyFilletSize() * sm_frac, true);
        edge->setLegacyFilletSize(0);
    }
    // From the last slot down: a fillet adds an edge in front of its line, which moves only later slots.
    for (long i = slots - 1; i >= 0; --i) {
        Line* const edge = getEdgePtr(i);
        if (edge != nullptr && radii[static_cast<std::size_t>(i)] != 0.0)
            edge->filletChamfer(radii[static_cast<std::size_t>(i)]);
    }
}

void polyLine::convertLegacyFilletsChamfersC()
{
    // A damaged chain that loops back is converted once around.
    std::unordered_set<const polyLine*> visited;
    for (polyLine* outline = this; outline != nullptr && visited.insert(outline).second;
         outline = outline->getContained())
        outline->convertLegacyFilletsChamfers();
}

void polyLine::convertLegacyFilletsChamfers(const SequencedArray<CADObject*>& objects, int version)
{
    if (version > legacy_fillets_detail::kLastVersionWithEdgeFillets)
        return;
    for (CADObject* object : objects) {
        auto* const outline = dynamic_cast<polyLine*>(object);
        if (outline != nullptr && !outline->isContained())
            outline->convertLegacyFilletsChamfersC();
    }
}
