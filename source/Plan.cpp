#include "source/Plan.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Printing/sheetSetup.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "source/Document.h"
#include "source/FreePlanObject.h"
#include "source/GenPlanInfo.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"
#include "source/cadDetail.h"
#include "source/door.h"

#include <algorithm>

namespace plan_detail {

constexpr const char* kSourcePath = "source/Plan";
constexpr long kNoDefaultMaterialError = 314007790;
constexpr unsigned kNumRoles = 43;
constexpr std::int16_t kNoMaterial = -32768;

template <class T>
void deleteListed(std::list<T*>& objects)
{
    for (T* object : objects)
        delete object;
    objects.clear();
}

} // namespace plan_detail

plan::plan(Document& document)
    : basePlan(static_cast<managedDocument&>(document)),
      mDocument(&document),
      defaultRoom(std::make_unique<Room>(true)),
      cachedBounds(BoundingBox::planOnly, true, false)
{
    setAvailableCadPlanID(1);
    const picture drawing(*this);
    mPicture = std::make_unique<picture>(drawing);
    defaultRoom->setBasePlanPtr(this);
}

Room* plan::getKindDefaultRoom(std::int16_t kind)
{
    if (kind < 1 || kind > static_cast<std::int16_t>(specialRooms.size()))
        return defaultRoom.get();
    std::unique_ptr<Room>& room = specialRooms[static_cast<std::size_t>(kind - 1)];
    if (!room) {
        room = std::make_unique<Room>(false);
        room->setKindDefault(true);
        room->setBasePlanPtr(this);
        room->setDefaultsKind(kind);
    }
    return room.get();
}

plan::~plan()
{
    // A floor of a document without plan information has no cameras to drop, and nothing may leave a
    // destructor.
    try {
        deleteObjects();
        if (getGenInfo() != nullptr)
            dropCamerasOfFloor();
    } catch (...) {
    }
}

genPlanInfo* plan::getGenInfo() const
{
    return mDocument->getGenInfo();
}

void plan::setFloorNumber(std::int16_t number)
{
    floorNumber = number;
    for (cadDetail* detail : cadDetails)
        if (detail != nullptr)
            detail->setFloorNumber(number);
}

void plan::setRoomFlag(std::uint16_t flag, bool on)
{
    roomFlags = static_cast<std::uint16_t>(on ? roomFlags | flag : roomFlags & ~flag);
}

void plan::forEachWall(const std::function<void(Wall*)>& function)
{
    for (Wall* wall : walls)
        if (wall != nullptr)
            function(wall);
}

void plan::setLegacyIOInfo(std::unique_ptr<legacyPlanIOInfo> info)
{
    legacyIOInfo = std::move(info);
}

// ---- Emptying

void plan::clearContents()
{
    deleteObjects();
    dropCamerasOfFloor();
}

void plan::deleteObjects()
{
    while (!freeObjects.empty())
        freeObjects.pop_back();
    releasedFreeObjects.clear();
    clearDimList();
    invalidatePlan3D();
    deleteList(cadPlans);
    cadDetails.deleteAll();
    platforms.clear();
    indexedObjects.deleteAll();
    deleteCabinets();
    walls.deleteAll();
    deleteRooms();
    deleteListedObjects();
    deleteOwnedObjects();
    plan_detail::deleteListed(legacyDefaults);
}

void plan::deleteCabinets()
{
    for (cabinet* item : cabinets)
        if (item != nullptr)
            item->disconnectNeighbors();
    cabinets.deleteAll();
}

void plan::deleteRooms()
{
    for (Room* room : rooms)
        if (room != nullptr)
            room->releaseWallSections();
    rooms.deleteAll();
}

void plan::deleteListedObjects()
{
    plan_detail::deleteListed(auxiliaryObjects);
    plan_detail::deleteListed(electricals);
    plan_detail::deleteListed(angularDimensions);
}

void plan::deleteOwnedObjects()
{
    std::vector<lobject*> held;
    held.swap(ownedObjects);
    for (lobject* object : held)
        delete object;
}

