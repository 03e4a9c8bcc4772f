// Searching inside block instances: the point of interest is carried into block coordinates, the block's
// items are searched there (nested instances recursively) and what is found is carried back into the plan.

#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/sPtr.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Edit/SpacePartitionManager.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cad_block_inst_search_detail {

constexpr const char* kSource = "CADBlockInst";
constexpr int kDistanceLine = 1335;
constexpr int kLevelSearchLine = 1125;
constexpr long kMissingBlockMessage = 272011801;
constexpr double kFar = std::numeric_limits<double>::max();
// The distance of an empty slot of closestInBlock, and the answer of a search that cannot go on.
constexpr double kEmptySlotDistance = 32767.0;
constexpr double kLargestSlotDistance = 32766.0;
constexpr std::int16_t kSearchStopped = 1000;
constexpr double kCrossingTolerance = 0.01;
constexpr double kSamePointTolerance = 0.0001;
constexpr std::int32_t kPlainBoxPickMode = 5;

int& searchDepth()
{
    static int depth = 0;
    return depth;
}

class DepthGuard
{
public:
    explicit DepthGuard(int& depth) : mDepth(depth), mSaved(depth) { ++mDepth; }
    ~DepthGuard() { mDepth = mSaved; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& mDepth;
    int mSaved;
};

// Smaller in magnitude, keeping the sign.
double nearer(double a, double b)
{
    return std::fabs(b) < std::fabs(a) ? b : a;
}

void reportMissingBlock(int line)
{
    error::MessagingSystem::control().notifySafely(kSource, line, error::warningTrait, kMissingBlockMessage, "");
}

double guarded(double value)
{
    return std::fabs(value) <= cadBlockInst::kTinyScale ? 1.0 : value;
}

bool isOutlineKind(std::int16_t kind)
{
    switch (kind) {
    case 42: case 46: case 47: case 48: case 49: case 50: case 51: case 53: case 56: case 95: case 108:
    case 109: case 119: case 196: case 197: case 202: case 203: case 205: case 209: case 254: case 255:
    case 260: case 261: case 263: case 269: case 271: case 273: case 277: case 287: case 290: case 297:
        return true;
    default:
        return false;
    }
}

// The scratch copies handed out by closestInBlock: two of each kind, so that the two results of one search
// never share a copy.
struct ScratchItems
{
    std::array<std::unique_ptr<Line>, 2> lines;
    std::array<std::unique_ptr<cirArc>, 2> arcs;
};

std::unique_ptr<ScratchItems>& scratchItems()
{
    static std::unique_ptr<ScratchItems> items;
    return items;
}

template <class Item>
void detachAndReset(std::unique_ptr<Item>& item)
{
    if (item)
        item->setPicture(nullptr, true);
    item = std::make_unique<Item>();
}

template <class Item>
void destroyScratch(std::unique_ptr<Item>& item)
{
    if (item)
        item->setPicture(nullptr, true);
    item.reset();
}

bool isTiedToBlock(const CADObject& copy, const cadBlock& block)
{
    const managedDocument& blockManager = block.getBlockManager();
    if (copy.isManaged() && &copy.getManager() == &blockManager)
        return true;
    const arrowInfo* const arrow = copy.getArrowDataPtr();
    const auto* const managedArrow = dynamic_cast<const ManagedObject*>(arrow);
    return managedArrow != nullptr && managedArrow->isManaged() && &managedArrow->getManager() == &blockManager;
}

// Of the two copies, the one that is not `taken`.
template <class Item>
Item& freeCopy(std::array<std::unique_ptr<Item>, 2>& copies, const CADObject* taken)
{
    return copies[0].get() != taken ? *copies[0] : *copies[1];
}

} // namespace cad_block_inst_search_detail

// The parameters of a search inside the block of one instance: the point in block coordinates, the tolerance
// and the snap distance divided by the mean scale when it exceeds 2 (the snap distance is put back when the
// search ends).
struct cadBlockInst::InnerSearch
{
    InnerSearch(const cadBlockInst& instance, const cadBlock& block, const FindInfoParameters& outer)
        : parameters(outer.mCloseDistance), savedSnapDistance(ApplicationStates::getSnapDistance())
    {
        namespace detail = cad_block_inst_search_detail;
        parameters.mLocation = instance.instanceTranBack(outer.mLocation, nonUniform);
        fx = instance.getWidth() / detail::guarded(block.getWidth());
        const double fy = instance.getLength() / detail::guarded(block.getLength());
        const double meanScale = (fx + fy) / 2.0;
        if (meanScale > 2.0) {
            parameters.mCloseDistance = outer.mCloseDistance / meanScale;
            ApplicationStates::setSnapDistance(savedSnapDistance / meanScale);
        }
        parameters.mView = outer.mView;
        parameters.mLayerSet = outer.mLayerSet;
        parameters.mPlan = outer.mPlan;
        parameters.mMode = outer.mMode;
    }
    ~InnerSearch() { ApplicationStates::setSnapDistance(savedSnapDistance); }
    InnerSearch(const InnerSearch&) = delete;
    InnerSearch& operator=(const InnerSearch&) = delete;

