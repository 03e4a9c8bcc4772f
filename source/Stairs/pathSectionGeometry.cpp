// Measuring along a path section and along lines parallel to its path, the lines that bound the flight, its
// outline, picking and joining.

#include "source/Stairs/pathSection.h"

#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace path_section_geometry_detail {

constexpr const char* kSource = "source/pathSection";
constexpr int kEdgeAtDistanceLine = 348;
constexpr int kEndLineLine = 369;
constexpr int kEdgeAtOffsetLine = 422;
constexpr int kSideLineLine = 590;
// The error a nearest-point search starts from.
constexpr double kNoError = 32766.0;
// How far the lines across joined ends move inwards (inches).
constexpr double kJoinedEndShrinkInches = 0.2;

void reportNoEdge(int line)
{
    error::MessagingSystem::control().internalErrorDisplay(kSource, line, pathSection::kNoEdgeError);
}

// How far beyond the segment [0, length] a position along it lies; 0 inside.
double overshoot(double along, double length)
{
    if (along < 0.0)
        return -along;
    return along > length ? along - length : 0.0;
}

} // namespace path_section_geometry_detail

// ---- Measuring along the path

double pathSection::getLineLength() const
{
    double length = 0.0;
    for (const Line* const edge : occupiedEdges())
        length += edge->getLineLength();
    return length;
}

Line* pathSection::getEdgeAtDistance(double distance, std::int16_t fromEnd, double* edgeStart) const
{
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty()) {
        path_section_geometry_detail::reportNoEdge(path_section_geometry_detail::kEdgeAtDistanceLine);
        return nullptr;
    }
    const double wanted = fromEnd == 1 ? getLineLength() - distance : distance;
    double start = 0.0;
    for (Line* const edge : edges) {
        const double length = edge->getLineLength();
        if (start + length >= wanted || edge == edges.back()) {
            if (edgeStart != nullptr)
                *edgeStart = start;
            return edge;
        }
        start += length;
    }
    return nullptr;
}

location pathSection::locAlongC(double distance, short fromEnd) const
{
    double start = 0.0;
    const Line* const edge = getEdgeAtDistance(distance, fromEnd, &start);
    if (edge == nullptr)
        return location();
    const double fromStart = fromEnd == 1 ? getLineLength() - distance : distance;
    return edge->locAlongC(fromStart - start, 0);
}

bool pathSection::getDirectionAt(vector* out, double distance, std::int16_t fromEnd) const
{
    double start = 0.0;
    const Line* const edge = getEdgeAtDistance(distance, fromEnd, &start);
    if (edge == nullptr || out == nullptr)
        return false;
    const vector direction = edge->unitVect(0, locAlongC(distance, fromEnd));
    *out = fromEnd == 1 ? -direction : direction;
    return true;
}

bool pathSection::getEndDirection(vector* out, std::int16_t end) const
{
    return getDirectionAt(out, 0.0, end);
}

location pathSection::getEndLocation(std::int16_t end) const
{
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty())
        return location();
    return end == 0 ? edges.front()->getLoc(0) : edges.back()->getLoc(1);
}

pvector pathSection::getEndLine(std::int16_t end) const
{
    if (end > 1)
        error::MessagingSystem::control().internalErrorDisplay(
            path_section_geometry_detail::kSource, path_section_geometry_detail::kEndLineLine, kEndNumberError);
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty())
        return pvector();
    return end == 0 ? edges.front()->getEdge(kStartLine) : edges.back()->getEdge(kFinishLine);
}

double pathSection::distAlongC(short fromEnd, const location& point) const
{
    const std::vector<Line*> edges = occupiedEdges();
    const double half = width / 2.0;
    double bestError = path_section_geometry_detail::kNoError;
    double result = 0.0;
    double start = 0.0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Line& edge = *edges[i];
        const double along = edge.distAlongC(0, point);
        const double length = edge.getLineLength();
        const double error =
            path_section_geometry_detail::overshoot(along, length) + std::abs(edge.distanceToSide(point));
        const bool candidate = (along > -half || i == 0) && (along < length + half || i + 1 == edges.size());
        if (candidate && error < bestError) {
            bestError = error;
            result = start + along;
        }
        start += length;
    }
    return fromEnd == 1 ? getLineLength() - result : result;
}

