#include "ZKModel/Arrow/ArrowHead.h"

#include <array>
#include <cmath>
#include <numbers>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Plan/basePlan.h"

namespace arrow_head_detail {

struct KindAttributes
{
    bool filled;
    double trim;
    bool centred;
    double width;
};

constexpr double kThird = 1.0 / 3.0;

// Kinds 0 to 48 in order.
constexpr std::array<KindAttributes, ArrowHead::kLastKind + 1> kAttributes{{
    {false, 0, false, 0.5},    {false, 0, true, 1},      {true, 0, true, 1},       {true, 0, true, 1},
    {true, 0, true, 1},        {false, 0, false, 0.5},   {false, 0, true, 1},      {true, 0, true, 1},
    {true, 0, true, 1},        {true, 0, true, 1},       {false, 0, false, 1},     {false, 0, false, 0.5},
    {false, 0, false, 0.25},   {true, 1, false, 1},      {true, 1, false, 0.5},    {true, 1, false, 0.25},
    {true, 0, false, 1},       {true, 0, false, 0.5},    {true, 0, false, 0.25},   {true, 0.5, true, 0.5},
    {true, 0, true, 0.5},      {true, 1, false, 0.5},    {true, 0.5, true, 0.5},   {true, 0, true, 0.5},
    {true, 0.5, true, 0.5},    {true, 0.5, false, 0.5},  {false, 0, false, 0.5},   {true, 1, false, 0.5},
    {true, 0.91, false, kThird}, {true, 0, false, kThird}, {false, 0, false, kThird}, {true, 0.86, false, 0.25},
    {true, 0, false, 0.25},    {false, 0, false, 0.25},  {true, 0.82, false, 0.25}, {true, 0, false, 0.25},
    {false, 0, false, 0.25},   {true, 0, false, kThird}, {false, 0, false, kThird}, {true, 0, false, 0.25},
    {false, 0, false, 0.25},   {true, 0, false, 0.25},   {false, 0, false, 0.25},  {true, 0, false, kThird},
    {false, 0, false, kThird}, {true, 0, false, 0.25},   {false, 0, false, 0.25},  {true, 0, false, 0.25},
    {false, 0, false, 0.25},
}};

constexpr const char* kNoInformation = "bpln->getDoc().getGenInfo()";
constexpr const char* kNoDefaults = "bpln->getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()";
constexpr const char* kNoInformationForInfo = "_basePlan.getDoc().getGenInfo()";
constexpr const char* kNoDefaultsForInfo = "_basePlan.getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()";

// The figure values the fill routines take.
constexpr unsigned short kFillPattern = 1;
constexpr double kFillSpacingSteps = 32;
constexpr short kCircleSpacing = 0;
constexpr short kCircleAngle = 32;
constexpr short kCircleStyle = 0;
constexpr unsigned short kFillWeight = 1;

// The current dimension defaults of the plan's document; the null-pointer error names what is missing.
const DimensionDefaultValues& currentDefaults(const basePlan& plan, const char* noInformation,
                                              const char* noDefaults)
{
    genPlanInfo* const information = DimensionDefaultsLookup::planInfoOf(&plan);
    if (information == nullptr)
        NullPointerRaiser::Throw(noInformation, __FILE__, __LINE__);
    const DimensionDefaultValues* const defaults = DimensionDefaultsLookup::current(information);
    if (defaults == nullptr)
        NullPointerRaiser::Throw(noDefaults, __FILE__, __LINE__);
    return *defaults;
}

// A point of the head's own frame.
struct UV
{
    double u;
    double v;
};

// The head's frame in the plan: tip, unit direction and left perpendicular, unit length.
class HeadFrame
{
public:
    HeadFrame(const pvector& pv, double unit)
        : mTip(pv.start), mAlong(pv.vec.unitVector()), mLeft(pv.vec.unitVectLeft()), mUnit(unit)
    {
    }

