#pragma once
// DocumentInterface: what a model object asks of the program's document that manages it. The program's
// Document implements it beside managedDocument and CommonDocumentInterface; a model object reaches it
// from its manager (or its plan's manager) by a cross cast.

class Document;
class genPlanInfo;
class managedDocument;

class DocumentInterface
{
public:
    // The program's document itself.
    virtual Document& getDocument() = 0;
    // The document's general plan information; null while it has none.
    virtual genPlanInfo* getGenPlanInfo() const = 0;

protected:
    DocumentInterface() = default;
    DocumentInterface(const DocumentInterface&) = default;
    DocumentInterface& operator=(const DocumentInterface&) = default;
    // Documents are never deleted through this interface.
    ~DocumentInterface() = default;
};

// The live document (of the program's list of documents) that is this Document, as its identity registry;
// null when no live document is.
managedDocument* findManagedDocument(const Document& document);
// The program's document behind a registry; null when the registry belongs to no such document.
DocumentInterface* getDocumentInterface(managedDocument& document);
// Whether the live document that is this Document is a layout document; false when no live document is.
bool isLayoutDocument(const Document& document);
