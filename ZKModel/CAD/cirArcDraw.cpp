// Drawing an arc: its numbers, the curve, the centre cross with its radius lines and the arrowheads of its
// Line part; and the box all of that covers.

#include <algorithm>
#include <cmath>
#include <string>

#include "ZKCommon/DrawingContext/BracketSelectors.h"
#include "ZKCommon/DrawingContext/DrawNumber.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/CadDefaults.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cir_arc_draw_detail {

constexpr std::int16_t kDimensionArcType = 65;
// The arm length of a centre cross of a document that gives none.
double defaultCrossSize()
{
    return 2.5 * sm_in;
}

double signOf(double value)
{
    return value < 0.0 ? -1.0 : 1.0;
}

// A dashed cross of arms `arm` long each way, one dash per arm, on layer -1.
void drawCentreCross(drawingContext& dc, const location& centre, double arm)
{
    const drawingContext::layerSelect onLayer(dc, LayerID(-1));
    dc.drawLine(location(centre.pGetx() - arm, centre.pGety()), location(centre.pGetx() + arm, centre.pGety()));
    dc.drawLine(location(centre.pGetx(), centre.pGety() - arm), location(centre.pGetx(), centre.pGety() + arm));
}

// The length text and the radius text of the arc; both empty without a picture.
struct ArcNumberTexts
{
    std::string length;
    std::string radius;
};

} // namespace cir_arc_draw_detail

const picture* cirArc::drawingPicture() const
{
    if (getPicture() != nullptr || getPolyLinePtr() == nullptr)
        return getPicture();
    return getPolyLinePtr()->getPicture();
}

const CadDefaults* cirArc::drawingDefaults() const
{
    const picture* drawing = drawingPicture();
    return drawing != nullptr ? &drawing->getCadDefaults() : nullptr;
}

bool cirArc::showsCentreMarks() const
{
    const CadDefaults* settings = drawingDefaults();
    return settings != nullptr && settings->getShowArcCenters() && which() != cir_arc_draw_detail::kDimensionArcType;
}

double cirArc::getCentreMarkLength() const
{
    const picture* drawing = drawingPicture();
    const auto* document = drawing != nullptr && drawing->isManaged()
                               ? dynamic_cast<const CommonDocumentInterface*>(&drawing->getManager())
                               : nullptr;
    return std::fabs(document != nullptr ? document->getCrossSize() : cir_arc_draw_detail::defaultCrossSize());
}

void cirArc::drawCentreMarks(drawingContext& dc) const
{
    const double markLength = getCentreMarkLength();
    cir_arc_draw_detail::drawCentreCross(dc, arc.center, markLength);
    for (short end : {STARTV, ENDV}) {
        short neighbourEnd = 0;
        const Line* neighbour = isLinkedTo(end, neighbourEnd);
        if (neighbour == nullptr || (neighbour->which() != kLineType && neighbour->getSequence() <= getSequence()))
            continue;
        const location tip = getLoc(end);
        const drawingContext::layerSelect onLayer(dc, LayerID(-1));
        dc.drawLine(arc.center, tip + vector(arc.center, tip).unitVector() * markLength);
    }
}

void cirArc::draw(drawingContext& dc)
{
    if (drawingPicture() != nullptr && getShowLength() && !dc.isMoving())
        drawArcWNum(dc);
    dc.drawArc(arc.center, arc.radius, getLoc(STARTV), getLoc(ENDV), arc.direction != 1);
    const drawingContext::polylineWrapperMask keepMarksOutOfThePath(dc);
    if (showsCentreMarks())
        drawCentreMarks(dc);
    drawArrow(dc);
}

pvector cirArc::getArcWNumPVect() const
{
    pvector middle = getPvector();
    middle.moveRight(getPvector().distanceToSide(getArcMiddle()));
    return middle;
}

double cirArc::getArcWNumTextOffset(double height) const
{
    return getPvector().distanceToSide(getArcMiddle()) > 0.0 ? 0.25 * height : -0.25 * height;
}

