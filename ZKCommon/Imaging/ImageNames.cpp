#include <algorithm>
#include <array>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileSearch.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/IO/ioStringObs.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Imaging/ImageUtils.h"

namespace image_names_detail {

constexpr std::int16_t pathRecordType = 18;
constexpr std::int16_t libraryPathRecordType = 219;
constexpr unsigned pathBufferSize = 260;

// The stored path as asked -> the path under which the picture was found; first entries are kept.
std::map<fileString, fileString>& foundPictures()
{
    static std::map<fileString, fileString> table;
    return table;
}

bool existsAnywhere(const fileString& path)
{
    return !path.empty() && (path.fileExists() || ZipUtils::fileExistsInArchive(path));
}

std::vector<std::string> pathComponents(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path)
    {
        if (c == '/' || c == '\\')
        {
            parts.push_back(current);
            current.clear();
        }
        else
            current += c;
    }
    parts.push_back(current);
    return parts;
}

bool isPlainComponent(const std::string& part)
{
    return !part.empty() && part != "." && part != "..";
}

// The stored path's file name alone, then with its parent folder: relative tails that stay inside the
// folder they are put under.
std::vector<std::string> relocationTails(const std::string& stored)
{
    const std::vector<std::string> parts = pathComponents(stored);
    std::vector<std::string> tails;
    if (!isPlainComponent(parts.back()))
        return tails;
    tails.push_back(parts.back());
    if (parts.size() >= 2 && isPlainComponent(parts[parts.size() - 2]))
        tails.push_back(parts[parts.size() - 2] + "/" + parts.back());
    return tails;
}

std::optional<fileString> otherExtension(const fileString& path)
{
    static const std::array<const char*, 7> extensions = {".jpg", ".png", ".thm", ".bmp", ".gif", ".tif", ".pcx"};
    const fileString stem = path.pathAndName();
    for (const char* extension : extensions)
    {
        const fileString candidate = stem + extension;
        if (candidate.fileExists())
            return candidate;
    }
    return std::nullopt;
}

fileString remember(const fileString& asked, const fileString& found)
{
    foundPictures().emplace(asked, found);
    return found;
}

} // namespace image_names_detail

bool ImageUtils::relocateImage(fileString& path)
{
    using namespace image_names_detail;
    const PathUtils& paths = PathUtils::getObject();
    std::array<fileString, 3> folders = {paths.getUserImagePath(), paths.getUserTexturePath(),
                                         paths.getUserBackdropPath()};
    std::sort(folders.begin(), folders.end());
    for (const fileString& folder : folders)
        for (const std::string& tail : relocationTails(path))
        {
            const fileString candidate = folder + tail;
            if (existsAnywhere(candidate))
            {
                path = candidate;
                return true;
            }
        }
    return false;
}

void ImageUtils::readImageName(pictIO& io, fileString& name, bool relocate)
{
    using namespace image_names_detail;
    name.clear();
    short length = 0;
    const objectHeader* header = io.readnext(length, false);
    if (header == nullptr)
        return;
    if (header->type != pathRecordType && header->type != libraryPathRecordType)
    {
        io.pushBack();
        return;
    }
    char buffer[pathBufferSize] = {};
    ioStringObs text(buffer, pathBufferSize);
    io.readObject(text);
    name = fileString(buffer);
    if (relocate && !existsAnywhere(name))
        relocateImage(name);
}

void ImageUtils::readImageName(pictIO& io, char** name, bool relocate)
{
    fileString path;
    readImageName(io, path, relocate);
    if (path.empty())
    {
        *name = nullptr;
        return;
    }
    *name = new char[path.size() + 1];
    std::memcpy(*name, path.c_str(), path.size() + 1);
}

fileString ImageUtils::findImageFile(const fileString& name, bool searchFlag)
{
    using namespace image_names_detail;
    if (name.empty() || existsAnywhere(name))
        return name;
    const auto known = foundPictures().find(name);
    if (known != foundPictures().end() && existsAnywhere(known->second))
        return known->second;
    FileSearch& search = FileSearch::get();
    if (search.isMissingFile(name))
        return name;
    fileString path = name;
    if (search.findImageInOldDirectories(path) || relocateImage(path))
        return remember(name, path);
    if (const std::optional<fileString> sibling = otherExtension(path))
        return remember(name, *sibling);
    const fileString found = search.searchForFile(path, {}, searchFlag, true);
    if (existsAnywhere(found))
        return remember(name, found);
    if (error::MessagingSystem::control().getCurrentBehavior() != error::BehaviorIgnore)
        search.addMissingFile(name);
    return name;
}
