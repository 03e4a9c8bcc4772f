// The numbers of a dimension line: the text of a segment's number, the displayed lengths, blank segments, the
// number positions and the layout that places a number in, beside or outside its segment.

#include <algorithm>
#include <cmath>
#include <string>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKModel/Arrow/ArrowHead.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/SegmentLabel.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineBox2.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace dimen_line_numbers_detail {

// A number needs this many half widths of room to sit in its segment.
constexpr double kFitWidths = 2.2;
// A number that does not fit moves out of its segment when the segment on that side is this many half
// widths long.
constexpr double kRoomWidths = 8.0;
constexpr double kOutsideWidths = 1.5;
constexpr double kBaseOffsetGaps = 1.55;
constexpr double kLineStepGaps = 1.7;
constexpr int kShrinkPasses = 3;
constexpr double kSplitGapHeights = 0.5 * 1.667;
// The point next to the plane's origin against which all strings of a plan round their numbers.
constexpr double kRoundingOrigin = 0.001;
constexpr double kPerpendicularTolerance = 0.0001;

bool numbersWallWidths(const dimenLine& line)
{
    const std::int16_t kind = line.getType();
    return kind == dimenLine::kAutomatic || kind == dimenLine::kManual || kind == dimenLine::kSuppressedA ||
           kind == dimenLine::kSuppressedB || line.isTemporary();
}

double halfWidth(const fontObj& font, const std::string& text, double height)
{
    return fontObjHelper::getFontHelper(font).getStringWidth(text, height) / 2.0;
}

// The geometry of one segment: its start, direction, right-hand unit vector and length.
struct Segment
{
    location start;
    vector along;
    vector right;
    double length = 0.0;

    location at(double distance) const { return start + along * distance; }
};

// The two in-line anchors moved by the number offset and put back on the segment, when the offset keeps them
// near it; false when the offset leads away from the line.
bool followOffset(const Segment& s, const vector& offset, double textHeight, location& t1, location& t2)
{
    const pvector line(s.start, s.along * s.length);
    const location moved = t1 + offset;
    const double along = line.distanceAlong(moved);
    if (std::fabs(line.distanceToSide(moved)) > textHeight / 4.0 || along < 0.0 || along > s.length)
        return false;
    t1 = line.projectOntoPvect(t1 + offset);
    t2 = line.projectOntoPvect(t2 + offset);
    return true;
}

} // namespace dimen_line_numbers_detail

double dimenLine::calcDisplayLength(const numberFormatter& format, const dimenMark& a, const dimenMark& b,
                                    bool rounded) const
{
    if (!rounded)
        return b.getDistance() - a.getDistance();
    namespace detail = dimen_line_numbers_detail;
    const double origin = getViewParametricPVector().distanceAlong(location(detail::kRoundingOrigin, detail::kRoundingOrigin));
    return std::fabs(format.roundToNearestUnit(b.getDistance() - origin) -
                     format.roundToNearestUnit(a.getDistance() - origin));
}

bool dimenLine::isBlankSegment(unsigned i) const
{
    namespace detail = dimen_line_numbers_detail;
    if (static_cast<std::size_t>(i) + 1 >= dMark.size() || !suppressWallWidths || !detail::numbersWallWidths(*this))
        return false;
    lobject* const object = dMark[i].getMarkedObject();
    const auto* const wall = dynamic_cast<const WallDLLInterface*>(object);
    if (wall == nullptr || dMark[i + 1].getMarkedObject() != object)
        return false;
    return isPerpendicularTo(vector(wall->getLoc(0), wall->getLoc(1)), detail::kPerpendicularTolerance);
}

location dimenLine::getTextLocation(int a, int b) const
{
    const auto count = static_cast<int>(dMark.size());
    if (a < 0 || b < 0 || a >= count || b >= count)
        return location(0.0, 0.0);
    const double middle = (dMark[a].getDistance() + dMark[b].getDistance()) / 2.0;
    return locAlong(middle, 0) + dMark[b].getNumOffset();
}

void dimenLine::setTextLocation(int a, int b, const location& at)
{
    const auto count = static_cast<int>(dMark.size());
    if (a < 0 || b < 0 || a >= count || b >= count)
        return;
    const double middle = (dMark[a].getDistance() + dMark[b].getDistance()) / 2.0;
    dMark[b].setNumOffset(vector(locAlong(middle, 0), at));
}

