#pragma once
// The drawing objects a device context selects: pens, brushes, fonts and clip regions. Each is a
// description only (what to draw with); the device context that selects one turns it into the drawing
// library's own object. Objects are made by the create functions below, owned by whoever made them and
// freed with deleteObject; the stock objects exist for the whole run and deleteObject leaves them alone.
//
// Handles are plain pointers to these objects, as the drawing code passes them around.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/Geometry/DeviceRect.h"

namespace gdi {

enum class ObjectKind
{
    pen,
    brush,
    font,
    region
};

class Object
{
public:
    virtual ~Object() = default;
    virtual ObjectKind kind() const = 0;
    bool isStock() const { return mStock; }

protected:
    explicit Object(bool stock) : mStock(stock) {}
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

private:
    bool mStock;
};

class Pen final : public Object
{
public:
    Pen(const LOGPEN& description, bool stock) : Object(stock), mDescription(description) {}
    ObjectKind kind() const override { return ObjectKind::pen; }
    const LOGPEN& description() const { return mDescription; }

private:
    LOGPEN mDescription;
};

class Brush final : public Object
{
public:
    Brush(const LOGBRUSH& description, bool stock) : Object(stock), mDescription(description) {}
    ObjectKind kind() const override { return ObjectKind::brush; }
    const LOGBRUSH& description() const { return mDescription; }

private:
    LOGBRUSH mDescription;
};

class Font final : public Object
{
public:
    Font(const LOGFONTA& description, bool stock) : Object(stock), mDescription(description) {}
    ObjectKind kind() const override { return ObjectKind::font; }
    const LOGFONTA& description() const { return mDescription; }

private:
    LOGFONTA mDescription;
};

// One piece of a region's outline, in device coordinates. Rectangles (plain and rounded) include their left
// and top edges and exclude their right and bottom edges.
struct RegionShape
{
    enum class Kind
    {
        polygon,
        rectangle,
        roundRectangle
    };

    Kind kind = Kind::rectangle;
    std::vector<POINT> points; // polygon corners
    int fillMode = ALTERNATE;  // polygon fill rule
    RECT bounds;               // rectangles
    std::int32_t cornerWidth = 0;  // rounded rectangles: the width and height of the corner ellipse
    std::int32_t cornerHeight = 0;

    bool operator==(const RegionShape& other) const;
};

// The area common to all the shapes (one shape for a simple region; intersecting adds shapes).
using RegionShapes = std::vector<RegionShape>;

class Region final : public Object
{
public:
    explicit Region(RegionShapes shapes) : Object(false), mShapes(std::move(shapes)) {}
    ObjectKind kind() const override { return ObjectKind::region; }
    const RegionShapes& shapes() const { return mShapes; }
    void setShapes(const RegionShapes& shapes) { mShapes = shapes; }
    // This region becomes its intersection with the other.
    void intersectWith(const Region& other);

private:
    RegionShapes mShapes;
};

// The create functions answer null for a description they cannot make: an unknown style, a font whose face
// name is not zero-terminated, a polygon without at least three corners.
Pen* createPenIndirect(const LOGPEN& description);
Pen* createPen(std::uint32_t style, std::int32_t width, std::uint32_t colour);
Brush* createBrushIndirect(const LOGBRUSH& description);
Brush* createSolidBrush(std::uint32_t colour);
Font* createFontIndirect(const LOGFONTA& description);
Region* createPolygonRgn(const POINT* points, int count, int fillMode);
Region* createRectRgn(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
Region* createRoundRectRgn(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                           std::int32_t cornerWidth, std::int32_t cornerHeight);

// Frees an object made by a create function; false (and nothing happens) for null and for stock objects.
bool deleteObject(Object* object);
// The stock object of the index (WHITE_BRUSH ... NULL_PEN, SYSTEM_FONT); null for any other index.
Object* getStockObject(int index);

constexpr int SYSTEM_FONT = 13;

// Frees an owned object with deleteObject.
struct ObjectDeleter
{
    void operator()(Object* object) const { deleteObject(object); }
};
template <class T>
using OwnedObject = std::unique_ptr<T, ObjectDeleter>;

} // namespace gdi

using HGDIOBJ = gdi::Object*;
using HPEN = gdi::Pen*;
using HBRUSH = gdi::Brush*;
using HFONT = gdi::Font*;
using HRGN = gdi::Region*;
