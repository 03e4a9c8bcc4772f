// RoofLayer: the outlines of a layer (copies of its plane fitted to the neighbouring planes with mitred
// joints) and the solid lofted from each outline between the layer's top and bottom surfaces.

#include <cfloat>
#include <cmath>

#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include "ZKCommon/Numeric/TrelmNumeric.h"
#include "ZKCommon/RenderEngine/CompoundBuilder.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Shape/IntersectSurfaceSurface.h"
#include "ZKModel/Shape/LoftedSolid.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Utility/ProxySmartID.h"
#include "source/Roof/Roof.h"
#include "source/Roof/RoofEd.h"

namespace roof_layer_solids {

// One part in ten million, in machine epsilons.
const double kThinLayerFactor = 1e-7 * std::ldexp(1.0, 52);

location edgePoint(const Line& edge)
{
    return edge.getPvector().getMidPt();
}

Line* resolveEdge(const roofEd::LineRef& entry)
{
    if (entry.isManaged())
        return dynamic_cast<Line*>(ProxySmartID::resolve(entry));
    return const_cast<Line*>(entry.getCachedPointer());
}

roofEd* roofEdOf(Line& edge)
{
    return dynamic_cast<roofEd*>(edge.getUtilPtr());
}

// The outline and the hole planes chained under it.
std::vector<Roof*> chainOf(Roof& outline)
{
    std::vector<Roof*> chain{&outline};
    for (Roof* hole : outline.getHolePlanes())
        chain.push_back(hole);
    return chain;
}

// Both surfaces pass through the same point with the same normal there.
bool coincideAt(const Surface& own, const Surface& other, const location& at)
{
    const Location3 a = own.fromParametric(at);
    const Location3 b = other.fromParametric(other.toParametric(a));
    const Vector3 normalA = own.calcNormal(at).unitVector();
    const Vector3 normalB = other.calcNormal(other.toParametric(a)).unitVector();
    return Vector3(a, b).getLength() <= FLT_EPSILON && dot(normalA, normalB) >= 1.0 - FLT_EPSILON;
}

// Moves the edge to where the ray from its point on `from` along `direction` meets `to`.
void moveEdgeAlongRay(Roof& outline, Line& edge, const Surface& from, const Surface& to, const Vector3& direction)
{
    const Location3 start = from.fromParametric(edgePoint(edge));
    bool missed = false;
    const location hit = to.toParametric(PVector3(start, direction), missed, true);
    if (missed)
        return;
    const double distance = edge.getPvector().distanceToSide(hit);
    if (distance != 0.0)
        outline.moveSideConcentricSafe(static_cast<unsigned>(edge.getSequence()), distance);
}

} // namespace roof_layer_solids

// ---- Outlines

void RoofLayer::computeOutlines(std::vector<std::shared_ptr<polyLine>>& outlines) const
{
    outlines.clear();
    if (mRoof == nullptr)
        return;
    if (mKind == CEILING && !mRoof->mIsTrussBase) {
        computeCeilingOutlines(outlines);
    } else {
        std::shared_ptr<Roof> outline(mRoof->makeCopy());
        prepareOutline(*outline);
        outlines.push_back(outline);
    }
    std::vector<std::shared_ptr<Roof>> planes;
    for (const std::shared_ptr<polyLine>& outline : outlines) {
        outline->invalidatePolylineCache();
        if (auto plane = std::dynamic_pointer_cast<Roof>(outline))
            planes.push_back(plane);
    }
    Roof::fixPolylineOverlaps(planes);
    outlines.assign(planes.begin(), planes.end());
}

// A ceiling under a plane whose ceilings come from the rooms below follows the clip regions the roof
// builder gives; without them it has no outline.
void RoofLayer::computeCeilingOutlines(std::vector<std::shared_ptr<polyLine>>& outlines) const
{
    if (mRoof->mCeilingFromRooms && mClipRegions.empty())
        return;
    std::shared_ptr<Roof> outline(mRoof->makeCopy());
    fitToNeighbours(*outline);
    openSkylightHoles(*outline);
    outlines.push_back(outline);
}

// The skylight holes of a ceiling outline open by the thickness of the layers between the bottom of the
// structure and the bottom of this layer, along each hole edge's mitre.
void RoofLayer::openSkylightHoles(Roof& outline) const
{
    const double depth = getOffset(false) + mRoof->mRafterDepth;
    const std::shared_ptr<Surface> surface = mRoof->makeSurface(mRoof->getBottomLayerOffset());
    for (Roof* hole : outline.getHolePlanes()) {
        if (!hole->mIsSkylight)
            continue;
        for (Line* edge : hole->occupiedEdges()) {
            const roofEd* const record = roof_layer_solids::roofEdOf(*edge);
            Vector3 miter = record != nullptr ? record->mEdgeNormal : Vector3(0.0, 0.0, 0.0);
            if (miter == Vector3(0.0, 0.0, 0.0))
                miter = Vector3(0.0, 0.0, 1.0);
            const location at = roof_layer_solids::edgePoint(*edge);
            Vector3 shift = miter.crossProd(surface->calcTangent(at, edge->getPvector().vec));
            shift.setLength(-depth);
            const location moved(at.pGetx() + shift.getDX(), at.pGety() + shift.getDY());
            const double distance = edge->getPvector().distanceToSide(moved);
            if (distance != 0.0)
                hole->moveSideConcentricSafe(static_cast<unsigned>(edge->getSequence()), distance);
        }
    }
}

