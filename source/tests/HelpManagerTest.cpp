// The help manager opens the help book's index or the topic of a context, and reports what it cannot show.
#include "source/HelpManager.h"
#include "source/PreferenceRegistry.h"
#include "tests/support/WxTestApp.h"

#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>

namespace {

// A help book with one topic, context 803.
std::string writeHelpBook(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path book = folder / "Vesmara Help.htb";
    wxFFileOutputStream file(wxString::FromUTF8(book.string()));
    wxZipOutputStream zip(file);
    const auto add = [&zip](const char* name, const std::string& text) {
        zip.PutNextEntry(name);
        zip.Write(text.data(), text.size());
    };
    add("help.hhp", "[OPTIONS]\nContents file=help.hhc\nIndex file=help.hhk\nTitle=Help\nDefault topic=mode.html\n"
                    "\n[FILES]\nmode.html\n");
    add("help.hhc", "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Mode\">"
                    "<param name=\"ID\" value=\"803\"><param name=\"Local\" value=\"mode.html\"></object></ul>"
                    "</body></html>");
    add("help.hhk", "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Mode\">"
                    "<param name=\"Local\" value=\"mode.html\"></object></ul></body></html>");
    add("mode.html", "<html><body>The current mode.</body></html>");
    zip.Close();
    file.Close();
    return folder.string() + "/";
}

class HelpManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        addPreference<bool>(prefDisplayHelpId, "Display Help Id", false);
    }
    void TearDown() override
    {
        HelpManager::instance().terminate();
        HelpManager::instance().setManualFolder("/nonexistent/");
    }
};

TEST_F(HelpManagerTest, AMissingBookIsReportedWithItsName)
{
    model_test_support::ShownMessages shown;
    HelpManager& help = HelpManager::instance();
    help.setManualFolder("/nonexistent/Manual/");
    help.doCommand(HelpManager::kContentsCommand, 0);
    ASSERT_EQ(shown.ids(), std::vector<long>{272003807});
    EXPECT_NE(shown.all()[0].mMessage.find("/nonexistent/Manual/Vesmara Help.htb"), std::string::npos);
    EXPECT_FALSE(help.isWindowOpen());
}

TEST_F(HelpManagerTest, AKnownContextOpensItsTopicAndContextMinusOneFailsSilently)
{
    HelpManager& help = HelpManager::instance();
    help.setManualFolder(writeHelpBook(std::filesystem::temp_directory_path() / "help-book"));
    model_test_support::ShownMessages shown(error::ButtonCancel);
    EXPECT_TRUE(help.showContext(803));
    EXPECT_TRUE(help.isWindowOpen());
    EXPECT_FALSE(help.showContext(-1));
    EXPECT_TRUE(shown.ids().empty());
    EXPECT_FALSE(help.showContext(4242));
    EXPECT_EQ(shown.ids(), std::vector<long>{272003905});
}

TEST_F(HelpManagerTest, ShowingTheHelpIdFirstCanCancelTheHelp)
{
    HelpManager& help = HelpManager::instance();
    help.setManualFolder(writeHelpBook(std::filesystem::temp_directory_path() / "help-book"));
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue<bool>(prefDisplayHelpId, true);
    model_test_support::ShownMessages shown(error::ButtonCancel);
    EXPECT_FALSE(help.showContext(803));
    EXPECT_EQ(shown.ids(), std::vector<long>{272003904});
    EXPECT_FALSE(help.isWindowOpen());
}

} // namespace
