#include "ZKModel/Block/cadBlockInst.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Box/libElement.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace cad_block_inst_detail {

constexpr const char* kSource = "CADBlockInst";
constexpr int kBlockSearchLine = 490;
constexpr long kBlockSearchError = 314007938;
// Stream versions of the record's optional parts.
constexpr int kFirstIdentifierFirstVersion = 1062;
constexpr int kLastIdentifierFirstVersion = 1228;
constexpr int kFirstInt32IndexVersion = 442;
constexpr int kFirstSkippedBytesVersion = 215;
constexpr int kLastSkippedBytesVersion = 299;
constexpr unsigned kSkippedByteCount = 4;
constexpr int kFirstDimensionDefaultVersion = 1814;

DefaultsOwner* defaultsOwnerOf(genPlanInfo* info)
{
    GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(info);
    return planInfo != nullptr ? planInfo->getDefaultsOwner() : nullptr;
}

// The current saveable dimension default of the store; null when the store keeps none.
const SaveableDefaultObject* currentDimensionDefault(DefaultsOwner& owner)
{
    if (owner.getLastSaveableDefaultObject(SaveableDefaultObjectType::Dimension) == nullptr)
        return nullptr;
    return &owner.getCurrentSaveableDefaultObject(SaveableDefaultObjectType::Dimension);
}

// The text form of an identifier; the nil identifier for an empty or malformed text.
boost::uuids::uuid parseIdentifier(const std::string& text)
{
    if (text.empty())
        return boost::uuids::uuid{};
    try {
        return boost::uuids::string_generator()(text);
    } catch (const std::runtime_error&) {
        return boost::uuids::uuid{};
    }
}

cadBlock* blockInList(genPlanInfo* info, long index)
{
    GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(info);
    SparsePtrArray<cadBlock*>* const list = planInfo != nullptr ? planInfo->getCadBlockList() : nullptr;
    return list != nullptr ? list->getAt(index) : nullptr;
}

} // namespace cad_block_inst_detail

// ---- Construction

cadBlockInst::cadBlockInst(Document* document)
{
    attachTo(document);
}

cadBlockInst::cadBlockInst(Document& document, long index) : cadBlockInst(&document)
{
    if (index < 0)
        return;
    if (genPlanInfo* const info = getPlanInfo())
        blockInit(*info, index);
}

cadBlockInst::cadBlockInst(Document& document, long index, const location& at) : cadBlockInst(&document)
{
    genPlanInfo* const info = getPlanInfo();
    const bool found = index >= 0 && info != nullptr && blockInit(*info, index) == 0;
    if (index < 0 || found)
        placeAt(at);
}

cadBlockInst::cadBlockInst(const cadBlockInst& source)
    : Streamable(source), BoxInterface(source), FaceObject(source), ManufacturerInterface(source), LibraryObject(), mBlockIndex(source.mBlockIndex), mFlags(source.mFlags),
      mOwnedBlock(source.mOwnedBlock != nullptr ? source.mOwnedBlock->makeCopy() : nullptr),
      mPrivateBlock(mOwnedBlock != nullptr ? mOwnedBlock.get() : source.mPrivateBlock),
      mDataOwner(source.mDataOwner), mOwnerBlock(source.mOwnerBlock),
      mReferencedDimensionDefault(source.mReferencedDimensionDefault)
{
}

cadBlockInst::~cadBlockInst() = default;

void cadBlockInst::attachTo(Document* document)
{
    if (document == nullptr)
        return;
    if (managedDocument* const registry = findManagedDocument(*document))
        setManager(*registry);
}

cadBlockInst* cadBlockInst::makeCopy() const
{
    return new cadBlockInst(*this);
}

bool cadBlockInst::operator==(const cadBlockInst& other) const
{
    const cadBlock* const mine = getBlock();
    const cadBlock* const theirs = other.getBlock();
    const bool sameBlock = (mine == nullptr && theirs == nullptr) ||
                           (mine != nullptr && theirs != nullptr && *mine == *theirs);
    return sameBlock && mReducedDetail == other.mReducedDetail && mDetailLevel == other.mDetailLevel &&
           mFlags == other.mFlags;
}

bool cadBlockInst::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
}

bool cadBlockInst::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
}

// ---- Block reference

cadBlock* cadBlockInst::getBlock() const
{
    if (mPrivateBlock != nullptr)
        return mPrivateBlock;
    if (mBlockIndex < 0)
        return nullptr;
    if (mDataOwner != nullptr)
        return mDataOwner->getCadBlockFromIndex(mBlockIndex);
    return cad_block_inst_detail::blockInList(getPlanInfo(), mBlockIndex);
}

