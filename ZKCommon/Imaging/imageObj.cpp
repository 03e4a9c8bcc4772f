#include "ZKCommon/Imaging/imageObj.h"

#include <algorithm>
#include <memory>

#include <wx/bitmap.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/ZipUtils.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Imaging/ImageActualSize.h"
#include "ZKCommon/Imaging/ImageFileTypes.h"

namespace image_object_detail {

constexpr long cannotLoadPictureId = 272003806;

// The type of the first registered decoder that can read the stream; `any` when none can.
int detectType(wxInputStream& stream)
{
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (handler->CanRead(stream))
            return handler->GetType();
    }
    return imageFileType::any;
}

template <class Handler>
void addHandlerOnce(wxBitmapType type)
{
    if (wxImage::FindHandler(type) == nullptr)
        wxImage::AddHandler(new Handler);
}

} // namespace image_object_detail

int imageFileType::fromFileName(const std::string& name, int fallback)
{
    static const std::pair<const char*, int> endings[] = {{".thm", jpeg}, {".jpg", jpeg}, {".bmp", bmp},
                                                          {".gif", gif},  {".png", png},  {".pcx", pcx},
                                                          {".tif", tiff}, {".tga", tga}};
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [ending, type] : endings)
    {
        const std::string text(ending);
        if (lower.size() >= text.size() && lower.compare(lower.size() - text.size(), text.size(), text) == 0)
            return type;
    }
    return fallback;
}

imageObj::imageObj() = default;

imageObj::imageObj(const wxBitmap& bitmap) : wxImage(bitmap.ConvertToImage())
{
}

imageObj::imageObj(const fileString& name, bool quiet) : quietLoad(quiet)
{
    load(name);
}

imageObj::imageObj(const imageObj& other) : wxImage(other.IsOk() ? other.Copy() : wxImage())
{
    copyMembers(other);
}

imageObj& imageObj::operator=(const imageObj& other)
{
    if (this != &other)
    {
        wxImage::operator=(other);
        copyMembers(other);
        cachedDIB.reset();
    }
    return *this;
}

imageObj& imageObj::operator=(const wxImage& image)
{
    wxImage::operator=(image);
    return *this;
}

imageObj::~imageObj() = default;

void imageObj::copyMembers(const imageObj& other)
{
    actWidth = other.actWidth;
    actHeight = other.actHeight;
    actValid = other.actValid;
    loadFailed = other.loadFailed;
    jpegQuality = other.jpegQuality;
    ioType = other.ioType;
    alpha = other.alpha;
    quietLoad = other.quietLoad;
    cacheRGBA = other.cacheRGBA;
}

void imageObj::registerImageHandlers()
{
    using image_object_detail::addHandlerOnce;
    addHandlerOnce<wxBMPHandler>(wxBITMAP_TYPE_BMP);
    addHandlerOnce<wxPNGHandler>(wxBITMAP_TYPE_PNG);
    addHandlerOnce<wxJPEGHandler>(wxBITMAP_TYPE_JPEG);
    addHandlerOnce<wxTIFFHandler>(wxBITMAP_TYPE_TIFF);
    addHandlerOnce<wxGIFHandler>(wxBITMAP_TYPE_GIF);
    addHandlerOnce<wxPCXHandler>(wxBITMAP_TYPE_PCX);
    addHandlerOnce<wxTGAHandler>(wxBITMAP_TYPE_TGA);
}

bool imageObj::getSaveAsJPEG() const
{
    using namespace imageFileType;
    return ioType != bmp && ioType != gif && ioType != png && ioType != pcx;
}

bool imageObj::hasFullAlpha() const
{
    return IsOk() && alpha.size() == static_cast<std::size_t>(GetWidth()) * static_cast<std::size_t>(GetHeight());
}

bool imageObj::hasTransparency() const
{
    return !alpha.empty() || (isValid() && IsOk() && HasMask());
}

// ---- Loading

bool imageObj::load(const fileString& name)
{
    if (name.empty() || (!name.canOpen() && !ZipUtils::canOpenFromArchive(name)))
        return false;
    Destroy();
    if (LoadFile(wxString::FromUTF8(name), static_cast<wxBitmapType>(imageFileType::any), -1))
    {
        takeActualSize(name);
        return true;
    }
    if (!quietLoad)
    {
        error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, error::errorTrait,
                                                                image_object_detail::cannotLoadPictureId, "",
                                                                std::string(name));
        loadFailed = true;
    }
    return false;
}

