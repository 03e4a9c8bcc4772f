// The bodies of lobject with logic of their own: display and label tests, extent, placement in plans,
// materials of symbol parts, edit notifications, deletion and its confirmation, and the carrying of layers
// between documents.

#include "ZKModel/Defaults/lobject.h"

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Box3D.h"
#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Layer/LayerOwner.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/RenderEngine/SurfNormalInstanceAttributes.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/GenPropComparable.h"
#include "ZKModel/Interfaces/ParentObject.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/Distributed/DistributedObjectChild.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/FeedbackData.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Printing/sheetSetup.h"
#include "ZKModel/Schedule/scheduleInfo.h"
#include "ZKModel/Symbol/PartSymbol.h"

#include <algorithm>
#include <array>

namespace lobject_behavior_detail {

// The block that the object's architectural-block part belongs to; null outside a block.
ArchitecturalBlock* ownerBlockOf(const lobject& object)
{
    const ArchitecturalBlockComponent* const component = object.getArchitecturalBlockComponent();
    return component != nullptr ? component->getArchitecturalBlockOwner() : nullptr;
}

// Whether the object carries a manufacturer's lock.
bool hasManufacturerLock(const lobject& object)
{
    const auto* const manufactured = dynamic_cast<const ManufacturerInterface*>(&object);
    return manufactured != nullptr && manufactured->hasManufacturerLock();
}

// The six sides of an object's box that an edit can work on.
bool isBoxSideSurface(const EditSurfacePtr& surface)
{
    for (const EditSurfacePtr* side : {&EditSurfaceLeft, &EditSurfaceRight, &EditSurfaceFront, &EditSurfaceBack,
                                       &EditSurfaceTop, &EditSurfaceBottom})
        if (surface == *side)
            return true;
    return false;
}

// The four corners of the box in plan.
std::array<location, 4> planCornersOf(const BoundingBox& box)
{
    return {location(box.getXmin(), box.getYmin()), location(box.getXmin(), box.getYmax()),
            location(box.getXmax(), box.getYmin()), location(box.getXmax(), box.getYmax())};
}

// The eight corners of the box.
std::array<Location3, 8> cornersOf(const BoundingBox& box)
{
    std::array<Location3, 8> corners;
    std::size_t next = 0;
    for (const double z : {box.getZmin(), box.getZmax()})
        for (const location& corner : planCornersOf(box))
            corners[next++] = Location3(corner, z);
    return corners;
}

constexpr const char* kSourceName = "LObject";
constexpr int kScheduleInfoLine = 446;
constexpr int kSetLabelLocLine = 577;
constexpr int kGetLabelLocLine = 582;
constexpr int kSameObjectLine = 1313;
constexpr int kVetoDeleteLine = 148;
constexpr long kSameObjectUnsupported = 272002212;
constexpr long kConfirmObjectDeletion = 272032340;
// The plan option that asks for a confirmation before objects are deleted.
constexpr int kConfirmDeletionOption = 52;

// The part count of an object that may be no lobject (it has no parts then).
int partCountOf(const MaterialInterface& object)
{
    const auto* asObject = dynamic_cast<const lobject*>(&object);
    return asObject ? asObject->getNumberofParts() : 0;
}

const lobject* partOf(const MaterialInterface& object, int part)
{
    const auto* asObject = dynamic_cast<const lobject*>(&object);
    return asObject ? asObject->getPartObject(part) : nullptr;
}

bool sameMaterialNames(const lobject* first, const lobject* second)
{
    if (first == nullptr || second == nullptr)
        return first == second;
    std::vector<std::string> firstNames;
    std::vector<std::string> secondNames;
    first->getMaterialNames(firstNames);
    second->getMaterialNames(secondNames);
    return firstNames == secondNames;
}

// Whether the point lies in the rectangle, whichever way round its edges are given.
bool rectangleContains(const tRect<double>& rect, double x, double y)
{
    return x >= std::min(rect.left, rect.right) && x <= std::max(rect.left, rect.right) &&
           y >= std::min(rect.top, rect.bottom) && y <= std::max(rect.top, rect.bottom);
}

bool rectangleContains(const tRect<double>& outer, const tRect<double>& inner)
{
    return rectangleContains(outer, inner.left, inner.top) && rectangleContains(outer, inner.right, inner.top) &&
           rectangleContains(outer, inner.left, inner.bottom) && rectangleContains(outer, inner.right, inner.bottom);
}

const lobject::VetoDeleteFunction& neverVeto()
{
    static const lobject::VetoDeleteFunction veto = [](coreWindow*) { return false; };
    return veto;
}

const lobject::VetoDeleteFunction& askBeforeDeleting()
{
    static const lobject::VetoDeleteFunction veto = [](coreWindow*) {
        const error::ButtonType answer = error::MessagingSystem::control().notifyImmediately(
            kSourceName, kVetoDeleteLine, error::questionTrait, kConfirmObjectDeletion,
            error::ButtonLayout(error::ButtonNo, error::ButtonYes));
        return answer != error::ButtonYes;
    };
    return veto;
}

// The face's normal by Newell's sums (with the opposite sign), as a unit vector, started at the mean of
// its vertices. A face without vertices gives a zero vector at the origin.
PVector3 faceNormalAtCentre(const Face& face)
{
    const std::vector<Location3>& vertices = face.getVertexList();
    double nx = 0.0, ny = 0.0, nz = 0.0;
    double cx = 0.0, cy = 0.0, cz = 0.0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Location3& here = vertices[i];
        const Location3& next = vertices[(i + 1) % vertices.size()];
        nx += (here.getZ() + next.getZ()) * (next.getY() - here.getY());
        ny += (next.getZ() - here.getZ()) * (next.getX() + here.getX());
        nz += (next.getY() + here.getY()) * (next.getX() - here.getX());
        cx += here.getX();
        cy += here.getY();
        cz += here.getZ();
    }
    const double count = vertices.empty() ? 1.0 : static_cast<double>(vertices.size());
    return PVector3(Location3(cx / count, cy / count, cz / count), Vector3(nx, ny, nz).unitVector());
}

} // namespace lobject_behavior_detail

