// Marker: construction, the height text, the leader line and the text places, extent and picking.

#include "ZKModel/Text/Marker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace marker_detail {

constexpr double kRadiusInches = 2.0;
constexpr double kInchesPerFoot = 12.0;
// A leader line whose x direction is within this of zero counts as vertical.
constexpr double kVerticalSlack = 0.001;
constexpr double kSmallestTextWidth = 2.220446e-16;

// The styles whose symbol is quartered: the leader line runs through the symbol to the texts.
bool isQuartered(CalloutStyle style)
{
    return style == QuadrantMarker || style == DiamondMarker;
}

location offsetPoint(const location& at, const vector& direction, double distance)
{
    return location(at.pGetx() + direction.getDX() * distance, at.pGety() + direction.getDY() * distance);
}

} // namespace marker_detail

Marker::Marker(const location& centre, double charSize, Document* document, double lineLength) : Marker(document)
{
    move2D(vector(getCenter(), centre));
    setLineLen(lineLength);
    setCharSize(charSize);
}

Marker::Marker(Document* document) : CalloutBase(document)
{
    setStyle(QuadrantMarker);
    setDocumentRadius(document != nullptr && isLayoutDocument(*document));
}

Marker::Marker() : Marker(nullptr) {}

Marker::~Marker() = default;

void Marker::setDocumentRadius(bool layout)
{
    namespace detail = marker_detail;
    setRadius(layout ? detail::kRadiusInches / detail::kInchesPerFoot * sm_in : detail::kRadiusInches * sm_in);
}

void Marker::adjustDefaultsForDocType(Document& document)
{
    CalloutBase::adjustDefaultsForDocType(document);
    setDocumentRadius(isLayoutDocument(document));
}

bool Marker::operator==(const Marker& other) const
{
    return CalloutBase::operator==(other) && height == other.height && markerOption == other.markerOption;
}

// ---- The height text

bool Marker::formatHeight(std::string& text) const
{
    const basePlan* const plan = getBasePlanPtr();
    if (plan == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "getBasePlanPtr() != NULL");
        return false;
    }
    const picture* const drawing = plan->getPicture();
    if (drawing == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "getBasePlanPtr()->getCadPtr() != NULL");
        return false;
    }
    text = drawing->getCadDefaults().getLineLengthFormat().formatNumber(height);
    return true;
}

void Marker::substitueHeight(std::string& text) const
{
    const std::size_t hash = text.find('#');
    std::string formatted;
    if (hash != std::string::npos && formatHeight(formatted))
        text.replace(hash, 1, formatted);
}

double Marker::calcSubWidth() const
{
    std::string formatted;
    if (!formatHeight(formatted))
        return 0.0;
    const fontObjHelper& helper = fontObjHelper::getFontHelper(getFontObj());
    double width = 0.0;
    for (const char c : formatted)
        width += helper.getCharWid(c);
    return width;
}

double Marker::getTextWidth(TextWidthType type) const
{
    if (type == BelowLineWidth && getStyle() != QuadrantMarker)
        return 0.0;
    if (type == WidestLineWidth)
        return std::max(getTextWidth(AboveLineWidth), getTextWidth(BelowLineWidth));
    return CalloutBase::getTextWidth(type);
}

// ---- Leader line and text places

double Marker::getLineLen() const
{
    const double radius = getObjectPVector().vec.getVectorLength();
    const double textWidth = getTextWidth(WidestLineWidth);
    const double needed =
        marker_detail::isQuartered(getStyle()) ? 2.0 * radius + textWidth : radius + textWidth / 2.0;
    return std::max(CalloutBase::getLineLen(), needed);
}

void Marker::setupSpCallout()
{
    setLineLen(std::max(getTextWidth(WidestLineWidth) + 4.0 * sm_in, trueRadius()));
}

pvector Marker::getOrientedLeaderLine(bool& reversed) const
{
    namespace detail = marker_detail;
    pvector line;
    makeCrossSectionLine(line);
    const double dx = line.vec.getDX();
    const double dy = line.vec.getDY();
    reversed = dx < -detail::kVerticalSlack || (std::fabs(dx) < detail::kVerticalSlack && dy < 0.0);
    if (reversed)
        line.reverse();
    return line;
}

