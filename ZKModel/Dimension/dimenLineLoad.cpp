// Locating the candidate marks of a dimension line: the objects of its plan that the finder takes, and in
// elevation views the objects of every floor, with the candidates the view hides dropped.

#include <algorithm>
#include <cmath>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Dimension/DimensionBitIndex.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Dimension/FindObjectsToDimension.h"
#include "ZKModel/Dimension/HiddenMarksVisitor.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/ChildObject.h"
#include "ZKModel/Interfaces/DocumentDimensionDLLInterface.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Shape/Surface.h"

namespace dimen_line_load_detail {

constexpr double kAxisTolerance = 0.0001;
// Half the side of the device square searched for faces around a candidate.
constexpr double kFaceSearchHalfSide = 1.5;
constexpr int kFirstElevationSceneKind = 4;
constexpr int kLastElevationSceneKind = 6;

dimenLine::LocateClock& installedClock()
{
    static dimenLine::LocateClock clock;
    return clock;
}

std::function<double()> startClock()
{
    if (const dimenLine::LocateClock& clock = installedClock())
        return clock();
    return [timer = HighResolutionTimer()] { return timer.getElapsedTime(); };
}

bool anyBit(const std::bitset<32>& bits, int first, int last)
{
    for (int bit = first; bit <= last; ++bit)
        if (bits.test(static_cast<std::size_t>(bit)))
            return true;
    return false;
}

int sceneKindOf(const TrelmView& view)
{
    const TrelmViewDLLInterface* services = TrelmViewDLLInterface::viewServices(view);
    return services != nullptr ? services->getViewSceneKind() : 0;
}

// The floor plans of the document of the view's plan.
void forEachFloorOf(const TrelmView& view, const std::function<void(basePlan&)>& function)
{
    basePlan* plan = view.getBasePlanPtr();
    auto* document = plan != nullptr && plan->isManaged()
                         ? dynamic_cast<DocumentDimensionDLLInterface*>(&plan->getManager())
                         : nullptr;
    if (document != nullptr)
        document->forEachFloorPlan(function);
}

// Whether the face is the candidate's object or one of that object's children.
bool isObjectOrChild(FaceObject* face, lobject* object)
{
    auto* faceObject = dynamic_cast<lobject*>(face);
    if (faceObject == nullptr || object == nullptr)
        return false;
    if (faceObject == object)
        return true;
    auto* child = dynamic_cast<ChildObject*>(object);
    if (child == nullptr)
        return false;
    std::vector<ChildObject*> children;
    child->getChildObjects(children);
    return std::any_of(children.begin(), children.end(),
                       [faceObject](ChildObject* c) { return dynamic_cast<lobject*>(c) == faceObject; });
}

} // namespace dimen_line_load_detail

void dimenLine::installLocateClock(LocateClock clock)
{
    dimen_line_load_detail::installedClock() = std::move(clock);
}

void dimenLine::loadDimension(TrelmView& view, std::bitset<32> locate, dimensionType kind)
{
    MarkAnswers answers;
    loadDimension(view, locate, kind, nullptr, false, answers);
}

void dimenLine::loadDimension(TrelmView& view, std::bitset<32> locate, dimensionType kind,
                              const FaceFinder* faceFinder, bool reuse, MarkAnswers& answers)
{
    dMark.clear();
    markTemp.clear();
    if (kind == kUnlisted)
        locate &= std::bitset<32>((1U << 9) | (1U << 10) | (1U << 11));
    const DimensionDefaultsLookup::LocateOverride ownBits(getReferencedDimensionDefault(),
                                                          static_cast<std::uint32_t>(locate.to_ulong()));
    if (view.is3DView())
        loadInElevation(view, locate, faceFinder, reuse, answers);
    if (getBasePlanPtr() != nullptr)
        loadPlanObjectPoints(view);
}

