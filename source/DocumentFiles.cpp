#include "source/Document.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/FileSystemKind.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKModel/Material/ImageRenderer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>

namespace document_files_detail {

constexpr const char* kSourcePath = "source/Document";
constexpr long kNameTooLongMessage = 272030122;
constexpr long kVersionTooNewMessage = 272011613;
constexpr long kVersionTooOldMessage = 272011608;
constexpr long kUnusualVersionMessage = 272011626;
constexpr long kStreamNotOpenMessage = 272015531;
constexpr long kWriteFailedMessage = 272030009;
constexpr long kCannotWriteMessage = 272030118;
constexpr unsigned kUntitledString = 8082;
// The versions that released programs wrote.
constexpr std::array<std::int32_t, 14> kReleasedVersions{152, 153, 186, 233, 234, 387, 388, 696, 821,
                                                         1104, 1370, 1374, 1537, 1829};

std::int32_t sUntitledCounter = 1;

void notify(const error::MessageSeverityTrait& severity, long id, int line)
{
    error::MessagingSystem::control().notifySafely(kSourcePath, line, severity, id, "");
}

bool isReleasedVersion(std::int32_t version)
{
    return std::find(kReleasedVersions.begin(), kReleasedVersions.end(), version) != kReleasedVersions.end();
}

// The last component fits a file name and the whole path fits a path.
bool fitsFileSystem(const fileString& name)
{
    return name.fullName().size() <= NAME_MAX && name.size() < PATH_MAX;
}

// The first bytes of a plan file: its magic and, when asked, the version after it. False when the file cannot
// be opened or is too short.
bool readFileHead(const fileString& name, std::int16_t& magic, std::int32_t* version)
{
    try {
        fileIOStream stream(name, Document::kCurrentFileVersion, baseIOStream::in, false);
        if (!stream.isOpen())
            return false;
        stream >> magic;
        if (version != nullptr && magic == Document::kFileMagic)
            stream >> *version;
        return true;
    } catch (baseIOStream::exception) {
        return false;
    }
}

} // namespace document_files_detail

void Document::setFileName(const fileString& name)
{
    namespace d = document_files_detail;
    fileString stored;
    if (!name.empty())
        stored = fileString(name.pathAndName() + extension());
    if (!stored.empty() && !d::fitsFileSystem(stored))
        d::notify(error::warningTrait, d::kNameTooLongMessage, __LINE__);
    mFileReference->set(stored, FILE_TYPE_DOCUMENT);
}

const std::string& Document::untitledName()
{
    if (mTitleText.empty())
        mTitleText = StringUtils::loadString(document_files_detail::kUntitledString) + " " +
                     std::to_string(document_files_detail::sUntitledCounter++) + extension();
    return mTitleText;
}

std::string Document::getDisplayName(bool full)
{
    fileString name = getFileName();
    if (name.empty())
        name = untitledName();
    return full ? name.fullName() : name.name();
}

std::string Document::getFileNameOrUntitled()
{
    fileString const name = getFileName();
    return name.empty() ? getDisplayName(true) : static_cast<std::string>(name);
}

fileString Document::getPictureFileName(const fileString& name) const
{
    fileString const plan = name.empty() ? getFileName() : name;
    return fileString(plan.pathAndName() + (mIsLayout ? "_l.jpg" : "_p.jpg"));
}

bool Document::copyPictureFile(const fileString& source, const fileString& target) const
{
    return copyFile(getPictureFileName(source), getPictureFileName(target), true);
}

fileString Document::getOldArchiveFolder(const fileString& planName)
{
    return fileString(planName.pathAndName() + "_archive/");
}

fileString Document::getLegacyFloorFileName(const fileString& planName, int floor)
{
    return fileString(planName.pathAndName() + ".pl" + StringUtils::suffixChar(floor));
}

bool Document::loadBackdropPicture(const fileString& name)
{
    return mPicture->load(name);
}

void Document::unloadBackdropPicture()
{
    mPicture->unload();
}

void Document::drawBackdropPicture(drawingContext& context, coreWindow* window, const tRect<long>* rectangle) const
{
    ImageRenderer::displayImage(*mPicture, context, window, rectangle);
}

bool Document::isEmptyFile(const fileString& name)
{
    std::error_code error;
    std::filesystem::path const path(static_cast<std::string>(name));
    if (!name.canOpen())
        return false;
    std::uintmax_t const size = std::filesystem::file_size(path, error);
    return !error && size == 0;
}

bool Document::isPlanFile(const fileString& name)
{
    std::int16_t magic = 0;
    return document_files_detail::readFileHead(name, magic, nullptr) && magic == kFileMagic;
}

std::int32_t Document::getFileVersion(const fileString& name)
{
    std::int16_t magic = 0;
    std::int32_t version = -1;
    if (!document_files_detail::readFileHead(name, magic, &version) || magic != kFileMagic)
        return -1;
    return version;
}

bool Document::isRemovableOrRemoteDrive(const fileString& name)
{
    return file_system_kind::isRemote(name) || file_system_kind::isRemovable(name);
}

bool Document::acceptFileVersion(std::int32_t version)
{
    namespace d = document_files_detail;
    if (version > kCurrentFileVersion) {
        d::notify(error::warningTrait, d::kVersionTooNewMessage, __LINE__);
        return false;
    }
    if (version < kOldestFileVersion) {
        d::notify(error::warningTrait, d::kVersionTooOldMessage, __LINE__);
        return false;
    }
    if (mVersionWarning) {
        if (!d::isReleasedVersion(version))
            d::notify(error::informationTrait, d::kUnusualVersionMessage, __LINE__);
        mVersionWarning = false;
    }
    mFileVersion = version;
    return true;
}

int Document::writeToStream(baseIOStream& stream)
{
    namespace d = document_files_detail;
    if (!stream.isOpen()) {
        d::notify(error::warningTrait, d::kStreamNotOpenMessage, __LINE__);
        return -1;
    }
    try {
        write(stream);
        stream.finish();
    } catch (baseIOStream::exception code) {
        d::notify(error::warningTrait, code == baseIOStream::writeFailed ? d::kWriteFailedMessage
                                                                          : d::kCannotWriteMessage,
                  __LINE__);
        return -1;
    } catch (...) {
        d::notify(error::warningTrait, d::kCannotWriteMessage, __LINE__);
        return -1;
    }
    mModifiedCount = 0;
    return 0;
}
