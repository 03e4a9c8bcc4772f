#include "ZKModel/Block/cadBlock.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Block/cadBlockScopes.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/SpacePartitionManager.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace cad_block_core_detail {

constexpr const char* kSource = "ZKModel/Block/CADBlock";
constexpr std::int16_t kNewestBlockVersion = 1829;
constexpr int kTextInAngularListLine = 212;

bool programWorksInInches() { return sm_index == 0; }

bool spacePartitionWanted()
{
    // On until the program registers the preference.
    PrefSet& preferences = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return !preferences.contains(prefUseSpacePartition) || preferences.getValue<bool>(prefUseSpacePartition);
}

managedDocument* registryOf(Document* document)
{
    return document != nullptr ? findManagedDocument(*document) : nullptr;
}

Document* documentOf(const basePlan& plan)
{
    DocumentInterface* const program = plan.isManaged() ? getDocumentInterface(plan.getManager()) : nullptr;
    return program != nullptr ? &program->getDocument() : nullptr;
}

void reportTextAmongAngularDimensions(const lobject* object)
{
    if (object != nullptr && cadBlock::isTextOrCalloutType(object->which()))
        error::MessagingSystem::control().notifyAssert(kSource, kTextInAngularListLine, -1,
                                                       "dynamic_cast<textObj*>(obj) == NULL");
}

template <class Object>
std::vector<Object*> occupied(const SparsePtrArray<Object*>& list)
{
    std::vector<Object*> objects;
    for (Object* object : list)
        if (object != nullptr)
            objects.push_back(object);
    return objects;
}

template <class Object>
void deleteFromLastSlot(SparsePtrArray<Object*>& list)
{
    for (long index = list.getCount() - 1; index >= 0; --index) {
        Object* const object = list.getAt(index);
        list.setAt(index, nullptr);
        delete object;
    }
    list.clear();
}

} // namespace cad_block_core_detail

// ---- Construction

cadBlock::cadBlock(Document* document)
    : mBlockVersion(cad_block_core_detail::kNewestBlockVersion),
      mImperial(cad_block_core_detail::programWorksInInches()),
      mBlockManager(std::make_unique<managedDocument>())
{
    if (managedDocument* const registry = cad_block_core_detail::registryOf(document))
        setManager(*registry);
}

cadBlock::cadBlock(basePlan& plan, Document* document, const std::vector<lobject*>& objects, location* insertion)
    : cadBlock(document)
{
    mBlockVersion = 0;
    buildFrom(plan, objects, insertion);
}

cadBlock::cadBlock(const cadBlock& source)
    : Streamable(source),
      BoxInterface(source),
      privilegedObject(source),
      ManufacturerInterface(source),
      LibraryObject(source),
      mBlockVersion(source.mBlockVersion),
      mOriginOffset(source.mOriginOffset),
      mInsertionPointOffset(source.mInsertionPointOffset),
      mImperial(source.mImperial),
      mManufacturerInfo(source.mManufacturerInfo ? std::make_unique<ManufacturerObjectInfo>(*source.mManufacturerInfo)
                                                 : nullptr),
      mBlockManager(std::make_unique<managedDocument>())
{
    std::vector<lobject*> copies;
    {
        cad_block_scopes::CopyRemapScope sourceRemap(*source.mBlockManager);
        for (CADObject* item : cad_block_core_detail::occupied(source.mBlockList)) {
            auto* const copy = static_cast<CADObject*>(item->makeCopy());
            copy->setSequence(CADObject::kNoSequence);
            appendItem(copy);
            copies.push_back(copy);
        }
        for (lobject* dimension : cad_block_core_detail::occupied(source.mAngularDimensions)) {
            cad_block_core_detail::reportTextAmongAngularDimensions(dimension);
            lobject* const copy = dimension->makeCopy();
            mAngularDimensions.setAt(mAngularDimensions.getCount(), copy);
            copies.push_back(copy);
        }
        for (dimenLine* dimension : cad_block_core_detail::occupied(source.mDimensionLines)) {
            auto* const copy = static_cast<dimenLine*>(dimension->makeCopy());
            mDimensionLines.setAt(mDimensionLines.getCount(), copy);
            copies.push_back(copy);
        }
        sourceRemap.finish();
    }
    cad_block_scopes::CopyRemapScope ownRemap(*mBlockManager);
    for (lobject* copy : copies) {
        if (auto* const instance = dynamic_cast<cadBlockInst*>(copy))
            instance->setOwnerCADBlock(this);
        if (auto* const managed = dynamic_cast<ModelObject*>(copy))
            managed->setManager(*mBlockManager);
    }
    ownRemap.finish();
}

cadBlock::~cadBlock()
{
    cadBlockInst::destroyStaticItemsOwnedByBlock(*this);
    clearBlock();
    removeFromGenInfoBlockList();
    mSpacePartition.reset();
}

std::unique_ptr<cadBlock> cadBlock::create(basePlan& plan, std::vector<CADObject*>& objects, location* insertion)
{
    const std::vector<lobject*> models(objects.begin(), objects.end());
    return std::make_unique<cadBlock>(plan, cad_block_core_detail::documentOf(plan), models, insertion);
}

void cadBlock::setFrom(basePlan& plan, const std::vector<lobject*>& objects)
{
    clearBlock();
    buildFrom(plan, objects, nullptr);
}

cadBlock* cadBlock::makeCopy() const { return new cadBlock(*this); }

// ---- Items

void cadBlock::appendItem(CADObject* item)
{
    if (item->getSequence() == CADObject::kNoSequence)
        mBlockList.insertObjectAt(item, mBlockList.getCount());
    if (auto* const instance = dynamic_cast<cadBlockInst*>(item))
        instance->setOwnerCADBlock(this);
}

