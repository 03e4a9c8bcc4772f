// The product texts and the checks of the start-up.
#include "source/AppMgr.h"

#include "source/PreferenceRegistry.h"

#include "ZKCommon/Error/MessageSuppression.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/GeneralUtils/OSUtil.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Window/Alerts.h"

#include "ZKCommon/OpenGL/OpenGLInfo.h"
#include "ZKCommon/OpenGL/OpenGLVersion.h"

#include <boost/format.hpp>
#include <wx/filefn.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace AppMgrStartupChecks_detail {

constexpr unsigned productLineString = 10;
constexpr unsigned editionString = 11;
constexpr unsigned buildString = 8995;
constexpr const char* majorVersion = "10";
constexpr const char* minorVersion = "4";
constexpr const char* releaseNumber = "0";
constexpr const char* buildNumber = "45";
constexpr unsigned dataFolderSuffixString = 10218; // " Data"
constexpr unsigned badTemporaryFolderString = 2968;
constexpr unsigned unreadableErrorFileString = 2228;
constexpr short materialLineSize = 1024;
constexpr long settingsFolderMissingMessage = 272032346;
constexpr long settingsFolderReadOnlyMessage = 272032377;
constexpr long softwareDriverMessage = 272032207;
constexpr long oldDriverMessage = 272032208;

void warnAboutDriver(long message, int line)
{
    error::MessagingSystem::control().notifyImmediately("AppMgr", line, error::informationAlwaysTrait, message,
                                                        error::okCancelLayout);
}

bool folderExists(const std::string& folder)
{
    return !folder.empty() && wxDirExists(wxString::FromUTF8(folder));
}

// A file can be made and written in the folder.
bool isWritableFolder(const std::string& folder)
{
    const std::string probe = folder + "dummy";
    std::ofstream(probe).close();
    const bool writable = canWriteFile(probe);
    removeFile(probe);
    return writable;
}

// A missing user folder gets a copy of the common folder of its kind, or is made empty.
void fillUserFolder(const fileString& user, const fileString& common)
{
    if (folderExists(user))
        return;
    if (folderExists(common))
        copyDirectory(common, user);
    else
        createDirectory(user);
}

// The temporary and undo folders fall back to the system's temporary folder.
void checkTemporaryFolders()
{
    const PathUtils& paths = PathUtils::getObject();
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!folderExists(paths.getTempPath())) {
        if (!error::MessageSuppressor::isMessageSuppressed(badTemporaryFolderString))
            dialogOkAlert(nullptr, StringUtils::loadString(badTemporaryFolderString),
                          StringUtils::loadString(productLineString));
        std::error_code error;
        fileString system = std::filesystem::temp_directory_path(error).string();
        system.appendBackslash();
        prefs.setValue<fileString>(prefTempPath, system);
    }
    if (!folderExists(paths.getUndoPath()))
        prefs.setValue<fileString>(prefUndoPath, paths.getTempPath());
}

void fillUserFolders()
{
    const PathUtils& paths = PathUtils::getObject();
    fillUserFolder(paths.getUserBackdropPath(), paths.getCommonBackdropPath());
    fillUserFolder(paths.getUserTexturePath(), paths.getCommonTexturePath());
    fillUserFolder(paths.getUserImagePath(), paths.getCommonImagePath());
    const fileString commonDatabase = paths.getCommonLibraryDatabaseFilename();
    const fileString userDatabase = paths.getUserLibraryDatabaseFilename();
    if (!fileExists(userDatabase) && fileExists(commonDatabase)) {
        createDirectory(paths.getUserLibraryDatabasePath());
        copyFile(commonDatabase, userDatabase, false);
    }
    fillUserFolder(paths.getUserTemplatePath(), paths.getCommonTemplatePath());
    fillUserFolder(paths.getUserToolbarPath(), paths.getCommonToolbarPath());
}

// Whether the record file gives one more text line.
bool readsTextLine(pictIO& file)
{
    std::vector<char> line(materialLineSize);
    return file.readText(line.data(), materialLineSize) != nullptr;
}

// The diagnostic lines, label and value, in the order they are logged.
std::vector<std::pair<const char*, std::string>> diagnosticItems()
{
    const PathUtils& paths = PathUtils::getObject();
    const OpenGLInfo& gl = OpenGLInfo::instance();
    const auto [servicePackMajor, servicePackMinor] = OSUtil::getServicePack();
    const OpenGLInfo::pfd_type format =
        gl.will_use_multisample() ? OpenGLInfo::multisampleFormat : OpenGLInfo::doubleBufferedFormat;
    return {
        {"\tProduct : ", applicationManager::getProductName(true)},
        {"\tBuild Number: ", applicationManager::getBuildText()},
        {"\tWindows Version: ", OSUtil::getOSVersionDescription()},
        {"\tService Pack: ", std::to_string(servicePackMajor) + " " + std::to_string(servicePackMinor)},
        {"\tOpenGL Vendor: ", gl.vendor},
        {"\tOpenGL Renderer: ", gl.renderer},
        {"\tOpenGL Version: ", gl.version},
        {"\tOpenGL Acceleration: ", gl.get_acceleration(format)},
        {"\tEXE path ", wxStandardPaths::Get().GetExecutablePath().utf8_string()},
        {"\tSettings Folder: ", paths.getVisibleUserSettingsDirectory()},
        {"\tMy Documents Folder: ", paths.getMyDocumentsPath()},
        {"\tLibrary Folder: ", paths.getUserLibraryPath()},
        {"\tLibrary Database Folder: ", paths.getUserLibraryDatabasePath()},
        {"\tTexture Folder: ", paths.getUserTexturePath()},
        {"\tImage Folder: ", paths.getUserImagePath()},
        {"\tToolbar Folder: ", paths.getUserToolbarPath()},
        {"\tTemp Folder: ", paths.getTempPath()},
    };
}

} // namespace AppMgrStartupChecks_detail

