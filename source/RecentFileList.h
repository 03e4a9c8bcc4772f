#pragma once
// RecentFileList: the paths of the plans opened most recently, newest first, as the program keeps them between
// runs. Stored form: an int32 count, then each path as an int32 length L and L + 1 bytes (text, zero byte).

#include "ZKCommon/FileUtils/fileString.h"

#include <vector>

class baseIOStream;

class RecentFileList
{
public:
    // Empties the list first; each text ends at its stored length.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
    bool operator==(const RecentFileList&) const = default;

    std::vector<fileString> paths;
};
