// A line taking a new segment, with the neighbouring edges of its polyline carried along.

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_update_geometry_detail {

bool neighbourAdjustmentIsOff()
{
    PrefSet& settings = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return settings.contains(prefNoNeighbourAdjustment) && settings.getValue<bool>(prefNoNeighbourAdjustment);
}

// Moves every edge from `first` on in direction dir until the chain ends or comes back to `stop`.
void moveChain(Line* first, const Line& stop, short dir, const vector& offset)
{
    for (Line* edge = first; edge != nullptr && edge != &stop; edge = edge->next(dir))
        edge->move2D(offset);
}

} // namespace line_update_geometry_detail

void Line::updateGeometry(const Line& other)
{
    namespace detail = line_update_geometry_detail;
    const location oldStart = getLoc(STARTV);
    const location oldEnd = getLoc(ENDV);
    assignGeom(other);
    polyLine* owner = polyLinePtr;
    if (owner == nullptr)
        return;
    if (!detail::neighbourAdjustmentIsOff()) {
        if (owner->isClosed() || !owner->wantsRigidMoves()) {
            short end = 0;
            if (Line* previous = isLinkedTo(0, end))
                previous->moveEndPoint(end, getLoc(STARTV));
            if (Line* following = isLinkedTo(1, end))
                following->moveEndPoint(end, getLoc(ENDV));
        } else {
            detail::moveChain(next(0), *this, 0, vector(oldStart, getLoc(STARTV)));
            detail::moveChain(next(1), *this, 1, vector(oldEnd, getLoc(ENDV)));
        }
    }
    owner->setupRect();
}