template <class Action>
void lobject::forEachPartObject(int count, Action action) const
{
    for (int part = 0; part < count; ++part)
        if (const lobject* partObject = getPartObject(part))
            action(part, const_cast<lobject&>(*partObject));
}

// ---- Material slots

bool lobject::isLockedMaterialIndex(int) const
{
    return lobject_behavior_detail::hasManufacturerLock(*this);
}

bool lobject::compareMaterialNames(MaterialInterface& other)
{
    using namespace lobject_behavior_detail;
    if (!MaterialInterface::compareMaterialNames(other))
        return false;
    const int count = getNumberofParts();
    if (count != partCountOf(other))
        return false;
    for (int part = 0; part < count; ++part)
        if (!sameMaterialNames(getPartObject(part), partOf(other, part)))
            return false;
    return true;
}

void lobject::compareMaterials(genPlanInfo* info, const MaterialInterface& other)
{
    using namespace lobject_behavior_detail;
    MaterialInterface::compareMaterials(info, other);
    const int otherCount = partCountOf(other);
    forEachPartObject(getNumberofParts(), [&](int part, lobject& mine) {
        if (part < otherCount)
            if (const lobject* theirs = partOf(other, part))
                mine.compareMaterials(info, *theirs);
    });
}

void lobject::copyMaterials(genPlanInfo* info, const MaterialInterface& other)
{
    using namespace lobject_behavior_detail;
    MaterialInterface::copyMaterials(info, other);
    const int common = std::min(getNumberofParts(), partCountOf(other));
    forEachPartObject(common, [&](int part, lobject& mine) {
        if (const lobject* theirs = partOf(other, part))
            mine.copyMaterials(info, *theirs);
    });
}

void lobject::getCompositeMaterials(genPlanInfo* info, std::set<std::int16_t>& materials)
{
    MaterialInterface::getCompositeMaterials(info, materials);
    forEachPartObject(getNumberofParts(), [&](int, lobject& part) { part.getAllMaterials(info, materials); });
}

void lobject::replaceMaterial(std::int16_t from, std::int16_t to)
{
    MaterialInterface::replaceMaterial(from, to);
    forEachPartObject(getNumberofParts(), [&](int, lobject& part) { part.replaceMaterial(from, to); });
}

// ---- General

void lobject::updatePlanData(Document& document)
{
    forEachPartSymbol([&document](PartSymbol& symbol) { symbol.updatePlanData(document); });
}

