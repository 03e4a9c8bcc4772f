#include "ZKCommon/FileUtils/FileObject.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/fileLock.h"
#include "ZKCommon/tests/support/FileTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace file_lock_test {

using FileLockTest = file_test_support::ScratchFolder;

TEST_F(FileLockTest, AMissingFileIsNotLocked)
{
    EXPECT_FALSE(fileLock::isFileLocked(at("missing.plan")));
}

TEST_F(FileLockTest, AFileLockedThroughAnotherDescriptorIsLocked)
{
    fileString const plan = write("house.plan");
    int const other = ::open(plan.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    EXPECT_FALSE(fileLock::isFileLocked(plan));
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(fileLock::isFileLocked(plan));
    ::close(other);
    EXPECT_FALSE(fileLock::isFileLocked(plan));
}

TEST_F(FileLockTest, LockFileHoldsTheLockUntilUnlocked)
{
    for (const char* name : {"house.plan", "sheet.LAYOUT"}) {
        fileString const path = write(name);
        fileLock lock;
        ASSERT_TRUE(lock.lockFile(path)) << name;
        EXPECT_TRUE(lock.lockFile(path)) << "a held lock answers true again";
        EXPECT_TRUE(fileLock::isFileLocked(path));
        fileLock second;
        EXPECT_FALSE(second.lockFile(path)) << "another lock on a locked file fails";
        EXPECT_FALSE(second.holdsLock());
        lock.unlockFile();
        EXPECT_FALSE(lock.holdsLock());
        EXPECT_FALSE(fileLock::isFileLocked(path));
    }
}

TEST_F(FileLockTest, DestructionReleasesTheLock)
{
    fileString const plan = write("house.plan");
    {
        fileLock lock;
        ASSERT_TRUE(lock.lockFile(plan));
    }
    EXPECT_FALSE(fileLock::isFileLocked(plan));
}

TEST_F(FileLockTest, FilesThatMayNotBeLockedAreRefused)
{
    fileLock lock;
    EXPECT_FALSE(lock.lockFile(write("notes.txt")));
    EXPECT_FALSE(lock.lockFile(at("missing.plan")));
    fileString const tmpl = getTemplateFile(false, false);
    ASSERT_FALSE(tmpl.empty());
    write(tmpl.substr(mRoot.string().size() + 1));
    EXPECT_FALSE(lock.lockFile(tmpl));
    EXPECT_FALSE(lock.holdsLock());

    registerPreference(prefFileLocking, "File Locking", std::any(0L));
    EXPECT_FALSE(lock.lockFile(write("house.plan")));
    EXPECT_FALSE(lock.holdsLock());
}

TEST(PseudoSequentialIDTest, CountsModuloN)
{
    EXPECT_EQ(getPseudoSequentialID(3), 0u);
    EXPECT_EQ(getPseudoSequentialID(3), 1u);
    EXPECT_EQ(getPseudoSequentialID(3), 2u);
    EXPECT_EQ(getPseudoSequentialID(3), 0u);
    EXPECT_EQ(getPseudoSequentialID(0), 0u) << "no division by zero";
}

} // namespace file_lock_test
