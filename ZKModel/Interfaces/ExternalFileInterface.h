#pragma once
// ExternalFileInterface: an object that may refer to files outside its document (a backdrop picture, a
// linked image), so that saving and packing a document can gather them.

#include <list>

class Document;
class filePtrList;

class ExternalFileInterface
{
public:
    ExternalFileInterface() = default;
    ExternalFileInterface(const ExternalFileInterface&) = default;
    ExternalFileInterface& operator=(const ExternalFileInterface&) = default;
    virtual ~ExternalFileInterface();

    // Adds the external files that the object refers to.
    virtual void getAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents) = 0;
};
