// cadBlock as a library object: the symbol data of nested blocks, the data owner, the preview in the library
// browser, the copy of associated data and placing a library block in a plan.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Block/SymbolData.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace cad_block_library_detail {

// Counts the nesting of a recursive walk; the outermost call repairs the recursion first.
class WalkDepth
{
public:
    explicit WalkDepth(int& depth) : mDepth(depth) { ++mDepth; }
    ~WalkDepth() { --mDepth; }
    WalkDepth(const WalkDepth&) = delete;
    WalkDepth& operator=(const WalkDepth&) = delete;
    bool isOutermost() const { return mDepth == 1; }

private:
    int& mDepth;
};

int symbolDataDepth = 0;
int dataOwnerDepth = 0;

// The blocks whose content is being stored, outermost first. An instance of one of them would store its own
// container again and again; it is left out instead (a nesting the recursion repair could not cut).
std::vector<const cadBlock*>& blocksBeingStored()
{
    static std::vector<const cadBlock*> path;
    return path;
}

class StoringBlock
{
public:
    explicit StoringBlock(const cadBlock& block) { blocksBeingStored().push_back(&block); }
    ~StoringBlock() { blocksBeingStored().pop_back(); }
    StoringBlock(const StoringBlock&) = delete;
    StoringBlock& operator=(const StoringBlock&) = delete;
};

bool isBeingStored(const cadBlock& block)
{
    const std::vector<const cadBlock*>& path = blocksBeingStored();
    return std::find(path.begin(), path.end(), &block) != path.end();
}

// The preview shows ten inches of the plan across its rectangle until it is fitted to the block.
constexpr double kPreviewInches = 10.0;
// The instance flag of an instance placed from the library without entering the plan's picture.
constexpr std::int16_t kPlacedFromLibraryFlag = 0x04;

// Calls the action with every block instance among the items.
template <class Action>
void forEachInstance(const cadBlock::ItemList& items, Action action)
{
    for (CADObject* item : items)
        if (auto* instance = dynamic_cast<cadBlockInst*>(item))
            action(*instance);
}

// The device transform of the preview: the instance's extent fills the rectangle.
devTrans previewTransform(const cadBlockInst& instance, const tRect<long>& rectangle)
{
    double const width = static_cast<double>(rectangle.right - rectangle.left);
    double const height = static_cast<double>(rectangle.bottom - rectangle.top);
    devTrans trans(width, height, width, height);
    trans.setScale(sm_in * kPreviewInches, 0.0);
    BoundingBox extent;
    instance.getBoundingBox(nullptr, extent);
    if (extent.isGood() && extent.getXSize() > 0.0 && extent.getYSize() >= 0.0) {
        tRect<double> const planRect{extent.getXmin(), extent.getYmax(), extent.getXmax(), extent.getYmin()};
        trans.rescale(trans.toDev(planRect));
    }
    transform shifted = trans.getToDevice();
    shifted.settrans(transform::Translation, static_cast<double>(rectangle.left), static_cast<double>(rectangle.top));
    trans.setToDevice(shifted);
    return trans;
}

} // namespace cad_block_library_detail

std::vector<libType> cadBlock::getLibraryTypes() const
{
    return {kBlockLibraryType};
}

void cadBlock::generateSymbolData(SymbolData* data, libElement* owner)
{
    using namespace cad_block_library_detail;
    WalkDepth const depth(symbolDataDepth);
    if (depth.isOutermost())
        fixRecursion(true);
    std::optional<StoringBlock> outermost;
    if (depth.isOutermost())
        outermost.emplace(*this);
    forEachInstance(mBlockList, [&](cadBlockInst& instance) {
        cadBlock* const block = instance.getBlock();
        if (block == nullptr) {
            error::assertionFailed("ZKModel/Block/CADBlock", __LINE__, "block != NULL");
            return;
        }
        if (isBeingStored(*block))
            return;
        auto copy = std::make_unique<cadBlock>(*block);
        bool added = false;
        int const index = data->addCadBlock(*copy, added);
        // An added copy now belongs to the symbol data; an equal block was there already otherwise.
        if (added) {
            StoringBlock const storing(*block);
            copy.release()->generateSymbolData(data, owner);
        }
        instance.setBlockSequence(index);
        instance.setDataOwner(owner);
    });
}

void cadBlock::setDataOwner(const libElement* owner)
{
    cad_block_library_detail::WalkDepth const depth(cad_block_library_detail::dataOwnerDepth);
    if (depth.isOutermost())
        fixRecursion(true);
    cad_block_library_detail::forEachInstance(mBlockList, [&](cadBlockInst& instance) {
        if (instance.getDataOwner() == owner)
            return;
        instance.setDataOwner(owner);
        if (cadBlock* const block = instance.getBlock())
            block->setDataOwner(owner);
    });
}

void cadBlock::copyAssociatedDataForBlock(const AssociatedData& from, AssociatedData& to)
{
    for (CADObject* item : mBlockList)
        if (item != nullptr)
            item->copyAssociatedData(from, to);
    for (dimenLine* dimension : mDimensionLines)
        if (dimension != nullptr)
            dimension->copyAssociatedData(from, to);
    for (lobject* dimension : mAngularDimensions)
        if (dimension != nullptr)
            dimension->copyAssociatedData(from, to);
}

void cadBlock::displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool)
{
    cadBlockInst preview;
    preview.setBlock(this, true);
    drawingContext::transformSelect const transformSelection(
        context, cad_block_library_detail::previewTransform(preview, rectangle));
    drawingContext::layerSelect const layerSelection(context, preview.getLayerIndex());
    preview.draw(context);
}

lobject* cadBlock::makePlanObjectFromLibrary(const AssociatedData& data, basePlan& plan, location& at,
                                             bool alreadyMetric, bool noPlace) const
{
    DocumentInterface* const program = getDocumentInterface(plan.getManager());
    picture* const target = plan.getPicture();
    if (program == nullptr || program->getGenPlanInfo() == nullptr || target == nullptr)
        return nullptr;
    Document& document = program->getDocument();

    auto copy = std::make_unique<cadBlock>(*this);
    copy->convertUnits(alreadyMetric);
    auto instance = std::make_unique<cadBlockInst>(&document);
    instance->setBlock(copy.get(), true);
    // The instance ends up on the listed block or, kept out, owning a copy of its own: the lent copy may go.
    cadBlock* const block = instance->copyBlockOverFromLib(data, document, noPlace);
    if (block == nullptr)
        return nullptr;
    if (!instance->holdsPrivateBlock())
        instance->blockInit(*program->getGenPlanInfo(), block->getSequence());
    instance->setLayoutPage(ApplicationStates::getCurrentLayoutPage(), false);
    instance->placeAt(at);
    if (noPlace)
        instance->setFlags(static_cast<std::int16_t>(instance->getFlags() | cad_block_library_detail::kPlacedFromLibraryFlag));
    else
        target->addA(instance.get(), -1, false);
    return instance.release();
}
