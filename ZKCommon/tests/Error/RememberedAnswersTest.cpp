#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Error/RememberedAnswers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace remembered_answers_test {

using namespace error;

constexpr long question = 272060001;

MessageInformation messageNumbered(long id, const std::string& file = "any", int line = 1)
{
    return MessageInformation(file, line, questionAlwaysTrait, id, "Keep it?", yesNoLayout, std::string());
}

class RememberedAnswersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mFolder = (std::filesystem::temp_directory_path() / "remembered-answers" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())
                      .string() +
                  "/";
        std::filesystem::remove_all(mFolder);
    }

    std::string filePath() const { return mFolder + AnswerStore::fileName; }

    std::string fileText() const
    {
        std::ifstream in(filePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void writeFile(const std::string& text) const
    {
        std::filesystem::create_directories(mFolder);
        std::ofstream(filePath(), std::ios::binary) << text;
    }

    std::string mFolder;
};

TEST_F(RememberedAnswersTest, AnswersKeptAcrossRunsGoToTheFileAndComeBack)
{
    {
        AnswerStore firstRun(RememberAlways, mFolder);
        firstRun.remember(messageNumbered(question), ButtonNo);
        firstRun.remember(messageNumbered(question), ButtonYes); // the first answer stays
        firstRun.remember(messageNumbered(-7), ButtonOK);
    }
    EXPECT_EQ(fileText(), "-7 &OK\n272060001 &No\n");
    AnswerStore nextRun(RememberAlways, mFolder);
    EXPECT_EQ(nextRun.find(messageNumbered(question, "elsewhere", 99)), ButtonNo);
}

TEST_F(RememberedAnswersTest, UnknownLabelsAreSkippedAndAnUnfinishedLastLineIsLost)
{
    writeFile("5 &Yes\n6 Maybe\n7 &No\n8 &OK");
    AnswerStore store(RememberAlways, mFolder);
    EXPECT_EQ(store.find(messageNumbered(5)), ButtonYes);
    EXPECT_EQ(store.find(messageNumbered(6)), ButtonNone);
    EXPECT_EQ(store.find(messageNumbered(7)), ButtonNo);
    EXPECT_EQ(store.find(messageNumbered(8)), ButtonNone);
}

TEST_F(RememberedAnswersTest, ScopesKeepAnswersForTheRunOrNotAtAll)
{
    {
        RememberedAnswers answers(mFolder);
        answers.remember(RememberNever, messageNumbered(question), ButtonYes);
        answers.remember(RememberSession, messageNumbered(question + 1), ButtonYes);
        EXPECT_EQ(answers.find(RememberNever, messageNumbered(question)), ButtonNone);
        EXPECT_EQ(answers.find(RememberSession, messageNumbered(question + 1)), ButtonYes);
        EXPECT_EQ(answers.find(RememberAlways, messageNumbered(question + 1)), ButtonNone);
        EXPECT_EQ(answers.find(7, messageNumbered(question)), ButtonNone); // other scopes keep nothing
    }
    EXPECT_EQ(fileText(), "");
}

// The messaging system with the remembered answers of one run of the program, and a dialog that answers No
// with the remember box ticked.
class ProgramRun
{
public:
    explicit ProgramRun(const std::string& folder) : mAnswers(std::make_unique<RememberedAnswers>(folder))
    {
        MessagingHooks& hooks = messagingHooks();
        hooks.findRememberedAnswer = [this](int scope, const MessageInformation& message) {
            return mAnswers->find(scope, message);
        };
        hooks.rememberAnswer = [this](int scope, const MessageInformation& message, ButtonType answer) {
            mAnswers->remember(scope, message, answer);
        };
        hooks.forgetRememberedAnswers = [this] { mAnswers->reset(); };
        hooks.showDialog = [this](const MessageInformation&) {
            ++mDialogs;
            return DialogAnswer{ButtonNo, true};
        };
    }

    ButtonType ask(long id)
    {
        return MessagingSystem::control().notifyImmediately(__FILE__, __LINE__, questionAlwaysTrait, id,
                                                            yesNoLayout);
    }

    // The program ends: the answers kept across runs are written.
    void end() { mAnswers.reset(); }

    int dialogs() const { return mDialogs; }

private:
    messaging_test_support::RecordingScene mScene;
    LocalBehavioralChange mDialogBehavior{BehaviorDialog};
    std::unique_ptr<RememberedAnswers> mAnswers;
    int mDialogs = 0;
};

TEST_F(RememberedAnswersTest, QuestionAnsweredNoWithTheBoxTickedIsAnsweredNoInTheNextRun)
{
    {
        ProgramRun first(mFolder);
        EXPECT_EQ(first.ask(question), ButtonNo);
        EXPECT_EQ(first.ask(question), ButtonNo);
        EXPECT_EQ(first.dialogs(), 1);
        first.end();
    }
    EXPECT_EQ(fileText(), "272060001 &No\n");
    ProgramRun next(mFolder);
    EXPECT_EQ(next.ask(question), ButtonNo);
    EXPECT_EQ(next.dialogs(), 0);
}

TEST_F(RememberedAnswersTest, ResetLeavesAnEmptyFileAtTheEnd)
{
    writeFile("272060002 &Yes\n");
    ProgramRun run(mFolder);
    EXPECT_EQ(run.ask(question), ButtonNo);
    MessagingSystem::control().resetSuppressedMessages();
    EXPECT_EQ(run.ask(question), ButtonNo);
    EXPECT_EQ(run.dialogs(), 2);
    MessagingSystem::control().resetSuppressedMessages();
    run.end();
    EXPECT_EQ(fileText(), "");
}

TEST(RememberedAnswersProcessDeathTest, AnswersOfTheProcessAreWrittenAtExit)
{
    const std::string path = getUserDataFolder() + AnswerStore::fileName;
    EXPECT_EXIT(
        {
            rememberedAnswers().remember(RememberAlways, messageNumbered(question + 5), ButtonYes);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("272060006 &Yes\n"), std::string::npos) << text;
}

} // namespace remembered_answers_test
