#include "ZKCommon/IDManager/RelativeReference.h"

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/isPointerBad.h"
#include "ZKCommon/IDManager/RelativeReferenceManager.h"
#include "ZKCommon/IDManager/RelativeReferenceable.h"
#include "ZKCommon/IDManager/RemapRegistration.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Interfaces/PVectorInterface.h"

#include <algorithm>
#include <string>
#include <utility>

namespace relative_reference_detail {

// Stream versions that added fields: the auto-position flag, the owner identifier, the attach count with the
// location. Before whole identifiers (TrelmUUID::firstFullIDVersion) 4 unused bytes lead the record.
constexpr int firstVersionWithFlag = 1069;
constexpr int firstVersionWithOwner = 1236;
constexpr int firstVersionWithCountAndLocation = 1748;
constexpr unsigned legacyLeadingBytes = 4;

// A position this close to an attach point (ten million double epsilons) sits on it.
constexpr double onAttachPointDistance = 2.220446049250313e-9;
// An end this close to the computed position (in double epsilons, relative) is not moved.
constexpr double unmovedTolerance = 1000000.0;
constexpr double farAway = 1e100;

constexpr long ownerLostNotice = 272032273;

// The offset of a position that sits on its attach point.
vector zeroOffset()
{
    return vector(0.0, 0.0);
}

} // namespace relative_reference_detail

RelativeReference::RelativeReference()
    : mManager(nullptr), mReferencedID(TrelmUUID::getNoID()), mOwnerID(TrelmUUID::getNoID()), mAttachIndex(0),
      mAttachCount(0), mAutoPosition(true)
{
}

RelativeReference::RelativeReference(const RelativeReference& source, bool copyOwner) : RelativeReference()
{
    mAutoPosition = false;
    changeManager(source.mManager);
    assign(source, copyOwner);
}

RelativeReference& RelativeReference::operator=(const RelativeReference& source)
{
    if (this != &source) {
        changeManager(source.mManager);
        assign(source, true);
    }
    return *this;
}

// The pair this reference registered goes with it.
RelativeReference::~RelativeReference()
{
    setReferencedID(TrelmUUID::getNoID());
    changeManager(nullptr);
}

void RelativeReference::changeManager(managedDocument* manager)
{
    remap_registration::changeManager(*this, mManager, manager);
}

void RelativeReference::requireManager() const
{
    if (!mManager)
        throw ArtException(__FILE__, __LINE__, ExceptionNoManagingDocument, std::string());
}

RelativeReferenceManager* RelativeReference::relativeReferenceManager() const
{
    auto* document = dynamic_cast<CommonDocumentInterface*>(mManager);
    return document ? &document->getRelativeReferenceManager() : nullptr;
}

void RelativeReference::setReferencedID(const TrelmUUID& id)
{
    RelativeReferenceManager* index = relativeReferenceManager();
    if (index && !mOwnerID.isNoID()) {
        if (!mReferencedID.isNoID())
            index->removeReference(mReferencedID, mOwnerID);
        if (!id.isNoID())
            index->addReference(id, mOwnerID);
    }
    mReferencedID = id;
}

std::shared_ptr<ManagedObject> RelativeReference::resolve(const TrelmUUID& id) const
{
    return mManager ? mManager->getIDManager().lock(id) : std::shared_ptr<ManagedObject>();
}

void RelativeReference::setManager(managedDocument& manager)
{
    changeManager(&manager);
}

void RelativeReference::unManage()
{
    setReferencedID(TrelmUUID::getNoID());
    changeManager(nullptr);
}

bool RelativeReference::isAttached() const
{
    return mManager && !mReferencedID.isNoID();
}

bool RelativeReference::isAttachedTo(const ManagedObject& object) const
{
    const TrelmUUID id = object.getID();
    return !id.isNoID() && id == mReferencedID;
}

bool RelativeReference::isAttachedTo(const RelativeReferenceable& object) const
{
    const auto* managed = dynamic_cast<const ManagedObject*>(&object);
    return managed && isAttachedTo(*managed);
}

void RelativeReference::swap(RelativeReference& other)
{
    std::swap(mReferencedID, other.mReferencedID);
    std::swap(mOwnerID, other.mOwnerID);
    std::swap(mAttachIndex, other.mAttachIndex);
    std::swap(mAttachCount, other.mAttachCount);
    std::swap(mLocation, other.mLocation);
    std::swap(mOffset, other.mOffset);
    std::swap(mDirection, other.mDirection);
    std::swap(mAutoPosition, other.mAutoPosition);
}

void RelativeReference::assign(const RelativeReference& source, bool copyOwner)
{
    if (copyOwner)
        mOwnerID = source.mOwnerID;
    setReferencedID(source.mReferencedID);
    mAttachIndex = source.mAttachIndex;
    mAttachCount = source.mAttachCount;
    mLocation = source.mLocation;
    mOffset = source.mOffset;
    mDirection = source.mDirection;
    mAutoPosition = source.mAutoPosition;
}

void RelativeReference::assignAndUpdate(const RelativeReference& source)
{
    assign(source, true);
    update();
}

