#pragma once
// picture: the container of the CAD objects of one plan. Every plan (each floor and each CAD detail) owns
// one. Its list keeps the plan's CAD objects in slots, each object knowing its slot as its sequence; beside
// it the picture keeps the plan's CAD settings, the north direction for bearings and the sequence of the
// plan's sheet frame.
//
// While a plan file is read, an object that claims a slot that is already taken waits on the picture's
// deferred read list; the document places all waiting objects after the whole file has been read
// (processDeferredReadList), after every object that was read.
//
// Stream form (type 98):
//   int16  version (1829)            int32 slot count          int32 reserved (-1)
//   int32  sheet frame sequence      int32 north angle (seconds of arc)
//   CadDefaults body                 int32 object count, then every object's record in slot order
//   int32  point count, then every point's record
//
// Ownership: the picture owns every object of its list and of its deferred read list, and its points. Copies
// of a picture have no points.

#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/TrelmUUID.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Layer/LayerOwner.h"
#include "ZKModel/CAD/CadDefaults.h"
#include "ZKModel/CAD/SequencedArray.h"
#include "ZKModel/CAD/pointList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CADObject;
class FindInfoParameters;
class FindInfoResult;
class StreamableFactory;
class TrelmView;
class coreWindow;
class devTrans;
class drawingContext;
class lobject;
class pictIO;
class BoundingBox;
class location;
class pictframe;
class point;
class twoThreeTrans;
template <class T>
struct tRect;
class Document;
class basePlan;
class managedDocument;

