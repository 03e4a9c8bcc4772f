#include "ZKModel/CAD/polyScan.h"

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

polyScan::polyScan(Line* line, short scanDirection) : direction(scanDirection)
{
    reset(line, scanDirection);
}

void polyScan::reset(Line* line, short scanDirection)
{
    removeVisited = 0;
    direction = scanDirection;
    polyline = nullptr;
    singleLine = nullptr;
    if (line == nullptr) {
        currentIndex = 0;
        return;
    }
    polyline = line->getPolyLinePtr();
    if (polyline == nullptr) {
        singleLine = line;
        currentIndex = -1;
        return;
    }
    edgeCount = static_cast<std::int32_t>(polyline->numEdges());
    startIndex = -1;
    currentIndex = line->getSequence() + (forwards() ? -1 : 1);
}

Line* polyScan::nextAlone()
{
    if (currentIndex != -1)
        return nullptr;
    currentIndex = 0;
    return singleLine;
}

bool polyScan::step(bool closed)
{
    if (forwards()) {
        if (++currentIndex < edgeCount)
            return true;
        currentIndex = 0;
        return closed;
    }
    if (--currentIndex >= 0)
        return true;
    currentIndex = edgeCount - 1;
    return closed;
}

void polyScan::removeCurrent()
{
    polyline->pRemNoComp(currentIndex, true);
    if (forwards())
        --currentIndex;
    --edgeCount;
    polyline->closePoly(false);
}

Line* polyScan::next()
{
    if (polyline == nullptr)
        return nextAlone();
    edgeCount = static_cast<std::int32_t>(polyline->numEdges());
    const bool closed = polyline->isClosed();
    // Every step either ends an open walk, reaches the start of a closed one, or lands on a slot.
    while (true) {
        if (!step(closed))
            return nullptr;
        if (closed && currentIndex == startIndex) {
            if (forwards())
                currentIndex = edgeCount;
            return nullptr;
        }
        if (startIndex == -1)
            startIndex = currentIndex;
        Line* const edge = polyline->getEdgePtr(currentIndex);
        if (edge == nullptr)
            continue;
        if (removeVisited != 0)
            removeCurrent();
        return edge;
    }
}
