#include "ZKCommon/FileUtils/FileSearch.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileSystemKind.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/GeneralUtils/SaveRestoreErrorMode.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/replace.hpp>

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/progdlg.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <sys/vfs.h>

namespace file_search_detail {

constexpr long missingFileQuestionId = 272032191;
constexpr long missingFilesListId = 272032321;
constexpr unsigned chooseFolderMessageString = 10641;
constexpr unsigned searchingInFolderString = 10643;
constexpr unsigned chooseFileMessageString = 3063;
constexpr unsigned chooseFolderLabelString = 10631;
constexpr unsigned replaceFileLabelString = 10632;
constexpr unsigned plusAnotherString = 3057;
constexpr unsigned filesString = 3058;
constexpr std::size_t listedMissingFiles = 20;

std::recursive_mutex searchMutex;
std::unique_ptr<FileSearch> theSearch;
FileSearch::Choosers installedChoosers;

using Lock = std::lock_guard<std::recursive_mutex>;

std::string fill(std::string text, const std::string& first, const std::string& second = "")
{
    boost::algorithm::replace_all(text, "%1%", first);
    boost::algorithm::replace_all(text, "%2%", second);
    return text;
}

wxWindow* topWindow()
{
    return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

fileString standardChooseFolder(const std::string& message, const fileString& startFolder)
{
    wxDirDialog dialog(topWindow(), wxString::FromUTF8(message), wxString::FromUTF8(startFolder),
                       wxDD_DIR_MUST_EXIST | wxRESIZE_BORDER);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return fileString(dialog.GetPath().utf8_string());
}

fileString standardChooseFile(const std::string& message, const fileString& startFolder,
                              const std::string& defaultName, const std::string& filter)
{
    wxFileDialog dialog(topWindow(), wxString::FromUTF8(message), wxString::FromUTF8(startFolder),
                        wxString::FromUTF8(defaultName), wxString::FromUTF8(filter), wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return fileString(dialog.GetPath().utf8_string());
}

std::unique_ptr<wxProgressDialog> standardProgress(const std::string& text)
{
    wxString const title = wxString::FromUTF8(text);
    return std::make_unique<wxProgressDialog>(title, title, 100, topWindow(), wxPD_CAN_ABORT | wxPD_APP_MODAL);
}

FileSearch::Choosers& choosers()
{
    FileSearch::Choosers& installed = installedChoosers;
    if (!installed.chooseFolder)
        installed.chooseFolder = standardChooseFolder;
    if (!installed.chooseFile)
        installed.chooseFile = standardChooseFile;
    if (!installed.makeProgress)
        installed.makeProgress = standardProgress;
    return installed;
}

// The path is absolute and its file system is not a network one: files there are never tested in place, so
// a search does not stall on an unreachable server.
bool isOnLocalFileSystem(const fileString& path)
{
    if (path.empty() || path.front() != '/')
        return false;
    struct statfs status {};
    if (::statfs(path.c_str(), &status) != 0)
        return false;
    return !file_system_kind::isNetworkFileSystemType(static_cast<unsigned long>(status.f_type));
}

std::set<fileString>& extraSearchFolders()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<std::set<fileString>>(
        prefSearchTheseDirectories);
}

std::string loweredName(const fileString& path)
{
    return boost::algorithm::to_lower_copy(static_cast<std::string>(path.fullName()));
}

fileString withSeparator(fileString folder)
{
    folder.appendBackslash();
    return folder;
}

fileString withoutSeparator(fileString folder)
{
    folder.removeTrailingBackslash();
    return folder;
}

// The names the missing-file dialogs use.
struct MissingFileNames
{
    explicit MissingFileNames(const fileString& file)
        : archive(ZipUtils::getArchiveFile(file)),
          entry(ZipUtils::getFileInArchive(file).value_or(file.fullName())),
          startFolder(archive ? archive->path() : file.path()),
          defaultName(entry.fullName())
    {
    }

    // "wood.jpg|wood.jpg|All .jpg Files|*.jpg", with the archive's name and extension beside the entry's.
    std::string fileFilter() const
    {
        std::string const name = entry.fullName();
        std::string const extension = entry.ext();
        if (!archive)
            return name + "|" + name + "|All " + extension + " Files|*" + extension;
        std::string const archiveName = archive->fullName();
        std::string const archiveExtension = archive->ext();
        return name + " or " + archiveName + "|" + name + ";" + archiveName + "|All " + extension + " and " +
               archiveExtension + " Files|*" + extension + ";*" + archiveExtension;
    }

    std::optional<fileString> archive;
    fileString entry;
    fileString startFolder;
    std::string defaultName;
};

struct OldFolder
{
    const char* name;
    const char* replacement;
};

// Tried in this order; a name may also end a longer folder name (mytextures/ matches textures/).
constexpr std::array<OldFolder, 4> oldFolders{{
    {"backdrop", "Old-Backdrops"},
    {"backdrops", "Old-Backdrops"},
    {"images", "Old-Images"},
    {"textures", "Old-Textures"},
}};

// The first occurrence of folder + separator ('/' or '\') in path, any letter case: its start and length.
std::optional<std::pair<std::size_t, std::size_t>> findOldFolder(const fileString& path, const std::string& folder)
{
    std::optional<std::pair<std::size_t, std::size_t>> first;
    for (const char* separator : {"/", "\\"}) {
        std::size_t const at = path.findi(folder + separator);
        if (at != fileString::npos && (!first || at < first->first))
            first = std::make_pair(at, folder.size() + 1);
    }
    return first;
}

} // namespace file_search_detail

FileSearch::Choosers FileSearch::setChoosers(Choosers choosers)
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    Choosers previous = file_search_detail::installedChoosers;
    file_search_detail::installedChoosers = std::move(choosers);
    return previous;
}

