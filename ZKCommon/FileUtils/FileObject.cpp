#include "ZKCommon/FileUtils/FileObject.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <atomic>

namespace file_object_detail {

constexpr long badIndexId = 314004710;

} // namespace file_object_detail

// ---------------------------------------------------------------------------------------------------------
// fileObject

fileObject::fileObject(const fileString& name, FILE_TYPE type) : mFileName(name), mFileType(type) {}

std::string fileObject::getBaseFileName() const
{
    return mFileName.name() + mFileName.ext();
}

bool fileObject::operator==(const fileObject& other) const
{
    return static_cast<const std::string&>(mFileName) == static_cast<const std::string&>(other.mFileName) &&
           mFileType == other.mFileType;
}

bool fileObject::nameEqual(const fileObject& other) const
{
    return mFileName.name() == other.mFileName.name() && mFileName.ext() == other.mFileName.ext();
}

void fileObject::hashName(unsigned n)
{
    if (mOrigFileName.empty())
        mOrigFileName = mFileName;
    fileString const original = mOrigFileName;
    mFileName = original.path() + original.name() + "_" + std::to_string(n) + original.ext();
}

void fileObject::hashName(const std::string& newName)
{
    if (mOrigFileName.empty())
        mOrigFileName = mFileName;
    mFileName = newName;
}

void fileObject::unHashName()
{
    if (!mOrigFileName.empty())
        mFileName = mOrigFileName;
    mOrigFileName.clear();
}

// ---------------------------------------------------------------------------------------------------------
// fileObjectList

int fileObjectList::addFile(const fileString& name, FILE_TYPE type)
{
    auto added = std::make_shared<fileObject>(name, type);
    added->mLockCount = 1;
    for (std::size_t index = 0; index < mEntries.size(); ++index) {
        fileObject& entry = *mEntries[index];
        if (entry == *added) {
            entry.addLock();
            return static_cast<int>(index);
        }
        if (entry.mLockCount <= 0) {
            entry = *added; // in place: holders of the old pointer see the new name
            return static_cast<int>(index);
        }
    }
    mEntries.push_back(std::move(added));
    return static_cast<int>(mEntries.size() - 1);
}

void fileObjectList::removeFile(const fileString& name, FILE_TYPE type)
{
    fileObject const wanted(name, type);
    for (const std::shared_ptr<fileObject>& entry : mEntries)
        if (*entry == wanted) {
            entry->removeLock();
            return;
        }
}

void fileObjectList::removeFile(int index)
{
    if (mEntries.empty())
        return;
    if (index < 0 || static_cast<std::size_t>(index) >= mEntries.size()) {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, file_object_detail::badIndexId);
        return;
    }
    mEntries[static_cast<std::size_t>(index)]->removeLock();
}

void fileObjectList::unHashNameAll()
{
    for (const std::shared_ptr<fileObject>& entry : mEntries)
        entry->unHashName();
}

fileObjectList& fileObjectList::operator=(const std::list<fileString>& names)
{
    mEntries.clear();
    for (const fileString& name : names)
        addFile(name, FILE_TYPE_UNSPECIFIED);
    return *this;
}

fileObjectList& fileObjectList::operator=(const fileObjectList& other)
{
    if (this != &other)
        mEntries = other.mEntries;
    return *this;
}

// ---------------------------------------------------------------------------------------------------------
// fileObjectReference

fileObjectReference::fileObjectReference(const fileObjectReference& other)
{
    *this = other;
}

fileObjectReference& fileObjectReference::operator=(const fileObjectReference& other)
{
    if (!other.isValid()) {
        unset();
        return *this;
    }
    const fileObject copied = *other.mList->at(static_cast<std::size_t>(other.mIndex)); // survives our unset
    bind(other.mList, copied.getFileName(), copied.getFileType());
    return *this;
}

fileObjectReference::~fileObjectReference()
{
    unset();
}

void fileObjectReference::set(const fileString& name, FILE_TYPE type)
{
    bind(&getRefFiles(), name, type);
}

void fileObjectReference::bind(fileObjectList* list, const fileString& name, FILE_TYPE type)
{
    unset();
    if (name.empty())
        return;
    if (list == nullptr) {
        error::MessagingSystem::control().notifyAssert(__FILE__, __LINE__, -1, "fol != NULL");
        return;
    }
    mList = list;
    mIndex = list->addFile(name, type);
}

void fileObjectReference::unset()
{
    if (isValid())
        mList->removeFile(mIndex);
    mList = nullptr;
    mIndex = -1;
}

bool fileObjectReference::checkValid(int line) const
{
    if (isValid())
        return true;
    error::MessagingSystem::control().notifyAssert(__FILE__, line, -1, "isValid()");
    return false;
}

fileString fileObjectReference::getFileName() const
{
    return isValid() ? mList->at(static_cast<std::size_t>(mIndex))->getFileName() : fileString();
}

FILE_TYPE fileObjectReference::getFileType() const
{
    if (!checkValid(__LINE__))
        return FILE_TYPE_UNSPECIFIED;
    return mList->at(static_cast<std::size_t>(mIndex))->getFileType();
}

std::int32_t fileObjectReference::getLockCount() const
{
    if (!checkValid(__LINE__))
        return 0;
    return mList->at(static_cast<std::size_t>(mIndex))->getLockCount();
}

std::shared_ptr<fileObject> fileObjectReference::getParentObj() const
{
    return isValid() ? mList->at(static_cast<std::size_t>(mIndex)) : std::shared_ptr<fileObject>();
}

bool fileObjectReference::operator==(const fileObjectReference& other) const
{
    bool const bothValid = checkValid(__LINE__) && other.checkValid(__LINE__);
    if (!bothValid)
        return false;
    fileObject const mine = *getParentObj();
    return mine == *other.getParentObj();
}

fileObjectList& fileObjectReference::getRefFiles()
{
    static fileObjectList* const list = new fileObjectList; // never destroyed, see the header
    return *list;
}

unsigned getPseudoSequentialID(long n)
{
    static std::atomic<unsigned> counter{0};
    unsigned const value = counter++;
    unsigned const modulus = static_cast<unsigned>(n);
    return modulus == 0 ? 0 : value % modulus;
}