void cadBlockInst::setBlock(cadBlock* block, bool takeGeometry)
{
    if (block == nullptr)
        error::assertionFailed(cad_block_inst_detail::kSource, __LINE__, "blk != NULL");
    mOwnedBlock.reset();
    mPrivateBlock = block;
    if (block == nullptr || !takeGeometry)
        return;
    setWidth(block->getWidth());
    setAxis(block->getObjectPVector());
}

void cadBlockInst::setBlock(std::unique_ptr<cadBlock> block, bool takeGeometry)
{
    cadBlock* const shown = block.get();
    setBlock(shown, takeGeometry);
    mOwnedBlock = std::move(block);
}

void cadBlockInst::setBlockSequence(long index)
{
    mBlockIndex = static_cast<std::int32_t>(index);
    if (index < 0)
        return;
    mOwnedBlock.reset();
    mPrivateBlock = nullptr;
}

std::int16_t cadBlockInst::blockInit(genPlanInfo& info, long index)
{
    cadBlock* const block = cad_block_inst_detail::blockInList(&info, index);
    if (block == nullptr)
        return 1;
    mBlockIndex = static_cast<std::int32_t>(index);
    BoxInterface::operator=(*block);
    mFlags = 0;
    if (isPreferenceOn(prefBlockItemsOwnAttributes))
        mFlags |= kOwnAttributes;
    useCurrentDimensionDefault(info);
    return 0;
}

void cadBlockInst::useCurrentDimensionDefault(genPlanInfo& info)
{
    if (!hasDimensions())
        return;
    DefaultsOwner* const owner = cad_block_inst_detail::defaultsOwnerOf(&info);
    const SaveableDefaultObject* const current =
        owner != nullptr ? cad_block_inst_detail::currentDimensionDefault(*owner) : nullptr;
    if (current != nullptr)
        setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>(current->getId()));
}

bool cadBlockInst::hasDimensions() const
{
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return false;
    if (block->getDimensionLines().getCount() > 0)
        return true;
    bool found = false;
    for (CADObject* item : block->getItems())
        if (auto* const nested = dynamic_cast<cadBlockInst*>(item))
            found = nested->hasDimensions() || found;
    return found;
}

bool cadBlockInst::checkRecursion(bool report) const
{
    const cadBlock* const block = getBlock();
    return block != nullptr && block->checkRecursion(report);
}

void cadBlockInst::fixRecursion(bool report)
{
    if (const cadBlock* const block = getBlock())
        block->fixRecursion(report);
}

void cadBlockInst::blockSearchObject(short* used, int count, short mark)
{
    if (used == nullptr || mBlockIndex < 0 || mBlockIndex >= count) {
        error::MessagingSystem::control().internalErrorDisplay(cad_block_inst_detail::kSource,
                                                                cad_block_inst_detail::kBlockSearchLine,
                                                                cad_block_inst_detail::kBlockSearchError);
        return;
    }
    used[mBlockIndex] = static_cast<short>(used[mBlockIndex] | mark | 1);
}

void cadBlockInst::setReferencedDimensionDefault(const DimensionDefaultId& id)
{
    mReferencedDimensionDefault = id;
    const cadBlock* const block = getBlock();
    if (block == nullptr)
        return;
    for (CADObject* item : block->getItems())
        if (auto* const nested = dynamic_cast<cadBlockInst*>(item))
            nested->mReferencedDimensionDefault.reset();
}

// ---- Document

Document* cadBlockInst::getDocPtr() const
{
    return mOwnerBlock != nullptr ? mOwnerBlock->getDocPtr() : ModelObject::getDocPtr();
}

genPlanInfo* cadBlockInst::getPlanInfo() const
{
    return mOwnerBlock != nullptr ? mOwnerBlock->getGenPlanInfo() : ModelObject::getGenPlanInfo();
}

void cadBlockInst::setManager(managedDocument& document)
{
    BoxInterface::setManager(document);
}

void cadBlockInst::unManage()
{
    BoxInterface::unManage();
    if (cadBlock* const block = getBlock())
        block->unManage();
}

bool cadBlockInst::isPreferenceOn(unsigned id)
{
    PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return preferences.contains(id) && preferences.getValue<bool>(id);
}

// ---- Names and library

std::string cadBlockInst::getObjectName() const
{
    const cadBlock* const block = getBlock();
    return block != nullptr ? block->getDescriptiveName() : std::string();
}

