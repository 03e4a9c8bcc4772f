// The texts of commands: their help lines, menu labels and key labels, and the images of the program.
#include "source/AppMgr.h"

#include "source/Accelerators.h"
#include "source/FrameWind.h"
#include "source/HelpManager.h"
#include "source/MenuBarWrapper.h"
#include "source/MenuMgr.h"
#include "source/ToolControlTable.h"

#include "ZKCommon/GeneralUtils/ResourceLoaders.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <array>

namespace AppMgrCommandTexts_detail {

constexpr int firstRecentPlan = 23501;
constexpr int lastRecentPlan = 23600;
constexpr int firstWindowEntry = 4100;
constexpr int lastWindowEntry = 4599;
constexpr int toolbarSetHelpString = 2112;
constexpr int libraryItemHelpString = 23000;
constexpr int largestCommand = 32767;
constexpr unsigned labelWordString = 6260; // "label"

// The string-table entry holding a command's help line.
int helpStringOf(int id)
{
    if (isToolbarSetCommand(id))
        return toolbarSetHelpString;
    if (id >= firstRecentPlan && id <= lastRecentPlan)
        return firstRecentPlan;
    if (id >= firstWindowEntry && id <= lastWindowEntry)
        return firstWindowEntry;
    if (isLibraryItemCommand(id))
        return libraryItemHelpString;
    return id;
}

void eraseAll(std::string& text, const std::string& part)
{
    for (std::size_t found = text.find(part); found != std::string::npos; found = text.find(part))
        text.erase(found, part.size());
}

// What the status bar shows now, so that repeating it changes nothing.
struct ShownHelp
{
    int id = -1;
    bool withLabel = false;
};

ShownHelp& shownHelp()
{
    static ShownHelp shown;
    return shown;
}

} // namespace AppMgrCommandTexts_detail

bool applicationManager::getCommandHelpString(int id, std::string& text)
{
    text.clear();
    if (id < 1 || id > AppMgrCommandTexts_detail::largestCommand)
        return false;
    text = StringUtils::loadString(static_cast<unsigned>(AppMgrCommandTexts_detail::helpStringOf(id)));
    return !text.empty();
}

std::string applicationManager::getCommandLabel(int id, bool swap)
{
    MenuMgr* const menus = getMenuMgr();
    wxMenuBarWrapper* const labels = menus != nullptr ? menus->getMenuOfKind(MenuMgr::kToolbarMenu) : nullptr;
    wxMenuBarWrapper* const main = menus != nullptr ? menus->getMenuOfKind(MenuMgr::kMainMenu) : nullptr;
    if (labels == nullptr || main == nullptr)
        return "error";
    const std::array<wxMenuBarWrapper*, 2> order = swap ? std::array{main, labels} : std::array{labels, main};
    for (wxMenuBarWrapper* bar : order)
        if (wxMenuItem* const item = bar->findItem(id))
            return item->GetItemLabel().utf8_string();
    return {};
}

std::string applicationManager::getCommandLabelPlain(int id, bool swap, bool cut)
{
    std::string label = getCommandLabel(id, swap);
    AppMgrCommandTexts_detail::eraseAll(label, "&");
    AppMgrCommandTexts_detail::eraseAll(label, "...");
    const std::size_t tab = label.find('\t');
    if (tab == std::string::npos)
        return label;
    if (cut)
        return label.substr(0, tab);
    return label.replace(tab, 1, " (") + ")";
}

std::string applicationManager::getCommandKeyLabel(int id)
{
    return getAcceleratorTables().getKeyLabel(id);
}

void applicationManager::showCommandHelp(int id, int helpContext, bool withLabel)
{
    using namespace AppMgrCommandTexts_detail;
    ShownHelp& shown = shownHelp();
    if (gFrameWindow != nullptr && (id == 0 || id != shown.id || withLabel != shown.withLabel)) {
        std::string text;
        getCommandHelpString(id, text);
        text = text.substr(0, 255);
        if (withLabel)
            text += " " + StringUtils::loadString(labelWordString);
        setStatusText(text);
        shown = {id, withLabel};
    }
    if (gFrameWindow == nullptr || !gFrameWindow->IsIconized())
        HelpManager::instance().setCommandHelpContext(helpContext);
}

wxBitmap applicationManager::loadImage(const std::string& name)
{
    const wxFileName file(wxString::FromUTF8(StringUtils::getProgramFolder() + "bitmaps/"), wxString::FromUTF8(name),
                          "png");
    if (file.FileExists()) {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        wxImage image;
        if (image.LoadFile(file.GetFullPath(), wxBITMAP_TYPE_PNG))
            return wxBitmap(image);
    }
    return loadCommonBitmapResource(name, false);
}
