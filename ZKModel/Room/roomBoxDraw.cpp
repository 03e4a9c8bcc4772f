// Drawing a room box: the box with rounded corners, its label and, for stairs, the direction arrow.

#include "ZKModel/Room/roomBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ZKCommon/DrawingContext/DrawNumber.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKModel/Arrow/ArrowHead.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Room/RoomTypeTable.h"

namespace room_box_draw_detail {

constexpr const char* kSourcePath = "ZKModel/Room/RoomBox";
constexpr unsigned int kNoViewLine = 307;
constexpr unsigned int kNoGeneralInfoLine = 308;
constexpr double kWallAllowanceInches = 4.0;
constexpr double kParallelTolerance = 0.0001;
// The interior size at which the label is drawn full size.
constexpr double kFullSizeWidthFeet = 10.0;
constexpr double kFullSizeHeightFeet = 5.0;
constexpr double kNameSize = -18.0;
constexpr double kSizeTextSize = -15.0;
constexpr long kLabelMode = 1;
constexpr double kArrowFrom = 0.78;
constexpr double kArrowTo = 0.93;
constexpr unsigned char kArrowHeadKind = 27;
constexpr int kArrowHeadInches = 10;

// The quarter circle that rounds a corner between the edge arriving along `in` and the one leaving along
// `out` (unit vectors), from the arriving edge's end to the leaving edge's start.
void appendRoundedCorner(std::vector<location>& outline, const location& corner, const vector& in,
                         const vector& out, double radius)
{
    const location centre = corner - in * radius + out * radius;
    for (int step = 0; step <= roomBox::kCornerFacets; ++step) {
        const double angle = std::numbers::pi / 2.0 * step / roomBox::kCornerFacets;
        outline.push_back(centre - out * (radius * std::cos(angle)) + in * (radius * std::sin(angle)));
    }
}

RGBColor labelColour(const drawingContext& dc)
{
    if (!dc.isMoving())
        return RGBColor(0, 0, 0);
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefMovingColor);
}

// Keeps transparency off while the label is drawn.
class OpaqueText
{
public:
    explicit OpaqueText(drawingContext& dc) : mContext(dc), mSaved(dc.getTransparency())
    {
        dc.setTransparency(false);
    }
    ~OpaqueText() { mContext.setTransparency(mSaved); }
    OpaqueText(const OpaqueText&) = delete;
    OpaqueText& operator=(const OpaqueText&) = delete;

private:
    drawingContext& mContext;
    bool mSaved;
};

// The interior size of the box: w across the page, h up it, in whole units.
struct InteriorSize
{
    double horizontal;
    double vertical;
};

InteriorSize interiorSize(const roomBox& box)
{
    const double allowance = kWallAllowanceInches * sm_in;
    const double acrossAxis = std::round(box.getWidth() - allowance);
    const double alongAxis = std::round(box.getLength() - allowance);
    const bool axisAlongX = box.getObjectPVector().vec.parallelTo(vector(1.0, 0.0, 1.0), kParallelTolerance);
    return axisAlongX ? InteriorSize{alongAxis, acrossAxis} : InteriorSize{acrossAxis, alongAxis};
}

} // namespace room_box_draw_detail

void roomBox::draw(drawingContext& dc)
{
    drawBox(dc);
}

void roomBox::editDraw(EditDrawingContext& dc, Edit&)
{
    drawBox(dc);
}

void roomBox::drawBox(drawingContext& dc)
{
    {
        drawingContext::layerSelect select(dc, *this);
        drawRoundedShape(dc);
        if (boxType == kStairsBox || boxType == kStairwellBox)
            drawStairsArrow(dc);
    }
    labelRoomBox(dc);
}

void roomBox::drawStairsArrow(drawingContext& dc) const
{
    using namespace room_box_draw_detail;
    pvector axis = getObjectPVector();
    double length = axis.vec.getVectorLength();
    if (length < getWidth()) {
        const vector across = axis.vec.unitVectRight();
        axis = pvector(getCenter() - across * (getWidth() / 2.0), across * getWidth());
        length = getWidth();
    }
    const vector direction = axis.vec.unitVector();
    const location tail = axis.start + direction * (kArrowFrom * length);
    const location tip = axis.start + direction * (kArrowTo * length);
    dc.drawLine(tail, tip);
    ArrowHead::arrowHeadDraw(dc, getBasePlanPtr(), pvector(tip, direction), kArrowHeadKind,
                             static_cast<short>(kArrowHeadInches * sm_inch), ColorInfo(dc.getBackgroundColor()),
                             false);
}

std::vector<location> roomBox::getRoundedOutline() const
{
    const std::array<location, 4> corners = getCornerLocs();
    const double radius = std::min({getCornerRadius(), getWidth() / 2.0, getLength() / 2.0});
    if (!(radius > 0.0))
        return std::vector<location>(corners.begin(), corners.end());
    std::vector<location> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const location& previous = corners[(i + corners.size() - 1) % corners.size()];
        const location& next = corners[(i + 1) % corners.size()];
        const vector in = vector(previous, corners[i]).unitVector();
        const vector out = vector(corners[i], next).unitVector();
        room_box_draw_detail::appendRoundedCorner(outline, corners[i], in, out, radius);
    }
    return outline;
}

void roomBox::drawRoundedShape(drawingContext& dc) const
{
    const std::vector<location> outline = getRoundedOutline();
    const FillObject& fill = getFillObject();
    if (fill.getStyle() != 0)
        dc.paintPattern(outline, static_cast<short>(fill.getStyle()), fill.getSpacing() * sm_frac, fill.getAngle(),
                        fill.getFillColor().getColorRGB(), 0.0, 0.0, fill.getPatternOption());
    if (hasBoxFlag(outlineShown))
        dc.drawPolygon(outline);
}

void roomBox::labelRoomBox(drawingContext& dc) const
{
    using namespace room_box_draw_detail;
    TrelmViewBase* const view = dc.getViewPtr();
    if (view == nullptr)
        NullPointerRaiser::Throw("context.getViewPtr()", kSourcePath, kNoViewLine);
    const numberFormatter* const format =
        roomBoxServices().getNumberFormat ? roomBoxServices().getNumberFormat(*view) : nullptr;
    if (format == nullptr)
        NullPointerRaiser::Throw("context.getViewPtr()->getViewDoc().getGenInfo()", kSourcePath, kNoGeneralInfoLine);

    const InteriorSize size = interiorSize(*this);
    double across = size.horizontal;
    double up = size.vertical;
    vector textDirection(1.0, 0.0, 1.0);
    if (size.horizontal < size.vertical && size.horizontal < kFullSizeWidthFeet * sm_foot) {
        textDirection = vector(0.0, 1.0, 1.0);
        std::swap(across, up);
    }
    const double scale = std::min({across / (kFullSizeWidthFeet * sm_foot), up / (kFullSizeHeightFeet * sm_foot), 1.0});
    const double unit = sm_in * scale;

    const std::string name = getRoomTypeName(shortToRoomType(static_cast<std::int16_t>(boxType - kBoxTypeBase)));
    const std::string sizeText =
        format->formatNumber(size.horizontal) + " x " + format->formatNumber(size.vertical);
    const pvector line(getCenter(), textDirection);
    const RGBColor colour = labelColour(dc);
    OpaqueText opaque(dc);
    drawNum(dc, &line, 0.0, -sm_in, name, kNameSize * unit, colour, kLabelMode, prefMinimumDisplaySizeForLabels);
    drawNum(dc, &line, 0.0, sm_in, sizeText, kSizeTextSize * unit, colour, kLabelMode,
            prefMinimumDisplaySizeForLabels);
}
