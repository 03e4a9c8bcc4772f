#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/fileString.h"

#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <wx/filesys.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace file_ops_test {

namespace fs = std::filesystem;

class FileOps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "fileops-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = fs::path(pattern);
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }

    // The path of a name inside the test's folder, as text.
    std::string at(const std::string& name) const { return (mRoot / name).string(); }

    void write(const std::string& name, const std::string& text) const
    {
        fs::create_directories((mRoot / name).parent_path());
        std::ofstream(mRoot / name, std::ios::binary) << text;
    }

    std::string read(const std::string& name) const
    {
        std::ifstream input(mRoot / name, std::ios::binary);
        std::ostringstream text;
        text << input.rdbuf();
        return text.str();
    }

    fs::path mRoot;
};

TEST_F(FileOps, ExistenceAndAccess)
{
    write("a.txt", "abc");
    EXPECT_TRUE(fileExists(at("a.txt")));
    EXPECT_TRUE(fileExists(at("a.txt").c_str()));
    EXPECT_TRUE(fileExists(mRoot.string()));
    EXPECT_FALSE(fileExists(at("missing.txt")));
    EXPECT_FALSE(fileExists(std::string()));
    EXPECT_FALSE(fileExists(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(fileString(at("a.txt")).canReadWriteFile());
    EXPECT_TRUE(fileString(at("a.txt")).canOpen());
    EXPECT_FALSE(fileString(at("missing.txt")).canOpen());
    EXPECT_FALSE(fileString().canOpen());
    EXPECT_FALSE(canReadFile(at("missing.txt")));
}

TEST_F(FileOps, BackslashesActAsSeparators)
{
    write("sub/a.txt", "abc");
    std::string windowsForm = at("sub\\a.txt");
    EXPECT_TRUE(fileExists(windowsForm));
    EXPECT_EQ(fileLength(windowsForm), 3);
}

TEST_F(FileOps, TempNamesAreNewEmptyFiles)
{
    fileString first;
    fileString second;
    ASSERT_TRUE(first.generateAsTempName("zklib"));
    ASSERT_TRUE(second.generateAsTempName("zklib"));
    EXPECT_NE(first, second);
    for (const fileString& made : {first, second}) {
        EXPECT_TRUE(made.fileExists());
        EXPECT_EQ(fileLength(made), 0);
        EXPECT_EQ(made.fullName().substr(0, 3), "zkl");
        EXPECT_EQ(fs::path(made.c_str()).parent_path(), fs::temp_directory_path());
        removeFile(made);
    }
}

TEST_F(FileOps, CreateDirectoryMakesEveryMissingFolder)
{
    EXPECT_FALSE(createDirectory(fileString()));
    EXPECT_TRUE(createDirectory(at("one/two/three")));
    EXPECT_TRUE(fs::is_directory(mRoot / "one/two/three"));
    EXPECT_TRUE(createDirectory(at("one/two/")));
    EXPECT_FALSE(createDirectory("C:\\Plans\\"));
    write("file", "x");
    EXPECT_FALSE(createDirectory(at("file/sub")));
}

TEST_F(FileOps, CopyFileKeepsAnExistingTargetUnlessOverwriting)
{
    write("from.txt", "new");
    write("to.txt", "old");
    EXPECT_TRUE(copyFile(at("from.txt").c_str(), at("to.txt").c_str(), false));
    EXPECT_EQ(read("to.txt"), "old");
    EXPECT_TRUE(copyFile(fileString(at("from.txt")), fileString(at("to.txt")), true));
    EXPECT_EQ(read("to.txt"), "new");
    EXPECT_TRUE(copyFile(at("from.txt").c_str(), at("fresh.txt").c_str(), false));
    EXPECT_EQ(read("fresh.txt"), "new");
    EXPECT_FALSE(copyFile(at("missing.txt").c_str(), at("other.txt").c_str(), true));
}

TEST_F(FileOps, MakeFileWritableAddsOnlyOwnerWrite)
{
    EXPECT_FALSE(makeFileWritable(at("missing.txt")));
    write("ro.txt", "x");
    const fs::path file = mRoot / "ro.txt";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(makeFileWritable(file.string()));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(makeFileWritable(file.string()));
}

TEST_F(FileOps, RemoveFileDeletesFilesOnly)
{
    write("a.txt", "x");
    EXPECT_TRUE(removeFile(at("a.txt")));
    EXPECT_FALSE(fileExists(at("a.txt")));
    EXPECT_FALSE(removeFile(at("a.txt")));
    fs::create_directory(mRoot / "folder");
    EXPECT_FALSE(removeFile(at("folder")));
}

TEST_F(FileOps, FileOperationRefusesLongPathsAndMissingSources)
{
    write("a.txt", "x");
    const std::string longPath = at(std::string(261, 'n'));
    EXPECT_EQ(fileOperation(at("a.txt"), longPath, fileOp::Copy, nullptr), 1);
    EXPECT_EQ(fileOperation(longPath, at("b.txt"), fileOp::Copy, nullptr), 1);
    EXPECT_EQ(fileOperation(at("missing.txt"), at("b.txt"), fileOp::Copy, nullptr), 1);
    EXPECT_FALSE(fileExists(at("b.txt")));
}

TEST_F(FileOps, CopyAndMoveWithTheFileOperation)
{
    write("src/a.txt", "a");
    write("src/deep/b.txt", "b");
    EXPECT_EQ(fileOperation(at("src"), at("copy"), fileOp::Copy, nullptr), 0);
    EXPECT_EQ(read("copy/deep/b.txt"), "b");

    // Into an existing folder the source keeps its name.
    fs::create_directory(mRoot / "holder");
    EXPECT_EQ(fileOperation(at("src/a.txt"), at("holder"), fileOp::Copy, nullptr), 0);
    EXPECT_EQ(read("holder/a.txt"), "a");

    EXPECT_EQ(fileOperation(at("src"), at("moved/into/place"), fileOp::Move, nullptr), 0);
    EXPECT_FALSE(fs::exists(mRoot / "src"));
    EXPECT_EQ(read("moved/into/place/deep/b.txt"), "b");
}

TEST_F(FileOps, FolderCannotGoInsideItself)
{
    write("src/a.txt", "a");
    EXPECT_NE(fileOperation(at("src"), at("src/inner"), fileOp::Copy, nullptr), 0);
    EXPECT_NE(fileOperation(at("src"), at("src/inner"), fileOp::Move, nullptr), 0);
    EXPECT_EQ(read("src/a.txt"), "a");
}

TEST_F(FileOps, DirectoryHelpersDropTrailingSeparators)
{
    write("src/a.txt", "a");
    EXPECT_TRUE(copyDirectory(at("src/"), at("copy/")));
    EXPECT_EQ(read("copy/a.txt"), "a");
    EXPECT_TRUE(moveDirectory(at("copy\\"), at("new/parent/copy")));
    EXPECT_EQ(read("new/parent/copy/a.txt"), "a");
    EXPECT_TRUE(moveFile(at("src/a.txt"), at("elsewhere/b.txt")));
    EXPECT_EQ(read("elsewhere/b.txt"), "a");
    EXPECT_FALSE(fileExists(at("src/a.txt")));
}

TEST_F(FileOps, MoveAcrossFileSystemsCopiesAndRemoves)
{
    const fs::path otherVolume = "/dev/shm";
    struct stat here{};
    struct stat there{};
    if (::stat(mRoot.c_str(), &here) != 0 || ::stat(otherVolume.c_str(), &there) != 0 || here.st_dev == there.st_dev ||
        ::access(otherVolume.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    std::string pattern = (otherVolume / "fileops-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    write("src/deep/b.txt", "b");
    const fs::path target = fs::path(pattern) / "moved";
    EXPECT_TRUE(moveDirectory(at("src"), target.string()));
    EXPECT_FALSE(fs::exists(mRoot / "src"));
    EXPECT_TRUE(fs::exists(target / "deep/b.txt"));
    fs::remove_all(pattern);
}

TEST_F(FileOps, RecycleSendsToTheDesktopTrash)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(dataHome, nullptr);
    write("old-plan.plan", "x");
    EXPECT_EQ(fileOperation(at("old-plan.plan"), "", fileOp::RecycleSilently, nullptr), 0);
    EXPECT_FALSE(fileExists(at("old-plan.plan")));
    EXPECT_TRUE(fs::exists(fs::path(dataHome) / "Trash/files/old-plan.plan"));
    EXPECT_TRUE(fs::exists(fs::path(dataHome) / "Trash/info/old-plan.plan.trashinfo"));
}

TEST_F(FileOps, WildcardMatching)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"walls.dat", "*.dat", true}, {"WALLS.DAT", "*.dat", true}, {"walls.dat.bak", "*.dat", false},
        {"noext", "*.*", true},       {".", "*.*", true},           {"a.b", "?.?", true},
        {"ab.b", "?.?", false},       {"name", "name.*", true},     {"x.dat", "*", true},
        {"", "*", true},              {"abc", "a*c*", true},        {"abd", "a*c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(FileOps, DeleteFilesMatchingSparesFoldersAndOthers)
{
    write("a.tmp", "x");
    write("B.TMP", "x");
    write("keep.txt", "x");
    fs::create_directory(mRoot / "folder.tmp");
    deleteFilesMatching(at("*.tmp"));
    EXPECT_FALSE(fileExists(at("a.tmp")));
    EXPECT_FALSE(fileExists(at("B.TMP")));
    EXPECT_TRUE(fileExists(at("keep.txt")));
    EXPECT_TRUE(fs::is_directory(mRoot / "folder.tmp"));
}

TEST_F(FileOps, FileSearchVisitsMatchingSubFoldersFirst)
{
    write("t/a.dat", "");
    write("t/sub.dat/b.dat", "");
    write("t/other/c.dat", "");
    write("t/z.txt", "");
    std::vector<std::string> found = {"kept"};
    fileSearch(at("t"), "*.dat", found, true);
    const std::string base = at("t") + "/";
    EXPECT_EQ(found, (std::vector<std::string>{"kept", base + "a.dat", base + "sub.dat/b.dat", base + "sub.dat"}));

    std::vector<std::string> flat;
    fileSearch(at("t") + "/", "*.dat", flat, false);
    EXPECT_EQ(flat, (std::vector<std::string>{base + "a.dat", base + "sub.dat"}));
}

TEST_F(FileOps, FilesInDirectoryListsNames)
{
    write("d/b.txt", "");
    write("d/a.txt", "");
    fs::create_directory(mRoot / "d/sub");
    std::vector<std::string> names = {"stale"};
    EXPECT_TRUE(filesInDirectory(at("d"), names, false));
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(filesInDirectory(at("d"), names, true));
    EXPECT_EQ(names, (std::vector<std::string>{"./", "../", "a.txt", "b.txt", "sub/"}));
    EXPECT_FALSE(filesInDirectory(at("missing"), names, true));
    EXPECT_TRUE(names.empty());
}

TEST_F(FileOps, FilesInDirectoryAsPaths)
{
    write("d/a.txt", "");
    fs::create_directory(mRoot / "d/sub");
    EXPECT_EQ(filesInDirectory(mRoot / "d", false), (std::vector<fs::path>{mRoot / "d/a.txt"}));
    EXPECT_EQ(filesInDirectory(mRoot / "d", true), (std::vector<fs::path>{mRoot / "d/a.txt", mRoot / "d/sub"}));
    EXPECT_TRUE(filesInDirectory(mRoot / "missing", true).empty());
    write("plain", "");
    EXPECT_THROW(filesInDirectory(mRoot / "plain", true), fs::filesystem_error);
}

TEST_F(FileOps, LengthsAndTimes)
{
    write("five.txt", "12345");
    EXPECT_EQ(fileLength(at("five.txt")), 5);
    EXPECT_EQ(getFileSize(at("five.txt")), 5u);
    EXPECT_EQ(fileLength(at("missing")), 0);
    EXPECT_EQ(fileLength(mRoot.string()), 0);
    EXPECT_GT(fileString(at("five.txt")).modificationTime(), 0);
    EXPECT_EQ(fileString(at("missing")).modificationTime(), 0);
}

TEST_F(FileOps, LengthOfAHugeFileIsClamped)
{
    const fs::path huge = mRoot / "huge.bin";
    std::ofstream(huge).close();
    std::error_code error;
    fs::resize_file(huge, 3ull << 30, error);
    if (error)
        GTEST_SKIP() << "cannot make a sparse 3 GiB file here";
    EXPECT_EQ(fileLength(huge.string()), 2147483647);
    EXPECT_EQ(getFileSize(huge.string()), 3ull << 30);
}

TEST_F(FileOps, TouchCreatesOrEmpties)
{
    write("full.txt", "content");
    fileString(at("full.txt")).touch();
    EXPECT_EQ(read("full.txt"), "");
    fileString(at("new.txt")).touch();
    EXPECT_TRUE(fileExists(at("new.txt")));
    fileString(at("missing-folder/new.txt")).touch();
    EXPECT_FALSE(fileExists(at("missing-folder/new.txt")));
}

TEST_F(FileOps, OpenFileReadsThroughTheFileSystemLayer)
{
    // wxWidgets registers its local-file handler when the application starts.
    SKIP_WITHOUT_DISPLAY();
    write("a b#c.txt", "hello");
    std::unique_ptr<wxFSFile> opened = fileString(at("a b#c.txt")).openFile();
    ASSERT_NE(opened, nullptr);
    char buffer[5] = {};
    opened->GetStream()->Read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(fileString(at("missing.txt")).openFile(), nullptr);
}

} // namespace file_ops_test
