#pragma once
// CommonDocumentInterface: the document as the foundation library sees it, implemented by the program's
// document. Every live document is linked into a process-wide list (newest first, owning nothing) that is
// walked with getHead() and getNext(). The list is not locked: documents are made, destroyed and walked on
// the user-interface thread.

#include "ZKCommon/FileUtils/fileString.h"

class RelativeReferenceManager;

class CommonDocumentInterface
{
public:
    // Links the document at the head of the list.
    CommonDocumentInterface();
    // Unlinks it.
    virtual ~CommonDocumentInterface();
    CommonDocumentInterface(const CommonDocumentInterface&) = delete;
    CommonDocumentInterface& operator=(const CommonDocumentInterface&) = delete;

    // The most recently made live document; null when there is none.
    static CommonDocumentInterface* getHead();

    // True for a layout document. Layouts never changed their layer numbers, so layer numbers read for them
    // from old files are kept as stored.
    virtual bool isLayout() const = 0;
    // The path of the document's file; empty for a document that was never saved.
    virtual fileString getFileName() const = 0;
    // The next document of the list; null after the last.
    virtual CommonDocumentInterface* getNext() const;
    // The document's index from referenced objects to the objects that refer to them relatively.
    virtual RelativeReferenceManager& getRelativeReferenceManager() = 0;
    virtual const RelativeReferenceManager& getRelativeReferenceManager() const = 0;

private:
    static CommonDocumentInterface* sHead;
    CommonDocumentInterface* mNext;
};
