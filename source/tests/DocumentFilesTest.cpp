#include "source/Document.h"

#include "ZKCommon/IO/fileIOStream.h"
#include "source/tests/support/DocumentStreamSupport.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

class DocumentFilesTest : public document_test_support::DocumentTest
{
protected:
    DocumentFilesTest() : folder(fs::temp_directory_path() / ("document-files-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder);
    }
    ~DocumentFilesTest() override { fs::remove_all(folder); }

    fileString pathOf(const std::string& name) const { return fileString((folder / name).string()); }

    fs::path folder;
    document_stream_support::DocumentFactory factory;
};

TEST_F(DocumentFilesTest, VersionsOutsideTheWindowAreRefusedAndAnUnusualOneWarnsOnce)
{
    struct Case
    {
        std::int32_t version;
        bool accepted;
        std::vector<long> messages;
    };
    std::shared_ptr<Document> document = Document::create();
    for (const Case& c : {Case{151, false, {272011608}}, Case{1830, false, {272011613}}, Case{152, true, {}},
                          Case{1829, true, {}}}) {
        model_test_support::ShownMessages messages;
        std::shared_ptr<Document> fresh = Document::create();
        EXPECT_EQ(fresh->acceptFileVersion(c.version), c.accepted) << c.version;
        EXPECT_EQ(messages.ids(), c.messages) << c.version;
        EXPECT_EQ(fresh->getFileVersion(), c.accepted ? c.version : Document::kCurrentFileVersion);
    }
    EXPECT_TRUE(document->acceptFileVersion(1000));
    EXPECT_TRUE(document->acceptFileVersion(1000));
    EXPECT_EQ(shown.ids(), std::vector<long>{272011626});
}

TEST_F(DocumentFilesTest, SideFilesOfOlderPlansAreNamedByTheFloorsSuffixCharacter)
{
    EXPECT_EQ(Document::getLegacyFloorFileName("house", 12), "house.plC");
    EXPECT_EQ(Document::getLegacyFloorFileName("house", 31), "house.pl0");
    EXPECT_EQ(Document::getLegacyFloorFileName("/plans/house.plan", 3), "/plans/house.pl3");
    EXPECT_EQ(Document::getOldArchiveFolder("/plans/house.plan"), "/plans/house_archive/");
}

TEST_F(DocumentFilesTest, AFileNameTakesTheExtensionOfTheDocumentsKind)
{
    std::shared_ptr<Document> document = Document::create();
    document->setFileName("/plans/house.pl1");
    EXPECT_EQ(document->getFileName(), "/plans/house.plan");
    EXPECT_EQ(document->getDisplayName(false), "house");
    EXPECT_EQ(document->getDisplayName(true), "house.plan");
    EXPECT_EQ(document->getFileNameOrUntitled(), "/plans/house.plan");
    EXPECT_EQ(document->getPictureFileName(""), "/plans/house_p.jpg");
    document->setLayout(true);
    document->setFileName("/plans/house.pl1");
    EXPECT_EQ(document->getFileName(), "/plans/house.layout");
    EXPECT_EQ(document->getPictureFileName("/other/a.layout"), "/other/a_l.jpg");
    document->setFileName("");
    EXPECT_TRUE(document->getFileName().empty());
    EXPECT_TRUE(shown.ids().empty());
}

TEST_F(DocumentFilesTest, ANameTooLongForTheFileSystemIsReportedAndStillStored)
{
    std::shared_ptr<Document> document = Document::create();
    std::string const name = "/plans/" + std::string(260, 'h') + ".plan";
    document->setFileName(name);
    EXPECT_EQ(document->getFileName(), name);
    EXPECT_EQ(shown.ids(), std::vector<long>{272030122});
}

TEST_F(DocumentFilesTest, UntitledDocumentsAreNumberedInTheOrderTheyAreFirstNamed)
{
    std::shared_ptr<Document> first = Document::create();
    std::shared_ptr<Document> second = Document::create();
    std::smatch match;
    std::string const firstName = first->getDisplayName(false);
    ASSERT_TRUE(std::regex_match(firstName, match, std::regex("Untitled ([0-9]+)")));
    int const number = std::stoi(match[1]);
    EXPECT_EQ(first->getDisplayName(true), firstName + ".plan");
    EXPECT_EQ(first->getFileNameOrUntitled(), firstName + ".plan");
    EXPECT_EQ(second->getDisplayName(false), "Untitled " + std::to_string(number + 1));
    EXPECT_EQ(first->getDisplayName(false), firstName);
}

TEST_F(DocumentFilesTest, ProbesTellEmptyFilesPlanFilesAndTheirVersions)
{
    std::ofstream(folder / "empty.plan").close();
    std::ofstream(folder / "text.plan") << "not a plan";
    std::shared_ptr<Document> document = Document::create();
    {
        fileIOStream stream(pathOf("house.plan"), Document::kCurrentFileVersion, baseIOStream::out, false);
        ASSERT_EQ(document->writeToStream(stream), 0);
    }
    EXPECT_TRUE(Document::isEmptyFile(pathOf("empty.plan")));
    EXPECT_FALSE(Document::isEmptyFile(pathOf("missing.plan")));
    EXPECT_FALSE(Document::isEmptyFile(pathOf("house.plan")));
    EXPECT_TRUE(Document::isPlanFile(pathOf("house.plan")));
    EXPECT_FALSE(Document::isPlanFile(pathOf("text.plan")));
    EXPECT_FALSE(Document::isPlanFile(pathOf("empty.plan")));
    EXPECT_FALSE(Document::isPlanFile(pathOf("missing.plan")));
    EXPECT_EQ(Document::getFileVersion(pathOf("house.plan")), 1829);
    EXPECT_EQ(Document::getFileVersion(pathOf("text.plan")), -1);
    EXPECT_EQ(Document::getFileVersion(pathOf("missing.plan")), -1);
    EXPECT_FALSE(Document::isRemovableOrRemoteDrive(pathOf("house.plan")));
}

TEST_F(DocumentFilesTest, WritingToAStreamSucceedsOnlyWhenTheDataReachedTheFile)
{
    std::shared_ptr<Document> document = Document::create();
    document->markModified();
    {
        fileIOStream stream(pathOf("missing-folder/house.plan"), Document::kCurrentFileVersion, baseIOStream::out,
                            false);
        EXPECT_EQ(document->writeToStream(stream), -1);
    }
    if (fs::exists("/dev/full")) {
        fileIOStream stream("/dev/full", Document::kCurrentFileVersion, baseIOStream::out, false);
        EXPECT_EQ(document->writeToStream(stream), -1);
    }
    EXPECT_EQ(document->getModifiedCount(), 1);
    {
        fileIOStream stream(pathOf("house.plan"), Document::kCurrentFileVersion, baseIOStream::out, true);
        EXPECT_EQ(document->writeToStream(stream), 0);
    }
    EXPECT_EQ(document->getModifiedCount(), 0);
    std::vector<long> expected{272015531};
    if (fs::exists("/dev/full"))
        expected.push_back(272030009);
    EXPECT_EQ(shown.ids(), expected);
}

// A memory stream whose writes fail with the given fault.
class FailingStream : public Dyn_BuffIOStream
{
public:
    explicit FailingStream(baseIOStream::exception fault)
        : Dyn_BuffIOStream(mBytes, Document::kCurrentFileVersion, baseIOStream::out), mFault(fault)
    {
    }
    unsigned writeBytes(const void*, unsigned) override { throw mFault; }

private:
    std::vector<unsigned char> mBytes;
    baseIOStream::exception mFault;
};

TEST_F(DocumentFilesTest, AWriteThatFailsIsReportedByItsFault)
{
    std::shared_ptr<Document> document = Document::create();
    document->markModified();
    for (baseIOStream::exception fault : {baseIOStream::writeFailed, baseIOStream::badFormat}) {
        FailingStream stream(fault);
        EXPECT_EQ(document->writeToStream(stream), -1);
    }
    EXPECT_EQ(shown.ids(), (std::vector<long>{272030009, 272030118}));
    EXPECT_EQ(document->getModifiedCount(), 1);
}

} // namespace