class __attribute__((visibility("default"))) picture : public Manageable<managedDocument, TrelmUUID>,
                                                       public LayerOwner,
                                                       public Streamable,
                                                       public PictIOStreamable
{
public:
    using CADList = SequencedArray<CADObject*>;

    static constexpr std::int16_t kTypeCode = 98;
    // 90 degrees: north points up.
    static constexpr std::int32_t kDefaultNorthAngle = 324000;
    static constexpr long kReservedSlots = 40;

    // The display groups a drawing asks for: in back (display orders 1-3), normal (4-10), annotation and in
    // front (11-13, with the plan's dimensions), or all three in that order.
    enum drawCadItems : int
    {
        kDrawBack = 0,
        kDrawNormal = 1,
        kDrawFront = 2,
        kDrawAll = 3
    };

    // Registered in the plan's document when the plan is managed; starts with a sheet frame.
    explicit picture(basePlan& plan);
    // The plan of `other`, then assign(other).
    picture(const picture& other);
    // The identity stays; then assign(other).
    picture& operator=(const picture& other);
    // Destroys the objects of the list and of the deferred read list.
    ~picture() override;

    // Replaces the objects by copies of the other's, packed from slot 0 (points are never copied); takes its
    // north angle, sheet frame sequence and CAD settings.
    void assign(const picture& other);
    virtual picture* makeCopy() const;
    // Destroys every object; unless keepSettings, also resets the north angle and the CAD settings and makes
    // a new sheet frame.
    void clear(bool keepSettings);
    // Forgets the pending point, resets the north angle and the CAD settings and makes sure a sheet frame
    // exists.
    void setDefaults();
    void setShowArcCenters(bool show) { mCadDefaults.setShowArcCenters(show); }

    basePlan* getBasePlanPtr() const { return mPlan; }
    // The document of the plan; null when the plan belongs to none that the model library knows.
    Document* getDocPtr() const;

    const CADList& getCADList() const { return mCADList; }
    const CadDefaults& getCadDefaults() const { return mCadDefaults; }
    CadDefaults& getCadDefaults() { return mCadDefaults; }
    std::int32_t getNorthAngle() const { return mNorthAngle; }
    void setNorthAngle(std::int32_t angle) { mNorthAngle = angle; }
    std::int32_t getSheetFrameSequence() const { return mSheetFrame; }
    // The plan's sheet frame: the remembered slot when it holds a frame, else the first frame of the list
    // (which is then remembered). Throws ArtException 272000002 when the list holds none.
    const pictframe& getSheetFrame() const;
    // Gives the sheet frame (made at (0, 0) pointing along -y when the list holds none) the frame's values.
    void setSheetFrame(const pictframe& frame);

    // ---- The CAD list
    // Places the object's symbol parent: at the index (moving the later objects up and renumbering when it
    // is taken), or with a negative index at the first free slot unless it already has a sequence. The parent
    // is attached in every case.
    void addA(CADObject* object, long index, bool manage);
    // Takes the symbol parent out without destroying it and detaches it; the slot it had, or -1.
    long removeA(CADObject* object, bool manage);
    // Takes the object of the slot out and destroys it; nothing for an empty slot or a bad index.
    void deleteFromCadList(long index);

    // ---- Page, lock and edit tests
    // Whether the object lies on the current layout page, as its plan answers.
    bool isOnCurrentPage(const lobject& object) const;
    // Whether the object shows on the current layout page, as its plan answers.
    bool isVisibleOnCurrentPage(const lobject& object) const;
    // Its layer is locked in the plan's layers, or it is not on the current page.
    bool isObjectLocked(const lobject& object) const;
    // Displayed with the picture as layer owner and visible on the current page.
    bool isObjectDisplayed(const lobject& object) const;
    bool isObjectDisplayedInContext(const LayerOwner& owner, const lobject& object) const;
    // Editable, displayed, its layer not locked and on the current page.
    bool isObjectEditable(const lobject& object) const;

    // ---- Drawing and extent
    // Reserves room for every point, every slot and the plan's two dimension lists.
    void reserveDrawObjects(std::vector<lobject*>& objects) const;
    // Appends the objects of the display group in drawing order (see drawCadItems); the front group starts
    // with the plan's dimensions and has the points put ahead of everything in the vector.
    void getDrawObjects(const LayerOwner& owner, bool hidePoints, bool refDisplay, drawCadItems which,
                        std::vector<lobject*>& objects) const;
    // Unless hidden, puts every point, front first, ahead of what the vector holds.
    void getDrawPoints(bool hide, std::vector<lobject*>& objects) const;
    // Draws the objects of the display group through the context.
    void drawPict(drawingContext& dc, drawCadItems which);
    void drawPict(drawingContext& dc, const std::vector<lobject*>& objects);
    // Grows the box by every displayed object that counts toward the plan's extent.
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    // Widens the drawing rectangle on every side by the thickest line among the objects whose layer the
    // picture displays and that count toward the plan's extent. Throws the null-pointer exception when the
    // view has no general plan information and there is such an object.
    void adjustPictRect(TrelmView& view, tRect<double>& rect, const twoThreeTrans& trans) const;

    // ---- Picking
    // The CAD object at the search location, the ones on the current layer and outlines picked on their
    // edges first; the other candidates stay in the search for its next pick.
    void findCADObject(FindInfoParameters& params, FindInfoResult& result);

    // ---- Settings shared by every picture
    // The snap distance becomes the pick distance of the edit data in plan units.
    static void setMin(const devTrans& trans);
    // Makes the page current and tells the view (when given) that the page changed.
    static void setCurrentLayoutPage(TrelmView* view, short page, bool redraw);

    // ---- Points (the selected point is the current one)
    PointList& getPointList() { return mPoints; }
    const PointList& getPointList() const { return mPoints; }
    // The point nearest to the location (|dx| + |dy|), the first of equally near ones; null unless it is
    // nearer than the snap distance.
    point* findPoint(const location& loc) const;
    // Selects the point found within 0.001 of the location, else adopts a new point there; the point is
    // redrawn in the view (when given) and answered.
    point* placePoint(TrelmView* view, const location& loc);
    // The point becomes the current one.
    void selectPoint(TrelmView& view, point& current);
    point* getCurrentPoint() const;
    // Destroys the current point (nothing without one) and marks the document changed.
    void deleteCurrentPoint(TrelmView* view);
    // Destroys every point, telling the plan's views first when a window is given, and marks the document
    // changed.
    void deleteAllPoints(coreWindow* window);
    // The point placed at the free end of the line drawn last; forgotten when that point goes.
    point* getPendingPoint() const { return mPoints.getPendingPoint(); }
    void setPendingPoint(point* pending) { mPoints.setPendingPoint(pending); }

    // ---- Deferred reading
    // Parks an object (sequence -1, attached to this picture); nothing for null.
    void addToDeferredReadList(CADObject* object);
    // Forgets every parked entry of the object.
    void removeFromDeferredReadList(CADObject* object);
    // Places the parked objects after every object of the list, in the order they were parked; then makes
    // sure a sheet frame exists.
    void processDeferredReadList();
    // Parked objects, in order (empty entries included); empty while nothing waits.
    std::vector<CADObject*> getDeferredReadList() const;
    // Adds every polyline contained in a listed polyline that is not in the list yet.
    void makeSureAllContainedPolyLinesAreInList();

    // ---- LayerOwner: the layers of the plan
    const layerGroup& getLayerGroup() const override;
    layerGroup& getLayerGroup() override;

    // ---- Persistence
    std::int16_t which() const override { return kTypeCode; }
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // Reads the picture of the next record of an old record file; false when there is none or it is no
    // picture record.
    bool read(pictIO& io);
    // The CAD objects that follow the picture record in record files up to version 484.
    void readRelatedObjects(pictIO& io) override;

private:
    void deleteAllObjects();
    void resetSettings();
    // Destroys the parked objects from the first-th entry on.
    void destroyDeferredObjects(std::size_t first = 0);
    void parkObjectsBeforeRead();
    void readVersionField(baseIOStream& stream);
    void readSettings(baseIOStream& stream, int version);
    void readObjects(baseIOStream& stream, long slotCount);
    void readObjectsAndPoints(baseIOStream& stream, long slotCount);
    bool readObjectBodyOrDrop(baseIOStream& stream, StreamableFactory& factory, CADObject* object);
    void dropReadObject(CADObject* object);
    void placeReadObject(CADObject* object, long slotCount);
    void finishReadingObjects(int version);
    void appendGroup(const LayerOwner& owner, int firstOrder, int lastOrder, std::vector<lobject*>& objects) const;
    bool isOnCurrentLayer(const lobject& object) const;
    void reorderCandidates(FindInfoParameters& params) const;
    void readPoints(baseIOStream& stream);
    void placeDeferredObjects();
    pictframe* findSheetFrame() const;
    pictframe& ensureSheetFrame();
    void writeObjects(baseIOStream& stream) const;
    void writePoints(baseIOStream& stream) const;

    CADList mCADList;
    std::int32_t mNorthAngle = kDefaultNorthAngle;
    CadDefaults mCadDefaults;
    basePlan* mPlan;
    mutable std::int32_t mSheetFrame = -1;
    // Present while objects are parked during a read; entries may be null.
    std::optional<std::vector<CADObject*>> mDeferred;
    PointList mPoints{*this};
};
