// The conversions between 3-D polylines and their 2-D images in a view (a polyLine plus view depths), used
// to draw and edit 3-D polylines in plan and elevation views.
#include <cfloat>

#include "ZKCommon/Geometry/transform3.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/polyScan.h"
#include "ZKModel/CAD3D/PolyLine3D.h"
#include "ZKModel/Polyline/polyLine.h"

namespace polyline3d_image_detail {

// Image edges shorter than this have no direction of their own.
constexpr double shortEdgeLength = 10000.0 * DBL_EPSILON;

vector leftNormalAt(const Line& edge, const location& point)
{
    if (const auto* arc = dynamic_cast<const cirArc*>(&edge))
        return arc->unitVectL(point);
    return edge.getPvector().vec.unitVectLeft();
}

// A zero-length edge takes a neighbour's left normal as its direction, so that it can still be drawn and
// offset: the edge before it at that edge's start, else the edge after it at that edge's end.
void giveShortEdgeADirection(Line& edge)
{
    vector normal;
    if (const Line* before = edge.next(0))
        normal = leftNormalAt(*before, before->getLoc(0));
    else if (const Line* after = edge.next(1))
        normal = leftNormalAt(*after, after->getLoc(1));
    else
        return;
    pvector segment = edge.getPvector();
    segment.vec.setvector(normal.vGetx(), normal.vGety(), 0.0);
    edge.setPvector(segment);
}

void directShortEdges(const polyLine& image)
{
    Line* first = image.numEdges() > 0 ? image.getEdgePtr(0) : nullptr;
    for (Line* edge = first; edge != nullptr;) {
        if (edge->getLineLength() < shortEdgeLength)
            giveShortEdgeADirection(*edge);
        edge = edge->next(1);
        if (edge == first)
            break;
    }
}

double heightAt(const std::vector<double>& heights, long index)
{
    return index >= 0 && static_cast<std::size_t>(index) < heights.size() ? heights[static_cast<std::size_t>(index)]
                                                                          : 0.0;
}

} // namespace polyline3d_image_detail

std::unique_ptr<Line> PolyLine3DSegment::make2DLine(std::vector<double>& heights, const transform3& t) const
{
    const Location3 start = t * getStart();
    const Location3 end = t * getEnd();
    heights.push_back(start.getZ());
    heights.push_back(end.getZ());
    std::unique_ptr<Line> edge;
    if (mArc) {
        auto arc = std::make_unique<cirArc>();
        mArc->make2DArc(*arc, t);
        edge = std::move(arc);
    } else {
        edge = std::make_unique<Line>(pvector(start.tolocation(), end.tolocation()));
    }
    if (!isVisible())
        edge->setLineMarks(edge->getLineMarks() | Line::kInvisible);
    return edge;
}

void PolyLine3DSegment::makeFrom2DLine(const Line& edge, const std::vector<double>& heights,
                                       const transform3& inverse)
{
    using namespace polyline3d_image_detail;
    const long sequence = edge.getSequence();
    const double startHeight = heightAt(heights, 2 * sequence);
    const double endHeight = heightAt(heights, 2 * sequence + 1);
    const location s2 = edge.getLoc(0);
    const location e2 = edge.getNextStartLoc();
    adjustToStartPoint(inverse * Location3(s2.pGetx(), s2.pGety(), startHeight));
    adjustToEndPoint(inverse * Location3(e2.pGetx(), e2.pGety(), endHeight));
    const auto* arc = dynamic_cast<const cirArc*>(&edge);
    if (arc == nullptr) {
        mArc.reset();
        return;
    }
    if (!mArc)
        mArc = std::make_unique<Arc3D>(getStart(), getEnd(), getStart(), Vector3());
    mArc->makeFrom2DArc(*arc, startHeight, endHeight, inverse);
}

void PolyLine3D::make2DPolyLine(polyLine& out, std::vector<double>& heights, const transform3& t) const
{
    out.clearLines();
    heights.clear();
    for (const PolyLine3DSegment& segment : mSegments)
        out.pAdd(segment.make2DLine(heights, t).release());
    polyline3d_image_detail::directShortEdges(out);
    out.closePoly(isClosed());
    out.setupRect();
}

void PolyLine3D::makeFrom2DPolyLine(const polyLine& in, const std::vector<double>& heights, const transform3& t)
{
    const std::size_t edgeCount = in.numEdges() > 0 ? static_cast<std::size_t>(in.numEdges()) : 0;
    std::vector<PolyLine3DSegment> previous = std::move(mSegments);
    previous.resize(edgeCount);
    std::vector<double> workingHeights = heights;
    workingHeights.resize(2 * edgeCount, heights.empty() ? 0.0 : heights.front());

    const transform3 inverse = getInverse(t);
    mSegments.clear();
    if (edgeCount > 0) {
        polyScan scan(in.getEdgePtr(0), 0);
        for (Line* edge = scan.next(); edge != nullptr; edge = scan.next()) {
            const std::size_t index = mSegments.size();
            PolyLine3DSegment segment = index < previous.size() ? previous[index] : PolyLine3DSegment();
            segment.makeFrom2DLine(*edge, workingHeights, inverse);
            mSegments.push_back(std::move(segment));
        }
    }
    if (in.isClosed() && !mSegments.empty()) {
        mSegments.back().adjustToEndPoint(mSegments.front().getStart());
        setClosed(true);
    }
}
