// CalloutBase: the figure geometry, editing, text and dimensioning rules shared by callouts and markers.

#include "ZKModel/Text/CalloutBase.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Text/CalloutDefaults.h"

namespace callout_base_detail {

constexpr double kDefaultFixedDiameterInches = 16.0;
constexpr double kFixedDiameterInches = 24.0;
constexpr double kLayoutFixedDiameterInches = 0.5;
// A fixed diameter of 100 feet or more is ignored.
constexpr double kLargestFixedDiameterInches = 1200.0;
constexpr double kLineLengthPerRadius = 1.5;
constexpr double kNoDirectionBelow = 1.1920928955078125e-7;
constexpr double kShortestLine = 1.1920928955078125e-6;
constexpr int kLastVersionWithSlashes = 223;
constexpr char kSeparator = '\x01';

// The current callout set of the document's defaults; null without a document, without general plan
// information, or when the plan information keeps no defaults. Defaults that hold no callout set are an error.
const CalloutDefaults* currentCalloutDefault(Document* document)
{
    managedDocument* const registry = document != nullptr ? findManagedDocument(*document) : nullptr;
    DocumentInterface* const program = registry != nullptr ? getDocumentInterface(*registry) : nullptr;
    genPlanInfo* const info = program != nullptr ? program->getGenPlanInfo() : nullptr;
    GenPlanInfoDLLInterface* const planInfo = info != nullptr ? GenPlanInfoDLLInterface::of(info) : nullptr;
    DefaultsOwner* const owner = planInfo != nullptr ? planInfo->getDefaultsOwner() : nullptr;
    if (owner == nullptr)
        return nullptr;
    if (owner->getSaveableDefaultObjects(SaveableDefaultObjectType::Callout).empty())
        NullPointerRaiser::Throw("_docPtr->getGenInfo()->getCurrentSaveableCalloutDefault()", __FILE__, __LINE__);
    return owner->getCurrentSaveableCalloutDefault();
}

// The fixed diameter and its switch of the document's current callout set; both are left alone when the
// document has none (see currentCalloutDefault).
void takeCalloutDefaults(Document* document, double& fixedDiameter, bool& useFixedDiameter)
{
    if (const CalloutDefaults* const defaults = currentCalloutDefault(document)) {
        fixedDiameter = defaults->getCalloutObj().getFixedDiameter();
        useFixedDiameter = defaults->getCalloutObj().getUseFixedDiameter();
    }
}

} // namespace callout_base_detail

CalloutStyle toCalloutStyle(int code)
{
    switch (code) {
    case LegacyCircleWithLine:
    case SquareCallout:
    case TriangleCallout:
    case HexagonCallout:
    case LegacyHexagonWithLine:
    case OctagonCallout:
    case PentagonCallout:
    case QuadrantMarker:
    case DotMarker:
    case CrossMarker:
    case DiamondMarker:
        return static_cast<CalloutStyle>(code);
    default:
        return CircleCallout;
    }
}

int calloutPolygonSides(CalloutStyle style)
{
    switch (style) {
    case SquareCallout:
        return 4;
    case TriangleCallout:
        return 3;
    case HexagonCallout:
    case LegacyHexagonWithLine:
        return 6;
    case OctagonCallout:
        return 8;
    case PentagonCallout:
        return 5;
    default:
        return 0;
    }
}

CalloutBase::CalloutBase(Document* document) : fixedDiameter(0.0)
{
    namespace detail = callout_base_detail;
    registerWith(document);
    detail::takeCalloutDefaults(document, fixedDiameter, useFixedDiameter);
    if (fixedDiameter <= 0.0)
        fixedDiameter = detail::kDefaultFixedDiameterInches * sm_in;
}

CalloutBase::CalloutBase(Document* document, const std::string& textAbove, const std::string& textBelow)
    : calloutPVector(location(0.0, 0.0), vector(0.0, -1.0, 0.0)),
      textAboveLine(textAbove),
      textBelowLine(textBelow),
      fixedDiameter(callout_base_detail::kDefaultFixedDiameterInches * sm_in)
{
    registerWith(document);
    // Here the set's diameter is taken as it is, even when it is 0.
    callout_base_detail::takeCalloutDefaults(document, fixedDiameter, useFixedDiameter);
}

