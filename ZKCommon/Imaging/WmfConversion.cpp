#include "ZKCommon/Imaging/MetafileRecords.h"

#include <cmath>
#include <cstring>

namespace metafile
{

namespace wmf_detail
{
constexpr std::size_t kWmfHeaderSize = 18;
constexpr std::uint32_t kMaximumObjects = 0xFFFF;

enum WmfFunction : std::uint16_t {
    META_EOF = 0x0000,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPALETTE = 0x00F7,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_CREATEREGION = 0x06FF,
};

struct Record
{
    const std::uint8_t* params;
    std::size_t paramBytes;

    std::int16_t i16(std::size_t index) const
    {
        std::int16_t value = 0;
        if (2 * index + 2 <= paramBytes)
            std::memcpy(&value, params + 2 * index, 2);
        return value;
    }
    std::uint16_t u16(std::size_t index) const { return static_cast<std::uint16_t>(i16(index)); }
    std::uint32_t u32(std::size_t index) const { return u16(index) | (std::uint32_t(u16(index + 1)) << 16); }
};

// Object slots as Windows hands them out: each new object takes the lowest free slot.
class ObjectTable
{
public:
    // The EMF handle of the new object (slot + 1), or 0 when the table is full.
    std::uint32_t create()
    {
        std::size_t slot = 0;
        while (slot < mUsed.size() && mUsed[slot])
            ++slot;
        if (slot >= kMaximumObjects)
            return 0;
        if (slot == mUsed.size())
            mUsed.push_back(true);
        mUsed[slot] = true;
        return static_cast<std::uint32_t>(slot + 1);
    }
    void remove(std::uint16_t slot)
    {
        if (slot < mUsed.size())
            mUsed[slot] = false;
    }
    std::uint16_t handleCount() const { return static_cast<std::uint16_t>(mUsed.size() + 1); }

private:
    std::vector<bool> mUsed;
};

void convertPoints(const Record& record, EmfWriter& emf, EmfRecord type)
{
    const std::size_t count = record.u16(0);
    if (record.paramBytes < 2 + 4 * count || count == 0)
        return;
    std::vector<std::int16_t> coordinates;
    for (std::size_t i = 0; i < 2 * count; ++i)
        coordinates.push_back(record.i16(1 + i));
    emf.points16(type, coordinates);
}

void convertRecord(std::uint16_t function, const Record& r, EmfWriter& emf, ObjectTable& objects)
{
    switch (function) {
    case META_SETWINDOWORG: emf.record(EMR_SETWINDOWORGEX, {r.i16(1), r.i16(0)}); break;
    case META_SETWINDOWEXT: emf.record(EMR_SETWINDOWEXTEX, {r.i16(1), r.i16(0)}); break;
    case META_MOVETO: emf.record(EMR_MOVETOEX, {r.i16(1), r.i16(0)}); break;
    case META_LINETO: emf.record(EMR_LINETO, {r.i16(1), r.i16(0)}); break;
    case META_RECTANGLE: emf.record(EMR_RECTANGLE, {r.i16(3), r.i16(2), r.i16(1), r.i16(0)}); break;
    case META_ELLIPSE: emf.record(EMR_ELLIPSE, {r.i16(3), r.i16(2), r.i16(1), r.i16(0)}); break;
    case META_POLYGON: convertPoints(r, emf, EMR_POLYGON16); break;
    case META_POLYLINE: convertPoints(r, emf, EMR_POLYLINE16); break;
    case META_SELECTOBJECT: emf.record(EMR_SELECTOBJECT, {std::int32_t(r.u16(0)) + 1}); break;
    case META_DELETEOBJECT:
        emf.record(EMR_DELETEOBJECT, {std::int32_t(r.u16(0)) + 1});
        objects.remove(r.u16(0));
        break;
    case META_CREATEPENINDIRECT:
        emf.record(EMR_CREATEPEN, {std::int32_t(objects.create()), r.u16(0), r.i16(1), r.i16(2), std::int32_t(r.u32(3))});
        break;
    case META_CREATEBRUSHINDIRECT:
        emf.record(EMR_CREATEBRUSHINDIRECT, {std::int32_t(objects.create()), r.u16(0), std::int32_t(r.u32(1)), r.u16(3)});
        break;
    case META_CREATEPALETTE:
    case META_DIBCREATEPATTERNBRUSH:
    case META_CREATEPATTERNBRUSH:
    case META_CREATEFONTINDIRECT:
    case META_CREATEREGION:
        objects.create(); // not drawn, but it takes a slot
        break;
    default: break;
    }
}
} // namespace wmf_detail

std::optional<Bytes> convertWmfToEmf(const Bytes& wmf, std::int32_t frameWidth, std::int32_t frameHeight)
{
    using namespace wmf_detail;
    if (wmf.size() < kWmfHeaderSize || frameWidth <= 0 || frameHeight <= 0)
        return std::nullopt;
    const Record header{wmf.data(), kWmfHeaderSize};
    const std::size_t headerBytes = std::size_t(header.u16(1)) * 2;
    if (headerBytes < kWmfHeaderSize || headerBytes > wmf.size())
        return std::nullopt;

    EmfWriter emf;
    const std::int32_t deviceWidth =
        std::lround(frameWidth * double(EmfWriter::kDevicePixels) / (EmfWriter::kDeviceMillimetres * 100.0));
    const std::int32_t deviceHeight =
        std::lround(frameHeight * double(EmfWriter::kDevicePixels) / (EmfWriter::kDeviceMillimetres * 100.0));
    emf.record(EMR_SETMAPMODE, {8});
    emf.record(EMR_SETVIEWPORTEXTEX, {deviceWidth, deviceHeight});
    ObjectTable objects;
    std::size_t offset = headerBytes;
    while (offset + 6 <= wmf.size()) {
        const Record prefix{wmf.data() + offset, 6};
        const std::size_t size = std::size_t(prefix.u32(0)) * 2;
        if (size < 6 || size > wmf.size() - offset)
            return std::nullopt;
        const std::uint16_t function = prefix.u16(2);
        if (function == META_EOF)
            break;
        convertRecord(function, Record{wmf.data() + offset + 6, size - 6}, emf, objects);
        offset += size;
    }
    return emf.finish(frameWidth, frameHeight, objects.handleCount());
}

} // namespace metafile
