#include "ZKModel/CAD/Line.h"

#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Polyline/polyLine.h"

thread_local bool Line::old_hadPolyPtr = false;

namespace cad_line_detail {

constexpr int kSegmentAfterHeadVersion = 1413;
constexpr int kOwnerPointerBelow = 404;
constexpr int kLegacyFilletBelow = 1228;
constexpr int kSkippedByteBelow = 1028;
constexpr int kJoistValuesVersion = 155;
constexpr int kMarkByteVersion = 945;
constexpr int kArrowBothEndsVersion = 1058;
constexpr int kEdgeMarksVersion = 1286;
constexpr int kZeroLengthBreakVersion = 1331;
constexpr int kLegacyArrowBelow = 332;
constexpr int kLongLengthFixBelow = 1537;
constexpr int kJoistDefaultsBelow = 179;
constexpr int kEdgeRecordInLineEnd = 1028;
constexpr int kGableLayerBelow = 946;
constexpr double kLongestLegacyLength = 2147483647.0;
constexpr std::int32_t kGableRoofLayer = 8;

// Name string entries.
constexpr short kJoistDirectionName = 6240;
constexpr short kBearingName = 6241;
constexpr short kGableRoofName = 6242;
constexpr short kArrowName = 6243;
constexpr short kCadLineName = 6031;

// lineMarks bits 0-1 and 3-7 go to byte P bits 0-1 and 2-6 (bit 2 is stored in byte Q).
std::uint8_t marksToByteP(std::uint8_t marks)
{
    return static_cast<std::uint8_t>((marks & 0x03) | ((marks >> 1) & 0x7C));
}

std::uint8_t byteToMarksP(std::uint8_t packed)
{
    return static_cast<std::uint8_t>((packed & 0x03) | ((packed & 0x7C) << 1));
}

bool oldBit(int index)
{
    return ((CADObject::oldcadBits >> index) & 1) != 0;
}

std::uint8_t bitIf(bool on, std::uint8_t bits)
{
    return on ? bits : 0;
}

} // namespace cad_line_detail

Line::Line() = default;

Line::Line(const pvector& segment) : pv(segment)
{
}

Line::Line(const pvector& segment, picture& owner) : CADObject(owner), pv(segment)
{
}

Line::Line(const Line& source)
    : BaseObject(source),
      Streamable(source),
      CADObject(source),
      ArrowInterface(source),
      pv(source.pv),
      joistSpacing(source.joistSpacing),
      joistDepth(source.joistDepth),
      lineMarks(source.lineMarks),
      lineMarks2(source.lineMarks2),
      edgeTag(source.edgeTag)
{
    // The copied record must point at its new line.
    relinkUtility();
}

Line& Line::operator=(const Line& source)
{
    if (this == &source)
        return *this;
    CADObject::operator=(source);
    pv = source.pv;
    joistSpacing = source.joistSpacing;
    joistDepth = source.joistDepth;
    constexpr std::uint8_t copiedMarks = kInvisible | kZeroLengthBreak | kCeilingJoist | kNoCombine | 0x20;
    constexpr std::uint8_t keptMarks = 0xC0;
    lineMarks = static_cast<std::uint8_t>((lineMarks & keptMarks) | (source.lineMarks & copiedMarks) |
                                          cad_line_detail::bitIf(source.getKeepShort(), kKeepShort));
    setArrowBothEnds(source.getArrowBothEnds());
    lineMarks2 = static_cast<std::uint8_t>((lineMarks2 & kArrowBothEnds) |
                                           (source.lineMarks2 & (kEdgeMark1 | kEdgeMark2)));
    return *this;
}

Line::~Line()
{
    if (polyLinePtr != nullptr)
        polyLinePtr->pRem(this, true);
}

bool Line::operator==(const Line& other) const
{
    constexpr std::uint8_t comparedMarks = static_cast<std::uint8_t>(~kZeroLengthBreak);
    return CADObject::operator==(other) && pv == other.pv && joistSpacing == other.joistSpacing &&
           joistDepth == other.joistDepth && (lineMarks & comparedMarks) == (other.lineMarks & comparedMarks) &&
           (lineMarks2 & 0x07) == (other.lineMarks2 & 0x07);
}

