#pragma once
// lobject: the root of everything that can stand in a plan. It holds no data: it is the large, fixed virtual
// interface through which drawing, editing, selection, snapping, materials lists, libraries and 3-D talk to
// any object without knowing its kind, with the answers that a kind keeps unless it overrides them.
//
// The order of the operations below is fixed (other code refers to them by place as well as by name);
// ModelObject appends getDocPtr after them and every further kind appends its own after that. Operations
// whose meaning belongs to only some kinds carry a short note on who answers otherwise.
//
// Ownership: an object is owned by the plan or container that holds it; makeCopy returns a new object that
// the caller owns; doEditDelete deletes the object itself.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKModel/Defaults/DefaultObject.h"
#include "ZKModel/Interfaces/BasePlanPointerInterface.h"
#include "ZKModel/Interfaces/ChildObject.h"
#include "ZKModel/Interfaces/CopyAssociatedDataInterface.h"
#include "ZKModel/Interfaces/ExternalFileInterface.h"
#include "ZKModel/Interfaces/Named.h"
#include "ZKModel/MaterialsList/materialListAPI.h"

class ArchitecturalBlockComponent;
class BoundingBox;
class Box3D;
class BreakObjectParameters;
class CircularArc;
class Edit;
class EditBehavior;
class EditDrawingContext;
class EditSurfaceData;
class FeedbackData;
class Face;
class FillInterface;
class FindInfoParameters;
class FindInfoResult;
class Line;
class LocPair2D3D;
class ManagedObjectList;
class PVector3;
class PasteInfo;
class SnapInfo;
class Surface;
class TrelmView;
class TrelmViewBase;
class Vector3;
class baseSymbol;
class coreWindow;
class drawingContext;
class layerSet;
class lineStyle;
class moldingObject;
class plan;
class polyLine;
class polyLineS2;
class sPtr;
class schedule;
class scheduleInfo;
class sheetSetup;
class transform;
class transform3;
class twoThreeTrans;
class vector;
template <class T>
class SparsePtrArray;

// How the end of an arc moves when it is dragged.
enum ArcEndMode : int;

