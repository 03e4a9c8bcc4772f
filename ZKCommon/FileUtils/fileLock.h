#pragma once
// fileLock: the operating-system lock on a plan or layout file, and the test whether a file is locked.
//
// The lock is an advisory whole-file flock held on a read-only descriptor that the object keeps open. A file
// merely held open by another process (without the lock) cannot be detected on this system: only files locked
// with flock count as locked.

class fileString;

class fileLock
{
public:
    fileLock() = default;
    ~fileLock();
    fileLock(const fileLock&) = delete;
    fileLock& operator=(const fileLock&) = delete;

    // Locks the whole file. True when a lock is held afterwards (also when one was held already). False, with
    // nothing held, when locking is switched off (preference 12 below 1), for the program's templates, for
    // files that are not ".plan" or ".layout" (any letter case), and when the file cannot be opened or is
    // locked by someone else.
    bool lockFile(const fileString& path);
    // Releases the lock and closes the descriptor; nothing happens when none is held.
    void unlockFile();
    bool holdsLock() const { return mDescriptor >= 0; }

    // A missing file is not locked. An existing file is locked when an exclusive flock cannot be taken at once
    // on a fresh descriptor of it (someone, this process included, holds a flock on it), or when it cannot be
    // opened for reading at all. Never fails.
    static bool isFileLocked(const fileString& path);

private:
    static bool mayBeLocked(const fileString& path);

    int mDescriptor = -1;
};
