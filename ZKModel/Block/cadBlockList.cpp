// The document's block list as the plan information keeps it by default, the application services of block
// code, and the text part of block items.

#include <set>
#include <string>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockApplication.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"

namespace cad_block_list_detail {

constexpr const char* kPlanInfoSource = "ZKModel/Plan/genPlanInfo";
constexpr int kNullBlockLine = 1472;

struct ReuseCandidates
{
    cadBlock* sameNamed = nullptr;
    cadBlock* same = nullptr;

    cadBlock* chosen() const { return sameNamed != nullptr ? sameNamed : same; }
};

ReuseCandidates findReusable(const SparsePtrArray<cadBlock*>& list, const cadBlock& block)
{
    ReuseCandidates found;
    const std::string name = toUpper(block.getDescriptiveName());
    for (cadBlock* listed : list) {
        if (listed == nullptr || !listed->isSame(block))
            continue;
        if (found.same == nullptr)
            found.same = listed;
        if (found.sameNamed == nullptr && toUpper(listed->getDescriptiveName()) == name)
            found.sameNamed = listed;
    }
    return found;
}

std::set<std::string> upperCaseNames(const SparsePtrArray<cadBlock*>& list)
{
    std::set<std::string> names;
    for (const cadBlock* listed : list)
        if (listed != nullptr)
            names.insert(toUpper(listed->getName()));
    return names;
}

BlockApplicationServices*& installedServices()
{
    static BlockApplicationServices* services = nullptr;
    return services;
}

class DefaultServices : public BlockApplicationServices
{
};

} // namespace cad_block_list_detail

// ---- Plan information

SparsePtrArray<cadBlock*>* GenPlanInfoDLLInterface::getCadBlockList() const { return nullptr; }

Document* GenPlanInfoDLLInterface::getBlockListDocument() const { return nullptr; }

void GenPlanInfoDLLInterface::forEachBlockInstance(const std::function<void(cadBlockInst&)>&) {}

bool GenPlanInfoDLLInterface::addCadBlock(cadBlock* block, bool reuse)
{
    namespace detail = cad_block_list_detail;
    if (block == nullptr) {
        error::MessagingSystem::control().notifyAssert(detail::kPlanInfoSource, detail::kNullBlockLine, -1,
                                                       "addBlock != NULL");
        return false;
    }
    SparsePtrArray<cadBlock*>* const list = getCadBlockList();
    if (list == nullptr)
        return false;
    if (cadBlock* const same = reuse ? detail::findReusable(*list, *block).chosen() : nullptr) {
        block->setSequence(same->getSequence());
        return false;
    }
    if (!block->hasManufacturerLock()) {
        std::string name = block->getName();
        createUniqueName(name, detail::upperCaseNames(*list));
        block->setName(name);
    }
    const long index = list->getCount();
    list->setAt(index, block);
    block->setSequence(index);
    if (Document* const document = getBlockListDocument())
        block->setDoc(*document);
    return true;
}

// ---- Application services

BlockApplicationServices::~BlockApplicationServices() = default;

const TrelmView* BlockApplicationServices::getMeasuringView() const { return nullptr; }

void BlockApplicationServices::convertLegacyItems(SequencedArray<CADObject*>&, int) {}

bool BlockApplicationServices::readLegacyObject(pictIO& io, CADObject*&)
{
    short length = 0;
    const objectHeader* const header = io.readnext(length, false);
    if (header != nullptr && header->type != endCadBlock::kEndCadBlockType)
        io.pushBack();
    return false;
}

BlockApplicationServices& BlockApplicationServices::get()
{
    static cad_block_list_detail::DefaultServices defaults;
    BlockApplicationServices* const installed = cad_block_list_detail::installedServices();
    return installed != nullptr ? *installed : defaults;
}

BlockApplicationServices* BlockApplicationServices::install(BlockApplicationServices* services)
{
    BlockApplicationServices* const previous = cad_block_list_detail::installedServices();
    cad_block_list_detail::installedServices() = services;
    return previous;
}

// ---- Text items

bool cadBlock::isTextOrCalloutType(std::int16_t type)
{
    switch (type) {
    case 25:
    case 26:
    case 27:
    case 67:
    case 201:
        return true;
    default:
        return false;
    }
}
