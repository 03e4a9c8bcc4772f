#include "ZKCommon/Imaging/EnhMetaFile.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Imaging/MetafileRecords.h"
#include "ZKCommon/Imaging/tempDC.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>

namespace enh_metafile_detail
{
constexpr double kDirectionTolerance = 0.0001;
constexpr double kPictureLimit = 1536.0;
constexpr double kHighResolutionPictureLimit = 4096.0;
constexpr std::size_t kPlaceableHeaderSize = 22;

std::optional<EnhMetaFile::Bytes> fileBytes(const fileString& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return EnhMetaFile::Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::int16_t headerWord(const EnhMetaFile::Bytes& bytes, std::size_t offset)
{
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::unique_ptr<EnhMetaFile> readPlaceable(const fileString& path)
{
    const auto bytes = fileBytes(path);
    if (!bytes || bytes->size() <= kPlaceableHeaderSize)
        return nullptr;
    const std::int16_t right = headerWord(*bytes, 10);
    const std::int16_t bottom = headerWord(*bytes, 12);
    if (right == 0 || bottom == 0)
        return nullptr;
    const EnhMetaFile::PlaceableMapping mapping = EnhMetaFile::placeableMapping(right, bottom);
    if (mapping.viewportWidth <= 0 || mapping.viewportHeight <= 0)
        return nullptr;
    const EnhMetaFile::Bytes windowsMetafile(bytes->begin() + kPlaceableHeaderSize, bytes->end());
    auto emf = metafile::convertWmfToEmf(windowsMetafile, mapping.viewportWidth, mapping.viewportHeight);
    return emf ? std::make_unique<EnhMetaFile>(std::move(*emf)) : nullptr;
}

std::unique_ptr<EnhMetaFile> readEnhanced(const fileString& path)
{
    auto bytes = fileBytes(path);
    if (!bytes || !metafile::emfSize(*bytes))
        return nullptr;
    return std::make_unique<EnhMetaFile>(std::move(*bytes));
}

// The bitmap size for a picture of width x height logical units: the larger side limited, the other in
// proportion, both rounded up.
tPoint<int> pictureSize(const tPoint<double>& size, bool highResolution)
{
    const double limit = highResolution ? kHighResolutionPictureLimit : kPictureLimit;
    if (size.x > size.y) {
        const double w = std::ceil(std::min(size.x, limit));
        return {static_cast<int>(w), static_cast<int>(std::ceil(w * size.y / size.x))};
    }
    const double h = std::ceil(std::min(size.y, limit));
    return {static_cast<int>(std::ceil(h * size.x / size.y)), static_cast<int>(h)};
}

// The axis-aligned box of the picture turned to the direction around the centre.
tRect<double> placementBox(const vector& direction, const tPoint<double>& centre, const tPoint<double>& size)
{
    const double ux = direction.vGetx(), uy = direction.vGety();
    const double ax = ux * size.x / 2, ay = uy * size.x / 2;
    const double bx = -uy * size.y / 2, by = ux * size.y / 2;
    const double halfWidth = std::fabs(ax) + std::fabs(bx);
    const double halfHeight = std::fabs(ay) + std::fabs(by);
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}
} // namespace enh_metafile_detail

struct EnhMetaFile::PictureCache
{
    wxBitmap picture;
    vector direction;
    tPoint<int> size;
    unsigned generation = 0;
};

EnhMetaFile::EnhMetaFile() : mCache(std::make_unique<PictureCache>()) {}

EnhMetaFile::EnhMetaFile(Bytes emf) : mBits(std::move(emf)), mCache(std::make_unique<PictureCache>()) {}

EnhMetaFile::EnhMetaFile(const EnhMetaFile& other) : mBits(other.mBits), mCache(std::make_unique<PictureCache>()) {}

EnhMetaFile& EnhMetaFile::operator=(const EnhMetaFile& other)
{
    if (this != &other) {
        mBits = other.mBits;
        mCache = std::make_unique<PictureCache>();
    }
    return *this;
}

EnhMetaFile::~EnhMetaFile() = default;

baseIOStream& EnhMetaFile::read(baseIOStream& stream)
{
    std::int32_t length = 0;
    stream >> length;
    if (length < 0 || static_cast<unsigned>(length) > stream.size() - stream.getPosition())
        throw baseIOStream::badFormat;
    if (length == 0)
        return stream;
    Bytes bits(static_cast<std::size_t>(length));
    stream.readByteArray(bits.data(), static_cast<unsigned>(length));
    mBits = std::move(bits);
    return stream;
}

baseIOStream& EnhMetaFile::write(baseIOStream& stream)
{
    stream << static_cast<std::int32_t>(mBits.size());
    if (!mBits.empty())
        stream.writeByteArray(mBits.data(), static_cast<unsigned>(mBits.size()));
    return stream;
}

wxSize EnhMetaFile::GetSize() const
{
    const auto size = metafile::emfSize(mBits);
    return size ? wxSize(size->width, size->height) : wxSize(0, 0);
}

int EnhMetaFile::GetWidth() const
{
    return GetSize().GetWidth();
}

int EnhMetaFile::GetHeight() const
{
    return GetSize().GetHeight();
}

void EnhMetaFile::Render(void* hdc, tPoint<double> const& origin, tPoint<double> const& size) const
{
    if (GetWidth() < 1 || GetHeight() < 1)
        return;
    tempDC dc(hdc);
    const wxRect rect(static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)),
                      static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    metafile::playEmf(mBits, dc.dc(), rect);
}

void EnhMetaFile::rebuildPicture(vector const& direction, int width, int height) const
{
    wxBitmap bitmap(width, height);
    wxMemoryDC memory(bitmap);
    Render(&memory, {0, 0}, {double(width), double(height)});
    memory.SelectObject(wxNullBitmap);

    unsigned char red = 1, green = 0, blue = 0;
    bitmap.ConvertToImage().FindFirstUnusedColour(&red, &green, &blue, 1, 0, 0);
    wxImage background(width, height, false);
    background.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    bitmap = wxBitmap(background);
    memory.SelectObject(bitmap);
    Render(&memory, {0, 0}, {double(width), double(height)});
    memory.SelectObject(wxNullBitmap);

    wxImage picture = bitmap.ConvertToImage();
    picture.SetMaskColour(red, green, blue);
    const wxImage turned = picture.Rotate(-direction.angleRad(), wxPoint(width / 2, height / 2), true);
    mCache->picture = wxBitmap(turned);
    mCache->direction = direction;
    mCache->size = {width, height};
    ++mCache->generation;
}

void EnhMetaFile::Display(void* hdc, vector const& direction, tPoint<double> const& centre,
                          tPoint<double> const& size, bool high_resolution) const
{
    if (size.x < 1 || size.y < 1 || GetWidth() <= 0 || GetHeight() <= 0)
        return;
    const tPoint<int> pictureSize = enh_metafile_detail::pictureSize(size, high_resolution);
    const bool cached = mCache->size.x >= 1 && mCache->size.y >= 1 &&
                        mCache->direction.sameAngleAs(direction, enh_metafile_detail::kDirectionTolerance) &&
                        mCache->size.x == pictureSize.x && mCache->size.y == pictureSize.y;
    if (!cached)
        rebuildPicture(direction, pictureSize.x, pictureSize.y);
    if (!mCache->picture.IsOk())
        return;

    const tRect<double> box = enh_metafile_detail::placementBox(direction, centre, size);
    tempDC dc(hdc);
    double scaleX = 1.0, scaleY = 1.0;
    dc.dc().GetUserScale(&scaleX, &scaleY);
    const double drawScaleX = (box.right - box.left) / mCache->picture.GetWidth() * scaleX;
    const double drawScaleY = (box.bottom - box.top) / mCache->picture.GetHeight() * scaleY;
    dc.dc().SetUserScale(drawScaleX, drawScaleY);
    dc.dc().DrawBitmap(mCache->picture, static_cast<int>(std::lround(box.left / drawScaleX)),
                       static_cast<int>(std::lround(box.top / drawScaleY)), true);
}

tPoint<int> EnhMetaFile::cachedPictureSize() const
{
    return mCache->size;
}

unsigned EnhMetaFile::cachedPictureGeneration() const
{
    return mCache->generation;
}

EnhMetaFile::PlaceableMapping EnhMetaFile::placeableMapping(std::int16_t right, std::int16_t bottom)
{
    PlaceableMapping mapping;
    const std::int32_t larger = std::max(right, bottom);
    if (larger <= 0)
        return mapping;
    mapping.d = 65535 / larger;
    mapping.scale = std::max(2 * mapping.d, 1);
    mapping.viewportWidth = mapping.scale * right;
    mapping.viewportHeight = mapping.scale * bottom;
    return mapping;
}

std::unique_ptr<EnhMetaFile> EnhMetaFile::readFromFile(fileString const& path)
{
    std::string extension = path.ext();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".wmf" ? enh_metafile_detail::readPlaceable(path) : enh_metafile_detail::readEnhanced(path);
}
