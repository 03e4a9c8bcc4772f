// Drawing a polyline in 2-D: the fill painted as cached convex pieces, the outline as one joined path (short
// edges of long outlines merged away), the holes of a container, and the highlight of a selected outline.

#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "ZKCommon/DrawingContext/BracketSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/EditHighlight.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Polyline/spline.h"

namespace poly_line_draw_detail {

// What holds for the whole outline while it is drawn.
struct OutlineFlags
{
    bool drawHidden = false;
    bool merge = false;
    // The length and angle of each straight segment are written beside it.
    bool numbers = false;
};

// The four display flags of a CAD object (length and angle annotations).
struct DisplayFlags
{
    bool showLength;
    bool showAngle;
    bool alwaysShowAngle;
    bool reverseAngle;
};

DisplayFlags displayFlagsOf(const CADObject& object)
{
    return {object.getShowLength(), object.getShowAngle(), object.getAlwaysShowAngle(), object.getReverseAngle()};
}

void setDisplayFlags(CADObject& object, const DisplayFlags& flags)
{
    object.setShowLength(flags.showLength);
    object.setShowAngle(flags.showAngle);
    object.setAlwaysShowAngle(flags.alwaysShowAngle);
    object.setReverseAngle(flags.reverseAngle);
}

// Puts an edge's own display flags back when it has drawn, however the drawing ends.
class DisplayFlagsRestorer
{
public:
    explicit DisplayFlagsRestorer(CADObject& object) : mObject(object), mSaved(displayFlagsOf(object)) {}
    ~DisplayFlagsRestorer() { setDisplayFlags(mObject, mSaved); }
    DisplayFlagsRestorer(const DisplayFlagsRestorer&) = delete;
    DisplayFlagsRestorer& operator=(const DisplayFlagsRestorer&) = delete;

private:
    CADObject& mObject;
    DisplayFlags mSaved;
};

bool isVisibleEdge(const Line& edge, const OutlineFlags& flags)
{
    return flags.drawHidden || !edge.hasLineMark(Line::kInvisible);
}

// The arc draws itself with the polyline's display flags in place of its own.
void drawArcEdge(Line& edge, const CADObject& owner, drawingContext& dc)
{
    const DisplayFlagsRestorer restorer(edge);
    setDisplayFlags(edge, displayFlagsOf(owner));
    edge.draw(dc);
}

// The numbers of a straight segment of the outline, when the outline shows them.
void drawSegmentNumbers(polyLine& owner, Line& edge, const location& from, const location& to,
                        const OutlineFlags& flags, drawingContext& dc)
{
    if (flags.numbers)
        owner.drawNumAlongLine(dc, pvector(from, to), &edge);
}

// A straight segment of the outline path; the edge's arrowheads are kept out of the joined path.
void drawStraightEdge(const Line& edge, const location& from, const location& to, drawingContext& dc)
{
    dc.drawLine(from, to);
    const drawingContext::polylineWrapperMask keepHeadsOutOfThePath(dc);
    edge.drawArrow(dc);
}

// The polyline whose holes a container's selection shows: a spline shows those of the outline it follows.
const polyLine& holesOwnerOf(const polyLine& container)
{
    if (const auto* curve = dynamic_cast<const spline*>(&container))
        return curve->getOriginalPolyLine();
    return container;
}

bool isShortOnDevice(drawingContext& dc, const location& from, const location& to)
{
    const double manhattan = std::fabs(to.pGetx() - from.pGetx()) + std::fabs(to.pGety() - from.pGety());
    return dc.toDeviceDist(manhattan) < polyLine::kShortEdgeDeviceLength;
}

} // namespace poly_line_draw_detail

void polyLine::draw(drawingContext& dc)
{
    if (isContained()) {
        if (dc.isMoving() && numEdges() > 0) {
            drawFill(dc);
            drawOutline(dc);
        }
        return;
    }
    simpledraw(dc);
    drawContained(dc);
}

void polyLine::simpledraw(drawingContext& dc)
{
    if (numEdges() == 0)
        return;
    drawFill(dc);
    drawOutline(dc);
}

void polyLine::drawContained(drawingContext& dc)
{
    if (isContained())
        return;
    for (polyLine* hole = _contained; hole != nullptr; hole = hole->_contained) {
        auto* special = dynamic_cast<polyLineS2*>(hole);
        if (special != nullptr && special->isSpline())
            special->splineDraw(dc);
        else
            hole->simpledraw(dc);
    }
}

void polyLine::drawPolyline(drawingContext& dc)
{
    CADObject::adraw(dc);
}

