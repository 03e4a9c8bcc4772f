#include "ZKModel/Image/Backdrop.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/filePtrList.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKModel/Material/ImageRenderer.h"

namespace backdrop_detail {

constexpr const char* kSourcePath = "ZKModel/Image/Backdrop";
constexpr int kDisplayFailedLine = 125;
constexpr long kDisplayFailedError = 314007703;
constexpr unsigned kNameString = 6128;
constexpr long kFrameInset = 5;

// The thumbnail beside the picture, when it exists.
fileString thumbnailOf(const fileString& picture)
{
    fileString thumbnail(picture.pathAndName() + ".thm");
    return thumbnail.fileExists() ? thumbnail : fileString();
}

} // namespace backdrop_detail

Backdrop::Backdrop() : mFile(std::make_unique<fileObjectReference>())
{
}

Backdrop::Backdrop(const Backdrop& other)
    : Streamable(other), ExternalFileInterface(other), LibraryObject(other),
      mSpherical(other.mSpherical), mHorizontalAngle(other.mHorizontalAngle), mVerticalAngle(other.mVerticalAngle),
      mFile(std::make_unique<fileObjectReference>())
{
    mFile->set(other.getFileName(), FILE_TYPE_BACKDROP);
}

Backdrop& Backdrop::operator=(const Backdrop& other)
{
    if (this == &other)
        return *this;
    LibraryObject::operator=(other);
    mSpherical = other.mSpherical;
    mHorizontalAngle = other.mHorizontalAngle;
    mVerticalAngle = other.mVerticalAngle;
    mFile->set(other.getFileName(), FILE_TYPE_BACKDROP);
    return *this;
}

Backdrop::~Backdrop() = default;

fileString Backdrop::getFileName() const
{
    return mFile->getFileName();
}

void Backdrop::setFileName(const fileString& name, fileValidation validation)
{
    mFile->set(name, FILE_TYPE_BACKDROP);
    if (validation == findFile)
        relocateImageFile();
}

void Backdrop::setAngles(std::int32_t horizontal, std::int32_t vertical)
{
    mHorizontalAngle = horizontal;
    mVerticalAngle = vertical;
}

void Backdrop::relocateImageFile()
{
    fileString const name = getFileName();
    if (name.empty())
        return;
    fileString const found = ImageUtils::findImageFile(name, false);
    if (!found.empty())
        mFile->set(found, FILE_TYPE_BACKDROP);
}

bool Backdrop::operator==(const Backdrop& other) const
{
    return mSpherical == other.mSpherical && mHorizontalAngle == other.mHorizontalAngle &&
           mVerticalAngle == other.mVerticalAngle && getFileName() == other.getFileName();
}

void Backdrop::getAssociatedExternalFiles(filePtrList& files, std::list<Document*>&)
{
    relocateImageFile();
    if (!getFileName().empty())
        files.add(mFile->getParentObj());
}

Backdrop* Backdrop::makeCopy() const
{
    return new Backdrop(*this);
}

std::string Backdrop::getLibraryName() const
{
    return StringUtils::loadString(backdrop_detail::kNameString);
}

void Backdrop::displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool framed)
{
    namespace d = backdrop_detail;
    relocateImageFile();
    tRect<long> area = rectangle;
    fileString shown = getFileName();
    if (framed) {
        area = {area.left + d::kFrameInset, area.top + d::kFrameInset, area.right - d::kFrameInset,
                area.bottom - d::kFrameInset};
    } else if (fileString const thumbnail = d::thumbnailOf(shown); !thumbnail.empty()) {
        shown = thumbnail;
    }
    imageObj image;
    if (!image.load(shown)) {
        error::MessagingSystem::control().internalErrorDisplay(d::kSourcePath, d::kDisplayFailedLine,
                                                               d::kDisplayFailedError);
        return;
    }
    ImageRenderer::displayImage(image, context, nullptr, &area);
}

baseIOStream& Backdrop::read(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithIdentity)
        LibraryObject::read(stream);
    fileString name;
    name.read(stream);
    setFileName(name, findFile);
    stream >> mSpherical >> mHorizontalAngle >> mVerticalAngle;
    return stream;
}

baseIOStream& Backdrop::write(baseIOStream& stream)
{
    LibraryObject::write(stream);
    getFileName().write(stream);
    stream << static_cast<std::uint8_t>(mSpherical ? 1 : 0) << mHorizontalAngle << mVerticalAngle;
    return stream;
}
