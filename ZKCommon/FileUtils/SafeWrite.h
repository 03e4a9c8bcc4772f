#pragma once
// Replacing a file so that a crash, a full disk or a failed write never leaves a partial file at its path: the
// new contents go to a temporary file beside the target, which replaces the target by rename only once it was
// written completely.

#include "ZKCommon/FileUtils/fileString.h"

#include <functional>

enum class safeWriteResult
{
    written,
    writeFailed,   // the temporary file could not be made, written or closed
    replaceFailed, // the temporary file could not take the target's place
};

// Writes the temporary file at the given path; false when anything failed.
using SafeFileWriter = std::function<bool(const fileString& temporary)>;

// The path a write to `target` lands on: the file a symbolic link points to (the link itself stays), else
// the target.
fileString resolveWriteTarget(const fileString& target);

// Makes a temporary file (unpredictable name starting with '.', mode of the target or of a new file) in the
// folder of the resolved target, lets `write` fill it, calls `beforeReplace` while the old file still stands,
// then renames the temporary file onto the target and syncs the folder. On any failure the temporary file is
// deleted and the target stays as it was.
safeWriteResult safeWriteFile(const fileString& target, const SafeFileWriter& write,
                              const std::function<void()>& beforeReplace = {});
