#pragma once
// The project's metafile layer. An enhanced metafile (EMF) is kept as the bytes of an EMF file; this layer
// checks those bytes, reports the picture's size, plays the common drawing records (pens, brushes, lines,
// rectangles, ellipses, polygons, window and viewport mapping) into a wxDC, and converts a Windows metafile
// (WMF) into an EMF of the same common records. Bytes that do not form a sound metafile draw nothing.

#include <cstdint>
#include <optional>
#include <vector>

class wxDC;
class wxRect;

namespace metafile
{

using Bytes = std::vector<std::uint8_t>;

struct EmfSize
{
    int width = 0;
    int height = 0;
};

// The picture size in reference-device pixels, or nothing when the header or a record size is not sound.
std::optional<EmfSize> emfSize(const Bytes& emf);

// Plays the records into the rectangle of the device context; nothing for unsound bytes.
void playEmf(const Bytes& emf, wxDC& dc, const wxRect& destination);

// The EMF of a Windows metafile (the bytes after a placeable header) whose picture is mapped onto a frame of
// frameWidth x frameHeight hundredths of a millimetre; nothing when the metafile is not sound.
std::optional<Bytes> convertWmfToEmf(const Bytes& wmf, std::int32_t frameWidth, std::int32_t frameHeight);

// EMF record types.
enum EmfRecord : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_MOVETOEX = 27,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_LINETO = 54,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
};

// Writes EMF records; finish() adds the end record and the header.
class EmfWriter
{
public:
    void record(EmfRecord type, const std::vector<std::int32_t>& parameters);
    // A 16-bit point list record (bounds, count, points).
    void points16(EmfRecord type, const std::vector<std::int16_t>& coordinates);
    Bytes finish(std::int32_t frameWidth, std::int32_t frameHeight, std::uint16_t handles);

    // The reference device: pixels and millimetres of its surface.
    static constexpr std::int32_t kDevicePixels = 1000;
    static constexpr std::int32_t kDeviceMillimetres = 264;

private:
    Bytes mRecords;
    std::uint32_t mCount = 0;
};

} // namespace metafile
