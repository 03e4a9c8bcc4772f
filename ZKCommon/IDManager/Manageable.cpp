#include "ZKCommon/IDManager/Manageable.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/isPointerBad.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <stdexcept>

namespace manageable_detail {

constexpr long takenIDNotice = 272032333;

[[noreturn]] void failedPrecondition(const char* expression, unsigned int line)
{
    StdRaiser<std::runtime_error>::Throw(expression, __FILE__, line);
}

} // namespace manageable_detail

template <class DocType, class IDType>
void ManagedDeleter<DocType, IDType>::operator()(Manageable<DocType, IDType>* object) const
{
    // A throw would end the process here (a deleter runs inside a shared pointer's release): a corrupt owner
    // pointer is reported instead, and the object is left alone.
    if (object->mOwner && isPointerBad(object->mOwner)) {
        error::assertionFailed(__FILE__, __LINE__, "!isPointerBad(mOwner)");
        return;
    }
    const bool deleteObject = !object->mOwner || object->mDeleteOnRelease;
    object->mDeleteOnRelease = true;
    if (!deleteObject)
        return;
    // Destructors are not meant to throw; should one do so anyway, the release goes on.
    try {
        delete object;
    } catch (...) {
    }
}

template <class DocType, class IDType>
Manageable<DocType, IDType>::Manageable() : mID(IDType::getNoID()), mOwner(nullptr), mDeleteOnRelease(true)
{
}

template <class DocType, class IDType>
Manageable<DocType, IDType>::Manageable(DocType* document) : Manageable()
{
    if (document)
        setManager(*document);
}

template <class DocType, class IDType>
Manageable<DocType, IDType>::Manageable(DocType& document) : Manageable()
{
    setManager(document);
}

template <class DocType, class IDType>
Manageable<DocType, IDType>::Manageable(const Manageable& source) : Manageable()
{
    source.checkOwnerPointer();
    if (!source.mOwner)
        return;
    auto& registry = source.mOwner->getIDManager();
    if (registry.getInUnmanagedCopyScope())
        return;
    mOwner = source.mOwner;
    mID = registry.add(makeRegistryPointer());
    if (registry.getDoCopyRemap())
        registry.addRemap(source.getID(), mID);
}

// A destructor must not throw: a corrupt owner pointer is reported, and the registry is left alone.
template <class DocType, class IDType>
Manageable<DocType, IDType>::~Manageable()
{
    if (mOwner && isPointerBad(mOwner)) {
        error::assertionFailed(__FILE__, __LINE__, "!isPointerBad(mOwner)");
        return;
    }
    if (mOwner)
        leaveRegistry();
}

template <class DocType, class IDType>
void Manageable<DocType, IDType>::checkOwnerPointer() const
{
    if (mOwner && isPointerBad(mOwner))
        BadPointerRaiser::Throw("mOwner", __FILE__, __LINE__);
}

template <class DocType, class IDType>
bool Manageable<DocType, IDType>::isManaged() const
{
    checkOwnerPointer();
    return mOwner != nullptr;
}

template <class DocType, class IDType>
DocType& Manageable<DocType, IDType>::getManager() const
{
    if (!isManaged())
        throw ArtException(__FILE__, __LINE__, ExceptionNoManagingDocument, std::string());
    return *mOwner;
}

template <class DocType, class IDType>
IDType Manageable<DocType, IDType>::getID() const
{
    if (!isManaged())
        return mID;
    const auto& registry = mOwner->getIDManager();
    return registry.getDoCopyRemap() ? mID : registry.reverseMapID(mID);
}

template <class DocType, class IDType>
std::shared_ptr<Manageable<DocType, IDType>> Manageable<DocType, IDType>::makeRegistryPointer()
{
    return std::shared_ptr<Manageable>(this, ManagedDeleter<DocType, IDType>());
}

// Drops this object's entry without being deleted by it: the deleter sees the cleared flag and sets it again.
// An entry that another object took over (addAs over this identifier) is left to that object.
template <class DocType, class IDType>
void Manageable<DocType, IDType>::leaveRegistry()
{
    const bool deleteOnRelease = mDeleteOnRelease;
    mDeleteOnRelease = false;
    if (!mOwner->getIDManager().removeIfRegisteredAs(mID, *this))
        mDeleteOnRelease = deleteOnRelease;
}

