#include "ZKCommon/IDManager/managedDocument.h"

managedDocument::managedDocument() : mIDManager(*this)
{
}

managedDocument::~managedDocument() = default;
