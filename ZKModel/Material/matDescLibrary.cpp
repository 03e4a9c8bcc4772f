// Material descriptions as library items and as users of external files: copies for the library, the
// preview, visiting, the texture export file, the clip map and the plan-relative texture scales.

#include "ZKModel/Material/matDesc.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <wx/file.h>
#include <wx/image.h>
#include <wx/wfstream.h>

#include "ZKCommon/Colors/rgbColorF.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/FileUtils/filePtrList.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Material/ImageRenderer.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/Pattern/PaintPattern.h"

namespace mat_desc_library_detail {

// Shown texture scales are this many times the stored ones when the plan information says so.
constexpr double kShownScaleFactor = 2.5;
constexpr std::uint8_t kShownScaleFlag = 1;
constexpr long kPreviewInset = 2;
constexpr int kMaxExportAttempts = 10000;

bool scalesShown(const genPlanInfo& info)
{
    const GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(&info);
    return planInfo != nullptr && (planInfo->getPlanInfoFlags() & kShownScaleFlag) != 0;
}

double shownScale(double stored, const genPlanInfo& info)
{
    return scalesShown(info) ? stored * kShownScaleFactor : stored;
}

double storedScale(double shown, const genPlanInfo& info)
{
    return scalesShown(info) ? shown / kShownScaleFactor : shown;
}

// The last path part, for '/' and '\\' alike.
std::string lastPathPart(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Splits a file's own name into base and extension (dot included); a name made of dots only has no usable
// base.
bool splitExportName(const std::string& fileName, std::string& base, std::string& extension)
{
    const std::size_t dot = fileName.find_last_of('.');
    base = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    extension = dot == std::string::npos ? std::string() : fileName.substr(dot);
    return !base.empty() && base.find_first_not_of('.') != std::string::npos;
}

std::filesystem::path exportFolder()
{
    const fileString configured = PathUtils::getObject().getTempPath();
    if (!configured.empty())
        return std::filesystem::path(static_cast<const std::string&>(configured));
    return std::filesystem::temp_directory_path();
}

unsigned nextExportNumber()
{
    static std::atomic<unsigned> counter{0};
    return ++counter;
}

// Creates a new file in the folder (never an existing one, never through a symbolic link), numbered by the
// process-wide counter; -1 when no name could be taken.
int createExportFile(const std::filesystem::path& folder, const std::string& base, const std::string& extension,
                     std::filesystem::path& created)
{
    for (int attempt = 0; attempt < kMaxExportAttempts; ++attempt) {
        created = folder / (base + std::to_string(nextExportNumber()) + extension);
        const int descriptor = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The type the picture was loaded as, else the type its file extension names.
wxBitmapType savedType(const imageObj& image, const std::string& extension)
{
    if (image.GetType() != wxBITMAP_TYPE_INVALID)
        return image.GetType();
    const wxImageHandler* handler =
        extension.size() > 1 ? wxImage::FindHandler(wxString::FromUTF8(extension.substr(1)), wxBITMAP_TYPE_ANY)
                             : nullptr;
    return handler != nullptr ? handler->GetType() : wxBITMAP_TYPE_INVALID;
}

bool saveImage(const imageObj& image, wxBitmapType type, int descriptor)
{
    wxFile file(descriptor); // takes the descriptor over and closes it
    wxFileOutputStream output(file);
    return type != wxBITMAP_TYPE_INVALID && output.IsOk() && image.SaveFile(output, type) && output.Close();
}

// The thumbnail beside the texture: its folder, its name and ".thm"; empty when there is none.
fileString thumbnailOf(const fileString& texture)
{
    const fileString thumbnail = texture.path() + texture.name() + ".thm";
    if (fileExists(thumbnail) || ZipUtils::fileExistsInArchive(thumbnail))
        return thumbnail;
    return fileString();
}

// The rectangle keeps its centre and takes the image's aspect ratio at the largest scale that fits.
void fitToImage(tRect<long>& rect, int imageWidth, int imageHeight)
{
    const double width = static_cast<double>(rect.right - rect.left);
    const double height = std::fabs(static_cast<double>(rect.bottom - rect.top));
    if (imageWidth <= 0 || imageHeight <= 0 || width == height)
        return;
    const double scale = std::min(width / imageWidth, height / imageHeight);
    const double newWidth = imageWidth * scale;
    const double newHeight = imageHeight * scale;
    if (newWidth != width) {
        const double centreX = (rect.left + rect.right) / 2.0;
        rect.left = std::lround(centreX - newWidth / 2.0);
        rect.right = std::lround(centreX + newWidth / 2.0);
    }
    if (newHeight != height) {
        const double centreY = (rect.top + rect.bottom) / 2.0;
        const double half = (rect.bottom >= rect.top ? newHeight : -newHeight) / 2.0;
        rect.top = std::lround(centreY - half);
        rect.bottom = std::lround(centreY + half);
    }
}

// Moves every side inwards by the inset, whichever way round the rectangle is.
void shrink(tRect<long>& rect, long inset)
{
    const long x = rect.right >= rect.left ? inset : -inset;
    const long y = rect.bottom >= rect.top ? inset : -inset;
    rect.left += x;
    rect.right -= x;
    rect.top += y;
    rect.bottom -= y;
}

} // namespace mat_desc_library_detail

double matDesc::getTextureXScale(const genPlanInfo& info) const
{
    return mat_desc_library_detail::shownScale(mTextureXScale, info);
}

double matDesc::getTextureYScale(const genPlanInfo& info) const
{
    return mat_desc_library_detail::shownScale(mTextureYScale, info);
}

void matDesc::setTextureXScale(double scale, const genPlanInfo& info)
{
    mTextureXScale = mat_desc_library_detail::storedScale(scale, info);
}

void matDesc::setTextureYScale(double scale, const genPlanInfo& info)
{
    mTextureYScale = mat_desc_library_detail::storedScale(scale, info);
}

void matDesc::makeClipMap()
{
    mClipMap = ImageUtils::get_image_alpha_as_greyscale(getTextureImage(), rgbColorF(1.0f, 1.0f, 1.0f));
}

void matDesc::getAssociatedExternalFiles(filePtrList& files, std::list<Document*>&)
{
    if (mIsBlank || mIsUnavailable)
        return;
    if (!getTextureName().empty())
        files.add(mTexture.getParentObj());
    if (!getBumpName().empty())
        files.add(mBump.getParentObj());
}

fileString matDesc::getTextureNameForExport()
{
    using namespace mat_desc_library_detail;
    const fileString texture = getTextureName();
    if (texture.empty() || !isPainted())
        return texture;
    const std::shared_ptr<imageObj> image = getTextureImage();
    if (!image)
        return texture;
    const std::optional<fileString> member = ZipUtils::getFileInArchive(texture);
    std::string base;
    std::string extension;
    if (!splitExportName(lastPathPart(member ? *member : texture), base, extension))
        return texture;
    std::filesystem::path created;
    const int descriptor = createExportFile(exportFolder(), base, extension, created);
    if (descriptor < 0)
        return texture;
    if (!saveImage(*image, savedType(*image, extension), descriptor)) {
        std::error_code ignored;
        std::filesystem::remove(created, ignored);
        return texture;
    }
    return fileString(created.string());
}

matDesc* matDesc::makeCopy() const
{
    return makeMaterialCopy().release();
}

void matDesc::validateExternalFiles()
{
    error::LocalBehavioralChange quiet(error::BehaviorIgnore);
    validateImageFiles();
}

void matDesc::displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool split)
{
    drawPreview(context, rectangle, split);
}

void matDesc::drawPreview(drawingContext& context, const tRect<long>& rectangle, bool split)
{
    using namespace mat_desc_library_detail;
    error::LocalBehavioralChange quiet(error::BehaviorIgnore);
    tRect<long> patternRect = rectangle;
    const fileString texture = getTextureName();
    if (texture.empty() && !split) {
        paintMaterialPattern(context, rectangle, this);
        return;
    }
    if (!texture.empty()) {
        tRect<long> textureRect = rectangle;
        if (split) {
            textureRect.left = rectangle.right - (rectangle.right - rectangle.left) / 2;
            shrink(textureRect, kPreviewInset);
            patternRect.right = rectangle.left + (rectangle.right - rectangle.left) / 2;
        }
        const fileString thumbnail = split || isPainted() ? fileString() : thumbnailOf(texture);
        const imageObj shown(thumbnail.empty() ? texture : thumbnail, true);
        if (shown.isValid() && shown.IsOk())
            fitToImage(textureRect, shown.getWidth(), shown.getHeight());
        if (thumbnail.empty())
            ImageRenderer::paintMaterialTexture(context, textureRect, this);
        else
            ImageRenderer::paintImageButton(context, textureRect, thumbnail, StringUtils::loadString(2853),
                                            mTextureAngle, false);
        if (!split)
            return;
    }
    shrink(patternRect, kPreviewInset);
    paintMaterialPattern(context, patternRect, this);
}

bool matDesc::accept(BaseVisitor& guest)
{
    if (visitAs<matDesc>(*this, guest))
        return true;
    if (!guest.catchAll())
        return false;
    return visitAs<LibraryObject>(*this, guest) || guest.catchAll();
}

bool matDesc::accept(BaseVisitor& guest) const
{
    if (visitAs<const matDesc>(*this, guest))
        return true;
    if (!guest.catchAll())
        return false;
    return visitAs<const LibraryObject>(*this, guest) || guest.catchAll();
}

void addMatDescToMatRecord(matRecord& record, const std::shared_ptr<matDesc>& desc)
{
    if (desc)
        record.addTypeStyleText(desc->getMaterialName());
}
