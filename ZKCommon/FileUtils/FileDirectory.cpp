#include "ZKCommon/FileUtils/FileDirectory.h"

#include "ZKCommon/FileUtils/NativePath.h"
#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <filesystem>
#include <locale>
#include <memory>
#include <system_error>

namespace file_directory_detail {

namespace fs = std::filesystem;

// "Processing directory: %1%"
constexpr unsigned processingDirectoryString = 10644;

struct ListedEntry
{
    std::string name;
    bool enter; // a real folder (not a link to one) whose name does not begin with "."
};

// The folder's entries in name order (the system lists them in no particular order); empty when the folder
// cannot be listed.
std::vector<ListedEntry> listFolder(const fileString& folder)
{
    std::vector<ListedEntry> entries;
    std::error_code error;
    fs::directory_iterator iterator(toNativePath(folder), error);
    for (; !error && iterator != fs::directory_iterator(); iterator.increment(error)) {
        std::string name = iterator->path().filename().string();
        std::error_code typeError;
        bool const isFolder = !iterator->is_symlink(typeError) && iterator->is_directory(typeError);
        entries.push_back({name, isFolder && name.front() != '.'});
    }
    std::sort(entries.begin(), entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) { return a.name < b.name; });
    return entries;
}

// Pulses the dialog with the folder's name; false when the user cancelled.
bool pulse(wxProgressDialog* progress, const fileString& folder)
{
    if (progress == nullptr)
        return true;
    static const std::string format = StringUtils::loadString(processingDirectoryString);
    std::string message = format;
    std::string::size_type const at = message.find("%1%");
    if (at != std::string::npos)
        message.replace(at, 3, folder);
    return progress->Pulse(StringUtils::toWXString(message));
}

} // namespace file_directory_detail

FileDirectory::FileDirectory(const fileString& path)
{
    parseDirectory(path, nullptr);
}

std::string FileDirectory::keyOf(const fileString& name)
{
    std::locale const global;
    std::string key = name.fullName();
    for (char& c : key)
        c = std::tolower(c, global);
    return key;
}

void FileDirectory::record(const std::string& name, const fileString& path)
{
    mFiles[keyOf(name)].push_back(path);
}

fileString FileDirectory::findFirst(const fileString& name) const
{
    std::vector<fileString> const found = findAll(name);
    return found.empty() ? fileString() : found.front();
}

std::vector<fileString> FileDirectory::findAll(const fileString& name) const
{
    std::optional<fileString> const member = ZipUtils::getFileInArchive(name);
    auto const found = mFiles.find(keyOf(member ? *member : name));
    return found == mFiles.end() ? std::vector<fileString>() : found->second;
}

void FileDirectory::addValidFile(const fileString& path)
{
    if (path.fileExists())
        record(path, path);
}

std::vector<fileString> FileDirectory::recordFolder(const fileString& folder, std::vector<fileString>& archives)
{
    std::vector<fileString> subFolders;
    for (const file_directory_detail::ListedEntry& entry : file_directory_detail::listFolder(folder)) {
        fileString const path = folder + entry.name;
        record(entry.name, path);
        if (path.ext() == ZipUtils::getExtension())
            archives.push_back(path);
        if (entry.enter)
            subFolders.push_back(path);
    }
    return subFolders;
}

bool FileDirectory::parseDirectory(const fileString& path, wxProgressDialog* progress)
{
    fileString const top = path.path();
    if (top.empty())
        return false;
    std::vector<fileString> toVisit{top};
    std::vector<fileString> archives;
    while (!toVisit.empty()) {
        fileString folder = toVisit.back();
        toVisit.pop_back();
        folder.appendBackslash();
        if (!file_directory_detail::pulse(progress, folder))
            return false;
        std::vector<fileString> const subFolders = recordFolder(folder, archives);
        toVisit.insert(toVisit.end(), subFolders.rbegin(), subFolders.rend());
    }
    for (const fileString& archive : archives)
        indexArchive(archive);
    return true;
}

void FileDirectory::indexArchive(const fileString& archive)
{
    if (archive.ext() != ZipUtils::getExtension())
        return;
    wxLogNull const quiet;
    wxFFileInputStream file(wxString::FromUTF8(toNativePath(archive).string()), "rb");
    if (!file.IsOk())
        return;
    wxZipInputStream zip(file, wxConvLocal);
    if (!zip.IsOk())
        return;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        std::string const inner = entry->GetInternalName().utf8_string();
        record(inner, archive + ZipUtils::getDelimiter() + inner);
    }
}