location dimenLine::getMarkLocation(int i) const
{
    const pvector flat = getViewParametricPVector();
    return flat.start + flat.unitVector() * dMark.at(static_cast<std::size_t>(i)).getDistance();
}

location dimenLine::getRefLocation(int i) const
{
    return getMarkLocation(i) + unitVectRight() * dMark.at(static_cast<std::size_t>(i)).getDistToMark();
}

void dimenLine::makeSegmentTexts(const basePlan* plan, SegmentLabel& label) const
{
    const dimenMark& a = dMark.at(static_cast<std::size_t>(label.index - 1));
    const dimenMark& b = dMark.at(static_cast<std::size_t>(label.index));
    const bool rounded = plan == nullptr || !getReferencedDimensionDefaultFor(*plan).roundEachSegment;
    const numberFormatter first = getFirstNumberFormat(plan);
    const double shown = calcDisplayLength(first, a, b, rounded);
    label.firstText = first.formatNumber(shown);
    label.hasSecond = getHasSecondFormat(plan);
    if (label.hasSecond) {
        const numberFormatter second = getSecondNumberFormat(plan);
        label.secondText = second.formatNumber(calcDisplayLength(second, a, b, rounded));
    }
    const double exact = std::fabs(b.getDistance() - a.getDistance());
    double parsed = 0.0;
    if (!displaysExactly(first, shown, exact, &parsed)) {
        if (getUsePlusMinus(plan))
            label.firstText += exact > parsed ? " +" : " -";
        if (getUseTilde(plan))
            label.firstText.insert(0, "~");
    }
    if (b.hasExtraText())
        label.firstText += " " + b.getExtraText();
}

void dimenLine::layOutSegment(basePlan* plan, SegmentLabel& label) const
{
    namespace detail = dimen_line_numbers_detail;
    const auto b = static_cast<std::size_t>(label.index);
    const pvector flat = getViewParametricPVector();
    detail::Segment s;
    s.along = flat.unitVector();
    s.right = s.along.unitVectRight();
    s.start = flat.start + s.along * dMark.at(b - 1).getDistance();
    s.length = std::fabs(dMark[b].getDistance() - dMark[b - 1].getDistance());
    const double next = b + 1 < dMark.size() ? std::fabs(dMark[b + 1].getDistance() - dMark[b].getDistance()) : 0.0;
    const long last = static_cast<long>(dMark.size()) - 1;
    const double h = checkDrawHead(plan, label.index, getArrowSize(plan), 0, 0, last) ? getArrowSize(plan) * sm_frac : 0.0;
    const bool temporary = isTemporary();
    const TextLocation where = getTextLocation(plan);
    const vector& offset = dMark[b].getNumOffset();
    const bool offsetZero = offset.getVectorLength() == 0.0;

    makeSegmentTexts(plan, label);
    const auto measure = [&](double& w1, double& w2) {
        w1 = detail::halfWidth(*label.font, label.firstText, label.textHeight);
        w2 = label.hasSecond ? detail::halfWidth(*label.font, label.secondText, label.textHeight) : 0.0;
        return std::max(w1, w2);
    };
    double w1 = 0.0;
    double w2 = 0.0;
    double w = measure(w1, w2);
    for (int pass = 0; temporary && pass < detail::kShrinkPasses; ++pass) {
        const double need = detail::kFitWidths * w + 2.0 * h;
        if (!(w > 0.0 && s.length > 0.0 && need > s.length))
            break;
        label.textHeight *= s.length / need;
        label.gapUnit *= s.length / need;
        w = measure(w1, w2);
    }

    label.split = false;
    if (!label.hasSecond && where == kTextInLine && s.length >= detail::kFitWidths * w) {
        const double g = w + label.splitGap / 2.0;
        location t1 = s.at(s.length / 2.0 - g);
        location t2 = s.at(s.length / 2.0 + g);
        label.split = offsetZero || detail::followOffset(s, offset, label.textHeight, t1, t2);
        label.pieceA = pvector(t1, s.at(label.startArrowLength));
        label.pieceB = pvector(t2, s.at(s.length - label.endArrowLength));
    }

    label.firstPos = s.at(label.fromEnd == 1 ? s.length / 2.0 + w : s.length / 2.0 - w);
    const double step = detail::kLineStepGaps * label.gapUnit;
    double o = detail::kBaseOffsetGaps * label.gapUnit;
    double o2 = o;
    if (label.hasSecond) {
        const double o0 = o;
        if (where == kTextAbove) {
            o += 3.0 * step;
            o2 = o0 + step;
        } else if (where == kTextInLine) {
            o += step;
            o2 = o0 - step;
        } else {
            o -= step;
            o2 = o0 - 3.0 * step;
        }
    } else if (offsetZero && !temporary && 2.0 * h + detail::kFitWidths * w > s.length) {
        const int k = o > 0.0 ? 0 : 1;
        const vector d = k == 0 ? s.along : -s.along;
        const double sideLength = k == 0 ? s.length : next;
        const double otherLength = k == 0 ? next : s.length;
        const vector shift = d * (s.length / 2.0 + detail::kOutsideWidths * w);
        if (detail::kRoomWidths * w < sideLength)
            label.firstPos = label.firstPos - shift;
        else if (detail::kRoomWidths * w < otherLength)
            label.firstPos = label.firstPos + shift;
        o += step;
    } else if (offsetZero) {
        if (where == kTextAbove)
            o += step;
        else if (where != kTextInLine)
            o -= step;
    }

    if (label.hasSecond) {
        const double s2 = label.fromEnd == 1 ? 1.0 : -1.0;
        label.secondPos = label.firstPos + s.along * ((w2 - w1) * s2) - s.right * o2 + offset;
    }
    label.firstPos = label.firstPos - s.right * o + offset;
    if (!label.split)
        label.pieceA = pvector(s.start, s.along * s.length);
}

