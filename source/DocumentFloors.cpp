// The floor table of a Document: placing, moving and numbering floors, the floor walk, floor names and the
// lookups and view switches over the floors.

#include "source/Document.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/PlanDefaultsOwner.h"
#include "source/Room/Room.h"
#include "source/Wall/Wall.h"
#include "source/cabinet.h"

#include <string>
#include <vector>

namespace document_floors {

constexpr const char* kSourcePath = "source/DocumentFloors";
constexpr unsigned kFloorNamePartsString = 2036;
constexpr std::int16_t kDoorTypeCode = 9;

enum FloorNamePart { Foundation, Attic, SuffixSt, SuffixNd, SuffixRd, SuffixTh, FloorWord, FloorNamePartCount };

const std::string& floorNamePart(FloorNamePart part)
{
    static const std::vector<std::string> parts = [] {
        std::vector<std::string> list;
        StringUtils::loadStringList(kFloorNamePartsString, FloorNamePartCount, list);
        list.resize(FloorNamePartCount);
        return list;
    }();
    return parts[part];
}

// The ordinal suffix of a floor number: the last two places decide, counted so that 101 reads "101st".
FloorNamePart ordinalSuffix(std::int32_t number)
{
    std::int32_t const lastHundred = number < 101 ? number : (number - 101) % 100 + 1;
    if (lastHundred >= 11 && lastHundred <= 13)
        return SuffixTh;
    std::int32_t const lastTen = lastHundred <= 10 ? lastHundred : (lastHundred - 11) % 10 + 1;
    switch (lastTen) {
    case 1:
        return SuffixSt;
    case 2:
        return SuffixNd;
    case 3:
        return SuffixRd;
    default:
        return SuffixTh;
    }
}

// The view's current floor: the number of the floor it shows, -1 without one.
std::int32_t currentFloorOf(const TrelmViewBase& view)
{
    basePlan* shown = view.getBasePlanPtr();
    return shown != nullptr ? shown->getCurrentFloor() : -1;
}

} // namespace document_floors

// ---- Floor table

void Document::setFloor(std::int32_t number, std::shared_ptr<plan> floor)
{
    if (number < 0 || number > kMaxFloorNumber)
        throw ArtException(document_floors::kSourcePath, __LINE__, ExceptionInvalidArgument,
                           "floor number " + std::to_string(number));
    if (static_cast<std::size_t>(number) >= mFloors.size())
        mFloors.resize(static_cast<std::size_t>(number) + 1);
    mFloors[static_cast<std::size_t>(number)] = std::move(floor);
    renumberFloors();
}

void Document::moveFloor(TrelmViewBase* view, int from, int to)
{
    (void)view; // the foundation is shown on the view by the foundation tools
    if (from == to)
        return;
    std::shared_ptr<plan> moved = mFloors.at(static_cast<std::size_t>(from));
    setFloor(to, moved);
    setFloor(from, nullptr);
    if (!moved)
        return;
    moved->markDocumentModified();
    moved->setRoomFlag(plan::kFoundationFlag, to == 0);
}

void Document::renumberFloors()
{
    for (std::size_t number = 0; number < mFloors.size(); ++number)
        if (mFloors[number])
            mFloors[number]->setFloorNumber(static_cast<std::int16_t>(number));
}

void Document::forEachFloor(const std::function<void(plan&)>& function) const
{
    auto const count = static_cast<std::int16_t>(mFloors.size());
    for (std::int16_t number = 0; number < count; ++number)
        if (const std::shared_ptr<plan>& floor = mFloors[static_cast<std::size_t>(number)])
            function(*floor);
}

void Document::updateViewsOfAllFloors(const FloorObjectEnumerator& enumerator, int mode)
{
    forEachFloor([&enumerator, mode](plan& floor) {
        enumerator(floor, [&floor](lobject* object) { floor.updateAllViews(object, kUpdateObjectArea, true); });
        if (mode == 2)
            floor.updateAllViews(nullptr, kUpdateFull, true);
    });
}

void Document::updateViewsOfAllWalls(int mode)
{
    updateViewsOfAllFloors(
        [](plan& floor, const std::function<void(lobject*)>& callback) {
            floor.forEachWall([&callback](Wall* wall) { callback(wall); });
        },
        mode);
}

void Document::updateViewsOfAllCabinets(int mode)
{
    updateViewsOfAllFloors(
        [](plan& floor, const std::function<void(lobject*)>& callback) {
            for (cabinet* item : floor.getCabinets())
                if (item != nullptr)
                    callback(item);
        },
        mode);
}

void Document::invalidateAllFences()
{
    forEachFloor([](plan& floor) {
        floor.forEachWall([](Wall* wall) {
            if (wall->isFence())
                wall->invalidateObject();
        });
    });
}

void Document::prepareNewDocumentDefaults(std::int32_t version)
{
    hideNewDocumentLayers();
    if (mGenInfo == nullptr)
        return;
    mGenInfo->resetDesignerAndClientInfo();
    mGenInfo->getDefaults().forEachDefaultObject([version](DefaultObject& object) { object.updateForVersion(version); });
    forEachFloor([version](plan& floor) {
        if (floor.getDefaultRoom() != nullptr)
            floor.getDefaultRoom()->updateForVersion(version);
    });
}

