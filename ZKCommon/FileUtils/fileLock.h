#pragma once
// fileLock: the operating-system lock on a plan or layout file, and the test whether a file is locked.
//
// The lock is an advisory whole-file flock. A file merely held open by another process (without the lock)
// cannot be detected on this system: only files locked with flock count as locked.

class fileString;

class fileLock
{
public:
    // A missing file is not locked. An existing file is locked when an exclusive flock cannot be taken at once
    // on a fresh descriptor of it (someone, this process included, holds a flock on it), or when it cannot be
    // opened for reading at all. Never fails.
    static bool isFileLocked(const fileString& path);
};
