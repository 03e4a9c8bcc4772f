#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace legacy_dc_detail {

// The x positions where the polygon's edges cross the horizontal line at y, sorted. An edge counts from its
// lower end up to (not including) its upper end, so a vertex on the line is counted once.
std::vector<double> crossingsAt(const std::vector<POINT>& points, double y)
{
    std::vector<double> crossings;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const POINT& a = points[index];
        const POINT& b = points[(index + 1) % points.size()];
        if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
            crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

// The first pixel whose centre lies at or right of x.
std::int32_t firstPixelFrom(double x)
{
    return static_cast<std::int32_t>(std::ceil(x - 0.5));
}

// The pixels of the straight line from a to b, both ends included.
std::vector<POINT> linePixels(POINT a, const POINT& b)
{
    std::vector<POINT> pixels;
    const std::int32_t dx = std::abs(b.x - a.x);
    const std::int32_t dy = -std::abs(b.y - a.y);
    const std::int32_t stepX = a.x < b.x ? 1 : -1;
    const std::int32_t stepY = a.y < b.y ? 1 : -1;
    std::int32_t error = dx + dy;
    for (;;) {
        pixels.push_back(a);
        if (a.x == b.x && a.y == b.y)
            return pixels;
        const std::int32_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            a.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            a.y += stepY;
        }
    }
}

constexpr double kPi = 3.14159265358979323846;

// The square dot a pen of the pen's width (at least 1) puts at a pixel.
RECT penDot(const LOGPEN& pen, const POINT& pixel)
{
    const std::int32_t width = std::max<std::int32_t>(1, pen.lopnWidth.x);
    const std::int32_t before = (width - 1) / 2;
    return RECT{pixel.x - before, pixel.y - before, pixel.x - before + width, pixel.y - before + width};
}

// Grows the run by the dot when the dot continues it along a row or a column.
bool extendRun(RECT& run, const RECT& dot)
{
    if (dot.top == run.top && dot.bottom == run.bottom && dot.left >= run.left && dot.left <= run.right) {
        run.right = std::max(run.right, dot.right);
        return true;
    }
    if (dot.left == run.left && dot.right == run.right && dot.top >= run.top && dot.top <= run.bottom) {
        run.bottom = std::max(run.bottom, dot.bottom);
        return true;
    }
    return false;
}

// The ellipse inscribed in a box; parameters count counter-clockwise as seen with y downward.
struct EllipseBox
{
    explicit EllipseBox(const RECT& box)
        : cx((box.left + box.right) / 2.0), cy((box.top + box.bottom) / 2.0), rx(std::abs(box.right - box.left) / 2.0),
          ry(std::abs(box.bottom - box.top) / 2.0)
    {
    }
    // The parameter where the ray from the centre through the point meets the ellipse.
    double parameterOf(const POINT& point) const { return std::atan2((cy - point.y) / ry, (point.x - cx) / rx); }
    POINT pointAt(double parameter) const
    {
        return POINT{static_cast<std::int32_t>(std::lround(cx + rx * std::cos(parameter))),
                     static_cast<std::int32_t>(std::lround(cy - ry * std::sin(parameter)))};
    }
    double largerRadius() const { return std::max(rx, ry); }

    double cx, cy, rx, ry;
};

template <class Object>
const Object* objectOfKind(HGDIOBJ object)
{
    return static_cast<const Object*>(object);
}

} // namespace legacy_dc_detail

LegacyDeviceContext::LegacyDeviceContext()
{
    mState.pen = gdi::getStockObject(gdi::BLACK_PEN);
    mState.brush = gdi::getStockObject(gdi::WHITE_BRUSH);
    mState.font = gdi::getStockObject(gdi::SYSTEM_FONT);
    mState.penDescription = legacy_dc_detail::objectOfKind<gdi::Pen>(mState.pen)->description();
    mState.brushDescription = legacy_dc_detail::objectOfKind<gdi::Brush>(mState.brush)->description();
    mState.fontDescription = legacy_dc_detail::objectOfKind<gdi::Font>(mState.font)->description();
}

LegacyDeviceContext::~LegacyDeviceContext() = default;

