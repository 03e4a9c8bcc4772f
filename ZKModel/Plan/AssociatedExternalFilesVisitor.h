#pragma once
// AssociatedExternalFilesVisitor: collects the external files (pictures, textures, symbol and block files)
// and the other documents that the visited objects refer to, into the caller's lists. Every object kind
// answers for its own files (ExternalFileInterface), so one visit as an lobject reaches the operation of
// the object's own kind.

#include "ZKCommon/Interfaces/Visitor.h"

#include <list>

class Document;
class filePtrList;
class lobject;

class AssociatedExternalFilesVisitor : public BaseVisitor, public Visitor<lobject>
{
public:
    AssociatedExternalFilesVisitor(filePtrList& files, std::list<Document*>& documents)
        : mFiles(files), mDocuments(documents)
    {
    }

    void visit(lobject& object) override;

private:
    filePtrList& mFiles;
    std::list<Document*>& mDocuments;
};
