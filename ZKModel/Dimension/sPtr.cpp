#include "ZKModel/Dimension/sPtr.h"

#include <algorithm>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Defaults/lobject.h"

namespace sptr_detail {

// Versions at which the old fields widened: the object number and edge index (439), the first discarded
// value (900); and below which old wall kind 8 means 6 (1404).
constexpr int kFirstVersionWithWideIndices = 439;
constexpr int kFirstVersionWithWideTag = 900;
constexpr int kFirstVersionWithWallKindSix = 1404;
constexpr std::int16_t kOldWallKind = 8;
// A SmartID record holds at least this many bytes.
constexpr std::size_t kSmartIDBytes = 16;

sPtr::LegacyObjectLookup& installedLookup()
{
    static sPtr::LegacyObjectLookup lookup;
    return lookup;
}

std::int32_t readIndex(baseIOStream& stream)
{
    if (stream.getVersion() < kFirstVersionWithWideIndices) {
        std::int16_t narrow = 0;
        stream >> narrow;
        return narrow;
    }
    std::int32_t wide = 0;
    stream >> wide;
    return wide;
}

const ManagedObject* asManaged(const lobject* object)
{
    return dynamic_cast<const ManagedObject*>(object);
}

} // namespace sptr_detail

sPtr::sPtr(lobject* object, const location& at, basePlan* plan) : mPln(plan), mLocation(at)
{
    setMarkedObject(object);
}

// ---- Stream

baseIOStream& sPtr::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < kFirstVersionWithIdentifier)
        readLegacyReference(stream);
    mEdgeIndex = sptr_detail::readIndex(stream);
    if (version < kFirstVersionWithIdentifier)
        for (std::int32_t& value : mLegacyBlockInfo)
            value = sptr_detail::readIndex(stream);
    mPln = stream.getReadingContext().currentBasePlan;
    if (version < kFirstVersionWithIdentifier)
        return stream;
    readPath(stream);
    mLocation.read(stream);
    return stream;
}

void sPtr::readLegacyReference(baseIOStream& stream)
{
    if (stream.getVersion() < sptr_detail::kFirstVersionWithWideTag)
        stream.skip(1);
    else
        stream.skip(2);
    sptr_detail::readIndex(stream);
    stream >> mLegacyKind;
    if (stream.getVersion() < sptr_detail::kFirstVersionWithWallKindSix && mLegacyKind == sptr_detail::kOldWallKind)
        mLegacyKind = kLegacyWallKind;
    mLegacyIndex = sptr_detail::readIndex(stream);
}

void sPtr::readPath(baseIOStream& stream)
{
    if (stream.getVersion() < kFirstVersionWithPath) {
        mIDs.emplace_back();
        mIDs.back().read(stream);
        return;
    }
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, sptr_detail::kSmartIDBytes);
    mIDs.clear();
    mIDs.resize(static_cast<std::size_t>(count));
    for (SmartID& id : mIDs)
        id.read(stream);
}

baseIOStream& sPtr::write(baseIOStream& stream)
{
    stream << mEdgeIndex << static_cast<std::int32_t>(mIDs.size());
    for (const SmartID& id : mIDs)
        id.write(stream);
    mLocation.write(stream);
    return stream;
}

// ---- The marked object

void sPtr::setMarkedObject(lobject* object)
{
    mIDs.clear();
    addMarkedObject(object);
}

void sPtr::addMarkedObject(lobject* object)
{
    const ManagedObject* managed = sptr_detail::asManaged(object);
    if (managed != nullptr && managed->isManaged())
        mIDs.emplace_back(*managed);
}

void sPtr::resetMarkedObject(lobject* object)
{
    if (mIDs.empty() || object == nullptr) {
        setMarkedObject(object);
        return;
    }
    const ManagedObject* managed = sptr_detail::asManaged(object);
    if (managed != nullptr && managed->isManaged())
        mIDs.back().setID(*managed);
}

