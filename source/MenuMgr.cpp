#include "source/MenuMgr.h"

#include "source/MenuBarWrapper.h"

#include "ZKCommon/GeneralUtils/StringTable.h"

#include <wx/filename.h>
#include <wx/xrc/xmlres.h>

#include <vector>

namespace MenuMgr_detail {

MenuMgr* gMenuMgr = nullptr;

// Loads the menu resource file beside the program once per process.
bool loadMenuResources()
{
    static const bool loaded = [] {
        wxXmlResource::Get()->InitAllHandlers();
        wxFileName const file(wxString::FromUTF8(StringUtils::getProgramFolder()), "Menus.xrc");
        return wxXmlResource::Get()->Load(file.GetFullPath());
    }();
    return loaded;
}

// Moves the menus of a loaded menu bar into a wrapper of the same menus and titles.
std::unique_ptr<wxMenuBarWrapper> wrapMenuBar(std::unique_ptr<wxMenuBar> loaded)
{
    std::vector<wxMenu*> menus;
    std::vector<wxString> titles;
    while (loaded->GetMenuCount() > 0) {
        titles.push_back(loaded->GetMenuLabel(0));
        menus.push_back(loaded->Remove(0));
    }
    return std::make_unique<wxMenuBarWrapper>(menus.size(), menus.data(), titles.data());
}

} // namespace MenuMgr_detail

MenuMgr* getMenuMgr()
{
    return MenuMgr_detail::gMenuMgr;
}

void setMenuMgr(MenuMgr* manager)
{
    MenuMgr_detail::gMenuMgr = manager;
}

MenuMgr::MenuMgr() = default;

MenuMgr::~MenuMgr() = default;

std::string MenuMgr::getResourceName(int kind)
{
    switch (kind) {
    case 3:
        return "TrelmInitMenu";
    case 4:
        return "TrelmMaterialMenu";
    case 5:
        return "TrelmRaytraceMenu";
    case 6:
        return "TrelmToolbarMenu";
    case 7:
        return "TrelmContextMenu";
    case 8:
        return "TrelmMainMenu";
    default:
        return {};
    }
}

wxMenuBarWrapper* MenuMgr::getMenuOfKind(int kind)
{
    auto const found = mMenuBars.find(kind);
    if (found != mMenuBars.end())
        return found->second.get();
    std::string const name = getResourceName(kind);
    if (name.empty() || !MenuMgr_detail::loadMenuResources())
        return nullptr;
    std::unique_ptr<wxMenuBar> loaded(wxXmlResource::Get()->LoadMenuBar(wxString::FromUTF8(name)));
    if (!loaded)
        return nullptr;
    auto& stored = mMenuBars[kind];
    stored = MenuMgr_detail::wrapMenuBar(std::move(loaded));
    return stored.get();
}