void RoofLayer::prepareOutline(Roof& outline) const
{
    fitToNeighbours(outline);
}

std::shared_ptr<Surface> RoofLayer::makeLayerSurface(bool top) const
{
    return mRoof->makeSurface(getOffset(top));
}

std::shared_ptr<Surface> RoofLayer::makeLevelSurface(const Roof& plane) const
{
    if (mKind == CEILING)
        return plane.makeSurface(plane.getCeilingOffset(0.0));
    return plane.makeTopSurface();
}

const std::vector<std::shared_ptr<polyLine>>& RoofLayer::getOutlines() const
{
    if (mOutlines.empty())
        computeOutlines(mOutlines);
    return mOutlines;
}

// Each edge that abuts another plane moves to where the two planes' level surfaces meet, and keeps the
// mitre of the joint: the sum of the two surfaces' normals there.
void RoofLayer::fitToNeighbours(Roof& outline) const
{
    const std::shared_ptr<Surface> own = makeLevelSurface(outline);
    for (Roof* plane : roof_layer_solids::chainOf(outline)) {
        for (long index = 0; index < plane->numEdges(); ++index) {
            Line* const edge = plane->getEdgePtr(index);
            roofEd* const record = edge != nullptr ? roof_layer_solids::roofEdOf(*edge) : nullptr;
            if (record == nullptr)
                continue;
            for (const roofEd::LineRef& entry : record->mAbuttingEdges) {
                Line* const adjoining = roof_layer_solids::resolveEdge(entry);
                auto* const neighbour = adjoining != nullptr ? dynamic_cast<Roof*>(adjoining->getPolyLinePtr()) : nullptr;
                if (neighbour == nullptr || (plane->mFitUnplacedNeighbours && neighbour->getSequence() != -1))
                    continue;
                const std::shared_ptr<Surface> other = makeLevelSurface(*neighbour);
                const double distance = distanceToNeighbour(*edge, *adjoining, *own, *other);
                if (distance != 0.0)
                    index += plane->moveSideConcentricWithZeroLengthEdges(static_cast<unsigned>(index), distance);
                Line* const moved = plane->getEdgePtr(index);
                if (roofEd* const movedRecord = moved != nullptr ? roof_layer_solids::roofEdOf(*moved) : nullptr) {
                    const location at = roof_layer_solids::edgePoint(*moved);
                    movedRecord->mEdgeNormal = own->calcNormal(at) + other->calcNormal(at);
                }
                break;
            }
        }
    }
}

double RoofLayer::distanceToNeighbour(const Line& edge, const Line& adjoining, const Surface& own,
                                      const Surface& other) const
{
    using namespace roof_layer_solids;
    const roofEd* const record = roofEdOf(const_cast<Line&>(edge));
    const int slot = mKind == CEILING ? CEILING_SURFACE : TOP_SURFACE;
    if (record == nullptr || record->getCurvedEdge(slot) != nullptr || record->mInsertedEdge != 0)
        return 0.0;
    const location at = edgePoint(edge);
    if (coincideAt(own, other, at))
        return 0.0;
    IntersectSurfaceSurface meeting(own, other);
    meeting.intersect();
    if (meeting.polylines.empty())
        return 0.0;
    const polyLine& curve = IntersectSurfaceSurface::getClosestPolyline(edge, meeting.polylines);
    double along = 0.0;
    Line* nearestEdge = nullptr;
    const location nearest = curve.getClosestLocation(at, along, nearestEdge, true);
    const auto* const plane = dynamic_cast<const Roof*>(edge.getPolyLinePtr());
    const auto* const adjoiningPlane = dynamic_cast<const Roof*>(adjoining.getPolyLinePtr());
    for (const Roof* owner : {plane, adjoiningPlane}) {
        if (owner != nullptr && !owner->isOuterPlane() && !owner->getOuterPlane().isInPoly(nearest))
            return 0.0;
    }
    return edge.getPvector().distanceToSide(nearest);
}

// ---- Solids

