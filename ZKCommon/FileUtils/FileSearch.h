#pragma once
// FileSearch: finds the outside files of a plan again when their stored paths are stale (the plan was moved
// to another machine, or its textures and pictures were).
//
// It looks for a file by name in a list of folders (the caller's folders, the user's well-known folders, the
// folders of the open documents, the user's extra search folders), keeping one FileDirectory index per
// searched folder. What it found and what it failed to find is remembered per path until the next reset, so
// a plan that uses one missing texture many times searches and asks once. It can ask the user to choose a
// folder or a replacement file, and lists the files that stayed missing once a plan is read.
//
// One instance per process. Every operation holds one recursive lock for its whole run, dialogs included.
// Path comparisons in the memo sets are exact (letter case matters).

#include "ZKCommon/FileUtils/FileDirectory.h"
#include "ZKCommon/FileUtils/fileString.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

class wxProgressDialog;

class FileSearch
{
public:
    // The windows the search shows besides the question about a missing file (which goes through the
    // messaging system). Tests replace them.
    struct Choosers
    {
        // The chosen folder; empty when cancelled.
        std::function<fileString(const std::string& message, const fileString& startFolder)> chooseFolder;
        // The chosen file; empty when cancelled.
        std::function<fileString(const std::string& message, const fileString& startFolder,
                                 const std::string& defaultName, const std::string& filter)>
            chooseFile;
        // A progress window for a folder scan; may be null.
        std::function<std::unique_ptr<wxProgressDialog>(const std::string& text)> makeProgress;
    };
    // Installs choosers (a missing function keeps the standard window) and returns the ones in force before.
    static Choosers setChoosers(Choosers choosers);

    static FileSearch& get();
    // Destroys the instance; the next get makes a new, empty one.
    static void cleanup();

    // Where `file` is now; empty when it cannot be found (and, unless `ask` is false or messages are off,
    // the user did not point at it). With checkInPlace, an existing file on a local file system is its own
    // answer.
    fileString searchForFile(const fileString& file, const std::list<fileString>& folders, bool ask,
                             bool checkInPlace);

    void addMissingFile(const fileString& path);
    bool isMissingFile(const fileString& path) const;
    // Makes a file that now exists known: files of its name are no longer "missing", and the index of the
    // nearest searched folder above it records it.
    void addValidFile(const fileString& path);
    // Pictures of the old folder layout (".../Textures/x.jpg") now lie in the program's "Old-..." folders:
    // on success path becomes the existing file there.
    bool findImageInOldDirectories(fileString& path);

    // Forgets the found and missing files and drops the folder indexes marked for re-reading; the indexes of
    // the well-known folders stay.
    void resetFileSearch();
    // Marks the index of folder for re-reading, then resets.
    void resetFileSearch(const fileString& folder);
    // Tells the user which files stayed missing (the first 20), then resets.
    void displayMissingFiles();

    // A folder index exists under the folder's path (with its trailing separator).
    bool hasDirectoryCache(const fileString& folder) const;

    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;

private:
    FileSearch();

    fileString searchDirectory(const fileString& folder, const fileString& file, wxProgressDialog* progress);
    std::list<fileString> searchList(const std::list<fileString>& folders);
    void markForReparse(const fileString& key);
    fileString askUser(const fileString& file);

    std::set<std::string> mMissingFiles;
    std::map<std::string, fileString> mFoundFiles;
    std::map<std::string, FileDirectory> mDirectories;
};
