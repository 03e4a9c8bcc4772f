#pragma once
// FallBackFileString: a data file that may live in one of several folders, tried in order. Reading takes the
// first folder that has the file; writing always goes to the first folder. (The units file and the paper
// sizes file: the user's settings folder first, then the program folder.)

#include "ZKCommon/FileUtils/fileString.h"

#include <vector>

class FallBackFileString
{
public:
    // Each folder is used through fileString::path (so it ends in a separator, or names a file inside the
    // folder); of file only the name and extension are used.
    FallBackFileString(std::vector<fileString> fallBackPaths, const fileString& file);

    // The first folder's candidate that exists; the last folder's candidate when none exists. With no folders
    // a programming error is reported and the result is empty.
    fileString getReadFileString() const;
    // The first folder's candidate, whether it exists or not; empty (after the report) with no folders.
    fileString getWriteFileString() const;

    const std::vector<fileString>& getFallBackPaths() const { return mFallBackPaths; }

private:
    fileString candidateIn(const fileString& folder) const;
    bool hasFolders(int line) const;

    std::vector<fileString> mFallBackPaths;
    fileString mFileName;
};
