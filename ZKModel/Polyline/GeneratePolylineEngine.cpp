#include "ZKModel/Polyline/GeneratePolylineEngine.h"

#include <set>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace generate_polyline_detail {

constexpr double kCollinearAngle = 0.0001;

bool haveSameAttributes(const Line& a, const Line& b)
{
    return a.getRawLineWeight() == b.getRawLineWeight() && a.getLayerIndex() == b.getLayerIndex() &&
           a.getColorInfo() == b.getColorInfo() && a.getRawLineType() == b.getRawLineType();
}

void enterEnds(std::vector<PointInfo>& points, const std::vector<Line*>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (short end = 0; end < 2; ++end) {
            const location at = lines[i]->getLoc(end);
            points.emplace_back(Location3(at.pGetx(), at.pGety(), 0.0), static_cast<long>(i), end, nullptr, 0);
        }
}

// A lone line as the only edge of a polyline that takes over its drawing attributes.
polyLine* polylineOfLoneLine(Line& line)
{
    auto* outline = new polyLine();
    static_cast<CADObject&>(*outline) = line;
    outline->clearAsArrow();
    outline->pAdd(&line);
    return outline;
}

// The polylines that own the lines, each once, in the order of their lowest line index. Lone lines are
// deleted (closedOnly) or become polylines of their own.
std::vector<polyLine*> collectPolylines(const std::vector<Line*>& lines, bool closedOnly)
{
    std::vector<polyLine*> collected;
    std::set<const polyLine*> seen;
    for (Line* line : lines) {
        polyLine* owner = line->getPolyLinePtr();
        if (owner == nullptr) {
            if (closedOnly) {
                delete line;
                continue;
            }
            owner = polylineOfLoneLine(*line);
        }
        if (seen.insert(owner).second)
            collected.push_back(owner);
    }
    return collected;
}

// The copy that goes into the result, or null when it is dropped.
std::unique_ptr<polyLine> resultCopy(const polyLine& source, bool closeOpen, bool closedOnly, bool combineCollinear)
{
    std::unique_ptr<polyLine> copy(source.makeCopy());
    if (closedOnly && !copy->isClosed()) {
        if (!closeOpen || copy->numEdges() < 2)
            return nullptr;
        const location end = copy->getEdgePtr(copy->numEdges() - 1)->getLoc(ENDV);
        const location start = copy->getEdgePtr(0)->getLoc(STARTV);
        copy->pAdd(new Line(pvector(end, start)));
        copy->closePoly(true);
    }
    if (copy->isClosed())
        copy->makeClockWise();
    if (combineCollinear)
        copy->combineCollinear(0.0, kCollinearAngle, 0.0);
    return copy;
}

} // namespace generate_polyline_detail

GeneratePolylineEngine::GeneratePolylineEngine(std::vector<Line*>& lines, double tolerance) : mLines(lines)
{
    setTolerance(tolerance);
}

GeneratePolylineEngine::~GeneratePolylineEngine() = default;

Line* GeneratePolylineEngine::lineOfPoint(long point) const
{
    return mLines[static_cast<std::size_t>(mList[static_cast<std::size_t>(point)].number)];
}

bool GeneratePolylineEngine::reject(long pointA, long pointB)
{
    const Line* a = lineOfPoint(pointA);
    const Line* b = lineOfPoint(pointB);
    return a == b || !generate_polyline_detail::haveSameAttributes(*a, *b);
}

void GeneratePolylineEngine::adjacentAv(long pointA, long pointB, const long*)
{
    Line* first = lineOfPoint(pointA);
    Line* second = lineOfPoint(pointB);
    static constexpr short kEndPairs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& ends : kEndPairs) {
        if (!(first->getLoc(ends[0]).DistToLoc(second->getLoc(ends[1])) < mTolerance))
            continue;
        short firstEnd = ends[0];
        short secondEnd = ends[1];
        if (first->getPolyLinePtr() == nullptr && second->getPolyLinePtr() != nullptr)
            second->connect(first, firstEnd, nullptr);
        else
            first->connect(second, secondEnd, nullptr);
        return;
    }
}

std::vector<std::shared_ptr<polyLine>> GeneratePolylineEngine::makePolylinesFromLines(std::vector<Line*>& lines,
                                                                                      bool closeOpen,
                                                                                      bool closedOnly,
                                                                                      bool combineCollinear)
{
    namespace detail = generate_polyline_detail;
    std::vector<std::shared_ptr<polyLine>> result;
    {
        GeneratePolylineEngine engine(lines, kJoinTolerance);
        detail::enterEnds(engine.getList(), lines);
        engine.doAllAdjacencyEngine();
    }
    const std::vector<polyLine*> collected = detail::collectPolylines(lines, closedOnly);
    lines.clear();
    for (polyLine* outline : collected) {
        if (std::unique_ptr<polyLine> copy = detail::resultCopy(*outline, closeOpen, closedOnly, combineCollinear))
            result.push_back(std::shared_ptr<polyLine>(copy.release()));
        delete outline;
    }
    return result;
}
