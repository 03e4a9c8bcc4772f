#pragma once
// Helpers of the settings-store and preference tests: reports of internal errors made visible, key paths of
// their own for each test, and the raw bytes of stored values.

#include "MessagingTestSupport.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Preferences/SettingsStore.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace preferences_test_support {

// Records what the messaging system shows while it lives, with internal errors displayed (as warning
// 272000001 naming the internal number).
class ReportScene
{
public:
    ReportScene() : mSaved(error::getMessagingSettings())
    {
        initialize(true);
        // Every report a few seconds after the one before, so that none is dropped as a repetition.
        error::messagingHooks().currentTime = [this] {
            mScene.advance(5);
            return mScene.now();
        };
    }
    ~ReportScene() { initialize(mSaved.displayInternalErrors); }
    ReportScene(const ReportScene&) = delete;
    ReportScene& operator=(const ReportScene&) = delete;

    std::vector<long> ids() const { return mScene.shownIds(); }

    // How many reports of internal error `number` were shown.
    long internalErrors(long number) const
    {
        const std::vector<error::MessageInformation> shown = mScene.shown();
        return std::count_if(shown.begin(), shown.end(), [number](const error::MessageInformation& message) {
            return message.mId == 272000001 && message.mMessage.find(std::to_string(number)) != std::string::npos;
        });
    }

    std::vector<std::string> messagesOf(long id) const
    {
        std::vector<std::string> texts;
        for (const error::MessageInformation& message : mScene.shown())
            if (message.mId == id)
                texts.push_back(message.mMessage);
        return texts;
    }

private:
    void initialize(bool display)
    {
        error::initializeMessagingSystem(mSaved.makeEventPair, mSaved.getParentWindow, mSaved.errorFolder, "Domiq",
                                         10, 4, 0, 45, display);
    }

    const error::MessagingSettings mSaved;
    messaging_test_support::RecordingScene mScene;
};

// A key path that no other test uses: Software, Maker, <test name>, 10.
inline std::vector<std::string> uniqueKeyPath(const std::string& product)
{
    static int counter = 0;
    return {"Software", "Maker", product + std::to_string(++counter), "10"};
}

// The key at `path` under the current user's root (made when missing).
inline std::unique_ptr<SettingsKey> openKey(const std::vector<std::string>& path)
{
    std::unique_ptr<SettingsKey> key = SettingsKey::openUserRoot();
    for (const std::string& name : path)
        key = key->createSubKey(name);
    return key;
}

inline std::optional<std::vector<std::uint8_t>> storedBytes(const std::vector<std::string>& path,
                                                            const std::string& valueName)
{
    std::vector<std::uint8_t> bytes(20000);
    const std::optional<unsigned> length =
        openKey(path)->readBinary(valueName, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (!length)
        return std::nullopt;
    bytes.resize(*length);
    return bytes;
}

inline void storeBytes(const std::vector<std::string>& path, const std::string& valueName,
                       const std::vector<std::uint8_t>& bytes)
{
    openKey(path)->writeBinary(valueName, bytes.data(), static_cast<unsigned>(bytes.size()));
}

} // namespace preferences_test_support
