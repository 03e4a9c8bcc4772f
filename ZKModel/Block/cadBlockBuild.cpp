// Building a block from selected objects, the order of its items, and its spatial index.

#include <algorithm>
#include <cmath>
#include <set>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockApplication.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Block/cadBlockScopes.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/SpacePartitionManager.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cad_block_build_detail {

constexpr const char* kSource = "ZKModel/Block/CADBlock";
constexpr int kNotDimensionLine = 371;
constexpr int kNotAngularDimensionLine = 392;
constexpr int kTextAmongDimensionsLine = 455;
constexpr int kNotDimenArcLine = 461;
constexpr int kItemCountLine = 530;

constexpr std::int16_t kArcType = 40;
constexpr std::int16_t kRoofSectionType = 53;
constexpr std::int16_t kPlatformType = 56;
constexpr std::int16_t kRoomBoxType = 246;

using ObjectSet = std::set<const lobject*>;

void reportAssertion(int line, const char* expression)
{
    error::MessagingSystem::control().notifyAssert(kSource, line, -1, expression);
}

// A dimension line stays only when every marked object, or the polyline owning a marked edge, moves along.
bool marksStayInside(const dimenLine& dimension, const ObjectSet& kept)
{
    for (const dimenMark& mark : dimension.dMark) {
        const lobject* const marked = mark.getMarkedObject();
        if (marked == nullptr || kept.count(marked) != 0)
            continue;
        const std::int16_t type = marked->which();
        const auto* const edge = dynamic_cast<const Line*>(marked);
        const bool isEdge = type == Line::kLineType || type == kArcType;
        if (!isEdge || edge == nullptr || kept.count(edge->getPolyLinePtr()) == 0)
            return false;
    }
    return true;
}

bool referencesStayInside(const dimenArc& dimension, const ObjectSet& kept)
{
    for (int end = 0; end < 2; ++end) {
        const std::shared_ptr<lobject> marked = dimension.getMark(end).getMarkedObject();
        if (marked && kept.count(marked.get()) == 0)
            return false;
    }
    return true;
}

bool staysWithSelection(const lobject& object, const ObjectSet& kept)
{
    if (object.which() == dimenLine::kTypeCode) {
        const auto* const dimension = dynamic_cast<const dimenLine*>(&object);
        if (dimension == nullptr) {
            reportAssertion(kNotDimensionLine, "dim != NULL");
            return false;
        }
        return marksStayInside(*dimension, kept);
    }
    if (object.which() == dimenArc::kTypeCode) {
        const auto* const dimension = dynamic_cast<const dimenArc*>(&object);
        if (dimension == nullptr) {
            reportAssertion(kNotAngularDimensionLine, "dimA != NULL");
            return false;
        }
        return referencesStayInside(*dimension, kept);
    }
    return true;
}

std::vector<lobject*> usableObjects(const std::vector<lobject*>& objects)
{
    std::vector<lobject*> usable;
    for (lobject* object : objects)
        if (object != nullptr && object->canPutInCADBlock())
            usable.push_back(object);
    const ObjectSet kept(usable.begin(), usable.end());
    std::vector<lobject*> staying;
    for (lobject* object : usable)
        if (staysWithSelection(*object, kept))
            staying.push_back(object);
    return staying;
}

// Objects of these kinds never become items, even when they are CAD objects.
bool mayBecomeItem(const lobject& object)
{
    switch (object.which()) {
    case cadBlock::kCadBlockType:
    case dimenArc::kTypeCode:
    case kRoofSectionType:
    case kPlatformType:
    case kRoomBoxType:
        return false;
    default:
        return dynamic_cast<const CADObject*>(&object) != nullptr;
    }
}

BoundingBox measure(const std::vector<lobject*>& objects)
{
    const TrelmView* const view = BlockApplicationServices::get().getMeasuringView();
    BoundingBox extent;
    for (const lobject* object : objects)
        object->includeInBoundingBox(view, extent);
    return extent;
}

BoundingBox emptyExtent()
{
    BoundingBox extent;
    extent.setXmin(0.0);
    extent.setXmax(0.0);
    extent.setYmin(0.0);
    extent.setYmax(0.0);
    extent.setZmin(0.0);
    extent.setZmax(0.0);
    return extent;
}

std::vector<CADObject*> inDisplayOrder(std::vector<CADObject*> objects)
{
    std::stable_sort(objects.begin(), objects.end(),
                     [](const CADObject* a, const CADObject* b) { return a->getSequence() < b->getSequence(); });
    std::vector<CADObject*> ordered;
    ordered.reserve(objects.size());
    for (int displayClass = 1; displayClass <= cadBlock::kDisplayClassCount; ++displayClass)
        for (CADObject* object : objects)
            if (static_cast<int>(object->getDisplayOrder()) == displayClass)
                ordered.push_back(object);
    return ordered;
}

} // namespace cad_block_build_detail

