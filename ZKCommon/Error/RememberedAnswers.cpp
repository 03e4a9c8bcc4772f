#include "ZKCommon/Error/RememberedAnswers.h"

#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/FileOperations.h"

#include <cstdlib>
#include <fstream>

namespace remembered_answers_detail {

constexpr int keepNothing = 1;
constexpr int keepForRun = 2;
constexpr int keepAcrossRuns = 3;

// The key under which an answer read from the file is kept: only the number counts.
error::MessageInformation keyMessage(long id)
{
    return error::MessageInformation(std::string(), 0, error::informationAlwaysTrait, id, std::string(),
                                     error::okLayout, std::string());
}

int modeForScope(int scope)
{
    return scope == error::RememberSession || scope == error::RememberAlways ? scope : keepNothing;
}

std::mutex processAnswersMutex;
error::RememberedAnswers* processAnswers = nullptr;

// Writes the answers of the process at exit. A use during the rest of the exit processing makes them again.
void releaseProcessAnswers()
{
    std::lock_guard<std::mutex> lock(processAnswersMutex);
    delete processAnswers;
    processAnswers = nullptr;
}

} // namespace remembered_answers_detail

namespace error {

AnswerStore::AnswerStore(int mode, std::string folder) : mMode(mode), mFolder(std::move(folder))
{
    if (mMode == remembered_answers_detail::keepAcrossRuns)
        load();
}

AnswerStore::~AnswerStore()
{
    if (mMode == remembered_answers_detail::keepAcrossRuns)
        save();
}

void AnswerStore::remember(const MessageInformation& message, ButtonType answer)
{
    if (mMode != remembered_answers_detail::keepNothing)
        mAnswers.emplace(message, answer);
}

ButtonType AnswerStore::find(const MessageInformation& message) const
{
    const auto found = mAnswers.find(message);
    return found == mAnswers.end() ? ButtonNone : found->second;
}

void AnswerStore::clear()
{
    mAnswers.clear();
}

std::string AnswerStore::filePath() const
{
    return mFolder + fileName;
}

// Reads pairs of number and label. The end of the file is tested after each pair is read, so a last line
// without a line end is not taken; a label that names no button skips its line; a number that cannot be
// read ends the reading.
void AnswerStore::load()
{
    std::ifstream in(filePath());
    long id = 0;
    std::string label;
    in >> id >> label;
    while (!in.eof() && !in.fail()) {
        const ButtonType answer = getButtonFromLabel(label);
        if (answer != ButtonNone)
            mAnswers.emplace(remembered_answers_detail::keyMessage(id), answer);
        in >> id >> label;
    }
}

void AnswerStore::save() const
{
    if (!fileExists(mFolder))
        createDirectory(mFolder);
    std::ofstream out(filePath(), std::ios::binary | std::ios::trunc);
    for (const auto& [message, answer] : mAnswers)
        out << message.mId << ' ' << getButtonLabel(answer) << '\n';
}

RememberedAnswers::RememberedAnswers(std::string folder) : mFolder(std::move(folder))
{
}

ButtonType RememberedAnswers::find(int scope, const MessageInformation& message)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return storeFor(scope).find(message);
}

void RememberedAnswers::remember(int scope, const MessageInformation& message, ButtonType answer)
{
    std::lock_guard<std::mutex> lock(mMutex);
    storeFor(scope).remember(message, answer);
}

void RememberedAnswers::reset()
{
    std::lock_guard<std::mutex> lock(mMutex);
    for (const int mode : {remembered_answers_detail::keepNothing, remembered_answers_detail::keepForRun,
                           remembered_answers_detail::keepAcrossRuns})
        storeFor(mode).clear();
}

AnswerStore& RememberedAnswers::storeFor(int scope)
{
    const int mode = remembered_answers_detail::modeForScope(scope);
    std::unique_ptr<AnswerStore>& store = mStores[mode];
    if (!store)
        store = std::make_unique<AnswerStore>(mode, mFolder);
    return *store;
}

RememberedAnswers& rememberedAnswers()
{
    std::lock_guard<std::mutex> lock(remembered_answers_detail::processAnswersMutex);
    if (!remembered_answers_detail::processAnswers) {
        remembered_answers_detail::processAnswers = new RememberedAnswers(getUserDataFolder());
        std::atexit(remembered_answers_detail::releaseProcessAnswers);
    }
    return *remembered_answers_detail::processAnswers;
}

} // namespace error
