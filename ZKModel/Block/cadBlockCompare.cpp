// Operations over all items of a block: same content, the objects of nested blocks, joining loose lines into
// polylines and filling closed polylines.

#include <algorithm>
#include <limits>
#include <set>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/PointAdjacentEngine.h"
#include "ZKModel/Polyline/GeneratePolylineEngine.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cad_block_compare_detail {

// Practically exact for the extents; loose enough for segments to survive a round trip of arithmetic.
constexpr double kExtentFactor = std::numeric_limits<float>::epsilon();
constexpr double kSegmentFactor = 10000.0;
constexpr double kJoinTolerance = 1e-6;

std::vector<CADObject*> occupiedItems(const cadBlock& block)
{
    std::vector<CADObject*> items;
    for (CADObject* item : block.getItems())
        if (item != nullptr)
            items.push_back(item);
    return items;
}

bool sameExtent(const cadBlock& a, const cadBlock& b)
{
    BoundingBox first;
    BoundingBox second;
    a.getBoundingBox(nullptr, first);
    b.getBoundingBox(nullptr, second);
    return isNearlyEqual(first.getXSize(), second.getXSize(), kExtentFactor) &&
           isNearlyEqual(first.getYSize(), second.getYSize(), kExtentFactor);
}

bool sameSegment(const pvector& a, const pvector& b)
{
    const auto near = [](double x, double y) { return isNearlyEqual(x, y, kSegmentFactor); };
    const location aEnd = a.getLoc(1);
    const location bEnd = b.getLoc(1);
    return near(a.start.pGetx(), b.start.pGetx()) && near(a.start.pGety(), b.start.pGety()) &&
           near(aEnd.pGetx(), bEnd.pGetx()) && near(aEnd.pGety(), bEnd.pGety()) &&
           near(a.vec.getVectorLength(), b.vec.getVectorLength());
}

// Two text boxes with the same string and size, both sized to their text's height (sizing flag 0x4), and either
// both sized to its width (sizing flag 0x2) or with the same box width, match wherever they stand.
bool sameText(const CADObject& a, const CADObject& b)
{
    const auto* const first = dynamic_cast<const textObj*>(&a);
    const auto* const second = dynamic_cast<const textObj*>(&b);
    if (first == nullptr || second == nullptr)
        return false;
    const auto both = [&](textObj::SizeFlag flag) { return first->hasSizeFlag(flag) && second->hasSizeFlag(flag); };
    return first->getText() == second->getText() && first->getCharSize() == second->getCharSize() &&
           both(textObj::kAutomaticHeight) &&
           (both(textObj::kAutomaticWidth) || first->getBoxWidth() == second->getBoxWidth());
}

cadBlock* blockOfInstance(const CADObject& item)
{
    const auto* const instance = dynamic_cast<const cadBlockInst*>(&item);
    return instance != nullptr ? instance->getBlock() : nullptr;
}

bool sameNestedBlocks(const CADObject& a, const CADObject& b)
{
    if (a.which() != CADObject::kBlockInstanceType && b.which() != CADObject::kBlockInstanceType)
        return true;
    const cadBlock* const first = blockOfInstance(a);
    const cadBlock* const second = blockOfInstance(b);
    return first != nullptr && second != nullptr && first->isSame(*second);
}

bool itemsMatch(const CADObject& a, const CADObject& b)
{
    if (a.which() != b.which())
        return false;
    if (!sameSegment(a.getObjectPVector(), b.getObjectPVector()) && !sameText(a, b))
        return false;
    return sameNestedBlocks(a, b) && a.equivalent(b);
}

// The pairs of blocks being compared on this thread, so that the comparison of self-nesting blocks ends.
class ComparisonScope
{
public:
    ComparisonScope(const cadBlock& a, const cadBlock& b) : mPair(&a, &b), mRepeated(!pairs().insert(mPair).second) {}
    ~ComparisonScope()
    {
        if (!mRepeated)
            pairs().erase(mPair);
    }
    ComparisonScope(const ComparisonScope&) = delete;
    ComparisonScope& operator=(const ComparisonScope&) = delete;

