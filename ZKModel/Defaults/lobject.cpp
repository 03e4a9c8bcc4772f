// The answers that lobject gives when a kind does not override an operation. The bodies with logic of their
// own (display, placement, materials of parts, deletion) are in lobjectBehavior.cpp.

#include "ZKModel/Defaults/lobject.h"

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/Interfaces/ParentObject.h"

lobject::~lobject() = default;

// ---- General

bool lobject::isTemporaryEditObject() const
{
    return false;
}

void lobject::checkIntegrity() const
{
}

void lobject::finishObjectIO(int)
{
}

bool lobject::isInCADBlock() const
{
    return false;
}

bool lobject::isProxyObject() const
{
    return false;
}

lobject* lobject::getProxiedObject() const
{
    return nullptr;
}

// ---- Drawing

void lobject::draw(drawingContext&)
{
}

void lobject::debugDraw(drawingContext& dc)
{
    draw(dc);
}

bool lobject::alwaysDisplayed() const
{
    return false;
}

bool lobject::hidden() const
{
    return false;
}

bool lobject::hiddenInView(const TrelmViewBase&) const
{
    return hidden();
}

// ---- Extent and finding

void lobject::getBoundingBox(const TrelmView*, BoundingBox&) const
{
}

bool lobject::contributesToViewExtent() const
{
    return true;
}

void lobject::findObject(const FindInfoParameters&, FindInfoResult&) const
{
}

lobject* lobject::breakObject(BreakObjectParameters&)
{
    return nullptr;
}

// ---- Moving and transforming

void lobject::move3(const Vector3&)
{
}

bool lobject::getCADStopsMove() const
{
    return false;
}

bool lobject::getWallStopsMove() const
{
    return false;
}

bool lobject::isFloorStandingObject() const
{
    return false;
}

bool lobject::isWallOpening() const
{
    return false;
}

void lobject::setCADStopsMove(bool)
{
}

void lobject::setWallStopsMove(bool)
{
}

void lobject::move2D(const vector& offset)
{
    move(offset);
}

void lobject::moveToFront()
{
}

bool lobject::canMoveToFront() const
{
    return false;
}

bool lobject::getRotateFlag() const
{
    return false;
}

void lobject::setRotateFlag(bool)
{
}

void lobject::rotate(transform&)
{
}

void lobject::rotate3(const transform3&)
{
}

void lobject::vresize(const location&, double, double)
{
}

void lobject::vresize3(const Location3&, const Vector3&, const Vector3&, double, double, double)
{
}

void lobject::vreflect(const pvector&)
{
}

void lobject::mirror(const pvector& axis)
{
    vreflect(axis);
}

void lobject::vreflect3(const Location3&, const Vector3&)
{
}

void lobject::reversePlan(const pvector& axis)
{
    vreflect(axis);
}

void lobject::concentric(double)
{
}

bool lobject::canDoConcentric() const
{
    return false;
}

// ---- Edges and ends

long lobject::numEdges() const
{
    return 0;
}

void lobject::moveEdge(Edit&, long, double)
{
}

pvector lobject::getMoveEdge(Edit&, long) const
{
    return pvector();
}

bool lobject::canDoMoveEdge() const
{
    return false;
}

void lobject::moveEnd(const Surface&, short, const location&)
{
}

location lobject::getMoveEnd(const Surface&, short) const
{
    return getCenter();
}

bool lobject::canDoMoveEnd() const
{
    return false;
}

bool lobject::connectToOthers(Edit&, ManagedObjectList&, std::set<lobject*>&)
{
    return false;
}

bool lobject::disconnectFromOthers(Edit&, std::set<lobject*>&)
{
    return false;
}

// ---- Straight and curved

bool lobject::canCurve() const
{
    return false;
}

bool lobject::canStraighten() const
{
    return false;
}

bool lobject::isItemStraight(long) const
{
    return isStraight(0);
}

bool lobject::isStraight(short) const
{
    return true;
}

lobject* lobject::makeItemStraight(std::unique_ptr<lobject>& holder, long)
{
    return makeStraight(holder, 0);
}

lobject* lobject::makeStraight(std::unique_ptr<lobject>&, short)
{
    return nullptr;
}

lobject* lobject::makeItemCurved(std::unique_ptr<lobject>& holder, Edit& edit, long, const CircularArc& arc)
{
    return makeCurved(holder, edit, 0, arc);
}

lobject* lobject::makeCurved(std::unique_ptr<lobject>&, Edit&, short, const CircularArc&)
{
    return nullptr;
}

bool lobject::canEditArc() const
{
    return false;
}

void lobject::setArcParameters(Edit&, long, const CircularArc&)
{
}

void lobject::getArcParameters(Edit&, short, long, CircularArc&) const
{
}

bool lobject::canDoResizeArc() const
{
    return false;
}

void lobject::moveCorner(Edit&, long, const location&, bool)
{
}

bool lobject::canDoMoveCorner() const
{
    return false;
}

