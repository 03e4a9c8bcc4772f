#pragma once
// The menu manager: loads the menu bars of the program's menu resources once each and keeps them, so that the
// main frame can switch between them as windows come and go.

#include <map>
#include <memory>
#include <string>

class wxMenuBar;
class wxMenuBarWrapper;

class MenuMgr
{
public:
    // The menu kinds the frame installs.
    static constexpr int kInitMenu = 3;
    static constexpr int kMaterialMenu = 4;
    static constexpr int kContextMenu = 7;
    static constexpr int kMainMenu = 8;

    MenuMgr();
    ~MenuMgr();
    MenuMgr(const MenuMgr&) = delete;
    MenuMgr& operator=(const MenuMgr&) = delete;

    // The resource name of a menu kind; empty for a kind without a resource.
    static std::string getResourceName(int kind);
    // The menu bar of the kind, loaded from the menu resources when first asked for; null when the kind has no
    // resource or the resource cannot be loaded. The manager keeps ownership.
    wxMenuBarWrapper* getMenuOfKind(int kind);

private:
    std::map<int, std::unique_ptr<wxMenuBarWrapper>> mMenuBars;
};

// The program's one menu manager, or null before start-up creates it and after shut-down.
MenuMgr* getMenuMgr();
void setMenuMgr(MenuMgr* manager);
