// Roof: bringing a plane up to date after an edit (layers, spikes, orientation, hole planes), moving it in
// space, drawing it in plan and its bounding box.

#include <cmath>

#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Shape/Surface.h"
#include "source/Roof/Roof.h"

namespace roof_update {

constexpr const char* kSourceName = "Roof";
constexpr int kTurnedOverLine = 843;
constexpr long kTurnedOverMessage = 272003084;
constexpr double kSpikeAngle = 0.008;
constexpr double kEqualSpikeInches = 0.1;
constexpr double kJoinTolerance = 0.01;
// The mark of an edge that the update leaves where it is.
constexpr std::uint8_t kFixedEdgeMark = 0x04;
// An update of the plane itself moved or reshaped by the user.
constexpr short kUserMovedFlag = 2;

bool hasKind(const std::vector<RoofLayer>& layers, RoofLayer::Kind kind)
{
    for (const RoofLayer& layer : layers) {
        if (layer.getKind() == kind)
            return true;
    }
    return false;
}

// Moves the end of `before` and the start of `after` to the crossing of their lines; parallel lines make
// `before` run to the start of `after`.
void joinAtCrossing(Line& before, Line& after)
{
    std::int16_t parallel = 0;
    const location crossing = before.getPvector().cross(after.getPvector(), parallel, kJoinTolerance);
    if (parallel != 0) {
        before.setPvector(pvector(before.getLoc(0), after.getLoc(0)));
        return;
    }
    before.setPvector(pvector(before.getLoc(0), crossing));
    after.setPvector(pvector(crossing, after.getLoc(1)));
}

} // namespace roof_update

short Roof::updateObject(short how)
{
    const double areaBefore = getArea();
    checkBaseline();
    checkLayerKinds();
    removeSpikes();
    if ((areaBefore < 0.0) != (calcArea() < 0.0) && !checkPolyOut(false))
        error::MessagingSystem::control().notifySafely(roof_update::kSourceName, roof_update::kTurnedOverLine,
                                                       error::warningTrait, roof_update::kTurnedOverMessage,
                                                       std::string());
    const short result = polyLine::updateObject(how);
    rehomeHole();
    Roof& outer = const_cast<Roof&>(getOuterPlane());
    outer.updateHolePlanes();
    if ((how & roof_update::kUserMovedFlag) != 0 && isOuterPlane())
        mUserMoved = true;
    return result;
}

// A roof plane needs a structure layer; a truss base or a hole plane must have none; a sloped ceiling plane,
// truss base or hole has neither surface nor sheathing layers.
void Roof::checkLayerKinds()
{
    using roof_update::hasKind;
    const bool hole = !isOuterPlane();
    const bool hasStructure = hasKind(mLayers, RoofLayer::STRUCTURE);
    bool reset = (!hole && !mIsTrussBase) ? !hasStructure : hasStructure;
    if (mIsCeilingPlane || mIsTrussBase || hole) {
        reset = reset || hasKind(mLayers, RoofLayer::SURFACE) || hasKind(mLayers, RoofLayer::SHEATHING);
    }
    if (reset)
        resetLayers();
}

// Out-and-back spikes of the outline go: two equal edges both, else the shorter, and the edges on either
// side are joined. Short cross edges after the first go too.
void Roof::removeSpikes()
{
    long index = 0;
    while (index < numEdges()) {
        Line* const edge = getEdgePtr(index);
        Line* const following = edge != nullptr ? edge->next(1) : nullptr;
        if (edge == nullptr || following == nullptr || edge->hasLineMark(roof_update::kFixedEdgeMark)) {
            ++index;
            continue;
        }
        const vector& along = edge->getPvector().vec;
        const vector& back = following->getPvector().vec;
        if (along.parallelTo(back, roof_update::kSpikeAngle) && !along.sameAngleAs(back, roof_update::kSpikeAngle)) {
            const auto removed = removeSpikeAt(*edge, *following);
            if (!removed)
                return;
            index = std::max(0L, *removed);
            continue;
        }
        if (index > 0 && isShortCrossEdge(*edge) != 0) {
            pRemCompDel(edge);
            continue;
        }
        ++index;
    }
}

