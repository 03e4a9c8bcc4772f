// Block instances across documents and libraries: when an instance changes document, comes from the library
// or commits its private block, its block (and every block nested in it) is brought into the target
// document's block list without duplicating an equal block there, and the instance's index follows.
// Children and 3-D validity of instances are here as well.

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace cad_block_inst_documents_detail {

constexpr const char* kSource = "CADBlockInst";
constexpr int kNoPlanInfoLine = 656;
constexpr int kNoCopyLine = 675;

SparsePtrArray<cadBlock*>* blockListOf(genPlanInfo* info)
{
    GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(info);
    return planInfo != nullptr ? planInfo->getCadBlockList() : nullptr;
}

cadBlock* blockAt(genPlanInfo* info, long index)
{
    SparsePtrArray<cadBlock*>* const list = blockListOf(info);
    return list != nullptr ? list->getAt(index) : nullptr;
}

genPlanInfo* planInfoOf(Document& document)
{
    managedDocument* const registry = findManagedDocument(document);
    DocumentInterface* const program = registry != nullptr ? getDocumentInterface(*registry) : nullptr;
    return program != nullptr ? program->getGenPlanInfo() : nullptr;
}

genPlanInfo* planInfoOf(Document* document)
{
    return document != nullptr ? planInfoOf(*document) : nullptr;
}

AssociatedData* associatedDataOf(Document& document)
{
    managedDocument* const registry = findManagedDocument(document);
    return registry != nullptr ? dynamic_cast<AssociatedData*>(registry) : nullptr;
}

// The listed block equal to the given one; null when none is.
cadBlock* findSameBlock(genPlanInfo& info, const cadBlock& block)
{
    SparsePtrArray<cadBlock*>* const list = blockListOf(&info);
    if (list == nullptr)
        return nullptr;
    for (cadBlock* listed : *list)
        if (listed != nullptr && *listed == block)
            return listed;
    return nullptr;
}

std::vector<cadBlockInst*> instancesAmong(const cadBlock& block)
{
    std::vector<cadBlockInst*> instances;
    for (CADObject* item : block.getItems())
        if (auto* const instance = dynamic_cast<cadBlockInst*>(item))
            instances.push_back(instance);
    return instances;
}

} // namespace cad_block_inst_documents_detail

void cadBlockInst::releaseOwnedBlock()
{
    genPlanInfo* const info = getPlanInfo();
    if (mPrivateBlock == nullptr || info == nullptr)
        return;
    std::unique_ptr<cadBlock> block =
        mOwnedBlock != nullptr ? std::move(mOwnedBlock) : std::unique_ptr<cadBlock>(mPrivateBlock->makeCopy());
    mPrivateBlock = nullptr;
    if (block->addToGenInfoBlockList(*info))
        mBlockIndex = block.release()->getSequence();
    else
        mBlockIndex = block->getSequence();
}

void cadBlockInst::unOwnBlock()
{
    releaseOwnedBlock();
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return;
    for (const auto& [object, holder] : block->getDeepBlockObjectMap())
        if (auto* const instance = dynamic_cast<cadBlockInst*>(object))
            instance->releaseOwnedBlock();
}

void cadBlockInst::copyBlockToPlan(genPlanInfo* from, genPlanInfo* to)
{
    namespace detail = cad_block_inst_documents_detail;
    if (from == nullptr || to == nullptr || from == to)
        return;
    const cadBlock* const block = detail::blockAt(from, mBlockIndex);
    if (block == nullptr)
        return;
    std::unique_ptr<cadBlock> copy(block->makeCopy());
    const bool listed = copy->addToGenInfoBlockList(*to);
    mBlockIndex = copy->getSequence();
    for (cadBlockInst* nested : detail::instancesAmong(*copy))
        nested->copyBlockToPlan(from, to);
    if (listed)
        copy.release();
}