void RelativeReference::clearReference()
{
    setReferencedID(TrelmUUID::getNoID());
    mAttachIndex = 0;
    mAttachCount = 0;
    mLocation = location();
    mOffset = vector();
    mDirection = vector();
}

std::shared_ptr<RelativeReferenceable> RelativeReference::getReferencedObject() const
{
    return std::dynamic_pointer_cast<RelativeReferenceable>(resolve(mReferencedID));
}

void RelativeReference::setOwningObject(const RelativeReferenceOwner& owner)
{
    const auto* ownerObj = dynamic_cast<const ManagedObject*>(&owner);
    if (!ownerObj)
        NullPointerRaiser::Throw("ownerObj.get()", __FILE__, __LINE__);
    if (ownerObj->isManaged() && owner.canBeRelativeReferenceOwner())
        takeOwner(*ownerObj);
    else
        mOwnerID = TrelmUUID::getNoID();
}

void RelativeReference::takeOwner(const ManagedObject& ownerObject)
{
    managedDocument& manager = ownerObject.getManager();
    if (!mManager)
        changeManager(&manager);
    RelativeReferenceManager* index = relativeReferenceManager();
    if (index && !mOwnerID.isNoID() && !mReferencedID.isNoID())
        index->removeReference(mReferencedID, mOwnerID);

    if (mManager != &manager)
        changeManager(&manager);
    mOwnerID = ownerObject.getID();
    index = relativeReferenceManager();
    if (index && !mReferencedID.isNoID())
        index->addReference(mReferencedID, mOwnerID);
}

auto RelativeReference::nearestAttachPoint(const RelativeReferenceable& referenced, const location& point) const
    -> AttachPoint
{
    std::vector<location> points;
    referenced.getAttachPoints(points, mAutoPosition);
    AttachPoint nearest;
    nearest.offset = vector(relative_reference_detail::farAway, relative_reference_detail::farAway);
    nearest.count = static_cast<std::int32_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const vector toPoint(points[i], point);
        if (toPoint.vectorGetLength() < nearest.offset.vectorGetLength()) {
            nearest.offset = toPoint;
            nearest.index = static_cast<std::int32_t>(i);
        }
    }
    return nearest;
}

void RelativeReference::storePosition(const RelativeReferenceable& referenced, const AttachPoint& nearest,
                                      const location& point)
{
    mOffset = nearest.offset;
    mAttachIndex = nearest.index;
    mAttachCount = nearest.count;
    mLocation = point;
    mDirection = referenced.getReferenceDirection();
}

void RelativeReference::setReference(const ManagedObject& referenced, const RelativeReferenceOwner& owner,
                                     const location& point, bool keepAutoPosition)
{
    using namespace relative_reference_detail;
    const auto* ownerObj = dynamic_cast<const ManagedObject*>(&owner);
    if (!ownerObj)
        NullPointerRaiser::Throw("ownerObj.get()", __FILE__, __LINE__);
    const auto* ref = dynamic_cast<const RelativeReferenceable*>(&referenced);
    if (!ref)
        error::assertionFailed(__FILE__, __LINE__, "ref != NULL");
    if (!ref || !referenced.isManaged())
        return;

    changeManager(&referenced.getManager());
    if (!owner.canBeRelativeReferenceOwner())
        error::assertionFailed(__FILE__, __LINE__, "ownerRefOwner.canBeRelativeReferenceOwner()");
    mOwnerID = ownerObj->getID();
    setReferencedID(referenced.getID());

    AttachPoint nearest = nearestAttachPoint(*ref, point);
    if (nearest.offset.vectorGetLength() < onAttachPointDistance) {
        nearest.offset = zeroOffset();
    } else if (mAutoPosition && !keepAutoPosition) {
        // Away from every attach point: the position keeps its offset instead of snapping.
        setAutoPosition(false);
        setReference(referenced, owner, point, false);
        return;
    } else if (mAutoPosition) {
        nearest.offset = zeroOffset();
    }
    storePosition(*ref, nearest, point);
}

void RelativeReference::setPosition(const location& point)
{
    const auto referenced = getReferencedObject();
    if (referenced)
        storePosition(*referenced, nearestAttachPoint(*referenced, point), point);
}

void RelativeReference::autoPosition(const location& point)
{
    if (!mManager || !mAutoPosition)
        return;
    setPosition(point);
    mOffset = relative_reference_detail::zeroOffset();
}

location RelativeReference::getLocation() const
{
    if (!mManager || mReferencedID.isNoID())
        return location();
    const auto objPtr = resolve(mReferencedID);
    if (!objPtr)
        return location();
    if (isPointerBad(objPtr.get()))
        BadPointerRaiser::Throw("objPtr.get()", __FILE__, __LINE__);
    const auto* referenced = dynamic_cast<const RelativeReferenceable*>(objPtr.get());
    return referenced ? locationOn(*referenced) : location();
}