void cadBlock::addToBlock(CADObject* object)
{
    if (object == nullptr)
        return;
    appendItem(object);
    object->setManager(*mBlockManager);
    if (mSpacePartition && cad_block_core_detail::spacePartitionWanted())
        mSpacePartition->markForAdd(*object);
}

void cadBlock::replaceItem(CADObject* object, long index)
{
    CADObject* const old = mBlockList.getAt(index);
    const bool usePartition = mSpacePartition && cad_block_core_detail::spacePartitionWanted();
    if (old != nullptr) {
        if (usePartition)
            mSpacePartition->markForRemove(*old);
        mBlockList.setAt(index, nullptr);
        old->setSequence(CADObject::kNoSequence);
    }
    if (object == nullptr)
        return;
    if (object->getSequence() == CADObject::kNoSequence && index >= 0)
        mBlockList.insertObjectAt(object, index);
    object->setManager(*mBlockManager);
    if (usePartition)
        mSpacePartition->markForAdd(*object);
}

void cadBlock::addDimensionLine(dimenLine* dimension)
{
    if (dimension == nullptr)
        return;
    mDimensionLines.setAt(mDimensionLines.getCount(), dimension);
    if (auto* const managed = dynamic_cast<ModelObject*>(static_cast<lobject*>(dimension)))
        managed->setManager(*mBlockManager);
}

void cadBlock::addAngularDimension(lobject* dimension)
{
    if (dimension == nullptr)
        return;
    cad_block_core_detail::reportTextAmongAngularDimensions(dimension);
    mAngularDimensions.setAt(mAngularDimensions.getCount(), dimension);
    if (auto* const managed = dynamic_cast<ModelObject*>(dimension))
        managed->setManager(*mBlockManager);
}

bool cadBlock::containsBlocks() const
{
    for (CADObject* item : mBlockList)
        if (item != nullptr && item->which() == CADObject::kBlockInstanceType)
            return true;
    return false;
}

vector cadBlock::getInsertionPointOffsetVector() const
{
    return vector(mInsertionPointOffset.pGetx(), mInsertionPointOffset.pGety());
}

void cadBlock::setDoc(Document& document)
{
    if (managedDocument* const registry = findManagedDocument(document))
        setManager(*registry);
}

void cadBlock::clearBlock()
{
    deleteSpacePartition();
    cad_block_core_detail::deleteFromLastSlot(mDimensionLines);
    for (CADObject* item : mBlockList)
        if (item != nullptr)
            item->setBasePlanPtr(nullptr);
    cad_block_core_detail::deleteFromLastSlot(mAngularDimensions);
    cad_block_core_detail::deleteFromLastSlot(mBlockList);
}

void cadBlock::deleteSpacePartition() { mSpacePartition.reset(); }

// ---- Document

Document* cadBlock::getDocPtr() const
{
    if (!isManaged())
        return nullptr;
    DocumentInterface* const program = getDocumentInterface(getManager());
    return program != nullptr ? &program->getDocument() : nullptr;
}

void cadBlock::unManage() { ModelObject::unManage(); }

void cadBlock::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    BoxInterface::placeInPlanImpl(plan, data, from);
    MaterialObject::placeInPlanImpl(plan, data, from);
}

void cadBlock::setBasePlanPtrImpl(basePlan* plan) { CADObject::setBasePlanPtrImpl(plan); }

void cadBlock::copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& target)
{
    copyAssociatedDataForBlock(source, target);
}

// ---- Manufacturer

void cadBlock::setManufacturerObjectInfo(std::int32_t manufacturerId)
{
    mManufacturerInfo = std::make_unique<ManufacturerObjectInfo>(manufacturerId);
}

void cadBlock::removeManufacturerLock()
{
    if (hasManufacturerLock())
        mManufacturerInfo.reset();
}

// ---- Units

void cadBlock::rescaleBlock(double factor)
{
    const location origin(0.0, 0.0);
    for (CADObject* item : mBlockList)
        if (item != nullptr)
            item->vresize(origin, factor, 0.0);
    for (dimenLine* dimension : mDimensionLines)
        if (dimension != nullptr)
            dimension->vresize(origin, factor, 0.0);
    for (lobject* dimension : mAngularDimensions)
        if (dimension != nullptr)
            dimension->vresize(origin, factor, 0.0);
    BoxInterface::vresize(origin, factor, 0.0);
}

void cadBlock::convertUnits(bool)
{
    constexpr double kInchesToCentimetres = 2.54;
    constexpr double kCentimetresToInches = 0.39370078740157477;
    const bool programIsMetric = !cad_block_core_detail::programWorksInInches();
    if (programIsMetric && mImperial) {
        rescaleBlock(kInchesToCentimetres);
        mImperial = false;
    } else if (!programIsMetric && !mImperial) {
        rescaleBlock(kCentimetresToInches);
        mImperial = true;
    }
}

// ---- Visitors

bool cadBlock::accept(BaseVisitor& guest)
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && BoxInterface::accept(guest);
}

bool cadBlock::accept(BaseVisitor& guest) const
{
    if (visitAs(*this, guest))
        return true;
    return guest.catchAll() && BoxInterface::accept(guest);
}

LibraryTypeBit cadBlock::getLibraryTypeBit() const { return LibraryTypeBit(1) << kBlockLibraryType; }

// ---- End-of-block record

baseIOStream& endCadBlock::read(baseIOStream& stream)
{
    constexpr int kFirstVersionWithStreamablePart = 300;
    if (stream.getVersion() >= kFirstVersionWithStreamablePart)
        Streamable::read(stream);
    return stream;
}

baseIOStream& endCadBlock::write(baseIOStream& stream) { return Streamable::write(stream); }