lobject* Line::makeCopy() const
{
    return new Line(*this);
}

void Line::initln()
{
    joistSpacing = 0;
    joistDepth = 0;
}

void Line::setLoc(short end, const location& to)
{
    if (end != STARTV && end != ENDV) {
        error::assertionFailed("ZKModel/CAD/Line", __LINE__, "which == STARTV || which == ENDV");
        return;
    }
    const location other = pv.getLoc(1 - end);
    pv = end == STARTV ? pvector(to, other) : pvector(other, to);
}

void Line::setLineMark(std::uint8_t bits, bool on)
{
    lineMarks = static_cast<std::uint8_t>(on ? (lineMarks | bits) : (lineMarks & ~bits));
}

double Line::getJoistTextOffset() const
{
    constexpr double offset = 1.5;
    return pv.vec.unitVectRight().vGety() < -0.1 ? -offset : offset;
}

// ---- Edge links

void Line::setPolyLinePtr(polyLine* owner)
{
    polyLinePtr = owner;
    arrowInfo* arrow = hasFlagA(kArrow) ? getArrowDataPtr() : nullptr;
    if (arrow == nullptr)
        return;
    if (owner != nullptr)
        arrow->setOwningObject(*owner);
    else
        arrow->setOwningObject(*this);
}

Line* Line::edgeAt(long index) const
{
    return polyLinePtr->getEdgePtr(index);
}

long Line::ownerEdgeCount() const
{
    return polyLinePtr->numEdges();
}

bool Line::ownerIsClosed() const
{
    return polyLinePtr->isClosed();
}

Line* Line::isLinkedTo(short dir, short& end) const
{
    if (polyLinePtr == nullptr)
        return nullptr;
    const long count = polyLinePtr->getLines().getCount();
    const long index = getSequence();
    if (dir != 0) {
        end = 0;
        if (index + 1 < count)
            return edgeAt(index + 1);
        return ownerIsClosed() ? edgeAt(0) : nullptr;
    }
    end = 1;
    if (index > 0)
        return edgeAt(index - 1);
    return ownerIsClosed() ? edgeAt(count - 1) : nullptr;
}

Line* Line::next(short dir) const
{
    short end = 0;
    return isLinkedTo(dir, end);
}

Line* Line::nextLine(short dir, short& end) const
{
    if (polyLinePtr == nullptr)
        return nullptr;
    const long count = ownerEdgeCount();
    const long index = getSequence();
    end = dir != 0 ? 0 : 1;
    if (dir != 0)
        return index + 1 < count ? edgeAt(index + 1) : (ownerIsClosed() ? edgeAt(0) : nullptr);
    return index > 0 ? edgeAt(index - 1) : (ownerIsClosed() ? edgeAt(count - 1) : nullptr);
}

long Line::nextSequence(short dir) const
{
    if (polyLinePtr == nullptr)
        return -1;
    const long count = ownerEdgeCount();
    const long index = getSequence();
    if (dir != 0)
        return index + 1 >= count ? 0 : index + 1;
    return index - 1 < 0 ? count - 1 : index - 1;
}

location Line::getNextStartLoc() const
{
    const Line* following = next(1);
    return following != nullptr ? following->getLoc(STARTV) : pv.getLoc(ENDV);
}

// ---- Operations added by lines

void Line::assignGeom(const Line& other) { pv = other.pv; }
Line* Line::makeCopyLine() const { return static_cast<Line*>(makeCopy()); }
void Line::adjustCenter() {}
vector Line::vgetVect(short end) const { return end == ENDV ? -pv.vec : pv.vec; }
bool Line::getKeepShort() const { return hasLineMark(kKeepShort | kZeroLengthBreak); }
location Line::getCentroidNoFill() const { return pv.getMidPt(); }
bool Line::isArcDirection() const { return false; }
void Line::setArcDirection(bool) {}
bool Line::isCurved() const { return false; }

bool Line::runsCounterClockwise() const { return false; }
bool Line::isConsistent() const { return true; }
void Line::setDirectionAngle(double degrees) { pv.vec.setangle(degrees); }

short Line::reverse()
{
    return pv.reverse();
}

bool Line::okCombineCollinear(const Line& other) const
{
    return !hasLineMark(kNoCombine) && !other.hasLineMark(kNoCombine);
}