    FindInfoParameters parameters;
    double savedSnapDistance;
    double fx = 1.0;
    short nonUniform = 0;
};

// The two best slots of closestInBlock and the item path being walked.
struct cadBlockInst::LevelSearch
{
    std::array<CADObject*, 2>& objs;
    std::array<double, 2>& dists;
    std::array<int, 2> levels{0, 0};
    std::vector<long>* path;
    std::vector<long> walked;
};

// ---- Picking

std::vector<CADObject*> cadBlockInst::itemsNear(const cadBlock& block, const FindInfoParameters& parameters) const
{
    std::vector<CADObject*> items;
    if (!isPreferenceOn(prefUseSpacePartition)) {
        for (CADObject* item : block.getItems())
            if (item != nullptr)
                items.push_back(item);
        return items;
    }
    auto& indexed = const_cast<cadBlock&>(block);
    if (indexed.getSpacePartition() == nullptr)
        indexed.buildSpacePartition();
    SpacePartitionManager* const partition = indexed.getSpacePartition();
    if (partition == nullptr)
        return items;
    // The index hands each object near the point to the search; the filter collects them, once each, and
    // measures none.
    std::set<const lobject*> seen;
    FindInfoParameters collect(parameters.mCloseDistance);
    collect.mLocation = parameters.mLocation;
    collect.mFilter = [&](const lobject& object) {
        if (auto* const item = dynamic_cast<const CADObject*>(&object); item != nullptr && seen.insert(item).second)
            items.push_back(const_cast<CADObject*>(item));
        return false;
    };
    partition->forEachNear(collect.mLocation, collect.mCloseDistance, collect);
    return items;
}

void cadBlockInst::findObject(const FindInfoParameters& parameters, FindInfoResult& result) const
{
    namespace detail = cad_block_inst_search_detail;
    if (parameters.mMode == detail::kPlainBoxPickMode) {
        BoxInterface::findObject(parameters, result);
        return;
    }
    const double items = safeDistanceToBlockItems(parameters);
    result.mItemIndex = 0;
    result.mEdge = nullptr;
    const double nearest = detail::nearer(items, closestTextOrDimension(parameters.getBasePlanPtr(),
                                                                       parameters.mLocation));
    const double toInsertion = parameters.mLocation.DistToLoc(getCenter());
    result.mDistance = toInsertion < nearest ? toInsertion : nearest;
}

double cadBlockInst::safeDistanceToBlockItems(const FindInfoParameters& parameters) const
{
    if (checkRecursion(true))
        return cad_block_inst_search_detail::kFar;
    try {
        return distanceToBlockItems(parameters);
    } catch (const NullCadBlockException&) {
        return cad_block_inst_search_detail::kFar;
    }
}

double cadBlockInst::distanceToBlockItems(const FindInfoParameters& parameters) const
{
    namespace detail = cad_block_inst_search_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr) {
        detail::reportMissingBlock(detail::kDistanceLine);
        throw NullCadBlockException();
    }
    const InnerSearch inner(*this, *block, parameters);
    double best = detail::kFar;
    std::set<const cadBlockInst*> visited;
    auto visit = [&](CADObject& item) {
        if (auto* const nested = dynamic_cast<const cadBlockInst*>(&item)) {
            if (visited.insert(nested).second)
                best = detail::nearer(best, nested->distanceToBlockItems(inner.parameters));
            return;
        }
        FindInfoResult found(&item);
        item.findObject(inner.parameters, found);
        best = detail::nearer(best, found.mDistance);
    };
    for (CADObject* item : itemsNear(*block, inner.parameters))
        visit(*item);
    return best < detail::kFar ? best * inner.fx : detail::kFar;
}

// ---- Dimensions inside the block