void RoofLayer::buildSolid() const
{
    if (isSolidBuilt())
        return;
    setShape(TopoDS_Shape());
    setSolidBuilt(true);
    if (mRoof == nullptr || !mRoof->isOuterPlane())
        return;
    try {
        if (getOutlines().empty() || TrelmNumeric::isRelativelyEqual(getOffset(true), getOffset(false), roof_layer_solids::kThinLayerFactor))
            return;
        TopoDS_Compound compound;
        CompoundBuilder builder(compound);
        for (const std::shared_ptr<polyLine>& outline : mOutlines) {
            if (auto* const plane = dynamic_cast<Roof*>(outline.get()))
                addOutlineSolid(builder, *plane);
        }
        setShape(compound);
    } catch (const Standard_Failure&) {
        setShape(TopoDS_Shape());
    }
}

void RoofLayer::addOutlineSolid(CompoundBuilder& builder, const Roof& outline) const
{
    const std::shared_ptr<Surface> bottom = makeLayerSurface(false);
    const std::shared_ptr<Surface> top = makeLayerSurface(true);
    std::unique_ptr<Roof> bottomOutline(outline.makeCopy());
    std::unique_ptr<Roof> topOutline(outline.makeCopy());
    const bool ceiling = mKind == CEILING;
    const double reference = ceiling ? mRoof->getBottomLayerOffset() : mRoof->getTopLayerOffset();
    const std::shared_ptr<Surface> referenceSurface = mRoof->makeSurface(reference);
    if (reference != getOffset(true))
        projectAlongMiter(*topOutline, *referenceSurface, *top, ceiling);
    if (reference != getOffset(false))
        projectAlongMiter(*bottomOutline, *referenceSurface, *bottom, ceiling);
    if (!ceiling) {
        if (mKind == SHEATHING && !mRoof->mSquareSides)
            squareCutEdges(*bottomOutline, *top, *bottom, false);
        else
            squareCutEdges(*topOutline, *bottom, *top, true);
        const std::shared_ptr<Surface> structure = mRoof->makeSurface(0.0);
        if (getOffset(false) != 0.0)
            squareCutHoles(*bottomOutline, *structure, *bottom);
        if (getOffset(true) != 0.0)
            squareCutHoles(*topOutline, *structure, *top);
    }
    LoftedSolid solid(bottomOutline.get(), topOutline.get(), bottom.get(), top.get());
    builder.addShape(solid.getSolid());
}

void RoofLayer::projectAlongMiter(Roof& outline, const Surface& from, const Surface& to, bool upward) const
{
    for (Roof* plane : roof_layer_solids::chainOf(outline)) {
        for (Line* edge : plane->occupiedEdges()) {
            const roofEd* const record = roof_layer_solids::roofEdOf(*edge);
            if (record == nullptr || record->mEdgeNormal == Vector3(0.0, 0.0, 0.0))
                continue;
            const Vector3 miter = upward ? record->mEdgeNormal : -record->mEdgeNormal;
            roof_layer_solids::moveEdgeAlongRay(*plane, *edge, from, to, miter);
        }
    }
}

// Fascia edges that no wall adjusted are cut square to the plane: each moves to where the normal from its
// point on `from` meets `to`.
void RoofLayer::squareCutEdges(Roof& outline, const Surface& from, const Surface& to, bool alongNormal) const
{
    if (mKind == CEILING)
        return;
    for (Line* edge : outline.occupiedEdges()) {
        const roofEd* const record = roof_layer_solids::roofEdOf(*edge);
        if (record == nullptr || record->mFasciaEdge == 0 || record->mWallAdjusted != 0)
            continue;
        const Vector3 normal = from.calcNormal(roof_layer_solids::edgePoint(*edge));
        roof_layer_solids::moveEdgeAlongRay(outline, *edge, from, to, alongNormal ? normal : -normal);
    }
}

// The rims of the hole planes under the outline run square to the plane from the structure surface.
void RoofLayer::squareCutHoles(Roof& outline, const Surface& structure, const Surface& to) const
{
    for (Roof* hole : outline.getHolePlanes()) {
        for (Line* edge : hole->occupiedEdges()) {
            const Vector3 normal = structure.calcNormal(roof_layer_solids::edgePoint(*edge));
            roof_layer_solids::moveEdgeAlongRay(*hole, *edge, structure, to, normal);
        }
    }
}

void RoofLayer::checkOutlines()
{
    setStateFlag(false);
    if (!isSolidBuilt()) {
        mOutlines.clear();
        return;
    }
    std::vector<std::shared_ptr<polyLine>> fresh;
    computeOutlines(fresh);
    const bool equal = fresh.size() == mOutlines.size() &&
                       std::equal(fresh.begin(), fresh.end(), mOutlines.begin(),
                                  [](const auto& a, const auto& b) { return *a == *b; });
    if (equal)
        return;
    invalidateSolid();
    mOutlines = std::move(fresh);
    if (mRoof != nullptr)
        mRoof->setValid3D(false);
}