// ---- Lines parallel to the path

double pathSection::edgeOffset(const Line& edge, double offset, std::int16_t mode) const
{
    const double towardSide0 = width / 2.0 - offset;
    const auto* const arc = dynamic_cast<const cirArc*>(&edge);
    if (arc == nullptr)
        return towardSide0;
    // The growth of the arc's radius: by its turning direction, or by a fixed sign. The arc itself measures
    // offsets to the right of its direction of travel, which grows the radius only of a counter-clockwise arc.
    double widening = arc->getSideOffset(towardSide0);
    if (mode == kOffsetNegated)
        widening = -towardSide0;
    else if (mode == kOffsetPlain)
        widening = towardSide0;
    return arc->runsCounterClockwise() ? widening : -widening;
}

double pathSection::edgeLengthAtOffset(const Line& edge, double offset, std::int16_t mode) const
{
    const auto* const arc = dynamic_cast<const cirArc*>(&edge);
    return arc != nullptr ? arc->vGetlengthCC(edgeOffset(edge, offset, mode)) : edge.getLineLength();
}

double pathSection::lengthAtOffset(double offset, std::int16_t mode) const
{
    double length = 0.0;
    for (const Line* const edge : occupiedEdges())
        length += edgeLengthAtOffset(*edge, offset, mode);
    return length;
}

double pathSection::getWalkLineLength() const
{
    return lengthAtOffset(getWalkLineOffset(), kOffsetByTurn);
}

double pathSection::edgeWalkLength(const Line* edge) const
{
    return edge != nullptr ? edgeLengthAtOffset(*edge, getWalkLineOffset(), kOffsetByTurn) : 0.0;
}

Line* pathSection::edgeAtOffsetDistance(double distance, std::int16_t fromEnd, double offset, double* edgeStart,
                                        std::int16_t mode) const
{
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty()) {
        path_section_geometry_detail::reportNoEdge(path_section_geometry_detail::kEdgeAtOffsetLine);
        return nullptr;
    }
    const double wanted = fromEnd == 1 ? lengthAtOffset(offset, kOffsetByTurn) - distance : distance;
    double start = 0.0;
    for (Line* const edge : edges) {
        const double length = edgeLengthAtOffset(*edge, offset, mode);
        if (start + length >= wanted || edge == edges.back()) {
            if (edgeStart != nullptr)
                *edgeStart = start;
            return edge;
        }
        start += length;
    }
    return nullptr;
}

bool pathSection::locAlongAtOffset(location* out, double distance, std::int16_t fromEnd, double offset,
                                   std::int16_t mode) const
{
    double start = 0.0;
    const Line* const edge = edgeAtOffsetDistance(distance, fromEnd, offset, &start, mode);
    if (edge == nullptr || out == nullptr)
        return false;
    const double wanted = fromEnd == 1 ? lengthAtOffset(offset, kOffsetByTurn) - distance : distance;
    const double along = wanted - start;
    const double sideways = edgeOffset(*edge, offset, mode);
    if (const auto* const arc = dynamic_cast<const cirArc*>(edge))
        *out = arc->locAlongCC(along, sideways, 0, 1);
    else
        *out = edge->getPvector().locAlongCC(along, -sideways, 0, 1);
    return true;
}

double pathSection::walkToCentreDistance(double distance, double offset) const
{
    location point;
    if (!locAlongAtOffset(&point, distance, 0, offset, kOffsetByTurn))
        return 0.0;
    return distAlongC(0, point);
}

