// Drawing a fill pattern into a plane outline: each family's lines that cross the outline's bounding box are
// clipped to the outline and cut into dashes (or dots).
#include "ZKCommon/Pattern/pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Pattern/PatternDrawTarget.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

namespace pattern_drawing_detail {

constexpr double epsilon = 10000.0 * std::numeric_limits<double>::epsilon();
constexpr double indexTolerance = 10000000.0 * epsilon;
constexpr double pi = std::numbers::pi;
// A line is cut into at most this many pieces and a family draws at most this many lines, so that a tiny
// period or spacing over a huge outline cannot stall drawing.
constexpr double maxPiecesPerLine = 100000;
constexpr double maxLinesPerFamily = 100000;

enum class Rounding { down, up };

// The index of the family line at normal distance v (lines `spacing` apart), rounded down or up, with
// values on a line snapped to it.
double lineIndex(double v, double spacing, Rounding mode)
{
    const double magnitude = std::fabs(v);
    double n = std::trunc(magnitude / spacing);
    if (mode == Rounding::down && std::fabs(magnitude - n * spacing) < indexTolerance)
        n -= 1;
    if (mode == Rounding::up && std::fabs(magnitude - (n + 1) * spacing) < indexTolerance)
        n += 1;
    double k = v < 0 ? -n : n;
    if (v < 0 && std::fabs(v - k * spacing) > epsilon)
        k -= 1;
    return k;
}

// One line of a family: a point on it and its direction, with the normal used to measure distances.
struct FamilyLine
{
    FamilyLine(double x, double y, double angle)
        : x0(x), y0(y), cosA(std::cos(angle)), sinA(std::sin(angle)),
          normal(angle + epsilon > pi / 2 ? angle - pi / 2 : angle + pi / 2), cosP(std::cos(normal)),
          sinP(std::sin(normal)), horizontal(std::fabs(angle) < epsilon || std::fabs(angle - pi) < epsilon),
          vertical(std::fabs(angle - pi / 2) < epsilon)
    {
    }

    double distance(double u, double v) const
    {
        if (horizontal)
            return v - y0;
        if (vertical)
            return u - x0;
        return (v - y0) * sinP + (u - x0) * cosP;
    }
    void move(double t)
    {
        if (horizontal)
            y0 += t;
        else if (vertical)
            x0 += t;
        else {
            x0 += t * cosP;
            y0 += t * sinP;
        }
    }
    double along(const tPoint<double>& p) const { return p.x * cosA + p.y * sinA; }

    double x0, y0, cosA, sinA, normal, cosP, sinP;
    bool horizontal, vertical;
};

tPoint<double> between(const tPoint<double>& a, const tPoint<double>& b, double t)
{
    return tPoint<double>{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Where the edge p-q crosses the line, if it does.
bool edgeCrossing(const FamilyLine& line, const tPoint<double>& p, const tPoint<double>& q, tPoint<double>& at)
{
    const double scale = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y), 1.0});
    if (std::fabs(p.x - q.x) + std::fabs(p.y - q.y) <= 100 * std::numeric_limits<double>::epsilon() * scale)
        return false;
    const double d1 = line.distance(p.x, p.y);
    const double d2 = line.distance(q.x, q.y);
    if (d1 * d2 > epsilon || d1 == d2)
        return false;
    double t = d1 / (d1 - d2);
    if (std::fabs(t - 1) < epsilon)
        t = 1;
    else if (std::fabs(t) < epsilon)
        t = 0;
    else if (t < epsilon || t > 1 - epsilon)
        return false;
    at = between(p, q, t);
    return true;
}

// The point at distance d from `first` on the way to `second` (length `length`).
tPoint<double> pointAt(const tPoint<double>& first, const tPoint<double>& second, double d, double length)
{
    const double fraction = d / length;
    if (fraction < epsilon)
        return first;
    if (fraction > 1 + epsilon)
        return second;
    return between(first, second, fraction);
}

bool isNearlyZeroLength(const tPoint<double>& a, const tPoint<double>& b)
{
    const double scale = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y), 1.0});
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) <= 1000 * std::numeric_limits<double>::epsilon() * scale;
}

// The preference (a bool) under which gathered pattern lines take the target's colour and pattern line weight.
constexpr unsigned colorGatheredLinesPreference = 179;

bool colorsGatheredLines()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return prefs.contains(colorGatheredLinesPreference) && prefs.getValue<bool>(colorGatheredLinesPreference);
}

void gatherLine(std::vector<PlotLine3D>& lines, const PatternDrawTarget& target, const Location3& from,
                const Location3& to)
{
    lines.emplace_back(from, to);
    if (!colorsGatheredLines())
        return;
    lines.back().setColorInfo(ColorInfo(target.getCurrentColor(), false));
    lines.back().setWeight(static_cast<std::int16_t>(target.getPatternLineWeight()));
}

} // namespace pattern_drawing_detail