    location at(UV point) const { return mTip + mAlong * (point.u * mUnit) + mLeft * (point.v * mUnit); }
    double length(double inUnits) const { return inUnits * mUnit; }

private:
    location mTip;
    vector mAlong;
    vector mLeft;
    double mUnit;
};

// A circular arc of the head's frame from angle `start` turning by `sweep` (counter-clockwise when positive).
struct FrameArc
{
    UV centre;
    double radius;
    double start;
    double sweep;

    UV pointAt(double t) const
    {
        const double angle = start + t * sweep;
        return {centre.u + radius * std::cos(angle), centre.v + radius * std::sin(angle)};
    }
};

double angleOf(UV centre, UV point) { return std::atan2(point.v - centre.v, point.u - centre.u); }

// The shorter arc about the centre from one point to the other.
FrameArc shortArc(UV centre, UV from, UV to)
{
    const double start = angleOf(centre, from);
    double sweep = angleOf(centre, to) - start;
    if (sweep > std::numbers::pi)
        sweep -= 2 * std::numbers::pi;
    else if (sweep <= -std::numbers::pi)
        sweep += 2 * std::numbers::pi;
    return {centre, std::hypot(from.u - centre.u, from.v - centre.v), start, sweep};
}

// Draws the heads' figures with one fill colour and filling switch.
class FigureDrawer
{
public:
    FigureDrawer(drawingContext& dc, const HeadFrame& frame, const RGBColor& fill, bool filling)
        : mContext(dc), mFrame(frame), mFill(fill), mFilling(filling)
    {
    }

    void line(UV from, UV to) { mContext.drawLine(mFrame.at(from), mFrame.at(to)); }

    void edges(const std::vector<UV>& points)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            line(points[i], points[(i + 1) % points.size()]);
    }

    // Filled (when filling), then its edges.
    void filledPolygon(const std::vector<UV>& points)
    {
        fill(points);
        edges(points);
    }

    void fill(const std::vector<UV>& points)
    {
        if (!mFilling)
            return;
        std::vector<location> plan;
        for (UV point : points)
            plan.push_back(mFrame.at(point));
        cadFillPoly(mContext, plan.data(), static_cast<int>(plan.size()), kFillPattern, mFill,
                    kFillSpacingSteps * sm_frac, 0.0, 0, kFillWeight);
    }

    void outlineCircle(double radius)
    {
        mContext.drawCircle(mFrame.at({0, 0}), mFrame.length(radius), 0, RGBColor(0, 0, 0), kCircleSpacing,
                            kCircleAngle, kCircleStyle, kFillWeight);
    }

    void filledCircle(double radius)
    {
        if (mFilling)
            mContext.drawCircle(mFrame.at({0, 0}), mFrame.length(radius), 1, mFill, kCircleSpacing, kCircleAngle,
                                kCircleStyle, kFillWeight);
    }

    void arc(const FrameArc& arc)
    {
        mContext.drawArc(mFrame.at(arc.centre), mFrame.length(arc.radius), mFrame.at(arc.pointAt(0)),
                         mFrame.at(arc.pointAt(1)), arc.sweep < 0);
    }

    bool isFilling() const { return mFilling; }

private:
    drawingContext& mContext;
    const HeadFrame& mFrame;
    RGBColor mFill;
    bool mFilling;
};

// ---- Curved arrows (kinds 28 to 48)

enum class CurvedSides
{
    Both,
    Right,
    Left
};

struct CurvedKind
{
    double a;
    double b;
    CurvedSides sides;
    bool filled;
};

CurvedKind curvedKind(unsigned char kind)
{
    constexpr std::array<std::array<double, 2>, 3> proportions{{{5.0 / 6.0, 1.1}, {0.75, 1.15}, {2.0 / 3.0, 1.2}}};
    if (kind <= 36) {
        const int group = (kind - 28) / 3;
        return {proportions[group][0], proportions[group][1], CurvedSides::Both, (kind - 28) % 3 != 2};
    }
    const int group = ((kind - 37) / 2) % 3;
    const CurvedSides sides = kind <= 42 ? CurvedSides::Right : CurvedSides::Left;
    return {proportions[group][0], proportions[group][1], sides, kind % 2 == 1};
}