bool lobject::canEdit() const
{
    return dynamic_cast<const ManagedObject*>(this) != nullptr;
}

// ---- Drawing

void lobject::adraw(drawingContext& dc)
{
    dc.setCachedLayerSelect(nullptr);
    draw(dc);
}

FeedbackData lobject::getEditFeedbackObject(EditBehavior&) const
{
    FeedbackData feedback;
    feedback.mObject.reset(makeCopy());
    return feedback;
}

void lobject::editDraw(EditDrawingContext& dc, Edit& edit)
{
    const EditSurfacePtr surface = edit.getEditSurface();
    if (!lobject_behavior_detail::isBoxSideSurface(surface)) {
        adraw(dc);
        return;
    }
    Box3D box;
    getBox3D(box);
    box.editDraw(dc, surface, edit);
}

bool lobject::isDisplayed(const LayerOwner& owner) const
{
    if (alwaysDisplayed())
        return true;
    if (hidden())
        return false;
    return owner.isLayerDisplayed(getLayerIndex());
}

void lobject::setObjectRectImpl(const TrelmView& view, tRect<double>& rect, const twoThreeTrans& trans) const
{
    const bool planBox = trans.is2D() || canPutInCADBlock();
    BoundingBox box(planBox ? BoundingBox::planOnly : BoundingBox::modelOnly, true);
    getBoundingBox(&view, box);
    if (box.isGood())
        box.setRect(rect, trans);
}

double lobject::getAdjustRectThickness(const layerSet& layers, const lineStyle& style, const sheetSetup& sheet,
                                       const twoThreeTrans& trans, LayerID layer) const
{
    const devTrans* planTransform = trans.get2DTrans();
    const double scale = planTransform ? planTransform->getScaleX() : 1.0;
    const double dpi = sheet.getLineScale().getScaleDPI();
    const double lineScale = sheet.calculateLineScale(scale, 0.0);
    const double halfWeight = layers.getLayer(layer).getLineWeight() * lineScale * 0.5;
    const double fontAdjustment = lineStyle::getAdjustmentForFontThickness(style, lineScale, dpi);
    return std::max(fontAdjustment, halfWeight);
}

// ---- Extent and finding

void lobject::getBox3D(Box3D& box) const
{
    box.setEdges(Vector3(box.getA().getLength(), 0.0, 0.0), Vector3(0.0, box.getB().getLength(), 0.0),
                 Vector3(0.0, 0.0, box.getC().getLength()));
}

void lobject::includeInElevationViewBox3D(TrelmView* view, Box3D& box, bool first) const
{
    namespace detail = lobject_behavior_detail;
    BoundingBox bounds;
    getBoundingBox(view, bounds);
    const Location3 centre = bounds.getCenter();
    auto* const drawingPlan = dynamic_cast<cadPlan*>(getBasePlanPtr());
    if (drawingPlan == nullptr) {
        if (first)
            box.setOrigin(centre);
        for (const Location3& corner : detail::cornersOf(bounds))
            box.expandToInclude(corner);
        return;
    }
    // A CAD plan draws on its edit surface: plan locations are taken onto it.
    const Surface surface = drawingPlan->makeEditSurface();
    if (first)
        box.setOrigin(surface.fromParametric(location(centre.getX(), centre.getY())));
    for (const location& corner : detail::planCornersOf(bounds))
        box.expandToInclude(surface.fromParametric(corner));
}

bool lobject::isInView(const basePlan* plan, bool any3D) const
{
    if (has3D() && any3D)
        return true;
    return plan == getBasePlanPtr();
}

bool lobject::findObjectRect(TrelmView& view, BoundingBox& area, int mode) const
{
    using namespace lobject_behavior_detail;
    BoundingBox box(BoundingBox::planAndModel, true);
    getBoundingBox(&view, box);
    switch (mode) {
    case 1:
        return rectangleContains(area.get2DRect(), box.get2DRect());
    case 2: {
        const location centre = getCenter();
        return rectangleContains(area.get2DRect(), centre.pGetx(), centre.pGety());
    }
    default:
        return box.intersects2D(area);
    }
}

const pvector& lobject::getObjectPVector() const
{
    static const pvector zeroSegment;
    return zeroSegment;
}

