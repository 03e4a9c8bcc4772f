#include "ZKCommon/GeneralUtils/hyperLink.h"

#include "ZKCommon/tests/support/DesktopOpenerTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using desktop_opener_test_support::FakeOpener;
using messaging_test_support::RecordingScene;

namespace hyperlink_test {

constexpr long unsafeLinkMessage = 272015910;
constexpr long openFailedMessage = 272015911;
constexpr long unknownKindQuestion = 272032265;

hyperLink linkTo(const std::string& text)
{
    hyperLink link;
    link.setLink(text);
    return link;
}

// A file in `folder` with the given permissions; returns its path.
std::string makeFile(const std::filesystem::path& folder, const std::string& name, std::filesystem::perms perms)
{
    const std::filesystem::path path = folder / name;
    std::ofstream(path) << "content";
    std::filesystem::permissions(path, perms);
    return path.string();
}

} // namespace hyperlink_test

using hyperlink_test::linkTo;

TEST(HyperLinkTest, GuessUserLinkCompletesOnlyWebHosts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"www.example.com", "http://www.example.com"},
        {"WWW.EXAMPLE.COM", "http://WWW.EXAMPLE.COM"},
        {"ftp.example.com", "ftp.example.com"},
        {"ww", "ww"},
        {"http://www.example.com", "http://www.example.com"},
    };
    for (const auto& [text, expected] : cases) {
        hyperLink link = linkTo(text);
        link.guessUserLink();
        EXPECT_EQ(link.getLink(), expected) << text;
    }
}

TEST(HyperLinkTest, ValidityAndEquality)
{
    EXPECT_FALSE(linkTo("").isValidLink());
    EXPECT_FALSE(linkTo("a").isValidLink());
    EXPECT_TRUE(linkTo("ab").isValidLink());
    EXPECT_TRUE(linkTo("x") == linkTo("x"));
    EXPECT_FALSE(linkTo("x") == linkTo("X"));
}

TEST(HyperLinkTest, SafetyOfLinkTexts)
{
    const hyperLink judge;
    const std::pair<const char*, bool> cases[] = {
        {"http://www.example.com/setup.exe", true}, // a web address is opened by the browser
        {"https://www.example.com/", true},
        {"ftp://ftp.example.com/plans.zip", true},
        {"mailto:someone@example.com", true},
        {"HTTP://www.example.com", false},           // not a safe prefix: ".com" decides
        {"HTTP://www.example.com/plan.pdf", true},   // not a safe prefix: ".pdf" decides
        {"page.asp", false},                         // unsafe although also a document kind
        {"C:\\Docs\\Readme.TXT", true},
        {"photo.JPG", true},
        {"notes.xyz", false},
        {"install.sh", false},
        {"Launcher.Desktop", false},
        {"tool.AppImage", false},
        {"setup.EXE", false},
        {"Plans/", true},
        {"file:///home/user/run.sh", false},
        {"file:///home/user/plan.pdf", true},
    };
    for (const auto& [text, safe] : cases)
        EXPECT_EQ(judge.isSafeLink(text), safe) << text;

    EXPECT_TRUE(judge.isUnsafeLink("page.ASP"));
    EXPECT_TRUE(judge.isUnsafeLink("file:///tmp/a%2Esh"));
    EXPECT_FALSE(judge.isUnsafeLink("drawing.dxf"));
}

TEST(HyperLinkTest, ExecutableFilesAreUnsafeAlsoAsFileAddresses)
{
    FakeOpener scratch;
    using std::filesystem::perms;
    const std::string program = hyperlink_test::makeFile(scratch.folder(), "viewer", perms::owner_all);
    const std::string disguised = hyperlink_test::makeFile(scratch.folder(), "picture.pdf", perms::owner_all);
    const std::string document = hyperlink_test::makeFile(scratch.folder(), "report.pdf",
                                                          perms::owner_read | perms::owner_write);
    const hyperLink judge;
    EXPECT_TRUE(judge.isUnsafeLink(program));
    EXPECT_TRUE(judge.isUnsafeLink("file://" + program));
    EXPECT_FALSE(judge.isSafeLink("file://" + program));
    EXPECT_FALSE(judge.isSafeLink("file://localhost" + disguised));
    EXPECT_FALSE(judge.isSafeLink(disguised));
    EXPECT_TRUE(judge.isSafeLink("file://" + document));
    EXPECT_TRUE(judge.isSafeLink(document));
    EXPECT_FALSE(judge.isUnsafeLink(scratch.folder().string()));
}

TEST(HyperLinkTest, StreamsAsACountedString)
{
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        linkTo("www.a.com").write(out);
    }
    EXPECT_EQ(bytes, testsupport::ByteBuilder().str("www.a.com").bytes());

    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    hyperLink read;
    read.read(in);
    EXPECT_EQ(read.getLink(), "www.a.com");
}

TEST(HyperLinkTest, FollowingASafeLinkOpensIt)
{
    RecordingScene scene;
    FakeOpener opener;
    linkTo("https://www.example.com/a?b=c d").followLink(false);
    EXPECT_EQ(opener.startedWith(), "1\nhttps://www.example.com/a?b=c d\n");
    EXPECT_TRUE(scene.shown().empty());
}

TEST(HyperLinkTest, AnUnsafeLinkIsNeverOpened)
{
    RecordingScene scene;
    FakeOpener opener;
    for (bool force : {false, true}) {
        linkTo("C:\\Downloads\\setup.exe").followLink(force);
        scene.advance(10);
    }
    EXPECT_EQ(scene.shownIds(), (std::vector<long>{hyperlink_test::unsafeLinkMessage, hyperlink_test::unsafeLinkMessage}));
    EXPECT_NE(scene.shown().front().mMessage.find("setup.exe"), std::string::npos);
    EXPECT_TRUE(opener.notStarted());
}

TEST(HyperLinkTest, AnUnknownKindIsOpenedOnlyWhenTheUserAgreesOrItIsForced)
{
    FakeOpener opener;
    const std::string unknown = hyperlink_test::makeFile(opener.folder(), "data.xyz",
                                                         std::filesystem::perms::owner_read);
    {
        RecordingScene scene;
        scene.answer = error::ButtonNo;
        linkTo(unknown).followLink(false);
        EXPECT_EQ(scene.shownIds(), std::vector<long>{hyperlink_test::unknownKindQuestion});
        EXPECT_EQ(scene.shown().front().mLayout, error::yesNoLayout);
    }
    EXPECT_TRUE(opener.notStarted());
    {
        RecordingScene scene;
        linkTo(unknown).followLink(true);
        EXPECT_TRUE(scene.shown().empty());
    }
    EXPECT_EQ(opener.startedWith(), "1\n" + unknown + "\n");
}

TEST(HyperLinkTest, AFailureToOpenIsReported)
{
    RecordingScene scene;
    FakeOpener opener;
    linkTo("/no/such/folder/plan.pdf").followLink(false);
    EXPECT_EQ(scene.shownIds(), std::vector<long>{hyperlink_test::openFailedMessage});
    EXPECT_TRUE(opener.notStarted());
}
