#pragma once
// FileDirectory: an index of everything below one folder, so that finding a file by name (a missing texture,
// picture or pattern) costs one scan of the folder tree and then one look-up per name.
//
// Every file and folder of the tree, and every entry of every ".zip" archive in it, is recorded under its
// lower-cased name (file name and extension, no folder). Archive entries are recorded with their archive path
// form (archive + "#zip:" + entry path). When a name occurs several times the earliest recorded path wins: a
// folder's own entries before anything below it, an earlier sibling's tree (siblings in name order) before a
// later one's, plain files before archive entries, and files added later with addValidFile last. The index
// reflects the tree as it was when scanned; its owner drops the index to see changes.

#include "ZKCommon/FileUtils/fileString.h"

#include <string>
#include <unordered_map>
#include <vector>

class wxProgressDialog;

class FileDirectory
{
public:
    FileDirectory() = default;
    // Scans path's folder at once (without a progress dialog).
    explicit FileDirectory(const fileString& path);

    // Marks an index that the file search drops at its next reset.
    bool getAlwaysReparse() const { return mAlwaysReparse; }
    void setAlwaysReparse(bool alwaysReparse) { mAlwaysReparse = alwaysReparse; }

    // The first recorded path of the file name and extension of name (of the member part for an archive
    // path); empty when none.
    fileString findFirst(const fileString& name) const;
    // Records one more path for its name, when the file exists.
    void addValidFile(const fileString& path);
    // Indexes the folder part of path and everything below it, pulsing progress (when given) once per folder.
    // False when the folder part is empty, or when the user cancelled in the progress dialog (the index is
    // then partly filled). Folder links are recorded but not entered, so a link loop cannot trap the scan.
    bool parseDirectory(const fileString& path, wxProgressDialog* progress);

    // Every path recorded under a name (any case), in recording order.
    std::vector<fileString> findAll(const fileString& name) const;

private:
    void record(const std::string& name, const fileString& path);
    // Records the folder's entries; returns its sub-folders to visit, in listing order.
    std::vector<fileString> recordFolder(const fileString& folder, std::vector<fileString>& archives);
    void indexArchive(const fileString& archive);
    static std::string keyOf(const fileString& name);

    std::unordered_map<std::string, std::vector<fileString>> mFiles;
    bool mAlwaysReparse = false;
};