HGDIOBJ LegacyDeviceContext::selectObject(HGDIOBJ object)
{
    if (object == nullptr)
        return nullptr;
    HGDIOBJ previous = nullptr;
    switch (object->kind()) {
    case gdi::ObjectKind::pen:
        previous = mState.pen;
        mState.pen = object;
        mState.penDescription = legacy_dc_detail::objectOfKind<gdi::Pen>(object)->description();
        applyPen(mState.penDescription);
        break;
    case gdi::ObjectKind::brush:
        previous = mState.brush;
        mState.brush = object;
        mState.brushDescription = legacy_dc_detail::objectOfKind<gdi::Brush>(object)->description();
        applyBrush(mState.brushDescription);
        break;
    case gdi::ObjectKind::font:
        previous = mState.font;
        mState.font = object;
        mState.fontDescription = legacy_dc_detail::objectOfKind<gdi::Font>(object)->description();
        applyFont(mState.fontDescription);
        break;
    case gdi::ObjectKind::region:
        break;
    }
    return previous;
}

HGDIOBJ LegacyDeviceContext::getCurrentObject(gdi::ObjectKind kind) const
{
    switch (kind) {
    case gdi::ObjectKind::pen: return mState.pen;
    case gdi::ObjectKind::brush: return mState.brush;
    case gdi::ObjectKind::font: return mState.font;
    case gdi::ObjectKind::region: break;
    }
    return nullptr;
}

int LegacyDeviceContext::saveDC()
{
    mSavedStates.push_back(mState);
    return static_cast<int>(mSavedStates.size());
}

bool LegacyDeviceContext::restoreDC(int state)
{
    const int depth = static_cast<int>(mSavedStates.size());
    const int target = state < 0 ? depth + 1 + state : state;
    if (state == 0 || target < 1 || target > depth)
        return false;
    mState = mSavedStates[static_cast<std::size_t>(target - 1)];
    mSavedStates.resize(static_cast<std::size_t>(target - 1));
    applyCurrentState();
    return true;
}

int LegacyDeviceContext::getClipRgn(HRGN region) const
{
    if (region == nullptr)
        return -1;
    if (!mState.clip)
        return 0;
    region->setShapes(*mState.clip);
    return 1;
}

void LegacyDeviceContext::selectClipRgn(HRGN region)
{
    if (region == nullptr)
        mState.clip.reset();
    else
        mState.clip = region->shapes();
    applyClipRegion(mState.clip ? &*mState.clip : nullptr);
}

bool LegacyDeviceContext::lpToDp(POINT* points, int count) const
{
    if (points == nullptr)
        return false;
    for (int index = 0; index < count; ++index)
        points[index] = logicalToDevice(points[index]);
    return true;
}

int LegacyDeviceContext::setROP2(int rop2)
{
    if (rop2 < gdi::R2_BLACK || rop2 > gdi::R2_WHITE)
        return 0;
    const int previous = mState.rasterOperation;
    mState.rasterOperation = rop2;
    applyRasterOperation(rop2);
    return previous;
}

int LegacyDeviceContext::getDeviceCaps(int index) const
{
    if (index == LOGPIXELSX)
        return pixelsPerInch().x;
    if (index == LOGPIXELSY)
        return pixelsPerInch().y;
    if (index == SHADEBLENDCAPS)
        return hasPixelAlpha() ? SB_PIXEL_ALPHA : SB_NONE;
    return 0;
}

std::uint32_t LegacyDeviceContext::setTextColor(std::uint32_t colour)
{
    const std::uint32_t previous = mState.textColor;
    mState.textColor = colour;
    applyTextColor(colour);
    return previous;
}

unsigned LegacyDeviceContext::setTextAlign(unsigned flags)
{
    const unsigned previous = mState.textAlign;
    mState.textAlign = flags;
    return previous;
}

int LegacyDeviceContext::setStretchBltMode(int mode)
{
    if (mode < gdi::BLACKONWHITE || mode > gdi::HALFTONE)
        return 0;
    const int previous = mState.stretchMode;
    mState.stretchMode = mode;
    return previous;
}

std::uint32_t LegacyDeviceContext::setBkColor(std::uint32_t colour)
{
    const std::uint32_t previous = mState.backgroundColor;
    mState.backgroundColor = colour;
    applyBackgroundColor(colour);
    return previous;
}

bool LegacyDeviceContext::fillRect(const RECT& area, HBRUSH brush)
{
    if (brush == nullptr || brush->description().lbStyle != gdi::BS_SOLID)
        return false;
    const POINT topLeft = logicalToDevice(POINT{area.left, area.top});
    const POINT bottomRight = logicalToDevice(POINT{area.right, area.bottom});
    if (bottomRight.x > topLeft.x && bottomRight.y > topLeft.y)
        fillDeviceArea(RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, brush->description().lbColor);
    return true;
}

