#include "source/Document.h"

#include "source/AppMgr.h"
#include "source/MenuMgr.h"
#include "source/PreferenceStorage.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/SafeWrite.h"
#include "ZKCommon/IO/fileIOStream.h"

namespace document_save_detail {

constexpr const char* kSourcePath = "source/Document";
constexpr long kWriteFailedMessage = 272030009;
constexpr long kReplaceFailedMessage = 272030008;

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

} // namespace document_save_detail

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
