#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/EventPair.h"

#include <boost/format.hpp>

namespace messaging_settings_detail {

error::MessagingSettings makeDefaultSettings()
{
    error::MessagingSettings settings;
    settings.makeEventPair = [] { return std::unique_ptr<EventPair>(); };
    settings.getParentWindow = []() -> wxWindow* { return nullptr; };
    return settings;
}

error::MessagingSettings& settings()
{
    // Never destroyed: the settings outlive every report, including those made during the exit processing.
    static error::MessagingSettings* const theSettings = new error::MessagingSettings(makeDefaultSettings());
    return *theSettings;
}

} // namespace messaging_settings_detail

namespace error {

const MessagingSettings& getMessagingSettings()
{
    return messaging_settings_detail::settings();
}

void initializeMessagingSystem(const EventPairMaker& makeEventPair, const ParentWindowGetter& getParentWindow,
                               const std::string& errorFolder, const std::string& productName, unsigned major,
                               unsigned minor, unsigned release, unsigned build, bool displayInternalErrors)
{
    MessagingSettings& settings = messaging_settings_detail::settings();
    settings.makeEventPair = makeEventPair;
    settings.getParentWindow = getParentWindow;
    settings.errorFolder = errorFolder;
    settings.displayInternalErrors = displayInternalErrors;
    settings.shortVersion = (boost::format("%1%.%2%") % major % minor).str();
    settings.fullVersion = (boost::format("%1%.%2%.%3%.%4%") % major % minor % release % build).str();
    const auto& initProductInfo = messagingHooks().initProductInfo;
    if (initProductInfo)
        initProductInfo(productName, major, minor, release, build);
}

} // namespace error
