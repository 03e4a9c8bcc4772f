#include "ZKCommon/DrawingContext/DrawNumber.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include <boost/optional.hpp>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/Text/fontclass.h"

namespace draw_number_detail {

constexpr const char* kSourcePath = "ZKCommon\\DrawingContext\\DrawNumber";
constexpr double kZeroOffset = 100.0 * DBL_EPSILON;

double deviceRotationDegrees(drawingContext& context)
{
    return context.getDevTrans().getToDevice().getRotDegrees();
}

// The text set-up of a dimension number in the context's dimension font.
struct NumberSetUp
{
    NumberSetUp(drawingContext& context, const RGBColor& colour, const vector& direction, double textSize,
                prefs minimumSize)
        : textDirection(direction),
          setUp(context, context.getDimensionFont(), 0, colour, 1, context.getROP2C(), &textDirection, textSize,
                context.getDevTrans().getScaleX(), 0, minimumSize)
    {
    }

    double height() const { return dimension_number::kHeightFactor * setUp.getHalfHeight(); }
    // Half the text width, negated when the text runs from its end.
    double halfWidth(const std::string& text) const
    {
        const double half = setUp.txtWidth(text.c_str()) / 2.0;
        return setUp.getFromEnd() == 1 ? -half : half;
    }
    void draw(drawingContext& context, const location& at, const std::string& text) const
    {
        context.drawText(at, text, std::fabs(setUp.getSize()), 0.0, false, text::HorizontalAlignment::left,
                         boost::none);
    }

    vector textDirection;
    fontclass setUp;
};

// The distance of the text from the line along its right-hand normal.
double normalOffset(double offset, double height)
{
    if (std::fabs(offset) < kZeroOffset)
        return -height;
    if ((offset > 0.0 && height < 0.0) || (offset < 0.0 && height > 0.0))
        return offset - 2.0 * height;
    return offset;
}

POINT roundedPoint(double x, double y)
{
    return POINT{lRoundoff(x), lRoundoff(y)};
}

// The box a text of the device extent covers from its position along its unit direction, device coordinates.
std::vector<POINT> backgroundBoxCorners(const location& position, const vector& direction, const SIZE& extent)
{
    const double dx = direction.vGetx();
    const double dy = direction.vGety();
    const double x1 = position.pGetx() - dy * extent.cy;
    const double y1 = position.pGety() + dx * extent.cy;
    const double x2 = x1 + dx * extent.cx;
    const double y2 = y1 + dy * extent.cx;
    return {roundedPoint(position.pGetx(), position.pGety()), roundedPoint(x1, y1), roundedPoint(x2, y2),
            roundedPoint(x2 + dy * extent.cy, y2 - dx * extent.cy)};
}

// A box of the background colour under the text, drawn in copy mode with no outline. Contexts without a
// device draw no box.
void drawBackgroundBox(drawingContext& context, const location& position, const vector& direction,
                       const std::string& text)
{
    HDC device = context.getLegacyDC();
    if (device == nullptr)
        return;
    const location devicePosition = context.toDevice(position);
    const vector deviceDirection = vector(devicePosition, context.toDevice(position + direction)).unitVector();
    SIZE extent;
    if (!device->getTextExtentPoint32(text.c_str(), static_cast<int>(text.size()), &extent)) {
        error::assertionFailed(kSourcePath, __LINE__, "result");
        return;
    }
    const int previousRop = context.setROP2C(gdi::R2_COPYPEN);
    HBRUSH brush = gdi::createSolidBrush(context.getBackgroundColor().getColorRef());
    HGDIOBJ previousPen = device->selectObject(gdi::getStockObject(gdi::NULL_PEN));
    HGDIOBJ previousBrush = device->selectObject(brush);
    const std::vector<POINT> corners = backgroundBoxCorners(devicePosition, deviceDirection, extent);
    device->polygon(corners.data(), static_cast<int>(corners.size()));
    device->selectObject(previousBrush);
    device->selectObject(previousPen);
    gdi::deleteObject(brush);
    context.setROP2C(previousRop);
}

} // namespace draw_number_detail

void drawNum(drawingContext& context, const pvector* line, double along, double offset, const std::string& text,
             double textSize, const RGBColor& colour, long flags, prefs fontPref)
{
    if (line == nullptr)
        return;
    const vector lineDirection = line->unitVector();
    vector textDirection = lineDirection;
    textDirection.rotateDeg(draw_number_detail::deviceRotationDegrees(context));
    const vector rightNormal = lineDirection.unitVectRight();

    const draw_number_detail::NumberSetUp number(context, colour, textDirection, textSize, fontPref);
    const double height = number.height();
    const location base = line->start + lineDirection * (along - number.halfWidth(text));
    const location position = base + rightNormal * draw_number_detail::normalOffset(offset, height);
    if ((flags & dimension_number::kBackgroundBox) != 0 && !context.isMoving())
        draw_number_detail::drawBackgroundBox(context, position, textDirection, text);
    number.draw(context, position, text);
}

void drawNum2(drawingContext& context, const location& at, const char* text, double textSize,
              const RGBColor& colour)
{
    if (text == nullptr)
        return;
    const RGBColor& textColour =
        context.isMoving()
            ? PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefMovingColor)
            : colour;
    const vector level(1.0, 0.0);
    const draw_number_detail::NumberSetUp number(context, textColour, level, textSize,
                                                 prefMinimumDisplaySizeForLabels);
    vector displacement = level * -number.halfWidth(text) + vector(0.0, 1.0) * number.height();
    displacement.rotateDeg(-draw_number_detail::deviceRotationDegrees(context));
    number.draw(context, at + displacement, text);
}
