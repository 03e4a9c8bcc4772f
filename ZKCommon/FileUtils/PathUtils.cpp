#include "ZKCommon/FileUtils/PathUtils.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Preferences/SettingsStore.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace path_utils_detail {

const char* const applicationName = "Domiq";

// Folder and file names of the string table.
constexpr unsigned usersGuideString = 2066;
constexpr unsigned referenceManualString = 2067;
constexpr unsigned importedString = 8853;
constexpr unsigned librariesString = 10208;
constexpr unsigned backdropsString = 10209;
constexpr unsigned imagesString = 10210;
constexpr unsigned texturesString = 10211;
constexpr unsigned toolbarsString = 10216;
constexpr unsigned templatesString = 10217;
constexpr unsigned archivesString = 10219;
constexpr unsigned hotkeysString = 10220;
constexpr unsigned databaseLibrariesString = 10241;

// "The temporary folder %1% cannot be used."
constexpr long tempFolderWarningId = 272003804;

const char* const libraryDatabaseFile = "User_Library.zklib";
const char* const userSettingsValueName = "User Settings Folder";
constexpr unsigned longestRegistryText = 260;

PrefSet& preferences()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
}

std::string environment(const char* name)
{
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

fileString withSeparator(fileString folder)
{
    folder.appendBackslash();
    return folder;
}

// The program's own folder inside a folder of the desktop conventions: base + "/Domiq/".
fileString applicationFolderIn(const std::string& base)
{
    return withSeparator(withSeparator(base) + applicationName);
}

// Copies text into a C buffer of `size` bytes, cut to fit, always terminated.
void copyToBuffer(const std::string& text, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    std::size_t const length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The key at the path of names below the user's root, without creating anything; null when missing.
std::unique_ptr<SettingsKey> openExistingKey(const std::string& keyPath)
{
    std::unique_ptr<SettingsKey> key = SettingsKey::openUserRoot();
    std::string::size_type start = 0;
    while (key != nullptr && start <= keyPath.size()) {
        std::string::size_type const end = std::min(keyPath.find_first_of("\\/", start), keyPath.size());
        std::string const name = keyPath.substr(start, end - start);
        if (!name.empty())
            key = key->hasSubKey(name) ? key->createSubKey(name) : nullptr;
        start = end + 1;
    }
    return key;
}

std::string configHome()
{
    std::string const configured = environment("XDG_CONFIG_HOME");
    return configured.empty() ? environment("HOME") + "/.config" : configured;
}

// The documents folder that the desktop's user-dirs.dirs names (XDG_DOCUMENTS_DIR="$HOME/Documents"); the
// home folder when it names none.
std::string documentsFolder()
{
    std::string const home = environment("HOME");
    std::ifstream userDirs(configHome() + "/user-dirs.dirs");
    std::string const key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(userDirs, line);) {
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string folder = line.substr(key.size(), line.size() - key.size() - 1);
        if (folder.rfind("$HOME", 0) == 0)
            folder.replace(0, 5, home);
        if (!folder.empty() && folder.front() == '/')
            return folder;
    }
    return home;
}

// The template preference of a kind of document.
unsigned templatePreference(bool metric, bool layout)
{
    if (layout)
        return metric ? prefMetricLayoutTemplate : prefDefaultLayoutTemplate;
    return metric ? prefMetricTemplateFile : prefDefaultPlanTemplate;
}

} // namespace path_utils_detail

// ---------------------------------------------------------------------------------------------------------
// The instance and the program folder

PathUtils& PathUtils::getObject()
{
    static PathUtils paths(StringUtils::getProgramFolder());
    return paths;
}

PathUtils::PathUtils(const fileString& mainDirectory) : mMainDirectory(mainDirectory)
{
    if (mMainDirectory.empty())
        error::assertionFailed(__FILE__, __LINE__, "theApp != NULL");
    else
        mMainDirectory.appendBackslash();
}

fileString PathUtils::getFullExecPath() const
{
    std::error_code error;
    std::filesystem::path const executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        error::assertionFailed(__FILE__, __LINE__, "theApp != NULL");
        return {};
    }
    return executable.string();
}

fileString PathUtils::getProgramDirectory() const
{
    return mMainDirectory;
}

fileString PathUtils::getAllUsersDirectory() const
{
    std::string dataFolders = path_utils_detail::environment("XDG_DATA_DIRS");
    dataFolders = dataFolders.substr(0, dataFolders.find(':'));
    if (dataFolders.empty())
        dataFolders = "/usr/local/share";
    fileString const folder = path_utils_detail::applicationFolderIn(dataFolders);
    if (!createDirectory(folder))
        writeDebugOutput("The shared data folder " + folder + " cannot be created.\n");
    return folder;
}

