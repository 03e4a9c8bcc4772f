#include "ZKModel/Dimension/dimenArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"

namespace dimen_arc_detail {

constexpr std::int16_t kLegacyHeightFollowsDefaults = 32766;

// The current dimension defaults of the plan's document; each missing link throws with its own text.
const DimensionDefaultValues& currentDefaults(const basePlan* plan, const char* planText, const char* infoText,
                                              const char* defaultText)
{
    if (plan == nullptr)
        NullPointerRaiser::Throw(planText, __FILE__, __LINE__);
    genPlanInfo* info = DimensionDefaultsLookup::planInfoOf(plan);
    if (info == nullptr)
        NullPointerRaiser::Throw(infoText, __FILE__, __LINE__);
    const DimensionDefaultValues* defaults = DimensionDefaultsLookup::current(info);
    if (defaults == nullptr)
        NullPointerRaiser::Throw(defaultText, __FILE__, __LINE__);
    return *defaults;
}

const DimensionDefaultValues& arrowDefaults(const basePlan* bPlan)
{
    return currentDefaults(bPlan, "bPlan", "bPlan->getDoc().getGenInfo()",
                           "bPlan->getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()");
}

// The point moved onto the circle along the ray from the centre through it.
location ontoCircle(const location& centre, double radius, const location& point)
{
    const vector direction(centre, point);
    return location(centre.pGetx() + direction.vGetx() * radius, centre.pGety() + direction.vGety() * radius);
}

// How far the segment lies beyond the circle: the nearer end's distance minus the radius when the circle
// is inside both ends, the farther end's when outside both, else 0.
double radialGap(const location& centre, double radius, const pvector& segment)
{
    const double toStart = centre.DistToLoc(segment.getLoc(0));
    const double toEnd = centre.DistToLoc(segment.getLoc(1));
    const double nearer = std::min(toStart, toEnd);
    const double farther = std::max(toStart, toEnd);
    if (radius < nearer)
        return nearer - radius;
    if (radius > farther)
        return farther - radius;
    return 0.0;
}

constexpr int kExtensionOffsetInches = 5;
constexpr double kCrossingTolerance = 0.01;

// How far the point's projection lies outside the segment: positive beyond an end, negative within.
double beyondSegment(const pvector& segment, const location& point)
{
    std::int16_t nearerEnd = 0;
    return segment.distAlong2(nearerEnd, point);
}

// The point at the radius from the centre along the segment's direction, turned towards where the arc's end
// was; the opposite point instead when the first lies outside the segment and the opposite within it.
location endOnSegment(const location& centre, double radius, const pvector& segment, const vector& towardsEnd)
{
    const double sign = segment.vec.dot(towardsEnd) < 0.0 ? -1.0 : 1.0;
    const double ux = segment.vec.vGetx() * sign;
    const double uy = segment.vec.vGety() * sign;
    const location ahead(centre.pGetx() + ux * radius, centre.pGety() + uy * radius);
    const location behind(centre.pGetx() - ux * radius, centre.pGety() - uy * radius);
    if (beyondSegment(segment, ahead) > 0.0 && beyondSegment(segment, behind) < 0.0)
        return behind;
    return ahead;
}

// The object that angular dimensions mark for the changed one: a polyline stands for its edges.
lobject* markedFor(lobject* changed)
{
    if (auto* const edge = dynamic_cast<Line*>(changed); edge != nullptr && edge->getPolyLinePtr() != nullptr)
        return edge->getPolyLinePtr();
    return changed;
}

} // namespace dimen_arc_detail

dimenArc::dimenArc() = default;

dimenArc::dimenArc(const sPtr arcMarks[2], const cirArc& arc, basePlan* plan)
    : marks{arcMarks[0], arcMarks[1]}, ownerPlan(plan)
{
    setArc(arc.getArc());
    setupD();
    setAsArrow(plan);
    setArrowBothEnds(true);
    followDefaultArrows(plan);
}

