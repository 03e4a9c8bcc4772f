#pragma once
// Shared pieces of the room tests: floor plans with a picture and a floor number, a document of such floors
// that answers the room boxes' floor queries, and the restoring of the room-box services.

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Room/RoomTypeTable.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/Room/RoomWallSectionWall.h"
#include "ZKModel/Room/roomBox.h"
#include "ZKModel/Wall/WallVertex.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace room_test_support {

// A plan with a picture of its own and a floor number (-1: not a floor plan).
class FloorPlan : public model_test_support::TestPlan
{
public:
    FloorPlan(managedDocument& document, std::int16_t floor) : TestPlan(document), mFloor(floor) {}

    picture* getPicture() const override { return mPicture.get(); }
    picture* getPicture() override { return mPicture.get(); }
    std::int16_t getFloorNumber() override { return mFloor; }

    // The room boxes of the picture in slot order.
    std::vector<roomBox*> roomBoxes() const
    {
        std::vector<roomBox*> boxes;
        for (long slot = 0; slot < mPicture->getCADList().getCount(); ++slot)
            if (auto* const box = dynamic_cast<roomBox*>(mPicture->getCADList().at(slot)))
                boxes.push_back(box);
        return boxes;
    }

private:
    std::int16_t mFloor;
    std::unique_ptr<picture> mPicture = std::make_unique<picture>(*this);
};

// Floors 1 and 2 (and more on request) of one document; while it lives the room boxes find its floors and
// their status texts and refreshes are recorded.
class FloorDocument
{
public:
    FloorDocument() : mSaved(roomBoxServices())
    {
        floor(1);
        floor(2);
        RoomBoxServices& services = roomBoxServices();
        services.findFloorPlan = [this](basePlan&, std::int16_t number) -> basePlan* {
            const auto found = mFloors.find(number);
            return found == mFloors.end() ? nullptr : found->second.get();
        };
        services.showStatusText = [this](const std::string& text) { statusTexts.push_back(text); };
        services.refreshPicture = [this](basePlan& plan) { refreshed.push_back(&plan); };
    }
    ~FloorDocument() { roomBoxServices() = mSaved; }
    FloorDocument(const FloorDocument&) = delete;
    FloorDocument& operator=(const FloorDocument&) = delete;

    FloorPlan& floor(std::int16_t number)
    {
        std::unique_ptr<FloorPlan>& plan = mFloors[number];
        if (!plan)
            plan = std::make_unique<FloorPlan>(document, number);
        return *plan;
    }

    // Its general plan information has dimension defaults: stairs boxes draw arrowheads.
    dimension_defaults_test_support::PlanInformationDocument document;
    std::vector<std::string> statusTexts;
    std::vector<basePlan*> refreshed;

private:
    RoomBoxServices mSaved;
    std::map<std::int16_t, std::unique_ptr<FloorPlan>> mFloors;
};

// ---- Rooms and walls as room wall sections see them

// A room with settable facts; its kind follows from its type as the program groups them.
class FakeRoom : public RoomDLLInterface, public RoomFloorPlatformQueries
{
public:
    explicit FakeRoom(int type = 8) : type(type) {}