bool Line::parallelToC(const Line& other, double tolerance) const
{
    return !other.isCurved() && pv.vec.parallelTo(other.getPvector().vec, tolerance);
}

bool Line::sameAngleAsC(const Line& other, double tolerance) const
{
    return !other.isCurved() && pv.vec.sameAngleAs(other.getPvector().vec, tolerance);
}

bool Line::isOnLine(const location& point, double tolerance) const
{
    short end = 0;
    return std::fabs(distanceToSide(point)) < tolerance && distAlong2(end, point) < tolerance;
}

location Line::getClosestEnd(const location& point, short& end) const
{
    end = point.DistToLoc(getLoc(STARTV)) < point.DistToLoc(getLoc(ENDV)) ? STARTV : ENDV;
    return getLoc(end);
}

// ---- Transforms

void Line::move2D(const vector& offset)
{
    pv.start = pv.start + offset;
}

void Line::rotate(transform& trans)
{
    pv.rotate(trans);
}

void Line::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    CADObject::vresize(fixedPoint, xFactor, yFactor);
    pv.vresize(fixedPoint, xFactor, yFactor);
}

void Line::vreflect(const pvector& axis)
{
    pv.start = axis.reflect(pv.start);
    pv.vec.reflect(axis.vec);
}

void Line::concentric(double distance)
{
    if (!hasFlagA(kKeepPlaceOnOffset))
        move2D(pv.vec.unitVectLeft() * distance);
}

bool Line::reverseObject()
{
    pv.reverse();
    if (arrowInfo* arrow = hasFlagA(kArrow) ? getArrowDataPtr() : nullptr)
        arrow->reverse();
    return true;
}

long Line::numEdges() const
{
    return 2;
}

pvector Line::getSide(long index) const
{
    static constexpr long sideToEdge[] = {0, 2, 3, 1};
    const long edge = index >= 0 && index < 4 ? sideToEdge[index] : index;
    return getEdge(edge);
}

void Line::readCADObjectpvector(baseIOStream& stream)
{
    pv.read(stream);
}

// ---- Kind, name and membership

CADObject::DisplayOrder Line::getDisplayOrder() const
{
    constexpr int arrowOrder = 11;
    if (getMaintainInBack())
        return kInBack;
    if (getMaintainInFront())
        return kInFront;
    if (hasFlagA(kArrow))
        return static_cast<DisplayOrder>(arrowOrder);
    return CADObject::getDisplayOrder();
}

short Line::getObjectNameIndex() const
{
    using namespace cad_line_detail;
    if (hasFlagA(kJoistDirectionLine))
        return kJoistDirectionName;
    if (hasFlagA(kBearingLine))
        return kBearingName;
    if (hasFlagA(kGableRoofLine))
        return kGableRoofName;
    if (hasFlagA(kArrow))
        return kArrowName;
    return kCadLineName;
}

LayerID Line::getDefaultLayerIndex() const
{
    if (polyLinePtr != nullptr)
        return polyLinePtr->getDefaultLayerIndex();
    if (hasFlagA(kGableRoofLine))
        return LayerID(8);
    if (hasFlagA(kBearingLine | kJoistDirectionLine))
        return LayerID(6);
    return LayerID(0);
}

void Line::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    if (polyLinePtr == nullptr)
        CADObject::placeInPlanImpl(plan, data, from);
}

void Line::removeFromPlanList()
{
    if (polyLinePtr == nullptr)
        CADObject::removeFromPlanList();
}

bool Line::isSplineLine() const
{
    return polyLinePtr != nullptr && polyLinePtr->isSplineLine();
}

bool Line::canMakeSpline() const
{
    return polyLinePtr != nullptr && polyLinePtr->canMakeSpline();
}

CADObject* Line::makeSpline(std::unique_ptr<CADObject>& holder)
{
    return polyLinePtr != nullptr ? polyLinePtr->makeSpline(holder) : nullptr;
}

// ---- Arrows

