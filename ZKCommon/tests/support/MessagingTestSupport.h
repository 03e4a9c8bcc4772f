#pragma once
// Helpers of the messaging tests: a scene that records what the messaging system shows, logs and writes to
// the debugger output, with a clock the test moves; and a program folder of the test's own.

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/StringTable.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace messaging_test_support {

// Replaces the windows, the log, the clock and the debug sink while it lives; each window answers with its
// layout's default button (the first slot) unless `answer` is set.
class RecordingScene
{
public:
    RecordingScene() : mSavedHooks(error::messagingHooks())
    {
        static std::atomic<std::int64_t> nextStart{1700000000};
        mNow = nextStart += 1000; // far from the messages of earlier tests
        error::MessagingHooks& hooks = error::messagingHooks();
        hooks.currentTime = [this] { return mNow.load(); };
        hooks.showSystemBox = [this](const error::MessageInformation& message) { return record(message, false); };
        hooks.showDialog = [this](const error::MessageInformation& message) {
            return error::DialogAnswer{record(message, true), false};
        };
        hooks.appendToLog = [this](const std::string& text) {
            std::lock_guard<std::mutex> lock(mMutex);
            mLog.push_back(text);
        };
        mSavedSink = setDebugSink([this](const std::string& text) {
            std::lock_guard<std::mutex> lock(mMutex);
            mDebugOutput += text;
        });
    }

    ~RecordingScene()
    {
        error::messagingHooks() = mSavedHooks;
        setDebugSink(mSavedSink);
    }

    RecordingScene(const RecordingScene&) = delete;
    RecordingScene& operator=(const RecordingScene&) = delete;

    void advance(std::int64_t seconds) { mNow += seconds; }
    std::int64_t now() const { return mNow; }

    std::vector<error::MessageInformation> shown() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mShown;
    }
    std::vector<long> shownIds() const
    {
        std::vector<long> ids;
        for (const error::MessageInformation& message : shown())
            ids.push_back(message.mId);
        return ids;
    }
    std::vector<std::string> log() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLog;
    }
    std::string debugOutput() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mDebugOutput;
    }
    int dialogCount() const { return mDialogs; }

    // Runs while a window is up (after it was recorded).
    std::function<void(const error::MessageInformation&)> whileShown;
    // The answer of every window; the layout's first slot when ButtonNone.
    error::ButtonType answer = error::ButtonNone;

private:
    error::ButtonType record(const error::MessageInformation& message, bool dialog)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mShown.push_back(message);
        }
        if (dialog)
            ++mDialogs;
        if (whileShown)
            whileShown(message);
        return answer != error::ButtonNone ? answer : message.mLayout.getButton(0);
    }

    error::MessagingHooks mSavedHooks;
    DebugSink mSavedSink;
    std::atomic<std::int64_t> mNow{0};
    mutable std::mutex mMutex;
    std::vector<error::MessageInformation> mShown;
    std::vector<std::string> mLog;
    std::string mDebugOutput;
    std::atomic<int> mDialogs{0};
};

// A program folder of its own holding a string table with the given text, while it lives.
class OwnProgramFolder
{
public:
    explicit OwnProgramFolder(const std::string& stringTable)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "domiq-program-XXXXXX").string();
        mFolder = mkdtemp(pattern.data());
        std::ofstream(mFolder / "StringTable.txt", std::ios::binary) << stringTable;
        StringUtils::setProgramFolder(mFolder.string());
    }
    ~OwnProgramFolder()
    {
        StringUtils::setProgramFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    OwnProgramFolder(const OwnProgramFolder&) = delete;
    OwnProgramFolder& operator=(const OwnProgramFolder&) = delete;

    const std::filesystem::path& folder() const { return mFolder; }

private:
    std::filesystem::path mFolder;
};

} // namespace messaging_test_support