class lobject : public DefaultObject,
                public materialListAPI,
                public ChildObject,
                public BasePlanPointerInterface,
                public ExternalFileInterface,
                public Named,
                public virtual CopyAssociatedDataInterface
{
public:
    using EditSurfacePtr = std::shared_ptr<EditSurfaceData>;
    using VetoDeleteFunction = std::function<bool(coreWindow*)>;
    using ObjectMap = std::map<const lobject*, lobject*>;

    // The help topic and the name of a kind that does not name itself: string 6000, "Unknown object".
    static constexpr short kUnknownObjectNameIndex = 6000;

    ~lobject() override;

    // ChildObject and SymbolOwner both offer the children; the SymbolOwner part answers.
    using SymbolOwner::getChildObjects;

    // ---- Material slots (the bodies add the object's symbol parts to the MaterialInterface ones)
    bool isLockedMaterialIndex(int index) const override;
    bool compareMaterialNames(MaterialInterface& other) override;
    void compareMaterials(genPlanInfo* info, const MaterialInterface& other) override;
    void copyMaterials(genPlanInfo* info, const MaterialInterface& other) override;
    void getCompositeMaterials(genPlanInfo* info, std::set<std::int16_t>& materials) override;
    void replaceMaterial(std::int16_t from, std::int16_t to) override;

    // ---- General
    virtual bool isTemporaryEditObject() const;
    // Checks the object's own consistency (polylines and lines do).
    virtual void checkIntegrity() const;
    virtual void finishObjectIO(int version);
    // Brings the plan data of every part symbol up to date.
    virtual void updatePlanData(Document& document);
    // True for an object with a document identity.
    virtual bool canEdit() const;
    virtual bool isInCADBlock() const;
    // Whether the object stands in for another one (a proxy of an edit); false.
    virtual bool isProxyObject() const;
    // The object a proxy stands for; null.
    virtual lobject* getProxiedObject() const;

    // ---- Drawing
    virtual void draw(drawingContext& dc);
    // Clears the context's cached layer selection, then draws.
    virtual void adraw(drawingContext& dc);
    virtual void editDraw(EditDrawingContext& dc, Edit& edit);
    // Draws for debugging; draw().
    virtual void debugDraw(drawingContext& dc);
    // Shown for the layer owner: always when alwaysDisplayed(), never when hidden(), else when the owner
    // displays the object's layer.
    virtual bool isDisplayed(const LayerOwner& owner) const;
    virtual bool alwaysDisplayed() const;
    virtual bool hidden() const;
    virtual bool hiddenInView(const TrelmViewBase& view) const;
    virtual void setObjectRectImpl(const TrelmView& view, tRect<double>& rect, const twoThreeTrans& trans) const;
    virtual double getAdjustRectThickness(const layerSet& layers, const lineStyle& style, const sheetSetup& sheet,
                                          const twoThreeTrans& trans, LayerID layer) const;

    // ---- Extent and finding
    virtual void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    virtual void getBox3D(Box3D& box) const;
    virtual void includeInElevationViewBox3D(TrelmView* view, Box3D& box, bool first) const;
    // Whether the object counts for the extent of the views that show it; true.
    virtual bool contributesToViewExtent() const;
    // Whether the object shows in a view of the plan: with 3-D when any3D is set, else when the plan is its
    // own.
    virtual bool isInView(const basePlan* plan, bool any3D) const;
    virtual void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const;
    virtual bool findObjectRect(TrelmView& view, BoundingBox& area, int mode) const;
    virtual lobject* breakObject(BreakObjectParameters& parameters);
    // The object's main segment; a shared zero segment.
    virtual const pvector& getObjectPVector() const;

    // ---- Moving and transforming
    virtual void move3(const Vector3& offset);
    // The CAD-stops-move and wall-stops-move flags (CAD objects keep them).
    virtual bool getCADStopsMove() const;
    virtual bool getWallStopsMove() const;
    // Walls, cabinets, library symbol objects, architectural blocks and fireplaces answer true.
    virtual bool isFloorStandingObject() const;
    // Windows, doors and the other wall openings answer true.
    virtual bool isWallOpening() const;
    virtual void setCADStopsMove(bool stops);
    virtual void setWallStopsMove(bool stops);
    // move().
    virtual void move2D(const vector& offset);
    virtual void moveToFront();
    virtual bool canMoveToFront() const;
    // The rotate-with-plan setting of text objects, schedules, callouts, markers, elevation points,
    // billboards and plant images; other kinds answer false and ignore the setter.
    virtual bool getRotateFlag() const;
    virtual void setRotateFlag(bool rotate);
    virtual void rotate(transform& trans);
    virtual void rotate3(const transform3& trans);
    virtual void vresize(const location& fixedPoint, double xFactor, double yFactor);
    // Resizes along two plan axes and the height about a fixed point.
    virtual void vresize3(const Location3& fixedPoint, const Vector3& xAxis, const Vector3& yAxis, double xFactor,
                          double yFactor, double zFactor);
    virtual void vreflect(const pvector& axis);
    // Reflects the object as part of a reflected selection; vreflect().
    virtual void mirror(const pvector& axis);
    // Reflects the object in a vertical plane through the point with the normal.
    virtual void vreflect3(const Location3& point, const Vector3& normal);
    // Reflects the object as part of a reversed plan; vreflect().
    virtual void reversePlan(const pvector& axis);
    virtual void concentric(double distance);
    virtual bool canDoConcentric() const;

    // ---- Edges and ends
    virtual long numEdges() const;
    virtual long numMoveEdges(EditSurfacePtr surface) const;
    virtual void moveEdge(Edit& edit, long edge, double distance);
    virtual pvector getMoveEdge(Edit& edit, long edge) const;
    virtual bool canDoMoveEdge() const;
    virtual void moveEnd(const Surface& surface, short end, const location& to);
    // getCenter().
    virtual location getMoveEnd(const Surface& surface, short end) const;
    // True for the kinds that implement moveEnd and getMoveEnd.
    virtual bool canDoMoveEnd() const;
    virtual bool connectToOthers(Edit& edit, ManagedObjectList& objects, std::set<lobject*>& touched);
    virtual bool disconnectFromOthers(Edit& edit, std::set<lobject*>& touched);
    virtual void setEndPoints(EditSurfacePtr surface, const location& start, const location& end);

    // ---- Straight and curved
    virtual bool canCurve() const;
    virtual bool canStraighten() const;
    // isStraight(0).
    virtual bool isItemStraight(long item) const;
    virtual bool isStraight(short item) const;
    // makeStraight(holder, 0).
    virtual lobject* makeItemStraight(std::unique_ptr<lobject>& holder, long item);
    virtual lobject* makeStraight(std::unique_ptr<lobject>& holder, short item);
    // makeCurved(holder, edit, 0, arc).
    virtual lobject* makeItemCurved(std::unique_ptr<lobject>& holder, Edit& edit, long item, const CircularArc& arc);
    virtual lobject* makeCurved(std::unique_ptr<lobject>& holder, Edit& edit, short item, const CircularArc& arc);
    // moveEnd(surface, end, to), then the object itself.
    virtual lobject* moveArcEnd(std::unique_ptr<lobject>& holder, EditSurfacePtr editSurface, const Surface& surface,
                                short end, const location& to, ArcEndMode mode);
    // True for the kinds that implement moveArcEnd.
    virtual bool canEditArc() const;
    virtual void setArcParameters(Edit& edit, long item, const CircularArc& arc);
    // A copy of getObjectPVector().
    virtual pvector getItemArcChord(Edit& edit, long item) const;
    virtual void getArcParameters(Edit& edit, short end, long item, CircularArc& arc) const;
    virtual bool canDoResizeArc() const;
    virtual void moveCorner(Edit& edit, long corner, const location& to, bool keepAngles);
    virtual bool canDoMoveCorner() const;
    virtual bool canDoUnlockedAngleMoveCorner() const;
    virtual void filletCorner(EditSurfacePtr surface, long first, long second, const location& near);
    // True for the kinds that implement filletCorner.
    virtual bool canFilletCorner() const;

    // ---- Edit surfaces
    virtual EditSurfacePtr getEditSurfaceIndex(const TrelmView& view, const PVector3& ray) const;
    virtual EditSurfacePtr getEditSurfaceIndex(const TrelmView& view, const Face& face) const;

    // ---- Copying and edit notifications
    // A new copy of the object, owned by the caller.
    virtual lobject* makeCopy() const = 0;
    // makeCopy().
    virtual lobject* makeCopyForPlan(basePlan* plan) const;
    // The copy the edit drags and draws in the object's place: a makeCopy(), with no edit surface of its own.
    virtual FeedbackData getEditFeedbackObject(EditBehavior& behavior) const;
    // Told when the feedback copy of an edit has been made.
    virtual void prepareEditFeedback(EditBehavior& behavior);
    // Told when an edit of the object starts and when it has finished.
    virtual void editStarting();
    virtual void editFinished();
    virtual void preEdit(EditBehavior& behavior);
    virtual void postPaste(PasteInfo& info, LocPair2D3D& locations, bool moved, std::vector<lobject*> pasted);
    virtual void postExecEdit(EditBehavior& behavior);
    virtual void preApplyEdit(EditBehavior& behavior);
    // Unless skipped: updateObject(2), then the same to the parent object of a child.
    virtual void postEdit(EditBehavior& behavior, bool skip);
    virtual void postCopyCreate();
    // Drops the object's derived state (3-D, cached components and schedule data), unless the object is
    // edit feedback.
    virtual void invalidateObject();
    // invalidateObject(), then 0.
    virtual short updateObject(short how);
    virtual void showCircle(drawingContext& dc) const;
    virtual int getObjectHelpIndex() const;
    // Highlights the object in a drawing context while it is picked.
    virtual void highlightInView(drawingContext& dc, bool on);
    // Sets the plan pointer of a kind that keeps one, without moving the object's identity.
    virtual void setBasePlanPtrDoNotManage(basePlan* plan);

    // ---- Schedules and labels
    // The object's schedule data; only kinds with schedules may be asked.
    virtual scheduleInfo& getScheduleInfo();
    virtual bool hasScheduleInfo() const;
    virtual std::string schedText(const schedule& table, short column, std::map<short, double>& totals);
    // Whether the object can appear in schedules; true.
    virtual bool canBeScheduled() const;
    virtual bool hasLabels() const;
    virtual std::string getLabelText() const;
    // Whether the owner displays the label's layer.
    virtual bool isLabelDisplayed(const LayerOwner& owner) const;
    // Only kinds with labels may be asked.
    virtual void setLabelLoc(const location& at);
    virtual location getLabelLoc() const;
    virtual LayerID getLabelLayerIndex() const;
    virtual void findObjectLabel(const FindInfoParameters& parameters, FindInfoResult& result) const;
    virtual void moveLabel(const vector& offset, bool withObject);

    // ---- Dimensions
    virtual void dimensionArcConnect(sPtr& mark, const location& at, Line* line);
    virtual void dimensionArcConnect2(sPtr& mark, bool start);
    // A zero-length segment at the origin pointing along +y, valid.
    virtual pvector dimensionArcPVector(sPtr& mark, bool& valid);
    // The object that the map gives for this one; null when it has no entry.
    virtual lobject* dimensionRemap(const ObjectMap& remapped) const;
    virtual bool canReverse() const;
    virtual bool reverseObject();
    // The part object that carries the material of the face (the material painter paints it instead of the
    // object); null: the object itself.
    virtual lobject* getMaterialPartForFace(const Face& face) const;
    // Parts of the object that dimensions refer to; null.
    virtual lobject* getDimensionPart(int part) const;
    virtual lobject* getDimensionReference(int reference) const;
    virtual lobject* getDimensionAnchor(int anchor) const;
    virtual void dimensionConnect(sPtr& mark, const location& at, bool start);
    virtual lobject* getDimensionMark(int mark) const;
    virtual void dimensionDisconnect(sPtr& mark, bool start);
    virtual lobject* findDimensionPart(const location& at, double tolerance) const;
    virtual lobject* getDimensionOwner(int part) const;
    virtual void dimensionMoved(sPtr& mark, const vector& offset);
    virtual void dimensionRemoved(sPtr& mark);

    // ---- Symbols and reference points
    virtual pvector getSymbolPvector(const baseSymbol& symbol) const;
    virtual double getSymbolAbsoluteBaseHeight(const baseSymbol& symbol) const;
    // Whether the object places itself by its symbol's reference point; false.
    virtual bool usesSymbolReferencePoint() const;
    // Whether the other object is the same one as this (kinds that support it say so); reported otherwise.
    virtual bool isSameObject(const lobject* other) const;
    virtual bool isLibrarySymbolObject() const;
    virtual bool isSplineLine() const;
    virtual void setSymbolParent(lobject* parent);
    virtual void getEditableChildren(Edit& edit, std::vector<lobject*>& children);
    // The object whose symbol this one is part of; the object itself.
    virtual lobject& getBaseSymbolParent();
    virtual const lobject& getBaseSymbolParent() const;
    // getCenter().
    virtual location getReplacementLocation() const;
    virtual location getReferenceLocation() const;
    // The origin.
    virtual location getCenter() const;
    // getCenter() at height 0.
    virtual Location3 getCenter3() const;

    // ---- Library placement and deletion
    virtual void setReplacementAttributes(lobject* replaced);
    virtual void removeFromPlanList();
    virtual bool prePlaceFromLibrary(basePlan& plan) const;
    virtual lobject* makePlanObjectFromLibrary(const AssociatedData& data, basePlan& plan, location& at,
                                               bool alreadyMetric, bool noPlace) const;
    virtual void postPlaceFromLibrary(basePlan& plan) const;
    virtual void postProcessCopyObject();
    virtual void editDeletePrepare(Edit& edit);
    // invalidateObject(), removeFromPlanList(), then deletes the object: the caller must not touch it again.
    virtual void doEditDelete();
    // The object's moldings (walls, rooms, openings, cabinets and others keep them); null.
    virtual SparsePtrArray<moldingObject*>* getMoldingArray() const;
    // Appends every molding of getMoldingArray().
    virtual void getMoldingsForMaterialPainter(std::vector<lobject*>& moldings) const;
    // Appends the moldings that lie on a surface of the object, for the tool that replaces moldings.
    virtual void getMoldingsOnSurface(int surface, const Face& face, std::vector<lobject*>& moldings) const;
    virtual void replaceMolding(lobject* old, lobject* replacement);
    virtual void moldingChanged(lobject* molding);
    virtual lobject* getMoldingOwner() const;
    virtual void updateObjectAfter(const ObjectMap& remapped);
    virtual bool hasMoldings() const;

    // ---- Parents, blocks and 3-D
    virtual bool isChildObject() const;
    // Only an architectural block answers true (schedules descend into such objects).
    virtual bool isArchitecturalBlock() const;
    // Appends the object itself.
    virtual void addToDeletedPolylines(std::vector<polyLine*>& deleted);
    virtual void collectDeletedChildren(std::vector<lobject*>& deleted);
    virtual ArchitecturalBlockComponent* getArchitecturalBlockComponent();
    virtual const ArchitecturalBlockComponent* getArchitecturalBlockComponent() const;
    // Whether getBaseSymbolParent() can be a member of an architectural block.
    virtual bool canIncludeInArchitecturalBlock();
    virtual bool has3D() const;
    // !has3D().
    virtual bool is2DOnly() const;
    virtual void setValid3D(bool valid);
    virtual void invalidateRelated3DObjects();
    virtual bool needs3DRebuild() const;
    // Called after the roofs, floors and ceilings were built.
    virtual void afterBFC();
    // The program's current layout page.
    virtual short getLayoutPage() const;
    virtual void setLayoutPage(short page, bool redraw);
    virtual FillInterface* getFillInterface();
    // Whether the object is (part of) the feedback of an edit: its parent object's answer; false without
    // one.
    virtual bool isFeedbackObject() const;

    // ---- Permissions
    virtual bool isReadOnly() const;
    virtual bool canHaveParent() const;
    virtual bool canCopy() const;
    virtual bool canDelete() const;
    // Asked before the object is deleted: true refuses the deletion.
    virtual const VetoDeleteFunction& getVetoDeleteFunction() const;
    // !has3D().
    virtual bool canPutInCADBlock() const;
    virtual void prepareForCADBlock();
    virtual bool canHaveComponents() const;
    virtual bool canMove() const;
    // True for objects of the same stream type.
    virtual bool canBePushedBy(const lobject& other) const;
    virtual bool canRotate() const;
    virtual bool canResize() const;
    virtual bool canReflect() const;
    // True for objects whose general properties can be compared.
    virtual bool canSelectLoadSame() const;
    virtual bool canSelect() const;
    // True for plans of documents that are no layouts.
    virtual bool canPlaceInPlan(const basePlan& plan) const;
    virtual bool canPlaceInView(const TrelmView& view) const;
    virtual bool canAreaSelect() const;
    virtual bool canMoveBetweenFloors() const;
    virtual bool canMoveToLayout() const;
    virtual bool canPlaceOnLayoutPage(short page) const;

    // ---- Snapping and outlines
    virtual bool shouldSnapToObject(EditSurfacePtr surface, const lobject& other) const;
    virtual void getExtraSnappingPoints(SnapInfo& info) const;
    virtual void adjustSnapInfo(SnapInfo& info) const;
    virtual const polyLineS2* getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long item) const;
    // The outline used for rooms and fills; getBoundaryPolyline().
    virtual const polyLineS2* getOutlinePolyline(std::unique_ptr<polyLineS2>& holder, long item) const;
    virtual long getRoomNumber(plan* floor) const;
    virtual bool canSnapToCenter() const;
    // A plant image answers true (a library symbol object answers what its object answers).
    virtual bool isPlant() const;
    virtual bool isTerrainObject() const;

    // ---- Replacement from the library
    virtual bool canReplaceFromLibrary() const;
    virtual void replaceFromLibrary();
    // True for the object itself; false for null and for another stream type; else whether both are on the
    // same layer.
    virtual bool isSimilarForReplacement(lobject* other) const;
    virtual void getSimilarObjects(std::vector<lobject*>& similar, int how);
    virtual ColorInfo getColorInfo() const;
    virtual void setColorInfo(const ColorInfo& colour);
    virtual bool isIncludedInPlanBoundingBox(const basePlan& plan) const;
    virtual bool isExcludedFromPrint() const;
    virtual bool isViewSpecific() const;
    virtual double getThickness() const;
    virtual lobject* getExplodedFrom() const;
    virtual bool canExplode() const;
    virtual std::vector<lobject*> explodeObject(const TrelmView& view);

    // ---- Other interface parts
    bool getIncludeInMaterialList(materialList& list) const override;
    ParentObject* getParentObject() const override;
    bool hasBasePlanPtr() const override;
    basePlan* getBasePlanPtr() const override;
    // setBasePlanPtrDoNotManage(plan); then a managed object joins the plan's document.
    void setBasePlanPtr(basePlan* plan) override;
    // Translates the object's layers into the target, then copyAssociatedDataImpl.
    void copyAssociatedData(const AssociatedData& source, AssociatedData& target) override;
    void getAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents) override;
    short getObjectNameIndex() const override;
    // A Visitor<lobject> visits the object; otherwise, when the visitor's catch-all agrees, it is offered as
    // a DefaultObject.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // ---- Fixed operations
    // move3 by the offset at height 0.
    void move(const vector& offset);
    // Grows the box by the object's box for the view (made empty with the box's type and flags).
    void includeInBoundingBox(const TrelmView* view, BoundingBox& box) const;
    // Editable in the view: canEdit(), the kind agrees for the view, and the object is in no CAD block.
    bool canEditInView(TrelmView& view) const;
    // Objects of two different plans never group; otherwise both kinds must agree, each about the other.
    bool canGroupSelectWith(const lobject& other) const;
    // Same stream type and same dynamic type, then the kind's own comparison.
    bool equivalent(const lobject& other) const;
    void associateWithDocument(Document& document, Document* previous);
    // placeInPlanCustom(plan, data, from, true).
    void placeInPlan(basePlan& plan, const AssociatedData& data, basePlan* from);
    // Carries the object's associated data into the plan's document (when asked and the plan has one),
    // makes sure its layers exist there, lets the kind place itself, takes the plan as its plan and, in a
    // layout, goes onto the current layout page.
    void placeInPlanCustom(basePlan& plan, const AssociatedData& data, basePlan* from, bool copyAssociated);
    // A copy for the plan, post-processed, moved so that its reference location is `at` when `moveTo`, and
    // placed in the plan unless `noPlace`. The plan owns a placed copy, the caller any other; null when no
    // copy could be made.
    lobject* placeCopyInPlan(const AssociatedData& data, basePlan& plan, const location& at, bool moveTo,
                             bool noPlace) const;
    // The same, with the copy left where it is.
    lobject* placeCopyInPlan(const AssociatedData& data, basePlan& plan, bool noPlace) const;
    // Makes sure that the effective and the raw layer exist in the plan (new ones take the look of layer 0
    // of the default layer set), then calls legacyCopyLayerImpl.
    void legacyCopyLayer(basePlan& plan);
    // Appends the object to a fixed array of `capacity` entries: 1 when appended, 0 when the array is full or
    // already holds the object.
    std::int16_t loadList(lobject** list, std::int16_t& count, std::int16_t capacity);
    // Rotates about getCenter(); angles that are zero within 10000 machine epsilons do nothing.
    void rotateAboutCenter(double radians);
    // Grows the rectangle on all sides by getAdjustRectThickness, unless the transform suppresses it.
    void adjustRect(const layerSet& layers, const lineStyle& style, const sheetSetup& sheet, tRect<double>& rect,
                    const twoThreeTrans& trans) const;
    // The kind's connection when it can have a parent; false otherwise.
    bool connectToNearestParent(basePlan& plan, const location& at);
    bool passPostEditToParent() const;
    // The number of the room at the location in the floor plan (without one: the object's own plan when it
    // is a floor plan); -1 without a floor plan or room.
    long getRoomNumberFrom(const location& at, plan* floor) const;

protected:
    lobject() = default;
    lobject(const lobject&) = default;
    lobject& operator=(const lobject&) = default;

    // ---- Template-method implementations
    virtual bool equivalentImpl(const lobject& other) const;
    virtual void associateWithDocumentImpl(Document& document, Document* previous);
    virtual void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from);
    virtual void setBasePlanPtrImpl(basePlan* plan);
    virtual void copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& target);
    // The connection to the nearest parent at the location; false: none.
    virtual bool connectToNearestParentImpl(basePlan& plan, const location& at);
    virtual bool doCanGroupSelectWith(const lobject& other) const;
    virtual bool canEditInViewImpl(TrelmView& view) const;
    // The last step of copying the object's layers into a plan.
    virtual void legacyCopyLayerImpl(basePlan& plan);

private:
    // Calls `action` with every existing part object, in part order, up to `count` parts.
    template <class Action>
    void forEachPartObject(int count, Action action) const;
};

// Draws the object as the library browser's thumbnail: ten inches square fitted to the rectangle, then
// zoomed onto the object's own extent in the context's view, with every layer the object uses shown.
void genericDisplayInLibraryBrowser(lobject& object, drawingContext& dc, const tRect<long>& rect);
