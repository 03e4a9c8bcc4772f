#include "source/Platform/Platform.h"

#include <algorithm>
#include <numeric>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "source/Platform/PlatformFloorPlan.h"

namespace platform_object {

constexpr const char* kSourcePath = "source/Platform/Platform.cpp";

constexpr int kDeckRoomType = 4;
constexpr std::int32_t kLayerType7 = 7;

void reportAssertion(int line, const char* text)
{
    error::MessagingSystem::control().notifyAssert(kSourcePath, line, -1, text);
}

// The platform of a chain link; reported when the link is another kind of polyline.
Platform* chainPlatform(polyLine* link, int line)
{
    if (link == nullptr)
        return nullptr;
    auto* platform = dynamic_cast<Platform*>(link);
    if (platform == nullptr)
        reportAssertion(line, "temp != NULL");
    return platform;
}

bool isStructural(const PlatformLayer& layer)
{
    return layer.getMaterialKind() == PlatformLayer::kStructuralMaterialKind;
}

} // namespace platform_object

Platform::Platform()
{
    closePoly(true);
}

Platform::Platform(const polyLine& outline) : polyLine(outline, true, true)
{
    closePoly(true);
    for (Line* edge : getLines()) {
        if (edge == nullptr || edge->getUtilityType() == kPlatformEdge)
            continue;
        makeLineConsistent(edge);
        edge->setPicture(nullptr, true);
    }
}

Platform::Platform(const Platform& other, bool copyContained, bool copyLines)
    : polyLine(other, false, copyLines), FaceObject(other), PlatformDLLInterface(other), elevation(other.elevation),
      layers(other.layers), referencePoint(other.referencePoint), platformFloor(other.platformFloor),
      platformKind(other.platformKind), flags(other.flags), rooms(other.rooms),
      sourceSequence(other.sourceSequence), framingDirection(other.framingDirection),
      platformPlan(other.platformPlan)
{
    if (copyContained && other.isNotContained())
        copyContainedPlatforms(other);
    closePoly(true);
    renumberLayers();
}

Platform::~Platform() = default;

void Platform::copyContainedPlatforms(const Platform& other)
{
    polyLine* previous = this;
    for (Platform* hole = other.getNext(); hole != nullptr; hole = hole->getNext()) {
        auto* copy = new Platform(*hole, true, true);
        previous->setContained(copy);
        copy->setContainer(*this);
        previous = copy;
    }
}

bool Platform::operator==(const Platform& other) const
{
    return polyLine::operator==(other) && elevation == other.elevation && layers == other.layers &&
           referencePoint == other.referencePoint && platformFloor == other.platformFloor &&
           platformKind == other.platformKind && flags == other.flags &&
           std::equal(rooms.begin(), rooms.end(), other.rooms.begin(), other.rooms.end(),
                      [](const SmartID& a, const SmartID& b) { return a.SmartID::operator==(b); }) &&
           sourceSequence == other.sourceSequence && framingDirection == other.framingDirection;
}

Platform* Platform::makeCopy() const
{
    return new Platform(*this, true, true);
}

Platform* Platform::makeCopyNoLines() const
{
    return new Platform(*this, false, false);
}

void Platform::transferInfo(const polyLine* other)
{
    const auto* source = dynamic_cast<const Platform*>(other);
    if (source == nullptr || source == this)
        return;
    elevation = source->elevation;
    setLayers(source->layers);
    platformFloor = source->platformFloor;
    platformKind = source->platformKind;
    flags = source->flags;
    rooms = source->rooms;
    platformPlan = source->platformPlan;
}

void Platform::makeLineConsistent(Line* line)
{
    if (line == nullptr || line->getUtilityType() == kPlatformEdge)
        return;
    line->setUtilPtr(new platEd());
}

// ---- Layers

void Platform::renumberLayers()
{
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].setOwner(this);
        layers[i].setLayerIndex(static_cast<std::int32_t>(i));
    }
}

void Platform::setLayers(const std::vector<PlatformLayer>& newLayers)
{
    layers = newLayers;
    renumberLayers();
}

double Platform::getThickness() const
{
    return std::accumulate(layers.begin(), layers.end(), 0.0,
                           [](double sum, const PlatformLayer& layer) { return sum + layer.getThickness(); });
}

const PlatformLayer& Platform::getStructuralLayer() const
{
    auto found = std::find_if(layers.begin(), layers.end(), platform_object::isStructural);
    if (found != layers.end())
        return *found;
    static PlatformLayer none;
    none.setOwner(const_cast<Platform*>(this));
    return none;
}

void Platform::setStructuralThickness(double thickness)
{
    auto found = std::find_if(layers.begin(), layers.end(), platform_object::isStructural);
    if (found == layers.end()) {
        error::MessagingSystem::control().notifySafely(platform_object::kSourcePath, __LINE__, error::errorTrait,
                                                       kNoStructuralLayerError, "");
        return;
    }
    found->setThickness(thickness);
}

