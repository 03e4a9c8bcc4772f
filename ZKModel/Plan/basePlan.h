#pragma once
// basePlan: the abstract plan of a document, one drawable sheet of model objects. The concrete plans (the
// floor plans of the program, the sub-documents) store the objects; basePlan supplies what all of them share:
// the plan's identity in its document, the layer questions for its objects, the document's unit system as
// plan-wide constants, the two dimension lists beside the objects, the visibility, lock and edit tests, the
// walk over all objects in one fixed order (the plan's own objects, then the angular dimensions, then the
// dimensions), bounding boxes and the fill-screen rectangle of a view.
//
// The document is reached through the plan's identity manager, seen as the program's document through its
// CommonDocumentInterface and DocumentDLLInterface parts. A plan whose manager is no such document reports
// the assertion "owner != NULL"; the operations that need the document then throw the null-pointer
// exception.
//
// Stream form: the plan's identifier (16 bytes; absent up to version 1061, when the plan gets a fresh one
// from the stream's document), then what the derived plan writes.

#include <bitset>
#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Layer/LayerOwner.h"
#include "ZKModel/Interfaces/BasePlanPointerInterface.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"

class BoundingBox;
struct DimDisplayInfo;
class CommonDocumentInterface;
class FindInfoParameters;
class Surface;
class Document;
class TrelmView;
class dimenLine;
class drawingContext;
class filePtrList;
class lobject;
class Marker;
class managedDocument;
class picture;
class plan;
class printerSetupInfo;
class sheetSetup;
class twoThreeTrans;