bool imageObj::minimalLoad(const fileString& name)
{
    if (!name.fileExists() && !ZipUtils::fileExistsInArchive(name))
        return false;
    return LoadFile(wxString::FromUTF8(name), static_cast<wxBitmapType>(imageFileType::any), -1);
}

void imageObj::unload()
{
    Destroy();
}

void imageObj::takeActualSize(const fileString& name)
{
    const std::optional<ActualSize> size = parseActualSize(name.name(), GetWidth(), GetHeight());
    if (!size)
        return;
    actWidth = size->width;
    actHeight = size->height;
    actValid = true;
}

bool imageObj::LoadFile(const wxString& name, wxBitmapType type, int index)
{
    wxLogNull noLog;
    const fileString path(name.utf8_string());
    if (path.find(ZipUtils::getDelimiter()) != std::string::npos)
    {
        const std::unique_ptr<wxFSFile> member = ZipUtils::openFileFromArchive(path);
        if (!member || member->GetStream() == nullptr)
            return false;
        const int memberType = imageFileType::fromFileName(path, type);
        return LoadFile(*member->GetStream(), static_cast<wxBitmapType>(memberType), -1);
    }
    wxFileInputStream file(name);
    return file.IsOk() && LoadFile(file, type, index);
}

bool imageObj::LoadFile(wxInputStream& stream, wxBitmapType type, int index)
{
    const int detected = type == imageFileType::any ? image_object_detail::detectType(stream) : type;
    wxImage decoded;
    {
        wxLogNull noLog;
        if (!decoded.LoadFile(stream, type, index))
            return false;
    }
    wxImage::operator=(decoded);
    // The alpha of a picture read before belongs to other pixels.
    alpha.clear();
    keepDecodedAlpha();
    ioType = detected;
    if (IsOk() && HasMask() && !hasFullAlpha())
        makeAlphaChannel(false);
    return true;
}

void imageObj::keepDecodedAlpha()
{
    if (!IsOk() || GetWidth() < 1 || GetHeight() < 1 || !HasAlpha())
        return;
    const unsigned char* source = GetAlpha();
    alpha.assign(source, source + static_cast<std::size_t>(GetWidth()) * GetHeight());
    ConvertAlphaToMask(1);
}

bool imageObj::SaveFile(wxOutputStream& stream, wxBitmapType type) const
{
    if (type != wxBITMAP_TYPE_PNG || !hasFullAlpha())
        return wxImage::SaveFile(stream, type);
    wxImage withAlpha = Copy();
    withAlpha.SetMask(false);
    withAlpha.SetAlpha();
    std::copy(alpha.begin(), alpha.end(), withAlpha.GetAlpha());
    return withAlpha.SaveFile(stream, type);
}

// ---- Stream form

baseIOStream& imageObj::write(baseIOStream& stream)
{
    stream << actWidth << actHeight << static_cast<std::uint8_t>(actValid ? 1 : 0) << jpegQuality << ioType;
    wxMemoryOutputStream encoded;
    bool saved = false;
    if (IsOk() && isValid())
    {
        const bool asJPEG = getSaveAsJPEG();
        if (asJPEG)
            SetOption(wxIMAGE_OPTION_QUALITY, jpegQuality);
        wxLogNull noLog;
        saved = SaveFile(encoded, asJPEG ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG);
    }
    const std::int32_t length = saved ? static_cast<std::int32_t>(encoded.GetLength()) : 0;
    stream << length;
    if (length > 0)
    {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
        encoded.CopyTo(bytes.data(), bytes.size());
        stream.writeByteArray(bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    return stream;
}

baseIOStream& imageObj::read(baseIOStream& stream)
{
    std::uint8_t storedValid = 0;
    std::int32_t length = 0;
    stream >> actWidth >> actHeight >> storedValid >> jpegQuality >> ioType >> length;
    actValid = storedValid != 0;
    if (length < 0 || static_cast<unsigned>(length) > stream.size() - stream.getPosition())
        throw baseIOStream::badFormat;
    if (length == 0)
        return stream;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    stream.readByteArray(bytes.data(), static_cast<unsigned>(length));
    wxMemoryInputStream data(bytes.data(), bytes.size());
    LoadFile(data, static_cast<wxBitmapType>(imageFileType::any), -1);
    return stream;
}