bool LegacyDeviceContext::polygon(const POINT* points, int count)
{
    if (points == nullptr || count < 2)
        return false;
    std::vector<POINT> devicePoints(points, points + count);
    lpToDp(devicePoints.data(), count);
    drawDevicePolygon(devicePoints);
    return true;
}

bool LegacyDeviceContext::getTextExtentPoint32(const char* text, int length, SIZE* size) const
{
    if (text == nullptr || size == nullptr || length < 0)
        return false;
    const std::optional<SIZE> extent = measureText(std::string(text, static_cast<std::size_t>(length)));
    if (!extent)
        return false;
    *size = *extent;
    return true;
}

void LegacyDeviceContext::drawDevicePolygon(const std::vector<POINT>& devicePoints)
{
    const LOGBRUSH& brush = currentBrush();
    if (brush.lbStyle == gdi::BS_SOLID) {
        const auto [lowest, highest] = std::minmax_element(
            devicePoints.begin(), devicePoints.end(), [](const POINT& a, const POINT& b) { return a.y < b.y; });
        for (std::int32_t row = lowest->y; row < highest->y; ++row) {
            const std::vector<double> crossings = legacy_dc_detail::crossingsAt(devicePoints, row + 0.5);
            for (std::size_t index = 0; index + 1 < crossings.size(); index += 2) {
                const std::int32_t left = legacy_dc_detail::firstPixelFrom(crossings[index]);
                const std::int32_t right = legacy_dc_detail::firstPixelFrom(crossings[index + 1]);
                if (right > left)
                    fillDeviceArea(RECT{left, row, right, row + 1}, brush.lbColor);
            }
        }
    }
    if (currentPen().lopnStyle == gdi::PS_NULL)
        return;
    for (std::size_t index = 0; index < devicePoints.size(); ++index)
        drawDeviceLine(devicePoints[index], devicePoints[(index + 1) % devicePoints.size()]);
}

bool LegacyDeviceContext::moveToEx(std::int32_t x, std::int32_t y, POINT* previous)
{
    if (previous != nullptr)
        *previous = mState.currentPosition;
    mState.currentPosition = POINT{x, y};
    return true;
}

bool LegacyDeviceContext::lineTo(std::int32_t x, std::int32_t y)
{
    const POINT to{x, y};
    if (currentPen().lopnStyle != gdi::PS_NULL)
        drawDeviceLine(logicalToDevice(mState.currentPosition), logicalToDevice(to));
    mState.currentPosition = to;
    return true;
}

bool LegacyDeviceContext::extTextOut(std::int32_t x, std::int32_t y, const std::string& text,
                                     const std::vector<std::int32_t>* advances)
{
    const bool fromCurrent = (mState.textAlign & gdi::TA_UPDATECP) != 0;
    const POINT reference = fromCurrent ? mState.currentPosition : POINT{x, y};
    const std::optional<std::int32_t> reach = drawDeviceText(
        logicalToDevice(reference), mState.textAlign, text, advances != nullptr ? *advances : std::vector<std::int32_t>{});
    if (!reach)
        return false;
    if (fromCurrent) {
        const double angle = mState.fontDescription.lfEscapement / 10.0 * legacy_dc_detail::kPi / 180.0;
        mState.currentPosition = POINT{reference.x + static_cast<std::int32_t>(std::lround(*reach * std::cos(angle))),
                                       reference.y - static_cast<std::int32_t>(std::lround(*reach * std::sin(angle)))};
    }
    return true;
}

std::optional<std::int32_t> LegacyDeviceContext::drawDeviceText(const POINT&, unsigned, const std::string&,
                                                                const std::vector<std::int32_t>&)
{
    return std::nullopt;
}

bool LegacyDeviceContext::arc(const RECT& box, const POINT& start, const POINT& end)
{
    if (box.right == box.left || box.bottom == box.top)
        return false;
    if (currentPen().lopnStyle == gdi::PS_NULL)
        return true;
    namespace detail = legacy_dc_detail;
    const detail::EllipseBox ellipse(box);
    const double from = ellipse.parameterOf(start);
    double sweep = ellipse.parameterOf(end) - from;
    while (sweep <= 1e-9)
        sweep += 2 * detail::kPi;
    const int steps = std::clamp(static_cast<int>(std::ceil(sweep * ellipse.largerRadius() / 1.5)), 8, 4096);
    POINT previous = ellipse.pointAt(from);
    for (int step = 1; step <= steps; ++step) {
        const POINT next = ellipse.pointAt(from + sweep * step / steps);
        drawDeviceLine(logicalToDevice(previous), logicalToDevice(next));
        previous = next;
    }
    return true;
}

