// Dimensions of blocks from older files, whose marks and references named items by their index: they are
// attached to the items again after the block was read.

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cad_block_dimensions_detail {

constexpr const char* kSource = "ZKModel/Block/CADBlock";
constexpr int kLastVersionWithIndexedMarks = 1354;
constexpr int kFirstVersionWithIdentifiedReferences = 1640;
constexpr int kLastVersionWithMarkOffset = 437;
constexpr std::int32_t kCadItemMarkKind = 5;

// The edge of an object made of edges that the index names; null when there is none.
lobject* edgeOf(lobject& object, std::int32_t index)
{
    if (!CADObject::isMadeOfEdgesType(object.which()))
        return nullptr;
    auto* const outline = dynamic_cast<polyLine*>(&object);
    return outline != nullptr ? outline->getEdgePtr(index) : nullptr;
}

// Attaches the mark to the item its stored index names (or that item's edge); false when none is left.
bool attachMark(dimenMark& mark, const cadBlock::ItemList& items, int version)
{
    lobject* marked = items.getAt(mark.getLegacyObjectIndex());
    mark.setMarkedObject(marked);
    if (mark.getLegacyType() != kCadItemMarkKind)
        error::MessagingSystem::control().internalErrorDisplay(kSource, __LINE__, cadBlock::kBadMarkKindError);
    if (marked == nullptr)
        return false;
    if (lobject* const edge = edgeOf(*marked, mark.getMarkedIndex())) {
        mark.setMarkedObject(edge);
        if (version <= kLastVersionWithMarkOffset) {
            mark.setDistanceFromDimenStart(mark.getDistance() - mark.getLegacyOffset());
            mark.setLegacyOffset(0.0);
        }
    }
    return true;
}

// Attaches every mark of the line; answers whether the line keeps more than one mark.
bool attachMarks(dimenLine& dimension, const cadBlock::ItemList& items, int version)
{
    std::size_t index = 0;
    while (index < dimension.dMark.size()) {
        if (attachMark(dimension.dMark[index], items, version)) {
            ++index;
            continue;
        }
        if (dimension.dMark.size() < 2)
            break;
        dimension.delMark(static_cast<long>(index));
    }
    return dimension.dMark.size() > 1;
}

void attachReferences(dimenArc& dimension, const cadBlock::ItemList& items)
{
    for (int end = 0; end < 2; ++end) {
        sPtr& reference = dimension.getMark(end);
        if (CADObject* const item = items.getAt(reference.getLegacyIndex()))
            reference.setMarkedObject(item);
    }
}

bool bothReferencesSet(const dimenArc& dimension)
{
    return dimension.getMark(0).getMarkedObject() && dimension.getMark(1).getMarkedObject();
}

} // namespace cad_block_dimensions_detail

void cadBlock::hookupDimensions(int version)
{
    namespace detail = cad_block_dimensions_detail;
    if (version > detail::kLastVersionWithIndexedMarks)
        return;
    for (long slot = 0; slot < mDimensionLines.getCount(); ++slot) {
        dimenLine* const dimension = mDimensionLines.getAt(slot);
        if (dimension == nullptr)
            continue;
        if (detail::attachMarks(*dimension, mBlockList, version)) {
            dimension->setFlags(static_cast<std::uint8_t>(dimension->getFlags() & ~dimenLine::kFlagOldFile));
            continue;
        }
        mDimensionLines.setAt(slot, nullptr);
        delete dimension;
    }
}

void cadBlock::hookupAngularDimensions(int version)
{
    namespace detail = cad_block_dimensions_detail;
    if (version >= detail::kFirstVersionWithIdentifiedReferences)
        return;
    for (long slot = 0; slot < mAngularDimensions.getCount(); ++slot) {
        auto* const dimension = dynamic_cast<dimenArc*>(mAngularDimensions.getAt(slot));
        if (dimension == nullptr)
            continue;
        bool keep = true;
        try {
            detail::attachReferences(*dimension, mBlockList);
            dimension->updateObject(0);
            keep = detail::bothReferencesSet(*dimension);
        } catch (const ArtException&) {
            keep = false;
        } catch (const std::exception&) {
            keep = false;
        }
        if (!keep) {
            mAngularDimensions.setAt(slot, nullptr);
            delete dimension;
        }
    }
}
