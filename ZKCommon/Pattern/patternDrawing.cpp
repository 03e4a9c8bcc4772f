// Drawing a fill pattern into an outline (a plane polygon or a face laid into its pattern plane): each
// family's lines that cross the outline's bounding box are clipped to the outline and cut into dashes (or dots).
#include "ZKCommon/Pattern/pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/SurfPatUtil.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Pattern/PatternDrawTarget.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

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

// Which two box corners bound a family's lines: 1 up to a right angle, 0 beyond it; a negative angle (a
// surface pattern turned the other way) is 4 above minus a right angle and 3 below.
int quadrantOf(double angle)
{
    if (angle < 0)
        return angle > -pi / 2 ? 4 : 3;
    return angle + epsilon <= pi / 2 ? 1 : 0;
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

Location3 between(const Location3& a, const Location3& b, double t)
{
    return Location3(a.getX() + (b.getX() - a.getX()) * t, a.getY() + (b.getY() - a.getY()) * t,
                     a.getZ() + (b.getZ() - a.getZ()) * t);
}

double distance3(const Location3& a, const Location3& b)
{
    return std::sqrt((b.getX() - a.getX()) * (b.getX() - a.getX()) + (b.getY() - a.getY()) * (b.getY() - a.getY()) +
                     (b.getZ() - a.getZ()) * (b.getZ() - a.getZ()));
}

// Where along the edge p-q (0 at p, 1 at q) it crosses the line, if it does.
std::optional<double> edgeCrossing(const FamilyLine& line, const tPoint<double>& p, const tPoint<double>& q)
{
    const double scale = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y), 1.0});
    if (std::fabs(p.x - q.x) + std::fabs(p.y - q.y) <= 100 * std::numeric_limits<double>::epsilon() * scale)
        return std::nullopt;
    const double d1 = line.distance(p.x, p.y);
    const double d2 = line.distance(q.x, q.y);
    if (d1 * d2 > epsilon || d1 == d2)
        return std::nullopt;
    const double t = d1 / (d1 - d2);
    if (std::fabs(t - 1) < epsilon)
        return 1.0;
    if (std::fabs(t) < epsilon)
        return 0.0;
    if (t < epsilon || t > 1 - epsilon)
        return std::nullopt;
    return t;
}

// The point at distance d from `first` on the way to `second` (length `length`).
Location3 pointAt(const Location3& first, const Location3& second, double d, double length)
{
    const double fraction = d / length;
    if (fraction < epsilon)
        return first;
    if (fraction > 1 + epsilon)
        return second;
    return between(first, second, fraction);
}

// The coordinate index (0 to 2) that is neither u nor v.
unsigned thirdAxis(std::int16_t u, std::int16_t v)
{
    return static_cast<unsigned>(3 - u - v) % 3;
}

bool isAxisIndex(std::int16_t axis)
{
    return axis >= 0 && axis <= 2;
}

bool isNearlyZeroLength(const tPoint<double>& a, const tPoint<double>& b)
{
    const double scale = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y), 1.0});
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) <= 1000 * std::numeric_limits<double>::epsilon() * scale;
}

bool isNearlyZeroLength(const Location3& a, const Location3& b)
{
    const double scale = std::max({std::fabs(a.getX()), std::fabs(a.getY()), std::fabs(a.getZ()), std::fabs(b.getX()),
                                   std::fabs(b.getY()), std::fabs(b.getZ()), 1.0});
    return distance3(a, b) <= 1000 * std::numeric_limits<double>::epsilon() * scale;
}

bool colorsGatheredLines()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    return prefs.contains(prefColorGatheredPatternLines) && prefs.getValue<bool>(prefColorGatheredPatternLines);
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

