#include "source/AppMgr.h"
#include "source/Document.h"
#include "source/Progress.h"

#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/ExtensionSets.h"
#include "ZKCommon/FileUtils/FileSearch.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/fileLock.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/fileIOStream.h"

namespace document_open_detail {

constexpr const char* kSourcePath = "source/DocumentOpen";
constexpr long kFileLockedMessage = 272032141;
constexpr long kEmptyFileMessage = 272015535;
constexpr long kCannotReadMessage = 272015536;
constexpr long kReadPartlyMessage = 272004602;
constexpr long kDamagedFileMessage = 272030113;
constexpr long kLayoutRefusedMessage = 272030112;
constexpr long kFormatRefusedMessage = 272030120;
constexpr int kReadingFileString = 8810;
constexpr double kProgressTotal = 124.0;
constexpr std::uint32_t kProgressDelay = 3000;
constexpr std::size_t kShortestExtension = 4;

void notifyDamaged(int line)
{
    error::MessagingSystem::control().notifySafely(kSourcePath, line, error::errorTrait, kDamagedFileMessage, "");
}

void notifyWithPath(const error::MessageSeverityTrait& severity, long id, const std::string& path, int line)
{
    error::MessagingSystem::control().notifySafelyFormatted(kSourcePath, line, severity, id, "", path);
}

// Switches redrawing off for its lifetime.
class RedrawPause
{
public:
    RedrawPause() { applicationManager::setRedrawEnabled(false); }
    ~RedrawPause() { applicationManager::setRedrawEnabled(true); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;
};

bool isLayoutType(ExtensionSets::FileType type)
{
    return type == ExtensionSets::Layout || type == ExtensionSets::LegacyLayout;
}

} // namespace document_open_detail

bool openDocumentFile(const fileString& path, std::shared_ptr<Document>& document)
{
    namespace d = document_open_detail;
    IdleCheckOff const idle;
    document.reset();
    if (path.ext().size() < d::kShortestExtension)
        return false;
    FileSearch::get().resetFileSearch();
    document = applicationManager::findOpenDocument(path);
    if (document)
        return true;
    document = Document::create();
    if (!document->open(path, true, false)) {
        document.reset();
        return false;
    }
    return true;
}

bool Document::open(const fileString& path, bool allowAutoSaveOffer, bool)
{
    namespace d = document_open_detail;
    d::RedrawPause const redraw;
    if (fileLock::isFileLocked(path)) {
        d::notifyWithPath(error::warningTrait, d::kFileLockedMessage, path, __LINE__);
        return false;
    }
    if (isEmptyFile(path)) {
        d::notifyWithPath(error::warningTrait, d::kEmptyFileMessage, path, __LINE__);
        return false;
    }
    if (!isPlanFile(path))
        return openLegacyPlanFile(path);
    ExtensionSets::initExtensionSets();
    bool const layout = ExtensionSets::getFileType(path) == ExtensionSets::Layout;
    setLayout(layout);
    setFileName(path);
    (void)allowAutoSaveOffer;
    IdleCheckOff const idle;
    if (layout) {
        d::notifyWithPath(error::warningTrait, d::kLayoutRefusedMessage, path, __LINE__);
        return false;
    }
    fileIOStream stream(path, kCurrentFileVersion, baseIOStream::in, false);
    std::shared_ptr<ElapsedTimeProgressDlg> const progress = ElapsedTimeProgressDlg::create(
        nullptr, d::kReadingFileString, 0, d::kProgressTotal, d::kProgressDelay);
    progress->setText(path.fullName());
    stream.setProgressDialog(progress.get());
    bool stopped = false;
    bool const read = readFromStream(stream, stopped);
    stream.setProgressDialog(nullptr);
    if (stopped)
        return false;
    if (read && isTemplate(path))
        prepareNewDocumentDefaults(getFileVersion());
    return read;
}

bool Document::readFromStream(baseIOStream& stream, bool& stopped)
{
    namespace d = document_open_detail;
    stopped = false;
    if (!stream.isOpen()) {
        d::notifyWithPath(error::warningTrait, d::kCannotReadMessage, getFileNameOrUntitled(), __LINE__);
        return false;
    }
    bool result = true;
    try {
        read(stream);
        mModifiedCount = 0;
    } catch (baseIOStream::exception code) {
        if (code == baseIOStream::aborted) {
            stopped = true;
            return false;
        }
        if (code == baseIOStream::endOfData)
            d::notifyWithPath(error::warningTrait, d::kReadPartlyMessage, getFileNameOrUntitled(), __LINE__);
        else if (code != baseIOStream::wrongFileKind && code != baseIOStream::unsupportedVersion)
            d::notifyDamaged(__LINE__);
        result = code == baseIOStream::endOfData || code == baseIOStream::badFormat;
        // What was read of a damaged file never replaces the file itself without asking for a new place.
        setReadFromOlderVersion(true);
        markModified();
    } catch (...) {
        d::notifyDamaged(__LINE__);
        result = false;
    }
    if (getGenInfo() == nullptr)
        createGenPlanInfo();
    return result;
}

bool Document::openLegacyPlanFile(const fileString& path)
{
    namespace d = document_open_detail;
    ExtensionSets::initExtensionSets();
    ExtensionSets::FileType const type = ExtensionSets::getFileType(path);
    setLayout(d::isLayoutType(type));
    if (d::isLayoutType(type)) {
        d::notifyWithPath(error::warningTrait, d::kLayoutRefusedMessage, path, __LINE__);
        return false;
    }
    if (type != ExtensionSets::Plan && type != ExtensionSets::LegacyPlan) {
        d::notifyWithPath(error::warningTrait, d::kFormatRefusedMessage, path, __LINE__);
        return false;
    }
    fileString const recordFile(path.pathAndName() + ".pl1");
    if (!recordFile.fileExists()) {
        d::notifyWithPath(error::warningTrait, d::kCannotReadMessage, path, __LINE__);
        return false;
    }
    // The reader of the older record format comes with the older-format plan reader; until then such files
    // are refused as an unsupported format.
    d::notifyWithPath(error::warningTrait, d::kFormatRefusedMessage, recordFile, __LINE__);
    return false;
}