dimenArc::dimenArc(const sPtr arcMarks[2], const location ends[2], const pvector arms[2], basePlan* plan)
    : marks{arcMarks[0], arcMarks[1]}
{
    LayerID layer(-1);
    if (plan != nullptr)
        layer = dimen_arc_detail::currentDefaults(plan, "mpln", "mpln->getDoc().getGenInfo()",
                                                  "mpln->getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()")
                    .layer;
    setLayerIndex(layer);
    std::int16_t parallel = 0;
    const location centre = arms[0].cross(arms[1], parallel, 0.01);
    if (parallel != 0) {
        setArc(cirArc(ends[0], 0.0, 0.0, 0.0, false).getArc());
    } else {
        const double radius = (centre.DistToLoc(ends[0]) + centre.DistToLoc(ends[1])) / 2.0;
        const pvector chord(dimen_arc_detail::ontoCircle(centre, radius, ends[0]),
                            dimen_arc_detail::ontoCircle(centre, radius, ends[1]));
        setup(chord, centre, chord.distanceToSide(centre) <= 0.0 ? 1 : 0);
    }
    ownerPlan = plan;
    setupD();
    setAsArrow(plan);
    setArrowBothEnds(true);
    followDefaultArrows(plan);
}

bool dimenArc::setupD()
{
    for (std::size_t end = 0; end < marks.size(); ++end) {
        short ok = 1;
        const pvector segment = marks[end].getPV(ownerPlan, ok);
        if (ok == 0)
            return false;
        gaps[end] = dimen_arc_detail::radialGap(getCenter(), getArcRadius(), segment);
    }
    return true;
}

double dimenArc::getExtensionOffset(int end) const
{
    const double reach = std::min(dimen_arc_detail::kExtensionOffsetInches * sm_in,
                                  getObjectPVector().vec.getVectorLength());
    const double gap = getGap(end);
    if (gap > sm_in)
        return -reach;
    if (gap < -sm_in)
        return reach;
    return 0.0;
}

bool dimenArc::fitToMarks(basePlan* plan, bool causeRemoved, bool redraw, lobject* cause)
{
    std::array<pvector, 2> segments;
    for (std::size_t end = 0; end < marks.size(); ++end) {
        short ok = 1;
        segments[end] = marks[end].getPV(plan, ok);
        if (ok == 0)
            causeRemoved = true;
    }
    const location centre = getCenter();
    const std::array<vector, 2> towardsEnds{vector(centre, getLoc(0)), vector(centre, getLoc(1))};
    std::int16_t parallel = 0;
    const location crossing =
        causeRemoved ? centre : segments[0].cross(segments[1], parallel, dimen_arc_detail::kCrossingTolerance);
    if (causeRemoved || parallel != 0) {
        if (redraw)
            invalidateObject();
        return causeRemoved && cause == this;
    }
    move2D(vector(centre, crossing));
    const double radius = getArcRadius();
    const pvector chord(dimen_arc_detail::endOnSegment(crossing, radius, segments[0], towardsEnds[0]),
                        dimen_arc_detail::endOnSegment(crossing, radius, segments[1], towardsEnds[1]));
    setup(chord, crossing, getSide());
    if (redraw)
        invalidateObject();
    return setupD();
}

void dimenArc::hookUpMarkedObjects(int version)
{
    if (version > kLastVersionWithNumberedMarks)
        return;
    for (std::size_t end = 0; end < marks.size(); ++end) {
        marks[end].setLocation(getLoc(static_cast<short>(end)));
        marks[end].hookUpMarkedObject(version);
    }
}

short dimenArc::updateObject(short how)
{
    cirArc::updateObject(how);
    for (sPtr& mark : marks) {
        const std::shared_ptr<lobject> object = mark.getMarkedObject();
        if (!fitToMarks(ownerPlan, false, ownerPlan != nullptr, object.get()))
            mark.setMarkedObject(nullptr);
    }
    return 0;
}

bool dimenArc::isMarking(const lobject* object) const
{
    return std::any_of(marks.begin(), marks.end(),
                       [object](const sPtr& mark) { return mark.getMarkedObject().get() == object; });
}