void plan::dropCamerasOfFloor()
{
    if (getGenInfo() == nullptr)
        NullPointerRaiser::Throw("gpi", plan_detail::kSourcePath, __LINE__);
    // The cameras of the plan information come with the views of cameras; there are none to drop yet.
}

// ---- Object storage

long plan::addCabinet(cabinet* item)
{
    return item != nullptr ? cabinets.add(item) : -1;
}

long plan::addCadDetail(cadDetail* detail)
{
    long const index = cadDetails.add(detail);
    detail->setIndex(static_cast<std::int32_t>(index));
    return index;
}

long plan::setCadDetailAt(long index, cadDetail* detail)
{
    return cadDetails.setAt(index, detail);
}

long plan::removeCadDetail(cadDetail* detail)
{
    return cadDetails.remove(detail);
}

void plan::moveCadDetailsTo(plan& other, bool typedOnly)
{
    std::vector<cadDetail*> moving;
    for (cadDetail* detail : cadDetails)
        if (detail != nullptr && (!typedOnly || (detail->getType() >= 2 && detail->getType() <= 4)))
            moving.push_back(detail);
    for (cadDetail* detail : moving) {
        cadDetails.remove(detail);
        detail->setBasePlanPtr(&other);
        other.addCadDetail(detail);
    }
}

void plan::takeCadDetailsOfType2(plan& other)
{
    for (long i = 0; i < other.cadDetails.getCount(); ++i) {
        cadDetail* const detail = other.cadDetails.getAt(i);
        if (detail == nullptr || detail->getType() != 2)
            continue;
        cadDetails.add(detail);
        other.cadDetails.setAt(i, nullptr);
    }
}

long plan::setIndexedObjectAt(long index, lobject* object)
{
    return indexedObjects.setAt(index, object);
}

long plan::addIndexedObject(lobject* object)
{
    long const held = indexedObjects.indexOf(object);
    return held != -1 ? held : indexedObjects.add(object);
}

long plan::removeIndexedObject(lobject* object)
{
    return indexedObjects.remove(object);
}

void plan::deleteMarkedWalls()
{
    for (long i = 0; i < walls.getCount(); ++i) {
        Wall* const wall = walls.getAt(i);
        if (wall == nullptr || !wall->isMarkedForDeletion())
            continue;
        walls.setAt(i, nullptr);
        delete wall;
    }
}

void plan::numberCabinets()
{
    numberCabinetGroup(true);
    numberCabinetGroup(false);
}

void plan::numberCabinetGroup(bool firstGroup)
{
    auto const inGroup = [firstGroup](const cabinet& item) {
        return firstGroup ? item.isInFirstNumberGroup() : !item.isInFirstNumberGroup() && item.isInSecondNumberGroup();
    };
    SparsePtrArray<cabinet*> numbers;
    std::vector<cabinet*> unnumbered;
    for (cabinet* item : cabinets) {
        if (item == nullptr || !inGroup(*item))
            continue;
        // A number past the slot bound (a corrupt file) is refused and the cabinet is numbered afresh.
        bool const kept = item->getNumber() >= 0 && numbers.setAt(item->getNumber(), item) != -1;
        if (!kept)
            unnumbered.push_back(item);
    }
    for (cabinet* item : unnumbered)
        item->setNumber(static_cast<std::int32_t>(numbers.add(item)));
}

std::int16_t plan::getDefaultMaterialIndex(const GenPlanInfoDLLInterface& info, unsigned role) const
{
    using namespace plan_detail;
    if (role < kNumRoles) {
        std::int16_t const index = info.getDefaultMaterial(role);
        if (index != kNoMaterial)
            return index;
    } else {
        error::MessagingSystem::control().notifyAssert(kSourcePath, __LINE__, -1,
                                                       std::string("id < NUM_PLAN_DEFAULT_MATERIALS"));
    }
    error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__, kNoDefaultMaterialError);
    return kNoMaterial;
}

void plan::addOwnedObject(lobject* object)
{
    if (object == nullptr)
        return;
    object->setBasePlanPtr(this);
    ownedObjects.push_back(object);
}

lobject* plan::getOwnedObject(std::int32_t index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < ownedObjects.size()
               ? ownedObjects[static_cast<std::size_t>(index)]
               : nullptr;
}

