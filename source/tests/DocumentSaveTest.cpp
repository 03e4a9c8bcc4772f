// Saving a document to its file: the written file is a complete plan, and a save that fails anywhere leaves
// the old file, the modification count and the earlier-version flag as they were, and says so.
#include "source/Document.h"

#include "source/tests/support/DocumentStreamSupport.h"
#include "source/tests/support/DocumentTestSupport.h"

#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/Security/SHA1.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DocumentSaveTest : public document_test_support::DocumentTest
{
protected:
    DocumentSaveTest() : folder(fs::temp_directory_path() / ("document-save-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder);
    }
    ~DocumentSaveTest() override { fs::remove_all(folder); }

    static std::string readBytes(const fs::path& path)
    {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
    document_stream_support::DocumentFactory factory;
};

TEST_F(DocumentSaveTest, ASavedPlanReadsBackAndTheDocumentTakesItsName)
{
    std::shared_ptr<Document> document = documentWithInfo();
    document->markModified();
    document->setReadFromOlderVersion(true);
    fileString const name((folder / "House.plan").string());
    ASSERT_EQ(document->saveToFile(name), 0);
    EXPECT_EQ(Document::getFileVersion(name), Document::kCurrentFileVersion);
    EXPECT_EQ(document->getModifiedCount(), 0);
    EXPECT_FALSE(document->isReadFromOlderVersion());
    EXPECT_EQ(static_cast<std::string>(document->getFileName()), static_cast<std::string>(name));
    EXPECT_EQ(entryCount(), 1u);
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(DocumentSaveTest, AFailedSaveLeavesTheOldFileAndTheDocumentAsTheyWere)
{
    struct Case {
        const char* what;
        fs::path target;
        std::vector<long> messages;
    };
    fs::path const busy = folder / "Busy.plan";
    fs::create_directory(busy);
    std::ofstream(busy / "inside") << "old";
    Case const cases[] = {
        {"missing folder", folder / "missing" / "House.plan", {272030009}},
        // The backup of what stands there fails first, and the save goes on until the replace fails.
        {"a folder stands at the name", busy, {272030119, 272030008}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Document> document = documentWithInfo();
        document->markModified();
        document->setReadFromOlderVersion(true);
        std::int32_t const count = document->getModifiedCount();
        std::size_t const shownBefore = shown.all().size();
        EXPECT_EQ(document->saveToFile(fileString(c.target.string())), -1) << c.what;
        EXPECT_EQ(document->getModifiedCount(), count) << c.what;
        EXPECT_TRUE(document->isReadFromOlderVersion()) << c.what;
        EXPECT_TRUE(document->getFileName().empty()) << c.what;
        std::vector<long> reported;
        for (std::size_t i = shownBefore; i < shown.all().size(); ++i)
            reported.push_back(shown.all().at(i).mId);
        EXPECT_EQ(reported, c.messages) << c.what;
    }
    EXPECT_EQ(readBytes(busy / "inside"), "old");
    EXPECT_EQ(entryCount(), 1u);
}

// A full disk for real: a child process may write only a few bytes and saves over an existing plan.
TEST_F(DocumentSaveTest, AFullDiskLeavesTheOldPlanByteForByte)
{
    fileString const name((folder / "House.plan").string());
    ASSERT_EQ(documentWithInfo()->saveToFile(name), 0);
    std::string const before = readBytes(static_cast<std::string>(name));
    pid_t const child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit const limit {64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::shared_ptr<Document> document = Document::create();
        document->createGenPlanInfo();
        ::_exit(document->saveToFile(name) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(static_cast<std::string>(name)), before);
    EXPECT_EQ(entryCount(), 1u);
}

class DocumentBackupTest : public DocumentSaveTest
{
protected:
    DocumentBackupTest()
    {
        PathUtils::getObject().setArchiveDirectory(fileString((folder / "keep").string() + "/"));
        archives = PathUtils::getObject().getArchivesDirectory();
    }
    ~DocumentBackupTest() override { PathUtils::getObject().setArchiveDirectory(fileString()); }

    std::string archives;
};

TEST_F(DocumentBackupTest, ArchiveFolderAndCopiesAreNamedByThePlanAndTheOldVersion)
{
    fileString const plan("/u/plans/House.plan");
    std::string const archive = archives + "House_" + SHA1::hex("/u/plans/House") + "/";
    EXPECT_EQ(static_cast<std::string>(Document::getArchiveFolder(plan, false)), archive);
    struct Case {
        std::int32_t version;
        const char* name;
    };
    Case const cases[] = {{1537, "House_1537.plan"}, {1104, "House_v10.plan"}, {1829, "House.plan"}, {-1, "House_-1.plan"}};
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<std::string>(Document::getBackupName(plan, c.version)), archive + c.name) << c.version;
}

TEST_F(DocumentBackupTest, SavingOverAPlanKeepsTheOldFileInTheArchiveFolder)
{
    fileString const name((folder / "House.plan").string());
    std::shared_ptr<Document> document = documentWithInfo();
    EXPECT_TRUE(document->getAutoSaveName(false).empty());
    ASSERT_EQ(document->saveToFile(name), 0);
    std::string const first = readBytes(static_cast<std::string>(name));
    ASSERT_EQ(document->saveToFile(name), 0);
    fileString const backup = Document::getBackupName(name, Document::kCurrentFileVersion);
    EXPECT_EQ(readBytes(static_cast<std::string>(backup)), first);
    std::string const archive = Document::getArchiveFolder(name, false);
    EXPECT_EQ(static_cast<std::string>(document->getAutoSaveName(false)), archive + "House_auto_save.plan");
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(archive), fs::directory_iterator())), 1u);
}

TEST_F(DocumentBackupTest, AutoSaveWritesACopyOnlyAfterChangesAndLeavesTheDocumentUnsaved)
{
    std::shared_ptr<Document> document = documentWithInfo();
    std::int32_t remembered = -1;
    EXPECT_FALSE(document->writeAutoSave(remembered)); // untitled: no auto-save name
    fileString const name((folder / "House.plan").string());
    ASSERT_EQ(document->saveToFile(name), 0);
    document->markModified();
    std::int32_t const count = document->getModifiedCount();
    ASSERT_TRUE(document->writeAutoSave(remembered));
    fileString const copy = document->getAutoSaveName(false);
    EXPECT_EQ(Document::getFileVersion(copy), Document::kCurrentFileVersion);
    EXPECT_EQ(document->getModifiedCount(), count);
    EXPECT_EQ(remembered, count);

    fs::remove(static_cast<std::string>(copy));
    EXPECT_TRUE(document->writeAutoSave(remembered)); // nothing changed since: nothing written
    EXPECT_FALSE(fs::exists(static_cast<std::string>(copy)));

    std::ofstream(static_cast<std::string>(copy)) << "older copy";
    document->markModified();
    ASSERT_TRUE(document->writeAutoSave(remembered));
    EXPECT_EQ(Document::getFileVersion(copy), Document::kCurrentFileVersion);
}

TEST_F(DocumentBackupTest, TheAutoSaveCopyMovesToItsBackupName)
{
    std::shared_ptr<Document> document = documentWithInfo();
    document->backupAutoSave(); // untitled: nothing
    fileString const name((folder / "House.plan").string());
    ASSERT_EQ(document->saveToFile(name), 0);
    document->backupAutoSave(); // no copy yet: nothing
    EXPECT_TRUE(shown.all().empty());
    std::int32_t remembered = -1;
    document->markModified();
    ASSERT_TRUE(document->writeAutoSave(remembered));
    std::string const copy = document->getAutoSaveName(false);
    document->backupAutoSave();
    std::string const archive = Document::getArchiveFolder(name, false);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(Document::getFileVersion(fileString(archive + "House_auto_save_bak.plan")),
              Document::kCurrentFileVersion);
}

} // namespace