bool lobject::canDoUnlockedAngleMoveCorner() const
{
    return false;
}

void lobject::filletCorner(EditSurfacePtr, long, long, const location&)
{
}

bool lobject::canFilletCorner() const
{
    return false;
}

// ---- Copying and edit notifications

lobject* lobject::makeCopyForPlan(basePlan*) const
{
    return makeCopy();
}

void lobject::prepareEditFeedback(EditBehavior&)
{
}

void lobject::editStarting()
{
}

void lobject::editFinished()
{
}

void lobject::preEdit(EditBehavior&)
{
}

void lobject::postPaste(PasteInfo&, LocPair2D3D&, bool, std::vector<lobject*>)
{
}

void lobject::postExecEdit(EditBehavior&)
{
}

void lobject::preApplyEdit(EditBehavior&)
{
}

void lobject::postCopyCreate()
{
}

short lobject::updateObject(short)
{
    invalidateObject();
    return 0;
}

void lobject::showCircle(drawingContext&) const
{
}

int lobject::getObjectHelpIndex() const
{
    return kUnknownObjectNameIndex;
}

void lobject::highlightInView(drawingContext&, bool)
{
}

// ---- Schedules and labels

bool lobject::hasScheduleInfo() const
{
    return false;
}

bool lobject::canBeScheduled() const
{
    return true;
}

bool lobject::hasLabels() const
{
    return false;
}

std::string lobject::getLabelText() const
{
    return std::string();
}

LayerID lobject::getLabelLayerIndex() const
{
    return LayerID(0);
}

void lobject::findObjectLabel(const FindInfoParameters&, FindInfoResult&) const
{
}

void lobject::moveLabel(const vector&, bool)
{
}

// ---- Dimensions

void lobject::dimensionArcConnect(sPtr&, const location&, Line*)
{
}

void lobject::dimensionArcConnect2(sPtr&, bool)
{
}

bool lobject::canReverse() const
{
    return false;
}

bool lobject::reverseObject()
{
    return false;
}

lobject* lobject::getMaterialPartForFace(const Face&) const
{
    return nullptr;
}

lobject* lobject::getDimensionPart(int) const
{
    return nullptr;
}

lobject* lobject::getDimensionReference(int) const
{
    return nullptr;
}

lobject* lobject::getDimensionAnchor(int) const
{
    return nullptr;
}

void lobject::dimensionConnect(sPtr&, const location&, bool)
{
}

lobject* lobject::getDimensionMark(int) const
{
    return nullptr;
}

void lobject::dimensionDisconnect(sPtr&, bool)
{
}

lobject* lobject::findDimensionPart(const location&, double) const
{
    return nullptr;
}

lobject* lobject::getDimensionOwner(int) const
{
    return nullptr;
}

void lobject::dimensionMoved(sPtr&, const vector&)
{
}

void lobject::dimensionRemoved(sPtr&)
{
}

// ---- Symbols and reference points

pvector lobject::getSymbolPvector(const baseSymbol&) const
{
    return pvector();
}

double lobject::getSymbolAbsoluteBaseHeight(const baseSymbol&) const
{
    return 0.0;
}

bool lobject::usesSymbolReferencePoint() const
{
    return false;
}

bool lobject::isLibrarySymbolObject() const
{
    return false;
}

bool lobject::isSplineLine() const
{
    return false;
}

void lobject::setSymbolParent(lobject*)
{
}

void lobject::getEditableChildren(Edit&, std::vector<lobject*>&)
{
}

lobject& lobject::getBaseSymbolParent()
{
    return *this;
}

const lobject& lobject::getBaseSymbolParent() const
{
    return *this;
}

location lobject::getReplacementLocation() const
{
    return getCenter();
}

location lobject::getReferenceLocation() const
{
    return getCenter();
}

location lobject::getCenter() const
{
    return location(0.0, 0.0);
}

Location3 lobject::getCenter3() const
{
    return Location3(getCenter(), 0.0);
}

// ---- Library placement and deletion

void lobject::setReplacementAttributes(lobject*)
{
}

void lobject::removeFromPlanList()
{
}

bool lobject::prePlaceFromLibrary(basePlan&) const
{
    return true;
}

void lobject::postPlaceFromLibrary(basePlan&) const
{
}

void lobject::postProcessCopyObject()
{
}

void lobject::editDeletePrepare(Edit&)
{
}

SparsePtrArray<moldingObject*>* lobject::getMoldingArray() const
{
    return nullptr;
}

void lobject::getMoldingsOnSurface(int, const Face&, std::vector<lobject*>&) const
{
}

void lobject::replaceMolding(lobject*, lobject*)
{
}

void lobject::moldingChanged(lobject*)
{
}

lobject* lobject::getMoldingOwner() const
{
    return nullptr;
}

void lobject::updateObjectAfter(const ObjectMap&)
{
}

bool lobject::hasMoldings() const
{
    return false;
}

// ---- Parents, blocks and 3-D

bool lobject::isArchitecturalBlock() const
{
    return false;
}

