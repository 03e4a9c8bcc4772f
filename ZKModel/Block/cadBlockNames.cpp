// Names of blocks, the document's block list, renaming with merge, and the nesting of blocks.

#include <set>
#include <stdexcept>
#include <string>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"

namespace cad_block_names_detail {

constexpr const char* kSource = "ZKModel/Block/CADBlock";
constexpr int kBlockIdLine = 1204;

using BlockList = SparsePtrArray<cadBlock*>;
using BlockSet = std::set<const cadBlock*>;

BlockList* blockListOf(const genPlanInfo* info)
{
    GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(info);
    return planInfo != nullptr ? planInfo->getCadBlockList() : nullptr;
}

genPlanInfo* planInfoOf(Document* document)
{
    managedDocument* const registry = document != nullptr ? findManagedDocument(*document) : nullptr;
    DocumentInterface* const program = registry != nullptr ? getDocumentInterface(*registry) : nullptr;
    return program != nullptr ? program->getGenPlanInfo() : nullptr;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) { return toUpper(a) == toUpper(b); }

bool isBlank(const std::string& name)
{
    return name.find_first_not_of(" \t") == std::string::npos;
}

void reportName(long message, const std::string& name)
{
    error::MessagingSystem::control().notifyFormatted(kSource, __LINE__, error::userErrorTrait, message,
                                                      error::okLayout, name);
}

// The block of an item that is a block instance with a block; null otherwise.
cadBlock* nestedBlockOf(const CADObject* item)
{
    if (item == nullptr || item->which() != CADObject::kBlockInstanceType)
        return nullptr;
    const auto* const instance = dynamic_cast<const cadBlockInst*>(item);
    return instance != nullptr ? instance->getBlock() : nullptr;
}

bool containsThrough(const cadBlock& outer, const cadBlock* inner, BlockSet& visited)
{
    if (!visited.insert(&outer).second)
        return false;
    for (CADObject* item : outer.getItems()) {
        const cadBlock* const nested = nestedBlockOf(item);
        if (nested == nullptr)
            continue;
        if (nested == inner || containsThrough(*nested, inner, visited))
            return true;
    }
    return false;
}

// The depth-first walk of checkRecursion and fixRecursion over the blocks on the current path.
class RecursionWalk
{
public:
    RecursionWalk(bool report, bool fix) : mReport(report), mFix(fix) {}

    bool walk(const cadBlock& block)
    {
        bool found = false;
        for (CADObject* item : block.getItems()) {
            cadBlock* const nested = nestedBlockOf(item);
            if (nested == nullptr)
                continue;
            if (mPath.insert(nested).second) {
                found = walk(*nested) || found;
                mPath.erase(nested);
                continue;
            }
            found = true;
            closeCycle(static_cast<cadBlockInst&>(*item), *nested, block);
        }
        return found;
    }

private:
    void closeCycle(cadBlockInst& instance, const cadBlock& nested, const cadBlock& current)
    {
        if (mReport) {
            const std::string text = nested.getName() + "\" from block \"" + current.getName();
            error::MessagingSystem::control().notifyFormatted(
                kSource, __LINE__, error::warningTrait,
                mFix ? cadBlock::kRecursionFixedMessage : cadBlock::kRecursionFoundMessage, error::okLayout, text);
        }
        if (mFix)
            instance.setBlockSequence(-1);
    }