class basePlan : public LayerOwner,
                 public Streamable,
                 public Manageable<managedDocument, TrelmUUID>,
                 public PictIOStreamable,
                 public BasePlanPointerInterface
{
public:
    static constexpr int kPlanOptionCount = 128;
    // Plan options with a meaning for every plan.
    static constexpr int kMetricOption = 32;
    static constexpr int kAutoLineWeightScalingOption = 81;

    using PlanOptions = std::bitset<kPlanOptionCount>;
    using DimensionList = std::list<dimenLine*>;
    using AngularDimensionList = std::list<lobject*>;

    // A plan of the document, with a fresh identity in it.
    explicit basePlan(managedDocument& document);
    // A plan with a fresh identity in the other plan's document; the flags are not copied.
    basePlan(const basePlan& other);
    // Assigns nothing: the plan keeps its identity and flags.
    basePlan& operator=(const basePlan& other);
    ~basePlan() override;

    // ---- Layers
    // Collects the layers used by every object of the plan into `used`; `usedByDefaults` is not touched.
    void setLayerUsage(std::set<LayerID>& used, std::set<LayerID>& usedByDefaults) override;

    // ---- Document and contents
    // The plan's document; throws the null-pointer exception for a plan without one.
    virtual CommonDocumentInterface& getCommonDocumentInterface();
    virtual const CommonDocumentInterface& getCommonDocumentInterface() const;
    // Marks the plan's 3-D model stale.
    virtual void invalidatePlan3D() = 0;
    // Drops a cached bounding box; nothing here.
    virtual void invalidateBoundingBox();
    // Deletes every object of the plan.
    virtual void clearContents() = 0;
    // Sets `rect` to the area that shows the whole plan in the view; false for an empty plan.
    virtual bool computeFillScreenRect(TrelmView& view, tRect<double>& rect, twoThreeTrans& trans) = 0;
    virtual void setFillScreenMode(bool on);
    virtual void setBuildingBoundsOnly(bool on);
    // The plan's 128 option bits (bit 32: metric document, bit 81: automatic line-weight scaling).
    virtual PlanOptions getPlanOptions() const = 0;
    virtual void setPlanOptions(const PlanOptions& options) = 0;
    // One option bit. A bit outside 0 to 127 is reported; it reads as false and is not set.
    virtual bool isPlanOptionSet(int bit) const;
    virtual void setPlanOption(int bit, bool on);
    // The point without its height.
    virtual location toParametric(const Location3& point) const;
    // The point at height 0.
    virtual Location3 fromParametric(const location& point) const;

    // ---- Dimension lists
    // Adds a dimension to the front of the dimension list (atEnd 0) or to its back, and makes the plan its
    // plan. A null dimension is ignored.
    virtual void addDimList(dimenLine* dimension, std::int16_t atEnd);
    // Takes the dimension out of the list (without deleting it) and clears its plan; nothing when it is not
    // in the list.
    virtual void remDimList(dimenLine* dimension);
    virtual const DimensionList& getDimList() const = 0;
    virtual DimensionList& getDimList() = 0;
    virtual printerSetupInfo& getPrinterSetupInfo() = 0;
    virtual const sheetSetup& getSheetSetupInfo() const = 0;
    virtual sheetSetup& getSheetSetupInfo() = 0;
    virtual void applySheetSetup(const sheetSetup& setup) = 0;
    // Appends to the angular-dimension list; an object that keeps a plan pointer takes this plan. A null
    // object is ignored.
    virtual void addAngularDimensionList(lobject* object);
    // Takes the object out of the angular-dimension list; only when it was there, its plan is cleared.
    virtual void remAngularDimensionList(lobject* object);
    virtual AngularDimensionList& getAngularDimensionList() = 0;
    virtual const AngularDimensionList& getAngularDimensionList() const = 0;
    // The plan's CAD container; null when it has none.
    virtual picture* getPicture() const = 0;
    virtual picture* getPicture() = 0;

    // ---- Objects
    // Empties the vector, then appends every object of the plan in the fixed order (nulls skipped).
    virtual void getAllObjects(std::vector<lobject*>& objects);
    // The floor the plan shows; -1 here.
    virtual std::int16_t getCurrentFloor();
    // The plan that objects added here take as their plan; the plan itself.
    virtual const basePlan* getObjectPlan() const;
    virtual basePlan* getObjectPlan();
    // The floor plan this plan belongs to; null when none.
    virtual plan* getFloorPlan() = 0;
    virtual void drawPlan(drawingContext& dc, const tRect<double>& area) = 0;
    // Only a floor plan has a floor number: reported here, -1.
    virtual std::int16_t getFloorNumber();
    // Calls the function for every object the plan holds, the two dimension lists not included.
    virtual void forEachPlanObject(std::function<void(lobject*)> function) = 0;
    // Locked when the object's layer is locked in this plan, or the object is not on an editable page.
    virtual bool isObjectLocked(const lobject& object);
    // Displayed when the object says it is for this plan and lies on a displayed page.
    virtual bool isObjectDisplayed(const lobject& object);
    // Every page is editable and displayed here; a layout floor plan answers for its pages.
    virtual bool isObjectOnEditablePage(const lobject& object);
    virtual bool isObjectOnDisplayedPage(const lobject& object);
    // Whether an object search may look at the object at all; every object here (the program's layout plans
    // refuse objects of other layout pages).
    virtual bool acceptsObjectInSearch(const lobject& object) const;
    // Applies a copy of the search to every object of the plan, in the fixed order; the hits collect in the
    // search's shared result list.
    void findPlanObject(FindInfoParameters& search);
    virtual void getAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents);
    // Nothing here.
    virtual void getBoundingBox(const TrelmView* view, BoundingBox& box) const;
    // The surface objects of the plan are edited on; a default surface (the plane z = 0) here.
    virtual Surface makeEditSurface();
    // Told by setBasePlanPtr; nothing here.
    virtual void basePlanPointerChanged(basePlan* plan);

    // ---- Other interface parts
    // The identity, then nothing of the Streamable part.
    baseIOStream& write(baseIOStream& stream) override;
    // The identity from version 1062 on; before, a fresh identity in the stream's document.
    baseIOStream& read(baseIOStream& stream) override;
    // Joins the document and finds it again as the plan's document.
    void setManager(managedDocument& document) override;
    void unManage() override;
    // A plan is its own plan.
    bool hasBasePlanPtr() const override;
    basePlan* getBasePlanPtr() const override;
    // Tells basePlanPointerChanged, then moves the plan's identity to the other plan's document.
    void setBasePlanPtr(basePlan* plan) override;

    // ---- Fixed operations
    // Tells every view of the plan about the object (null: the whole plan).
    void updateAllViews(lobject* object, UpdateAllViewsState state, bool invalidate);
    // Editable: the object allows editing, is displayed, its layer is not locked and it lies on an editable
    // page (tested in this order).
    bool isObjectEditable(const lobject& object);
    // Grows the box by the plan's box for the view (made empty with the box's type and flags).
    void includeInBoundingBox(const TrelmView* view, BoundingBox& box) const;
    // Every dimension of the list that the view displays includes itself.
    void getBoundingBoxDimension(const TrelmView* view, BoundingBox& box) const;
    // Every angular dimension whose layer this plan displays includes itself.
    void getBoundingBoxAngularDimensions(const TrelmView* view, BoundingBox& box) const;
    // Appends every angular dimension that isObjectDisplayed.
    void getDrawAngularDimensions(std::vector<lobject*>& objects) const;
    // Appends the dimensions to draw for the layer owner: with byLayerOnly those whose layer the owner
    // displays, else those displayed for the owner. A null entry is reported and passed over.
    void getDrawDimen(const LayerOwner& owner, bool byLayerOnly, std::vector<lobject*>& objects) const;
    // Marks the plan's document changed.
    void markDocumentChanged();
    // Clears the plan of every dimension of the list and deletes them, then the dimension markers that are left
    // without a line.
    void clearDimList();
    // A dimension marker (a cross marker with the marker option set) at the point on the layer, sized by the
    // document's current dimension and marker defaults and put into the plan's picture when there is one
    // (else the caller owns it). Throws the null-pointer exception when the document has no general plan
    // information or no current dimension or marker defaults.
    Marker* createDimensionMarker(const location& at, LayerID layer);
    // Takes the text objects (stream type 66) that old files kept in the angular-dimension list out of it;
    // they are neither deleted nor detached from the plan.
    void legacyCleanTextList();
    // Fills the rectangle that shows the whole plan in the view; a print preview shows the sheet meanwhile.
    // The fill-screen bit and the sheet flag are as before afterwards, also when the computation throws.
    void setRectFillScreen(TrelmView& view, tRect<double>& rect, twoThreeTrans& trans);
    // The colour of the layer in the context, with its line weight (1 when the context draws no line
    // weights) and line type.
    RGBColor getColor(const drawingContext& dc, LayerID layer, std::uint16_t& lineWeight,
                      std::uint16_t& lineType) const;
    bool getAutoLineWeightScaling() const;
    void setAutoLineWeightScaling(bool on);
    bool isFillScreenMode() const { return mFillScreenMode; }
    bool isBuildingBoundsOnly() const { return mBuildingBoundsOnly; }

    // ---- The document's unit system
    bool isMetric() const;
    std::int16_t getUnitsPerInch() const;
    double getInchesPerUnit() const;
    double getNominalInch() const;
    double getExactInch() const;
    std::int16_t getUnitsPerNominalFoot() const;
    std::int16_t getUnitsPerNominalInch() const;
    // How the plan's dimension numbers are shown: the current dimension defaults of the document's general plan
    // information in the plan's unit system. Without plan information or without current defaults the
    // null-pointer error is raised.
    DimDisplayInfo getDimDisplayInfo() const;

protected:
    // True when the dimension list is not empty or a block instance of the plan's drawing holds dimensions.
    bool hasDimensions() const;

private:
    // Calls the function for every object of the plan, in the fixed order, nulls skipped.
    void forEachObject(const std::function<void(lobject*)>& function);
    void findDocument();
    DocumentDLLInterface& getDocumentDLLInterface() const;

    bool mFillScreenMode = false;
    bool mBuildingBoundsOnly = false;
    CommonDocumentInterface* mDocument = nullptr;
    DocumentDLLInterface* mDocumentViews = nullptr;
};