void forEachLinePixel(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      const std::function<void(std::int32_t, std::int32_t)>& paint)
{
    const std::int64_t dx = std::llabs(std::int64_t(x2) - x1);
    const std::int64_t dy = -std::llabs(std::int64_t(y2) - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int32_t x = x1;
    std::int32_t y = y1;
    for (;;) {
        paint(x, y);
        if (x == x2 && y == y2)
            return;
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void pattern::drawPatternDestructive(PatternDrawTarget& target, double offsetX, double offsetY, bool gather)
{
    namespace detail = pattern_drawing_detail;
    if (mData.count <= 0)
        return;
    preparePlane();
    mGather = gather;
    for (double& x : mData.originsX)
        x += offsetX;
    for (double& y : mData.originsY)
        y += offsetY;
    for (std::size_t family = 0; family < static_cast<std::size_t>(mData.count); ++family) {
        mCurrentLine = static_cast<std::int16_t>(family);
        const double angle = mData.angles[family];
        const bool axisParallel = std::fabs(angle) < detail::epsilon || std::fabs(angle - detail::pi / 2) < detail::epsilon ||
                                  std::fabs(angle - detail::pi) < detail::epsilon ||
                                  std::fabs(angle - 2 * detail::pi) < detail::epsilon;
        if (!mSurfaceMode && mAxisSnap && axisParallel)
            mData.spacings[family] = mData.dashes[family];
        if (mData.spacings[family] > detail::epsilon && mData.periods[family] > detail::epsilon)
            drawFamily(target, family);
    }
    mMirrored = false;
}

void pattern::preparePlane()
{
    mAxisU = 1;
    mAxisV = 2;
    const std::size_t count = std::min(mVertices.size(), static_cast<std::size_t>(std::max<int>(mVertexCount, 0)));
    if (count == 0)
        return;
    mBoxMinU = mBoxMaxU = mVertices[0].getY();
    mBoxMinV = mBoxMaxV = mVertices[0].getZ();
    for (std::size_t i = 1; i < count; ++i) {
        mBoxMinU = std::min(mBoxMinU, mVertices[i].getY());
        mBoxMaxU = std::max(mBoxMaxU, mVertices[i].getY());
        mBoxMinV = std::min(mBoxMinV, mVertices[i].getZ());
        mBoxMaxV = std::max(mBoxMaxV, mVertices[i].getZ());
    }
}

void pattern::drawFamily(PatternDrawTarget& target, std::size_t family)
{
    namespace detail = pattern_drawing_detail;
    const double angle = mData.angles[family];
    const int quadrant = angle + detail::epsilon <= detail::pi / 2 ? 1 : 0;
    const tPoint<double> cornerA = quadrant == 1 ? tPoint<double>{mBoxMaxU, mBoxMinV} : tPoint<double>{mBoxMinU, mBoxMinV};
    const tPoint<double> cornerB = quadrant == 0 ? tPoint<double>{mBoxMaxU, mBoxMaxV} : tPoint<double>{mBoxMinU, mBoxMaxV};
    const detail::FamilyLine origin(mData.originsX[family], mData.originsY[family], angle);
    const double dA = origin.distance(cornerA.x, cornerA.y);
    const double dB = origin.distance(cornerB.x, cornerB.y);
    const double spacing = mData.spacings[family];
    const double kLo = detail::lineIndex(std::min(dA, dB), spacing, detail::Rounding::down);
    const double kHi = std::min(detail::lineIndex(std::max(dA, dB), spacing, detail::Rounding::up),
                                kLo + detail::maxLinesPerFamily);
    for (double k = kLo + 1; k <= kHi; ++k) {
        detail::FamilyLine line = origin;
        line.move(k * spacing);
        drawFamilyLine(target, family, k, line.x0, line.y0);
    }
}

void pattern::drawFamilyLine(PatternDrawTarget& target, std::size_t family, double k, double x0, double y0)
{
    namespace detail = pattern_drawing_detail;
    const detail::FamilyLine line(x0, y0, mData.angles[family]);
    const std::size_t count = std::min(mVertices.size(), static_cast<std::size_t>(std::max<int>(mVertexCount, 0)));
    std::vector<tPoint<double>> crossings;
    for (std::size_t j = 0; j < count; ++j) {
        const Location3& p = mVertices[j];
        const Location3& q = mVertices[(j + 1) % count];
        tPoint<double> at;
        if (detail::edgeCrossing(line, {p.getY(), p.getZ()}, {q.getY(), q.getZ()}, at))
            crossings.push_back(at);
    }
    // Crossings in order along the line; a vertex shared by two crossed edges counts once. Pieces run between
    // pairs of crossings, so concave outlines are hatched inside only.
    std::sort(crossings.begin(), crossings.end(), [&line](const tPoint<double>& a, const tPoint<double>& b) {
        return line.along(a) < line.along(b);
    });
    crossings.erase(std::unique(crossings.begin(), crossings.end(),
                                [](const tPoint<double>& a, const tPoint<double>& b) {
                                    return std::fabs(a.x - b.x) < detail::epsilon && std::fabs(a.y - b.y) < detail::epsilon;
                                }),
                    crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        drawChord(target, family, k, crossings[i], crossings[i + 1]);
}

void pattern::drawChord(PatternDrawTarget& target, std::size_t family, double k, const tPoint<double>& p1,
                        const tPoint<double>& p2)
{
    namespace detail = pattern_drawing_detail;
    if (mData.lineKinds[family] == patternData::continuous) {
        drawPiece(target, family, p1, p2);
        return;
    }
    const double angle = mData.angles[family];
    const double dash = mData.dashes[family];
    const double gap = mData.gaps[family];
    const double period = mData.periods[family];
    const detail::FamilyLine line(0, 0, angle);
    double w = 0;
    if (line.horizontal)
        w = p1.x - mData.originsX[family];
    else if (line.vertical)
        w = p1.y - mData.originsY[family];
    else
        w = (p1.x - mData.originsX[family]) * line.cosA + (p1.y - mData.originsY[family]) * line.sinA;
    w -= k * mData.shifts[family];
    const double r = w - detail::lineIndex(w, period, detail::Rounding::down) * period;
    const double g = dash + gap - r;
    const double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (std::fabs(length) < detail::epsilon)
        return;
    const double n = std::min((length - g) / period, detail::maxPiecesPerLine);
    mDashPhaseSet = 1;
    tPoint<double> previous = p1;
    for (double N = 0; N <= n + 2; ++N) {
        const double gapStart = N == 0 ? (g - gap > detail::epsilon ? g - gap : 0.0) : g + dash + (N - 1) * period;
        const double gapEnd = N == 0 ? g : gapStart + gap;
        drawPiece(target, family, previous, detail::pointAt(p1, p2, gapStart, length));
        previous = detail::pointAt(p1, p2, gapEnd, length);
    }
}

void pattern::drawPiece(PatternDrawTarget& target, std::size_t family, tPoint<double> from, tPoint<double> to)
{
    namespace detail = pattern_drawing_detail;
    if (target.wantsWholeNumbers()) {
        from = {std::round(from.x), std::round(from.y)};
        to = {std::round(to.x), std::round(to.y)};
    }
    const bool alongX = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y);
    if ((alongX && to.x < from.x) || (!alongX && to.y < from.y))
        std::swap(from, to);
    if (detail::isNearlyZeroLength(from, to))
        return;
    // Gathered dashes keep their y; painted pieces and dots are flipped.
    if (mFlipY && (!mGather || mData.lineKinds[family] == patternData::dotted)) {
        from.y = -from.y;
        to.y = -to.y;
    }
    if (mData.lineKinds[family] == patternData::dotted) {
        const patternDotList& dots = mData.dotLists[family];
        for (int i = 0; i < std::clamp<int>(dots.count, 0, patternDotList::maxDots); ++i)
            paintPoint(target, detail::between(from, to, dots.fractions[static_cast<std::size_t>(i)]));
        return;
    }
    if (mGather) {
        pattern_drawing_detail::gatherLine(mGatheredLines, target, Location3(from.x, from.y, 0), Location3(to.x, to.y, 0));
        return;
    }
    drawingContext& context = target.getDrawingContext();
    if (HDC device = context.getLegacyDC()) {
        const std::uint32_t colour = target.getCurrentColor().getColorRef();
        forEachLinePixel(static_cast<std::int32_t>(std::lround(from.x)), static_cast<std::int32_t>(std::lround(from.y)),
                         static_cast<std::int32_t>(std::lround(to.x)), static_cast<std::int32_t>(std::lround(to.y)),
                         [device, colour](std::int32_t x, std::int32_t y) { device->setPixel(x, y, colour); });
    } else if (context.isBlockCapture()) {
        context.drawLine(context.toLogical(location(from.x, from.y)), context.toLogical(location(to.x, to.y)));
    }
}

void pattern::paintPoint(PatternDrawTarget& target, const tPoint<double>& point)
{
    if (mGather) {
        const Location3 at(point.x, point.y, 0);
        pattern_drawing_detail::gatherLine(mGatheredLines, target, at, at);
        return;
    }
    drawingContext& context = target.getDrawingContext();
    if (HDC device = context.getLegacyDC())
        device->setPixel(static_cast<std::int32_t>(std::lround(point.x)), static_cast<std::int32_t>(std::lround(point.y)),
                         target.getCurrentColor().getColorRef());
    else if (context.isBlockCapture())
        context.drawLine(context.toLogical(location(point.x, point.y)), context.toLogical(location(point.x, point.y)));
}
