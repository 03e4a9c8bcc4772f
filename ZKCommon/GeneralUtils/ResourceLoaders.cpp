#include "ZKCommon/GeneralUtils/ResourceLoaders.h"

#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/GeneralUtils/StringTable.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/wfstream.h>
#include <wx/xpmdecod.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace resource_loaders_detail {

// Cursors and bitmaps need the windowing system, which only a GUI application has set up.
bool hasGui()
{
    return wxApp::GetGUIInstance() != nullptr;
}

// Resource names are letters, digits and underscores, so a name can never reach outside its folder.
bool isResourceName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

std::filesystem::path resourceFile(const char* folder, const std::string& name)
{
    if (!isResourceName(name))
        return {};
    return std::filesystem::path(StringUtils::getProgramFolder()) / folder / (toUpper(name) + ".xpm");
}

// The first quoted text of an XPM file: "<width> <height> <colours> <chars per pixel> [<hot x> <hot y>]".
std::string xpmValuesLine(const std::filesystem::path& file)
{
    std::ifstream input(file);
    std::string line;
    while (std::getline(input, line)) {
        const std::size_t open = line.find('"');
        const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos)
            return line.substr(open + 1, close - open - 1);
    }
    return {};
}

struct HotSpot
{
    int x = 0;
    int y = 0;
};

HotSpot readHotSpot(const std::filesystem::path& file)
{
    std::istringstream values(xpmValuesLine(file));
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    HotSpot hotSpot;
    values >> width >> height >> colours >> charsPerPixel;
    if (!(values >> hotSpot.x >> hotSpot.y))
        return {};
    return hotSpot;
}

std::optional<wxImage> loadImage(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    wxLogNull quiet;
    wxFileInputStream input(wxString(file.string()));
    if (!input.IsOk())
        return std::nullopt;
    wxImage image = wxXPMDecoder().ReadFile(input);
    if (!image.IsOk())
        return std::nullopt;
    return image;
}

// The greys of classic button art take the current 3-D colours of the desktop theme (in one pass, so that a
// theme colour that happens to be one of the greys is not mapped again).
void mapTo3DColours(wxImage& image)
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW);
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
    unsigned char* pixel = image.GetData();
    const std::size_t pixelCount = static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
    for (std::size_t i = 0; i < pixelCount; ++i, pixel += 3) {
        if (pixel[0] != pixel[1] || pixel[1] != pixel[2])
            continue;
        const wxColour* mapped = pixel[0] == 192 ? &face : pixel[0] == 128 ? &shadow : pixel[0] == 223 ? &light : nullptr;
        if (mapped == nullptr)
            continue;
        pixel[0] = mapped->Red();
        pixel[1] = mapped->Green();
        pixel[2] = mapped->Blue();
    }
}

wxStockCursor stockCursor(StandardCursor id)
{
    switch (id) {
    case StandardCursor::Arrow:
        return wxCURSOR_ARROW;
    case StandardCursor::IBeam:
        return wxCURSOR_IBEAM;
    case StandardCursor::Wait:
        return wxCURSOR_WAIT;
    case StandardCursor::Cross:
        return wxCURSOR_CROSS;
    case StandardCursor::SizeNWSE:
        return wxCURSOR_SIZENWSE;
    case StandardCursor::SizeNESW:
        return wxCURSOR_SIZENESW;
    case StandardCursor::SizeWE:
        return wxCURSOR_SIZEWE;
    case StandardCursor::SizeNS:
        return wxCURSOR_SIZENS;
    case StandardCursor::SizeAll:
        return wxCURSOR_SIZING;
    case StandardCursor::No:
        return wxCURSOR_NO_ENTRY;
    case StandardCursor::Hand:
        return wxCURSOR_HAND;
    case StandardCursor::AppStarting:
        return wxCURSOR_ARROWWAIT;
    case StandardCursor::Help:
        return wxCURSOR_QUESTION_ARROW;
    }
    return wxCURSOR_ARROW;
}

CursorHandle validOrNull(std::shared_ptr<wxCursor> cursor)
{
    return cursor->IsOk() ? CursorHandle(std::move(cursor)) : CursorHandle();
}

} // namespace resource_loaders_detail

CursorHandle loadCustomCursor(const std::string& name)
{
    if (!resource_loaders_detail::hasGui())
        return nullptr;
    const std::filesystem::path file = resource_loaders_detail::resourceFile("cursors", name);
    std::optional<wxImage> image = resource_loaders_detail::loadImage(file);
    if (!image)
        return nullptr;
    const resource_loaders_detail::HotSpot hotSpot = resource_loaders_detail::readHotSpot(file);
    image->SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotSpot.x);
    image->SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotSpot.y);
    return resource_loaders_detail::validOrNull(std::make_shared<wxCursor>(*image));
}

CursorHandle loadStandardCursor(StandardCursor id)
{
    if (!resource_loaders_detail::hasGui())
        return nullptr;
    return resource_loaders_detail::validOrNull(std::make_shared<wxCursor>(resource_loaders_detail::stockCursor(id)));
}

wxBitmap loadCommonBitmapResource(const std::string& name, bool map3DColors)
{
    if (!resource_loaders_detail::hasGui())
        return wxBitmap();
    std::optional<wxImage> image =
        resource_loaders_detail::loadImage(resource_loaders_detail::resourceFile("bitmaps", name));
    if (!image)
        return wxBitmap();
    if (map3DColors)
        resource_loaders_detail::mapTo3DColours(*image);
    return wxBitmap(*image);
}
