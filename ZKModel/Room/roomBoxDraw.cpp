// Drawing a room box: the box, its label and, for stairs, the direction arrow.

#include "ZKModel/Room/roomBox.h"

#include <cmath>
#include <string>
#include <vector>

#include "ZKCommon/DrawingContext/DrawNumber.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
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
constexpr double kArrowHeadSixteenths = 10.0;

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
        drawBoxShape(dc);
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
    const double headLength = kArrowHeadSixteenths * sm_inch * sm_frac;
    const location back = tip - direction * headLength;
    const vector halfBase = direction.unitVectLeft() * (headLength / 3.0);
    dc.drawPolygon({tip, back + halfBase, back - halfBase});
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
