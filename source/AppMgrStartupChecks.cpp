// The product texts and the checks of the start-up.
#include "source/AppMgr.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/OpenGL/OpenGLInfo.h"
#include "ZKCommon/OpenGL/OpenGLVersion.h"

namespace AppMgrStartupChecks_detail {

constexpr unsigned productLineString = 10;
constexpr unsigned editionString = 11;
constexpr unsigned buildString = 8995;
constexpr const char* majorVersion = "10";
constexpr const char* minorVersion = "4";
constexpr const char* releaseNumber = "0";
constexpr const char* buildNumber = "45";
constexpr long softwareDriverMessage = 272032207;
constexpr long oldDriverMessage = 272032208;

void warnAboutDriver(long message, int line)
{
    error::MessagingSystem::control().notifyImmediately("AppMgr", line, error::informationAlwaysTrait, message,
                                                        error::okCancelLayout);
}

} // namespace AppMgrStartupChecks_detail

std::string applicationManager::getProductName(bool withVersion)
{
    using namespace AppMgrStartupChecks_detail;
    std::string name = StringUtils::loadString(productLineString);
    const std::string edition = StringUtils::loadString(editionString);
    if (edition.size() > 1)
        name += " " + edition;
    if (withVersion && std::string(majorVersion).size() > 1)
        name += std::string(" ") + majorVersion;
    return name;
}

std::string applicationManager::getTitleText() const
{
    return getProductName(true);
}

std::string applicationManager::getVersionText()
{
    using namespace AppMgrStartupChecks_detail;
    return std::string(majorVersion) + "." + minorVersion + "." + releaseNumber + "." + buildNumber;
}

std::string applicationManager::getBuildText()
{
    return StringUtils::loadString(AppMgrStartupChecks_detail::buildString) + getVersionText();
}

void applicationManager::checkOpenGLDrivers()
{
    const OpenGLInfo& info = OpenGLInfo::instance();
    checkOpenGLDrivers(info.vendor, info.version);
}

void applicationManager::checkOpenGLDrivers(const std::string& vendor, const std::string& version)
{
    using namespace AppMgrStartupChecks_detail;
    if (!vendor.empty() && vendor.find("Microsoft") != std::string::npos) {
        warnAboutDriver(softwareDriverMessage, 1257);
        return;
    }
    if (OpenGLVersionCore::parse(version.c_str()) < OpenGLVersionCore(2, 0))
        warnAboutDriver(oldDriverMessage, 1263);
}