void plan::removeOwnedObject(lobject* object)
{
    ownedObjects.erase(std::remove(ownedObjects.begin(), ownedObjects.end(), object), ownedObjects.end());
}

void plan::markDocumentModified()
{
    mDocument->markModified();
}

// ---- Free objects

std::vector<std::unique_ptr<FreePlanObject>>::iterator plan::findFreeObject(const lobject* object)
{
    return std::find_if(freeObjects.begin(), freeObjects.end(),
                        [object](const std::unique_ptr<FreePlanObject>& entry) { return entry->getObject() == object; });
}

void plan::addFreeObject(lobject* object, std::int32_t arg)
{
    if (object == nullptr || !object->canHaveParent() || findFreeObject(object) != freeObjects.end())
        return;
    freeObjects.push_back(std::make_unique<FreePlanObject>(*this, *object, arg, true));
}

void plan::moveFreeObjectTo(plan& other, FreePlanObject* entry)
{
    auto const found = std::find_if(freeObjects.begin(), freeObjects.end(),
                                    [entry](const std::unique_ptr<FreePlanObject>& held) { return held.get() == entry; });
    if (found == freeObjects.end())
        return;
    std::unique_ptr<FreePlanObject> moving = std::move(*found);
    freeObjects.erase(found);
    if (lobject* const object = moving->getObject())
        object->associateWithDocument(other.getDocument(), &getDocument());
    moving->setPlan(other);
    other.freeObjects.push_back(std::move(moving));
}

void plan::removeFreeObject(lobject* object)
{
    auto const found = findFreeObject(object);
    if (found == freeObjects.end())
        return;
    releasedFreeObjects.push_back(std::shared_ptr<FreePlanObject>(std::move(*found)));
    freeObjects.erase(found);
}

// ---- Default objects of older files

int plan::getDefaultKindOf(const lobject& object)
{
    switch (object.which()) {
    case Wall::kTypeCode: {
        const auto& wall = dynamic_cast<const Wall&>(object);
        if (wall.isFence())
            return 15;
        if (wall.isDeckRailing())
            return 23;
        if (wall.isRailing())
            return 4;
        if (wall.isInvisible())
            return 41;
        return wall.isFoundation() ? 36 : 0;
    }
    case door::kTypeCode: return dynamic_cast<const door&>(object).isExterior() ? 1 : 2;
    case 10: return 3;
    case cabinet::kTypeCode: {
        static constexpr int kKindOfCabinet[] = {5, 6, 7, 8, 33, 9};
        std::uint8_t const kind = dynamic_cast<const cabinet&>(object).getCabinetKind();
        return kind < 6 ? kKindOfCabinet[kind] : 0;
    }
    case 43: return 27;
    case 70: return 10;
    case 118: return 16;
    case 255: return 14;
    default: return 0;
    }
}

bool plan::isEquivalentDefault(const lobject& held, const lobject& object) const
{
    if (held.which() != object.which())
        return false;
    switch (object.which()) {
    case door::kTypeCode:
        return dynamic_cast<const door&>(held).isExterior() == dynamic_cast<const door&>(object).isExterior();
    case 10:
    case 70:
    case 118:
    case 255: return true;
    case cabinet::kTypeCode:
        return dynamic_cast<const cabinet&>(held).getCabinetKind() ==
               dynamic_cast<const cabinet&>(object).getCabinetKind();
    case Wall::kTypeCode: {
        const auto& a = dynamic_cast<const Wall&>(held);
        const auto& b = dynamic_cast<const Wall&>(object);
        return a.isFence() == b.isFence() && a.isDeckRailing() == b.isDeckRailing();
    }
    default: return false;
    }
}

