#include "ZKCommon/Imaging/MetafileRecords.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace metafile
{

namespace metafile_detail
{
constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kHeaderSize = 88;
constexpr std::uint32_t kStockObject = 0x80000000u;
constexpr std::uint32_t kNullPenStyle = 5;
constexpr std::uint32_t kNullBrushStyle = 1;

// Bounds-checked little-endian reads from a byte range.
class Reader
{
public:
    Reader(const std::uint8_t* begin, std::size_t size) : mBegin(begin), mSize(size) {}

    bool has(std::size_t offset, std::size_t count) const { return offset <= mSize && count <= mSize - offset; }
    std::uint32_t u32(std::size_t offset) const { return static_cast<std::uint32_t>(i32(offset)); }
    std::int32_t i32(std::size_t offset) const
    {
        std::int32_t value = 0;
        if (has(offset, 4))
            std::memcpy(&value, mBegin + offset, 4);
        return value;
    }
    std::int16_t i16(std::size_t offset) const
    {
        std::int16_t value = 0;
        if (has(offset, 2))
            std::memcpy(&value, mBegin + offset, 2);
        return value;
    }
    std::uint16_t u16(std::size_t offset) const { return static_cast<std::uint16_t>(i16(offset)); }
    std::size_t size() const { return mSize; }
    const std::uint8_t* at(std::size_t offset) const { return mBegin + offset; }

private:
    const std::uint8_t* mBegin;
    std::size_t mSize;
};

// True when the header is an EMF header and every record lies inside the bytes.
bool recordsAreSound(const Bytes& emf)
{
    const Reader reader(emf.data(), emf.size());
    if (emf.size() < kHeaderSize || reader.u32(0) != EMR_HEADER || reader.u32(40) != kEmfSignature)
        return false;
    const std::uint32_t headerSize = reader.u32(4);
    if (headerSize < kHeaderSize || headerSize > emf.size() || reader.u32(48) > emf.size())
        return false;
    std::size_t offset = 0;
    while (offset < emf.size()) {
        const std::uint32_t size = reader.u32(offset + 4);
        if (!reader.has(offset, 8) || size < 8 || size % 4 != 0 || !reader.has(offset, size))
            return false;
        if (reader.u32(offset) == EMR_EOF)
            return true;
        offset += size;
    }
    return true;
}

void put32(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put16(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

wxColour colourOf(std::uint32_t colorref)
{
    return wxColour(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
}

// Plays records into a wxDC: logical units through the window and viewport mapping to reference-device
// pixels, then onto the destination rectangle.
class Player
{
public:
    Player(wxDC& dc, const Reader& header, const wxRect& destination) : mDC(dc)
    {
        const double boundsLeft = header.i32(8), boundsTop = header.i32(12);
        const double boundsWidth = std::max(1, header.i32(16) - header.i32(8) + 1);
        const double boundsHeight = std::max(1, header.i32(20) - header.i32(12) + 1);
        mScaleX = destination.width / boundsWidth;
        mScaleY = destination.height / boundsHeight;
        mOffsetX = destination.x - boundsLeft * mScaleX;
        mOffsetY = destination.y - boundsTop * mScaleY;
        mDC.SetPen(*wxBLACK_PEN);
        mDC.SetBrush(*wxWHITE_BRUSH);
    }

    void play(const Reader& record)
    {
        switch (record.u32(0)) {
        case EMR_SETWINDOWEXTEX: mWindowExt = {record.i32(8), record.i32(12)}; break;
        case EMR_SETWINDOWORGEX: mWindowOrg = {record.i32(8), record.i32(12)}; break;
        case EMR_SETVIEWPORTEXTEX: mViewportExt = {record.i32(8), record.i32(12)}; break;
        case EMR_SETVIEWPORTORGEX: mViewportOrg = {record.i32(8), record.i32(12)}; break;
        case EMR_MOVETOEX: mCurrent = point(record.i32(8), record.i32(12)); break;
        case EMR_LINETO: lineTo(point(record.i32(8), record.i32(12))); break;
        case EMR_RECTANGLE: shape(record, false); break;
        case EMR_ELLIPSE: shape(record, true); break;
        case EMR_POLYGON16: polygon(record, 2, true); break;
        case EMR_POLYLINE16: polygon(record, 2, false); break;
        case EMR_POLYGON: polygon(record, 4, true); break;
        case EMR_POLYLINE: polygon(record, 4, false); break;
        case EMR_CREATEPEN: createPen(record); break;
        case EMR_CREATEBRUSHINDIRECT: createBrush(record); break;
        case EMR_SELECTOBJECT: select(record.u32(8)); break;
        case EMR_DELETEOBJECT: mObjects.erase(record.u32(8)); break;
        default: break;
        }
    }

private:
    struct Object
    {
        bool isPen = true;
        wxPen pen;
        wxBrush brush;
    };
    struct Pair
    {
        std::int32_t x = 0, y = 0;
    };

    double deviceX(double x) const
    {
        const double ratio = mWindowExt.x != 0 ? double(mViewportExt.x) / mWindowExt.x : 1.0;
        return (x - mWindowOrg.x) * ratio + mViewportOrg.x;
    }
    double deviceY(double y) const
    {
        const double ratio = mWindowExt.y != 0 ? double(mViewportExt.y) / mWindowExt.y : 1.0;
        return (y - mWindowOrg.y) * ratio + mViewportOrg.y;
    }
    wxPoint point(double x, double y) const
    {
        return wxPoint(static_cast<int>(std::lround(deviceX(x) * mScaleX + mOffsetX)),
                       static_cast<int>(std::lround(deviceY(y) * mScaleY + mOffsetY)));
    }

    void lineTo(const wxPoint& to)
    {
        mDC.DrawLine(mCurrent, to);
        mCurrent = to;
    }

    void shape(const Reader& record, bool ellipse)
    {
        const wxPoint a = point(record.i32(8), record.i32(12));
        const wxPoint b = point(record.i32(16), record.i32(20));
        const wxRect rect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)), wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
        if (ellipse)
            mDC.DrawEllipse(rect);
        else
            mDC.DrawRectangle(rect);
    }

    void polygon(const Reader& record, int coordinateSize, bool closed)
    {
        const std::uint32_t count = record.u32(24);
        if (!record.has(28, std::size_t(count) * 2 * coordinateSize) || count == 0)
            return;
        std::vector<wxPoint> points;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = 28 + std::size_t(i) * 2 * coordinateSize;
            points.push_back(coordinateSize == 2 ? point(record.i16(at), record.i16(at + 2))
                                                 : point(record.i32(at), record.i32(at + 4)));
        }
        if (closed)
            mDC.DrawPolygon(static_cast<int>(points.size()), points.data());
        else
            mDC.DrawLines(static_cast<int>(points.size()), points.data());
    }

    void createPen(const Reader& record)
    {
        const std::uint32_t style = record.u32(12) & 0xF;
        const int width = std::max(1, static_cast<int>(std::lround(std::abs(record.i32(16)) * mScaleX)));
        Object object;
        object.pen = style == kNullPenStyle ? *wxTRANSPARENT_PEN : wxPen(colourOf(record.u32(24)), width);
        mObjects[record.u32(8)] = object;
    }

    void createBrush(const Reader& record)
    {
        Object object;
        object.isPen = false;
        object.brush = record.u32(12) == kNullBrushStyle ? *wxTRANSPARENT_BRUSH : wxBrush(colourOf(record.u32(16)));
        mObjects[record.u32(8)] = object;
    }

    void select(std::uint32_t index)
    {
        if (index & kStockObject) {
            selectStock(index & ~kStockObject);
            return;
        }
        const auto found = mObjects.find(index);
        if (found == mObjects.end())
            return;
        if (found->second.isPen)
            mDC.SetPen(found->second.pen);
        else
            mDC.SetBrush(found->second.brush);
    }

    void selectStock(std::uint32_t stock)
    {
        static const unsigned char brushGreys[] = {255, 192, 128, 64, 0};
        if (stock < 5)
            mDC.SetBrush(wxBrush(wxColour(brushGreys[stock], brushGreys[stock], brushGreys[stock])));
        else if (stock == 5)
            mDC.SetBrush(*wxTRANSPARENT_BRUSH);
        else if (stock == 6)
            mDC.SetPen(*wxWHITE_PEN);
        else if (stock == 7)
            mDC.SetPen(*wxBLACK_PEN);
        else if (stock == 8)
            mDC.SetPen(*wxTRANSPARENT_PEN);
    }

    wxDC& mDC;
    double mScaleX = 1.0, mScaleY = 1.0, mOffsetX = 0.0, mOffsetY = 0.0;
    Pair mWindowOrg, mViewportOrg, mWindowExt, mViewportExt;
    wxPoint mCurrent;
    std::map<std::uint32_t, Object> mObjects;
};
} // namespace metafile_detail

std::optional<EmfSize> emfSize(const Bytes& emf)
{
    if (!metafile_detail::recordsAreSound(emf))
        return std::nullopt;
    const metafile_detail::Reader header(emf.data(), emf.size());
    const double frameWidth = header.i32(32) - header.i32(24);
    const double frameHeight = header.i32(36) - header.i32(28);
    const double deviceX = header.i32(72), deviceY = header.i32(76);
    const double millimetresX = header.i32(80), millimetresY = header.i32(84);
    if (millimetresX <= 0 || millimetresY <= 0)
        return std::nullopt;
    return EmfSize{static_cast<int>(std::lround(frameWidth * deviceX / (millimetresX * 100.0))),
                   static_cast<int>(std::lround(frameHeight * deviceY / (millimetresY * 100.0)))};
}

void playEmf(const Bytes& emf, wxDC& dc, const wxRect& destination)
{
    if (!metafile_detail::recordsAreSound(emf))
        return;
    const metafile_detail::Reader header(emf.data(), emf.size());
    metafile_detail::Player player(dc, header, destination);
    std::size_t offset = 0;
    while (offset < emf.size()) {
        const std::uint32_t size = header.u32(offset + 4);
        const metafile_detail::Reader record(header.at(offset), size);
        if (record.u32(0) == EMR_EOF)
            break;
        player.play(record);
        offset += size;
    }
}

void EmfWriter::record(EmfRecord type, const std::vector<std::int32_t>& parameters)
{
    metafile_detail::put32(mRecords, type);
    metafile_detail::put32(mRecords, static_cast<std::uint32_t>(8 + 4 * parameters.size()));
    for (std::int32_t value : parameters)
        metafile_detail::put32(mRecords, static_cast<std::uint32_t>(value));
    ++mCount;
}

void EmfWriter::points16(EmfRecord type, const std::vector<std::int16_t>& coordinates)
{
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        left = i == 0 ? coordinates[i] : std::min(left, coordinates[i]);
        right = i == 0 ? coordinates[i] : std::max(right, coordinates[i]);
        top = i == 0 ? coordinates[i + 1] : std::min(top, coordinates[i + 1]);
        bottom = i == 0 ? coordinates[i + 1] : std::max(bottom, coordinates[i + 1]);
    }
    const std::size_t padded = (coordinates.size() * 2 + 3) / 4 * 4;
    metafile_detail::put32(mRecords, type);
    metafile_detail::put32(mRecords, static_cast<std::uint32_t>(28 + padded));
    for (std::int32_t value : {std::int32_t(left), std::int32_t(top), std::int32_t(right), std::int32_t(bottom)})
        metafile_detail::put32(mRecords, static_cast<std::uint32_t>(value));
    metafile_detail::put32(mRecords, static_cast<std::uint32_t>(coordinates.size() / 2));
    for (std::int16_t value : coordinates)
        metafile_detail::put16(mRecords, static_cast<std::uint16_t>(value));
    mRecords.resize(mRecords.size() + padded - coordinates.size() * 2, 0);
    ++mCount;
}

