#include "ZKModel/Interfaces/DocumentInterface.h"

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"

managedDocument* findManagedDocument(const Document& document)
{
    for (CommonDocumentInterface* live = CommonDocumentInterface::getHead(); live != nullptr; live = live->getNext()) {
        auto* const program = dynamic_cast<DocumentInterface*>(live);
        if (program != nullptr && &program->getDocument() == &document)
            return dynamic_cast<managedDocument*>(live);
    }
    return nullptr;
}

DocumentInterface* getDocumentInterface(managedDocument& document)
{
    return dynamic_cast<DocumentInterface*>(&document);
}

bool isLayoutDocument(const Document& document)
{
    const auto* const common = dynamic_cast<const CommonDocumentInterface*>(findManagedDocument(document));
    return common != nullptr && common->isLayout();
}
