// Saving a document to its file: the written file is a complete plan, and a save that fails anywhere leaves
// the old file, the modification count and the earlier-version flag as they were, and says so.
#include "source/Document.h"

#include "source/tests/support/DocumentStreamSupport.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
        long message;
    };
    fs::path const busy = folder / "Busy.plan";
    fs::create_directory(busy);
    std::ofstream(busy / "inside") << "old";
    Case const cases[] = {
        {"missing folder", folder / "missing" / "House.plan", 272030009},
        {"a folder stands at the name", busy, 272030008},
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
        ASSERT_EQ(shown.all().size(), shownBefore + 1) << c.what;
        EXPECT_EQ(shown.all().back().mId, c.message) << c.what;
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

} // namespace