const PlatformLayer* Platform::getFirstLayer() const
{
    return layers.empty() ? nullptr : &layers.front();
}

const PlatformLayer* Platform::getFramingLayer() const
{
    if (layers.empty())
        return nullptr;
    auto found = std::find_if(layers.begin() + 1, layers.end(), platform_object::isStructural);
    return found != layers.end() ? &*found : nullptr;
}

bool Platform::areAllLayersFramed() const
{
    return std::all_of(layers.begin(), layers.end(), [](const PlatformLayer& layer) { return layer.framingValid(); });
}

void Platform::setAllLayersFramed(bool framed)
{
    for (PlatformLayer& layer : layers)
        layer.setFramingValid(framed);
}

bool Platform::hasLayerOfType7() const
{
    return std::any_of(layers.begin(), layers.end(),
                       [](const PlatformLayer& layer) { return layer.layerType() == platform_object::kLayerType7; });
}

void Platform::invalidateLayerSolids()
{
    for (PlatformLayer& layer : layers)
        layer.invalidateSolid();
}

// ---- Rooms

RoomDLLInterface* Platform::getRoom() const
{
    if (rooms.empty())
        return nullptr;
    return dynamic_cast<RoomDLLInterface*>(rooms.front().resolve());
}

void Platform::addRoom(const RoomDLLInterface& room)
{
    rooms.emplace_back(dynamic_cast<const ManagedObject*>(&room));
}

void Platform::setRooms(const std::vector<const RoomDLLInterface*>& newRooms)
{
    rooms.clear();
    for (const RoomDLLInterface* room : newRooms)
        rooms.emplace_back(dynamic_cast<const ManagedObject*>(room));
}

void Platform::removeRoomsOutside()
{
    std::erase_if(rooms, [this](const ProxySmartID& id) {
        const auto* room = dynamic_cast<const RoomDLLInterface*>(id.resolve());
        return room == nullptr || !isInPoly(room->getReferencePoint());
    });
}

void Platform::unManage()
{
    polyLine::unManage();
    for (ProxySmartID& room : rooms)
        room.unManage();
}

void Platform::setManager(managedDocument& document)
{
    polyLine::setManager(document);
    for (ProxySmartID& room : rooms)
        room.setManager(document);
}

// ---- Floors and chain

PlatformFloorPlan* Platform::getFloorPlanBeside(int direction) const
{
    if (platformPlan == nullptr)
        return nullptr;
    const bool below = direction == 1;
    int floor = platformFloor;
    if (platformKind == kTopCeilingKind)
        floor += below ? 0 : 1;
    else
        floor -= below ? 1 : 0;
    return platformPlan->getFloorPlanAt(floor);
}

bool Platform::isOnDeckRoom() const
{
    if (platformKind != kFloorKind || platformPlan == nullptr || platformPlan->getFloorPlanAt(platformFloor) == nullptr)
        return false;
    const RoomDLLInterface* room = getRoom();
    return room != nullptr && room->getRoomType() == platform_object::kDeckRoomType;
}

Platform* Platform::getNext() const
{
    return platform_object::chainPlatform(getContained(), __LINE__);
}

Platform* Platform::getContainerPlatform() const
{
    return platform_object::chainPlatform(getContainer(), __LINE__);
}

bool Platform::holeContains(const location& point) const
{
    for (const Platform* hole = getNext(); hole != nullptr; hole = hole->getNext())
        if (hole->isInPoly(point))
            return true;
    return false;
}

// ---- Plan object

void Platform::setBasePlanPtrImpl(basePlan* plan)
{
    PlatformFloorPlan* const floorPlan = asPlatformFloorPlan(plan);
    platformPlan = floorPlan;
    polyLine* const container = getContainer();
    for (polyLine* link = container; link != nullptr; link = link->getContained())
        if (auto* platform = dynamic_cast<Platform*>(link))
            platform->platformPlan = floorPlan;
}

basePlan* Platform::getBasePlanPtr() const
{
    return platformPlan != nullptr ? &platformPlan->getBasePlan() : nullptr;
}

void Platform::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    polyLine::placeInPlanImpl(plan, data, from);
    for (PlatformLayer& layer : layers)
        layer.placeInPlanImpl(plan, data, from);
}

void Platform::setValid3D(bool valid)
{
    applyValid3D(valid);
    lobject::setValid3D(valid);
}

void Platform::make3DFaces(Build3D& builder)
{
    for (const PlatformLayer& layer : layers)
        buildLayerFaces(layer, builder);
}

PlatformFloorPlan* asPlatformFloorPlan(basePlan* plan)
{
    return dynamic_cast<PlatformFloorPlan*>(plan);
}