double cadBlockInst::closestTextOrDimension(basePlan* plan, const location& at) const
{
    namespace detail = cad_block_inst_search_detail;
    if (detail::searchDepth() == 0 && checkRecursion(true))
        return detail::kFar;
    const detail::DepthGuard deeper(detail::searchDepth());
    cadBlock* const block = getBlock();
    if (block == nullptr)
        return detail::kFar;
    FindInfoParameters parameters(ApplicationStates::getSnapDistance());
    parameters.mPlan = plan;
    short nonUniform = 0;
    parameters.mLocation = instanceTranBack(at, nonUniform);
    double best = detail::nearer(closestAngularDimension(parameters, *block), closestDimension(parameters, *block));
    for (CADObject* item : block->getItems())
        if (const auto* const nested = dynamic_cast<const cadBlockInst*>(item))
            best = detail::nearer(best, nested->closestTextOrDimension(plan, parameters.mLocation));
    return best;
}

double cadBlockInst::closestAngularDimension(FindInfoParameters& parameters, cadBlock& block) const
{
    namespace detail = cad_block_inst_search_detail;
    double xScale = 1.0;
    double yScale = 1.0;
    short mirrored = 0;
    const bool scaled = getScale(xScale, yScale, mirrored) == 1;
    double best = detail::kFar;
    for (lobject* angular : block.getAngularDimensions()) {
        if (angular == nullptr)
            continue;
        FindInfoResult found(angular);
        angular->findObject(parameters, found);
        const bool near = found.mDistance < detail::kFar;
        best = detail::nearer(best, scaled && near ? found.mDistance * xScale : found.mDistance);
    }
    return best;
}

double cadBlockInst::closestDimension(FindInfoParameters& parameters, cadBlock& block)
{
    namespace detail = cad_block_inst_search_detail;
    if (parameters.mPlan == nullptr)
        return detail::kFar;
    double best = detail::kFar;
    for (dimenLine* dimension : block.getDimensionLines()) {
        if (dimension == nullptr)
            continue;
        FindInfoResult found(dimension);
        dimension->findObject(parameters, found);
        best = detail::nearer(best, found.mDistance);
    }
    return best;
}

// ---- The two closest items

std::int16_t cadBlockInst::closestInBlock(std::array<CADObject*, 2>& objs, std::array<double, 2>& dists,
                                          const FindInfoParameters& parameters, std::vector<long>* path) const
{
    namespace detail = cad_block_inst_search_detail;
    if (checkRecursion(true)) {
        dists[0] = 0.0;
        objs = {nullptr, nullptr};
        return detail::kSearchStopped;
    }
    if (!detail::scratchItems())
        createStaticItems();
    dists = {detail::kEmptySlotDistance, detail::kEmptySlotDistance};
    objs = {nullptr, nullptr};
    LevelSearch search{objs, dists, {0, 0}, path, {}};
    return levelSearch(search, parameters, 1);
}

namespace cad_block_inst_search_detail {

// A scratch copy of what the item found stands for; null for a kind that has no copy.
CADObject* scratchCopyOf(CADObject& found, const FindInfoResult& result, const CADObject* taken)
{
    ScratchItems& scratch = *scratchItems();
    CADObject* copy = nullptr;
    if (auto* const arc = dynamic_cast<cirArc*>(&found)) {
        cirArc& target = freeCopy(scratch.arcs, taken);
        target = *arc;
        copy = &target;
    } else if (auto* const line = dynamic_cast<Line*>(&found)) {
        Line& target = freeCopy(scratch.lines, taken);
        target = *line;
        copy = &target;
    } else {
        Line& target = freeCopy(scratch.lines, taken);
        const bool byEdge = isOutlineKind(found.which()) || CADObject::isBox(found.which());
        target.setPvector(byEdge ? found.getSide(static_cast<long>(result.mItemIndex)) : found.getObjectPVector());
        copy = &target;
    }
    copy->deleteUtilPtr();
    return copy;
}

} // namespace cad_block_inst_search_detail