Bytes EmfWriter::finish(std::int32_t frameWidth, std::int32_t frameHeight, std::uint16_t handles)
{
    using metafile_detail::put16;
    using metafile_detail::put32;
    record(EMR_EOF, {0, 16, 16});
    const auto devicePixels = [](std::int32_t hundredths) {
        return static_cast<std::int32_t>(std::lround(hundredths * double(kDevicePixels) / (kDeviceMillimetres * 100.0)));
    };
    Bytes bytes;
    put32(bytes, EMR_HEADER);
    put32(bytes, metafile_detail::kHeaderSize);
    for (std::int32_t value : {0, 0, devicePixels(frameWidth) - 1, devicePixels(frameHeight) - 1, 0, 0, frameWidth, frameHeight})
        put32(bytes, static_cast<std::uint32_t>(value));
    put32(bytes, metafile_detail::kEmfSignature);
    put32(bytes, 0x10000);
    put32(bytes, static_cast<std::uint32_t>(metafile_detail::kHeaderSize + mRecords.size()));
    put32(bytes, mCount + 1);
    put16(bytes, handles);
    put16(bytes, 0);
    for (std::int32_t value : {0, 0, 0, kDevicePixels, kDevicePixels, kDeviceMillimetres, kDeviceMillimetres})
        put32(bytes, static_cast<std::uint32_t>(value));
    bytes.insert(bytes.end(), mRecords.begin(), mRecords.end());
    return bytes;
}

} // namespace metafile
