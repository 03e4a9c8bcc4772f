// Asking the maker's update server for a newer build (an update) or a newer version (an upgrade).
#include "source/AppMgr.h"

#include "source/PreferenceRegistry.h"

#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/GeneralUtils/WebAccess.h"

#include <wx/utils.h>

#include <ctime>
#include <sstream>

namespace AppMgrUpdates_detail {

constexpr unsigned updateServerString = 6556;
constexpr unsigned redirectServiceString = 2257;
constexpr long updateQuestion = 272032255;
constexpr long upgradeQuestion = 272032281;
constexpr double secondsPerDay = 86400.0;
constexpr double daysBetweenUpgradeChecks = 7.0;
const error::MessageSeverityTrait updateQuestionTrait{"Question", error::KindQuestion, 1};

double daysSince(long long time)
{
    return static_cast<double>(static_cast<long long>(std::time(nullptr)) - time) / secondsPerDay;
}

PrefSet& preferenceSet()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
}

bool userWantsPage(const error::MessageSeverityTrait& trait, long question, int line)
{
    return error::MessagingSystem::control().notifyImmediately("AppMgr", line, trait, question, error::yesNoLayout) ==
           error::ButtonYes;
}

// Pages open in the web browser, never through a shell.
void openPage(const std::string& address)
{
    wxLaunchDefaultBrowser(wxString::FromUTF8(address));
}

} // namespace AppMgrUpdates_detail

std::string updateQueryAddress(bool upgrade)
{
    std::ostringstream address;
    address << StringUtils::loadString(AppMgrUpdates_detail::updateServerString)
            << (upgrade ? "/cgi-bin/upgrades?" : "/cgi-bin/updates?") << 10 << "+" << 258 << "+" << 0 << "+"
            << "Dec 14 2010";
    return address.str();
}

bool isAcceptableUpdateReply(const std::string& reply)
{
    std::string line = reply;
    if (line.ends_with("\r\n"))
        line.resize(line.size() - 2);
    else if (line.ends_with('\n'))
        line.pop_back();
    if (!line.starts_with("http:") && !line.starts_with("https:"))
        return false;
    for (unsigned char c : line)
        if (c <= ' ' || c == 0x7F)
            return false;
    return true;
}

bool isUpdateCheckDue()
{
    using namespace AppMgrUpdates_detail;
    const long frequency = preferenceSet().getValue<long>(prefCheckForUpdatesFrequency);
    if (frequency <= 0)
        return false;
    long long& lastCheck = preferenceSet().getValue<long long>(prefLastCheckForUpdatesDate);
    if (!(static_cast<double>(frequency) < daysSince(lastCheck)))
        return false;
    lastCheck = static_cast<long long>(std::time(nullptr));
    return true;
}

std::string applicationManager::queryUpdateServer(bool quiet, bool upgrade)
{
    const IdleCheckOff idleCheckOff;
    httpProtocol http;
    if (!http.connect(false, quiet))
        return {};
    std::string reply;
    if (!http.browseURL(updateQueryAddress(upgrade), reply, quiet) || !isAcceptableUpdateReply(reply))
        return {};
    return reply.substr(0, reply.find_first_of("\r\n"));
}

void applicationManager::checkForUpdates()
{
    if (!isUpdateCheckDue())
        return;
    const std::string page = queryUpdateServer(true, false);
    if (page.empty() || !AppMgrUpdates_detail::userWantsPage(AppMgrUpdates_detail::updateQuestionTrait, AppMgrUpdates_detail::updateQuestion, 2805))
        return;
    AppMgrUpdates_detail::openPage(page);
    std::exit(0);
}

void applicationManager::checkForUpgrades()
{
    using namespace AppMgrUpdates_detail;
    if (!(daysSince(preferenceSet().getValue<long long>(prefLastCheckForUpgradesDate)) > daysBetweenUpgradeChecks))
        return;
    const std::string page = queryUpdateServer(true, true);
    if (!page.empty() && userWantsPage(error::questionAlwaysTrait, upgradeQuestion, 2823))
        openPage(page);
}

bool applicationManager::downloadUpdates(bool quiet)
{
    const IdleCheckOff idleCheckOff;
    const std::string page = queryUpdateServer(quiet, false);
    if (page.empty())
        return false;
    AppMgrUpdates_detail::openPage(page);
    return true;
}

std::string applicationManager::getRedirectURL(const std::string& text)
{
    return StringUtils::loadString(AppMgrUpdates_detail::redirectServiceString) + text;
}
