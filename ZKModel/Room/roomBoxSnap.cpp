// Snapping a room box to its neighbours and keeping the drawing order of the room boxes of its picture.

#include "ZKModel/Room/roomBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace room_box_snap_detail {

constexpr std::size_t kMaxBoxes = 100;
constexpr std::size_t kMaxPolylines = 24;
constexpr std::size_t kMaxCandidatesPerEdge = 20;
constexpr std::uint8_t kRoomPolylineKind = 17;
constexpr double kSnapDistanceInches = 12.0;
constexpr double kParallelTolerance = 0.0001;
constexpr double kStairsKeyFactor = 20.0;
constexpr const char* kSourcePath = "ZKModel/Room/RoomBox";
constexpr int kNoPlanLine = 614;
constexpr unsigned int kSquareFeetText = 8040;
constexpr unsigned int kSquareMetresText = 8041;

// An edge of a neighbour that one edge of the box may snap to.
struct Candidate
{
    pvector edge;
    double distance = 0.0; // signed, to the right of the box's edge
    double weight = 0.0;
};

// The room boxes and room polylines of a picture, each list capped at its limit.
struct Neighbours
{
    std::vector<roomBox*> boxes;
    std::vector<long> boxSlots;
    std::vector<const CADObject*> polylines;
};

bool isRoomPolyline(const CADObject& object)
{
    const auto* const special = dynamic_cast<const polyLineS2*>(&object);
    return special != nullptr && special->which() == polyLineS2::kSpecialPolyLineType &&
           special->getPolyType() == kRoomPolylineKind;
}

Neighbours collectNeighbours(const picture& owner)
{
    Neighbours found;
    const picture::CADList& list = owner.getCADList();
    for (long slot = 0; slot < list.getCount() && found.boxes.size() < kMaxBoxes; ++slot) {
        CADObject* const object = list.at(slot);
        if (object == nullptr)
            continue;
        if (auto* const box = dynamic_cast<roomBox*>(object)) {
            found.boxes.push_back(box);
            found.boxSlots.push_back(slot);
        } else if (found.polylines.size() < kMaxPolylines && isRoomPolyline(*object)) {
            found.polylines.push_back(object);
        }
    }
    return found;
}

double boxArea(const roomBox& box)
{
    return box.getLength() * box.getWidth();
}

// Ordinary rooms sort largest first, then entries and halls, then stairs, each by size.
double drawingOrderKey(const roomBox& box)
{
    const double area = boxArea(box);
    switch (box.getBoxType()) {
    case roomBox::kEntryBox:
    case roomBox::kHallBox:
        return area;
    case roomBox::kStairsBox:
    case roomBox::kStairwellBox:
        return kStairsKeyFactor * area;
    default:
        return -area;
    }
}

bool countsTowardsArea(const roomBox& box)
{
    const std::int16_t type = box.getBoxType();
    return type != roomBox::kPorchBox && type != roomBox::kDeckBox && type != roomBox::kGarageBox;
}

double plannedArea(const Neighbours& neighbours)
{
    double area = 0.0;
    for (const roomBox* box : neighbours.boxes)
        if (countsTowardsArea(*box))
            area += boxArea(*box);
    return area;
}

// Takes the boxes out of the picture and puts them back into the same slots, the lowest slot to the lowest
// key.
void resortBoxes(picture& owner, Neighbours& neighbours)
{
    std::vector<roomBox*> sorted = neighbours.boxes;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const roomBox* a, const roomBox* b) { return drawingOrderKey(*a) < drawingOrderKey(*b); });
    for (roomBox* box : neighbours.boxes)
        owner.removeA(box, false);
    std::vector<long> slots = neighbours.boxSlots;
    std::sort(slots.begin(), slots.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        owner.addA(sorted[i], slots[i], false);
    neighbours.boxes = sorted;
    neighbours.boxSlots = slots;
}

void considerCandidate(const pvector& edge, const pvector& other, std::vector<Candidate>& candidates)
{
    const double snapDistance = kSnapDistanceInches * sm_in;
    if (candidates.size() >= kMaxCandidatesPerEdge || !edge.vec.parallelTo(other.vec, kParallelTolerance))
        return;
    const double distance = edge.distanceToSide(other.start);
    if (std::fabs(distance) > snapDistance || edge.overlapLength(other) <= sm_foot)
        return;
    candidates.push_back({other, distance, 1.0 / std::max(std::fabs(distance), sm_in)});
}

std::vector<Candidate> gatherCandidates(const roomBox& self, const pvector& edge, const Neighbours& neighbours)
{
    std::vector<Candidate> candidates;
    for (const roomBox* box : neighbours.boxes) {
        if (box == &self)
            continue;
        for (long i = 0; i < 4; ++i)
            considerCandidate(edge, box->getEdge(i), candidates);
    }
    for (const CADObject* polyline : neighbours.polylines)
        for (long i = 0; i < polyline->numEdges(); ++i)
            considerCandidate(edge, polyline->getSide(i), candidates);
    return candidates;
}

