// Breaking a line at a point: inside it (two pieces), or at an end (cutting the chain of edges there).

#include <cmath>
#include <vector>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/BreakObjectParameters.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_break_detail {

// The search mode of a break: every edge answers, nothing is picked by a click inside.
constexpr std::int32_t kBreakSearchMode = 4;
// Break points this many double epsilons from an end count as that end.
constexpr double kEndTolerance = 1000.0;

// Hit-tests the line at the break location into the parameters; false when it lies beyond the snap distance.
bool hitsLine(const Line& line, BreakObjectParameters& parameters)
{
    const TrelmView* view = parameters.mEdit.getView();
    FindInfoParameters search = view != nullptr ? FindInfoParameters(*view)
                                                : FindInfoParameters(ApplicationStates::getSnapDistance());
    if (view == nullptr)
        search.mPlan = line.getBasePlanPtr();
    search.mLocation = parameters.mLocation;
    search.mMode = kBreakSearchMode;
    FindInfoResult hit(const_cast<Line*>(&line));
    line.findObject(search, hit);
    parameters.mFindResult = hit;
    // The break command does not say which end was clicked: the search tells.
    parameters.mEnd = hit.mPart == ENDV ? ENDV : STARTV;
    return std::fabs(hit.mDistance) <= ApplicationStates::getSnapDistance();
}

// Makes the stand-alone line the single edge of a new polyline with its settings (not its arrow), in its place
// in the picture.
polyLine* wrapInOutline(Line& line)
{
    auto* outline = new polyLine;
    static_cast<CADObject&>(*outline) = line;
    outline->clearAsArrow();
    picture* drawing = line.getPicture();
    if (drawing != nullptr && line.getSequence() >= 0) {
        const long index = drawing->removeA(&line, false);
        drawing->addA(outline, index, true);
    }
    outline->pAdd(&line);
    return outline;
}

// Cuts the chain at the line's end; the parameters learn whether a polyline was deleted on the way.
void cutChain(Line& line, short end, BreakObjectParameters& parameters)
{
    std::vector<polyLine*> deleted;
    line.disconnect(end, &deleted);
    parameters.mPolylineDeleted = parameters.mPolylineDeleted || !deleted.empty();
}

bool ownerCanBreak(const Line& line)
{
    return line.getPolyLinePtr() == nullptr || line.getPolyLinePtr()->canBreakPoly();
}

} // namespace line_break_detail

lobject* Line::breakObject(BreakObjectParameters& parameters)
{
    namespace detail = line_break_detail;
    if (!parameters.mHitTested && !detail::hitsLine(*this, parameters))
        return nullptr;
    const location at = parameters.mLocation;
    if (at.isCloseTo(getLoc(STARTV), detail::kEndTolerance) || at.isCloseTo(getLoc(ENDV), detail::kEndTolerance)) {
        if (!parameters.mBreakChain || !detail::ownerCanBreak(*this))
            return nullptr;
        const short end = parameters.mEnd != 0 ? ENDV : STARTV;
        short neighbourEnd = 0;
        Line* neighbour = isLinkedTo(end, neighbourEnd);
        if (neighbour != nullptr)
            detail::cutChain(*this, end, parameters);
        return end == ENDV ? neighbour : this;
    }
    if (distAlongC(STARTV, at) < 0.0 || distAlongC(ENDV, at) < 0.0)
        return nullptr;

    polyLine* made = polyLinePtr == nullptr && !parameters.mBreakChain ? detail::wrapInOutline(*this) : nullptr;
    const bool keepsChain = parameters.mBreakChain && !detail::ownerCanBreak(*this);
    Line* result = nullptr;
    if (keepsChain) {
        result = splitAndAddZeroLengthLine(at, 1);
        polyLinePtr->getEdgePtr(result->getSequence() - 1)->setLineMark(kZeroLengthBreak, true);
    } else {
        result = split(at);
    }
    if (parameters.mBreakChain && polyLinePtr != nullptr && !keepsChain)
        detail::cutChain(*this, ENDV, parameters);
    else if (parameters.mBreakChain && polyLinePtr == nullptr && getPicture() != nullptr)
        getPicture()->addA(result, -1, true);
    result->setLineMark(kNoCombine, true);
    if (made != nullptr)
        made->initialize(1);
    return result;
}