void cadBlock::buildFrom(basePlan& plan, const std::vector<lobject*>& objects, location* insertion)
{
    namespace detail = cad_block_build_detail;
    const std::vector<lobject*> kept = detail::usableObjects(objects);
    if (kept.empty())
        error::MessagingSystem::control().notifySafely(detail::kSource, __LINE__, error::warningTrait,
                                                       kNothingToBlockMessage, "");
    frameExtent(kept.empty() ? detail::emptyExtent() : detail::measure(kept));
    if (insertion != nullptr)
        mOriginOffset = vector(getObjectPVector().start.pGetx() - insertion->pGetx(),
                               getObjectPVector().start.pGety() - insertion->pGety());
    const vector move(-getObjectPVector().start.pGetx(), -getObjectPVector().start.pGety());

    std::vector<lobject*> collected;
    std::vector<CADObject*> items;
    for (lobject* object : kept) {
        if (object->which() == dimenLine::kTypeCode) {
            auto* const dimension = static_cast<dimenLine*>(object);
            plan.remDimList(dimension);
            dimension->prepForBlockingInCadBlock(plan);
            dimension->move2D(move);
            mDimensionLines.setAt(mDimensionLines.getCount(), dimension);
            collected.push_back(dimension);
        } else if (object->which() == dimenArc::kTypeCode) {
            if (isTextOrCalloutType(object->which()))
                detail::reportAssertion(detail::kTextAmongDimensionsLine, "dynamic_cast<textObj*>(obj) == NULL");
            auto* const dimension = dynamic_cast<dimenArc*>(object);
            if (dimension == nullptr)
                NullPointerRaiser::Throw("dim", detail::kSource, detail::kNotDimenArcLine);
            plan.remAngularDimensionList(dimension);
            dimension->move2D(move);
            mAngularDimensions.setAt(mAngularDimensions.getCount(), dimension);
            collected.push_back(dimension);
        } else if (detail::mayBecomeItem(*object)) {
            auto* const item = static_cast<CADObject*>(object);
            item->move2D(move);
            item->prepareForCADBlock();
            items.push_back(item);
            collected.push_back(item);
        }
    }
    orderAndAddItems(items);
    adoptIdentities(plan, collected);
}

void cadBlock::frameExtent(const BoundingBox& extent)
{
    const double centreX = (extent.getXmin() + extent.getXmax()) / 2.0;
    const location bottom(centreX, extent.getYmin());
    location top(centreX, extent.getYmax());
    if (top.pGety() - bottom.pGety() < kMinimumExtent)
        top.setY(bottom.pGety() + kMinimumExtent);
    setAxis(bottom, top);
    setWidth(std::max(extent.getXSize(), kMinimumExtent));
}

void cadBlock::orderAndAddItems(std::vector<CADObject*>& objects)
{
    deleteSpacePartition();
    const std::vector<CADObject*> ordered = cad_block_build_detail::inDisplayOrder(objects);
    mBlockList.clear();
    for (CADObject* object : ordered) {
        if (picture* const owner = object->getPicture(); owner != nullptr && object->getSequence() >= 0)
            owner->removeA(object, false);
        object->setPicture(nullptr, true);
        // An object outside any picture may still carry a stale sequence; it would be lost otherwise.
        object->setSequence(CADObject::kNoSequence);
        appendItem(object);
    }
    if (static_cast<std::size_t>(mBlockList.getCount()) != objects.size())
        cad_block_build_detail::reportAssertion(cad_block_build_detail::kItemCountLine,
                                                "blockListSizeStart == mBlockList.size()");
}

void cadBlock::adoptIdentities(basePlan& plan, const std::vector<lobject*>& collected)
{
    cad_block_scopes::CopyRemapScope remap(*mBlockManager);
    std::vector<ManagedObject*> managed;
    for (lobject* object : collected)
        if (auto* const model = dynamic_cast<ModelObject*>(object))
            managed.push_back(model);
    DimensioningHelper::updateIdsForRecentlyBlockedMarks(plan, managed, *mBlockManager);
    for (ManagedObject* object : managed) {
        if (auto* const instance = dynamic_cast<cadBlockInst*>(object)) {
            instance->setOwnerCADBlock(this);
            instance->setReferencedDimensionDefault({});
        }
        object->setManager(*mBlockManager);
    }
    remap.finish();
}

void cadBlock::buildSpacePartition()
{
    const long slots = mBlockList.getCount();
    const auto cells = static_cast<unsigned>(std::floor(std::sqrt(static_cast<double>(slots) / 10.0)));
    mSpacePartition = std::make_unique<SpacePartitionManager>(*mBlockManager, nullptr,
                                                              SpacePartitionManager::kImmediate, cells);
    BoundingBox extent;
    getBoundingBox(nullptr, extent);
    SpacePartitionManager::RegenerateFunction regenerate(extent, *mSpacePartition);
    for (CADObject* item : mBlockList)
        if (item != nullptr)
            regenerate(*item);
}
