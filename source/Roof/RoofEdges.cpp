// The edges of a roof plane: finding them by number, their roof edge records and the fields kept there, the
// tags that match them with the edges of other outlines, and the clean-up of degenerate edges.

#include <algorithm>
#include <stdexcept>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "source/Roof/Roof.h"
#include "source/Roof/RoofEd.h"
#include "source/Roof/curveRoofEdge.h"

namespace roof_edges {

constexpr const char* kRoofSource = "Roof";
constexpr int kEdgeRangeLine = 3461;
constexpr int kRecordAssertionLine = 204;
constexpr int kBuilderEdgeLine = 3247;
constexpr int kMissingNeighbourLine = 768;
constexpr int kArcEdgeLine = 773;
constexpr int kArcNeighbourLine = 774;
constexpr double kSameAngle = 0.0001;
// Matched edges of a copy may have turned by up to this sine and still stand for the edge.
constexpr double kMatchedAngle = 0.7;
constexpr double kMatchOverlap = 0.9;
constexpr double kMatchedOverlap = 0.2;
constexpr double kCollinearLength = 2.220446049250313e-12;
constexpr double kNotSetSkew = 127.0;
constexpr int kCurvedSlot = 1;

void assertion(int line, const char* expression)
{
    error::assertionFailed(kRoofSource, line, expression);
}

double edgeProximity()
{
    return 0.01 * sm_in;
}

roofEd* recordOf(const Line* edge)
{
    return edge != nullptr ? dynamic_cast<roofEd*>(edge->getUtilPtr()) : nullptr;
}

bool isCircularArc(const Line& edge)
{
    return edge.which() == Line::kArcType;
}

const curveRoofEdge* curvedEdgeOf(const Line* edge)
{
    const roofEd* const record = recordOf(edge);
    return record != nullptr ? record->getCurvedEdge(kCurvedSlot).get() : nullptr;
}

// Removing a zero-length edge joins its neighbours, which must both be there and be straight.
void checkCanRemove(const Line& zeroEdge)
{
    const Line* const before = zeroEdge.next(0);
    const Line* const after = zeroEdge.next(1);
    if (after == nullptr || after == &zeroEdge)
        return;
    if (before == nullptr)
        NullPointerRaiser::Throw("pline", __FILE__, kMissingNeighbourLine);
    if (isCircularArc(*after))
        StdRaiser<std::runtime_error>::Throw("!cline->isCircularArc()", kRoofSource, kArcEdgeLine);
    if (isCircularArc(*before))
        StdRaiser<std::runtime_error>::Throw("!pline->isCircularArc()", kRoofSource, kArcNeighbourLine);
}

} // namespace roof_edges

// ---- Edges and their records

Roof* Roof::getCurveCopyFor() const
{
    const Roof& outer = getOuterPlane();
    return outer.mCurveCopies != nullptr ? (*outer.mCurveCopies)[roof_edges::kCurvedSlot].get() : nullptr;
}

void Roof::setCurveCopy(int index, const std::shared_ptr<Roof>& copy)
{
    if (mCurveCopies == nullptr)
        mCurveCopies = std::make_shared<std::array<std::shared_ptr<Roof>, 4>>();
    if (copy != nullptr)
        copy->mIsCurveCopy = true;
    mCurveCopies->at(static_cast<std::size_t>(index)) = copy;
}

Line* Roof::getEdge(long edNo, bool takeLast) const
{
    if (edNo < 0 || edNo >= numEdges()) {
        roof_edges::assertion(roof_edges::kEdgeRangeLine, "edNo >= 0 && edNo < numEdges()");
        return nullptr;
    }
    const Roof* const copy = getCurveCopyFor();
    if (copy == nullptr)
        return getEdgePtr(edNo);
    const polyLine* const searched = isOuterPlane() ? copy : copy->getMatchingHole(*this);
    if (searched == nullptr)
        return nullptr;
    Line* found = nullptr;
    for (Line* edge : searched->occupiedEdges()) {
        if (edge->getEdgeTag() != edNo)
            continue;
        found = edge;
        if (!takeLast)
            break;
    }
    return found;
}

roofEd* Roof::getRoofEd(long edNo) const
{
    Line* const cline = getEdgePtr(edNo);
    if (cline == nullptr || cline->getUtilPtr() == nullptr) {
        roof_edges::assertion(roof_edges::kRecordAssertionLine, "cline != NULL && cline->getUtilPtr() != NULL");
        return nullptr;
    }
    return cline->getRoofEd();
}