    bool isRepeated() const { return mRepeated; }

private:
    using Pair = std::pair<const cadBlock*, const cadBlock*>;
    static std::set<Pair>& pairs()
    {
        thread_local std::set<Pair> inProgress;
        return inProgress;
    }

    Pair mPair;
    bool mRepeated;
};

void enterLineEnds(std::vector<PointInfo>& points, const std::vector<Line*>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (short end = 0; end < 2; ++end) {
            const location at = lines[i]->getLoc(end);
            points.emplace_back(Location3(at.pGetx(), at.pGety(), 0.0), static_cast<long>(i), end, nullptr, 0);
        }
}

} // namespace cad_block_compare_detail

bool cadBlock::isSame(const cadBlock& other) const
{
    namespace detail = cad_block_compare_detail;
    // Blocks that nest themselves come back to a pair already being compared: that pair decides nothing.
    const detail::ComparisonScope comparison(*this, other);
    if (comparison.isRepeated())
        return true;
    const std::vector<CADObject*> mine = detail::occupiedItems(*this);
    const std::vector<CADObject*> theirs = detail::occupiedItems(other);
    if (mine.size() != theirs.size())
        return false;
    if (getManufacturerObjectInfo() != other.getManufacturerObjectInfo())
        return false;
    if (!detail::sameExtent(*this, other))
        return false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!detail::itemsMatch(*mine[i], *theirs[i]))
            return false;
    return true;
}

cadBlock::DeepObjectMap cadBlock::getDeepBlockObjectMap() const
{
    DeepObjectMap result;
    std::set<std::pair<CADObject*, cadBlock*>> listed;
    std::set<cadBlock*> toVisit{const_cast<cadBlock*>(this)};
    std::set<cadBlock*> visited;
    while (!toVisit.empty()) {
        cadBlock* const block = *toVisit.begin();
        toVisit.erase(toVisit.begin());
        visited.insert(block);
        for (CADObject* item : block->mBlockList) {
            if (item == nullptr)
                continue;
            if (listed.insert({item, block}).second)
                result.emplace_back(item, block);
            cadBlock* const nested = cad_block_compare_detail::blockOfInstance(*item);
            if (nested != nullptr && visited.count(nested) == 0)
                toVisit.insert(nested);
        }
    }
    return result;
}

void cadBlock::generatePolylines()
{
    deleteSpacePartition();
    std::vector<Line*> lines;
    for (CADObject* item : mBlockList)
        if (item != nullptr && item->which() == Line::kLineType) {
            item->setSequence(CADObject::kNoSequence);
            item->setPicture(nullptr, true);
            lines.push_back(static_cast<Line*>(item));
        }
    {
        GeneratePolylineEngine engine(lines, cad_block_compare_detail::kJoinTolerance);
        cad_block_compare_detail::enterLineEnds(engine.getList(), lines);
        engine.doAllAdjacencyEngine();
    }
    const std::vector<CADObject*> former(mBlockList.begin(), mBlockList.end());
    mBlockList.clear();
    std::set<const polyLine*> placed;
    for (CADObject* entry : former) {
        if (entry == nullptr)
            continue;
        CADObject* item = entry;
        if (entry->which() == Line::kLineType)
            if (polyLine* const outline = static_cast<Line*>(entry)->getPolyLinePtr()) {
                if (!placed.insert(outline).second)
                    continue;
                item = outline;
            }
        item->setSequence(CADObject::kNoSequence);
        appendItem(item);
        item->setManager(*mBlockManager);
    }
}

void cadBlock::fillPolylines(const RGBColor& colour, unsigned char fillType)
{
    for (CADObject* item : mBlockList) {
        if (item == nullptr || item->which() != polyLine::kPolyLineType)
            continue;
        auto* const outline = dynamic_cast<polyLine*>(item);
        if (outline == nullptr || !outline->isClosed())
            continue;
        outline->setFillColor(colour);
        outline->setFillType(fillType);
    }
}