FileSearch::FileSearch() = default;

FileSearch& FileSearch::get()
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    if (!file_search_detail::theSearch)
        file_search_detail::theSearch.reset(new FileSearch);
    return *file_search_detail::theSearch;
}

void FileSearch::cleanup()
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    file_search_detail::theSearch.reset();
}

fileString FileSearch::searchDirectory(const fileString& folder, const fileString& file, wxProgressDialog* progress)
{
    fileString const key = folder.path();
    auto cache = mDirectories.find(key);
    if (cache == mDirectories.end()) {
        cache = mDirectories.emplace(key, FileDirectory()).first;
        if (!cache->second.parseDirectory(key, progress)) {
            mDirectories.erase(cache);
            return {};
        }
    }
    fileString found = cache->second.findFirst(file);
    if (!found.empty())
        mFoundFiles[file] = found;
    return found;
}

void FileSearch::markForReparse(const fileString& key)
{
    auto const cache = mDirectories.find(key);
    if (cache != mDirectories.end())
        cache->second.setAlwaysReparse(true);
}

std::list<fileString> FileSearch::searchList(const std::list<fileString>& folders)
{
    std::list<fileString> list = folders;
    PathUtils const& paths = PathUtils::getObject();
    for (const fileString& wellKnown : {paths.getPatternPath(), paths.getUserBackdropPath(), paths.getUserImagePath(),
                                        paths.getUserTexturePath(), paths.getUserTemplatePath()})
        list.push_back(wellKnown);
    for (CommonDocumentInterface* document = CommonDocumentInterface::getHead(); document != nullptr;
         document = document->getNext()) {
        fileString const folder = document->getFileName().path();
        if (folder.empty())
            continue;
        if (folder.isRelative())
            error::MessagingSystem::control().notifyAssert(__FILE__, __LINE__, -1, "!mPath.isRelative()");
        markForReparse(folder);
        list.push_back(folder);
    }
    for (const fileString& extra : file_search_detail::extraSearchFolders())
        list.push_back(extra);
    return list;
}

fileString FileSearch::searchForFile(const fileString& file, const std::list<fileString>& folders, bool ask,
                                     bool checkInPlace)
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    Units::UnitModeKeeper const keepUnits;
    SaveRestoreErrorMode const noCriticalErrorDialogs(SaveRestoreErrorMode::FailCriticalErrors);

    if (auto const found = mFoundFiles.find(file); found != mFoundFiles.end())
        return found->second;
    if (isMissingFile(file))
        return {};
    if (checkInPlace && file_search_detail::isOnLocalFileSystem(file) && !file.path().empty() && file.fileExists()) {
        mFoundFiles[file] = file;
        return file;
    }
    std::list<fileString> const list = searchList(folders);
    for (const fileString& folder : folders)
        markForReparse(folder.path());
    for (const fileString& folder : list) {
        fileString found = searchDirectory(folder, file, nullptr);
        if (!found.empty())
            return found;
    }
    bool const quiet = error::MessagingSystem::control().getCurrentBehavior() == error::BehaviorIgnore;
    if (quiet)
        return {};
    addMissingFile(file);
    if (!ask)
        return {};
    return askUser(file);
}

