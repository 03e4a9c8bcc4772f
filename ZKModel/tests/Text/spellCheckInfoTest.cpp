#include "ZKModel/Text/spellCheckInfo.h"

#include "ZKModel/Text/SpellCheckDialog.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "platform/Spelling/SpellingEngine.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <filesystem>
#include <fstream>

namespace spell_check_info_test {

const char* const installedDictionaries = "/usr/share/hunspell";

// Points the engine at the installed dictionaries and a fresh user lexicon folder for one test.
class EngineScene
{
public:
    explicit EngineScene(const std::string& corrections = "")
        : mUserFolder(std::filesystem::temp_directory_path() / ("lex-" + std::to_string(++sCount)))
    {
        std::filesystem::create_directories(mUserFolder);
        std::ofstream(mUserFolder / "correct.tlx") << corrections;
        spelling::SpellingEngine& engine = spelling::SpellingEngine::instance();
        engine.setMainLexPath(installedDictionaries);
        engine.setUserLexPath(mUserFolder.string());
    }
    ~EngineScene() { spelling::SpellingEngine::instance().setMainLexPath(""); }
    std::filesystem::path userFolder() const { return mUserFolder; }

private:
    static inline int sCount = 0;
    std::filesystem::path mUserFolder;
};

// Answers each spelling question in turn as a user would, recording the words asked about.
class SpellingUser : public wxModalDialogHook
{
public:
    struct Reply
    {
        int button;
        std::string replacement; // typed over the proposal when not empty
    };
    explicit SpellingUser(std::vector<Reply> replies) : mReplies(std::move(replies)) { Register(); }
    ~SpellingUser() override { Unregister(); }
    std::vector<std::string> asked;
    std::vector<std::string> proposals;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* question = dynamic_cast<SpellCheckDialog*>(dialog);
        if (question == nullptr || asked.size() >= mReplies.size())
            return wxID_CANCEL;
        const Reply& reply = mReplies[asked.size()];
        asked.push_back(question->getWord());
        proposals.push_back(question->getReplacement());
        if (!reply.replacement.empty())
            question->setReplacement(reply.replacement);
        return reply.button;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<Reply> mReplies;
};

TEST(spellCheckInfoTest, WordsAreLetterRunsWithInnerApostrophes)
{
    const std::vector<spelling::WordSpan> words = spelling::findWords("It's  a 2x4 'wall'.");
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const spelling::WordSpan& word : words)
        spans.emplace_back(word.start, word.length);
    EXPECT_EQ(spans, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 4}, {6, 1}, {9, 1}, {13, 4}}));
}

TEST(spellCheckInfoTest, CountsAddUp)
{
    spellCheckInfo total;
    spellCheckInfo one;
    one.wordsChecked = 12;
    one.wordsCorrected = 1;
    one.errorsDetected = 2;
    total += one;
    total += one;
    EXPECT_EQ(total.wordsChecked, 24u);
    EXPECT_EQ(total.wordsCorrected, 2u);
    EXPECT_EQ(total.errorsDetected, 4u);
}

TEST(spellCheckInfoTest, TotalsMessageListsCheckedErrorsCorrected)
{
    spellCheckInfo info;
    info.wordsChecked = 12;
    info.wordsCorrected = 1;
    info.errorsDetected = 2;
    EXPECT_EQ(spellCheckInfo::spellCheckInfoText(info),
              "The spelling check is complete.\n12 words checked.\n2 errors detected.\n1 words corrected.\n");
}

TEST(spellCheckInfoTest, CleanTextIsCountedAndLeftAlone)
{
    EngineScene scene;
    std::string text = "The kitchen wall faces the garden.";
    spellCheckInfo info;
    info.errorsDetected = 9;
    EXPECT_TRUE(spellCheckInfo::spellCheckString(nullptr, text, info));
    EXPECT_EQ(text, "The kitchen wall faces the garden.");
    EXPECT_EQ(info.wordsChecked, 6u);
    EXPECT_EQ(info.wordsCorrected, 0u);
    EXPECT_EQ(info.errorsDetected, 0u);
}

TEST(spellCheckInfoTest, MissingDictionariesAreReportedAndNothingIsChecked)
{
    messaging_test_support::RecordingScene messages;
    spelling::SpellingEngine::instance().setMainLexPath("/nonexistent/lexicon/");
    std::string text = "Teh wal";
    spellCheckInfo info;
    EXPECT_TRUE(spellCheckInfo::spellCheckString(nullptr, text, info));
    EXPECT_EQ(text, "Teh wal");
    EXPECT_EQ(info.wordsChecked, 0u);
    ASSERT_EQ(messages.shownIds(), (std::vector<long>{272032175}));
    EXPECT_NE(messages.shown()[0].mMessage.find("/nonexistent/lexicon/"), std::string::npos);
}

TEST(spellCheckInfoTest, DialogAnswersChangeIgnoreAndAddTheText)
{
    SKIP_WITHOUT_DISPLAY();
    EngineScene scene("recieve\treceive\n");
    SpellingUser user({{wxID_REPLACE, "kitchen"}, {wxID_IGNORE, ""}, {wxID_ADD, ""}, {wxID_IGNORE, ""}});
    std::string text = "We recieve the kitchn plans for the zqwall and the blorf zqwall.";
    spellCheckInfo info;
    EXPECT_TRUE(spellCheckInfo::spellCheckString(nullptr, text, info));
    // "recieve" is corrected without asking; an ignored word is asked about again where it appears again.
    EXPECT_EQ(user.asked, (std::vector<std::string>{"kitchn", "zqwall", "blorf", "zqwall"}));
    EXPECT_FALSE(user.proposals.front().empty());
    EXPECT_EQ(text, "We receive the kitchen plans for the zqwall and the blorf zqwall.");
    EXPECT_EQ(info.errorsDetected, 5u);
    EXPECT_EQ(info.wordsCorrected, 2u);
    EXPECT_EQ(info.wordsChecked, 12u);
    std::ifstream added(scene.userFolder() / "userdic.tlx");
    std::string word;
    std::getline(added, word);
    EXPECT_EQ(word, "blorf");
}

TEST(spellCheckInfoTest, CancelKeepsTheCorrectionsMadeSoFar)
{
    SKIP_WITHOUT_DISPLAY();
    EngineScene scene;
    SpellingUser user({{wxID_REPLACE, "roof"}, {wxID_CANCEL, ""}});
    std::string text = "The rooff and the zqflor.";
    spellCheckInfo info;
    EXPECT_FALSE(spellCheckInfo::spellCheckString(nullptr, text, info));
    EXPECT_EQ(text, "The roof and the zqflor.");
    EXPECT_EQ(info.wordsCorrected, 1u);
    EXPECT_EQ(info.errorsDetected, 2u);
}

} // namespace spell_check_info_test
