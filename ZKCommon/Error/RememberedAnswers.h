#pragma once
// Remembered answers: when the user ticks the remember check box of the message dialog, the next showing of
// the same message is answered at once with the stored answer. Messages of remember scope 2 keep their answer
// for the run; those of scope 3 keep it across runs in "Dialogs Suppressed.int" of the user's data folder,
// one line per answer: the message number, a space and the button's label ("&No"), then "\n".

#include "ZKCommon/Error/MessagingSystem.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace error {

// The answers of one remember scope. Mode 1 keeps nothing, mode 2 keeps answers while it lives, mode 3 also
// reads them from the file of `folder` at construction and writes them there at destruction.
class AnswerStore
{
public:
    static constexpr const char* fileName = "Dialogs Suppressed.int";

    AnswerStore(int mode, std::string folder);
    ~AnswerStore();
    AnswerStore(const AnswerStore&) = delete;
    AnswerStore& operator=(const AnswerStore&) = delete;

    // Keeps the answer unless the mode keeps nothing; an answer already kept for the same message stays.
    void remember(const MessageInformation& message, ButtonType answer);
    // The answer kept for the message (messages are the same by number; numbered -1 by file and line), else
    // ButtonNone.
    ButtonType find(const MessageInformation& message) const;
    void clear();

private:
    void load();
    void save() const;
    std::string filePath() const;

    int mMode;
    std::string mFolder;
    std::map<MessageInformation, ButtonType> mAnswers;
};

// The three answer stores of the messaging system (scope 2, scope 3, and every other scope), each made on
// first need, with their files in `folder`. The scope 3 store writes its file when this object is destroyed.
class RememberedAnswers
{
public:
    explicit RememberedAnswers(std::string folder);

    ButtonType find(int scope, const MessageInformation& message);
    void remember(int scope, const MessageInformation& message, ButtonType answer);
    // Forgets every answer of the three scopes (so an empty file is written at the end).
    void reset();

private:
    AnswerStore& storeFor(int scope);

    std::string mFolder;
    std::mutex mMutex;
    std::map<int, std::unique_ptr<AnswerStore>> mStores; // by mode
};

// The answers of the process, in the user's data folder; made on first use and written at exit.
RememberedAnswers& rememberedAnswers();

} // namespace error