void pattern::drawPatternDestructive(PatternDrawTarget& target, double offsetX, double offsetY, bool gather,
                                     const std::vector<Face*>* faces)
{
    namespace detail = pattern_drawing_detail;
    if (mData.count <= 0)
        return;
    preparePlane(faces);
    mGather = gather;
    if (mMirrored)
        mirrorFamilies();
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

std::size_t pattern::outlineCount() const
{
    const std::size_t available = mSurfaceMode && mSurface != nullptr ? mSurface->getVertexCount() : mVertices.size();
    return std::min(available, static_cast<std::size_t>(std::max<int>(mVertexCount, 0)));
}

const Location3& pattern::modelVertex(std::size_t i) const
{
    return mSurfaceMode && mSurface != nullptr ? mSurface->getVertex(static_cast<unsigned>(i)) : mVertices[i];
}

void pattern::preparePlane(const std::vector<Face*>* faces)
{
    namespace detail = pattern_drawing_detail;
    if (mSurfaceMode && mSurface != nullptr) {
        getSurfaceBox(faces, mSurface, mAxisU, mAxisV, &mPlaneTransform, mUsePlaneTransform, mMirrored, nullptr);
        mInversePlaneTransform = getInverse(mPlaneTransform);
    } else {
        mAxisU = 1;
        mAxisV = 2;
    }
    // A placement naming no coordinate axis would index outside a point: fall back to the flat plane.
    if (!detail::isAxisIndex(mAxisU) || !detail::isAxisIndex(mAxisV) || mAxisU == mAxisV) {
        mAxisU = 1;
        mAxisV = 2;
    }
    fillPlaneVertices();
    mHasPatternCoords = takePatternCoordinates();
    const std::size_t count = outlineCount();
    if (count == 0)
        return;
    auto uOf = [this](std::size_t i) {
        return mHasPatternCoords ? mPlaneCoords[2 * i] : mPlaneVertices[i][static_cast<unsigned>(mAxisU)];
    };
    auto vOf = [this](std::size_t i) {
        return mHasPatternCoords ? mPlaneCoords[2 * i + 1] : mPlaneVertices[i][static_cast<unsigned>(mAxisV)];
    };
    mBoxMinU = mBoxMaxU = uOf(0);
    mBoxMinV = mBoxMaxV = vOf(0);
    for (std::size_t i = 1; i < count; ++i) {
        mBoxMinU = std::min(mBoxMinU, uOf(i));
        mBoxMaxU = std::max(mBoxMaxU, uOf(i));
        mBoxMinV = std::min(mBoxMinV, vOf(i));
        mBoxMaxV = std::max(mBoxMaxV, vOf(i));
    }
}

void pattern::fillPlaneVertices()
{
    mPlaneVertices.clear();
    const std::size_t count = outlineCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (!mSurfaceMode || mSurface == nullptr) {
            mPlaneVertices.push_back(mVertices[i]);
            continue;
        }
        Location3 mapped;
        for (std::int16_t axis = 0; axis < 3; ++axis)
            mapped[static_cast<unsigned>(axis)] =
                getLoc3Coord(mSurface, mPlaneTransform, mUsePlaneTransform, static_cast<int>(i), axis);
        mPlaneVertices.push_back(mapped);
    }
}

// The face's stored pattern coordinates (surface mode, once its placement is calculated) or the ones given
// with the outline; false when there are none for every vertex.
bool pattern::takePatternCoordinates()
{
    const std::size_t count = outlineCount();
    const adjacency_material_information* record =
        mSurfaceMode && mSurface != nullptr && mSurface->getPatternCalculated() ? mSurface->getAdjacencyMaterialInformation()
                                                                                : nullptr;
    if (record != nullptr) {
        mPlaneCoords.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const tPoint<double> uv = record->getPatternCoordinate(static_cast<unsigned>(i));
            mPlaneCoords.push_back(uv.x);
            mPlaneCoords.push_back(uv.y);
        }
        return count > 0;
    }
    return !mPatternCoords.empty() && mPlaneCoords.size() >= 2 * count;
}

// The plane runs mirrored: every family is reflected across the v axis, keeping its dashes in place.
void pattern::mirrorFamilies()
{
    namespace detail = pattern_drawing_detail;
    for (std::size_t i = 0; i < static_cast<std::size_t>(mData.count); ++i) {
        double& angle = mData.angles[i];
        angle = angle <= detail::pi ? detail::pi - angle : 3 * detail::pi - angle;
        const double period = mData.dashes[i] + mData.gaps[i];
        if (std::fabs(angle) < detail::epsilon) {
            angle = 0;
            mData.originsX[i] = -mData.originsX[i];
            mData.shifts[i] = period - mData.shifts[i];
        } else if (std::fabs(angle - detail::pi) < detail::epsilon) {
            angle = 0;
            mData.originsX[i] = -mData.originsX[i] - mData.dashes[i];
            mData.shifts[i] = period - mData.shifts[i];
        } else {
            mData.originsX[i] = -mData.originsX[i];
            if (std::fabs(angle - detail::pi / 2) < detail::epsilon)
                mData.shifts[i] = period - mData.shifts[i];
        }
    }
}