template <class DocType, class IDType>
void Manageable<DocType, IDType>::unManage()
{
    if (isManaged())
        leaveRegistry();
    mOwner = nullptr;
    mID = IDType::getNoID();
}

template <class DocType, class IDType>
void Manageable<DocType, IDType>::setManager(DocType& document)
{
    if (!isManaged())
        joinDocument(document);
    else if (mOwner != &document)
        moveToDocument(document);
}

// The same pointer, with its deleter, moves under the same identifier; the kept pointer stops the move from
// deleting the object.
template <class DocType, class IDType>
void Manageable<DocType, IDType>::moveToDocument(DocType& document)
{
    auto& oldRegistry = mOwner->getIDManager();
    auto kept = oldRegistry.lock(mID);
    const IDType originalID = oldRegistry.reverseMapID(mID);
    oldRegistry.remove(mID);
    if (!kept)
        kept = makeRegistryPointer();

    mOwner = &document;
    auto& newRegistry = document.getIDManager();
    newRegistry.addAs(std::move(kept), mID);
    if (newRegistry.getDoCopyRemap())
        newRegistry.addRemap(originalID, mID);
}

template <class DocType, class IDType>
void Manageable<DocType, IDType>::joinDocument(DocType& document)
{
    auto& registry = document.getIDManager();
    if (mID.isNoID()) {
        mOwner = &document;
        mID = registry.add(makeRegistryPointer());
        return;
    }
    if (!registry.addIfFree(mID, [this] { return makeRegistryPointer(); }))
        manageable_detail::failedPrecondition("ptrTry.get() == NULL", __LINE__);
    mOwner = &document;
}

template <class DocType, class IDType>
void Manageable<DocType, IDType>::checkReplacement(const Manageable& replacement) const
{
    using manageable_detail::failedPrecondition;
    if (!isManaged())
        failedPrecondition("isManaged()", __LINE__);
    if (replacement.isManaged())
        failedPrecondition("!replacement.isManaged()", __LINE__);
    if (mID.equalNoFlags(IDType::getNoID()))
        failedPrecondition("!mID.equalNoFlags(IDType::getNoID())", __LINE__);
}

template <class DocType, class IDType>
void Manageable<DocType, IDType>::replaceMe(Manageable& replacement)
{
    checkReplacement(replacement);
    DocType& document = *mOwner;
    replacement.mOwner = mOwner;
    replacement.mID = mID;
    unManage();
    document.getIDManager().addAs(replacement.makeRegistryPointer(), replacement.mID);
}

// The identifier read, then registration in the stream's document under it in one look-up; when another
// object already holds it, under a new one.
template <class DocType, class IDType>
baseIOStream& Manageable<DocType, IDType>::read(baseIOStream& stream)
{
    IDType id = IDType::getNoID();
    id.read(stream);
    unManage();
    DocType* document = stream.getManagedDocumentPtr();
    if (id.isNoID() || !document) {
        mID = id;
        return stream;
    }
    if (document->getIDManager().addIfFree(id, [this] { return makeRegistryPointer(); })) {
        mOwner = document;
        mID = id;
    } else if (stream.getVersion() >= IDType::firstFullIDVersion) {
        // Files with whole identifiers should never repeat one; older files reused identifiers freely.
        error::MessagingSystem::control().notifySafely(__FILE__, __LINE__, error::errorTrait,
                                                       manageable_detail::takenIDNotice, std::string());
    }
    // Joins under a new identifier when the stored one was taken; the parts of a joined object follow it.
    setManager(*document);
    return stream;
}

template <class DocType, class IDType>
baseIOStream& Manageable<DocType, IDType>::write(baseIOStream& stream)
{
    return mID.write(stream);
}

template struct ManagedDeleter<managedDocument, TrelmUUID>;
template class Manageable<managedDocument, TrelmUUID>;