    std::int16_t getMaterial(const genPlanInfo*, unsigned, bool, bool) const override { return material; }
    int getRoomType() const override
    {
        if (onTypeRead)
            onTypeRead();
        return type;
    }
    void setRoomType(int newType) override
    {
        type = newType;
        typesSet.push_back(newType);
    }
    int getRoomKind() const override { return kindOfType(type); }
    SectionList& getWallSections() override { return sections; }
    double getFloorElevation() const override { return floorElevation; }
    double getCeilingElevation() const override { return ceilingElevation; }
    bool hasFloor() const override { return floor; }
    bool hasCeiling() const override { return ceiling; }
    bool hasRoof() const override { return roof; }
    bool hasMonolithicSlab() const override { return monolithicSlab; }
    std::vector<std::int32_t> getLevelKey() const override { return levelKey; }
    bool roomOption7() const override { return option7; }
    bool roomOption8() const override { return option8; }
    double getFloorPlatformElevation() const override { return platformElevation; }
    bool standsOnDeckPlatform() const override { return onDeck; }
    location getReferencePoint() const override { return referencePoint; }
    bool isFloorLevelExplicit() const override { return floorLevelExplicit; }
    void setFloorLevel(double level) override
    {
        floorElevation = level;
        floorLevelExplicit = true;
    }
    bool isCeilingHeightExplicit() const override { return ceilingHeightExplicit; }
    double getCeilingHeight() const override { return ceilingHeight; }
    void setCeilingHeight(double height) override
    {
        ceilingHeight = height;
        ceilingHeightExplicit = true;
    }
    const PlatformDLLInterface* getFloorStructure() const override { return floorStructure; }
    const PlatformDLLInterface* getCeilingStructure() const override { return ceilingStructure; }

    static int kindOfType(int roomType) { return roomTypeCategory(roomType); }

    // Appends a section of the wall to the room's boundary and to the wall's list of its direction.
    std::shared_ptr<RoomWallSection> addSection(class FakeSectionWall& wall, std::int16_t direction,
                                                double from, double to);

    int type;
    SectionList sections;
    std::vector<int> typesSet;
    std::int16_t material = -32768;
    double floorElevation = 0.0;
    double ceilingElevation = 96.0;
    bool floor = true;
    bool ceiling = true;
    bool roof = true;
    bool monolithicSlab = false;
    std::vector<std::int32_t> levelKey;
    bool option7 = false;
    bool option8 = false;
    double platformElevation = 0.0;
    bool onDeck = false;
    location referencePoint;
    bool floorLevelExplicit = false;
    bool ceilingHeightExplicit = false;
    double ceilingHeight = 96.0;
    const PlatformDLLInterface* floorStructure = nullptr;
    const PlatformDLLInterface* ceilingStructure = nullptr;
    // Called whenever the type is read (a test may throw from it).
    std::function<void()> onTypeRead;
};

// A cabinet along a wall side.
class FakeCabinet : public RoomSectionCabinet
{
public:
    lobject* getObject() override { return reinterpret_cast<lobject*>(this); }
    std::optional<int> getSpecialKind() const override { return specialKind; }
    const RoomSectionWall* getSide2Wall() const override { return side2Wall; }
    location getPlacementStart() const override { return placementStart; }
    std::int16_t getStoredWidth() const override { return storedWidth; }
    location getLocation() const override { return at; }
    double getWidthValue() const override { return width; }
    int getCabinetClass() const override { return cabinetClass; }
    bool hasNeighbourOnSide1() const override { return neighbourOnSide1; }

    std::optional<int> specialKind;
    const RoomSectionWall* side2Wall = nullptr;
    location placementStart;
    std::int16_t storedWidth = 0;
    location at;
    double width = 24.0;
    int cabinetClass = 0;
    bool neighbourOnSide1 = false;
};

// A straight wall on the segment from a to b, its faces thickness / 2 to either side. Its vertices are made
// on request at distances along it; as an arc it only changes what isArc, the centre and the turning
// direction answer.
class FakeSectionWall : public RoomSectionWall
{
public:
    FakeSectionWall(const location& a, const location& b, double thickness = 6.0)
        : line(a, b), wallThickness(thickness)
    {
    }

    std::shared_ptr<WallVertex> vertexAt(double distance)
    {
        std::shared_ptr<WallVertex>& vertex = vertices[distance];
        if (!vertex)
            vertex = std::make_shared<WallVertex>(line.locAlong(distance, 0));
        return vertex;
    }

