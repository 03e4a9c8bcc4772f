#pragma once
// Outside files used by the open documents (textures, bump maps, patterns, pictures, the document's own file).
//
// Objects do not hold such a file name themselves: they hold a fileObjectReference, a handle into one
// process-wide fileObjectList. Each fileObject entry records a name, the kind of file and how many references
// use it (its lock count), so that two references to one file of one kind share an entry and every file in
// use can be listed. Entries are never removed one by one; an entry whose count dropped to 0 is reused by the
// next file added, so an index stays valid for the life of the list.
//
// None of these classes locks: callers serialise the use of one list.

#include "ZKCommon/FileUtils/fileString.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

// The kind of an outside file. The enumeration is open: other values are stored and compared as they are.
enum FILE_TYPE : std::int32_t {
    FILE_TYPE_UNSPECIFIED = 0, // a list assigned from plain names
    FILE_TYPE_TEXTURE = 1,     // texture or bump map of a material
    FILE_TYPE_PATTERN = 2,
    FILE_TYPE_BILLBOARD = 5,
    FILE_TYPE_BITMAP_BOX = 6,
    FILE_TYPE_BACKDROP = 8,
    FILE_TYPE_DOCUMENT = 9, // the document's own plan or layout file
};

class fileObject
{
public:
    fileObject(const fileString& name, FILE_TYPE type);

    fileString getFileName() const { return mFileName; }
    void setFileName(const fileString& name) { mFileName = name; }
    FILE_TYPE getFileType() const { return mFileType; }
    void setFileType(FILE_TYPE type) { mFileType = type; }

    std::int32_t getLockCount() const { return mLockCount; }
    void addLock() { ++mLockCount; }
    void removeLock() { --mLockCount; }
    bool isLocked() const { return mLockCount > 0; }

    bool isHashed() const { return !mOrigFileName.empty(); }
    // The name before hashing, or the current name when it is not hashed.
    fileString getOrigFileName() const { return isHashed() ? mOrigFileName : mFileName; }
    // File name and extension, without the folder.
    std::string getBaseFileName() const;

    // Same name (letter case matters) and same kind; lock counts and original names are ignored.
    bool operator==(const fileObject& other) const;
    bool operator!=(const fileObject& other) const { return !(*this == other); }
    // Same file name and extension (letter case matters); folders and kinds are ignored.
    bool nameEqual(const fileObject& other) const;

    // Gives the entry a distinct name: "_<n>" before the extension of the name before hashing, so hashing
    // twice never stacks numbers (wood.jpg with 3 then 5 gives wood_5.jpg).
    void hashName(unsigned n);
    // Renames the entry, keeping the name before the first hashing.
    void hashName(const std::string& newName);
    // Restores the name before hashing.
    void unHashName();

private:
    friend class fileObjectList;

    fileString mFileName;
    std::int32_t mLockCount = 0;
    FILE_TYPE mFileType;
    fileString mOrigFileName;
};

class fileObjectList
{
public:
    fileObjectList() = default;
    fileObjectList(const fileObjectList&) = delete;

    // Drops all entries, then adds each name with kind 0 (one lock each), in order.
    fileObjectList& operator=(const std::list<fileString>& names);
    // Shares the other list's entries (both lists then hold the same fileObjects).
    fileObjectList& operator=(const fileObjectList& other);

    void unHashNameAll();

    std::size_t size() const { return mEntries.size(); }
    // Range-checked: an index at or beyond size() throws std::out_of_range.
    const std::shared_ptr<fileObject>& at(std::size_t index) const { return mEntries.at(index); }

private:
    friend class fileObjectReference;

    // Finds the entry of name and type, or reuses the first free entry met, or appends one; counts one more
    // user and returns its index.
    int addFile(const fileString& name, FILE_TYPE type);
    // The first entry equal to (name, type) loses one lock.
    void removeFile(const fileString& name, FILE_TYPE type);
    // The entry loses one lock; an index outside the list is reported as an internal error.
    void removeFile(int index);

    std::vector<std::shared_ptr<fileObject>> mEntries;
};

class fileObjectReference
{
public:
    fileObjectReference() = default;
    fileObjectReference(const fileObjectReference& other);
    // Binds to other's file name and kind in other's list (one more lock), or unsets when other is not valid.
    fileObjectReference& operator=(const fileObjectReference& other);
    ~fileObjectReference();

    // Binds to the entry of name and type in the process-wide list; an empty name leaves the reference unset.
    void set(const fileString& name, FILE_TYPE type);
    void unset();

    bool isValid() const { return mIndex >= 0 && mList != nullptr; }
    // Empty when not valid.
    fileString getFileName() const;
    // Not valid: a reported assertion, then 0.
    FILE_TYPE getFileType() const;
    // Not valid: a reported assertion, then 0.
    std::int32_t getLockCount() const;
    // Empty when not valid.
    std::shared_ptr<fileObject> getParentObj() const;
    fileObjectList* getParentList() const { return mList; }
    int getIndex() const { return mIndex; }

    // Same file name and kind. A side that is not valid is a reported assertion; the answer is then false.
    bool operator==(const fileObjectReference& other) const;
    bool operator!=(const fileObjectReference& other) const { return !(*this == other); }

    // The process-wide list. It is never destroyed, so references in static objects that are destroyed late
    // at exit can still be unset safely.
    static fileObjectList& getRefFiles();

private:
    void bind(fileObjectList* list, const fileString& name, FILE_TYPE type);
    bool checkValid(int line) const;

    fileObjectList* mList = nullptr;
    int mIndex = -1;
};

// A process-wide counter modulo n (unsigned division), counted up on each call: 0, 1, ..., n-1, 0, ...
// n of 0 answers 0 (the counter still moves on).
unsigned getPseudoSequentialID(long n);
