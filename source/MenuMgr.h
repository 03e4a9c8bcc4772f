#pragma once
// The menu manager: loads the menu bars of the program's menu resources once each and keeps them, so that the
// main frame can switch between them as windows come and go. Every item it builds shows the key label of its
// command and, when menu images are on, the command's toolbar image. It also keeps the recent plans of the
// File menu.

#include "ZKCommon/FileUtils/fileString.h"

#include <wx/image.h>
#include <wx/string.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

class wxMenu;
class wxMenuBar;
class wxMenuBarWrapper;
class wxMenuItem;
class MenuMgr;

// One menu resource: the menu bar loaded from the resource file as it stands (the native menu), and the menu
// bar built from it for the frame, made when first asked for.
class MenuResource
{
public:
    // Loads the resource of the kind; the native menu stays null for a kind without a resource.
    void load(int kind);
    bool isLoaded() const { return mNativeMenu != nullptr; }
    // The frame's menu bar of this resource, built once through the manager's items; null without a native menu.
    wxMenuBarWrapper* getMenuBar(MenuMgr& manager);
    // One menu of the frame built from a native menu, with the key labels and images of its commands.
    static wxMenu* buildMenu(MenuMgr& manager, const wxMenu& native);

private:
    std::unique_ptr<wxMenuBar> mNativeMenu;
    std::unique_ptr<wxMenuBarWrapper> mMenuBar;
};

class MenuMgr
{
public:
    // The menu kinds the frame installs.
    static constexpr int kInitMenu = 3;
    static constexpr int kMaterialMenu = 4;
    static constexpr int kToolbarMenu = 6;
    static constexpr int kContextMenu = 7;
    static constexpr int kMainMenu = 8;

    // Item kinds of appendItem.
    enum ItemKind { itemSeparator = -1, itemPlain = 0, itemCheck = 1 };

    // Commands whose images stand in for others: the check mark, the blank image and the image of "Select".
    static constexpr int kCheckImageCommand = 99;
    static constexpr int kBlankImageCommand = 100;

    MenuMgr();
    ~MenuMgr();
    MenuMgr(const MenuMgr&) = delete;
    MenuMgr& operator=(const MenuMgr&) = delete;

    // The resource of the kind, loaded on first use.
    MenuResource* getMenuResource(int kind);
    // The menu bar of the kind, loaded from the menu resources when first asked for; null when the kind has no
    // resource or the resource cannot be loaded. The manager keeps ownership.
    wxMenuBarWrapper* getMenuOfKind(int kind);
    // The pop-up menu number `index` of the context menus, or null.
    wxMenu* getContextMenu(int index);

    // Menus built from now on show command images (off until the preferences are loaded).
    void setShowMenuIcons(bool show) { mMenuImagesOn = show; }
    bool getShowMenuIcons() const { return mMenuImagesOn; }

    // ---- Items
    // Appends a separator (itemSeparator), a check item (itemCheck) or a plain item, the label with the command's
    // key label; nothing for a null menu.
    void appendItem(wxMenu* menu, int id, const wxString& text, const wxString& help, wxMenu* submenu, int kind);
    void appendCheckItem(wxMenu* menu, int id, const wxString& text, const wxString& help);
    // The same with the command's label as text.
    void appendCommandItem(wxMenu* menu, int id);
    void appendCommandCheckItem(wxMenu* menu, int id);
    // The text cut at its first tab, then a tab and the command's key label when it has one.
    static wxString labelWithKeys(const wxString& text, int id);
    // The 24-pixel image of a command ("btn<id>_24"); a command without one takes the blank image, kept under its
    // own id. "Select" takes the image of "Select Objects".
    wxImage getCommandImage(int id);
    // The command image in grey, lightened; empty without a command image.
    wxImage getDisabledCommandImage(int id);
    // Brings the key labels (and images) of every menu item up to date after the keys changed.
    void refreshKeyLabels();
    // Which item a typed mnemonic chooses in a menu: the position of the only matching item (flags 2, run it),
    // of the next match after the highlighted position (flags 3, select it; -1 for none highlighted), or -1
    // (flags 0) without a match.
    static int onMenuChar(const wxMenu& menu, int character, int highlighted, int& flags);
    // The position of the item in its menu, or -1.
    static int positionInMenu(const wxMenuItem& item);

    // ---- Recent plans: the File menu ends with the plans opened or saved most recently, newest first.
    // Commands of the recent entries: entry n (from 1) is command kFirstRecentPlan + n - 1.
    static constexpr int kFirstRecentPlan = 23501;
    static constexpr int kLastRecentPlan = 23600;
    // Puts the path (resolved by resolveRecentPlanPath; nothing when that is empty) at the front, without
    // duplicates and at most "File Menu Count" entries; rebuilds the File menu now when asked.
    void addRecentPlan(const fileString& path, bool rebuildNow);
    const std::deque<fileString>& getRecentPlans() const { return mRecentPlans; }
    // The path of the recent entry of a command; empty when there is none.
    fileString getRecentPlanPath(int command) const;
    // Rebuilds the recent items of the installed menu bar's File menu when the list changed.
    void updateRecentPlansMenu();
    void rebuildRecentPlansMenu();
    // Copies the list into the preference of recent plans before the preferences are stored.
    void storeRecentPlans() const;
    // Fills the list from the preference of recent plans, oldest first, dropping plans that no longer exist.
    void loadRecentPlans();

private:
    void setItemImages(wxMenuItem& item);
    void refreshItem(wxMenuItem& item);

    bool mMenuImagesOn = false;
    std::map<int, wxImage> mImageCache;
    std::deque<fileString> mRecentPlans;
    std::map<int, std::unique_ptr<MenuResource>> mMenuResources;
    bool mRecentMenuDirty = false;
};

// The resource name of a menu kind; empty for a kind without a resource.
std::string menuResourceName(int kind);

// The program's one menu manager, or null before start-up creates it and after shut-down.
MenuMgr* getMenuMgr();
void setMenuMgr(MenuMgr* manager);

// The file to open for a recent plan: the path when the file exists; else, for a plan or layout, its file of
// the older format with the same name when that exists; else empty.
fileString resolveRecentPlanPath(const fileString& path);

// Removes the separators at the start, after another separator and at the end of a menu.
void removeRedundantSeparators(wxMenu& menu);