void pattern::drawFamily(PatternDrawTarget& target, std::size_t family)
{
    namespace detail = pattern_drawing_detail;
    const double angle = mData.angles[family];
    const int quadrant = detail::quadrantOf(angle);
    const tPoint<double> cornerA = quadrant == 1   ? tPoint<double>{mBoxMaxU, mBoxMinV}
                                   : quadrant == 3 ? tPoint<double>{mBoxMinU, mBoxMaxV}
                                                   : tPoint<double>{mBoxMinU, mBoxMinV};
    const tPoint<double> cornerB = quadrant == 0 || quadrant == 4 ? tPoint<double>{mBoxMaxU, mBoxMaxV}
                                   : quadrant == 3                ? tPoint<double>{mBoxMaxU, mBoxMinV}
                                                                  : tPoint<double>{mBoxMinU, mBoxMaxV};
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
    const std::size_t count = outlineCount();
    const auto u = static_cast<unsigned>(mAxisU);
    const auto v = static_cast<unsigned>(mAxisV);
    auto planeEnd = [&](std::size_t j) {
        return mHasPatternCoords ? tPoint<double>{mPlaneCoords[2 * j], mPlaneCoords[2 * j + 1]}
                                 : tPoint<double>{mPlaneVertices[j][u], mPlaneVertices[j][v]};
    };
    std::vector<std::pair<Crossing, std::int32_t>> crossings;
    for (std::size_t j = 0; j < count; ++j) {
        const std::size_t next = (j + 1) % count;
        const std::optional<double> t = detail::edgeCrossing(line, planeEnd(j), planeEnd(next));
        if (!t)
            continue;
        Crossing crossing{mHasPatternCoords ? Location3() : detail::between(mPlaneVertices[j], mPlaneVertices[next], *t),
                          detail::between(modelVertex(j), modelVertex(next), *t)};
        const tPoint<double> at{planeEnd(j).x + (planeEnd(next).x - planeEnd(j).x) * *t,
                                planeEnd(j).y + (planeEnd(next).y - planeEnd(j).y) * *t};
        crossing.plane[u] = at.x;
        crossing.plane[v] = at.y;
        crossings.emplace_back(crossing, static_cast<std::int32_t>(j));
    }
    // Crossings in order along the line; a vertex shared by two crossed edges counts once. Pieces run between
    // pairs of crossings, so concave outlines are hatched inside only.
    auto onLine = [u, v](const Crossing& c) { return tPoint<double>{c.plane[u], c.plane[v]}; };
    std::sort(crossings.begin(), crossings.end(), [&](const auto& a, const auto& b) {
        return line.along(onLine(a.first)) < line.along(onLine(b.first));
    });
    crossings.erase(std::unique(crossings.begin(), crossings.end(),
                                [&](const auto& a, const auto& b) {
                                    return std::fabs(onLine(a.first).x - onLine(b.first).x) < detail::epsilon &&
                                           std::fabs(onLine(a.first).y - onLine(b.first).y) < detail::epsilon;
                                }),
                    crossings.end());
    if (crossings.size() < 2)
        return;
    mStartEdgeCache = crossings.front().second;
    mEndEdgeCache = crossings.back().second;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        drawChord(target, family, k, crossings[i].first, crossings[i + 1].first);
}

void pattern::drawChord(PatternDrawTarget& target, std::size_t family, double k, const Crossing& c1, const Crossing& c2)
{
    namespace detail = pattern_drawing_detail;
    const bool inPlane = !mHasPatternCoords;
    const Location3& first = inPlane ? c1.plane : c1.model;
    const Location3& second = inPlane ? c2.plane : c2.model;
    if (mData.lineKinds[family] == patternData::continuous) {
        drawPiece(target, family, first, second, inPlane);
        return;
    }
    const double angle = mData.angles[family];
    const double period = mData.periods[family];
    const detail::FamilyLine line(0, 0, angle);
    const double u1 = c1.plane[static_cast<unsigned>(mAxisU)] - mData.originsX[family];
    const double v1 = c1.plane[static_cast<unsigned>(mAxisV)] - mData.originsY[family];
    double w = line.horizontal ? u1 : line.vertical ? v1 : u1 * line.cosA + v1 * line.sinA;
    w -= k * mData.shifts[family];
    const double r = w - detail::lineIndex(w, period, detail::Rounding::down) * period;
    double dash = mData.dashes[family];
    double gap = mData.gaps[family];
    double g = dash + gap - r;
    double length = detail::distance3(c1.plane, c2.plane);
    if (std::fabs(length) < detail::epsilon)
        return;
    const double n = std::min((length - g) / period, detail::maxPiecesPerLine);
    mDashPhaseSet = 1;
    if (!inPlane) {
        // The dashes are measured in the plane and laid, in proportion, between the model points.
        const double ratio = detail::distance3(c1.model, c2.model) / length;
        g *= ratio;
        length *= ratio;
        dash *= ratio;
        gap *= ratio;
    }
    Location3 previous = first;
    for (double N = 0; N <= n + 2; ++N) {
        const double gapStart = N == 0 ? (g - gap > detail::epsilon ? g - gap : 0.0) : g + dash + (N - 1) * (dash + gap);
        const double gapEnd = N == 0 ? g : gapStart + gap;
        drawPiece(target, family, previous, detail::pointAt(first, second, gapStart, length), inPlane);
        previous = detail::pointAt(first, second, gapEnd, length);
    }
}