std::shared_ptr<lobject> sPtr::getMarkedObject() const
{
    if (mIDs.empty() || !mIDs.front().isManaged())
        return {};
    return std::dynamic_pointer_cast<lobject>(mIDs.front().getManager().getIDManager().lock(mIDs.front().getID()));
}

bool sPtr::frontResolvesTo(const void* object) const
{
    const std::shared_ptr<lobject> front = getMarkedObject();
    return front != nullptr && static_cast<const void*>(front.get()) == object;
}

pvector sPtr::getPV(basePlan*, short& ok)
{
    ok = 1;
    const std::shared_ptr<lobject> object = getMarkedObject();
    if (!object)
        return pvector(location(0.0, 0.0), vector(0.0, 1.0, 0.0));
    bool valid = true;
    const pvector segment = object->dimensionArcPVector(*this, valid);
    if (!valid)
        ok = 0;
    return segment;
}

void sPtr::setInfo(lobject* object, const location& at)
{
    setInfo(object, at, kNoEdge);
}

void sPtr::setInfo(lobject* object, const location& at, std::int32_t edgeIndex)
{
    setMarkedObject(object);
    mLocation = at;
    mEdgeIndex = edgeIndex;
    if (object != nullptr)
        object->dimensionArcConnect2(*this, false);
}

// ---- Blocks

void sPtr::block(const cadBlockInst& instance, const lobject& obj)
{
    const ManagedObject* managed = sptr_detail::asManaged(&instance);
    if (!frontResolvesTo(&obj) || managed == nullptr || !managed->isManaged())
        return;
    mIDs.insert(mIDs.begin(), SmartID(*managed));
}

void sPtr::unblock(const cadBlockInst& instance)
{
    if (!frontResolvesTo(static_cast<const lobject*>(&instance)))
        return;
    mIDs.erase(mIDs.begin());
    cadBlock* blockOfInstance = instance.getBlock();
    if (mIDs.empty() || blockOfInstance == nullptr)
        return;
    // The inner identifier lives in the block's document; it follows the block's contents when they are
    // copied into the plan.
    managedDocument& blockDocument = blockOfInstance->getBlockManager();
    mIDs.front().setManager(blockDocument);
    blockDocument.getIDManager().registerForCopyRemap(mIDs.front());
}

void sPtr::blockPrepare(managedDocument& document, const ManagedObject& obj)
{
    const std::shared_ptr<lobject> front = getMarkedObject();
    if (front != nullptr && sptr_detail::asManaged(front.get()) == &obj)
        mIDs.front().setManager(document);
}

void sPtr::setManager(managedDocument& document)
{
    if (!mIDs.empty())
        mIDs.front().setManager(document);
}

void sPtr::unManage()
{
    if (!mIDs.empty())
        mIDs.front().unManage();
}

// ---- Old files

void sPtr::hookUpMarkedObject(int version)
{
    if (version >= kFirstVersionWithIdentifier)
        return;
    if (mPln == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "mPln != NULL");
        return;
    }
    const LegacyObjectLookup& lookup = sptr_detail::installedLookup();
    lobject* object = lookup && mLegacyIndex >= 0 ? lookup(*mPln, mLegacyKind, mLegacyIndex) : nullptr;
    setMarkedObject(object);
    const std::shared_ptr<lobject> marked = getMarkedObject();
    if (!marked)
        return;
    if (auto* instance = dynamic_cast<cadBlockInst*>(marked.get())) {
        std::array<long, 4> blockInfo{};
        std::copy(mLegacyBlockInfo.begin(), mLegacyBlockInfo.end(), blockInfo.begin());
        instance->convertLegacyCADBlockInfo(version, blockInfo, *this);
    }
    if (const std::shared_ptr<lobject> connected = getMarkedObject())
        connected->dimensionArcConnect2(*this, false);
}

void sPtr::installLegacyObjectLookup(LegacyObjectLookup lookup)
{
    sptr_detail::installedLookup() = std::move(lookup);
}
