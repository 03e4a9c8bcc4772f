#include "source/Plan.h"

#include "source/Document.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/ExtensionSets.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Window/Alerts.h"

#include <wx/filedlg.h>

namespace plan_save_detail {

constexpr const char* kSourcePath = "source/Plan";
constexpr long kNoViewError = 314007759;
constexpr long kReadOnlyMessage = 272015533;
constexpr long kExtensionMessage = 272030923;
constexpr int kOlderVersionText = 3080;
constexpr int kOlderVersionTitle = 3081;
constexpr unsigned kSavePlanTitle = 8003;
constexpr int kSaveAsMode = 104;
constexpr int kSaveMode = 105;
// Names this short (".pl" and less) are no file names of a document: such a document is untitled.
constexpr std::size_t kShortestName = 4;

plan::SaveChooser sSaveChooser;

// An older plan or layout path with the current extension; other paths as they are.
fileString currentExtensionPath(const fileString& path)
{
    switch (ExtensionSets::getFileType(path)) {
    case ExtensionSets::LegacyPlan:
        return fileString(path.pathAndName() + ".plan");
    case ExtensionSets::LegacyLayout:
        return fileString(path.pathAndName() + ".layout");
    default:
        return path;
    }
}

std::string chooseWithDialog(const std::string& suggestion)
{
    wxFileDialog dialog(nullptr, wxString::FromUTF8(StringUtils::loadString(kSavePlanTitle)), wxEmptyString,
                        wxString::FromUTF8(suggestion), "Plans (*.plan)|*.plan|Layouts (*.layout)|*.layout",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return dialog.GetPath().utf8_string();
}

// Asks for a name and saves the document under it; false when the person cancels or the save fails.
bool saveUnderChosenName(Document& document)
{
    std::string const chosen = sSaveChooser ? sSaveChooser(document.getFileNameOrUntitled())
                                            : chooseWithDialog(document.getFileNameOrUntitled());
    if (chosen.empty())
        return false;
    fileString name(chosen);
    if (plan::checkPlanExtension(name) >= 2)
        return false;
    return document.saveToFile(name) == 0;
}

bool isUntitledName(const fileString& name)
{
    return name.size() <= kShortestName;
}

// The older-version question: true to go on, with the mode turned into Save As on OK.
bool confirmOlderVersion(const Document& document, int& mode)
{
    if (!document.isReadFromOlderVersion() || mode == kSaveAsMode)
        return true;
    if (dialogOkCancelAlert(nullptr, kOlderVersionText, kOlderVersionTitle) != alerts::answerOk)
        return false;
    mode = kSaveAsMode;
    return true;
}

bool isReadOnlyFile(const fileString& name)
{
    return !isUntitledName(name) && fileExists(name) && !canWriteFile(name);
}

} // namespace plan_save_detail

bool plan::isSameDocumentFile(const fileString& first, const fileString& second)
{
    namespace d = plan_save_detail;
    return equal(d::currentExtensionPath(first), d::currentExtensionPath(second));
}

int plan::checkPlanExtension(fileString& path)
{
    namespace d = plan_save_detail;
    fileString const extension = path.ext();
    if (equal(extension, fileString(".plan")) || equal(extension, fileString(".layout")))
        return 0;
    error::ButtonType const answer = error::MessagingSystem::control().notifyImmediately(
        d::kSourcePath, __LINE__, error::questionTrait, d::kExtensionMessage,
        error::ButtonLayout(error::ButtonOK, error::ButtonCancel));
    if (answer != error::ButtonOK)
        return 3;
    path = fileString(path.pathAndName() + ".plan");
    return 1;
}

plan::SaveChooser plan::setSaveChooser(SaveChooser chooser)
{
    return std::exchange(plan_save_detail::sSaveChooser, std::move(chooser));
}

bool plan::saveFromView(TrelmViewBase* view, int mode)
{
    namespace d = plan_save_detail;
    if (view == nullptr || !view->getDocSharedPtr()) {
        error::MessagingSystem::control().notifySafely(d::kSourcePath, __LINE__, error::errorTrait,
                                                       d::kNoViewError, "");
        return false;
    }
    return saveDocument(view->getViewDoc(), mode);
}

bool plan::saveDocument(Document& document, int mode)
{
    namespace d = plan_save_detail;
    if (!d::confirmOlderVersion(document, mode))
        return false;
    fileString const name = document.getFileName();
    if (mode != d::kSaveAsMode && d::isReadOnlyFile(name)) {
        error::MessagingSystem::control().notifySafely(d::kSourcePath, __LINE__, error::warningTrait,
                                                       d::kReadOnlyMessage, "");
        return false;
    }
    if (PathUtils::getObject().inArchivesDirectory(name) || mode != d::kSaveMode || d::isUntitledName(name))
        return d::saveUnderChosenName(document);
    fileString checked = name;
    if (checkPlanExtension(checked) >= 2)
        return false;
    return document.saveToFile(checked) == 0;
}
