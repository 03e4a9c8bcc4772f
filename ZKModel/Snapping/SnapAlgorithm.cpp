#include "ZKModel/Snapping/SnapAlgorithm.h"

#include <algorithm>
#include <limits>

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnapToPoint.h"

SnapAlgorithm::~SnapAlgorithm() = default;

bool SnapAlgorithm::execute(SnapInfo const& info, ObjectList const& objects, SnapToPoint& result) const
{
    return executeIMPL(info, objects, result);
}

bool SnapAlgorithm::execute(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const
{
    return executeIMPL(info, object, result);
}

SnapAlgorithm::ExtensionList SnapAlgorithm::findExtensions(SnapInfo const& info, ObjectList const& objects,
                                                           Location3 const& at) const
{
    if (!canFindExtensions())
        return {};
    return findExtensionsIMPL(info, objects, at);
}

void SnapAlgorithm::drawSnap(drawingContext& dc, genTrans const& view, Location3 const& target) const
{
    drawSnapIMPL(dc, view, target);
}

bool SnapAlgorithm::executeIMPL(SnapInfo const& info, ObjectList const& objects, SnapToPoint& result) const
{
    HighResolutionTimer timer;
    double best = std::numeric_limits<double>::max();
    bool found = false;
    for (SnapObject const* object : objects) {
        if (timer.getElapsedTime() > kTimeBudget) {
            reportSnappingTookTooLong();
            break;
        }
        SnapToPoint candidate;
        if (!executeIMPL(info, *object, candidate))
            continue;
        const double distance = candidate.deviceDistFromSource(info.getProjection());
        if (!found || distance <= best) {
            result = candidate;
            best = distance;
            found = true;
        }
    }
    return found;
}

void SnapAlgorithm::reportSnappingTookTooLong()
{
    writeDebugOutput("Snapping took too long\n");
}

SnapAlgorithm* SnapAlgorithmCloneAllocator::allocate_clone(SnapAlgorithm const& algorithm)
{
    return algorithm.makeCopy().release();
}

void SnapAlgorithmCloneAllocator::deallocate_clone(SnapAlgorithm const* algorithm)
{
    delete algorithm;
}

void moveMidPointSnapBeforeEndPointSnap(SnapAlgorithmList& algorithms)
{
    const auto firstOfKind = [&algorithms](SnapFilter kind) {
        const auto found = std::find_if(algorithms.begin(), algorithms.end(),
                                        [kind](const SnapAlgorithm& algorithm) { return algorithm.getSnapFilter() == kind; });
        return static_cast<std::size_t>(found - algorithms.begin());
    };
    const std::size_t endPoints = firstOfKind(kEndPointSnap);
    const std::size_t middlePoints = firstOfKind(kMidPointSnap);
    if (endPoints >= algorithms.size() || middlePoints >= algorithms.size() || middlePoints < endPoints)
        return;
    auto moved = algorithms.release(algorithms.begin() + static_cast<std::ptrdiff_t>(middlePoints));
    algorithms.insert(algorithms.begin() + static_cast<std::ptrdiff_t>(endPoints), moved.release());
}
