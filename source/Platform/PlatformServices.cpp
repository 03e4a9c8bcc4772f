#include "source/Platform/PlatformServices.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "ZKCommon/DrawingContext/HighlightDrawing.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Utility/ProxySmartID.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallHigh.h"
#include "source/Platform/PlanPlatforms.h"
#include "source/Platform/Platform.h"
#include "source/Platform/PlatformFloorPlan.h"

namespace platform_services {

constexpr const char* kSourcePath = "source/Platform/PlatformServices.cpp";
// Areas of candidate platforms are compared starting from this value.
constexpr double kLargestArea = 2e8;
// Lines of interest under a platform: line marks.
constexpr std::uint8_t kPlatformLineMark = 0x04;
constexpr std::uint8_t kFoundationLineMark = 0x10;

void reportAssertion(int line, const char* text)
{
    error::MessagingSystem::control().notifyAssert(kSourcePath, line, -1, text);
}

// The thickness of a room's structure; the default when the room or its structure is missing.
double structureThickness(const PlatformDLLInterface* structure, double fallback)
{
    return structure != nullptr ? structure->getThickness() : fallback;
}

double floorStructureThickness(const RoomDLLInterface* room, double fallback)
{
    return structureThickness(room != nullptr ? room->getFloorStructure() : nullptr, fallback);
}

double ceilingHeightOf(const RoomDLLInterface* room)
{
    return room != nullptr ? room->getCeilingHeight() : 0.0;
}

void setFloorLevel(PlatformFloorPlan& floor, double level)
{
    if (RoomDLLInterface* room = floor.getDefaultRoom())
        room->setFloorLevel(level);
}

double floorLevelOf(const PlatformFloorPlan& floor)
{
    const RoomDLLInterface* room = floor.getDefaultRoom();
    return room != nullptr ? room->getFloorElevation() : 0.0;
}

void shiftRoomsOf(PlatformFloorPlan& floor, double shift)
{
    for (RoomDLLInterface* room : floor.getAllRooms()) {
        if (room == nullptr)
            continue;
        if (room->isFloorLevelExplicit())
            room->setFloorLevel(room->getFloorElevation() - shift);
        if (room->isCeilingHeightExplicit())
            room->setCeilingHeight(room->getCeilingHeight() - shift);
    }
}

// The plan whose platforms a height query searches, the kind wanted there, and whether it is the attic case.
struct HeightSearch
{
    PlatformFloorPlan* plan = nullptr;
    int kind = 0;
    bool attic = false;
};

HeightSearch heightSearchFor(PlatformFloorPlan& plan, int kind)
{
    const int floor = plan.getPlanFloorNumber();
    if (kind == Platform::kCeilingBelowKind) {
        PlatformFloorPlan* above = plan.getFloorPlanAt(floor + 1);
        if (above == nullptr || above->isAtticFloor())
            return {&plan, Platform::kTopCeilingKind, false};
        return {above, kind, false};
    }
    if (kind == Platform::kFloorKind && plan.isAtticFloor())
        return {plan.getFloorPlanAt(floor - 1), Platform::kTopCeilingKind, true};
    return {&plan, kind, false};
}

// The test points of a line: at most a foot in from either end, then its middle.
std::vector<location> testPointsOf(const Line& line, bool middleOnly)
{
    const pvector& segment = line.getPvector();
    const double length = segment.vec.getVectorLength();
    const double inset = std::min(length / 2.0, static_cast<double>(sm_foot));
    if (middleOnly)
        return {segment.getMidPt()};
    return {segment.locAlong(inset, 0), segment.locAlong(inset, 1), segment.getMidPt()};
}

bool crossesPlatform(const Line& line, const Platform& platform, bool middleOnly)
{
    for (const location& point : testPointsOf(line, middleOnly)) {
        if (!platform.isInPoly(point))
            continue;
        if (!platform.holeContains(line.getPvector().getMidPt()))
            return true;
    }
    return false;
}

std::mutex thinSpotLock;
std::vector<ThinSpot> thinSpots;

} // namespace platform_services

bool updateFloorElevations(PlatformFloors& floors)
{
    using namespace platform_services;
    // Without plan information the structures are not looked at and the default thicknesses hold.
    const bool structures = floors.hasPlanInformation();
    const double thick12 = 12.0 * sm_in;
    const double thick6 = 6.0 * sm_in;
    auto floorThickness = [&](const RoomDLLInterface* room) {
        return structures ? floorStructureThickness(room, thick12) : thick12;
    };
    auto ceilingThickness = [&](const PlatformFloorPlan* below) {
        const RoomDLLInterface* room = below != nullptr ? below->getDefaultRoom() : nullptr;
        return structures ? structureThickness(room != nullptr ? room->getCeilingStructure() : nullptr, thick6)
                          : thick6;
    };
    PlatformFloorPlan* first = floors.getFloorPlanAt(1);
    double top = 0.0;
    if (first != nullptr) {
        setFloorLevel(*first, 0.0);
        top = ceilingHeightOf(first->getDefaultRoom());
    }
    bool missing = false;
    bool aboveMissing = false;
    for (int i = 2; i < floors.getFloorCount(); ++i) {
        PlatformFloorPlan* floor = floors.getFloorPlanAt(i);
        if (floor == nullptr) {
            missing = true;
            continue;
        }
        aboveMissing = aboveMissing || missing;
        const double thickness = floor->isAtticFloor() ? ceilingThickness(floors.getFloorPlanAt(i - 1))
                                                       : floorThickness(floor->getDefaultRoom());
        setFloorLevel(*floor, top + thickness);
        top = floorLevelOf(*floor) + ceilingHeightOf(floor->getDefaultRoom());
    }
    if (PlatformFloorPlan* foundation = floors.getFloorPlanAt(0)) {
        const RoomDLLInterface* firstRoom = first != nullptr ? first->getDefaultRoom() : nullptr;
        const bool touching = structures && firstRoom != nullptr && firstRoom->roomOption7();
        const double thickness = touching ? 0.0 : floorThickness(firstRoom);
        setFloorLevel(*foundation, -ceilingHeightOf(foundation->getDefaultRoom()) - thickness);
    }
    return aboveMissing;
}