void CalloutBase::registerWith(Document* document)
{
    if (document != nullptr)
        if (managedDocument* const registry = findManagedDocument(*document))
            setManager(*registry);
}

CalloutBase::~CalloutBase() = default;

void CalloutBase::adjustDefaultsForDocType(Document& document)
{
    namespace detail = callout_base_detail;
    adjustTextSizeForDocType(document);
    const bool layout = isLayoutDocument(document);
    fixedDiameter = (layout ? detail::kLayoutFixedDiameterInches : detail::kFixedDiameterInches) * sm_in;
}

// ---- Geometry

void CalloutBase::setup() {}

double CalloutBase::trueRadius() const
{
    if (useFixedDiameter && fixedDiameter < callout_base_detail::kLargestFixedDiameterInches * sm_in)
        return fixedDiameter * 0.5;
    return calloutPVector.vec.getVectorLength();
}

double CalloutBase::getLineLen() const
{
    return std::max(callout_base_detail::kLineLengthPerRadius * trueRadius(), crossSectionVector.getVectorLength());
}

void CalloutBase::setRadius(double radius)
{
    vector& direction = calloutPVector.vec;
    if (radius < 0.0)
        direction.setvector(-direction.vGetx(), -direction.vGety(), -radius);
    else
        direction.setlength(radius);
}

void CalloutBase::setLineLen(double length)
{
    namespace detail = callout_base_detail;
    if (crossSectionVector.getVectorLength() < detail::kNoDirectionBelow)
        crossSectionVector.setvector(1.0, 0.0, 1.0);
    crossSectionVector.setlength(std::max(length, detail::kShortestLine));
}

vector CalloutBase::getCrossSectionVector() const
{
    vector turned = crossSectionVector;
    turned.rotate(calloutPVector.vec.angleRad());
    return turned;
}

void CalloutBase::setCrossSectionVector(const vector& v)
{
    crossSectionVector = v;
    crossSectionVector.rotate(-calloutPVector.vec.angleRad());
}

void CalloutBase::makeCrossSectionLine(pvector& out) const
{
    out = pvector(getCenter(), vector(getCrossSectionVector().unitVector()) * getLineLen());
}

location CalloutBase::getDoubleCalloutCenter() const
{
    location centre = getCenter();
    centre += getCrossSectionVector();
    return centre;
}

std::vector<location> CalloutBase::getCalloutCenters() const
{
    std::vector<location> centres{getCenter()};
    if (isDoubleCallout())
        centres.push_back(getDoubleCalloutCenter());
    return centres;
}

void CalloutBase::moveLineEnd(short end, const location& to)
{
    calloutPVector.moveLineEnd(end, to);
}

vector CalloutBase::getEndDirection(short end) const
{
    const vector unit = calloutPVector.vec.unitVector();
    return end == 1 ? -unit : unit;
}

double CalloutBase::getRadius(short) const
{
    return trueRadius();
}

// ---- Editing

void CalloutBase::move2D(const vector& offset)
{
    calloutPVector.start += offset;
}

void CalloutBase::move3(const Vector3& offset)
{
    move2D(vector(offset.getDX(), offset.getDY()));
}

void CalloutBase::rotate(transform& trans)
{
    calloutPVector.rotate(trans);
}

void CalloutBase::vreflect(const pvector& axis)
{
    calloutPVector.start = axis.reflect(calloutPVector.start);
    calloutPVector.vec.reflect(axis.vec);
}

bool CalloutBase::reverseObject()
{
    return calloutPVector.reverseObject();
}

void CalloutBase::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    calloutPVector.vresize(fixedPoint, xFactor, yFactor);
    rootTextObject::vresize(fixedPoint, xFactor, yFactor);
    setLineLen(getLineLen() * xFactor);
    fixedDiameter *= xFactor;
}

