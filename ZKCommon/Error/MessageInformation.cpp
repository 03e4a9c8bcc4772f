#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <boost/format.hpp>

#include <ctime>
#include <tuple>

namespace message_information_detail {

constexpr std::size_t wrapWidth = 80;
constexpr std::size_t wrapExtra = 1;
constexpr unsigned int buildLabelString = 8995; // "Build: "

std::int64_t now()
{
    const auto& currentTime = error::messagingHooks().currentTime;
    return currentTime ? currentTime() : static_cast<std::int64_t>(std::time(nullptr));
}

std::string crashDumpPath()
{
    const auto& writeCrashDump = error::messagingHooks().writeCrashDump;
    return writeCrashDump ? writeCrashDump(nullptr) : std::string();
}

} // namespace message_information_detail

namespace error {

MessageInformation::MessageInformation() : mSeverity(errorTrait), mLayout(okLayout)
{
}

MessageInformation::MessageInformation(const std::string& file, int line, const MessageSeverityTrait& severity,
                                       long id, const std::string& message, const ButtonLayout& layout,
                                       const std::string& details)
    : mFile(file), mLine(line), mSeverity(severity), mId(id),
      mMessage(StringUtils::wrapText(message, message_information_detail::wrapWidth,
                                     message_information_detail::wrapExtra)),
      mLayout(layout), mDetails(details), mTime(message_information_detail::now())
{
    if (mSeverity.kind == KindInternalError && mDetails.empty())
        mDetails = message_information_detail::crashDumpPath();
}

std::string MessageInformation::getReportText() const
{
    boost::format report("%3%(%4%): %1% #%5%\n\"%2%\"\n%6%\n%7%%8%\n");
    report % mSeverity.title % mMessage % mFile % mLine % mId % StringUtils::getTimeString(mTime) %
        StringUtils::loadString(message_information_detail::buildLabelString) %
        getMessagingSettings().fullVersion;
    return report.str();
}

bool MessageInformation::isSameMessage(const MessageInformation& other) const
{
    return std::tie(mSeverity.kind, mSeverity.title, mSeverity.rememberScope, mId, mFile, mLine, mMessage) ==
           std::tie(other.mSeverity.kind, other.mSeverity.title, other.mSeverity.rememberScope, other.mId,
                    other.mFile, other.mLine, other.mMessage);
}

bool MessageInformation::operator<(const MessageInformation& other) const
{
    if (mId != other.mId)
        return mId < other.mId;
    if (mId != -1)
        return false;
    return std::tie(mFile, mLine) < std::tie(other.mFile, other.mLine);
}

} // namespace error
