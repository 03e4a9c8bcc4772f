#pragma once
// Floors, plans and rooms for platform tests: a document of floor plans by number, each a plan over plain
// lists with its platform list, default room, room array, walls and objects; rooms that are managed objects
// of the document, so that platforms find them by identifier; a factory for edges and platforms.

#include <map>
#include <memory>
#include <vector>

#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Wall/WallHigh.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "source/Platform/PlanPlatforms.h"
#include "source/Platform/Platform.h"
#include "source/Platform/PlatformFloorPlan.h"
#include "source/Platform/PlatformServices.h"

namespace platform_test_support {

// A room that lives in the document under an identifier.
class TestRoom : public ManagedObject, public room_test_support::FakeRoom
{
public:
    explicit TestRoom(managedDocument& document, int type = 8) : ManagedObject(document), FakeRoom(type) {}
};

class TestFloors;

class TestFloorPlan : public model_test_support::TestPlan, public PlatformFloorPlan
{
public:
    TestFloorPlan(managedDocument& document, TestFloors* floors, int number)
        : TestPlan(document), floors(floors), number(number), defaultRoom(document)
    {
    }

    basePlan& getBasePlan() override { return *this; }
    int getPlanFloorNumber() const override { return number; }
    bool isAtticFloor() const override { return attic; }
    bool hasDocument() const override { return floors != nullptr; }
    bool hasPlanInformation() const override;
    int getFloorCount() const override;
    PlatformFloorPlan* getFloorPlanAt(int floor) const override;
    PlanPlatforms& getPlatforms() override { return platforms; }
    Footing getDefaultFooting() const override { return footing; }
    RoomDLLInterface* getDefaultRoom() const override { return const_cast<TestRoom*>(&defaultRoom); }
    RoomDLLInterface* getRoomAt(long index) const override
    {
        return index >= 0 && index < getRoomCount() ? rooms[static_cast<std::size_t>(index)] : nullptr;
    }
    long getRoomCount() const override { return static_cast<long>(rooms.size()); }
    std::vector<RoomDLLInterface*> getAllRooms() const override { return rooms; }
    std::vector<WallDLLInterface*> getWalls() const override { return walls; }
    WallHighList& getWallHeights(WallDLLInterface& wall) override { return wallHeights[&wall]; }
    std::vector<lobject*> getPlanObjects() const override { return objects; }

    TestFloors* floors;
    int number;
    bool attic = false;
    Footing footing{16.0, 10.0};
    TestRoom defaultRoom;
    std::vector<RoomDLLInterface*> rooms;
    std::vector<WallDLLInterface*> walls;
    std::map<WallDLLInterface*, WallHighList> wallHeights;
    PlanPlatforms platforms{*this};
};

// The floors of a document; floors are added by number and may leave gaps.
class TestFloors : public PlatformFloors
{
public:
    TestFloorPlan& addFloor(int number)
    {
        auto& floor = plans[number];
        floor = std::make_unique<TestFloorPlan>(document, this, number);
        count = std::max(count, number + 1);
        return *floor;
    }
    TestFloorPlan& floor(int number) { return *plans.at(number); }

    int getFloorCount() const override { return count; }
    PlatformFloorPlan* getFloorPlanAt(int number) const override
    {
        auto found = plans.find(number);
        return found != plans.end() ? found->second.get() : nullptr;
    }
    bool hasPlanInformation() const override { return planInformation; }

    model_test_support::TestDocument document;
    bool planInformation = true;
    int count = 0;
    std::map<int, std::unique_ptr<TestFloorPlan>> plans;
};

inline bool TestFloorPlan::hasPlanInformation() const { return floors != nullptr && floors->hasPlanInformation(); }
inline int TestFloorPlan::getFloorCount() const { return floors != nullptr ? floors->getFloorCount() : 0; }
inline PlatformFloorPlan* TestFloorPlan::getFloorPlanAt(int floor) const
{
    return floors != nullptr ? floors->getFloorPlanAt(floor) : nullptr;
}

// An axis-aligned rectangle outline, counter-clockwise, at the given corner and size.
inline std::unique_ptr<polyLine> rectangle(double x, double y, double width, double depth)
{
    auto outline = std::make_unique<polyLine>();
    const location corners[] = {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}};
    for (int i = 0; i < 4; ++i)
        outline->pAdd(new Line(pvector(corners[i], corners[(i + 1) % 4])));
    outline->closePoly(true);
    return outline;
}

// A platform of the kind over the rectangle at the elevation.
inline std::shared_ptr<Platform> platformAt(double x, double y, double width, double depth, int kind,
                                            double elevation)
{
    auto platform = std::make_shared<Platform>(*rectangle(x, y, width, depth));
    platform->setPlatformKind(kind);
    platform->setElevation(elevation);
    return platform;
}

// A platform layer of the thickness.
inline PlatformLayer layerOf(double thickness)
{
    PlatformLayer layer;
    layer.setThickness(thickness);
    return layer;
}

// Creates straight edges, their platform edge records and platforms while it lives.
class PlatformFactory : public stream_test_support::LenientTestFactory
{
public:
    PlatformFactory() { setFactory(this); }
    ~PlatformFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == Line::kLineType)
            return new Line;
        if (type == Platform::kPlatformType)
            return new Platform;
        if (type == platEd::kTypeCode)
            return new platEd;
        return nullptr;
    }
};

} // namespace platform_test_support