void dimenLine::loadPlanObjectPoints(TrelmView& view)
{
    const std::function<double()> elapsed = dimen_line_load_detail::startClock();
    std::vector<lobject*> objects;
    getBasePlanPtr()->getAllObjects(objects);
    const FindObjectsToDimension finder(view, *this);
    std::vector<DimensionableInterface*> dimensionables;
    for (lobject* object : objects)
        if (DimensionableInterface* dimensionable = finder(object))
            dimensionables.push_back(dimensionable);
    bool pruned = false;
    for (DimensionableInterface* dimensionable : dimensionables) {
        if (pruned && elapsed() > kLocateSeconds && markTemp.size() > kCandidatesKeptAfterTimeout)
            break;
        dimensionable->loadPoints(*this, view);
        if (markTemp.size() > kCandidateLimit) {
            pruneExcessMarks(*this, markTemp);
            setDimenLimit(std::fabs(getViewParametricPVector().distanceToSide(markTemp.back()->getLocation())));
            pruned = true;
        }
    }
}

void dimenLine::loadInElevation(TrelmView& view, const std::bitset<32>& locate, const FaceFinder* faceFinder,
                                bool reuse, MarkAnswers& answers)
{
    namespace detail = dimen_line_load_detail;
    const int sceneKind = detail::sceneKindOf(view);
    if (sceneKind == 0) {
        error::MessagingSystem::control().notifyAssert(__FILE__, __LINE__, -1, "view.getViewScene()");
        return;
    }
    if (sceneKind < detail::kFirstElevationSceneKind || sceneKind > detail::kLastElevationSceneKind)
        return;
    moveOntoSceneLine(view);
    orientInElevation();
    if (isElevationDimension()) {
        loadWallPoints(view);
        if (detail::anyBit(locate, kLocateOpeningsFirst, kLocateOpeningsLast))
            loadFloorGroupPoints(view, static_cast<int>(PlanDLLInterface::DimensionGroup::kOpenings));
        if (detail::anyBit(locate, kLocateCabinetsFirst, kLocateCabinetsLast))
            loadCabinetPoints(view);
        if (locate.test(kLocateElectrical))
            loadFloorGroupPoints(view, static_cast<int>(PlanDLLInterface::DimensionGroup::kElectrical));
    }
    if (detail::anyBit(locate, kLocateCadObjectsFirst, kLocateCallouts) || locate.test(kLocateFraming))
        loadCADObjectPoints(view);
    loadRoomPoints(view);
    if (mType != kTemporary && faceFinder != nullptr)
        removeHiddenCandidates(view, *faceFinder, reuse, answers);
}

void dimenLine::orientInElevation()
{
    namespace detail = dimen_line_load_detail;
    const vector direction = getvector();
    if (isParallelTo(vector(1.0, 0.0), detail::kAxisTolerance)) {
        mType = mType == kTemporary ? kTemporaryHorizontal : mType == kCenterline ? kCenterlineHorizontal
                                                                                  : kElevationHorizontal;
        if (direction.getDX() < 0.0)
            reverseObject();
    } else if (isParallelTo(vector(0.0, 1.0), detail::kAxisTolerance)) {
        mType = mType == kTemporary ? kTemporaryVertical : mType == kCenterline ? kCenterlineVertical
                                                                                : kElevationVertical;
        if (direction.getDY() < 0.0)
            reverseObject();
    }
}

void dimenLine::loadFloorGroupPoints(TrelmView& view, int group)
{
    dimen_line_load_detail::forEachFloorOf(view, [&](basePlan& floor) {
        const auto* floorPlan = dynamic_cast<const PlanDLLInterface*>(&floor);
        if (floorPlan == nullptr)
            return;
        for (lobject* object :
             floorPlan->getDimensionGroupObjects(static_cast<PlanDLLInterface::DimensionGroup>(group)))
            if (auto* dimensionable = dynamic_cast<DimensionableInterface*>(object))
                dimensionable->loadPoints(*this, view);
    });
}

