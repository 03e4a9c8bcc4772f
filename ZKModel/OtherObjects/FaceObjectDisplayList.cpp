#include "ZKModel/OtherObjects/FaceObjectDisplayList.h"

#include "ZKModel/OtherObjects/FaceObject.h"

Render3DViewDisplayListInterface::~Render3DViewDisplayListInterface() = default;

void DisplayList::setBuilt(std::uint32_t listName)
{
    mListName = listName;
    mValid = true;
}

void DisplayList::Invalidate()
{
    if (!mValid)
        return;
    mValid = false;
    if (mView != nullptr)
        mView->displayListInvalidated(*this);
}

void DisplayList::Disconnect()
{
    if (mView != nullptr) {
        if (mListName != 0)
            mView->deleteDisplayList(mListName);
        mListName = 0;
        mValid = false;
        mView = nullptr;
    }
    if (mOwner != nullptr)
        mOwner->removeDisplayList(*this);
}