// The candidate of greatest weight (the first of equal ones).
std::optional<Candidate> bestCandidate(const std::vector<Candidate>& candidates)
{
    if (candidates.empty())
        return std::nullopt;
    return *std::max_element(candidates.begin(), candidates.end(),
                             [](const Candidate& a, const Candidate& b) { return a.weight < b.weight; });
}

struct PairSnap
{
    long edgeIndex;
    Candidate candidate;
};

// Of two opposite edges, the one that snaps: the greater weight, the first edge on a tie.
std::optional<PairSnap> choosePairSnap(long first, const std::optional<Candidate>& a, long second,
                                       const std::optional<Candidate>& b)
{
    if (a && (!b || a->weight >= b->weight))
        return PairSnap{first, *a};
    if (b)
        return PairSnap{second, *b};
    return std::nullopt;
}

// Slides the box along the snapped edge so that its corner meets the nearer end of the neighbour's edge.
void slideAlongEdge(roomBox& box, const PairSnap& snap)
{
    const pvector edge = box.getEdge(snap.edgeIndex);
    std::int16_t startEnd = 0;
    std::int16_t endEnd = 0;
    const double fromStart = edge.distAlong2(startEnd, snap.candidate.edge.getLoc(0));
    const double fromEnd = edge.distAlong2(endEnd, snap.candidate.edge.getLoc(1));
    const bool startIsNearer = std::fabs(fromStart) <= std::fabs(fromEnd);
    const double gap = startIsNearer ? fromStart : fromEnd;
    const std::int16_t nearEnd = startIsNearer ? startEnd : endEnd;
    if (std::fabs(gap) < kSnapDistanceInches * sm_in)
        box.move2D(edge.unitVector(nearEnd) * -gap);
}

std::string areaStatusText(double area)
{
    const unsigned int unitText = sm_index != 0 ? kSquareMetresText : kSquareFeetText;
    return sqftString(area / sm_sqfact) + StringUtils::loadString(unitText);
}

bool isFloorPlan(const basePlan* plan)
{
    return plan != nullptr && const_cast<basePlan*>(plan)->getFloorNumber() >= 0;
}

roomBox* findBoxOfType(const picture& owner, std::int16_t boxType)
{
    const picture::CADList& list = owner.getCADList();
    for (long slot = 0; slot < list.getCount(); ++slot)
        if (auto* const box = dynamic_cast<roomBox*>(list.at(slot)); box != nullptr && box->getBoxType() == boxType)
            return box;
    return nullptr;
}

} // namespace room_box_snap_detail

void roomBox::snapToOtherBoxes()
{
    using namespace room_box_snap_detail;
    const bool resized = getWidth() != lastWidth || getLength() != lastLength;
    lastWidth = getWidth();
    lastLength = getLength();
    picture* const owner = getPicture();
    if (owner == nullptr)
        return;

    Neighbours neighbours = collectNeighbours(*owner);
    const double area = plannedArea(neighbours);
    if (resized)
        resortBoxes(*owner, neighbours);

    std::array<std::optional<Candidate>, 4> chosen;
    for (long i = 0; i < 4; ++i)
        chosen[static_cast<std::size_t>(i)] = bestCandidate(gatherCandidates(*this, getEdge(i), neighbours));

    int snappedPairs = 0;
    std::optional<PairSnap> lastSnap;
    for (long first : {0L, 1L}) {
        const std::optional<PairSnap> snap = choosePairSnap(first, chosen[static_cast<std::size_t>(first)],
                                                            first + 2, chosen[static_cast<std::size_t>(first + 2)]);
        if (!snap)
            continue;
        move2D(getEdge(snap->edgeIndex).vec.unitVectRight() * snap->candidate.distance);
        ++snappedPairs;
        lastSnap = snap;
    }
    if (snappedPairs == 1)
        slideAlongEdge(*this, *lastSnap);

    moveStairwellAbove();
    if (roomBoxServices().showStatusText)
        roomBoxServices().showStatusText(areaStatusText(area));
}

void roomBox::moveStairwellAbove() const
{
    using namespace room_box_snap_detail;
    basePlan* const plan = getBasePlanPtr();
    if (!isFloorPlan(plan)) {
        error::MessagingSystem::control().notifyAssert(kSourcePath, kNoPlanLine, -1, "pln != NULL");
        return;
    }
    if (boxType != kStairsBox || plan->getFloorNumber() != 1 || !roomBoxServices().findFloorPlan)
        return;
    basePlan* const upper = roomBoxServices().findFloorPlan(*plan, 2);
    picture* const upperPicture = upper != nullptr ? upper->getPicture() : nullptr;
    roomBox* const stairwell = upperPicture != nullptr ? findBoxOfType(*upperPicture, kStairwellBox) : nullptr;
    if (stairwell == nullptr)
        return;
    stairwell->setAxis(getObjectPVector());
    stairwell->setWidth(getWidth());
    stairwell->invalidateObject();
}