fileString PathUtils::getMyDocumentsPath() const
{
    fileString folder = path_utils_detail::documentsFolder();
    folder.removeTrailingBackslash();
    return folder;
}

std::string PathUtils::folderName(unsigned stringId)
{
    std::string text = StringUtils::loadString(stringId);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string PathUtils::getUsersGuidePath() const
{
    return mMainDirectory + folderName(path_utils_detail::usersGuideString);
}

std::string PathUtils::getReferenceManualPath() const
{
    return mMainDirectory + folderName(path_utils_detail::referenceManualString);
}

fileString PathUtils::getMaterialFile() const
{
    return mMainDirectory + "material.dat";
}

fileString PathUtils::getLumberTableTemplate(bool metric) const
{
    return mMainDirectory + (metric ? "lumberTableMetric.json" : "lumberTableImperial.json");
}

fileString PathUtils::getImageSamplesPath() const
{
    return mMainDirectory + "Image_Samples";
}

fileString PathUtils::getCommonLibraryDatabaseFilename() const
{
    return getProgramDirectory() + folderName(path_utils_detail::databaseLibrariesString) + "/" +
           path_utils_detail::libraryDatabaseFile;
}

fileString PathUtils::getCommonTexturePath() const
{
    return getProgramDirectory() + folderName(path_utils_detail::texturesString) + "/";
}

fileString PathUtils::getCommonBackdropPath() const
{
    return getProgramDirectory() + folderName(path_utils_detail::backdropsString) + "/";
}

fileString PathUtils::getCommonImagePath() const
{
    return getProgramDirectory() + folderName(path_utils_detail::imagesString) + "/";
}

fileString PathUtils::getCommonTemplatePath() const
{
    return getProgramDirectory() + folderName(path_utils_detail::templatesString) + "/";
}

fileString PathUtils::getCommonToolbarPath() const
{
    return getProgramDirectory() + folderName(path_utils_detail::toolbarsString) + "/";
}

fileString PathUtils::getCommonHotkeysPath() const
{
    return getProgramDirectory() + folderName(path_utils_detail::hotkeysString) + "/";
}

// ---------------------------------------------------------------------------------------------------------
// Preference folders

fileString PathUtils::storedPreference(unsigned number) const
{
    return path_utils_detail::preferences().getValue<fileString>(number);
}

void PathUtils::setPreferencePath(unsigned number, const fileString& path) const
{
    path_utils_detail::preferences().setValue<fileString>(number, path);
}

fileString PathUtils::getPreferencePath(unsigned number) const
{
    fileString path = storedPreference(number);
    if (path.empty())
        return path;
    if (path.isRelative())
        path = mMainDirectory + path;
    path.appendBackslash();
    return path;
}

fileString PathUtils::getTempPath() const
{
    return getPreferencePath(prefTempPath);
}

fileString PathUtils::getUndoPath() const
{
    return getPreferencePath(prefUndoPath);
}

fileString PathUtils::getPatternPath() const
{
    return getPreferencePath(prefPatternPath);
}

void PathUtils::getTempPath(char* buffer, std::size_t size) const
{
    path_utils_detail::copyToBuffer(getTempPath(), buffer, size);
}

void PathUtils::getPatternPath(char* buffer, std::size_t size) const
{
    path_utils_detail::copyToBuffer(getPatternPath(), buffer, size);
}

fileString PathUtils::getVisibleUserSettingsDirectory() const
{
    fileString const folder = getPreferencePath(prefUserSettingsFolder);
    createDirectory(folder);
    return folder;
}

void PathUtils::setVisibleUserSettingsDirectory(const fileString& path) const
{
    setPreferencePath(prefUserSettingsFolder, path);
}

void PathUtils::setArchiveDirectory(const fileString& path) const
{
    setPreferencePath(prefUserArchivePath, path);
}

void PathUtils::setUserUIPath(const fileString& path) const
{
    setPreferencePath(prefUserUIPath, path);
}

fileString PathUtils::preferenceFolderOrSettings(unsigned number) const
{
    return storedPreference(number).size() < 2 ? getVisibleUserSettingsDirectory() : getPreferencePath(number);
}

fileString PathUtils::getArchivesDirectory() const
{
    return preferenceFolderOrSettings(prefUserArchivePath) + folderName(path_utils_detail::archivesString) + "/";
}

// ---------------------------------------------------------------------------------------------------------
// The user's folders

fileString PathUtils::getUserLibraryPath() const
{
    return getVisibleUserSettingsDirectory() + folderName(path_utils_detail::librariesString) + "/";
}

fileString PathUtils::getUserLibraryDatabasePath() const
{
    return getVisibleUserSettingsDirectory() + folderName(path_utils_detail::databaseLibrariesString) + "/";
}

fileString PathUtils::getUserLibraryDatabaseFilename() const
{
    return getUserLibraryDatabasePath() + path_utils_detail::libraryDatabaseFile;
}

fileString PathUtils::getCostItemDatabasePath() const
{
    return getVisibleUserSettingsDirectory() + "/";
}

fileString PathUtils::getUserTexturePath() const
{
    return getVisibleUserSettingsDirectory() + folderName(path_utils_detail::texturesString) + "/";
}

fileString PathUtils::getImportedTexturePath() const
{
    return getUserTexturePath() + folderName(path_utils_detail::importedString) + "/";
}

fileString PathUtils::getUserBackdropPath() const
{
    return getVisibleUserSettingsDirectory() + folderName(path_utils_detail::backdropsString) + "/";
}

fileString PathUtils::getUserImagePath() const
{
    return getVisibleUserSettingsDirectory() + folderName(path_utils_detail::imagesString) + "/";
}

fileString PathUtils::getUserTemplatePath() const
{
    return getVisibleUserSettingsDirectory() + folderName(path_utils_detail::templatesString) + "/";
}

fileString PathUtils::getUserToolbarPath() const
{
    return preferenceFolderOrSettings(prefUserUIPath) + folderName(path_utils_detail::toolbarsString) + "/";
}

fileString PathUtils::getUserHotkeysPath() const
{
    return preferenceFolderOrSettings(prefUserUIPath) + folderName(path_utils_detail::hotkeysString) + "/";
}

// ---------------------------------------------------------------------------------------------------------
// Files with a fallback, tests and the settings store

FallBackFileString PathUtils::getUnitsFile() const
{
    return FallBackFileString({getVisibleUserSettingsDirectory(), getProgramDirectory()}, "units.dat");
}

FallBackFileString PathUtils::getPaperSizesFile() const
{
    return FallBackFileString({getVisibleUserSettingsDirectory(), getProgramDirectory()}, "sheetSizes.sheet");
}

bool PathUtils::inArchivesDirectory(const fileString& path) const
{
    fileString archives = getArchivesDirectory();
    archives.removeTrailingBackslash();
    return path.pathAndName().findi(archives) != fileString::npos;
}

bool PathUtils::inTempFolder(const fileString& path) const
{
    fileString const temporary = getTempPath();
    if (!temporary.empty() && path.findi(temporary) == 0)
        error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, error::warningTrait,
                                                                path_utils_detail::tempFolderWarningId, "",
                                                                temporary);
    return false;
}

