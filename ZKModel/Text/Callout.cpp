// Callout: construction, hats, the figure's size and the edits that turn hats with the callout.

#include "ZKModel/Text/Callout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace callout_detail {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kTakenWithin = 1.1920928955078125e-5;
constexpr double kWideAbove = 1.25;
constexpr double kRadiusInches = 2.0;
constexpr double kInchesPerFoot = 12.0;
constexpr double kOneLineTextHeight = 0.7;
constexpr double kTwoLineTextHeight = 1.4;

// Halves, quarters, eighths, sixteenths and thirty-seconds of a turn, each angle once, in that order: 0, pi,
// pi/2, 3 pi/2, then the odd multiples of pi/4, pi/8 and pi/16.
const std::vector<double>& preferredHatAngles()
{
    static const std::vector<double> angles = [] {
        std::vector<double> found;
        for (int parts = 2; parts <= 32; parts *= 2)
            for (int k = 0; k < parts; ++k) {
                const double angle = static_cast<double>(k) / parts * kTurn;
                if (std::find(found.begin(), found.end(), angle) == found.end())
                    found.push_back(angle);
            }
        return found;
    }();
    return angles;
}

bool isTaken(const std::vector<double>& hats, double angle)
{
    return std::any_of(hats.begin(), hats.end(),
                       [angle](double hat) { return std::fabs(hat - angle) < kTakenWithin; });
}

// How far outside the figure an old arrow starts, in radii.
double arrowStartFactor(CalloutStyle style)
{
    switch (style) {
    case TriangleCallout:
        return 1.6;
    case SquareCallout:
    case PentagonCallout:
        return 1.4;
    case HexagonCallout:
    case OctagonCallout:
        return 1.3;
    default:
        return 1.1;
    }
}

} // namespace callout_detail

Callout::Callout(const location& centre, const std::string& textAbove, const std::string& textBelow,
                 double charSize, double fixedDiameter, bool useFixedDiameter, Document* document, basePlan* plan)
    : CalloutBase(document, textAbove, textBelow)
{
    move2D(vector(getCenter(), centre));
    setCharSize(charSize);
    setLineLen(0.0);
    setStyle(CircleCallout);
    if (plan != nullptr)
        if (picture* const cad = plan->getPicture())
            cad->addA(this, -1, false);
    setup();
    setFixedDiameter(fixedDiameter);
    setUseFixedDiameter(useFixedDiameter);
}

Callout::Callout(Document* document) : CalloutBase(document)
{
    namespace detail = callout_detail;
    double radius = detail::kRadiusInches * sm_in;
    if (document != nullptr && isLayoutDocument(*document))
        radius /= detail::kInchesPerFoot;
    setRadius(radius);
}

Callout::~Callout() = default;

// ---- Hats

void Callout::setHatCount(long count, bool assign)
{
    const auto wanted = static_cast<std::size_t>(std::clamp<long>(count, 0, static_cast<long>(kMaxHats)));
    const std::size_t before = hatAnglesRad.size();
    hatAnglesRad.resize(wanted, 0.0);
    if (!assign || wanted <= before)
        return;
    std::fill(hatAnglesRad.begin() + static_cast<std::ptrdiff_t>(before), hatAnglesRad.end(), callout_detail::kTurn);
    for (std::size_t entry = before; entry < wanted; ++entry)
        assignFreeAngle(entry);
}

void Callout::assignFreeAngle(std::size_t entry)
{
    for (double angle : callout_detail::preferredHatAngles())
        if (!callout_detail::isTaken(hatAnglesRad, angle)) {
            hatAnglesRad[entry] = angle;
            return;
        }
    hatAnglesRad[entry] = 0.0;
}

Callout::HatType Callout::getHatType() const
{
    return hatWidthFactor > callout_detail::kWideAbove ? WideHat : NarrowHat;
}

void Callout::setHatType(HatType type)
{
    if (type == WideHat) {
        hatWidthFactor = 1.5;
        hatDepthFactor = 1.0;
    } else {
        hatWidthFactor = 0.7071;
        hatDepthFactor = 0.52866;
    }
}

// ---- Geometry

void Callout::setup()
{
    namespace detail = callout_detail;
    const double halfWidth = 0.5 * getTextWidth(WidestLineWidth);
    const double rise =
        (getTextBelowLine().empty() ? detail::kOneLineTextHeight : detail::kTwoLineTextHeight) * getCharSize();
    setRadius(std::hypot(halfWidth, rise));
}

void Callout::rotate(transform& trans)
{
    CalloutBase::rotate(trans);
    const double turn = trans.getRotRadians();
    for (double& angle : hatAnglesRad)
        angle = vector(angle + turn).angleRad();
}

void Callout::vreflect(const pvector& axis)
{
    CalloutBase::vreflect(axis);
    for (double& angle : hatAnglesRad) {
        vector direction(angle);
        direction.reflect(axis.vec);
        angle = direction.angleRad();
    }
}

location Callout::getStartLoc(short element, const arrowObject& arrow) const
{
    const location towards = arrow.getFlag(element) ? arrow.getTip(element) : arrow.getBend(element);
    location start = getCenter();
    vector ray(start, towards);
    ray.setlength(trueRadius() * callout_detail::arrowStartFactor(getStyle()));
    start += ray;
    return start;
}

bool Callout::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && CalloutBase::accept(guest));
}

bool Callout::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && CalloutBase::accept(guest));
}
