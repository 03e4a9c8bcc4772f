#pragma once
// Shared by the tests of the direction-and-length vectors and the space and view transforms: a recorder of
// the reports that come from given source paths, with internal errors displayed while it lives.

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace space_transform_test_support {

// Records the messages from one source path that the messaging system shows while it lives (each answered
// with its default button). Its clock moves an hour per message, so that a report repeated by a later
// test is never taken for a recent duplicate.
class ReportsFrom
{
public:
    explicit ReportsFrom(std::string sourcePath) : mSourcePath(std::move(sourcePath))
    {
        setDisplayInternalErrors(true);
        error::messagingHooks().currentTime = [] {
            static std::int64_t clock = 5'000'000'000;
            return clock += 3600;
        };
        error::messagingHooks().showSystemBox = [this](const error::MessageInformation& message) {
            if (message.mFile == mSourcePath)
                mMessages.push_back(message);
            return message.mLayout.getButton(0);
        };
    }
    ~ReportsFrom()
    {
        error::messagingHooks().showSystemBox = mSavedHooks.showSystemBox;
        error::messagingHooks().currentTime = mSavedHooks.currentTime;
        setDisplayInternalErrors(false);
    }
    ReportsFrom(const ReportsFrom&) = delete;
    ReportsFrom& operator=(const ReportsFrom&) = delete;

    std::vector<error::MessageInformation> const& all() const { return mMessages; }
    // The lines of the reports, in order.
    std::vector<int> lines() const
    {
        std::vector<int> found;
        for (const error::MessageInformation& message : mMessages)
            found.push_back(message.mLine);
        return found;
    }
    // True when the report at index holds text.
    bool says(std::size_t index, const std::string& text) const
    {
        return index < mMessages.size() && mMessages[index].mMessage.find(text) != std::string::npos;
    }

private:
    const error::MessagingHooks mSavedHooks = error::messagingHooks();
    static void setDisplayInternalErrors(bool display)
    {
        const error::MessagingSettings settings = error::getMessagingSettings();
        error::initializeMessagingSystem(settings.makeEventPair, settings.getParentWindow, settings.errorFolder,
                                         "Domiq", 10, 4, 0, 45, display);
    }

    std::string mSourcePath;
    std::vector<error::MessageInformation> mMessages;
};

} // namespace space_transform_test_support