// The side arc from the tip to the barb end (0, ±c); its centre lies 3 units from the chord's middle, away
// from the head's axis.
FrameArc sideArc(double c, double sideSign)
{
    const UV barb{-1.0, sideSign * c};
    const double across = 3.0 / std::hypot(1.0, c);
    const UV centre{-0.5 + across * c, sideSign * (c / 2.0 + across)};
    return shortArc(centre, {0, 0}, barb);
}

// The back arc about (-b, 0) from the right barb end to the left one, through the axis.
FrameArc backArc(double b, double c) { return shortArc({-b, 0}, {-1.0, -c}, {-1.0, c}); }

FrameArc halfArc(const FrameArc& arc, bool firstHalf)
{
    FrameArc half = arc;
    half.sweep /= 2;
    if (!firstHalf)
        half.start += half.sweep;
    return half;
}

// Points at equal steps along the arc: steps `from` to `to` of `count`.
void appendSteps(std::vector<UV>& points, const FrameArc& arc, int count, int from, int to)
{
    const int direction = to >= from ? 1 : -1;
    for (int step = from; step != to + direction; step += direction)
        points.push_back(arc.pointAt(static_cast<double>(step) / count));
}

UV mirrored(UV point) { return {point.u, -point.v}; }

void drawCurved(FigureDrawer& draw, unsigned char kind)
{
    const CurvedKind shape = curvedKind(kind);
    const double c = 1.0 - shape.a;
    const FrameArc right = sideArc(c, -1.0);
    const FrameArc left = sideArc(c, 1.0);
    const FrameArc back = backArc(shape.b, c);
    if (!shape.filled) {
        if (shape.sides != CurvedSides::Left)
            draw.arc(right);
        if (shape.sides != CurvedSides::Right)
            draw.arc(left);
        return;
    }
    if (shape.sides == CurvedSides::Both) {
        std::vector<UV> points{{0, 0}};
        appendSteps(points, right, 5, 1, 5);
        appendSteps(points, back, 10, 1, 10);
        appendSteps(points, left, 5, 4, 1);
        draw.fill(points);
        draw.arc(right);
        draw.arc(left);
        draw.arc(back);
        return;
    }
    // One side: the tip, the side to its barb end, the back to the axis (mirrored and reversed for the left).
    const FrameArc backToAxis = halfArc(back, true);
    std::vector<UV> points{{0, 0}};
    appendSteps(points, right, 5, 1, 5);
    appendSteps(points, backToAxis, 5, 1, 5);
    if (shape.sides == CurvedSides::Left) {
        std::vector<UV> leftPoints(points.rbegin(), points.rend());
        for (UV& point : leftPoints)
            point = mirrored(point);
        draw.fill(leftPoints);
        draw.arc(left);
        draw.arc(halfArc(back, false));
        return;
    }
    draw.fill(points);
    draw.arc(right);
    draw.arc(backToAxis);
}

// ---- Straight figures

void drawHeavySlash(FigureDrawer& draw, double w, bool mirror)
{
    std::vector<UV> points{{0.75 - w, -0.75}, {0.75, -0.75 + w}, {-0.75 + w, 0.75}, {-0.75, 0.75 - w}};
    if (mirror)
        for (UV& point : points)
            point.u = -point.u;
    draw.filledPolygon(points);
}

void drawInvalidMarker(FigureDrawer& draw)
{
    draw.line({1, -1}, {-1, -1});
    draw.line({1, -1}, {-1, 1});
    draw.line({-1, 1}, {1, 1});
    draw.line({-1, -1}, {1, 1});
}

double spreadOf(unsigned char kind, unsigned char first)
{
    constexpr std::array<double, 3> spreads{1.0, 0.5, 0.25};
    return spreads[kind - first];
}