void plan::addDistinctObject(lobject* object, bool final)
{
    int const kind = getDefaultKindOf(*object);
    if (legacyDefaultKinds.count(kind) != 0) {
        setAside(object);
        return;
    }
    auto const equivalent = std::find_if(legacyDefaults.begin(), legacyDefaults.end(),
                                         [&](const lobject* held) { return isEquivalentDefault(*held, *object); });
    if (final)
        legacyDefaultKinds.insert(kind);
    if (equivalent == legacyDefaults.end()) {
        legacyDefaults.push_back(object);
        return;
    }
    lobject* const replaced = std::exchange(*equivalent, object);
    setAside(replaced);
    error::MessagingSystem::control().internalErrorDisplay(plan_detail::kSourcePath, __LINE__,
                                                           kReplacedDefaultError);
}

// ---- CAD plans

std::optional<cadPlan*> plan::findCadPlan(std::int32_t id)
{
    return findInList(cadPlans, id);
}

cadPlan& plan::insertCadPlan(std::unique_ptr<cadPlan> item, bool assignID)
{
    return appendToList(cadPlans, std::move(item), assignID, plan_detail::kSourcePath);
}

std::unique_ptr<cadPlan> plan::releaseCadPlan(cadPlan& item)
{
    return takeFromList(cadPlans, item);
}

// ---- basePlan

const layerGroup& plan::getLayerGroup() const
{
    return static_cast<const CommonDocumentInterface&>(*mDocument).getLayerGroup();
}

layerGroup& plan::getLayerGroup()
{
    return static_cast<CommonDocumentInterface&>(*mDocument).getLayerGroup();
}

void plan::invalidatePlan3D()
{
    // The floor's 3-D build comes with the 3-D scene; a floor holds none yet.
    plan3d.reset();
}

bool plan::computeFillScreenRect(TrelmView&, tRect<double>&, twoThreeTrans&)
{
    // A floor shows nothing until it draws itself.
    return false;
}

basePlan::PlanOptions plan::getPlanOptions() const
{
    const genPlanInfo* const info = getGenInfo();
    return info != nullptr ? info->getOptions() : PlanOptions();
}

void plan::setPlanOptions(const PlanOptions& options)
{
    if (genPlanInfo* const info = getGenInfo())
        info->setOptions(options);
}

namespace plan_detail {

genPlanInfo& requireInfo(genPlanInfo* info)
{
    if (info == nullptr)
        NullPointerRaiser::Throw("gpi", kSourcePath, __LINE__);
    return *info;
}

} // namespace plan_detail

printerSetupInfo& plan::getPrinterSetupInfo()
{
    return plan_detail::requireInfo(getGenInfo()).getPrinterSetupInfo();
}

const sheetSetup& plan::getSheetSetupInfo() const
{
    return plan_detail::requireInfo(getGenInfo()).getSheetSetupInfo();
}

sheetSetup& plan::getSheetSetupInfo()
{
    return plan_detail::requireInfo(getGenInfo()).getSheetSetupInfo();
}

void plan::applySheetSetup(const sheetSetup& setup)
{
    plan_detail::requireInfo(getGenInfo()).getSheetSetupInfo() = setup;
}

void plan::drawPlan(drawingContext&, const tRect<double>&)
{
    // A floor draws itself in its drawing passes, which come with the drawing of floors.
}

void plan::forEachPlanObject(std::function<void(lobject*)> function)
{
    auto const visit = [&function](auto& container) {
        for (auto* object : container)
            if (object != nullptr)
                function(object);
    };
    visit(rooms);
    visit(walls);
    visit(cabinets);
    visit(cadDetails);
    visit(indexedObjects);
    visit(electricals);
    visit(ownedObjects);
}

std::vector<WallDLLInterface*> plan::findWallsAt(const location&) const
{
    // The walls of a floor are found with the wall search, which comes with walls.
    return {};
}

// ---- Rooms

namespace plan_detail {

plan::RoomBuilder& roomBuilder()
{
    static plan::RoomBuilder builder;
    return builder;
}

} // namespace plan_detail

plan::RoomBuilder plan::setRoomBuilder(RoomBuilder builder)
{
    return std::exchange(plan_detail::roomBuilder(), std::move(builder));
}

void plan::updateRooms(bool afterRead, int version)
{
    roomsOutOfDate = 0;
    if (isAtticFloor())
        return;
    if (const RoomBuilder& builder = plan_detail::roomBuilder())
        builder(*this, afterRead, version);
}