pvector Roof::getEdgeLine(long edNo) const
{
    return getLineAt(edNo)->getPvector();
}

std::shared_ptr<curveRoofEdge> Roof::getCurvedEdge(long edNo, int slot) const
{
    const roofEd* const record = roof_edges::recordOf(getEdgePtr(edNo));
    if (record == nullptr || slot < 0 || slot >= roofEd::kCurvedEdgeSlots)
        return nullptr;
    return record->getCurvedEdge(slot);
}

bool Roof::hasCurvedEdges() const
{
    std::vector<const polyLine*> outlines{this};
    for (Roof* hole : getHolePlanes())
        outlines.push_back(hole);
    return std::any_of(outlines.begin(), outlines.end(), [](const polyLine* outline) {
        const std::vector<Line*> edges = outline->occupiedEdges();
        return std::any_of(edges.begin(), edges.end(),
                           [](const Line* edge) { return roof_edges::curvedEdgeOf(edge) != nullptr; });
    });
}

// At an end where the neighbour carries a curved edge, the curve's trimmed end stands for the corner.
bool Roof::isEdgeShorterThan(long edNo, double length) const
{
    const Line* const edge = getEdgePtr(edNo);
    if (edge == nullptr)
        return false;
    std::array<location, 2> ends{edge->getLoc(0), edge->getLoc(1)};
    for (short end = 0; end < 2; ++end) {
        if (const curveRoofEdge* const curve = roof_edges::curvedEdgeOf(edge->next(end)))
            ends[end] = curve->getEndPoint(static_cast<short>(1 - end));
    }
    return ends[0].DistToLoc(ends[1]) < length;
}

int Roof::isShortCrossEdge(const Line& edge) const
{
    const bool shortEdge = edge.chordLength() < roof_edges::edgeProximity();
    const bool alongBaseline = edge.getPvector().vec.sameAngleAs(getBaseline().vec, roof_edges::kSameAngle);
    return shortEdge && !alongBaseline ? 1 : 0;
}

void Roof::addRoofEds()
{
    for (Line* edge : occupiedEdges()) {
        if (edge->getUtilPtr() == nullptr)
            edge->setUtilPtr(new roofEd());
    }
}

// A record of another kind gives way to a new roof edge record.
void Roof::ensureRoofEd(Line* edge)
{
    if (edge == nullptr || edge->getUtilityType() == kRoofEdge)
        return;
    edge->setUtilPtr(new roofEd());
}

// ---- Tags

void Roof::numberEdges()
{
    std::vector<polyLine*> outlines{this};
    for (Roof* hole : getHolePlanes())
        outlines.push_back(hole);
    for (polyLine* outline : outlines) {
        for (Line* edge : outline->occupiedEdges())
            edge->setEdgeTag(static_cast<std::int16_t>(edge->getSequence()));
    }
}

void Roof::matchEdgesTo(Roof& other) const
{
    const std::vector<Line*> ownEdges = occupiedEdges();
    for (Line* edge : other.occupiedEdges()) {
        edge->setEdgeTag(-1);
        const pvector& segment = edge->getPvector();
        const auto match = std::find_if(ownEdges.begin(), ownEdges.end(), [&](const Line* own) {
            return own->getPvector().vec.sameAngleAs(segment.vec, roof_edges::kSameAngle) &&
                   std::fabs(own->getPvector().distanceToSide(segment.getMidPt())) <= roof_edges::edgeProximity() &&
                   own->overlapLength(*edge) > roof_edges::kMatchOverlap * edge->chordLength();
        });
        if (match != ownEdges.end())
            edge->setEdgeTag(static_cast<std::int16_t>((*match)->getSequence()));
    }
}

int Roof::getMatchedEdgeNumber(const Line& edge) const
{
    const long tag = edge.getEdgeTag();
    const Line* const own = tag >= 0 ? getEdgePtr(tag) : nullptr;
    if (own == nullptr || !own->getPvector().vec.sameAngleAs(edge.getPvector().vec, roof_edges::kMatchedAngle))
        return -1;
    return own->overlapLength(edge) > roof_edges::kMatchedOverlap * edge.chordLength() ? static_cast<int>(tag)
                                                                                       : -1;
}

