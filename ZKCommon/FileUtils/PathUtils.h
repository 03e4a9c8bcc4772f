#pragma once
// PathUtils: where the program's folders and data files are. Every other part asks it for a path instead of
// building one.
//
// The program folder P (the folder of the running executable) holds the program's own content: the string
// and message tables, "units.dat", "material.dat", the manuals, and the shared content folders (textures,
// backdrops, images, templates, toolbars, hot keys, the library database). The user's settings folder V
// (preference 143) holds the user's own copies. Most other folders are preferences that the user can move;
// a relative preference folder is taken inside P. Folder names come from the string table, so a translated
// program has translated folder names. Every folder path handed out ends in '/'.

#include "ZKCommon/FileUtils/FallBackFileString.h"
#include "ZKCommon/FileUtils/fileString.h"

#include <cstddef>
#include <string>

class PathUtils
{
public:
    // The program's instance, made on first use (thread-safe) with the program folder of StringUtils.
    static PathUtils& getObject();

    // An instance over the given program folder (tests make their own).
    explicit PathUtils(const fileString& mainDirectory);

    // ---- Program folder and installed content
    // P: the folder of the program, ending in '/'.
    const fileString& getMainDirectory() const { return mMainDirectory; }
    // The running executable; empty (after a report) when the system cannot tell.
    fileString getFullExecPath() const;
    // The folder of the installed content: the program folder itself.
    fileString getProgramDirectory() const;
    // The shared data folder of all users (the first folder of XDG_DATA_DIRS + "Domiq/"). Creating it is
    // tried; when that is not allowed (system folders usually are not writable) a note goes to the debug
    // output and the path is returned all the same.
    fileString getAllUsersDirectory() const;
    // The user's documents folder, without a trailing separator.
    fileString getMyDocumentsPath() const;
    std::string getUsersGuidePath() const;
    std::string getReferenceManualPath() const;
    fileString getMaterialFile() const;
    fileString getLumberTableTemplate(bool metric) const;
    // Without a trailing separator.
    fileString getImageSamplesPath() const;
    fileString getCommonLibraryDatabaseFilename() const;
    fileString getCommonTexturePath() const;
    fileString getCommonBackdropPath() const;
    fileString getCommonImagePath() const;
    fileString getCommonTemplatePath() const;
    fileString getCommonToolbarPath() const;
    fileString getCommonHotkeysPath() const;

    // ---- Preference folders
    // The preference's path; a relative one is taken inside P; a non-empty result ends in '/'. Empty for an
    // empty preference or one that does not hold a path (the preference engine reports the latter).
    fileString getPreferencePath(unsigned number) const;
    // Stores the path as the preference's value, unchanged.
    void setPreferencePath(unsigned number, const fileString& path) const;
    fileString getTempPath() const;
    fileString getUndoPath() const;
    fileString getPatternPath() const;
    // The same paths as C text, cut to fit buffers of `size` bytes (terminating zero included).
    void getTempPath(char* buffer, std::size_t size) const;
    void getPatternPath(char* buffer, std::size_t size) const;
    // V: the user's settings folder (preference 143), created when missing.
    fileString getVisibleUserSettingsDirectory() const;
    void setVisibleUserSettingsDirectory(const fileString& path) const;
    void setArchiveDirectory(const fileString& path) const;
    void setUserUIPath(const fileString& path) const;
    // The "Archives" folder inside preference 260's folder, or inside V while that preference is unset.
    fileString getArchivesDirectory() const;

    // ---- The user's folders, inside V
    fileString getUserLibraryPath() const;
    fileString getUserLibraryDatabasePath() const;
    fileString getUserLibraryDatabaseFilename() const;
    // V + '/': ends in two separators.
    fileString getCostItemDatabasePath() const;
    fileString getUserTexturePath() const;
    fileString getImportedTexturePath() const;
    fileString getUserBackdropPath() const;
    fileString getUserImagePath() const;
    fileString getUserTemplatePath() const;
    // Inside preference 261's folder ("User UI Path"), or inside V while that preference is unset.
    fileString getUserToolbarPath() const;
    fileString getUserHotkeysPath() const;

    // ---- Files looked for in V first, then in P
    FallBackFileString getUnitsFile() const;
    FallBackFileString getPaperSizesFile() const;

    // ---- Tests
    // The archives folder (without its trailing separators) occurs in the path, in any letter case.
    bool inArchivesDirectory(const fileString& path) const;
    // Always false. A path inside the temporary folder is warned about (message 272003804).
    bool inTempFolder(const fileString& path) const;

    // The text value "User Settings Folder" of the settings-store key `key` (key names separated by '\' or
    // '/') with a trailing separator; empty when the key or the value is missing.
    fileString getUserSettingsDirectoryFrom(const std::string& key) const;

private:
    // Folder text of the string table: '\' in a translated text becomes '/'.
    static std::string folderName(unsigned stringId);
    fileString storedPreference(unsigned number) const;
    // The stored preference's folder, or V while it holds less than two characters.
    fileString preferenceFolderOrSettings(unsigned number) const;

    fileString mMainDirectory;
};

// The user's data folder of the program ($XDG_DATA_HOME/Domiq/, or ~/.local/share/Domiq/), created when
// missing: the message log and the remembered answers live there.
fileString userApplicationDataFolder();
// The same folder under the name the messaging code uses.
fileString getUserDataFolder();

// The template document a new plan or layout is made from: the template preference of that kind, found in
// the user's template folder, then in P; an absolute preference is used as it is, an empty one gives the
// user's template folder.
fileString getTemplateFile(bool metric, bool layout);
// The path is that template (letter case ignored).
bool isTemplate(const fileString& path, bool metric, bool layout);
// The path is any of the four templates.
bool isTemplate(const fileString& path);
