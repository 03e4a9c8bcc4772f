#include "ZKModel/Plan/AssociatedExternalFilesVisitor.h"

#include "ZKModel/Defaults/lobject.h"

void AssociatedExternalFilesVisitor::visit(lobject& object)
{
    object.getAssociatedExternalFiles(mFiles, mDocuments);
}