// ---- Edges and ends

long lobject::numMoveEdges(EditSurfacePtr surface) const
{
    return surface == EditSurfaceDefault ? numEdges() : 4;
}

void lobject::setEndPoints(EditSurfacePtr, const location&, const location&)
{
}

lobject* lobject::moveArcEnd(std::unique_ptr<lobject>&, EditSurfacePtr, const Surface& surface, short end,
                             const location& to, ArcEndMode)
{
    moveEnd(surface, end, to);
    return this;
}

pvector lobject::getItemArcChord(Edit&, long) const
{
    return getObjectPVector();
}

// ---- Edit surfaces

lobject::EditSurfacePtr lobject::getEditSurfaceIndex(const TrelmView&, const PVector3& ray) const
{
    if (!has3D())
        return EditSurfaceDefault;
    return render_engine::SurfNormalInstanceAttributes(transform3()).getEditSurfaceIndex(ray);
}

lobject::EditSurfacePtr lobject::getEditSurfaceIndex(const TrelmView& view, const Face& face) const
{
    return getEditSurfaceIndex(view, lobject_behavior_detail::faceNormalAtCentre(face));
}

// ---- Copying and edit notifications

void lobject::postEdit(EditBehavior& behavior, bool skip)
{
    if (skip)
        return;
    updateObject(2);
    if (!isChildObject())
        return;
    if (auto* parent = dynamic_cast<lobject*>(getParentObject()))
        parent->postEdit(behavior, false);
}

void lobject::invalidateObject()
{
    if (isFeedbackObject())
        return;
    setValid3D(false);
    invalidateRelated3DObjects();
    if (const auto* components = dynamic_cast<const materialListComponentObj*>(this))
        components->invalidateCachedMainMatRecord();
    if (hasScheduleInfo())
        getScheduleInfo().setCacheValid(false);
}

void lobject::setBasePlanPtrDoNotManage(basePlan* plan)
{
    if (hasBasePlanPtr())
        setBasePlanPtrImpl(plan);
}

// ---- Schedules and labels

scheduleInfo& lobject::getScheduleInfo()
{
    using namespace lobject_behavior_detail;
    error::assertionFailed(kSourceName, kScheduleInfoLine, "false");
    // Shared by every kind that keeps no schedule data; created on first use and kept until exit.
    static scheduleInfo* const sharedDefault = new scheduleInfo;
    return *sharedDefault;
}

bool lobject::isLabelDisplayed(const LayerOwner& owner) const
{
    return owner.isLayerDisplayed(getLabelLayerIndex());
}

void lobject::setLabelLoc(const location&)
{
    error::assertionFailed(lobject_behavior_detail::kSourceName, lobject_behavior_detail::kSetLabelLocLine, "false");
}

location lobject::getLabelLoc() const
{
    error::assertionFailed(lobject_behavior_detail::kSourceName, lobject_behavior_detail::kGetLabelLocLine, "false");
    return location(0.0, 0.0);
}

// ---- Dimensions

pvector lobject::dimensionArcPVector(sPtr&, bool& valid)
{
    valid = true;
    return pvector(location(0.0, 0.0), vector(0.0, 1.0, 0.0));
}

lobject* lobject::dimensionRemap(const ObjectMap& remapped) const
{
    const auto found = remapped.find(this);
    return found == remapped.end() ? nullptr : found->second;
}

// ---- Symbols

bool lobject::isSameObject(const lobject*) const
{
    using namespace lobject_behavior_detail;
    error::MessagingSystem::control().notifySafely(kSourceName, kSameObjectLine, error::errorTrait,
                                                   kSameObjectUnsupported, std::string());
    return false;
}

// ---- Library placement and deletion

void lobject::doEditDelete()
{
    invalidateObject();
    removeFromPlanList();
    delete this;
}

void lobject::getMoldingsForMaterialPainter(std::vector<lobject*>& moldings) const
{
    const SparsePtrArray<moldingObject*>* const array = getMoldingArray();
    if (array == nullptr)
        return;
    for (moldingObject* molding : *array)
        if (molding != nullptr)
            moldings.push_back(molding);
}

// ---- Parents, blocks and 3-D

