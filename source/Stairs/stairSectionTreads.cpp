// The tread layout of a stair section: how many treads it gets and where each tread edge lies along the walk
// line, for the whole section or path edge by path edge.

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Stairs/lineBox.h"
#include "source/Stairs/stairSection.h"

namespace stair_section_treads_detail {

constexpr const char* kSource = "source/stairSection";
constexpr double kUsualTreadDepthInches = 11.0;

// A depth to divide by: a depth that is not positive counts as the usual one.
double usableDepth(double depth)
{
    return depth > 0.0 ? depth : kUsualTreadDepthInches * sm_in;
}

// The number of whole depths in a length, never from a division by zero.
std::int16_t depthsIn(double length, double depth)
{
    return sRoundoff(length / usableDepth(depth));
}

std::int16_t clampedCount(std::int32_t count)
{
    return static_cast<std::int16_t>(std::clamp(count, 1, stairSection::kMaxTreads));
}

} // namespace stair_section_treads_detail

lineBox* stairSection::edgeBox(Line* edge) const
{
    lineBox* const box = edge != nullptr ? edge->getLineBox() : nullptr;
    if (box == nullptr)
        error::MessagingSystem::control().notifyAssert(stair_section_treads_detail::kSource, __LINE__, -1,
                                                       "lbx != NULL");
    return box;
}

std::int16_t stairSection::computeTreads(TreadPositions* positions, double desiredDepth, bool update,
                                         std::int16_t countHint)
{
    namespace d = stair_section_treads_detail;
    const double length = getWalkLineLength();
    std::int32_t count = 0;
    if (hasOption(kTreadCountLockedOption))
        count = numTreads;
    else if (hasOption(kTreadDepthLockedOption))
        count = d::depthsIn(length, treadDepth);
    else
        count = countHint > 0 ? countHint : d::depthsIn(length, desiredDepth);
    const std::int16_t treads = d::clampedCount(count);
    const double depth = length / treads;
    std::int16_t result = treads;
    if (hasOption(kEvenTreadsOption)) {
        for (int i = 0; positions != nullptr && i <= treads; ++i)
            (*positions)[i] = walkToCentreDistance(i * depth, getWalkLineOffset());
    } else {
        result = layOutEdges(positions, desiredDepth, depth, update, countHint);
    }
    if (update) {
        numTreads = result;
        if (result > 0)
            treadDepth = length / result;
    }
    return result;
}

std::int16_t stairSection::layOutEdges(TreadPositions* positions, double desiredDepth, double depth, bool update,
                                       std::int16_t countHint)
{
    namespace d = stair_section_treads_detail;
    double walked = 0.0;
    int entries = 0;
    const long edges = numEdges();
    for (long e = 0; e < edges; ++e) {
        lineBox* const box = edgeBox(getEdgePtr(e));
        if (box == nullptr)
            break;
        const double run = edgeWalkLength(getEdgePtr(e));
        std::int32_t count = 0;
        double step = 0.0;
        if (hasOption(kTreadDepthLockedOption)) {
            step = d::usableDepth(box->getTreadRun());
            count = d::depthsIn(run, step);
        } else {
            if (hasOption(kTreadCountLockedOption))
                count = box->getTreadCount();
            else
                count = countHint < 1 ? d::depthsIn(run, desiredDepth) : d::depthsIn(run, depth);
            count = std::max(count, 1);
            step = run / count;
        }
        if (update) {
            box->setTreadCount(static_cast<std::int16_t>(count));
            box->setTreadRun(step);
        }
        const std::int32_t last = e == edges - 1 ? count : count - 1;
        for (std::int32_t i = 0; i <= last && entries < MAXSTAIRTREADS; ++i, ++entries)
            if (positions != nullptr)
                (*positions)[entries] = walkToCentreDistance(walked + step * i, getWalkLineOffset());
        walked += run;
    }
    return static_cast<std::int16_t>(std::max(entries - 1, 0));
}

int stairSection::treadEdgePositions(TreadPositions& positions) const
{
    const double offset = getWalkLineOffset();
    if (hasOption(kEvenTreadsOption)) {
        const int treads = std::max<int>(numTreads, 1);
        const double depth = getWalkLineLength() / treads;
        int entries = 0;
        for (; entries <= treads && entries < MAXSTAIRTREADS; ++entries)
            positions[entries] = walkToCentreDistance(entries * depth, offset);
        return entries;
    }
    double walked = 0.0;
    int entries = 0;
    for (long e = 0; e < numEdges(); ++e) {
        Line* const edge = getEdgePtr(e);
        const lineBox* const box = edge != nullptr ? edge->getLineBox() : nullptr;
        if (box == nullptr)
            break;
        const int count = std::max<int>(box->getTreadCount(), 1);
        const double run = edgeWalkLength(edge);
        for (int i = 0; i < count && entries < MAXSTAIRTREADS; ++i, ++entries)
            positions[entries] = walkToCentreDistance(walked + run / count * i, offset);
        walked += run;
    }
    if (entries < MAXSTAIRTREADS)
        positions[entries++] = walkToCentreDistance(walked, offset);
    return entries;
}

void stairSection::refreshTreadCounts()
{
    if (hasOption(kEvenTreadsOption))
        return;
    std::int32_t total = 0;
    for (long e = 0; e < numEdges(); ++e) {
        lineBox* const box = edgeBox(getEdgePtr(e));
        if (box == nullptr)
            continue;
        const std::int16_t count = std::max<std::int16_t>(box->getTreadCount(), 1);
        box->setTreadCount(count);
        box->setTreadRun(edgeWalkLength(getEdgePtr(e)) / count);
        total += count;
    }
    numTreads = static_cast<std::int16_t>(std::min(total, static_cast<std::int32_t>(kMaxTreads)));
    if (numTreads > 0)
        treadDepth = getWalkLineLength() / numTreads;
}

double stairSection::getLineTreadDepth(Line* edge) const
{
    if (hasOption(kEvenTreadsOption) || edge == nullptr)
        return treadDepth;
    const lineBox* const box = edge->getLineBox();
    if (box == nullptr) {
        error::MessagingSystem::control().notifyAssert(stair_section_treads_detail::kSource, __LINE__, -1,
                                                       "line->getLineBox() != NULL");
        return treadDepth;
    }
    return box->getTreadRun();
}
