#include "ZKCommon/Interfaces/CommonDocumentInterface.h"

CommonDocumentInterface* CommonDocumentInterface::sHead = nullptr;

CommonDocumentInterface::CommonDocumentInterface() : mNext(sHead)
{
    sHead = this;
}

CommonDocumentInterface::~CommonDocumentInterface()
{
    for (CommonDocumentInterface** link = &sHead; *link; link = &(*link)->mNext) {
        if (*link == this) {
            *link = mNext;
            return;
        }
    }
}

CommonDocumentInterface* CommonDocumentInterface::getHead()
{
    return sHead;
}

CommonDocumentInterface* CommonDocumentInterface::getNext() const
{
    return mNext;
}