    double distAlong(short end, const location& p) const override { return line.distAlong(end, p); }
    double getSineWith(const RoomSectionWall& other) const override
    {
        return line.vec.sinewith(static_cast<const FakeSectionWall&>(other).line.vec);
    }
    double getThickness() const override { return wallThickness; }
    double getLength() const override { return line.vec.getVectorLength(); }
    bool isArc() const override { return arc; }
    location getArcCentre() const override { return arcCentre; }
    short getArcDirection() const override { return arcDirection; }
    vector getRightVector() const override { return line.vec.unitVectRight(); }
    vector getRightVectorAt(const location&) const override { return getRightVector(); }
    double getSideOffset(short side) const override { return side == 0 ? -wallThickness / 2 : wallThickness / 2; }
    double getLayerSideOffset(short side, short layer) const override
    {
        return getSideOffset(side) + (side == 0 ? -layer : layer);
    }
    short getSideZeroLayer() const override { return sideZeroLayer; }
    location getSideCorner(short side, short end, const RoomSectionWall& other, short otherEnd, bool flip,
                           const WallVertex& vertex, short layer, short otherLayer) const override
    {
        const auto& otherWall = static_cast<const FakeSectionWall&>(other);
        short otherFace = otherEnd == end ? otherSide(side) : side;
        if (flip)
            otherFace = otherSide(otherFace);
        const pvector mine = face(side, layer);
        const pvector theirs = otherWall.face(otherFace, otherLayer);
        // Walls in line meet where the vertex lies on this wall's face.
        if (std::fabs(mine.vec.sinewith(theirs.vec)) < 1e-9)
            return mine.projectOntoPvect(vertex.getPoint());
        std::int16_t parallel = 0;
        return mine.cross(theirs, parallel, 1e-9);
    }
    double getProjectedDist(const location& p) const override { return line.distAlong(0, p); }
    location getPointAtDist(double distance, short end) const override { return line.locAlong(distance, end); }
    bool isParallelTo(const RoomSectionWall& other, double tolerance) const override
    {
        return std::fabs(getSineWith(other)) < tolerance;
    }
    vector getDirectionAt(short end, const location&) const override { return line.unitVector(end); }
    SectionList& roomSections(short direction) override { return sections[static_cast<std::size_t>(direction != 0)]; }
    std::vector<WallOpeningInfo> getOpenings() const override { return openings; }
    std::vector<RoomSectionCabinet*> sideCabinets(short side) const override
    {
        return cabinets[static_cast<std::size_t>(side != 0)];
    }
    const genPlanInfo* getFloorPlanInformation() const override { return planInformation; }
    std::uint8_t getRailingOptions() const override { return railingOptions; }
    bool standsInFloorPlan() const override { return inFloorPlan; }
    std::vector<const WallCovering*> getWallCoverings() const override { return coverings; }

    // The line of the face of a side (layer 100: the room outline, the face itself).
    pvector face(short side, short layer) const
    {
        pvector shifted = line;
        shifted.moveRight(layer == 100 ? getSideOffset(side) : getLayerSideOffset(side, layer));
        return shifted;
    }

    pvector line;
    double wallThickness;
    bool arc = false;
    location arcCentre;
    short arcDirection = 0;
    short sideZeroLayer = 0;
    std::array<SectionList, 2> sections;
    std::vector<WallOpeningInfo> openings;
    std::array<std::vector<RoomSectionCabinet*>, 2> cabinets;
    std::map<double, std::shared_ptr<WallVertex>> vertices;
    const genPlanInfo* planInformation = nullptr;
    std::uint8_t railingOptions = 0;
    bool inFloorPlan = true;
    std::vector<const WallCovering*> coverings;
};

inline std::shared_ptr<RoomWallSection> FakeRoom::addSection(FakeSectionWall& wall, std::int16_t direction,
                                                             double from, double to)
{
    auto section = std::make_shared<RoomWallSection>();
    section->setup(&wall, direction, wall.vertexAt(from), wall.vertexAt(to));
    section->setRoom(this);
    sections.push_back(section);
    wall.roomSections(direction).push_back(section);
    return section;
}

} // namespace room_test_support