std::int16_t dimenArc::updateDimenArc(lobject* changed, basePlan* plan, std::int16_t causeRemoved,
                                      const std::vector<lobject*>* skip)
{
    if (plan == nullptr)
        return 0;
    changed = dimen_arc_detail::markedFor(changed);
    basePlan::AngularDimensionList& list = plan->getAngularDimensionList();
    for (auto next = list.begin(); next != list.end();) {
        auto* const arc = dynamic_cast<dimenArc*>(*next);
        ++next; // the arc may leave the list below
        if (arc == nullptr || (arc != changed && !arc->isMarking(changed)))
            continue;
        if (skip != nullptr && std::find(skip->begin(), skip->end(), arc) != skip->end())
            continue;
        arc->invalidateObject();
        if (!arc->fitToMarks(plan, causeRemoved != 0, true, changed)) {
            plan->remAngularDimensionList(arc);
            delete arc;
        }
    }
    return 0;
}

dimenArc::dimenArc(const dimenArc& other)
    : Streamable(other),
      cirArc(other),
      marks(other.marks),
      gaps(other.gaps),
      numberHeight(other.numberHeight),
      angleNumberStyle(other.angleNumberStyle)
{
}

dimenArc& dimenArc::operator=(const dimenArc& other)
{
    if (this == &other)
        return *this;
    cirArc::operator=(other);
    marks = other.marks;
    ownerPlan = other.ownerPlan;
    gaps = other.gaps;
    numberHeight = other.numberHeight;
    angleNumberStyle = other.angleNumberStyle;
    return *this;
}

dimenArc::~dimenArc()
{
    if (ownerPlan != nullptr)
        ownerPlan->remAngularDimensionList(this);
}

lobject* dimenArc::makeCopy() const
{
    return new dimenArc(*this);
}

void dimenArc::followDefaultArrows(basePlan* plan)
{
    Line::setArrowType(plan, kArrowTypeFollowsDefaults);
    Line::setArrowFillColor(plan, ColorInfo());
    Line::setArrowSize(plan, kArrowSizeFollowsDefaults);
}

// ---- Plans

bool dimenArc::canEdit() const
{
    return !ApplicationStates::isViewerMode();
}

bool dimenArc::isInView(const basePlan* plan, bool) const
{
    return ownerPlan != nullptr && plan != nullptr && ownerPlan->getPicture() != nullptr &&
           ownerPlan->getPicture() == plan->getPicture();
}

void dimenArc::setBasePlanPtrImpl(basePlan* plan)
{
    ownerPlan = plan;
}

void dimenArc::placeInPlanImpl(basePlan& plan, const AssociatedData&, basePlan*)
{
    if (ownerPlan != nullptr)
        ownerPlan->remAngularDimensionList(this);
    if (plan.isManaged())
        setManager(plan.getManager());
    plan.addAngularDimensionList(this);
}

void dimenArc::setManager(managedDocument& document)
{
    cirArc::setManager(document);
    for (sPtr& mark : marks)
        mark.setManager(document);
}

void dimenArc::unManage()
{
    cirArc::unManage();
    for (sPtr& mark : marks)
        mark.unManage();
}

// ---- Measures

double dimenArc::getDimensionAngle() const
{
    const CircularArc& circle = getArc();
    return circle.calcArcLength() / circle.radius * 180.0 / std::numbers::pi;
}

double dimenArc::getNumberHeight() const
{
    if (numberHeight)
        return *numberHeight;
    return dimen_arc_detail::currentDefaults(
               getBasePlanPtr(), "getBasePlanPtr()", "getBasePlanPtr()->getDoc().getGenInfo()",
               "getBasePlanPtr()->getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()")
        .numberHeight;
}

// ---- Arrows

std::uint8_t dimenArc::getArrowType(basePlan* plan) const
{
    const std::uint8_t stored = Line::getArrowType(plan);
    return stored == kArrowTypeFollowsDefaults ? getArrowTypeDefault(plan) : stored;
}