void CalloutBase::concentric(double distance)
{
    const double radius = trueRadius();
    if (radius == 0.0)
        return;
    const double factor = (radius + distance) / radius;
    vresize(getCenter(), factor, factor);
}

void CalloutBase::moveEnd(const Surface&, short end, const location& to)
{
    if (end == 0) {
        const vector fromCentre(getCenter(), to);
        if (fromCentre.getVectorLength() > calloutPVector.vec.getVectorLength())
            setCrossSectionVector(fromCentre);
        return;
    }
    if (end == 1 && getCalloutCenters().size() == 2) {
        const location second = getDoubleCalloutCenter();
        calloutPVector.start = to;
        setCrossSectionVector(vector(to, second));
    }
}

location CalloutBase::getMoveEnd(const Surface&, short end) const
{
    return calloutPVector.getMoveEnd(end);
}

short CalloutBase::updateObject(short how)
{
    const short result = CADObject::updateObject(how);
    if (!useFixedDiameter)
        setup();
    // Wall framing follows diamond markers.
    if (style == DiamondMarker && isManaged())
        if (auto* const document = dynamic_cast<DocumentDLLInterface*>(&getManager()))
            document->rebuildWallFraming();
    return result;
}

// ---- Equality

bool CalloutBase::operator==(const CalloutBase& other) const
{
    return CADObject::operator==(other) && calloutPVector == other.calloutPVector &&
           textAboveLine == other.textAboveLine && textBelowLine == other.textBelowLine &&
           fixedDiameter == other.fixedDiameter && useFixedDiameter == other.useFixedDiameter &&
           hasCrossSectionLine() == other.hasCrossSectionLine() && transparent == other.transparent &&
           getLineLen() == other.getLineLen() && style == other.style;
}

bool CalloutBase::equivalentImpl(const lobject& other) const
{
    const auto* const callout = dynamic_cast<const CalloutBase*>(&other);
    return callout != nullptr && textAboveLine == callout->textAboveLine &&
           textBelowLine == callout->textBelowLine && style == callout->style;
}

// ---- Text

double CalloutBase::getTextWidth(TextWidthType type) const
{
    if (type == WidestLineWidth)
        return std::max(getTextWidth(AboveLineWidth), getTextWidth(BelowLineWidth));
    const std::string& text = type == AboveLineWidth ? textAboveLine : textBelowLine;
    const fontObjHelper& helper = fontObjHelper::getFontHelper(getFontObj());
    double width = 0.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        // A character of several bytes counts as one of the font's average width.
        if (byte >= 0x80) {
            if ((byte & 0xC0) == 0xC0)
                width += helper.getAvgWidth();
            continue;
        }
        if (c == '#') {
            width += calcSubWidth();
            continue;
        }
        width += helper.getWidthB(c);
        if (i > 0)
            width += helper.getWidthA(c);
        if (i + 1 < text.size())
            width += helper.getWidthC(c);
    }
    return width * getCharSize();
}

void CalloutBase::translateOldText(std::string text, int version)
{
    namespace detail = callout_base_detail;
    if (version <= detail::kLastVersionWithSlashes) {
        const std::size_t first = text.find('/');
        if (first != std::string::npos) {
            text[first] = detail::kSeparator;
            const std::size_t second = text.find('/', first + 1);
            if (second != std::string::npos)
                text.resize(second);
        }
    }
    const std::size_t separator = text.find(detail::kSeparator);
    if (separator == std::string::npos) {
        textAboveLine = text;
        return;
    }
    textAboveLine = text.substr(0, separator);
    textBelowLine = text.substr(separator + 1);
}

// ---- Dimensioning

std::vector<dimenMark> CalloutBase::dimEnumerate(dimenLine&, const location&)
{
    return {};
}

location CalloutBase::getMarkedLocation(const dimenLine&, const DimenMarkType&) const
{
    return getCenter();
}

double CalloutBase::dimenExtLoc(const dimenLine& line, const DimenMarkType&) const
{
    const double distance = line.distanceToSide(getCenter());
    const double radius = trueRadius();
    if (radius >= std::fabs(distance))
        return 0.0;
    return distance > 0.0 ? distance - radius : distance + radius;
}