double pathSection::distAlongAtOffset(const location& point, double offset) const
{
    const std::vector<Line*> edges = occupiedEdges();
    double bestError = path_section_geometry_detail::kNoError;
    double result = 0.0;
    double before = 0.0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Line& edge = *edges[i];
        const auto* const arc = dynamic_cast<const cirArc*>(&edge);
        const double along = arc != nullptr ? arc->distAlongCC(0, point, edgeOffset(edge, offset, kOffsetByTurn))
                                            : edge.distAlongC(0, point);
        const double length = edgeLengthAtOffset(edge, offset, kOffsetByTurn);
        const double error = std::abs(edge.distanceToSide(point));
        const bool candidate = (along > 0.0 || i == 0) && (along < length || i + 1 == edges.size());
        if (candidate && error < bestError) {
            bestError = error;
            result = before + along;
        }
        before += length;
    }
    return result;
}

// ---- Bounding lines and outline

Line* pathSection::makeSideLine(std::int16_t kind, Line* line, cirArc* arc, int edgeIndex) const
{
    if (kind > kStartLine) {
        error::MessagingSystem::control().internalErrorDisplay(
            path_section_geometry_detail::kSource, path_section_geometry_detail::kSideLineLine, kSideKindError);
        return nullptr;
    }
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty())
        return nullptr;
    Line* edge = getEdgePtr(edgeIndex);
    if (edge == nullptr)
        edge = kind == kFinishLine && edgeIndex < 0 ? edges.back() : edges.front();
    return edge->getSideN(kind, line, arc, 0.0);
}

polyLineS2* pathSection::buildFootprint(bool shrinkJoinedEnds) const
{
    auto* const footprint = new polyLineS2();
    const std::vector<Line*> edges = occupiedEdges();
    if (edges.empty())
        return footprint;
    const auto addMeeting = [footprint](Line* piece, Line*& previous) {
        if (piece == nullptr)
            return;
        footprint->pAdd(piece);
        if (previous != nullptr)
            piece->makeLinesMeet(*previous);
        previous = piece;
    };
    Line* previous = nullptr;
    addMeeting(edges.front()->getSideN(kStartLine, nullptr, nullptr, 0.0), previous);
    for (const Line* const edge : edges)
        addMeeting(edge->getSideN(kSide0, nullptr, nullptr, 0.0), previous);
    previous = nullptr;
    addMeeting(edges.back()->getSideN(kFinishLine, nullptr, nullptr, 0.0), previous);
    for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge)
        addMeeting((*edge)->getSideN(kSide1Reversed, nullptr, nullptr, 0.0), previous);
    footprint->closePoly(true);
    if (shrinkJoinedEnds) {
        // The outline runs clockwise, so a move to the right of a side is a move inwards.
        const double inwards = path_section_geometry_detail::kJoinedEndShrinkInches * sm_in;
        if (endLink[0] != kNoLink)
            footprint->moveSideConcentric(0, inwards);
        if (endLink[1] != kNoLink)
            footprint->moveSideConcentric(static_cast<long>(edges.size()) + 1, inwards);
    }
    footprint->setupRect();
    return footprint;
}

bool pathSection::hitTest(const location& point, double tolerance, FindInfoResult& result) const
{
    result.mDistance = FindInfoResult::kNotNear;
    const std::vector<Line*> edges = occupiedEdges();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        Line* const edge = edges[i];
        if (std::abs(edge->distanceToSide(point)) > width / 2.0 + tolerance)
            continue;
        const double along = edge->distAlongC(0, point);
        const double length = edge->getLineLength();
        const double low = i == 0 ? -tolerance : 0.0;
        const double high = i + 1 == edges.size() ? length + tolerance : length;
        if (along < low || along > high)
            continue;
        result.mDistance = 0.0;
        result.mEdge = edge;
        result.mItemIndex = static_cast<std::uint32_t>(i);
        result.mPart = along >= length / 2.0 ? 1 : 0;
        return true;
    }
    return false;
}

bool pathSection::canConnect(const Line& line, short& end) const
{
    const auto* const other = dynamic_cast<const pathSection*>(line.getPolyLinePtr());
    if (other == nullptr || other == this || other->which() != which() || heightsLocked || other->heightsLocked)
        return false;
    if (end == 2)
        end = 0;
    else if (end == 3)
        end = 1;
    return polyLine::canConnect(line, end);
}