std::string cirArc::arcLengthText() const
{
    const CadDefaults* settings = drawingDefaults();
    return settings != nullptr ? settings->getLineLengthFormat().formatNumber(getLineLength()) : std::string();
}

std::string cirArc::radiusText() const
{
    const CadDefaults* settings = drawingDefaults();
    return settings != nullptr ? "r=" + settings->getLineLengthFormat().formatNumber(arc.radius) : std::string();
}

void cirArc::drawArcWNum(drawingContext& dc)
{
    genPlanInfo* info = getGenPlanInfo();
    if (info == nullptr)
        NullPointerRaiser::Throw("getGenPlanInfo()", __FILE__, __LINE__);
    const TrelmViewBase* view = dc.getViewPtr();
    const basePlan* plan = view != nullptr && view->getBasePlanPtr() != nullptr ? view->getBasePlanPtr()
                                                                               : getBasePlanPtr();
    if (plan == nullptr)
        return;
    const DimensionDefaultValues* defaults = DimensionDefaultsLookup::current(info);
    double height = defaults != nullptr ? defaults->numberHeight : 1.0;
    if (const CadDefaults* settings = drawingDefaults(); settings != nullptr && settings->getNumberSize() != 0)
        height = settings->getNumberSize() * sm_frac;
    std::uint16_t weight = 0;
    std::uint16_t type = 0;
    const RGBColor colour = plan->getColor(dc, LayerID(-1), weight, type);

    const pvector numbers = getArcWNumPVect();
    const double along = chordLength() / 2.0;
    drawNum(dc, &numbers, along, getArcWNumTextOffset(height), arcLengthText(), height, colour, 0,
            prefMinimumDisplaySizeForLabels);

    const std::string radius = radiusText();
    const double width = height * static_cast<double>(radius.size()) * 0.3;
    const double angle = std::asin(std::clamp(width / arc.radius, -1.0, 1.0));
    const double bulge = getPvector().distanceToSide(getArcMiddle());
    double offset = std::min((1.0 - std::cos(angle)) * arc.radius + 0.25 * height, std::fabs(bulge));
    if (bulge > 0.0)
        offset = -offset;
    drawNum(dc, &numbers, along, offset, radius, height, colour, 0, prefMinimumDisplaySizeForLabels);
}

void cirArc::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    namespace detail = cir_arc_draw_detail;
    const auto [low, high] = std::minmax(arc.angles[STARTV], arc.angles[ENDV]);
    box.include(getPvector());
    box.includeArc(low, high, arc.center, arc.radius);
    if (box.getType() == BoundingBox::modelOnly)
        return;
    if (showsCentreMarks()) {
        const double mark = getCentreMarkLength();
        box.include(location(arc.center.pGetx() - mark, arc.center.pGety() - mark));
        box.include(location(arc.center.pGetx() + mark, arc.center.pGety() + mark));
    }
    getArrowHeadBoundingBox(view, box);
    const CadDefaults* settings = drawingDefaults();
    const basePlan* plan = getBasePlanPtr();
    if (!getShowLength() || settings == nullptr || plan == nullptr)
        return;
    const double s = settings->getNumberSize() * plan->getInchesPerUnit();
    pvector numbers = getArcWNumPVect();
    const double chord = chordLength();
    const double characters = static_cast<double>(std::max(arcLengthText().size(), radiusText().size()));
    if (chord > 0.0 && s * characters / chord > 1.0)
        numbers.vresize(numbers.getMidPt(), s * characters / chord, 0.0);
    const double offset = getArcWNumTextOffset(s);
    numbers.moveRight(offset + 1.5 * s * detail::signOf(offset));
    box.include(numbers);
    numbers.moveRight(offset - 1.5 * s * detail::signOf(offset));
    const double reach = std::max(arc.radius + s / 4.0, std::fabs(getPvector().distanceToSide(getArcMiddle())));
    numbers.moveRight(reach + 1.5 * s * detail::signOf(reach));
    box.include(numbers);
}