bool Line::canHaveArrow() const { return which() == kLineType || which() == kArcType; }
bool Line::hasArrowStyle() const { return true; }
bool Line::isArrowAlwaysPresent() const { return false; }
bool Line::getArrowPresent() const { return hasFlagA(kArrow); }
std::int32_t Line::getMaxArrowSize() const { return 32767; }
bool Line::hasArrowLineWeight() const { return false; }
bool Line::canHaveArrowBothEnds() const { return true; }
bool Line::hasArrowDefaults() const { return false; }
bool Line::canReverseArrow() const { return false; }
bool Line::getArrowReversed() const { return false; }
void Line::setArrowReversed(bool) {}
bool Line::canHaveSpecialUseArrow() const { return true; }
bool Line::getArrowBothEnds() const { return (lineMarks2 & kArrowBothEnds) != 0; }
location Line::getHeadLocation() const { return pv.getLoc(ENDV); }
location Line::getTailLocation() const { return pv.getLoc(STARTV); }

void Line::setArrowBothEnds(bool bothEnds)
{
    lineMarks2 = static_cast<std::uint8_t>(bothEnds ? (lineMarks2 | kArrowBothEnds) : (lineMarks2 & ~kArrowBothEnds));
}

void Line::setArrowPresent(basePlan* plan, bool present)
{
    if (present)
        setAsArrow(plan);
    else
        clearAsArrow();
}

std::uint8_t Line::getArrowType(basePlan* plan) const
{
    const arrowInfo* arrow = getArrowDataPtr();
    return arrow != nullptr ? static_cast<std::uint8_t>(arrow->getArrowType()) : getArrowTypeDefault(plan);
}

void Line::setArrowType(basePlan*, std::uint8_t type)
{
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->setArrowType(type);
}

std::uint8_t Line::getArrowTypeDefault(basePlan*) const
{
    return static_cast<std::uint8_t>(arrowInfo().getArrowType());
}

const ColorInfo& Line::getArrowFillColor(basePlan* plan) const
{
    const arrowInfo* arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getFillColor() : getArrowFillColorDefault(plan);
}

void Line::setArrowFillColor(basePlan*, const ColorInfo& colour)
{
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->setFillColor(colour);
}

const ColorInfo& Line::getArrowFillColorDefault(basePlan*) const
{
    thread_local ColorInfo defaultFill;
    defaultFill = arrowInfo().getFillColor();
    return defaultFill;
}

std::int16_t Line::getArrowSize(basePlan* plan) const
{
    const arrowInfo* arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getArrowSize() : getArrowSizeDefault(plan);
}

void Line::setArrowSize(basePlan*, std::int16_t size)
{
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->setArrowSize(size);
}

std::int16_t Line::getArrowSizeDefault(basePlan*) const
{
    return arrowInfo().getArrowSize();
}

std::uint16_t Line::getArrowLineWeight() const
{
    const arrowInfo* arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getLineWeight() : arrowInfo::kDefaultLineWeight;
}

void Line::setArrowLineWeight(std::uint16_t weight)
{
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->setLineWeight(weight);
}

std::uint16_t Line::getArrowLineWeightDefault(basePlan*) const
{
    return arrowInfo::kDefaultLineWeight;
}

bool Line::getSpecialUseArrow() const
{
    const arrowInfo* arrow = getArrowDataPtr();
    return arrow != nullptr && arrow->getSpecialUseArrow();
}

void Line::setSpecialUseArrow(bool special)
{
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->setSpecialUseArrow(special);
}

const RelativeReference& Line::getHeadReference() const
{
    const arrowInfo* arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getHeadReference() : ArrowInterface::getHeadReference();
}

const RelativeReference& Line::getTailReference() const
{
    const arrowInfo* arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getTailReference() : ArrowInterface::getTailReference();
}

void Line::setHeadReference(const RelativeReference& reference)
{
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->getHeadReference().assignAndUpdate(reference);
}

void Line::setTailReference(const RelativeReference& reference)
{
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->getTailReference().assignAndUpdate(reference);
}

// ---- Stream

std::uint8_t Line::packMarksP() const
{
    return static_cast<std::uint8_t>(cad_line_detail::marksToByteP(lineMarks) |
                                     cad_line_detail::bitIf(getArrowBothEnds(), 0x80));
}

std::uint8_t Line::packMarksQ() const
{
    using cad_line_detail::bitIf;
    return static_cast<std::uint8_t>(bitIf((lineMarks2 & kEdgeMark1) != 0, 0x01) |
                                     bitIf((lineMarks2 & kEdgeMark2) != 0, 0x02) |
                                     bitIf(hasLineMark(kZeroLengthBreak), 0x04));
}