void cadBlockInst::setLibraryName(const std::string& name)
{
    if (cadBlock* const block = getBlock())
        block->setName(name);
}

void cadBlockInst::displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag)
{
    if (cadBlock* const block = getBlock())
        block->displayInLibraryBrowser(context, rectangle, flag);
}

privilegedObject* cadBlockInst::getPrivilegedObject()
{
    cadBlock* const block = getBlock();
    return block != nullptr ? block->getPrivilegedObject() : nullptr;
}

const ManufacturerObjectInfo* cadBlockInst::getManufacturerObjectInfoPtr() const
{
    const cadBlock* const block = getBlock();
    return block != nullptr ? block->getManufacturerObjectInfoPtr() : nullptr;
}

void cadBlockInst::removeManufacturerLock()
{
    cadBlock* const block = getBlock();
    if (block != nullptr && hasManufacturerLock())
        block->removeManufacturerLock();
}

// ---- Model object

bool cadBlockInst::canEdit() const
{
    return !ApplicationStates::isViewerMode();
}

bool cadBlockInst::isSimilarForReplacement(lobject* other) const
{
    if (other == this)
        return true;
    if (!lobject::isSimilarForReplacement(other))
        return false;
    const auto* const instance = dynamic_cast<const cadBlockInst*>(other);
    return instance != nullptr && instance->getBlock() == getBlock() && instance->isMirrored() == isMirrored();
}

void cadBlockInst::getSimilarObjects(std::vector<lobject*>& similar, int how)
{
    basePlan* const plan = getBasePlanPtr();
    const picture* const objects = plan != nullptr ? plan->getPicture() : nullptr;
    if (objects == nullptr)
        return;
    constexpr int kSameRoomMode = 1;
    for (CADObject* object : objects->getCADList()) {
        if (object == nullptr || !isSimilarForReplacement(object))
            continue;
        if (how == kSameRoomMode && object->getRoomNumber(nullptr) != getRoomNumber(nullptr))
            continue;
        similar.push_back(object);
    }
}

// ---- Stream

baseIOStream& cadBlockInst::write(baseIOStream& stream)
{
    BoxInterface::write(stream);
    stream << mBlockIndex << mFlags;
    stream.writeString(dimensionDefaultText());
    return stream;
}

std::string cadBlockInst::dimensionDefaultText() const
{
    return mReferencedDimensionDefault ? boost::uuids::to_string(*mReferencedDimensionDefault) : std::string();
}

baseIOStream& cadBlockInst::read(baseIOStream& stream)
{
    namespace detail = cad_block_inst_detail;
    const int version = stream.getVersion();
    if (version >= detail::kFirstIdentifierFirstVersion && version <= detail::kLastIdentifierFirstVersion)
        Manageable::read(stream);
    else if (managedDocument* const document = stream.getManagedDocumentPtr())
        setManager(*document);
    BoxInterface::read(stream);
    if (version >= detail::kFirstInt32IndexVersion) {
        stream >> mBlockIndex;
    } else {
        std::int16_t shortIndex = 0;
        stream >> shortIndex;
        mBlockIndex = shortIndex;
    }
    stream >> mFlags;
    if (version >= detail::kFirstSkippedBytesVersion && version <= detail::kLastSkippedBytesVersion)
        stream.skip(detail::kSkippedByteCount);
    mOwnerBlock = stream.getReadingContext().currentCadBlock;
    readReferencedDimensionDefault(stream, version);
    return stream;
}

void cadBlockInst::readReferencedDimensionDefault(baseIOStream& stream, int version)
{
    namespace detail = cad_block_inst_detail;
    DefaultsOwner* const owner = detail::defaultsOwnerOf(getPlanInfo());
    if (version < detail::kFirstDimensionDefaultVersion) {
        const SaveableDefaultObject* const current =
            owner != nullptr && hasDimensions() ? detail::currentDimensionDefault(*owner) : nullptr;
        if (current != nullptr)
            mReferencedDimensionDefault = std::make_shared<boost::uuids::uuid>(current->getId());
        return;
    }
    std::string text;
    stream.readString(text);
    mReferencedDimensionDefault = std::make_shared<boost::uuids::uuid>(detail::parseIdentifier(text));
    if (owner == nullptr || text.empty())
        return;
    if (const SaveableDefaultObject* const stored =
            owner->getSaveableDefaultObject(SaveableDefaultObjectType::Dimension, *mReferencedDimensionDefault))
        *mReferencedDimensionDefault = stored->getId();
}