void LegacyDeviceContext::drawDeviceLine(const POINT& from, const POINT& to)
{
    if (from.x == to.x && from.y == to.y)
        return;
    std::vector<POINT> pixels = legacy_dc_detail::linePixels(from, to);
    pixels.pop_back();
    if (mState.rasterOperation != gdi::R2_COPYPEN && combinePenDots(pixels))
        return;
    paintPenDots(pixels);
}

void LegacyDeviceContext::paintPenDots(const std::vector<POINT>& pixels)
{
    const LOGPEN& pen = currentPen();
    std::optional<RECT> run;
    for (const POINT& pixel : pixels) {
        const RECT dot = legacy_dc_detail::penDot(pen, pixel);
        if (run && legacy_dc_detail::extendRun(*run, dot))
            continue;
        if (run)
            fillDeviceArea(*run, pen.lopnColor);
        run = dot;
    }
    if (run)
        fillDeviceArea(*run, pen.lopnColor);
}

bool LegacyDeviceContext::combinePenDots(const std::vector<POINT>& pixels)
{
    namespace detail = legacy_dc_detail;
    const LOGPEN& pen = currentPen();
    std::set<std::pair<std::int32_t, std::int32_t>> covered;
    RECT bounds = detail::penDot(pen, pixels.front());
    for (const POINT& pixel : pixels) {
        const RECT dot = detail::penDot(pen, pixel);
        bounds = RECT{std::min(bounds.left, dot.left), std::min(bounds.top, dot.top), std::max(bounds.right, dot.right),
                      std::max(bounds.bottom, dot.bottom)};
        for (std::int32_t y = dot.top; y < dot.bottom; ++y)
            for (std::int32_t x = dot.left; x < dot.right; ++x)
                covered.emplace(x, y);
    }
    PixelBlock block;
    if (!readPixels(bounds, block))
        return false;
    for (const auto& [x, y] : covered) {
        std::uint8_t* pixel = block.pixel(x - bounds.left, y - bounds.top);
        const std::uint32_t destination = pixel[2] | (pixel[1] << 8) | (static_cast<std::uint32_t>(pixel[0]) << 16);
        const std::uint32_t result = gdi::combineRasterOperation(mState.rasterOperation, pen.lopnColor, destination);
        pixel[0] = static_cast<std::uint8_t>(result >> 16);
        pixel[1] = static_cast<std::uint8_t>(result >> 8);
        pixel[2] = static_cast<std::uint8_t>(result);
        pixel[3] = 255;
    }
    drawPixels(POINT{bounds.left, bounds.top}, block, false);
    return true;
}

std::optional<SIZE> LegacyDeviceContext::measureText(const std::string&) const
{
    return std::nullopt;
}

std::uint32_t LegacyDeviceContext::setPixel(std::int32_t x, std::int32_t y, std::uint32_t colour)
{
    const POINT at = logicalToDevice(POINT{x, y});
    fillDeviceArea(RECT{at.x, at.y, at.x + 1, at.y + 1}, colour);
    return colour;
}

bool LegacyDeviceContext::readPixels(const RECT&, PixelBlock&) const
{
    return false;
}

void LegacyDeviceContext::drawPixels(const POINT&, const PixelBlock&, bool) {}

bool LegacyDeviceContext::hasPixelAlpha() const
{
    return false;
}

void LegacyDeviceContext::applyCurrentState()
{
    applyPen(mState.penDescription);
    applyBrush(mState.brushDescription);
    applyFont(mState.fontDescription);
    applyClipRegion(mState.clip ? &*mState.clip : nullptr);
    applyRasterOperation(mState.rasterOperation);
    applyTextColor(mState.textColor);
    applyBackgroundColor(mState.backgroundColor);
}

void LegacyDeviceContext::applyPen(const LOGPEN&) {}
void LegacyDeviceContext::applyBrush(const LOGBRUSH&) {}
void LegacyDeviceContext::applyFont(const LOGFONTA&) {}
void LegacyDeviceContext::applyClipRegion(const gdi::RegionShapes*) {}
void LegacyDeviceContext::applyRasterOperation(int) {}
void LegacyDeviceContext::applyTextColor(std::uint32_t) {}
void LegacyDeviceContext::applyBackgroundColor(std::uint32_t) {}
void LegacyDeviceContext::fillDeviceArea(const RECT&, std::uint32_t) {}

POINT LegacyDeviceContext::logicalToDevice(const POINT& point) const
{
    return point;
}

tPoint<int> LegacyDeviceContext::pixelsPerInch() const
{
    return tPoint<int>{96, 96};
}