std::string applicationManager::getProductName(bool withVersion)
{
    using namespace AppMgrStartupChecks_detail;
    std::string name = StringUtils::loadString(productLineString);
    const std::string edition = StringUtils::loadString(editionString);
    if (edition.size() > 1)
        name += " " + edition;
    if (withVersion && std::string(majorVersion).size() > 1)
        name += std::string(" ") + majorVersion;
    return name;
}

std::string applicationManager::getTitleText() const
{
    return getProductName(true);
}

std::string applicationManager::getVersionText()
{
    using namespace AppMgrStartupChecks_detail;
    return std::string(majorVersion) + "." + minorVersion + "." + releaseNumber + "." + buildNumber;
}

std::string applicationManager::getBuildText()
{
    return StringUtils::loadString(AppMgrStartupChecks_detail::buildString) + getVersionText();
}

std::string applicationManager::getDefaultSettingsFolder()
{
    return PathUtils::getObject().getMyDocumentsPath() + "/" + getProductName(true) +
           StringUtils::loadString(AppMgrStartupChecks_detail::dataFolderSuffixString) + "/";
}

void applicationManager::checkPaths()
{
    using namespace AppMgrStartupChecks_detail;
    if (gApp == nullptr)
        NullPointerRaiser::Throw("gApp", "AppMgr", 1857);
    const PathUtils& paths = PathUtils::getObject();
    const fileString defaultFolder = getDefaultSettingsFolder();
    fileString current = paths.getPreferencePath(prefUserSettingsFolder);
    error::MessagingSystem& messages = error::MessagingSystem::control();
    if (!folderExists(current)) {
        paths.setVisibleUserSettingsDirectory(defaultFolder);
        messages.notifySafely("AppMgr", 1863, error::informationTrait, settingsFolderMissingMessage, "");
        current = defaultFolder;
    }
    createDirectory(defaultFolder);
    paths.setUserUIPath(defaultFolder);
    paths.setArchiveDirectory(defaultFolder);
    if (!isWritableFolder(current)) {
        paths.setVisibleUserSettingsDirectory(defaultFolder);
        messages.notifySafelyFormatted("AppMgr", 1876, error::informationTrait, settingsFolderReadOnlyMessage, "",
                                       current);
    }
    checkTemporaryFolders();
    fillUserFolders();
}

void applicationManager::checkOpenGLDrivers()
{
    const OpenGLInfo& info = OpenGLInfo::instance();
    checkOpenGLDrivers(info.vendor, info.version);
}

void applicationManager::checkOpenGLDrivers(const std::string& vendor, const std::string& version)
{
    using namespace AppMgrStartupChecks_detail;
    if (!vendor.empty() && vendor.find("Microsoft") != std::string::npos) {
        warnAboutDriver(softwareDriverMessage, 1257);
        return;
    }
    if (OpenGLVersionCore::parse(version.c_str()) < OpenGLVersionCore(2, 0))
        warnAboutDriver(oldDriverMessage, 1263);
}

void applicationManager::logStep(const std::string& text)
{
    const auto& appendToLog = error::messagingHooks().appendToLog;
    if (appendToLog)
        appendToLog(text + "\n");
}

void applicationManager::checkErrorMessageFile()
{
    using namespace AppMgrStartupChecks_detail;
    const std::string path = error::getErrorFilePath();
    if (canReadFile(path))
        return;
    boost::format text(StringUtils::loadString(unreadableErrorFileString));
    text.exceptions(boost::io::no_error_bits);
    dialogOkAlert(nullptr, (text % path).str(), "");
}

int applicationManager::checkMaterialFile()
{
    return checkMaterialFile(PathUtils::getObject().getMaterialFile());
}

int applicationManager::checkMaterialFile(const fileString& materialFile)
{
    using namespace AppMgrStartupChecks_detail;
    pictIO file;
    if (file.open(materialFile, 0, 0) < 0)
        return -1;
    const bool readable = readsTextLine(file) && readsTextLine(file);
    file.close();
    return readable ? 0 : -1;
}

void applicationManager::logDiagnostics()
{
    try {
        logStep("Diagnostic Info");
        for (const auto& [label, value] : AppMgrStartupChecks_detail::diagnosticItems())
            logStep(label + value);
    } catch (...) {
        // The diagnostics only inform; a failure to gather them never stops the program.
    }
}

void findSampleDatabase(fileString& path)
{
    findSampleDatabase(PathUtils::getObject().getMainDirectory(), path);
}

void findSampleDatabase(const fileString& mainDirectory, fileString& path)
{
    const fileString folder = mainDirectory + "Samples/";
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(static_cast<const std::string&>(folder), error))
        if (entry.path().extension() == ".db")
            names.push_back(entry.path().filename().string());
    path = names.empty() ? fileString() : folder + *std::min_element(names.begin(), names.end());
}
