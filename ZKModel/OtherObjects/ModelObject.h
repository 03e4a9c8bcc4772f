#pragma once
// ModelObject: the plan object that lives in a document under an identifier. Almost every persistent plan
// object derives from it (CAD objects and polylines, dimensions, groups, walls, rooms, openings ...), and
// its stream form is the head of every such object's record:
//
//   identifier      16 raw bytes (streams from 1617 to 1633 stored a 32-bit simple identifier that the
//                   document maps; streams before 1617 store none here)
//   optional data   the OptionalData block (streams from 1619 on)
//
// Kinds whose records predate version 1617 call ModelObject::read at the head of their own read only from
// that version on, and read or assign their identifier themselves in older streams.
//
// Ownership: the object is owned by its plan or by whoever created it; the document's registry only lists
// it under its identifier.

#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/RelativeReferenceable.h"
#include "ZKCommon/IDManager/TrelmUUID.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/LogicalAxis.h"
#include "ZKModel/Material/OptionalData.h"

class Document;
class EditBehavior;
class genPlanInfo;
class managedDocument;

class __attribute__((visibility("default"))) ModelObject : public lobject,
                                                           public Manageable<managedDocument, TrelmUUID>,
                                                           public RelativeReferenceable,
                                                           public LogicalAxis
{
public:
    // The first stream version whose records carry the identifier here.
    static constexpr int kFirstVersionWithIdentifier = 1617;

    ~ModelObject() override;

    // ---- Document access
    // The document of the object's plan; without a plan, the managing document; else null. A plan that
    // belongs to no document is reported ("owner != NULL") and answers null.
    virtual Document* getDocPtr() const;
    // getDocPtr(); ArtException 272000004 when there is none.
    Document& getDoc() const;
    // The document's general plan information; null without a document.
    genPlanInfo* getGenPlanInfo() const;

    // ---- Identity
    void unManage() override;
    void setManager(managedDocument& document) override;

    // ---- Relative references
    // The object's centre, once.
    void getAttachPoints(std::vector<location>& points, bool autoPosition) const override;
    // The direction of the object's main segment.
    vector getReferenceDirection() const override;
    // updateObject(0).
    void update() override;

    // ---- Editing
    // Unless skipped: the managing document lets the owners of relative references to this object follow
    // it, then lobject::postEdit.
    void postEdit(EditBehavior& behavior, bool skip) override;

    // ---- Optional data
    OptionalData& getOptionalData() { return mOptionalData; }
    const OptionalData& getOptionalData() const { return mOptionalData; }

    // ---- Persistence: the record head above (serves both Streamable and Manageable).
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

protected:
    // Unmanaged: nil identifier, no document.
    ModelObject();
    // Registered in the document under a fresh identifier.
    explicit ModelObject(managedDocument& document);
    // Registered only when the document is given.
    explicit ModelObject(managedDocument* document);
    // A managed source gives a copy registered in the same document under a fresh identifier, unless that
    // document is in an unmanaged-copy scope; the optional data is copied.
    ModelObject(const ModelObject& other);
    ModelObject& operator=(const ModelObject& other);

    // A managed object moves to the document keeping its identifier; an unmanaged one stays unmanaged.
    void associateWithDocumentImpl(Document& document, Document* previous) override;

private:
    // The registry of the object's document: its plan's when it sits in a plan, else its own manager.
    // A plan that belongs to no document is reported and answers null.
    managedDocument* getDocumentRegistry() const;

    OptionalData mOptionalData;
};
