#include "ZKModel/Stairs/stepObj.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace step_obj_detail {

constexpr const char* kSource = "ZKModel/Stairs/StepObj";

// The ends of one run of marked edges, found while walking an outline edge by edge.
struct RunEnds
{
    Line** ends;
    bool metUnmarked = false;

    // Takes the next edge of the walk and the edge walked before it.
    void visit(Line* edge, Line* previous, bool marked)
    {
        if (marked) {
            if (metUnmarked && ends[0] == nullptr)
                ends[0] = edge;
            return;
        }
        metUnmarked = true;
        if (ends[0] != nullptr && ends[1] == nullptr)
            ends[1] = previous;
    }

    bool complete() const { return ends[1] != nullptr; }
};

} // namespace step_obj_detail

bool getFrontBack(polyLine* outline, Line* nosing[2], Line* treadBack[2])
{
    using step_obj_detail::RunEnds;
    if (nosing == nullptr || treadBack == nullptr) {
        error::assertionFailed(step_obj_detail::kSource, __LINE__, "nosing != NULL && treadback != NULL");
        return true;
    }
    nosing[0] = nosing[1] = treadBack[0] = treadBack[1] = nullptr;
    if (outline == nullptr)
        return true;
    RunEnds nosingRun{nosing};
    RunEnds backRun{treadBack};
    const long count = outline->numEdges();
    Line* previous = nullptr;
    for (long i = 0; i < 2 * count && !(nosingRun.complete() && backRun.complete()); ++i) {
        Line* const edge = outline->getEdgePtr(i % count);
        nosingRun.visit(edge, previous, edge->getNoseEdge());
        backRun.visit(edge, previous, edge->getTreadBackEdge());
        previous = edge;
    }
    return nosing[0] == nullptr || treadBack[0] == nullptr;
}