// The index to go on from, or nothing when the scan stops.
std::optional<long> Roof::removeSpikeAt(Line& edge, Line& following)
{
    const long edges = numEdges();
    if (edges < 4)
        return std::nullopt;
    const double outLength = edge.chordLength();
    const double backLength = following.chordLength();
    Line* before = edge.next(0);
    Line* after = following.next(1);
    if (std::fabs(outLength - backLength) < roof_update::kEqualSpikeInches * sm_in) {
        if (edges < 5)
            return std::nullopt;
        pRemCompDel(&edge);
        pRemCompDel(&following);
    } else if (backLength > outLength) {
        pRemCompDel(&edge);
        after = &following;
    } else {
        pRemCompDel(&following);
        before = &edge;
    }
    if (before == nullptr || after == nullptr)
        return 0L;
    roof_update::joinAtCrossing(*before, *after);
    return static_cast<long>(before->getSequence());
}

// ---- Moves

void Roof::move3(const Vector3& offset)
{
    moveWith(offset, getSequence() != CADObject::kNoSequence);
    if (offset.getDZ() == 0.0 || !isOuterPlane())
        return;
    mBaselineHeight += offset.getDZ();
    updatePlane();
    for (Roof* hole : getHolePlanes()) {
        hole->mBaselineHeight += offset.getDZ();
        hole->updatePlane();
    }
}

void Roof::moveWith(const Vector3& offset, bool placed)
{
    polyLine::move3(offset);
    mBaseline.move2D(vector(offset.getDX(), offset.getDY()));
    if (mIsSoffit)
        return;
    if (placed)
        rehomeHole();
    updatePlane();
    mUserMoved = true;
    for (Roof* plane : soffitPolyline) {
        if (plane != nullptr)
            plane->moveWith(offset, placed);
    }
    if (mCurveCopies == nullptr)
        return;
    for (const std::shared_ptr<Roof>& copy : *mCurveCopies) {
        if (copy != nullptr)
            copy->move3(offset);
    }
}

// ---- Drawing and extent

void Roof::draw(drawingContext& dc)
{
    const drawingContext::layerSelect selected(dc, *this);
    if (mIsSoffit) {
        simpledraw(dc);
        return;
    }
    Roof* const copy = hasCurvedEdges() ? getCurveCopyFor() : nullptr;
    if (copy != nullptr)
        copy->simpledraw(dc);
    else
        simpledraw(dc);
}

PVector3 Roof::getEdgePVector3(long edNo) const
{
    const pvector segment = getEdgeLine(edNo);
    const SurfacePtr surface = getSurface(STRUCTURE_SURFACE);
    const Location3 start = surface->fromParametric(segment.getLoc(0));
    const Location3 end = surface->fromParametric(segment.getLoc(1));
    return PVector3(start, end);
}

void Roof::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    polyLine::getBoundingBox(view, box);
    const Roof* const plane = mIsSoffit ? mOwnerPlane : this;
    if (box.getType() != BoundingBox::planOnly && plane != nullptr) {
        box.setZmin(BoundingBox::emptyMinimum);
        box.setZmax(-BoundingBox::emptyMinimum);
        for (long edge = 0; edge < plane->numEdges(); ++edge)
            box.include(plane->getEdgePVector3(edge).getLocation3());
    }
    if (box.getType() != BoundingBox::modelOnly && isOuterPlane())
        box.include(mBaseline.getPvector());
    if (const Roof* const copy = getCurveCopyFor(); copy != nullptr && copy != this) {
        BoundingBox copyBox;
        copy->getBoundingBox(view, copyBox);
        box.include(copyBox);
    }
    box.setZmin(box.getZmin() - sm_foot);
}

// ---- Holes outside their plane

bool Roof::checkContainedOverlap(bool report) const
{
    if (isOuterPlane() || getOuterPlane().isInPolyP(this) > 0.0)
        return false;
    if (report && !mIsSoffit)
        error::MessagingSystem::control().notifySafely(roof_update::kSourceName, kHoleOutsideLine, error::warningTrait,
                                                       kHoleOutsidePlaneMessage, std::string());
    const_cast<Roof*>(this)->rehomeHole();
    return true;
}
