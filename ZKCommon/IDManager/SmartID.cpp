#include "ZKCommon/IDManager/SmartID.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IDManager/RemapRegistration.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <string>
#include <utility>

namespace smart_id_detail {

// Before identifiers were stored whole, a reference held 4 unused bytes before its legacy identifier.
constexpr unsigned legacyLeadingBytes = 4;

} // namespace smart_id_detail

SmartID::SmartID() : mID(TrelmUUID::getNoID()), mManager(nullptr)
{
}

SmartID::SmartID(const SmartID& other) : IDRemapable(other), mID(other.mID), mManager(nullptr)
{
    changeManager(other.mManager);
}

SmartID::SmartID(const ManagedObject& object) : SmartID()
{
    setID(object);
}

SmartID::~SmartID()
{
    changeManager(nullptr);
}

SmartID& SmartID::operator=(const SmartID& other)
{
    if (this == &other)
        return *this;
    changeManager(other.mManager);
    mID = other.mManager ? other.mID : TrelmUUID::getNoID();
    return *this;
}

bool SmartID::operator==(const SmartID& other) const
{
    return mID == other.mID && mManager == other.mManager;
}

void SmartID::changeManager(managedDocument* manager)
{
    remap_registration::changeManager(*this, mManager, manager);
}

managedDocument& SmartID::getManager() const
{
    if (!mManager)
        throw ArtException(__FILE__, __LINE__, ExceptionNoManagingDocument, std::string());
    return *mManager;
}

void SmartID::setManager(managedDocument& manager)
{
    changeManager(&manager);
}

void SmartID::unManage()
{
    changeManager(nullptr);
}

void SmartID::setID(const TrelmUUID& id, managedDocument& manager)
{
    mID = id;
    changeManager(&manager);
}

void SmartID::setID(const ManagedObject& object)
{
    if (!object.isManaged()) {
        clearID();
        return;
    }
    changeManager(&object.getManager());
    mID = object.getID();
    const auto ptr = mManager->getIDManager().lock(mID);
    if (!ptr)
        NullPointerRaiser::Throw("ptr.get()", __FILE__, __LINE__);
}

void SmartID::clearID()
{
    changeManager(nullptr);
    mID = TrelmUUID::getNoID();
}

void SmartID::remove()
{
    if (!mManager || mID.isNoID())
        return;
    // The reference is emptied first: it may belong to the object that the removal deletes.
    IDManager& registry = mManager->getIDManager();
    const TrelmUUID target = std::exchange(mID, TrelmUUID::getNoID());
    registry.remove(target);
}

void SmartID::remapIDs()
{
    mID = mManager ? mManager->getIDManager().remapID(mID) : TrelmUUID::getNoID();
}

baseIOStream& SmartID::read(baseIOStream& stream)
{
    if (stream.getVersion() < TrelmUUID::firstFullIDVersion)
        stream.skip(smart_id_detail::legacyLeadingBytes);
    mID.read(stream);
    changeManager(stream.getManagedDocumentPtr());
    return stream;
}

baseIOStream& SmartID::write(baseIOStream& stream) const
{
    return mID.write(stream);
}