bool lobject::isChildObject() const
{
    const auto* const prototype = dynamic_cast<const DistributedObjectChild*>(this);
    if (prototype != nullptr && prototype->getDistributedOwnerLink() != nullptr)
        return true;
    return lobject_behavior_detail::ownerBlockOf(getBaseSymbolParent()) != nullptr;
}

void lobject::addToDeletedPolylines(std::vector<polyLine*>&)
{
}

bool lobject::isFeedbackObject() const
{
    const auto* parent = dynamic_cast<const lobject*>(getParentObject());
    return parent != nullptr && parent->isFeedbackObject();
}

// ---- Permissions

bool lobject::canDelete() const
{
    return lobject_behavior_detail::ownerBlockOf(getBaseSymbolParent()) == nullptr;
}

const lobject::VetoDeleteFunction& lobject::getVetoDeleteFunction() const
{
    using namespace lobject_behavior_detail;
    const basePlan* const plan = getBasePlanPtr();
    if (plan != nullptr && plan->isPlanOptionSet(kConfirmDeletionOption))
        return askBeforeDeleting();
    return neverVeto();
}

bool lobject::canHaveComponents() const
{
    return false;
}

bool lobject::canBePushedBy(const lobject& other) const
{
    return which() == other.which();
}

bool lobject::canResize() const
{
    return !lobject_behavior_detail::hasManufacturerLock(*this);
}

bool lobject::canSelectLoadSame() const
{
    return dynamic_cast<const GenPropComparable*>(this) != nullptr;
}

bool lobject::canPlaceInPlan(const basePlan& plan) const
{
    return !plan.getCommonDocumentInterface().isLayout();
}

bool lobject::canMoveBetweenFloors() const
{
    return dynamic_cast<const PlanDLLInterface*>(getBasePlanPtr()) != nullptr;
}

// ---- Snapping and outlines

bool lobject::shouldSnapToObject(EditSurfacePtr, const lobject&) const
{
    return true;
}

long lobject::getRoomNumber(plan* floor) const
{
    return getRoomNumberFrom(getReferenceLocation(), floor);
}

long lobject::getRoomNumberFrom(const location& at, plan* floor) const
{
    const PlanDLLInterface* const floorPlan = floor != nullptr
                                                  ? PlanDLLInterface::fromFloorPlan(floor)
                                                  : dynamic_cast<const PlanDLLInterface*>(getBasePlanPtr());
    return floorPlan != nullptr ? floorPlan->getRoomNumberAt(at) : -1;
}

// ---- Replacement from the library

bool lobject::isSimilarForReplacement(lobject* other) const
{
    if (other == this)
        return true;
    if (other == nullptr || other->which() != which())
        return false;
    return other->getLayerIndex() == getLayerIndex();
}

// ---- Other interface parts

bool lobject::getIncludeInMaterialList(materialList& list) const
{
    basePlan* const plan = list.getPlan() != nullptr ? list.getPlan() : getBasePlanPtr();
    if (plan == nullptr)
        return true;
    return plan->getCommonDocumentInterface().getLayer(getLayerIndex()).getIncludeInMaterialList();
}

ParentObject* lobject::getParentObject() const
{
    return dynamic_cast<ParentObject*>(lobject_behavior_detail::ownerBlockOf(*this));
}

void lobject::setBasePlanPtr(basePlan* plan)
{
    setBasePlanPtrDoNotManage(plan);
    if (plan == nullptr || !plan->isManaged())
        return;
    if (auto* managed = dynamic_cast<ManagedObject*>(this))
        managed->setManager(plan->getManager());
}

void lobject::copyAssociatedData(const AssociatedData& source, AssociatedData& target)
{
    const LayerID raw = getRawLayerIndex();
    const LayerID effective = getLayerIndex();
    const LayerID defaultLayer = getDefaultLayerIndex();
    if (raw != kDefaultLayer)
        setRawLayerIndex(target.addLayer(source, raw));
    if (getLayerIndex() == effective && effective != raw)
        target.addLayer(source, effective);
    if (getDefaultLayerIndex() == defaultLayer)
        target.addLayer(source, defaultLayer);
    copyAssociatedDataImpl(source, target);
}

// ---- Fixed operations

void lobject::includeInBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    BoundingBox own(box.getType(), box.getSloppy(), box.getParametric2D());
    getBoundingBox(view, own);
    box.include(own);
}
