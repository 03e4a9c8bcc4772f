#pragma once
// EnhMetaFile: an enhanced metafile (EMF) picture, kept as the bytes of an EMF file (see MetafileRecords.h).
// It plays the picture straight into a device context when upright and, turned, draws a cached, rotated
// bitmap whose untouched background is transparent. It reads EMF files and placeable Windows metafiles, and
// is stored in object streams as a signed 32-bit length N followed by N bytes of EMF (N = 0: none).
//
// The device-context handles of Render and Display are wxDC pointers.

#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/vector.h"

#include <cstdint>
#include <memory>
#include <vector>

class baseIOStream;
class wxSize;

class EnhMetaFile
{
public:
    using Bytes = std::vector<std::uint8_t>;

    EnhMetaFile();
    // Takes the EMF file bytes (empty: no metafile).
    explicit EnhMetaFile(Bytes emf);
    // Copies the metafile; the copy starts with an empty picture cache.
    EnhMetaFile(const EnhMetaFile& other);
    EnhMetaFile& operator=(const EnhMetaFile& other);
    virtual ~EnhMetaFile();

    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);

    // The picture's size in pixels; 0 x 0 without a sound metafile.
    wxSize GetSize() const;
    int GetWidth() const;
    int GetHeight() const;
    const Bytes& bits() const { return mBits; }

    // Plays the metafile into the rectangle at origin with that size (rounded to whole units).
    void Render(void* hdc, tPoint<double> const& origin, tPoint<double> const& size) const;
    // Draws the picture turned to the direction, centred on centre, size.x by size.y logical units.
    void Display(void* hdc, vector const& direction, tPoint<double> const& centre, tPoint<double> const& size,
                 bool high_resolution) const;

    // A new metafile from an EMF file or, for a ".wmf" file (any letter case), a placeable Windows metafile;
    // empty when the file cannot be used.
    static std::unique_ptr<EnhMetaFile> readFromFile(fileString const& path);

    // The size (w, h) the cached turned picture was made for; 0 x 0 when nothing is cached.
    tPoint<int> cachedPictureSize() const;
    // Changes each time the cached picture is rebuilt (0 when nothing is cached).
    unsigned cachedPictureGeneration() const;

    // How a placeable metafile with this right and bottom edge is mapped: d = 65535 / max(right, bottom),
    // scale = 2 d (at least 1), viewport extents = scale times the edges.
    struct PlaceableMapping
    {
        std::int32_t d = 0;
        std::int32_t scale = 0;
        std::int32_t viewportWidth = 0;
        std::int32_t viewportHeight = 0;
    };
    static PlaceableMapping placeableMapping(std::int16_t right, std::int16_t bottom);

private:
    struct PictureCache;
    void rebuildPicture(vector const& direction, int width, int height) const;

    Bytes mBits;
    mutable std::unique_ptr<PictureCache> mCache;
};