baseIOStream& Line::write(baseIOStream& stream)
{
    CADObject::write(stream);
    pv.write(stream);
    stream << joistSpacing << joistDepth << packMarksP() << packMarksQ();
    return stream;
}

baseIOStream& Line::read(baseIOStream& stream)
{
    using namespace cad_line_detail;
    const int version = stream.getVersion();
    CADObject::read(stream);
    if (version >= kSegmentAfterHeadVersion)
        pv.read(stream);
    if (version < kOwnerPointerBelow) {
        std::int32_t ownerPointer = 0;
        stream >> ownerPointer;
        old_hadPolyPtr = ownerPointer != 0;
    }
    if (version < kLegacyFilletBelow)
        stream >> legacyFilletSize;
    if (version < kSkippedByteBelow)
        stream.skip(1);
    if (version >= kJoistValuesVersion)
        stream >> joistSpacing >> joistDepth;
    else
        initln();
    readMarks(stream);
    repairLegacyValues(version);
    if (version >= kOwnerPointerBelow && version < kEdgeRecordInLineEnd)
        readLegacyLineRecord(stream);
    if (version < kGableLayerBelow && getRawLayerIndex() == LayerID(kGableRoofLayer))
        setFlagA(kGableRoofLine, true);
    return stream;
}

void Line::readMarks(baseIOStream& stream)
{
    using namespace cad_line_detail;
    const int version = stream.getVersion();
    if (version < kMarkByteVersion) {
        lineMarks = static_cast<std::uint8_t>((lineMarks & kZeroLengthBreak) | bitIf(oldBit(3), kInvisible) |
                                              bitIf(oldBit(4), kKeepShort) | bitIf(oldBit(5), kCeilingJoist) |
                                              bitIf(oldBit(16), kNoCombine) | bitIf(oldBit(17), 0x20));
    } else {
        std::uint8_t packed = 0;
        stream >> packed;
        lineMarks = static_cast<std::uint8_t>((lineMarks & kZeroLengthBreak) | byteToMarksP(packed));
        if (version >= kArrowBothEndsVersion)
            setArrowBothEnds((packed & 0x80) != 0);
    }
    if (version < kEdgeMarksVersion) {
        const bool keepPlace = hasFlagA(kKeepPlaceOnOffset);
        lineMarks2 = static_cast<std::uint8_t>((lineMarks2 & kArrowBothEnds) | bitIf(keepPlace, kEdgeMark1) |
                                               bitIf(keepPlace, kEdgeMark2));
        setLineMark(kZeroLengthBreak, false);
        return;
    }
    std::uint8_t packed = 0;
    stream >> packed;
    lineMarks2 = static_cast<std::uint8_t>((lineMarks2 & kArrowBothEnds) | ((packed & 0x03) << 1));
    setLineMark(kZeroLengthBreak, version >= kZeroLengthBreakVersion && (packed & 0x04) != 0);
}

void Line::repairLegacyValues(int version)
{
    using namespace cad_line_detail;
    if (version < kArrowBothEndsVersion && hasFlagA(kArrow)) {
        setArrowBothEnds(getShowLength());
        setShowLength(false);
        setShowAngle(false);
    }
    if (version < kLegacyArrowBelow && hasFlagA(kArrow)) {
        setAsArrow(nullptr);
        ColorInfo fill;
        fill.setColorByIndex(joistSpacing & 0xFF, false);
        getArrowData().setFillColor(fill);
        getArrowData().setArrowType(static_cast<std::int16_t>((joistSpacing >> 8) & 0xFF));
        getArrowData().setArrowSize(joistDepth);
    }
    if (which() != kLineType)
        return;
    if (version < kLongLengthFixBelow && pv.vec.getVectorLength() > kLongestLegacyLength)
        pv.vec.setlength(kDefaultJoistValue);
    if (hasFlagA(kJoistDirectionLine) &&
        (version < kJoistDefaultsBelow || joistSpacing < 1 || joistDepth < 1)) {
        joistSpacing = kDefaultJoistValue;
        joistDepth = kDefaultJoistValue;
    }
}