cadBlock* cadBlockInst::copyBlockOverFromLib(const AssociatedData& data, Document& document, bool keepOut)
{
    namespace detail = cad_block_inst_documents_detail;
    genPlanInfo* const info = detail::planInfoOf(document);
    if (info == nullptr) {
        error::assertionFailed(detail::kSource, detail::kNoPlanInfoLine, "gInfo != NULL");
        return nullptr;
    }
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return nullptr;
    cadBlock* used = detail::findSameBlock(*info, *block);
    if (used == nullptr) {
        std::unique_ptr<cadBlock> copy(block->makeCopy());
        if (copy == nullptr) {
            error::assertionFailed(detail::kSource, detail::kNoCopyLine, "cbNew != NULL");
            return nullptr;
        }
        used = copy.get();
        if (keepOut) {
            mBlockIndex = used->getSequence();
            setBlock(std::move(copy), false);
        } else {
            addCopyToDocument(*copy.release(), *info, data, document);
        }
    }
    if (mPrivateBlock != used)
        setBlockSequence(used->getSequence());
    for (cadBlockInst* nested : detail::instancesAmong(*used)) {
        nested->copyBlockOverFromLib(data, document, keepOut);
        nested->setDataOwner(nullptr);
    }
    return used;
}

void cadBlockInst::addCopyToDocument(cadBlock& copy, genPlanInfo& info, const AssociatedData& data,
                                     Document& document)
{
    copy.addToGenInfoBlockList(info);
    if (AssociatedData* const target = cad_block_inst_documents_detail::associatedDataOf(document))
        copy.copyAssociatedDataForBlock(data, *target);
}

void cadBlockInst::associateWithDocumentImpl(Document& document, Document* previous)
{
    namespace detail = cad_block_inst_documents_detail;
    cadBlock* const block = getBlock();
    BoxInterface::associateWithDocumentImpl(document, previous);
    if (block == nullptr || previous == nullptr)
        return;
    if (mPrivateBlock != nullptr) {
        mPrivateBlock->associateWithDocument(document, previous);
        return;
    }
    copyBlockToPlan(detail::planInfoOf(previous), detail::planInfoOf(document));
    AssociatedData* const source = detail::associatedDataOf(*previous);
    AssociatedData* const target = detail::associatedDataOf(document);
    cadBlock* const resolved = detail::blockAt(detail::planInfoOf(document), mBlockIndex);
    if (resolved != nullptr && source != nullptr && target != nullptr)
        resolved->copyAssociatedDataForBlock(*source, *target);
}

void cadBlockInst::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    Document* const target = plan.isManaged() ? findProgramDocument(plan.getManager()) : nullptr;
    Document* const source = from != nullptr && from->isManaged() ? findProgramDocument(from->getManager()) : nullptr;
    if (target != nullptr)
        associateWithDocument(*target, source);
    BoxInterface::placeInPlanImpl(plan, data, from);
    if (&plan == from)
        DimensioningHelper::addBlockForRecentlyBlockedMarkedObjects(plan, *this);
}

void cadBlockInst::copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& target)
{
    if (mOwnedBlock == nullptr)
        return;
    BoxInterface::copyAssociatedDataImpl(source, target);
    mOwnedBlock->copyAssociatedDataForBlock(source, target);
}

Document* cadBlockInst::findProgramDocument(managedDocument& registry)
{
    DocumentInterface* const program = getDocumentInterface(registry);
    return program != nullptr ? &program->getDocument() : nullptr;
}

// ---- Children and 3-D validity

void cadBlockInst::getAllChildObjects(std::vector<lobject*>& out) const
{
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return;
    const ItemList& items = block->getItems();
    const auto first = std::find_if(items.begin(), items.end(), [](CADObject* item) { return item != nullptr; });
    if (first != items.end() && std::find(out.begin(), out.end(), *first) != out.end())
        return;
    for (CADObject* item : items)
        if (item != nullptr)
            out.push_back(item);
    for (cadBlockInst* nested : cad_block_inst_documents_detail::instancesAmong(*block))
        nested->getAllChildObjects(out);
}

void cadBlockInst::getChildObjects(std::vector<ChildObject*>& children)
{
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return;
    for (CADObject* item : block->getItems())
        if (item != nullptr)
            children.push_back(item);
}

bool cadBlockInst::has3D() const
{
    std::vector<lobject*> children;
    getAllChildObjects(children);
    for (lobject* child : children) {
        const auto* const item = dynamic_cast<const CADObject*>(child);
        if (item != nullptr && dynamic_cast<const cadBlockInst*>(child) == nullptr && item->has3D())
            return true;
    }
    return false;
}

void cadBlockInst::setValid3D(bool valid)
{
    if (!has3D())
        return;
    lobject::setValid3D(valid);
    applyValid3D(valid);
}
