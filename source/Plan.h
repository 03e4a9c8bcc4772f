#pragma once
// plan: one floor of a Document, the container of every wall, room, cabinet, platform, dimension, CAD
// detail, CAD plan and other object drawn on that floor, with the floor's default room and picture (its 2-D
// CAD container). The model library reaches it through basePlan, PlanDLLInterface, CadPlanOwner and
// FindWallInterface.
//
// Most objects sit in sparse arrays, where a removed object leaves an empty slot, so that an index names one
// object for its life. The floor owns the objects of its containers and deletes them when it is emptied
// (clearContents, in a fixed order so that objects that refer to others go first) or destroyed; it shares
// its platforms, its 3-D build and the free objects it has released.
//
// Persistent type code 30.

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Containers/BaseObjectList.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/CadPlanOwner.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Plan/FindWallInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Wall/WallDLLInterface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class Document;
class FaceObject;
class FreePlanObject;
class GenPlanInfoDLLInterface;
class Platform;
class Room;
class TrelmViewBase;
class Wall;
class WallVertex;
class cabinet;
class cadDetail;
class fileString;
class genPlanInfo;
class layerSet;
class legacyPlanIOInfo;
class opening;
class plan3D;

class plan : public basePlan, public PlanDLLInterface, public CadPlanOwner, public FindWallInterface,
             public WallFloorInterface
{
public:
    static constexpr std::int16_t kTypeCode = 30;
    // Reported when an older file's default object replaces an equivalent one.
    static constexpr long kReplacedDefaultError = 314007701;

    // A floor of the document, without a number yet, with its default room and picture.
    explicit plan(Document& document);
    ~plan() override;
    plan(const plan&) = delete;
    plan& operator=(const plan&) = delete;

    Document& getDocument() const { return *mDocument; }
    // Marks the floor's document modified.
    void markDocumentModified();
    genPlanInfo* getGenInfo() const;

    // ---- Numbering
    // The number, also given to every CAD detail of the floor.
    void setFloorNumber(std::int16_t number);
    std::int16_t getFloorNumber() override { return floorNumber; }
    std::int16_t getCurrentFloor() override { return floorNumber; }

    // ---- Floor flags: bit 0 marks the attic (room tracing suspended), bit 1 the foundation floor.
    static constexpr std::uint16_t kAtticFlag = 1;
    static constexpr std::uint16_t kFoundationFlag = 2;
    std::uint16_t getRoomFlags() const { return roomFlags; }
    void setRoomFlag(std::uint16_t flag, bool on);
    bool isAtticFloor() const { return (roomFlags & kAtticFlag) != 0; }

    // ---- Emptying
    // Deletes everything the floor holds, in a fixed order; the default room, the special rooms, the
    // picture and the set-aside objects stay. A document without plan information is reported (the
    // null-pointer exception "gpi") after everything else was deleted.
    void clearContents() override;

    // ---- Object storage
    // The cabinet at the first free slot; -1 for null.
    long addCabinet(cabinet* item);
    // The detail at the first free slot, which it learns as its index.
    long addCadDetail(cadDetail* detail);
    long setCadDetailAt(long index, cadDetail* detail);
    long removeCadDetail(cadDetail* detail);
    // Moves this floor's CAD details (with typedOnly, those of type 2, 3 and 4) to the other floor, in
    // index order; each learns its new plan and index.
    void moveCadDetailsTo(plan& other, bool typedOnly);
    // Takes the other floor's details of type 2 (their own index and plan are left as they were).
    void takeCadDetailsOfType2(plan& other);
    long setIndexedObjectAt(long index, lobject* object);
    // The object's index when it is there already, else the first free slot it now takes.
    long addIndexedObject(lobject* object);
    long removeIndexedObject(lobject* object);
    // Deletes the walls whose deletion marker is set.
    void deleteMarkedWalls();
    // Gives the cabinets distinct numbers within their numbering group: numbered cabinets keep theirs,
    // unnumbered ones (and those with a number above the slot bound, which are renumbered) take the free
    // numbers in index order.
    void numberCabinets();
    // Takes the object (null is ignored) and makes this floor its plan.
    void addOwnedObject(lobject* object);
    // The owned object at the index; null outside the range.
    lobject* getOwnedObject(std::int32_t index) const;
    // Lets go of the object (which is not deleted); nothing when the floor does not own it.
    void removeOwnedObject(lobject* object);
    // The object of an older file's per-floor defaults: one of each default kind and variant is kept.
    void addDistinctObject(lobject* object, bool final);
    // The default kind of a model object; 0 for none.
    static int getDefaultKindOf(const lobject& object);
    // The material index of the plan's material role; -32768 (no material) with internal error 314007790 for
    // a role outside the 43 roles or one without a material.
    virtual std::int16_t getDefaultMaterialIndex(const GenPlanInfoDLLInterface& info, unsigned role) const;
    // Holds an object that can have a parent but stands free on the floor (once; other objects are left
    // alone).
    void addFreeObject(lobject* object, std::int32_t arg);
    // Moves the hold to the other floor; the object follows to the other floor's document.
    void moveFreeObjectTo(plan& other, FreePlanObject* entry);
    // Lets go of the object's hold, which stays alive among the released holds while something refers to it.
    void removeFreeObject(lobject* object);
    const std::vector<std::unique_ptr<FreePlanObject>>& getFreeObjects() const { return freeObjects; }
    const std::vector<std::shared_ptr<FreePlanObject>>& getReleasedFreeObjects() const { return releasedFreeObjects; }
    // Puts an object that an older file held where it is not kept any more aside.
    void setAside(BaseObject* object) { setAsideObjects.add(object); }

    // ---- CAD plans
    std::optional<cadPlan*> findCadPlan(std::int32_t id) override;
    // Null is reported (the null-pointer exception "addItem.get()"). With assignID the CAD plan takes the
    // floor's next CAD plan identifier.
    cadPlan& insertCadPlan(std::unique_ptr<cadPlan> item, bool assignID) override;
    std::unique_ptr<cadPlan> extractCadPlan(cadPlan& item) override { return releaseCadPlan(item); }
    std::unique_ptr<cadPlan> releaseCadPlan(cadPlan& item);
    const std::vector<cadPlan*>& getCadPlans() override { return cadPlans; }

    // ---- Containers
    const SparsePtrArray<Room*>& getRooms() const { return rooms; }
    SparsePtrArray<Room*>& getRooms() { return rooms; }
    SparsePtrArray<Wall*>& getWalls() { return walls; }
    // Each wall in index order.
    void forEachWall(const std::function<void(Wall*)>& function);

    // ---- The floor as joining walls sees it (PlanWallFloor.cpp)
    std::vector<WallDLLInterface*> getFloorWalls() const override;
    WallDLLInterface* findWall(TrelmUUID const& id) const override;
    // Deletes a wall of this floor; a wall of another floor is left alone.
    void deleteWall(WallDLLInterface& wall) override;
    void updateViews(WallDLLInterface& wall) override;
    bool getFurredConnectionFlag() const override { return furredConnectionFlag; }
    void setFurredConnectionFlag(bool set) override { furredConnectionFlag = set; }
    std::unique_ptr<WallDLLInterface> makeWall() override;
    // A wall of another kind is not the floor's to hold: it is reported and dropped.
    WallDLLInterface& placeWall(std::unique_ptr<WallDLLInterface> wall) override;

    // ---- Visiting (PlanVisits.cpp)
    // Every object of the floor in the fixed order: walls, cabinets (architectural blocks as the block only),
    // electrical objects, indexed objects, owned objects, rooms, then the drawing objects (the picture's, the
    // angular dimensions, the dimension lines). Platforms, CAD details, CAD plans and free objects are not
    // visited.
    void visitObjects(const std::function<void(lobject*)>& function);
    // The callables of the document-wide visits. Each walks the floor its own way: the deep ones (free
    // functions, deep bound calls, functions of the object alone) enter architectural blocks and also visit
    // the drawings of the floor's CAD plans and its free objects; plain and member bound calls visit blocks as
    // the block only; the plain function leaves out the platforms too.
    enum class ObjectVisitKind { BoundCall, FreeFunction, DeepBoundCall, ObjectFunction, MemberFunction, Function };
    // Walls, cabinets, architectural blocks, electrical objects, indexed and owned objects, rooms, platforms,
    // the drawing objects, then the drawing objects of each CAD plan and the free objects, as the kind asks.
    // Inside a block: its member cabinets (each nested block walked right after it), then its other members;
    // every object is visited once.
    void visitAllObjects(const std::function<void(lobject*)>& function, ObjectVisitKind kind);
    // The room that contains the point, found as a pick among the rooms in index order; a room of type 0 only
    // with anyRoom. Null when no room contains it.
    Room* findRoomAt(const location& at, bool anyRoom);
    // Inserts the face objects among the objects of visitObjects and the platforms that build faces and lie
    // on a layer the set displays.
    void collectShownFaceObjects(std::set<FaceObject*>& faceObjects, const layerSet& layers);
    // The objects of the picture, in its slot order.
    void visitPictureObjects(const std::function<void(lobject*)>& function);
    // Empties the vector, then appends the electrical objects of the floor.
    void collectElectricals(std::vector<lobject*>& objects);
    // The objects of visitObjects, in its order.
    void getAllObjects(std::vector<lobject*>& objects) override;
    // The walls, cabinets, rooms or electrical objects of the floor, for elevation dimensions.
    std::vector<lobject*> getDimensionGroupObjects(DimensionGroup group) const override;
    const SparsePtrArray<cabinet*>& getCabinets() const { return cabinets; }
    SparsePtrArray<cadDetail*>& getCadDetails() { return cadDetails; }
    const SparsePtrArray<lobject*>& getIndexedObjects() const { return indexedObjects; }
    const std::vector<lobject*>& getOwnedObjects() const { return ownedObjects; }
    const std::list<lobject*>& getLegacyDefaults() const { return legacyDefaults; }
    const std::set<int>& getLegacyDefaultKinds() const { return legacyDefaultKinds; }
    const SparsePtrArray<BaseObject*>* getSetAsideObjects() const { return setAsideObjects.getObjects(); }
    std::list<lobject*>& getElectricals() { return electricals; }
    std::list<lobject*>& getAuxiliaryObjects() { return auxiliaryObjects; }
    Room* getDefaultRoom() const { return defaultRoom.get(); }
    // The floor's defaults room of a kind: for kinds 1 (kitchen/bath), 2 (deck) and 3 (concrete) made once, on
    // first request; for any other kind the floor's default room.
    Room* getKindDefaultRoom(std::int16_t kind);
    bool areRoomsOutOfDate() const { return roomsOutOfDate != 0; }
    bool isCabinetLayoutDirty() const { return cabinetLayoutDirty; }
    void invalidateCabinetLayout() { cabinetLayoutDirty = true; }
    bool isBoundsCacheValid() const { return cachedBoundsValid; }
    bool areRoomAreasShown() const { return roomAreasShown; }
    legacyPlanIOInfo* getLegacyIOInfo() const { return legacyIOInfo.get(); }
    void setLegacyIOInfo(std::unique_ptr<legacyPlanIOInfo> info);

    // ---- basePlan
    const layerGroup& getLayerGroup() const override;
    layerGroup& getLayerGroup() override;
    std::int16_t which() const override { return kTypeCode; }
    void invalidatePlan3D() override;
    void invalidateBoundingBox() override { cachedBoundsValid = false; }
    bool computeFillScreenRect(TrelmView& view, tRect<double>& rect, twoThreeTrans& trans) override;
    PlanOptions getPlanOptions() const override;
    void setPlanOptions(const PlanOptions& options) override;
    const DimensionList& getDimList() const override { return dimensionLines; }
    DimensionList& getDimList() override { return dimensionLines; }
    printerSetupInfo& getPrinterSetupInfo() override;
    const sheetSetup& getSheetSetupInfo() const override;
    sheetSetup& getSheetSetupInfo() override;
    void applySheetSetup(const sheetSetup& setup) override;
    AngularDimensionList& getAngularDimensionList() override { return angularDimensions; }
    const AngularDimensionList& getAngularDimensionList() const override { return angularDimensions; }
    picture* getPicture() const override { return mPicture.get(); }
    picture* getPicture() override { return mPicture.get(); }
    plan* getFloorPlan() override { return this; }
    void drawPlan(drawingContext& dc, const tRect<double>& area) override;
    // Every object the floor holds in its containers, the dimension lists not included.
    void forEachPlanObject(std::function<void(lobject*)> function) override;

    // ---- PlanDLLInterface
    std::vector<WallDLLInterface*> findWallsAt(const location& at) const override;

    // ---- Reading and writing (PlanIO.cpp)
    // The floor record's body in every layout the program reads; makes this floor the stream's document and
    // current floor while it reads. A stream error among the objects is reported (assertion line 891) and
    // the floor keeps what was read so far.
    baseIOStream& read(baseIOStream& stream) override;
    // The body in today's layout (version 1829), after rebuilding the rooms when they are out of date. The
    // walls' vertices are numbered by their place in the written vertex table.
    baseIOStream& write(baseIOStream& stream) override;
    // The shared wall vertices of the floor being read, by number, for the walls that refer to them.
    const std::vector<std::shared_ptr<WallVertex>>& getVertexTable() const { return legacyVertexTable; }
    std::int32_t getVertexCount() const { return legacyVertexCount; }
    std::int32_t getKeptWord() const { return keptWord; }
    void setKeptWord(std::int32_t word) { keptWord = word; }
    void setRoomAreasShown(bool shown) { roomAreasShown = shown; }
    void markRoomsOutOfDate() { roomsOutOfDate = 1; }

    // ---- Rooms
    // Rebuilds the rooms of the floor: clears the out-of-date flag, then (unless the floor is the attic,
    // whose rooms are not traced) runs the room builder.
    void updateRooms(bool afterRead, int version);
    // What traces the rooms of a floor; the room finder installs itself here. Answers the builder replaced.
    using RoomBuilder = std::function<void(plan& floor, bool afterRead, int version)>;
    static RoomBuilder setRoomBuilder(RoomBuilder builder);

    // ---- Saving a document from a view
    // Whether two paths name the same document: an older plan or layout extension counts as ".plan" or
    // ".layout", letters compare in either case.
    static bool isSameDocumentFile(const fileString& first, const fileString& second);
    // 0 when the path ends in ".plan" or ".layout" (either case). Otherwise asks (message 272030923): OK turns
    // the extension into ".plan" and gives 1, any other answer gives 3 and leaves the path. Go on below 2.
    static int checkPlanExtension(fileString& path);
    // The save command of a view: mode 105 saves under the document's own name, 104 (and any other mode) asks
    // for one. True when the document was saved.
    static bool saveFromView(TrelmViewBase* view, int mode);
    // The same for a document, shown by a view or not.
    static bool saveDocument(Document& document, int mode);
    // Asks for the path to save a document under; empty when the person cancels.
    using SaveChooser = std::function<std::string(const std::string& suggestion)>;
    // Replaces the file chooser of Save As (an empty chooser restores the window); answers the one replaced.
    static SaveChooser setSaveChooser(SaveChooser chooser);

private:
    friend class PlanReader;
    friend class PlanWriter;

    // The steps of visitObjects before and after the plan information's objects of the floor; with
    // enterBlocks the members of each architectural block follow it.
    void visitStoredObjects(const std::function<void(lobject*)>& function, bool enterBlocks);
    void visitDrawingObjects(const std::function<void(lobject*)>& function);
    // Everything clearContents deletes, the cameras of the floor aside.
    void deleteObjects();
    std::vector<std::unique_ptr<FreePlanObject>>::iterator findFreeObject(const lobject* object);
    void deleteCabinets();
    void deleteRooms();
    void deleteListedObjects();
    void deleteOwnedObjects();
    void dropCamerasOfFloor();
    void numberCabinetGroup(bool firstGroup);
    bool isEquivalentDefault(const lobject& held, const lobject& object) const;

    Document* mDocument;

    std::int16_t floorNumber = -1;
    DimensionList dimensionLines;
    std::list<lobject*> electricals;
    AngularDimensionList angularDimensions;
    SparsePtrArray<Room*> rooms;
    std::list<lobject*> auxiliaryObjects;
    SparsePtrArray<Wall*> walls;
    bool furredConnectionFlag = false;
    SparsePtrArray<cabinet*> cabinets;
    bool cabinetLayoutDirty = true;
    std::int32_t legacyVertexCount = 0;
    BaseObjectList setAsideObjects;
    std::unique_ptr<Room> defaultRoom;
    std::array<std::unique_ptr<Room>, 3> specialRooms;
    std::int32_t roomsOutOfDate = 1;
    bool flagA = true;
    bool flagB = false;
    bool flagC = false;
    std::list<lobject*> auxiliaryList;
    std::vector<std::shared_ptr<WallVertex>> legacyVertexTable;
    std::vector<cadPlan*> cadPlans;
    SparsePtrArray<cadDetail*> cadDetails;
    std::unique_ptr<picture> mPicture;
    SparsePtrArray<std::shared_ptr<Platform>> platforms;
    std::uint16_t roomFlags = 0;
    std::shared_ptr<plan3D> plan3d;
    std::vector<lobject*> ownedObjects;
    SparsePtrArray<lobject*> indexedObjects;
    bool roomUpdateBusy = false;
    std::list<opening*> workListBelow;
    std::list<opening*> workListAbove;
    std::vector<std::unique_ptr<FreePlanObject>> freeObjects;
    std::vector<std::shared_ptr<FreePlanObject>> releasedFreeObjects;
    std::unique_ptr<legacyPlanIOInfo> legacyIOInfo;
    std::list<lobject*> legacyDefaults;
    std::set<int> legacyDefaultKinds;
    bool roomAreasShown = true;
    BoundingBox cachedBounds;
    bool cachedBoundsValid = false;
    std::int32_t keptWord = 0;
};
