#include "source/Document.h"

#include "source/AppMgr.h"
#include "source/MenuMgr.h"
#include "source/PreferenceStorage.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/SafeWrite.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Security/SHA1.h"

#include <unistd.h>


namespace document_save_detail {

constexpr const char* kSourcePath = "source/Document";
constexpr long kWriteFailedMessage = 272030009;
constexpr long kReplaceFailedMessage = 272030008;
constexpr long kBackupFailedMessage = 272030119;
constexpr long kNameTooLongMessage = 272030122;
constexpr long kMoveFailedMessage = 272030128;
constexpr unsigned kBackupFrequencyPreference = 136;
constexpr std::int32_t kVersion10 = 1104;
constexpr std::size_t kLongestPath = 260;

void notify(long id, int line)
{
    error::MessagingSystem::control().notifySafely(kSourcePath, line, error::warningTrait, id, "");
}

// Sets a flag for the lifetime of the guard.
class FlagGuard
{
public:
    explicit FlagGuard(bool& flag) : mFlag(flag) { mFlag = true; }
    ~FlagGuard() { mFlag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& mFlag;
};

// A written plan file starts with the plan magic and the current version and holds more than its head.
bool isCompletePlanFile(const fileString& name)
{
    return getFileSize(name) > 0 && Document::getFileVersion(name) == Document::kCurrentFileVersion;
}

bool backupsWanted()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return !prefs.contains(kBackupFrequencyPreference) || prefs.getValue<long>(kBackupFrequencyPreference) >= 0;
}

std::string versionSuffix(std::int32_t version)
{
    if (version == Document::kCurrentFileVersion)
        return {};
    if (version == kVersion10)
        return "_v10";
    return "_" + std::to_string(version);
}

// A copy of `from` at `to` that appears there whole: a hard link where the file system allows one, else a
// synced copy, made under a temporary name beside `to` and renamed onto it.
bool placeCopy(const std::string& from, const std::string& to)
{
    std::string const temporary = to + ".part" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    bool const placed = ::link(from.c_str(), temporary.c_str()) == 0 || copyFile(from.c_str(), temporary.c_str(), true);
    if (placed && ::rename(temporary.c_str(), to.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace document_save_detail

bool moveFileChecked(const fileString& source, const fileString& target)
{
    namespace d = document_save_detail;
    if (!fileExists(static_cast<std::string>(source)))
        return false;
    if (!target.isValidFileNameLength())
        d::notify(d::kNameTooLongMessage, __LINE__);
    if (moveFile(source, target))
        return true;
    d::notify(d::kMoveFailedMessage, __LINE__);
    return false;
}

void Document::backupAutoSave() const
{
    fileString const copy = getAutoSaveName(false);
    if (!copy.empty())
        moveFileChecked(copy, fileString(static_cast<std::string>(copy.pathAndName()) + "_bak" +
                                         static_cast<std::string>(copy.ext())));
}

fileString Document::getArchiveFolder(const fileString& planName, bool create)
{
    fileString folder(static_cast<std::string>(PathUtils::getObject().getArchivesDirectory()) +
                      static_cast<std::string>(planName.name()) + "_" +
                      SHA1::hex(static_cast<std::string>(planName.pathAndName())) + "/");
    if (create)
        createDirectory(folder);
    return folder;
}

fileString Document::getBackupName(const fileString& planName, std::int32_t oldVersion)
{
    namespace d = document_save_detail;
    std::string const folder = getArchiveFolder(planName, false);
    std::string const ending = d::versionSuffix(oldVersion) + static_cast<std::string>(planName.ext());
    std::string const full = folder + static_cast<std::string>(planName.name()) + ending;
    return fileString(full.size() > d::kLongestPath ? folder + ending : full);
}

fileString Document::getAutoSaveName(bool create) const
{
    fileString const name = getFileName();
    if (name.empty() || !fileExists(static_cast<std::string>(name)))
        return {};
    return fileString(static_cast<std::string>(getArchiveFolder(name, create)) +
                      static_cast<std::string>(name.name()) + "_auto_save" + static_cast<std::string>(name.ext()));
}

bool Document::makeBackup(const fileString& planName)
{
    namespace d = document_save_detail;
    if (!fileExists(static_cast<std::string>(planName)) || !d::backupsWanted())
        return true;
    getArchiveFolder(planName, true);
    return d::placeCopy(planName, getBackupName(planName, getFileVersion(planName)));
}

bool Document::writeAutoSave(std::int32_t& rememberedCount)
{
    namespace d = document_save_detail;
    if (mModifiedCount == rememberedCount)
        return true;
    rememberedCount = mModifiedCount;
    fileString const name = getAutoSaveName(true);
    if (name.empty())
        return false;
    std::int32_t const modifiedCount = mModifiedCount;
    safeWriteResult const result = safeWriteFile(name, [&](const fileString& temporary) {
        fileIOStream stream(temporary, kCurrentFileVersion, baseIOStream::out, true);
        return writeToStream(stream) == 0 && d::isCompletePlanFile(temporary);
    });
    mModifiedCount = modifiedCount;
    return result == safeWriteResult::written;
}

int Document::saveToFile(const fileString& name)
{
    namespace d = document_save_detail;
    if (mSaving)
        return -1;
    d::FlagGuard const saving(mSaving);
    std::int32_t const modifiedCount = mModifiedCount;
    bool writeReported = false;
    safeWriteResult const result = safeWriteFile(name, [&](const fileString& temporary) {
        fileIOStream stream(temporary, kCurrentFileVersion, baseIOStream::out, true);
        writeReported = writeToStream(stream) != 0;
        return !writeReported && d::isCompletePlanFile(temporary);
    }, [&] {
        if (!makeBackup(resolveWriteTarget(name)))
            d::notify(d::kBackupFailedMessage, __LINE__);
    });
    if (result != safeWriteResult::written) {
        mModifiedCount = modifiedCount;
        if (!writeReported)
            d::notify(result == safeWriteResult::writeFailed ? d::kWriteFailedMessage : d::kReplaceFailedMessage,
                      __LINE__);
        return -1;
    }
    setFileName(name);
    setReadFromOlderVersion(false);
    if (getMenuMgr() != nullptr) {
        getMenuMgr()->addRecentPlan(getFileName(), true);
        if (gApp != nullptr)
            savePreferences();
    }
    return 0;
}