std::int16_t cadBlockInst::levelSearch(LevelSearch& search, const FindInfoParameters& parameters, int level) const
{
    namespace detail = cad_block_inst_search_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr) {
        detail::reportMissingBlock(detail::kLevelSearchLine);
        search.dists[0] = 0.0;
        search.objs = {nullptr, nullptr};
        return detail::kSearchStopped;
    }
    const InnerSearch inner(*this, *block, parameters);
    const ItemList& items = block->getItems();
    search.walked.resize(static_cast<std::size_t>(level));
    for (long index = 0; index < items.getCount(); ++index) {
        CADObject* const item = items.getAt(index);
        if (item == nullptr)
            continue;
        search.walked[static_cast<std::size_t>(level - 1)] = index;
        if (const auto* const nested = dynamic_cast<const cadBlockInst*>(item)) {
            if (nested->levelSearch(search, inner.parameters, level + 1) == detail::kSearchStopped)
                return detail::kSearchStopped;
            search.walked.resize(static_cast<std::size_t>(level));
            continue;
        }
        FindInfoResult found(item);
        item->findObject(inner.parameters, found);
        const std::size_t slot = std::fabs(search.dists[0]) > std::fabs(found.mDistance)   ? 0
                                 : std::fabs(search.dists[1]) > std::fabs(found.mDistance) ? 1
                                                                                           : 2;
        if (slot == 2)
            continue;
        const bool byEdge = detail::isOutlineKind(item->which()) && found.mEdge != nullptr;
        CADObject& standsFor = byEdge ? static_cast<CADObject&>(*found.mEdge) : *item;
        CADObject* const copy = detail::scratchCopyOf(standsFor, found, search.objs[0]);
        if (slot == 0) {
            search.objs[1] = search.objs[0];
            search.dists[1] = search.dists[0];
            search.levels[1] = search.levels[0];
        }
        search.objs[slot] = copy;
        search.dists[slot] = found.mDistance;
        search.levels[slot] = level;
        if (slot == 0 && search.path != nullptr) {
            search.path->assign(search.walked.begin(), search.walked.end());
            if (byEdge)
                search.path->push_back(found.mEdge->getSequence());
        }
    }
    std::int16_t count = 0;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (std::fabs(search.dists[slot]) > detail::kLargestSlotDistance || search.levels[slot] < level)
            continue;
        ++count;
        search.levels[slot] = level - 1;
        search.dists[slot] *= inner.fx;
        if (search.objs[slot] != nullptr)
            carryOut(*search.objs[slot], inner.nonUniform != 0, search.objs[slot]);
    }
    return count;
}

void cadBlockInst::carryOut(CADObject& copy, bool nonUniform, CADObject*& slot) const
{
    auto* const arc = dynamic_cast<cirArc*>(&copy);
    if (nonUniform && arc != nullptr) {
        slot = nullptr;
        return;
    }
    const pvector local = copy.getObjectPVector();
    const pvector mapped(instanceTran(local.start), instanceTran(local.getLoc(1)));
    if (arc != nullptr) {
        const short side = isMirrored() ? otherSide(arc->getSide()) : arc->getSide();
        arc->setup(mapped, instanceTran(arc->getArc().center), side);
    } else if (auto* const line = dynamic_cast<Line*>(&copy)) {
        line->setPvector(mapped);
    }
}

// ---- Crossings

void cadBlockInst::genCrossSupport(const CADObject* other, std::vector<location>& out, bool*) const
{
    namespace detail = cad_block_inst_search_detail;
    const cadBlock* const block = getBlock();
    if (block == nullptr || other == nullptr)
        return;
    short nonUniform = 0;
    const pvector& planLine = other->getObjectPVector();
    const pvector chord(instanceTranBack(planLine.start, nonUniform), instanceTranBack(planLine.getLoc(1), nonUniform));
    std::unique_ptr<Line> local;
    if (const auto* const arc = dynamic_cast<const cirArc*>(other)) {
        auto localArc = std::make_unique<cirArc>();
        const short side = isMirrored() ? otherSide(arc->getSide()) : arc->getSide();
        localArc->setup(chord, instanceTranBack(arc->getArc().center, nonUniform), side);
        local = std::move(localArc);
    } else {
        local = std::make_unique<Line>(chord);
    }
    FindInfoParameters parameters(ApplicationStates::getSnapDistance());
    for (CADObject* item : block->getItems()) {
        if (item == nullptr)
            continue;
        const std::size_t first = out.size();
        local->genCross(item, out);
        parameters.mPlan = item->getBasePlanPtr();
        for (std::size_t index = first; index < out.size();) {
            parameters.mLocation = out[index];
            FindInfoResult found(item);
            item->findObject(parameters, found);
            const bool offItem = std::fabs(found.mDistance) > detail::kCrossingTolerance;
            const bool repeated = index > 0 && out[index].DistToLoc(out[index - 1]) <= detail::kSamePointTolerance;
            if (offItem || repeated)
                out.erase(out.begin() + static_cast<long>(index));
            else
                ++index;
        }
    }
    for (location& point : out)
        point = instanceTran(point);
}

// ---- Dimension marks into nested blocks

