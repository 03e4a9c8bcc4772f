#include "source/MenuMgr.h"

#include "source/AppMgr.h"
#include "source/Hotkeys.h"
#include "source/MenuBarWrapper.h"

#include "ZKCommon/GeneralUtils/StringTable.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/xrc/xmlres.h>

#include <cctype>
#include <set>
#include <vector>

namespace MenuMgr_detail {

MenuMgr* gMenuMgr = nullptr;

constexpr int selectCommand = 872;
constexpr int selectObjectsCommand = 359;
constexpr int imageSize = 24;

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

// The command image of a bitmap: grey 192 is transparent.
wxImage imageOfBitmap(wxBitmap bitmap)
{
    bitmap.SetMask(new wxMask(bitmap, wxColour(192, 192, 192)));
    return bitmap.ConvertToImage();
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

// ---- MenuResource

void MenuResource::load(int kind)
{
    std::string const name = menuResourceName(kind);
    if (name.empty() || !MenuMgr_detail::loadMenuResources())
        return;
    mNativeMenu.reset(wxXmlResource::Get()->LoadMenuBar(wxString::FromUTF8(name)));
}

wxMenuBarWrapper* MenuResource::getMenuBar(MenuMgr& manager)
{
    if (mMenuBar || !mNativeMenu)
        return mMenuBar.get();
    std::vector<wxMenu*> menus;
    std::vector<wxString> titles;
    for (size_t position = 0; position < mNativeMenu->GetMenuCount(); ++position) {
        titles.push_back(mNativeMenu->GetMenuLabel(position));
        menus.push_back(buildMenu(manager, *mNativeMenu->GetMenu(position)));
    }
    mMenuBar = std::make_unique<wxMenuBarWrapper>(menus.size(), menus.data(), titles.data());
    return mMenuBar.get();
}

wxMenu* MenuResource::buildMenu(MenuMgr& manager, const wxMenu& native)
{
    auto* menu = new wxMenu(0L);
    for (const wxMenuItem* item : native.GetMenuItems()) {
        if (item->IsSubMenu()) {
            manager.appendItem(menu, wxID_ANY, item->GetItemLabel(), wxEmptyString,
                               buildMenu(manager, *item->GetSubMenu()), MenuMgr::itemPlain);
            continue;
        }
        if (item->IsSeparator()) {
            manager.appendItem(menu, wxID_SEPARATOR, wxEmptyString, wxEmptyString, nullptr, MenuMgr::itemSeparator);
            continue;
        }
        manager.appendItem(menu, item->GetId(), item->GetItemLabel(), wxEmptyString, nullptr,
                           item->IsCheckable() ? MenuMgr::itemCheck : MenuMgr::itemPlain);
        if (!item->IsEnabled())
            menu->Enable(item->GetId(), false);
    }
    return menu;
}

// ---- MenuMgr

MenuMgr::MenuMgr() = default;

MenuMgr::~MenuMgr() = default;

std::string menuResourceName(int kind)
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

MenuResource* MenuMgr::getMenuResource(int kind)
{
    std::unique_ptr<MenuResource>& resource = mMenuResources[kind];
    if (!resource) {
        resource = std::make_unique<MenuResource>();
        resource->load(kind);
    }
    return resource.get();
}

wxMenuBarWrapper* MenuMgr::getMenuOfKind(int kind)
{
    return getMenuResource(kind)->getMenuBar(*this);
}

wxMenu* MenuMgr::getContextMenu(int index)
{
    wxMenuBarWrapper* const bar = getMenuOfKind(kContextMenu);
    if (bar == nullptr || index < 0 || static_cast<size_t>(index) >= bar->GetMenuCount())
        return nullptr;
    return bar->GetMenu(static_cast<size_t>(index));
}

wxString MenuMgr::labelWithKeys(const wxString& text, int id)
{
    const wxString label = text.BeforeFirst('\t');
    const std::string keys = applicationManager::getCommandKeyLabel(id);
    return keys.empty() ? label : label + "\t" + wxString::FromUTF8(keys);
}

void MenuMgr::appendItem(wxMenu* menu, int id, const wxString& text, const wxString& help, wxMenu* submenu, int kind)
{
    if (menu == nullptr)
        return;
    if (kind == itemSeparator) {
        menu->AppendSeparator();
        return;
    }
    if (kind == itemCheck) {
        appendCheckItem(menu, id, text, help);
        return;
    }
    auto* item = new wxMenuItem(menu, id, labelWithKeys(text, id), help, wxITEM_NORMAL, submenu);
    if (mMenuImagesOn && submenu == nullptr)
        setItemImages(*item);
    menu->Append(item);
}

void MenuMgr::appendCheckItem(wxMenu* menu, int id, const wxString& text, const wxString& help)
{
    // The toolkit draws its own check mark: check items carry no images here.
    if (menu != nullptr)
        menu->AppendCheckItem(id, labelWithKeys(text, id), help);
}

void MenuMgr::appendCommandItem(wxMenu* menu, int id)
{
    appendItem(menu, id, wxString::FromUTF8(applicationManager::getCommandLabel(id, false)), wxEmptyString, nullptr,
               itemPlain);
}

void MenuMgr::appendCommandCheckItem(wxMenu* menu, int id)
{
    appendCheckItem(menu, id, wxString::FromUTF8(applicationManager::getCommandLabel(id, false)), wxEmptyString);
}

void MenuMgr::setItemImages(wxMenuItem& item)
{
    const wxImage image = getCommandImage(item.GetId());
    if (image.IsOk())
        item.SetBitmap(wxBitmap(image));
}

wxImage MenuMgr::getCommandImage(int id)
{
    using namespace MenuMgr_detail;
    if (id == selectCommand)
        id = selectObjectsCommand;
    const auto cached = mImageCache.find(id);
    if (cached != mImageCache.end() && cached->second.IsOk())
        return cached->second;
    const wxBitmap bitmap = applicationManager::loadImage("btn" + std::to_string(id) + "_" + std::to_string(imageSize));
    wxImage image;
    if (bitmap.IsOk())
        image = imageOfBitmap(bitmap);
    else if (id != kBlankImageCommand)
        image = getCommandImage(kBlankImageCommand);
    mImageCache[id] = image;
    return image;
}

wxImage MenuMgr::getDisabledCommandImage(int id)
{
    const wxImage image = getCommandImage(id);
    if (!image.IsOk())
        return {};
    wxImage grey = image.ConvertToGreyscale(0.299, 0.587, 0.114);
    unsigned char* const data = grey.GetData();
    const std::size_t bytes = static_cast<std::size_t>(grey.GetWidth()) * static_cast<std::size_t>(grey.GetHeight()) * 3;
    for (std::size_t index = 0; index < bytes; ++index)
        data[index] = static_cast<unsigned char>((data[index] | 180) & 200);
    return grey;
}

void MenuMgr::refreshItem(wxMenuItem& item)
{
    const wxString label = labelWithKeys(item.GetItemLabel(), item.GetId());
    if (label == item.GetItemLabel())
        return;
    item.SetItemLabel(label);
    if (mMenuImagesOn && !item.IsCheckable() && !item.IsSubMenu())
        setItemImages(item);
}

void MenuMgr::refreshKeyLabels()
{
    const std::vector<int> commands = HotkeyCommandList::instance().getCommandIds();
    for (const auto& [kind, resource] : mMenuResources) {
        wxMenuBarWrapper* const bar = resource->getMenuBar(*this);
        if (bar == nullptr)
            break;
        for (int command : commands)
            if (wxMenuItem* const item = bar->findItem(command))
                refreshItem(*item);
    }
}

int MenuMgr::onMenuChar(const wxMenu& menu, int character, int highlighted, int& flags)
{
    const int typed = std::tolower(character);
    std::set<int> matches;
    int position = 0;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        const std::string text = item->GetItemLabel().Lower().utf8_string();
        const std::size_t mnemonic = text.find('&');
        if (mnemonic != std::string::npos && mnemonic + 1 < text.size() &&
            static_cast<unsigned char>(text[mnemonic + 1]) == typed)
            matches.insert(position);
        ++position;
    }
    if (matches.empty()) {
        flags = 0;
        return -1;
    }
    if (matches.size() == 1) {
        flags = 2;
        return *matches.begin();
    }
    flags = 3;
    const auto next = highlighted < 0 ? matches.end() : matches.upper_bound(highlighted);
    return next != matches.end() ? *next : *matches.begin();
}

int MenuMgr::positionInMenu(const wxMenuItem& item)
{
    const wxMenu* const menu = item.GetMenu();
    if (menu == nullptr)
        return -1;
    int position = 0;
    for (const wxMenuItem* candidate : menu->GetMenuItems()) {
        if (candidate == &item)
            return position;
        ++position;
    }
    return -1;
}

void removeRedundantSeparators(wxMenu& menu)
{
    std::vector<wxMenuItem*> redundant;
    bool afterSeparator = true;
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (!item->IsSeparator())
            afterSeparator = false;
        else if (afterSeparator)
            redundant.push_back(item);
        else
            afterSeparator = true;
    }
    for (wxMenuItem* item : redundant)
        menu.Destroy(item);
    const size_t count = menu.GetMenuItemCount();
    if (count > 0 && menu.FindItemByPosition(count - 1)->IsSeparator())
        menu.Destroy(menu.FindItemByPosition(count - 1));
}