void dimenLine::loadWallPoints(TrelmView& view)
{
    loadFloorGroupPoints(view, static_cast<int>(PlanDLLInterface::DimensionGroup::kWalls));
}

void dimenLine::loadCabinetPoints(TrelmView& view)
{
    loadFloorGroupPoints(view, static_cast<int>(PlanDLLInterface::DimensionGroup::kCabinets));
}

void dimenLine::loadRoomPoints(TrelmView& view)
{
    loadFloorGroupPoints(view, static_cast<int>(PlanDLLInterface::DimensionGroup::kRooms));
}

void dimenLine::loadCADObjectPoints(TrelmView& view)
{
    basePlan* plan = getBasePlanPtr();
    if (plan == nullptr)
        return;
    std::vector<lobject*> objects;
    plan->getAllObjects(objects);
    for (lobject* object : objects) {
        const auto* cad = dynamic_cast<const CADObject*>(object);
        auto* dimensionable = dynamic_cast<DimensionableInterface*>(object);
        if (cad != nullptr && dimensionable != nullptr && cad->has3D() &&
            TrelmViewDLLInterface::viewShowsObject(view, object))
            dimensionable->loadPoints(*this, view);
    }
}

void dimenLine::moveOntoSceneLine(TrelmView& view)
{
    const TrelmViewDLLInterface* services = TrelmViewDLLInterface::viewServices(view);
    const std::optional<pvector> reference =
        services != nullptr && services->getViewSceneKind() != 0 ? services->getSceneReferenceLine() : std::nullopt;
    if (!reference)
        return;
    const location start = Surface().toParametric(line.getLocation3());
    const vector shift = reference->unitVector() * -reference->distAlong(0, start);
    move3(Vector3(shift.getDX(), shift.getDY(), 0.0));
}

bool dimenLine::objectShowsMark(FaceObject* face, const DimenMarkInfo& info, TrelmView& view)
{
    const int sceneKind = dimen_line_load_detail::sceneKindOf(view);
    auto* object = dynamic_cast<lobject*>(face);
    if (face == nullptr || sceneKind == 0 || object == nullptr)
        return false;
    HiddenMarksVisitor visitor(info.getMarkedObject(), devTrans3(view.getViewConv()), sceneKind == 4);
    object->accept(visitor);
    return visitor.confirmed;
}

void dimenLine::removeHiddenCandidates(TrelmView& view, const FaceFinder& faceFinder, bool reuse,
                                       MarkAnswers& answers)
{
    namespace detail = dimen_line_load_detail;
    const Surface& plane = getSurface();
    std::optional<location> previousPoint;
    std::set<FaceObject*> faces;
    const auto shows = [&](const DimenMarkInfo& candidate) {
        const Location3 device = view.getViewConv().toDev(plane.fromParametric(candidate.getLocation()));
        const location point = device.tolocation();
        if (!previousPoint || !(point == *previousPoint)) {
            const double h = detail::kFaceSearchHalfSide;
            faces = faceFinder(tRect<double>{point.pGetx() - h, point.pGety() - h, point.pGetx() + h, point.pGety() + h});
            previousPoint = point;
        }
        return std::any_of(faces.begin(), faces.end(), [&](FaceObject* face) {
            return detail::isObjectOrChild(face, candidate.getMarkedObject()) ||
                   objectShowsMark(face, candidate, view);
        });
    };
    std::erase_if(markTemp, [&](const std::unique_ptr<DimenMarkInfo>& candidate) {
        if (reuse) {
            const auto earlier = std::find_if(answers.begin(), answers.end(), [&](const auto& answer) {
                return sameMarkPoint(answer.first, *candidate);
            });
            if (earlier != answers.end())
                return !earlier->second;
        }
        const bool shown = shows(*candidate);
        if (reuse)
            answers.emplace_back(*candidate, shown);
        return !shown;
    });
}