void cadBlockInst::dimensionArcConnect2CAD(sPtr& mark)
{
    FindInfoParameters parameters(ApplicationStates::getSnapDistance());
    parameters.mPlan = getBasePlanPtr();
    parameters.mLocation = mark.getLocation();
    std::array<CADObject*, 2> objs{};
    std::array<double, 2> dists{};
    std::vector<long> path;
    const std::int16_t count = closestInBlock(objs, dists, parameters, &path);
    if (count <= 0 || count == cad_block_inst_search_detail::kSearchStopped || objs[0] == nullptr)
        return;
    mark.setMarkedObject(this);
    const cadBlockInst* current = this;
    for (long index : path) {
        const cadBlock* const block = current->getBlock();
        CADObject* const item = block != nullptr ? block->getItems().getAt(index) : nullptr;
        if (item == nullptr)
            return;
        mark.addMarkedObject(item);
        current = dynamic_cast<const cadBlockInst*>(item);
        if (current == nullptr)
            return;
    }
}

namespace cad_block_inst_search_detail {

CADObject* findItemById(const cadBlock* block, const TrelmUUID& id)
{
    if (block == nullptr)
        return nullptr;
    for (CADObject* item : block->getItems())
        if (item != nullptr && item->isManaged() && item->getID() == id)
            return item;
    return nullptr;
}

} // namespace cad_block_inst_search_detail

std::vector<lobject*> cadBlockInst::markedPath(const sPtr& mark) const
{
    std::vector<lobject*> objects;
    const std::vector<SmartID>& ids = mark.getIDs();
    if (ids.empty())
        return objects;
    objects.push_back(const_cast<cadBlockInst*>(this));
    const cadBlockInst* current = this;
    for (std::size_t level = 1; level < ids.size() && current != nullptr; ++level) {
        CADObject* const found = cad_block_inst_search_detail::findItemById(current->getBlock(), ids[level].getID());
        if (found == nullptr)
            break;
        objects.push_back(found);
        current = dynamic_cast<const cadBlockInst*>(found);
    }
    return objects;
}

pvector cadBlockInst::dimensionArcPVector(sPtr& mark, bool& failed)
{
    const std::vector<lobject*> marked = markedPath(mark);
    if (marked.empty()) {
        failed = true;
        return pvector(location(0.0, 0.0), vector(0.0, 0.0));
    }
    lobject* const innermost = marked.back();
    if (dynamic_cast<cadBlockInst*>(innermost) != nullptr)
        return BoxInterface::dimensionArcPVector(mark, failed);
    const pvector edge = innermost->dimensionArcPVector(mark, failed);
    location start = edge.start;
    location end = edge.getLoc(1);
    for (auto instance = marked.rbegin() + 1; instance != marked.rend(); ++instance) {
        const auto& outer = dynamic_cast<const cadBlockInst&>(**instance);
        start = outer.instanceTran(start);
        end = outer.instanceTran(end);
    }
    return pvector(start, end);
}

void cadBlockInst::convertLegacyCADBlockInfo(int version, const std::array<long, 4>& indices, sPtr& mark)
{
    constexpr int kLastLegacyVersion = 1639;
    if (version > kLastLegacyVersion)
        return;
    mark.setMarkedObject(this);
    const cadBlockInst* current = this;
    for (long index : indices) {
        const cadBlock* const block = index >= 0 && current != nullptr ? current->getBlock() : nullptr;
        CADObject* const item = block != nullptr ? block->getItems().getAt(index) : nullptr;
        if (item == nullptr)
            return;
        mark.addMarkedObject(item);
        current = dynamic_cast<const cadBlockInst*>(item);
    }
}

// ---- Scratch items

void cadBlockInst::createStaticItems()
{
    auto items = std::make_unique<cad_block_inst_search_detail::ScratchItems>();
    for (std::size_t copy = 0; copy < 2; ++copy) {
        items->lines[copy] = std::make_unique<Line>();
        items->arcs[copy] = std::make_unique<cirArc>();
    }
    cad_block_inst_search_detail::scratchItems() = std::move(items);
}

void cadBlockInst::cadItemDestroy()
{
    namespace detail = cad_block_inst_search_detail;
    std::unique_ptr<detail::ScratchItems>& items = detail::scratchItems();
    if (!items)
        return;
    for (std::size_t copy = 0; copy < 2; ++copy) {
        detail::destroyScratch(items->lines[copy]);
        detail::destroyScratch(items->arcs[copy]);
    }
    items.reset();
}

void cadBlockInst::destroyStaticItemsOwnedByBlock(const cadBlock& block)
{
    namespace detail = cad_block_inst_search_detail;
    const std::unique_ptr<detail::ScratchItems>& items = detail::scratchItems();
    if (!items)
        return;
    for (std::size_t copy = 0; copy < 2; ++copy) {
        if (detail::isTiedToBlock(*items->lines[copy], block))
            detail::detachAndReset(items->lines[copy]);
        if (detail::isTiedToBlock(*items->arcs[copy], block))
            detail::detachAndReset(items->arcs[copy]);
    }
}
