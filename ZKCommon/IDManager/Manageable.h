#pragma once
// Manageable: the base of every object that lives in a document and can be referred to by identifier.
//
// A managed object has an owner (the document) and an identifier under which the owner's registry holds it.
// An unmanaged object has no owner and, except while it is being read, the nil identifier. The registry is
// the lasting strong holder of a managed object: dropping its entry deletes the object unless the object is
// removing itself (its destructor, unManage), which it tells the deleter by clearing its delete-on-release
// flag first.

#include "ZKCommon/IDManager/TrelmUUID.h"

#include <memory>

class baseIOStream;
class managedDocument;

template <class DocType, class IDType>
class Manageable
{
public:
    // Unmanaged, with the nil identifier.
    Manageable();
    // Managed by the document when it is given.
    explicit Manageable(DocType* document);
    explicit Manageable(DocType& document);
    // A copy is a new object: registered under a new identifier in the source's document, unless the source
    // is unmanaged or the calling thread is in an unmanaged copy scope of that document.
    Manageable(const Manageable& source);
    // Keeps the identity of the target.
    Manageable& operator=(const Manageable&) { return *this; }
    virtual ~Manageable();

    // The identifier, then registration in the stream's document (a taken identifier is replaced).
    virtual baseIOStream& read(baseIOStream& stream);
    // The identifier (16 bytes).
    virtual baseIOStream& write(baseIOStream& stream);
    // Leaves the document without being deleted; the identifier becomes nil.
    virtual void unManage();
    // Joins the document, or moves to it from another keeping the identifier.
    virtual void setManager(DocType& document);

    bool isManaged() const;
    // Throws ArtException 272000002 when unmanaged.
    DocType& getManager() const;
    // The identifier; outside a copy remapping, a copy still being remapped answers its original's.
    IDType getID() const;
    // Hands this object's document and identifier to an unmanaged replacement; this object leaves the
    // document without being deleted.
    void replaceMe(Manageable& replacement);

private:
    template <class D, class I>
    friend struct ManagedDeleter;

    void checkOwnerPointer() const;
    void checkReplacement(const Manageable& replacement) const;
    std::shared_ptr<Manageable> makeRegistryPointer();
    void leaveRegistry();
    void moveToDocument(DocType& document);
    void joinDocument(DocType& document);

    IDType mID;
    DocType* mOwner;
    bool mDeleteOnRelease;
};

// The deleter of every pointer the registry holds: deletes the object unless it is managed and removing
// itself, and drops any exception its destructor throws.
template <class DocType, class IDType>
struct ManagedDeleter
{
    void operator()(Manageable<DocType, IDType>* object) const;
};

// The identity base of the system's document objects.
using ManagedObject = Manageable<managedDocument, TrelmUUID>;