void drawFigure(FigureDrawer& draw, unsigned char kind)
{
    constexpr std::array<double, 3> slashWidths{0.01, 0.1, 0.2};
    switch (kind) {
    case 0: draw.line({0, 0}, {-1, 0.5}); return;
    case 5: draw.line({0, 0}, {-1, -0.5}); return;
    case 1: draw.line({0.75, -0.75}, {-0.75, 0.75}); return;
    case 6: draw.line({-0.75, -0.75}, {0.75, 0.75}); return;
    case 2: case 3: case 4: drawHeavySlash(draw, slashWidths[kind - 2], false); return;
    case 7: case 8: case 9: drawHeavySlash(draw, slashWidths[kind - 7], true); return;
    case 10: case 11: case 12: {
        const double h = spreadOf(kind, 10);
        draw.line({0, 0}, {-1, -h});
        draw.line({0, 0}, {-1, h});
        return;
    }
    case 13: case 14: case 15: case 16: case 17: case 18: {
        const double h = spreadOf(kind, kind <= 15 ? 13 : 16);
        draw.filledPolygon({{0, 0}, {-1, -h}, {-1, h}});
        return;
    }
    case 19: case 20: draw.filledPolygon({{0.5, -0.5}, {-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}}); return;
    case 21: draw.filledPolygon({{0, -0.5}, {-1, 0}, {0, 0.5}}); return;
    case 22: case 23:
        draw.outlineCircle(0.5);
        draw.filledCircle(0.5);
        return;
    case 24:
        draw.outlineCircle(0.2);
        draw.outlineCircle(0.5);
        draw.filledCircle(0.2);
        return;
    case 25: draw.filledPolygon({{0, 0}, {-1, -0.5}, {-0.5, 0}, {-1, 0.5}}); return;
    case 26: return;
    case 27: draw.filledPolygon({{0, 0}, {-1, -2.0 / 7.0}, {-0.9, 2.0 / 7.0}}); return;
    default:
        if (kind <= ArrowHead::kLastKind)
            drawCurved(draw, kind);
        else
            drawInvalidMarker(draw);
    }
}

RGBColor fillColourFor(const drawingContext& dc, const ColorInfo& fill)
{
    if (!dc.isMoving())
        return fill.getColorRGB();
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefMovingColor);
}

} // namespace arrow_head_detail

void ArrowHead::arrowHeadDraw(drawingContext& dc, basePlan* plan, pvector pv, unsigned char kind, short size,
                              const ColorInfo& fill, bool useDefaults)
{
    namespace detail = arrow_head_detail;
    if (plan == nullptr)
        return;
    const DimensionDefaultValues& defaults = detail::currentDefaults(*plan, detail::kNoInformation, detail::kNoDefaults);
    ColorInfo fillColour = fill;
    if (useDefaults) {
        if (kind == kDefaultKind)
            kind = defaults.arrowType;
        if (size == kDefaultSize)
            size = defaults.arrowSize;
        if (fill.isDefaultColor())
            fillColour = defaults.arrowFillColor;
    }
    const bool filling = kind <= kLastKind && detail::kAttributes[kind].filled && !dc.isRefDisplaySimple();
    const detail::HeadFrame frame(pv, size * sm_frac);
    detail::FigureDrawer draw(dc, frame, detail::fillColourFor(dc, fillColour), filling);
    detail::drawFigure(draw, kind);
}

double ArrowHead::arrowInfo(basePlan& plan, unsigned char kind, short size, short what)
{
    namespace detail = arrow_head_detail;
    const DimensionDefaultValues& defaults =
        detail::currentDefaults(plan, detail::kNoInformationForInfo, detail::kNoDefaultsForInfo);
    if (kind == kDefaultKind)
        kind = defaults.arrowType;
    if (size == kDefaultSize)
        size = defaults.arrowSize;
    if (kind > kLastKind)
        return 0.0;
    const detail::KindAttributes& attributes = detail::kAttributes[kind];
    switch (what) {
    case kIsFilled: return attributes.filled ? 1.0 : 0.0;
    case kTrimLength: return size * attributes.trim * sm_frac;
    case kIsCentred: return attributes.centred ? 1.0 : 0.0;
    case kWidthInSteps: return size * attributes.width;
    default: return 0.0;
    }
}

void ArrowHead::getAllowedArrowHeads(std::vector<int>& kinds)
{
    kinds.clear();
    for (int kind = 0; kind <= kLastKind; ++kind)
        kinds.push_back(kind);
}