void dimenLine::setupTextBox(basePlan* plan, const devTrans& t, unsigned i, box2& first, box2& second) const
{
    namespace detail = dimen_line_numbers_detail;
    if (plan == nullptr || i == 0 || i >= dMark.size())
        return;
    const DimensionDefaultValues& defaults = getReferencedDimensionDefaultFor(*plan);
    double height = 0.0;
    double gap = 0.0;
    double offset = 0.0;
    dimFontPrep(t, getNumberHeightFor(*plan), height, gap, offset, true);
    height = fontObjHelper::getAdjustedScreenFontSize(t, height, prefMinimumDisplaySizeForDimensions);
    const vector direction = textDirection(t);
    SegmentLabel label;
    label.index = static_cast<int>(i);
    label.planOptions = plan->getPlanOptions();
    label.transform = &t;
    label.font = &defaults.font;
    label.startArrowLength = ArrowHead::arrowInfo(*plan, getArrowType(plan), getArrowSize(plan), ArrowHead::kTrimLength);
    label.endArrowLength = label.startArrowLength;
    label.fromEnd = fontclass::calcFromEnd(direction, t.getAspect());
    label.textHeight = height;
    label.gapUnit = (label.fromEnd == 1 ? -0.5 : 0.5) * height;
    label.splitGap = height * detail::kSplitGapHeights;
    layOutSegment(plan, label);

    const vector along = label.fromEnd == 1 ? -unitVector() : unitVector();
    const vector across = (label.fromEnd == 1 ? unitVectRight() : unitVectLeft()) * std::fabs(detail::kBaseOffsetGaps * height);
    const auto place = [&](box2& box, const location& anchor, const std::string& text) {
        const double width = fontObjHelper::getFontHelper(defaults.font).getStringWidth(text, height);
        box.setOrientation(across);
        box.setLength(across.getVectorLength());
        box.setWidth(width);
        box.setLocation(anchor + along * (width / 2.0) - across);
    };
    place(first, label.firstPos, label.firstText);
    place(second, label.hasSecond ? label.secondPos : label.firstPos,
          label.hasSecond ? label.secondText : label.firstText);
}

vector dimenLine::textDirection(const devTrans& t) const
{
    vector direction = unitVector();
    direction.rotateDeg(t.getToDevice().getRotDegrees());
    if (t.getAspect() > 0.0)
        direction = vector(direction.vGetx(), -direction.vGety(), 1.0);
    return direction;
}