fileString FileSearch::askUser(const fileString& file)
{
    file_search_detail::MissingFileNames const names(file);
    FileSearch::Choosers& windows = file_search_detail::choosers();
    error::ButtonLayout const buttons(error::getButtonLabel(error::ButtonCancel),
                                      StringUtils::loadString(file_search_detail::chooseFolderLabelString),
                                      StringUtils::loadString(file_search_detail::replaceFileLabelString));
    error::MessageSeverityTrait const severity{"Information", error::KindInformation, error::RememberSession};
    fileString shownName = file;
    for (;;) {
        error::ButtonType const answer = error::MessagingSystem::control().notifyImmediately(
            __FILE__, __LINE__, severity, file_search_detail::missingFileQuestionId, buttons,
            static_cast<const std::string&>(shownName));
        if (answer == error::ButtonCustom2) {
            fileString const chosenFolder = windows.chooseFolder(
                file_search_detail::fill(StringUtils::loadString(file_search_detail::chooseFolderMessageString),
                                         shownName),
                names.startFolder);
            if (chosenFolder.empty())
                return {};
            fileString const chosen = file_search_detail::withSeparator(chosenFolder);
            std::string const text = file_search_detail::fill(
                StringUtils::loadString(file_search_detail::searchingInFolderString), file.fullName(), chosen);
            std::unique_ptr<wxProgressDialog> const progress = windows.makeProgress(text);
            fileString found = searchDirectory(chosen, file, progress.get());
            if (!found.empty()) {
                file_search_detail::extraSearchFolders().insert(chosen);
                mMissingFiles.erase(file);
                return found;
            }
            shownName = chosen + names.entry.fullName();
        } else if (answer == error::ButtonCustom3) {
            fileString const chosenFile = windows.chooseFile(
                file_search_detail::fill(StringUtils::loadString(file_search_detail::chooseFileMessageString),
                                         shownName),
                names.startFolder, names.defaultName, names.fileFilter());
            if (chosenFile.empty())
                return {};
            if (chosenFile.ext() != ZipUtils::getExtension()) {
                mFoundFiles[file] = chosenFile;
                mMissingFiles.erase(file);
                return chosenFile;
            }
            fileString found = searchDirectory(chosenFile.path(), file, nullptr);
            if (!found.empty()) {
                mMissingFiles.erase(file);
                return found;
            }
            shownName = chosenFile.path() + names.entry.fullName();
        } else {
            return {};
        }
    }
}

void FileSearch::addMissingFile(const fileString& path)
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    mMissingFiles.insert(path);
}

bool FileSearch::isMissingFile(const fileString& path) const
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    return mMissingFiles.count(path) != 0;
}

void FileSearch::addValidFile(const fileString& path)
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    if (!path.fileExists())
        return;
    std::string const name = file_search_detail::loweredName(path);
    for (auto missing = mMissingFiles.begin(); missing != mMissingFiles.end();)
        missing = file_search_detail::loweredName(*missing) == name ? mMissingFiles.erase(missing) : std::next(missing);

    fileString folder = file_search_detail::withoutSeparator(path.path());
    for (;;) {
        for (const fileString& key : {file_search_detail::withSeparator(folder), folder}) {
            auto const cache = mDirectories.find(key);
            if (cache != mDirectories.end()) {
                cache->second.addValidFile(path);
                return;
            }
        }
        fileString const parent = file_search_detail::withoutSeparator(folder.path());
        if (parent.empty() || parent == folder)
            return;
        folder = parent;
    }
}

bool FileSearch::findImageInOldDirectories(fileString& path)
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    fileString const programFolder = PathUtils::getObject().getMainDirectory();
    for (const file_search_detail::OldFolder& row : file_search_detail::oldFolders) {
        auto const match = file_search_detail::findOldFolder(path, row.name);
        if (!match)
            continue;
        std::string rest = path.substr(match->first + match->second);
        std::replace(rest.begin(), rest.end(), '\\', '/');
        fileString const candidate = programFolder + row.replacement + "/" + rest;
        if (candidate.fileExists()) {
            mFoundFiles[path] = candidate;
            path = candidate;
            return true;
        }
    }
    return false;
}

void FileSearch::resetFileSearch()
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    mMissingFiles.clear();
    mFoundFiles.clear();
    std::erase_if(mDirectories, [](const auto& entry) { return entry.second.getAlwaysReparse(); });
}

void FileSearch::resetFileSearch(const fileString& folder)
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    markForReparse(file_search_detail::withSeparator(folder));
    markForReparse(file_search_detail::withoutSeparator(folder));
    resetFileSearch();
}

void FileSearch::displayMissingFiles()
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    if (!mMissingFiles.empty()) {
        std::string text;
        std::size_t listed = 0;
        for (auto missing = mMissingFiles.begin();
             missing != mMissingFiles.end() && listed < file_search_detail::listedMissingFiles; ++missing, ++listed)
            text += *missing + "\n";
        if (mMissingFiles.size() > file_search_detail::listedMissingFiles)
            text += StringUtils::loadString(file_search_detail::plusAnotherString) +
                    std::to_string(mMissingFiles.size() - file_search_detail::listedMissingFiles) +
                    StringUtils::loadString(file_search_detail::filesString) + "\n";
        error::MessageSeverityTrait const severity{"Information", error::KindInformation, error::RememberAlways};
        error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, severity,
                                                                file_search_detail::missingFilesListId, "", text);
    }
    resetFileSearch();
}

bool FileSearch::hasDirectoryCache(const fileString& folder) const
{
    file_search_detail::Lock const lock(file_search_detail::searchMutex);
    return mDirectories.count(file_search_detail::withSeparator(folder)) != 0;
}