void Document::collectFontInUse(lobject* object, std::set<fontObj>& fonts)
{
    if (object->hasFontObj())
        fonts.insert(object->getFontObj());
}

void Document::replaceMissingFont(lobject* object, const std::map<fontObj, fontObj>& replacements)
{
    if (!object->hasFontObj())
        return;
    const auto replacement = replacements.find(object->getFontObj());
    if (replacement != replacements.end())
        object->setFontObj(replacement->second);
}

// ---- Floor names and lookups

std::string Document::getFloorNumberText(std::int32_t number, bool atticTest) const
{
    using namespace document_floors;
    if (number == 0)
        return floorNamePart(Foundation);
    if (atticTest) {
        plan* floor = const_cast<Document*>(this)->getFloorPlan(number);
        if (floor != nullptr && floor->isAtticFloor())
            return floorNamePart(Attic);
    }
    return std::to_string(number) + floorNamePart(ordinalSuffix(number));
}

std::string Document::getFloorName(std::int32_t number, bool atticTest) const
{
    using namespace document_floors;
    std::string text = getFloorNumberText(number, atticTest);
    if (text == floorNamePart(Foundation) || text == floorNamePart(Attic))
        return text;
    return text + " " + floorNamePart(FloorWord);
}

plan* Document::findAtticFloor() const
{
    for (std::size_t number = 1; number < mFloors.size(); ++number)
        if (mFloors[number] && mFloors[number]->isAtticFloor())
            return mFloors[number].get();
    return nullptr;
}

plan* Document::findTopLivingFloor() const
{
    plan* top = mFloors.size() > 1 ? mFloors[1].get() : nullptr;
    for (std::size_t number = 2; number < mFloors.size(); ++number) {
        if (!mFloors[number])
            continue;
        if (mFloors[number]->isAtticFloor())
            break;
        top = mFloors[number].get();
    }
    return top;
}

plan* Document::findNearestFloor(std::int32_t number) const
{
    auto floorAt = [this](std::int32_t at) { return const_cast<Document*>(this)->getFloorPlan(at); };
    auto const count = static_cast<std::int32_t>(mFloors.size());
    if (number >= 2) {
        for (std::int32_t at = number - 1; at >= 0; --at)
            if (plan* floor = floorAt(at))
                return floor;
        return nullptr;
    }
    std::int32_t const start = number == 1 && floorAt(1) == nullptr ? 0 : 1;
    for (std::int32_t at = start; at < count; ++at)
        if (plan* floor = floorAt(at))
            return floor;
    return nullptr;
}

void Document::raiseWallHeights(std::int32_t firstFloor, double difference)
{
    forEachFloor([firstFloor, difference](plan& floor) {
        if (floor.getFloorNumber() < firstFloor)
            return;
        floor.forEachWall([difference](Wall* wall) {
            for (WallHigh& high : wall->getWallHighs()) {
                if (high.getKind() != WallHigh::kNoMergeBase)
                    continue;
                for (short end : {0, 1})
                    high.setWallHighHeight(end, high.getHeight(end) + difference);
            }
        });
    });
}

void Document::updateDoorsOfFloor(plan& floor)
{
    floor.forEachWall([](Wall* wall) {
        for (const auto& opening : wall->getOpenings())
            if (opening->which() == document_floors::kDoorTypeCode)
                opening->updateObject(0);
    });
}

void Document::normaliseFloorFlags()
{
    plan* highest = nullptr;
    forEachFloor([&highest](plan& floor) {
        floor.setRoomFlag(plan::kFoundationFlag, floor.getFloorNumber() == 0);
        highest = &floor;
    });
    forEachFloor([highest](plan& floor) {
        if (&floor != highest)
            floor.setRoomFlag(plan::kAtticFlag, false);
    });
}

void Document::gatherTypedCadDetails()
{
    plan* first = getFloorPlan(1);
    if (first == nullptr)
        return;
    forEachFloor([first](plan& floor) {
        if (&floor != first)
            floor.moveCadDetailsTo(*first, true);
    });
}

void Document::setViewFloor(std::int32_t number, std::int16_t reference, TrelmViewBase& view, bool redraw)
{
    (void)redraw; // the view repaints itself when its plan changes
    if (number < 0 || static_cast<std::size_t>(number) >= mFloors.size())
        return;
    view.setReferenceFloor(reference);
    if (std::shared_ptr<plan> floor = mFloors[static_cast<std::size_t>(number)])
        view.setBasePlanShared(std::move(floor));
}

bool Document::stepViewFloor(TrelmViewBase& view, std::int16_t step)
{
    auto const current = static_cast<std::int16_t>(document_floors::currentFloorOf(view));
    if (step != 0 && getFloorPlan(current + step) != nullptr) {
        setViewFloor(current + step, current, view, false);
        return true;
    }
    if (step == 0 && view.getReferenceFloor() >= 0) {
        setViewFloor(view.getReferenceFloor(), current, view, false);
        return true;
    }
    return false;
}