void pattern::drawPiece(PatternDrawTarget& target, std::size_t family, Location3 from, Location3 to, bool inPlane)
{
    namespace detail = pattern_drawing_detail;
    if (inPlane && mUsePlaneTransform != 0) {
        from = mInversePlaneTransform * from;
        to = mInversePlaneTransform * to;
    }
    const bool dotted = mData.lineKinds[family] == patternData::dotted;
    const patternDotList& dots = mData.dotLists[family];
    const int dotCount = std::clamp<int>(dots.count, 0, patternDotList::maxDots);
    if (target.drawsPointsIn3D()) {
        if (detail::isNearlyZeroLength(from, to))
            return;
        if (!dotted) {
            target.drawLine3D(from, to);
            return;
        }
        std::vector<Location3> points;
        for (int i = 0; i < dotCount; ++i)
            points.push_back(detail::between(from, to, dots.fractions[static_cast<std::size_t>(i)]));
        target.drawPoints3D(points);
        return;
    }
    from = toDrawing(target, from);
    to = toDrawing(target, to);
    const bool alongX = std::fabs(to.getX() - from.getX()) >= std::fabs(to.getY() - from.getY());
    if ((alongX && to.getX() < from.getX()) || (!alongX && to.getY() < from.getY()))
        std::swap(from, to);
    if (detail::isNearlyZeroLength({from.getX(), from.getY()}, {to.getX(), to.getY()}))
        return;
    // Gathered dashes keep their y; painted pieces and dots are flipped.
    if (mFlipY && (!mGather || dotted)) {
        from[1] = -from.getY();
        to[1] = -to.getY();
    }
    if (dotted) {
        for (int i = 0; i < dotCount; ++i)
            paintPoint(target, detail::between(from, to, dots.fractions[static_cast<std::size_t>(i)]));
        return;
    }
    if (mGather) {
        detail::gatherLine(mGatheredLines, target, from, to);
        return;
    }
    drawingContext& context = target.getDrawingContext();
    if (HDC device = context.getLegacyDC()) {
        const std::uint32_t colour = target.getCurrentColor().getColorRef();
        forEachLinePixel(static_cast<std::int32_t>(std::lround(from.getX())), static_cast<std::int32_t>(std::lround(from.getY())),
                         static_cast<std::int32_t>(std::lround(to.getX())), static_cast<std::int32_t>(std::lround(to.getY())),
                         [device, colour](std::int32_t x, std::int32_t y) { device->setPixel(x, y, colour); });
    } else if (context.isCaptureContext()) {
        context.drawLine(context.toLogical(location(from.getX(), from.getY())),
                         context.toLogical(location(to.getX(), to.getY())));
    }
}

// A point on its way to the 2-D output: in surface mode through the shift transform, in plane mode its second
// and third coordinates as x and y (third coordinate 0); whole numbers when the target asks for them.
Location3 pattern::toDrawing(const PatternDrawTarget& target, const Location3& point) const
{
    Location3 mapped = mSurfaceMode ? mShiftTransform * point : Location3(point.getY(), point.getZ(), 0);
    if (target.wantsWholeNumbers()) {
        mapped[0] = std::round(mapped.getX());
        mapped[1] = std::round(mapped.getY());
    }
    return mapped;
}

void pattern::paintPoint(PatternDrawTarget& target, const Location3& point)
{
    if (mGather) {
        pattern_drawing_detail::gatherLine(mGatheredLines, target, point, point);
        return;
    }
    drawingContext& context = target.getDrawingContext();
    if (HDC device = context.getLegacyDC())
        device->setPixel(static_cast<std::int32_t>(std::lround(point.getX())), static_cast<std::int32_t>(std::lround(point.getY())),
                         target.getCurrentColor().getColorRef());
    else if (context.isCaptureContext())
        context.drawLine(context.toLogical(location(point.getX(), point.getY())),
                         context.toLogical(location(point.getX(), point.getY())));
}
