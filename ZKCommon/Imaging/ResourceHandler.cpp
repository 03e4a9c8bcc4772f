#include "ZKCommon/Imaging/ResourceHandler.h"

#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/bitmap.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_filter.h>
#include <wx/fs_mem.h>
#include <wx/image.h>

#include <optional>

struct ResourceHandler::Folders
{
    // Filled on the first image request: the program folder's button folder.
    const std::vector<wxString>& get()
    {
        if (list.empty())
            list.push_back(StringUtils::toWXString(StringUtils::getProgramFolder() + "resources/buttons/"));
        return list;
    }

    std::vector<wxString> list;
};

namespace resource_handler_detail
{
std::optional<wxImage> loadImage(wxFileSystem& fileSystem, const std::vector<wxString>& folders, const wxString& name)
{
    for (const wxString& folder : folders) {
        std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(folder + name, wxFS_READ));
        if (!file)
            continue;
        std::unique_ptr<wxInputStream> stream(file->DetachStream());
        if (!stream)
            continue;
        wxImage image;
        if (image.LoadFile(*stream, wxBITMAP_TYPE_ANY))
            return image;
        return std::nullopt;
    }
    return std::nullopt;
}
} // namespace resource_handler_detail

ResourceHandler& ResourceHandler::getHandler()
{
    static ResourceHandler handler;
    return handler;
}

ResourceHandler::ResourceHandler() : mFileSystem(std::make_unique<wxFileSystem>()), mFolders(std::make_unique<Folders>())
{
    wxInitAllImageHandlers();
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxFileSystem::AddHandler(new wxFilterFSHandler);
}

ResourceHandler::~ResourceHandler() = default;

wxBitmap ResourceHandler::getButtonImage(const wxString& name)
{
    const auto image = resource_handler_detail::loadImage(*mFileSystem, mFolders->get(), name);
    return image ? wxBitmap(*image) : wxBitmap();
}

wxBitmap ResourceHandler::getButtonImageScaled(const wxString& name, const wxSize& size)
{
    auto image = resource_handler_detail::loadImage(*mFileSystem, mFolders->get(), name);
    if (!image)
        return wxBitmap(size.GetWidth(), size.GetHeight());
    return wxBitmap(image->Scale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH));
}
