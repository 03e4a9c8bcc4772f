// The length and angle numbers written beside a CAD line or arc segment.
#include <cmath>
#include <string>

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Text/TextAlignment.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/CadDefaults.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace cad_object_numbers_detail {

// The offsets of the two texts from the segment, in font heights: the first sits 1.55 + 1.7 heights to one
// side, the second 3.4 heights nearer the other.
constexpr double kFirstOffset = 1.55 + 1.7;
constexpr double kSecondOffsetShift = 3.4;

bool hidesNumbersWhileMoving(const TrelmViewBase& view)
{
    const auto* services = dynamic_cast<const TrelmViewDLLInterface*>(&view);
    return services != nullptr && services->hidesNumbersWhileMoving();
}

RGBColor numberColour(drawingContext& dc, const basePlan& plan)
{
    if (dc.isMoving())
        return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefMovingColor);
    std::uint16_t weight = 0;
    std::uint16_t type = 0;
    return plan.getColor(dc, LayerID(-1), weight, type);
}

// The text centred on the middle of the segment, `offset` to the left of it.
void drawCentredText(drawingContext& dc, const fontclass& font, const pvector& segment, double offset,
                     const std::string& text)
{
    if (text.empty())
        return;
    const vector along = segment.unitVector();
    const double start = segment.vec.getVectorLength() / 2.0 - font.txtWidth(text.c_str()) / 2.0;
    const location at = segment.start + along * start + along.unitVectRight() * -offset;
    dc.drawText(at, text, std::fabs(font.getSize()), 0.0, false, text::HorizontalAlignment::left, boost::none);
}

} // namespace cad_object_numbers_detail

void CADObject::drawNumAlongLine(drawingContext& dc, const pvector& segment, Line* line)
{
    namespace detail = cad_object_numbers_detail;
    const TrelmViewBase* view = dc.getViewPtr();
    const basePlan* plan = view != nullptr ? view->getBasePlanPtr() : nullptr;
    if (plan == nullptr || (dc.isMoving() && detail::hidesNumbersWhileMoving(*view)))
        return;
    genPlanInfo* info = getGenPlanInfo();
    if (info == nullptr)
        NullPointerRaiser::Throw("getGenPlanInfo()", __FILE__, __LINE__);
    const DimensionDefaultValues* defaults = DimensionDefaultsLookup::current(info);
    if (defaults == nullptr)
        NullPointerRaiser::Throw("getGenPlanInfo()->getCurrentSaveableDimensionDefault()", __FILE__, __LINE__);

    double height = defaults->numberHeight;
    if (const CadDefaults* settings = getPictureDefaults(); settings != nullptr && settings->getNumberSize() != 0)
        height = settings->getNumberSize() * sm_frac;
    const double length = segment.vec.getVectorLength();
    if (2.0 * length < height)
        height = length;

    vector direction = segment.unitVector();
    direction.rotateDeg(dc.getDevTrans().getToDevice().getRotDegrees());
    fontclass font(dc, defaults->font, 0, detail::numberColour(dc, *plan), 1, dc.getROP2C(), &direction, height,
                   dc.getDevTrans().getScaleX(), 0, prefMinimumDisplaySizeForLabels);

    short side = 0;
    const std::string lengthText = formatNumAlongLine(segment, line, font, side);
    const std::string angleText = wantsAngleText(segment) ? getAngleText(segment) : std::string();
    const double h = std::fabs(font.getHalfHeight());
    double firstOffset = detail::kFirstOffset * h;
    double secondOffset = firstOffset - detail::kSecondOffsetShift * h;
    if (side == 1)
        std::swap(firstOffset, secondOffset);
    detail::drawCentredText(dc, font, segment, firstOffset, lengthText);
    detail::drawCentredText(dc, font, segment, secondOffset, angleText);
}
