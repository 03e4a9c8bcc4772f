// Replacing files through a temporary file beside them: a failed write or replace leaves the target as it was
// and no temporary file behind.
#include "ZKCommon/FileUtils/SafeWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

class SafeWriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("domiq-safe-write-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        target = folder / "House.plan";
    }
    void TearDown() override { fs::remove_all(folder); }

    static void writeText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string readText(const fs::path& path)
    {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
    fs::path target;
};

TEST_F(SafeWriteTest, ReplacesTheTargetWithTheWrittenFileKeepingItsMode)
{
    writeText(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fileString written;
    safeWriteResult const result = safeWriteFile(fileString(target.string()), [&](const fileString& temporary) {
        written = temporary;
        writeText(static_cast<std::string>(temporary), "new");
        return true;
    });
    EXPECT_EQ(result, safeWriteResult::written);
    EXPECT_EQ(readText(target), "new");
    EXPECT_EQ(fs::path(static_cast<std::string>(written)).parent_path(), folder);
    EXPECT_NE(static_cast<std::string>(written).find("/.House.plan."), std::string::npos);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entryCount(), 1u);
}

TEST_F(SafeWriteTest, AFailedWriteOrReplaceLeavesTheTargetAndNoTemporaryFile)
{
    struct Case {
        const char* what;
        bool fails;
        bool throws;
        bool targetIsFolder;
        safeWriteResult expected;
    };
    Case const cases[] = {
        {"writer fails after part of the file", true, false, false, safeWriteResult::writeFailed},
        {"writer throws", false, true, false, safeWriteResult::writeFailed},
        {"rename fails", false, false, true, safeWriteResult::replaceFailed},
    };
    for (const Case& c : cases) {
        fs::remove_all(target);
        if (c.targetIsFolder) {
            fs::create_directory(target);
            writeText(target / "inside", "old");
        } else {
            writeText(target, "old");
        }
        safeWriteResult const result = safeWriteFile(fileString(target.string()), [&](const fileString& temporary) {
            writeText(static_cast<std::string>(temporary), "partial");
            if (c.throws)
                throw std::runtime_error("disk full");
            return !c.fails;
        });
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_EQ(entryCount(), 1u) << c.what;
        EXPECT_EQ(readText(c.targetIsFolder ? target / "inside" : target), "old") << c.what;
    }
}

TEST_F(SafeWriteTest, AFolderWithoutWriteAccessIsAWriteFailure)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes anywhere";
    fs::path const locked = folder / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    bool called = false;
    safeWriteResult const result = safeWriteFile(fileString((locked / "a.plan").string()), [&](const fileString&) {
        called = true;
        return true;
    });
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(result, safeWriteResult::writeFailed);
    EXPECT_FALSE(called);
}

TEST_F(SafeWriteTest, ASymbolicLinkStaysAndItsFileIsReplaced)
{
    fs::path const real = folder / "real.plan";
    writeText(real, "old");
    fs::create_symlink(real, target);
    safeWriteResult const result = safeWriteFile(fileString(target.string()), [](const fileString& temporary) {
        writeText(static_cast<std::string>(temporary), "new");
        return true;
    });
    EXPECT_EQ(result, safeWriteResult::written);
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(readText(real), "new");
}

TEST_F(SafeWriteTest, BeforeReplaceRunsWhileTheOldFileStands)
{
    writeText(target, "old");
    std::string seen;
    safeWriteFile(
        fileString(target.string()),
        [](const fileString& temporary) {
            writeText(static_cast<std::string>(temporary), "new");
            return true;
        },
        [&] { seen = readText(target); });
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(readText(target), "new");
}

} // namespace