fileString PathUtils::getUserSettingsDirectoryFrom(const std::string& key) const
{
    std::unique_ptr<SettingsKey> const opened = path_utils_detail::openExistingKey(key);
    if (opened == nullptr)
        return {};
    std::array<char, path_utils_detail::longestRegistryText> text{};
    std::optional<unsigned> const length =
        opened->readBinary(path_utils_detail::userSettingsValueName, text.data(), static_cast<unsigned>(text.size()));
    if (!length)
        return {};
    fileString folder(std::string(text.data(), strnlen(text.data(), *length)));
    folder.appendBackslash();
    return folder;
}

// ---------------------------------------------------------------------------------------------------------
// Free functions

fileString userApplicationDataFolder()
{
    std::string dataHome = path_utils_detail::environment("XDG_DATA_HOME");
    if (dataHome.empty())
        dataHome = path_utils_detail::environment("HOME") + "/.local/share";
    fileString const folder = path_utils_detail::applicationFolderIn(dataHome);
    createDirectory(folder);
    return folder;
}

fileString getUserDataFolder()
{
    return userApplicationDataFolder();
}

fileString getTemplateFile(bool metric, bool layout)
{
    const PathUtils& paths = PathUtils::getObject();
    fileString base = paths.getUserTemplatePath();
    if (base.isRelative())
        base = paths.getMainDirectory() + base;
    fileString const name =
        path_utils_detail::preferences().getValue<fileString>(path_utils_detail::templatePreference(metric, layout));
    if (name.empty())
        return base;
    if (!name.isRelative())
        return name;
    for (const fileString& folder : {base, paths.getMainDirectory()}) {
        fileString const candidate = folder + name;
        if (candidate.fileExists())
            return candidate;
    }
    return name;
}

bool isTemplate(const fileString& path, bool metric, bool layout)
{
    return equal(path, getTemplateFile(metric, layout));
}

bool isTemplate(const fileString& path)
{
    struct Kind
    {
        bool metric;
        bool layout;
    };
    for (Kind const kind : {Kind{false, false}, Kind{true, false}, Kind{false, true}, Kind{true, true}})
        if (isTemplate(path, kind.metric, kind.layout))
            return true;
    return false;
}