void lobject::collectDeletedChildren(std::vector<lobject*>&)
{
}

ArchitecturalBlockComponent* lobject::getArchitecturalBlockComponent()
{
    return nullptr;
}

const ArchitecturalBlockComponent* lobject::getArchitecturalBlockComponent() const
{
    return nullptr;
}

bool lobject::canIncludeInArchitecturalBlock()
{
    return getBaseSymbolParent().getArchitecturalBlockComponent() != nullptr;
}

bool lobject::has3D() const
{
    return false;
}

bool lobject::is2DOnly() const
{
    return !has3D();
}

void lobject::invalidateRelated3DObjects()
{
}

bool lobject::needs3DRebuild() const
{
    return false;
}

void lobject::afterBFC()
{
}

short lobject::getLayoutPage() const
{
    return ApplicationStates::getCurrentLayoutPage();
}

void lobject::setLayoutPage(short, bool)
{
}

FillInterface* lobject::getFillInterface()
{
    return nullptr;
}

// ---- Permissions

bool lobject::isReadOnly() const
{
    return false;
}

bool lobject::canHaveParent() const
{
    return false;
}

bool lobject::canCopy() const
{
    return true;
}

bool lobject::canPutInCADBlock() const
{
    return !has3D();
}

void lobject::prepareForCADBlock()
{
}

bool lobject::canMove() const
{
    return true;
}

bool lobject::canRotate() const
{
    return true;
}

bool lobject::canReflect() const
{
    return true;
}

bool lobject::canSelect() const
{
    return true;
}

bool lobject::canPlaceInView(const TrelmView&) const
{
    return true;
}

bool lobject::canAreaSelect() const
{
    return true;
}

bool lobject::canMoveToLayout() const
{
    return false;
}

bool lobject::canPlaceOnLayoutPage(short) const
{
    return false;
}

// ---- Snapping and outlines

void lobject::getExtraSnappingPoints(SnapInfo&) const
{
}

void lobject::adjustSnapInfo(SnapInfo&) const
{
}

const polyLineS2* lobject::getBoundaryPolyline(std::unique_ptr<polyLineS2>&, long) const
{
    return nullptr;
}

const polyLineS2* lobject::getOutlinePolyline(std::unique_ptr<polyLineS2>& holder, long item) const
{
    return getBoundaryPolyline(holder, item);
}

bool lobject::canSnapToCenter() const
{
    return false;
}

bool lobject::isPlant() const
{
    return false;
}

bool lobject::isTerrainObject() const
{
    return false;
}

// ---- Replacement from the library

bool lobject::canReplaceFromLibrary() const
{
    return false;
}

void lobject::replaceFromLibrary()
{
}

void lobject::getSimilarObjects(std::vector<lobject*>&, int)
{
}

ColorInfo lobject::getColorInfo() const
{
    return ColorInfo();
}

void lobject::setColorInfo(const ColorInfo&)
{
}

bool lobject::isIncludedInPlanBoundingBox(const basePlan&) const
{
    return true;
}

bool lobject::isExcludedFromPrint() const
{
    return false;
}

bool lobject::isViewSpecific() const
{
    return false;
}

double lobject::getThickness() const
{
    return 0.0;
}

lobject* lobject::getExplodedFrom() const
{
    return nullptr;
}

bool lobject::canExplode() const
{
    return false;
}

std::vector<lobject*> lobject::explodeObject(const TrelmView&)
{
    return {};
}

// ---- Other interface parts

bool lobject::hasBasePlanPtr() const
{
    return false;
}

basePlan* lobject::getBasePlanPtr() const
{
    return nullptr;
}

void lobject::getAssociatedExternalFiles(filePtrList&, std::list<Document*>&)
{
}

short lobject::getObjectNameIndex() const
{
    return kUnknownObjectNameIndex;
}

bool lobject::accept(BaseVisitor& guest)
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && DefaultObject::accept(guest);
}

bool lobject::accept(BaseVisitor& guest) const
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && DefaultObject::accept(guest);
}

// ---- Fixed operations

void lobject::move(const vector& offset)
{
    move3(Vector3(offset.getDX(), offset.getDY(), 0.0));
}

// ---- Template-method implementations

bool lobject::equivalentImpl(const lobject&) const
{
    return true;
}

void lobject::associateWithDocumentImpl(Document&, Document*)
{
}

void lobject::placeInPlanImpl(basePlan&, const AssociatedData&, basePlan*)
{
}

void lobject::setBasePlanPtrImpl(basePlan*)
{
}

void lobject::copyAssociatedDataImpl(const AssociatedData&, AssociatedData&)
{
}

bool lobject::connectToNearestParentImpl(basePlan&, const location&)
{
    return false;
}

bool lobject::doCanGroupSelectWith(const lobject&) const
{
    return true;
}

bool lobject::canEditInViewImpl(TrelmView&) const
{
    return true;
}

void lobject::legacyCopyLayerImpl(basePlan&)
{
}
