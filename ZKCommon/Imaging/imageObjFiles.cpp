// imageObj: thumbnails and the copying of picture files.

#include <cmath>

#include <wx/log.h>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/Imaging/imageObj.h"

namespace image_files_detail {

constexpr long thumbnailFailedId = 314007823;

int scaledSide(int side, int maxSize, int otherSide)
{
    return static_cast<int>(std::lround(static_cast<double>(side) * maxSize / otherSide));
}

bool saveByName(const imageObj& image, const fileString& name, bool asJPEG)
{
    wxLogNull noLog;
    const wxString path = wxString::FromUTF8(name);
    return asJPEG ? image.SaveFile(path, wxBITMAP_TYPE_JPEG) : image.SaveFile(path);
}

} // namespace image_files_detail

bool imageObj::makeThumbnail(const fileString& name, int maxSize, bool onlyWhenReduced, bool asJPEG)
{
    using namespace image_files_detail;
    if (GetWidth() == 0 || GetHeight() == 0)
    {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, thumbnailFailedId);
        return false;
    }
    int width = GetWidth();
    int height = GetHeight();
    if (height > maxSize)
    {
        width = scaledSide(width, maxSize, height);
        height = maxSize;
    }
    if (width > maxSize)
        Rescale(maxSize, scaledSide(height, maxSize, width));
    else if (width != GetWidth() || height != GetHeight())
        Rescale(width, height);
    else if (onlyWhenReduced)
        return false;
    if (!saveByName(*this, name, asJPEG))
    {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, thumbnailFailedId);
        return false;
    }
    return true;
}

bool copyImageFile(const fileString& from, const fileString& to, bool overwrite)
{
    if (!ZipUtils::fileExistsInArchive(from))
        return copyFile(from, to, overwrite);
    if (!overwrite && to.fileExists())
        return true;
    imageObj picture(from, false);
    return image_files_detail::saveByName(picture, to, to.ext() == ".thm");
}