location Marker::getTextLocation(TextWidthType which) const
{
    namespace detail = marker_detail;
    bool reversed = false;
    const pvector line = getOrientedLeaderLine(reversed);
    const double lineLength = getLineLen();
    const double charSize = getCharSize();
    const vector left = line.vec.unitVectLeft();
    if (which == BelowLineWidth)
        return line.locAlong((lineLength - getTextWidth(BelowLineWidth)) * 0.5, 0);
    const double width = getTextWidth(AboveLineWidth);
    if (detail::isQuartered(getStyle()))
        return detail::offsetPoint(line.locAlong((lineLength - width) * 0.5, 0), left, 1.5 * charSize);
    const double along = reversed ? -0.5 * width : lineLength - 0.5 * width;
    return detail::offsetPoint(line.locAlong(along, 0), left, 0.75 * charSize);
}

// ---- Extent and picking

void Marker::getBoundingBox(const TrelmView*, BoundingBox& box) const
{
    namespace detail = marker_detail;
    const pvector& figure = getObjectPVector();
    const bool quartered = detail::isQuartered(getStyle());
    const double radius = trueRadius();
    const bool aboveCounts = getStyle() == DotMarker || getStyle() == CrossMarker;
    const double reach = aboveCounts ? radius : 2.0 * radius;
    const double aboveWidth = getTextWidth(AboveLineWidth);
    const double belowWidth = getTextWidth(BelowLineWidth);
    const TextWidthType counting = aboveCounts || belowWidth < aboveWidth ? AboveLineWidth : BelowLineWidth;
    const double countingWidth = counting == AboveLineWidth ? aboveWidth : belowWidth;
    const double lineLength = quartered ? getLineLen() : 0.0;

    const vector direction = figure.vec.unitVector();
    const vector left = direction.unitVectLeft();
    const double side = std::max(1.6 * getCharSize(), reach);
    for (const double along : {-1.1 * reach, 1.1 * reach + lineLength})
        for (const double beside : {side, -side})
            box.include(detail::offsetPoint(detail::offsetPoint(figure.start, direction, along), left, beside));
    box.setZmin(0.0);
    box.setZmax(0.0);
    if (countingWidth > detail::kSmallestTextWidth) {
        const location textStart = getTextLocation(counting);
        box.include(textStart);
        box.include(detail::offsetPoint(textStart, direction, countingWidth));
    }
}

double Marker::distanceToText(const location& p, TextWidthType which) const
{
    bool reversed = false;
    const pvector line = getOrientedLeaderLine(reversed);
    const vector along = line.vec.unitVector();
    const vector right = along.unitVectRight();
    const location start = getTextLocation(which);
    const double dx = p.pGetx() - start.pGetx();
    const double dy = p.pGety() - start.pGety();
    const double onLine = dx * along.getDX() + dy * along.getDY();
    const double across = dx * right.getDX() + dy * right.getDY();
    const bool inside =
        onLine >= 0.0 && onLine <= getTextWidth(which) && across >= 0.0 && across <= std::fabs(getCharSize());
    return inside ? 0.0 : std::numeric_limits<double>::max();
}

void Marker::findObject(const FindInfoParameters& parameters, FindInfoResult& result) const
{
    const location& p = parameters.mLocation;
    const location centre = getCenter();
    const double radius = trueRadius();
    const bool inSquare =
        std::fabs(p.pGetx() - centre.pGetx()) <= radius && std::fabs(p.pGety() - centre.pGety()) <= radius;
    double distance = inSquare ? 0.0 : std::hypot(p.pGetx() - centre.pGetx(), p.pGety() - centre.pGety());
    distance = std::min(distance, distanceToText(p, AboveLineWidth));
    if (getStyle() == QuadrantMarker)
        distance = std::min(distance, distanceToText(p, BelowLineWidth));
    if (marker_detail::isQuartered(getStyle())) {
        bool reversed = false;
        const pvector line = getOrientedLeaderLine(reversed);
        const double along = std::clamp(line.distanceAlong(p), 0.0, line.vec.getVectorLength());
        const location nearest = line.locAlong(along, 0);
        const double fromLine = std::hypot(p.pGetx() - nearest.pGetx(), p.pGety() - nearest.pGety());
        distance = std::min(distance, fromLine < std::fabs(getCharSize()) ? 0.0 : fromLine);
    }
    result.mDistance = distance;
}

// ---- Visitors

bool Marker::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && CalloutBase::accept(guest));
}

bool Marker::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && CalloutBase::accept(guest));
}
