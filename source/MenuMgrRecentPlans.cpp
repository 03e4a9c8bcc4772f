// The recent plans of the menu manager: the list, its File menu items and its preference.
#include "source/MenuMgr.h"

#include "source/FrameWind.h"
#include "source/MenuBarWrapper.h"
#include "source/PreferenceRegistry.h"
#include "source/RecentFileList.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/filename.h>

#include <algorithm>

namespace MenuMgrRecentPlans_detail {

constexpr unsigned fileMenuTitleString = 8953; // "&File"
constexpr long largestRecentPlanCount = 100;

// The older-format file of a plan or a layout ("house.plan" -> "house.pl1"), or empty for other files.
fileString olderFormatPath(const fileString& path)
{
    wxFileName name(wxString::FromUTF8(path));
    const wxString extension = name.GetExt().Lower();
    if (extension == "plan")
        name.SetExt("pl1");
    else if (extension == "layout")
        name.SetExt("la1");
    else
        return {};
    return name.GetFullPath().utf8_string();
}

bool fileExists(const fileString& path)
{
    return !path.empty() && wxFileName::FileExists(wxString::FromUTF8(path));
}

// "&<n> <path>", with every "&" of the path doubled so that the menu shows it as it is.
wxString recentPlanLabel(std::size_t number, const fileString& path)
{
    wxString escaped = wxString::FromUTF8(path);
    escaped.Replace("&", "&&");
    return wxString::Format("&%zu ", number) + escaped;
}

long recentPlanCount()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<long>(prefFileMenuCount);
}

} // namespace MenuMgrRecentPlans_detail

fileString resolveRecentPlanPath(const fileString& path)
{
    using namespace MenuMgrRecentPlans_detail;
    if (fileExists(path))
        return path;
    const fileString older = olderFormatPath(path);
    return fileExists(older) ? older : fileString();
}

void MenuMgr::addRecentPlan(const fileString& path, bool rebuildNow)
{
    mRecentMenuDirty = true;
    const fileString resolved = resolveRecentPlanPath(path);
    if (resolved.empty())
        return;
    const long count = std::clamp(MenuMgrRecentPlans_detail::recentPlanCount(), 0L,
                                  MenuMgrRecentPlans_detail::largestRecentPlanCount);
    std::erase(mRecentPlans, resolved);
    if (count == 0)
        mRecentPlans.clear();
    while (count > 0 && mRecentPlans.size() >= static_cast<std::size_t>(count))
        mRecentPlans.pop_back();
    mRecentPlans.push_front(resolved);
    if (rebuildNow)
        updateRecentPlansMenu();
}

fileString MenuMgr::getRecentPlanPath(int command) const
{
    const int index = command - kFirstRecentPlan;
    if (index < 0 || command > kLastRecentPlan || static_cast<std::size_t>(index) >= mRecentPlans.size())
        return {};
    return mRecentPlans[static_cast<std::size_t>(index)];
}

void MenuMgr::rebuildRecentPlansMenu()
{
    mRecentMenuDirty = true;
    updateRecentPlansMenu();
}

void MenuMgr::updateRecentPlansMenu()
{
    using namespace MenuMgrRecentPlans_detail;
    wxMenuBarWrapper* const bar = gFrameWindow != nullptr ? gFrameWindow->getMenuBarWrapper() : nullptr;
    if (!mRecentMenuDirty || bar == nullptr)
        return;
    const int position = bar->FindMenu(StringUtils::loadString(fileMenuTitleString));
    if (position == wxNOT_FOUND)
        return;
    wxMenu* const fileMenu = bar->GetMenu(static_cast<size_t>(position));
    if (fileMenu == nullptr) {
        error::assertionFailed("MenuMgr", 497, "fileMenu != NULL");
        return;
    }
    for (int command = kFirstRecentPlan; command <= kLastRecentPlan; ++command)
        if (fileMenu->FindChildItem(command) != nullptr)
            fileMenu->Destroy(command);
    const size_t itemCount = fileMenu->GetMenuItemCount();
    if (itemCount == 0 || !fileMenu->FindItemByPosition(itemCount - 1)->IsSeparator())
        fileMenu->AppendSeparator();
    for (std::size_t index = 0; index < mRecentPlans.size(); ++index)
        appendItem(fileMenu, kFirstRecentPlan + static_cast<int>(index), recentPlanLabel(index + 1, mRecentPlans[index]),
                   wxEmptyString, nullptr, itemPlain);
    mRecentMenuDirty = false;
}

void MenuMgr::storeRecentPlans() const
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    const long count = MenuMgrRecentPlans_detail::recentPlanCount();
    std::vector<fileString>& stored = prefs.getValue<RecentFileList>(prefRecentFileList).paths;
    stored.clear();
    for (std::size_t index = 0; index < mRecentPlans.size() && static_cast<long>(index) < count; ++index)
        stored.push_back(mRecentPlans[index]);
}

void MenuMgr::loadRecentPlans()
{
    const std::vector<fileString> stored = PreferenceEngine::getThePrefs()
                                               .getAllPreferencesDeprecated()
                                               .getValue<RecentFileList>(prefRecentFileList)
                                               .paths;
    for (auto path = stored.rbegin(); path != stored.rend(); ++path)
        addRecentPlan(*path, false);
}
