#pragma once
// managedDocument: a document whose objects are registered by identifier. It owns the identifier registry;
// the program's document class adds everything else.

#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/TrelmUUID.h"
#include "ZKCommon/IDManager/UUIDManager.h"

class managedDocument;

using IDManager = UUIDManager<managedDocument, TrelmUUID>;

class managedDocument
{
public:
    managedDocument();
    // Destroying the registry deletes the objects that only it held.
    virtual ~managedDocument();
    managedDocument(const managedDocument&) = delete;
    managedDocument& operator=(const managedDocument&) = delete;

    IDManager& getIDManager() { return mIDManager; }
    const IDManager& getIDManager() const { return mIDManager; }

private:
    IDManager mIDManager;
};