void Roof::matchSoffitEdges() const
{
    for (Roof* plane : soffitPolyline) {
        if (plane != nullptr)
            matchEdgesTo(*plane);
    }
}

// ---- Clean-up

// The preconditions are checked for every edge to be removed before anything changes, so that a failure
// leaves the outline as it was.
bool Roof::removeZeroLengthEdges()
{
    const auto isRemovable = [](const Line* edge) {
        return edge->chordLength() == 0.0 && !edge->hasLineMark(Line::kZeroLengthBreak);
    };
    for (const Line* edge : occupiedEdges()) {
        if (isRemovable(edge))
            roof_edges::checkCanRemove(*edge);
    }
    bool changed = false;
    for (long i = 0; i < numEdges();) {
        Line* const edge = getEdgePtr(i);
        if (!isRemovable(edge)) {
            ++i;
            continue;
        }
        pRemComp(edge);
        delete edge;
        changed = true;
        if (i >= numEdges())
            break;
        Line* const following = getEdgePtr(i);
        Line* const previous = following->next(0);
        if (previous == following)
            break;
        if (previous == nullptr ||
            !previous->getPvector().vec.parallelTo(following->getPvector().vec, roof_edges::kSameAngle))
            continue;
        if (Line* const merged = Line::combineLines(previous, following))
            merged->setKeepShort(false);
    }
    return changed;
}

bool Roof::cleanupOutline()
{
    const bool removed = removeZeroLengthEdges();
    const bool combined = combineCollinear(roof_edges::kCollinearLength, roof_edges::kSameAngle, 0.0);
    if (removed || combined)
        mPendingRebuild = true;
    return combined;
}

void Roof::insertZeroLengthEdgeAt(Line& edge, short end)
{
    auto* const owner = dynamic_cast<Roof*>(edge.getPolyLinePtr());
    const Line* const neighbour = edge.next(end);
    const Line* const otherNeighbour = edge.next(static_cast<short>(1 - end));
    if (owner == nullptr || neighbour == nullptr || otherNeighbour == nullptr)
        return;
    Line* const zeroEdge = neighbour->makeCopyLine();
    const vector direction = otherNeighbour->getPvector().vec.unitVector();
    zeroEdge->setPvector(pvector(edge.getLoc(end), vector(-direction.vGetx(), -direction.vGety(), 0.0)));
    zeroEdge->setKeepShort(true);
    zeroEdge->setLineMarks2(static_cast<std::uint8_t>(zeroEdge->getLineMarks2() | Line::kEdgeMark1));
    owner->pAddNo(zeroEdge, edge.getSequence() + (end == 1 ? 1 : 0));
}

void Roof::setEdgeFrom3D(long edNo, const RoofBuilderEdge& record)
{
    Line* const cline = getEdgePtr(edNo);
    if (cline == nullptr) {
        roof_edges::assertion(roof_edges::kBuilderEdgeLine, "cline != NULL");
        return;
    }
    const Location3 start = record.segment.getLoc(0);
    const Location3 end = record.segment.getLoc(1);
    cline->setPvector(pvector(location(start.getX(), start.getY()), location(end.getX(), end.getY())));
    roofEd* const data = getRoofEd(edNo);
    if (data == nullptr)
        return;
    data->mAdjacentNumber = record.adjacentNumber;
    data->setUtilityValue(0);
    data->mFasciaEdge = record.fasciaEdge;
    data->mJoined = record.joined;
    data->mOutlineExtension = record.outlineExtension / 256.0;
    for (int end = 0; end < 2; ++end)
        data->mEndSkews[end] = record.endSkews[end] == roof_edges::kNotSetSkew ? roofEd::kNotSet : record.endSkews[end];
}

// ---- Fields of the edge records

bool Roof::edgeFlag(long edNo, std::uint8_t roofEd::*flag) const
{
    const roofEd* const record = getRoofEd(edNo);
    return record != nullptr && record->*flag != 0;
}

roofEd* Roof::setEdgeFlag(long edNo, std::uint8_t roofEd::*flag, bool on)
{
    roofEd* const record = getRoofEd(edNo);
    if (record != nullptr)
        record->*flag = on ? 1 : 0;
    return record;
}