void shiftRoomHeights(PlatformFloors& floors, int firstFloor, double shift, double extra)
{
    const int last = firstFloor == 0 ? 0 : floors.getFloorCount() - 1;
    bool processed = false;
    for (int i = firstFloor; i <= last; ++i) {
        PlatformFloorPlan* floor = floors.getFloorPlanAt(i);
        if (floor == nullptr)
            continue;
        if (processed)
            shift += extra;
        platform_services::shiftRoomsOf(*floor, shift);
        processed = true;
    }
}

double platformHeightAt(PlatformFloorPlan& plan, const location& point, int kind, bool skipHidden, int& status)
{
    using namespace platform_services;
    status = 1;
    if (!plan.hasDocument()) {
        reportAssertion(__LINE__, "cMa != NULL");
        return 0.0;
    }
    const HeightSearch search = heightSearchFor(plan, kind);
    if (search.plan == nullptr)
        return 0.0;
    const Platform* best = nullptr;
    double bestArea = kLargestArea;
    for (const auto& platform : search.plan->getPlatforms().getList()) {
        if (platform == nullptr || platform->getPlatformKind() != search.kind || !platform->isInPoly(point))
            continue;
        if (skipHidden && platform->hasNoSurface()) {
            status = 2;
            continue;
        }
        const double area = std::fabs(platform->getArea());
        if (area < bestArea) {
            bestArea = area;
            best = platform.get();
        }
    }
    if (best == nullptr)
        return 0.0;
    status = 0;
    const bool underside = search.kind != Platform::kFloorKind && !search.attic;
    return best->getElevation() - (underside ? best->getThickness() : 0.0);
}

long collectPlatformLines(const Platform& platform, std::vector<Line*>& lines, std::size_t capacity, bool middleOnly)
{
    using namespace platform_services;
    PlatformFloorPlan* plan = platform.getPlatformPlan();
    if (plan == nullptr)
        return 0;
    int floorNumber = platform.getPlatformFloor() - (platform.getPlatformKind() == Platform::kTopCeilingKind ? 0 : 1);
    PlatformFloorPlan* searched = plan->getFloorPlanAt(floorNumber);
    bool foundationLines = false;
    if (searched == nullptr && floorNumber == 0) {
        searched = plan->getFloorPlanAt(1);
        foundationLines = true;
    }
    if (searched == nullptr)
        return 0;
    long added = 0;
    for (lobject* object : searched->getPlanObjects()) {
        auto* line = dynamic_cast<Line*>(object);
        if (line == nullptr || lines.size() >= capacity || line->which() != Line::kLineType ||
            !line->hasLineMark(kPlatformLineMark) || line->hasLineMark(kFoundationLineMark) != foundationLines)
            continue;
        if (crossesPlatform(*line, platform, middleOnly)) {
            lines.push_back(line);
            ++added;
        }
    }
    return added;
}

void removeWallHighsOf(const polyLine& outline, PlatformFloors* floors)
{
    if (floors == nullptr) {
        platform_services::reportAssertion(__LINE__, "docPtr != NULL");
        return;
    }
    for (int i = 0; i < floors->getFloorCount(); ++i) {
        PlatformFloorPlan* floor = floors->getFloorPlanAt(i);
        if (floor == nullptr)
            continue;
        for (WallDLLInterface* wall : floor->getWalls())
            std::erase_if(floor->getWallHeights(*wall),
                          [&outline](const WallHigh& entry) { return entry.getWallHighObject() == &outline; });
    }
}

WallDLLInterface* wallOfEdgeAt(const polyLine& outline, long index)
{
    if (index < 0 || index >= outline.numEdges())
        return nullptr;
    const Line* edge = outline.getEdgePtr(index);
    const auto* record = edge != nullptr ? dynamic_cast<const platEd*>(edge->getUtilPtr()) : nullptr;
    if (record == nullptr)
        return nullptr;
    return dynamic_cast<WallDLLInterface*>(ProxySmartID::resolve(record->getWall()));
}

void addPlatformFacesTo(PlatformFloorPlan& plan, Build3D& builder)
{
    for (const auto& platform : plan.getPlatforms().getList())
        if (platform != nullptr)
            platform->make3DFaces(builder);
}

void addThinSpot(long count, const location* points)
{
    using namespace platform_services;
    const double radius = ThinSpot::kRadiusInches * sm_in;
    std::lock_guard<std::mutex> guard(thinSpotLock);
    for (long i = 0; i < count; ++i) {
        const location& p = points[i];
        const bool near = std::any_of(thinSpots.begin(), thinSpots.end(), [&](const ThinSpot& spot) {
            return p.DistToLoc(location(spot.x, spot.y)) < radius;
        });
        if (!near)
            thinSpots.push_back({p.pGetx(), p.pGety(), static_cast<std::int16_t>(sm_inch * ThinSpot::kRadiusInches)});
    }
}

void drawThinSpots(drawingContext& dc)
{
    for (const ThinSpot& spot : getThinSpots())
        highlight::genShowCircle(dc, location(spot.x, spot.y), spot.radius * sm_frac);
}

const std::vector<ThinSpot>& getThinSpots()
{
    return platform_services::thinSpots;
}

void clearThinSpots()
{
    std::lock_guard<std::mutex> guard(platform_services::thinSpotLock);
    platform_services::thinSpots.clear();
}