location RelativeReference::locationOn(const RelativeReferenceable& referenced) const
{
    std::vector<location> points;
    referenced.getAttachPoints(points, mAutoPosition);
    if (static_cast<std::int64_t>(points.size()) != mAttachCount)
        return mLocation;
    if (points.empty())
        return location();
    // An index beyond the points uses the last one; a negative one (a damaged file) the first.
    const std::size_t index =
        mAttachIndex < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(mAttachIndex), points.size() - 1);
    vector offset = mOffset;
    offset.rotate(referenced.getReferenceDirection().angleRad() - mDirection.angleRad());
    return points[index] + offset;
}

void RelativeReference::setAutoPosition(bool on)
{
    if (mAutoPosition == on)
        return;
    const location current = getLocation();
    mAutoPosition = on;
    if (mManager)
        reanchorOwnerToPosition(current);
}

void RelativeReference::reanchorOwnerToPosition(const location& point)
{
    const auto referenced = resolve(mReferencedID);
    const auto ownerObj = resolve(mOwnerID);
    const auto* owner = dynamic_cast<const RelativeReferenceOwner*>(ownerObj.get());
    if (dynamic_cast<const RelativeReferenceOwner*>(referenced.get()) && owner)
        setReference(*referenced, *owner, point, true);
}

bool RelativeReference::updateMovedObject(PVectorInterface& segment, short end)
{
    if (!mAutoPosition) {
        requireManager();
        const auto referenced = getReferencedObject();
        std::vector<location> points;
        if (referenced)
            referenced->getAttachPoints(points, false);
        if (referenced && static_cast<std::int64_t>(points.size()) != mAttachCount) {
            setPosition(mLocation);
            return true;
        }
    }
    autoPosition(segment.getLoc(otherEnd(end)));
    const location target = getLocation();
    if (segment.getLoc(end).isCloseTo(target, relative_reference_detail::unmovedTolerance))
        return false;
    segment.setLoc(end, target);
    return true;
}

void RelativeReference::update()
{
    if (!mAutoPosition)
        return;
    const auto referenced = getReferencedObject();
    const auto ownerObj = resolve(mOwnerID);
    auto* owner = dynamic_cast<RelativeReferenceOwner*>(ownerObj.get());
    if (referenced && owner)
        owner->objectMoved(*referenced);
}

void RelativeReference::remapIDs()
{
    if (!mManager) {
        mReferencedID = TrelmUUID::getNoID();
        mOwnerID = TrelmUUID::getNoID();
        return;
    }
    RelativeReferenceManager* index = relativeReferenceManager();
    if (index && !mReferencedID.isNoID())
        index->removeReference(mReferencedID, mOwnerID);

    const IDManager& registry = mManager->getIDManager();
    if (!mOwnerID.isNoID()) {
        mOwnerID = registry.remapID(mOwnerID);
        dropOwnerThatNoLongerResolves();
    }
    if (!mReferencedID.isNoID()) {
        mReferencedID = registry.remapID(mReferencedID);
        if (index && !mOwnerID.isNoID())
            index->addReference(mReferencedID, mOwnerID);
    }
}

void RelativeReference::dropOwnerThatNoLongerResolves()
{
    const auto ownerObj = resolve(mOwnerID);
    const auto* owner = dynamic_cast<const RelativeReferenceOwner*>(ownerObj.get());
    if (owner && owner->canBeRelativeReferenceOwner())
        return;
    mOwnerID = TrelmUUID::getNoID();
    error::MessagingSystem::control().notifySafely(__FILE__, __LINE__, error::errorTrait,
                                                   relative_reference_detail::ownerLostNotice, std::string());
}

baseIOStream& RelativeReference::read(baseIOStream& stream)
{
    if (stream.getVersion() < TrelmUUID::firstFullIDVersion)
        stream.skip(relative_reference_detail::legacyLeadingBytes);
    if (managedDocument* document = stream.getManagedDocumentPtr())
        changeManager(document);
    else
        unManage();
    readIdentifiers(stream);
    readPosition(stream);
    return stream;
}

void RelativeReference::readIdentifiers(baseIOStream& stream)
{
    if (stream.getVersion() >= relative_reference_detail::firstVersionWithOwner)
        mOwnerID.read(stream);
    TrelmUUID referenced = TrelmUUID::getNoID();
    referenced.read(stream);
    setReferencedID(referenced);
}

void RelativeReference::readPosition(baseIOStream& stream)
{
    using namespace relative_reference_detail;
    stream >> mAttachIndex;
    if (stream.getVersion() >= firstVersionWithCountAndLocation) {
        stream >> mAttachCount;
        mLocation.read(stream);
    }
    mOffset.read(stream);
    mDirection.read(stream);
    if (stream.getVersion() >= firstVersionWithFlag) {
        std::uint8_t flag = 0;
        stream >> flag;
        mAutoPosition = flag != 0;
    }
}

baseIOStream& RelativeReference::write(baseIOStream& stream) const
{
    mOwnerID.write(stream);
    mReferencedID.write(stream);
    stream << mAttachIndex << mAttachCount;
    mLocation.write(stream);
    mOffset.write(stream);
    mDirection.write(stream);
    stream << static_cast<std::uint8_t>(mAutoPosition ? 1 : 0);
    return stream;
}