bool Roof::getFasciaEdge(long edNo) const { return edgeFlag(edNo, &roofEd::mFasciaEdge); }
roofEd* Roof::setFasciaEdge(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mFasciaEdge, on); }
bool Roof::getEaveFascia(long edNo) const { return edgeFlag(edNo, &roofEd::mEaveFascia); }
roofEd* Roof::setEaveFascia(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mEaveFascia, on); }
bool Roof::getJoined(long edNo) const { return edgeFlag(edNo, &roofEd::mJoined); }
roofEd* Roof::setJoined(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mJoined, on); }
bool Roof::getFramed(long edNo) const { return edgeFlag(edNo, &roofEd::mFramed); }
roofEd* Roof::setFramed(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mFramed, on); }
bool Roof::getAgainstWall(long edNo) const { return edgeFlag(edNo, &roofEd::mAgainstWall); }
roofEd* Roof::setAgainstWall(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mAgainstWall, on); }
bool Roof::getFasciaMeetsAtEnd(long edNo) const { return edgeFlag(edNo, &roofEd::mFasciaMeetsAtEnd); }
roofEd* Roof::setFasciaMeetsAtEnd(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mFasciaMeetsAtEnd, on); }
bool Roof::getFasciaMeetsAtStart(long edNo) const { return edgeFlag(edNo, &roofEd::mFasciaMeetsAtStart); }
roofEd* Roof::setFasciaMeetsAtStart(long edNo, bool on)
{
    return setEdgeFlag(edNo, &roofEd::mFasciaMeetsAtStart, on);
}
bool Roof::getButtsPlane(long edNo) const { return edgeFlag(edNo, &roofEd::mButtsPlane); }
roofEd* Roof::setButtsPlane(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mButtsPlane, on); }
roofEd* Roof::setAtticWallEdge(long edNo, bool on) { return setEdgeFlag(edNo, &roofEd::mAtticWallEdge, on); }

roofEd* Roof::setAgainstWall(long edNo)
{
    setFasciaEdge(edNo, false);
    setEaveFascia(edNo, false);
    return setAgainstWall(edNo, true);
}

bool Roof::getEaveTurn(long edNo, bool atEnd) const
{
    return edgeFlag(edNo, atEnd ? &roofEd::mEaveTurnAtEnd : &roofEd::mEaveTurnAtStart);
}

roofEd* Roof::setEaveTurn(long edNo, bool atEnd, bool on)
{
    return setEdgeFlag(edNo, atEnd ? &roofEd::mEaveTurnAtEnd : &roofEd::mEaveTurnAtStart, on);
}

std::int32_t Roof::getAdjacentNumber(long edNo) const
{
    const roofEd* const record = getRoofEd(edNo);
    return record != nullptr ? record->mAdjacentNumber : -1;
}

roofEd* Roof::setAdjacentNumber(long edNo, std::int32_t number)
{
    roofEd* const record = getRoofEd(edNo);
    if (record != nullptr)
        record->mAdjacentNumber = number;
    return record;
}

double Roof::getOutlineExtension(long edNo) const
{
    const roofEd* const record = getRoofEd(edNo);
    return record != nullptr ? record->mOutlineExtension : 0.0;
}

roofEd* Roof::setOutlineExtension(long edNo, double extension)
{
    roofEd* const record = getRoofEd(edNo);
    if (record != nullptr)
        record->mOutlineExtension = extension;
    return record;
}

double Roof::getEndSkew(long edNo, short end) const
{
    const roofEd* const record = getRoofEd(edNo);
    return record != nullptr ? record->mEndSkews.at(end != 0 ? 1 : 0) : 0.0;
}

roofEd* Roof::setEndSkew(long edNo, short end, double skew)
{
    roofEd* const record = getRoofEd(edNo);
    if (record != nullptr)
        record->mEndSkews.at(end != 0 ? 1 : 0) = skew;
    return record;
}

std::shared_ptr<curveRoofEdge>* Roof::getCurvedEdgeSlot(long edNo, int slot) const
{
    roofEd* const record = getRoofEd(edNo);
    return record != nullptr ? record->getCurvedEdgeSlot(slot) : nullptr;
}

void Roof::resetCurvedEdge(long edNo, int slot)
{
    if (edNo >= numEdges())
        return;
    if (roofEd* const record = getRoofEd(edNo))
        record->resetCurvedEdge(slot);
}
