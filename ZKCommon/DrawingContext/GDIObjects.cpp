#include "ZKCommon/DrawingContext/GDIObjects.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace gdi_objects_detail {

bool isKnownPenStyle(std::uint32_t style)
{
    return style <= gdi::PS_INSIDEFRAME;
}

bool isKnownBrush(const LOGBRUSH& description)
{
    if (description.lbStyle == gdi::BS_HATCHED)
        return description.lbHatch >= gdi::HS_HORIZONTAL && description.lbHatch <= gdi::HS_DIAGCROSS;
    return description.lbStyle == gdi::BS_SOLID || description.lbStyle == gdi::BS_NULL;
}

bool hasTerminatedFaceName(const LOGFONTA& description)
{
    return std::memchr(description.lfFaceName, '\0', LOGFONTA::kFaceSize) != nullptr;
}

LOGPEN penDescription(std::uint32_t style, std::int32_t width, std::uint32_t colour)
{
    LOGPEN description;
    description.lopnStyle = style;
    description.lopnWidth.x = width;
    description.lopnColor = colour;
    return description;
}

LOGBRUSH brushDescription(std::uint32_t style, std::uint32_t colour)
{
    LOGBRUSH description;
    description.lbStyle = style;
    description.lbColor = colour;
    return description;
}

// A rectangle with its corners put in order.
gdi::RegionShape rectangleShape(gdi::RegionShape::Kind kind, std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom)
{
    gdi::RegionShape shape;
    shape.kind = kind;
    shape.bounds = RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return shape;
}

std::uint32_t grey(std::uint32_t level)
{
    return level | level << 8 | level << 16;
}

// The stock objects, indexed like getStockObject; the font is the device's default font.
struct StockObjects
{
    StockObjects()
    {
        const std::array<std::uint32_t, 5> brushGreys{255, 192, 128, 64, 0};
        for (std::size_t index = 0; index < brushGreys.size(); ++index)
            add(new gdi::Brush(brushDescription(gdi::BS_SOLID, grey(brushGreys[index])), true));
        add(new gdi::Brush(brushDescription(gdi::BS_NULL, 0), true));
        add(new gdi::Pen(penDescription(gdi::PS_SOLID, 0, grey(255)), true));
        add(new gdi::Pen(penDescription(gdi::PS_SOLID, 0, 0), true));
        add(new gdi::Pen(penDescription(gdi::PS_NULL, 0, 0), true));
        systemFont = std::make_unique<gdi::Font>(LOGFONTA{}, true);
    }

    void add(gdi::Object* object) { byIndex.emplace_back(object); }

    std::vector<std::unique_ptr<gdi::Object>> byIndex;
    std::unique_ptr<gdi::Font> systemFont;
};

} // namespace gdi_objects_detail

namespace gdi {

bool RegionShape::operator==(const RegionShape& other) const
{
    const auto samePoint = [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; };
    const auto sameRect = [](const RECT& a, const RECT& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    return kind == other.kind && fillMode == other.fillMode && cornerWidth == other.cornerWidth &&
           cornerHeight == other.cornerHeight && sameRect(bounds, other.bounds) &&
           std::equal(points.begin(), points.end(), other.points.begin(), other.points.end(), samePoint);
}

void Region::intersectWith(const Region& other)
{
    mShapes.insert(mShapes.end(), other.mShapes.begin(), other.mShapes.end());
}

Pen* createPenIndirect(const LOGPEN& description)
{
    return gdi_objects_detail::isKnownPenStyle(description.lopnStyle) ? new Pen(description, false) : nullptr;
}

Pen* createPen(std::uint32_t style, std::int32_t width, std::uint32_t colour)
{
    return createPenIndirect(gdi_objects_detail::penDescription(style, width, colour));
}

Brush* createBrushIndirect(const LOGBRUSH& description)
{
    return gdi_objects_detail::isKnownBrush(description) ? new Brush(description, false) : nullptr;
}

Brush* createSolidBrush(std::uint32_t colour)
{
    return createBrushIndirect(gdi_objects_detail::brushDescription(BS_SOLID, colour));
}

Font* createFontIndirect(const LOGFONTA& description)
{
    return gdi_objects_detail::hasTerminatedFaceName(description) ? new Font(description, false) : nullptr;
}

Region* createPolygonRgn(const POINT* points, int count, int fillMode)
{
    if (points == nullptr || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING))
        return nullptr;
    RegionShape shape;
    shape.kind = RegionShape::Kind::polygon;
    shape.points.assign(points, points + count);
    shape.fillMode = fillMode;
    return new Region({shape});
}

Region* createRectRgn(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return new Region({gdi_objects_detail::rectangleShape(RegionShape::Kind::rectangle, left, top, right, bottom)});
}

Region* createRoundRectRgn(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                           std::int32_t cornerWidth, std::int32_t cornerHeight)
{
    RegionShape shape =
        gdi_objects_detail::rectangleShape(RegionShape::Kind::roundRectangle, left, top, right, bottom);
    shape.cornerWidth = std::abs(cornerWidth);
    shape.cornerHeight = std::abs(cornerHeight);
    return new Region({shape});
}

bool deleteObject(Object* object)
{
    if (object == nullptr || object->isStock())
        return false;
    delete object;
    return true;
}

Object* getStockObject(int index)
{
    static const gdi_objects_detail::StockObjects stock;
    if (index == SYSTEM_FONT)
        return stock.systemFont.get();
    if (index < 0 || index >= static_cast<int>(stock.byIndex.size()))
        return nullptr;
    return stock.byIndex[static_cast<std::size_t>(index)].get();
}

} // namespace gdi