void polyLine::debugDraw(drawingContext& dc)
{
    draw(dc);
    drawSelectionFill(dc, false);
}

void polyLine::drawFill(drawingContext& dc)
{
    if (!canFill() || dc.isMoving() || dc.isRefDisplaySimple())
        return;
    checkPolyOut(true);
    const double tolerance = dc.toLogicalDist(kFillPieceDeviceTolerance);
    std::lock_guard<std::mutex> guard(_fillPieceLock);
    if (2.0 * tolerance < _fillPieceTolerance)
        invalidatePolylineCache();
    if (_fillPieces.empty()) {
        std::vector<polyLine*> pieces;
        if (getArea() < 0.0) {
            // A counter-clockwise outline (a hole drawn on its own) is split as a clockwise copy of itself.
            polyLine clockwise(*this, false);
            clockwise.checkPolyOut(true);
            clockwise.makeConvex(pieces, tolerance);
        } else {
            makeConvex(pieces, tolerance);
        }
        for (polyLine* piece : pieces)
            _fillPieces.emplace_back(piece);
        _fillPieceTolerance = tolerance;
    }
    for (const std::unique_ptr<polyLine>& itr : _fillPieces) {
        ZK_THROW_IF_NULL(itr);
        itr->setFill(getFill());
        itr->fillPolyLine(dc);
    }
}

void polyLine::drawOutline(drawingContext& dc)
{
    using namespace poly_line_draw_detail;
    const long count = numEdges();
    if (count == 0)
        return;
    drawingContext::polylineWrapper path(dc, isClosed());
    const bool recording = dc.isCaptureContext();
    OutlineFlags flags;
    flags.drawHidden = hasFlagA(CADObject::kGableRoofLine) || recording;
    flags.merge = !recording && !dc.getSaveDCOutput() && !dc.isPrinting() && count >= kMergeShortEdgesFrom;
    flags.numbers = getPicture() != nullptr && (getShowLength() || getShowAngle());

    Line* lastLine = nullptr;
    bool pending = false;
    Line* closingEdge = nullptr;
    location closingPoint;
    location s;
    for (long index = 0; index < count; ++index) {
        Line* edge = getEdgePtr(index);
        if (edge == nullptr)
            continue;
        const location e = edge->getLoc(ENDV);
        if (lastLine == nullptr) {
            s = edge->getLoc(STARTV);
        } else if (flags.merge && !edge->hasFlagA(CADObject::kArrow) && isShortOnDevice(dc, s, e)) {
            pending = true;
            lastLine = edge;
            continue;
        }
        pending = false;
        if (!edge->isCurved()) {
            if (lastLine == nullptr && isClosed()) {
                closingPoint = e;
                closingEdge = edge;
            } else if (isVisibleEdge(*edge, flags)) {
                drawSegmentNumbers(*this, *edge, s, e, flags, dc);
                drawStraightEdge(*edge, s, e, dc);
            }
        } else if (isVisibleEdge(*edge, flags)) {
            drawArcEdge(*edge, *this, dc);
        }
        s = e;
        lastLine = edge;
    }
    if (lastLine == nullptr)
        error::assertionFailed("Polyline/PolyLine", 2422, "lastLine != NULL");
    if (pending)
        dc.drawLine(s, lastLine->getLoc(ENDV));
    if (closingEdge != nullptr && isVisibleEdge(*closingEdge, flags)) {
        drawSegmentNumbers(*this, *closingEdge, lastLine->getLoc(ENDV), closingPoint, flags, dc);
        dc.drawLine(lastLine->getLoc(ENDV), closingPoint);
    }
}

void polyLine::drawSelectionFill(drawingContext& dc, bool asHole) const
{
    if (const auto* special = dynamic_cast<const polyLineS2*>(this); special && special->getSplinePtr()) {
        special->getSplinePtr()->drawSelectionFill(dc, asHole);
        return;
    }
    const RGBColor colour = asHole && isContained() ? computeTransparentColor()
                                                    : selectionHighlightColor();
    std::vector<Line*> edges;
    for (long index = 0; index < numEdges(); ++index)
        if (Line* edge = getEdgePtr(index))
            edges.push_back(edge);
    drawXORHighlightFill(dc, edges, colour, colour);
    if (isContained())
        return;
    // A spline that follows a hole has no holes to show: walking on from that hole would reach its siblings.
    const polyLine& owner = poly_line_draw_detail::holesOwnerOf(*this);
    if (owner.isContained())
        return;
    for (const polyLine* hole = owner._contained; hole != nullptr; hole = hole->_contained)
        hole->drawSelectionFill(dc, true);
}