void dimenArc::setArrowType(basePlan* plan, std::uint8_t type)
{
    Line::setArrowType(plan, type == getArrowTypeDefault(plan) ? kArrowTypeFollowsDefaults : type);
}

const ColorInfo& dimenArc::getArrowFillColor(basePlan* plan) const
{
    const ColorInfo& stored = Line::getArrowFillColor(plan);
    return stored.isDefaultColor() ? getArrowFillColorDefault(plan) : stored;
}

void dimenArc::setArrowFillColor(basePlan* plan, const ColorInfo& colour)
{
    const bool isDefault = colour.getColorRGB() == getArrowFillColorDefault(plan).getColorRGB();
    Line::setArrowFillColor(plan, ColorInfo(colour.getColorRGB(), isDefault));
}

std::int16_t dimenArc::getArrowSize(basePlan* plan) const
{
    const std::int16_t stored = Line::getArrowSize(plan);
    return stored == kArrowSizeFollowsDefaults ? getArrowSizeDefault(plan) : stored;
}

void dimenArc::setArrowSize(basePlan* plan, std::int16_t size)
{
    Line::setArrowSize(plan, size == getArrowSizeDefault(plan) ? kArrowSizeFollowsDefaults : size);
}

void dimenArc::setArrowBothEnds(bool bothEnds)
{
    Line::setArrowBothEnds(bothEnds);
}

std::uint8_t dimenArc::getArrowTypeDefault(basePlan* plan) const
{
    return dimen_arc_detail::arrowDefaults(plan).arrowType;
}

const ColorInfo& dimenArc::getArrowFillColorDefault(basePlan* plan) const
{
    return dimen_arc_detail::arrowDefaults(plan).arrowFillColor;
}

std::int16_t dimenArc::getArrowSizeDefault(basePlan* plan) const
{
    return dimen_arc_detail::arrowDefaults(plan).arrowSize;
}

// ---- Stream

baseIOStream& dimenArc::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    cirArc::read(stream);
    if (version < kFirstVersionWithArrowFlags)
        setArrowBothEnds(true);
    readDimensionFields(stream);
    return stream;
}

void dimenArc::readDimensionFields(baseIOStream& stream)
{
    const int version = stream.getVersion();
    marks[0].read(stream);
    marks[1].read(stream);
    for (double& gap : gaps) {
        if (version <= kLastVersionWithFloatGaps) {
            float narrow = 0.0F;
            stream >> narrow;
            gap = narrow;
        } else {
            stream >> gap;
        }
    }
    readNumberHeight(stream);
    if (version < kFirstVersionWithoutLegacyBytes)
        stream.skip(2);
    readAngleNumberStyle(stream);
}

void dimenArc::readNumberHeight(baseIOStream& stream)
{
    if (stream.getVersion() <= kLastVersionWithInt16Height) {
        std::int16_t sixteenths = 0;
        stream >> sixteenths;
        if (sixteenths == dimen_arc_detail::kLegacyHeightFollowsDefaults)
            numberHeight.reset();
        else
            numberHeight = sixteenths * sm_frac;
        return;
    }
    std::uint8_t present = 0;
    stream >> present;
    if (present == 1) {
        double height = 0.0;
        stream >> height;
        numberHeight = height;
    }
}

void dimenArc::readAngleNumberStyle(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version <= kLastVersionWithoutStyle)
        return;
    if (version <= kLastVersionWithByteStyle) {
        std::uint8_t style = 0;
        stream >> style;
        angleNumberStyle = style;
    } else {
        stream >> angleNumberStyle;
    }
}

baseIOStream& dimenArc::write(baseIOStream& stream)
{
    cirArc::write(stream);
    writeDimensionFields(stream);
    return stream;
}

void dimenArc::writeDimensionFields(baseIOStream& stream)
{
    marks[0].write(stream);
    marks[1].write(stream);
    stream << gaps[0] << gaps[1];
    stream << static_cast<std::uint8_t>(numberHeight ? 1 : 0);
    if (numberHeight)
        stream << *numberHeight;
    stream << angleNumberStyle;
}