    bool mReport;
    bool mFix;
    BlockSet mPath;
};

// The depth of the nested search; the outermost call repairs recursion first.
int& searchNestDepth()
{
    static int depth = 0;
    return depth;
}

class DepthScope
{
public:
    explicit DepthScope(int& depth) : mDepth(depth) { ++mDepth; }
    ~DepthScope() { --mDepth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& mDepth;
};

bool isValidBlockId(long id, long limit)
{
    if (id >= 0 && id < limit)
        return true;
    error::MessagingSystem::control().notifyAssert(kSource, kBlockIdLine, -1, "blockId >= 0 && blockId < limit");
    return false;
}

long slotOf(const BlockList& list, const cadBlock* block)
{
    for (long index = 0; index < list.getCount(); ++index)
        if (list.getAt(index) == block)
            return index;
    return -1;
}

} // namespace cad_block_names_detail

// ---- The document's block list

bool cadBlock::addToGenInfoBlockList(genPlanInfo& info)
{
    return GenPlanInfoDLLInterface::of(&info)->addCadBlock(this, true);
}

void cadBlock::genericGenInfoBlockListItem(genPlanInfo& info, bool reuse)
{
    GenPlanInfoDLLInterface::of(&info)->addCadBlock(this, reuse);
    generateGenericBlockName();
}

void cadBlock::removeFromGenInfoBlockList()
{
    namespace detail = cad_block_names_detail;
    const genPlanInfo* const info = detail::planInfoOf(getDocPtr());
    if (info == nullptr)
        return;
    detail::BlockList* list = nullptr;
    try {
        list = detail::blockListOf(info);
    } catch (const std::logic_error&) {
        return; // no plan information is reachable (the program is shutting down)
    }
    if (list == nullptr)
        return;
    const long slot = detail::slotOf(*list, this);
    if (slot >= 0)
        list->setAt(slot, nullptr);
}

void cadBlock::generateGenericBlockName() { setName("block" + std::to_string(getSequence())); }

cadBlock* cadBlock::isBlockNameOk(const std::string& name, short& ok, genPlanInfo& info)
{
    ok = 1;
    const cad_block_names_detail::BlockList* const list = cad_block_names_detail::blockListOf(&info);
    if (list == nullptr)
        return nullptr;
    for (cadBlock* block : *list)
        if (block != nullptr && cad_block_names_detail::sameNameIgnoringCase(name, block->getDescriptiveName())) {
            ok = 0;
            return block;
        }
    return nullptr;
}

bool cadBlock::isBlockNameOk(const std::string& name, genPlanInfo& info)
{
    namespace detail = cad_block_names_detail;
    if (detail::isBlank(name)) {
        detail::reportName(kEmptyNameMessage, name);
        return false;
    }
    short ok = 1;
    if (isBlockNameOk(name, ok, info) != nullptr) {
        detail::reportName(kNameTakenMessage, name);
        return false;
    }
    return true;
}

bool cadBlock::setCadBlockName(Document* document, const std::string& name)
{
    namespace detail = cad_block_names_detail;
    if (name.empty())
        return false;
    const genPlanInfo* const info = detail::planInfoOf(document);
    detail::BlockList* const list = info != nullptr ? detail::blockListOf(info) : nullptr;
    if (list != nullptr)
        for (cadBlock* other : *list)
            if (other != nullptr && other != this && detail::sameNameIgnoringCase(other->getDescriptiveName(), name))
                return mergeInto(*document, *other, name);
    setName(name);
    return false;
}

bool cadBlock::mergeInto(Document& document, cadBlock& other, const std::string& name)
{
    namespace detail = cad_block_names_detail;
    const error::ButtonType answer = error::MessagingSystem::control().notifyImmediately(
        detail::kSource, __LINE__, error::questionTrait, kConfirmMergeMessage, error::okCancelLayout);
    if (answer == error::ButtonCancel)
        return false;
    if (blockContains(this, &other) || blockContains(&other, this)) {
        error::MessagingSystem::control().notifyImmediately(detail::kSource, __LINE__, error::userErrorTrait,
                                                            kMergeContainsMessage, error::okLayout);
        return false;
    }
    GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(detail::planInfoOf(&document));
    detail::BlockList& list = *planInfo->getCadBlockList();
    setName(name);
    const long target = detail::slotOf(list, &other);
    list.setAt(target, nullptr);
    delete &other;
    const long former = detail::slotOf(list, this);
    if (former >= 0)
        list.setAt(former, nullptr);
    list.setAt(target, this);
    setSequence(target);
    if (former >= 0)
        planInfo->forEachBlockInstance([former, target](cadBlockInst& instance) {
            if (instance.getBlockSequence() == former)
                instance.setBlockSequence(target);
        });
    return true;
}

// ---- Nesting

bool cadBlock::blockContains(const cadBlock* outer, const cadBlock* inner)
{
    if (outer == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(cad_block_names_detail::kSource, __LINE__,
                                                               kNoBlockToTestError);
        return false;
    }
    cad_block_names_detail::BlockSet visited;
    return cad_block_names_detail::containsThrough(*outer, inner, visited);
}

bool cadBlock::checkRecursion(bool report) const
{
    return cad_block_names_detail::RecursionWalk(report, false).walk(*this);
}

void cadBlock::fixRecursion(bool report) const { cad_block_names_detail::RecursionWalk(report, true).walk(*this); }

void cadBlock::blockSearchNest(genPlanInfo* info, short* flags, long count)
{
    namespace detail = cad_block_names_detail;
    if (detail::searchNestDepth() == 0)
        fixRecursion(true);
    detail::DepthScope depth(detail::searchNestDepth());
    const long own = getSequence();
    if (!detail::isValidBlockId(own, count))
        return;
    for (CADObject* item : mBlockList) {
        cadBlock* const nested = detail::nestedBlockOf(item);
        if (nested == nullptr)
            continue;
        if (nested == this) {
            error::MessagingSystem::control().internalErrorDisplay(detail::kSource, __LINE__, kNestedInItselfError);
            continue;
        }
        const long inner = nested->getSequence();
        if (!detail::isValidBlockId(inner, count))
            continue;
        flags[inner] = static_cast<short>(flags[inner] | (flags[own] & ~1));
        nested->blockSearchNest(info, flags, count);
    }
}
