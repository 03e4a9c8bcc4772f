#pragma once
// cadPlan: a CAD plan, the flat drawing made from a camera's view of the model (a cross section, for
// instance) with the dimensions and annotation the user adds to it. It is a sub-document that a document or
// a floor plan owns (CadPlanOwner): the owner and the plan's id within it change only through the owner. It
// holds a picture of CAD objects, its own dimension and annotation lists and layer group, its 2-D view
// transform and the 3-D transform of the camera view, and refers to its camera by identifier.
//
// Stream form (current version): the sub-document part, int32 id, byte saved, the 128 option bits (16
// bytes), int32 n and n dimension records, int32 m and m annotation records (records with marker), the layer
// group, the picture, the view transform, byte transform-changed and the camera identifier. The camera
// transform and the owner are not stored. Older versions are converted on reading (cadPlanStream.cpp).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/IDManager/SmartID.h"
#include "ZKModel/Plan/subDocument.h"

class CadPlanOwner;
class devTrans3;
class picture;

class cadPlan : public subDocument
{
public:
    static constexpr std::int16_t kTypeCode = 80;

    // What files before version 1628 kept of the camera inside the CAD plan; the camera of such a plan is
    // made from it.
    struct LegacyCameraRecord
    {
        Location3 eye;
        Vector3 direction;
        bool hasLength = false;
        double length = 0;
        std::int32_t drawingKind = 6;
        bool firstFlag = false;
        bool secondFlag = true;
        std::int32_t viewType = 10;
        std::int32_t value = 0;
        std::string name;
        std::int16_t floor = -1;
    };

    explicit cadPlan(managedDocument& document);
    // A copy without id, owner or camera, whose dimensions refer to the copied objects.
    cadPlan(const cadPlan& other);
    cadPlan& operator=(const cadPlan&) = delete;
    ~cadPlan() override;
    virtual cadPlan* clone() const;

    CadPlanOwner* getOwner() const { return mOwner; }
    std::int32_t getCadPlanID() const { return mCadPlanID; }
    void setCadPlanID(std::int32_t id) { mCadPlanID = id; }
    bool getSaveFlag() const { return mSaveFlag; }
    void setSaveFlag(bool save) { mSaveFlag = save; }
    // The camera of the drawing, by identifier; empty until the plan has a camera.
    const SmartID& getCameraID() const { return mCamID; }
    void setCameraID(const SmartID& id) { mCamID = id; }
    void clearCameraID() { mCamID.clearID(); }
    // The number by which files of versions 1620 to 1767 name the camera; -1 for other files.
    std::int32_t getLegacyCameraNumber() const { return mLegacyCameraNumber; }
    // The camera kept inside files before version 1628; empty for other files.
    const std::optional<LegacyCameraRecord>& getLegacyCamera() const { return mLegacyCamera; }

    // ---- Option bits; a bit of 128 or more throws std::out_of_range and changes nothing.
    const PlanOptions& getOptionBits() const { return mOptions; }
    void setOptionBits(const PlanOptions& bits) { mOptions = bits; }
    bool isOptionSet(std::size_t bit) const { return mOptions.test(bit); }
    void setOption(std::size_t bit, bool on) { mOptions.set(bit, on); }

    // ---- Transforms
    const devTrans& getViewTransform() const { return mViewTransform; }
    void setViewTransform(const devTrans& transform) { mViewTransform = transform; }
    bool isTransformChanged() const { return mTransformChanged; }
    void setTransformChanged(bool changed) { mTransformChanged = changed; }
    devTrans3& getCameraTransform() const { return *mCameraTransform; }

    // ---- basePlan
    std::int16_t which() const override { return kTypeCode; }
    // The layer sets live in the document's main group.
    const MainLayerGroup& getMainLayerGroup() const override;
    MainLayerGroup& getMainLayerGroup() override;
    const layerGroup& getLayerGroup() const override { return *mLayers; }
    layerGroup& getLayerGroup() override { return *mLayers; }
    // Destroys the dimensions, the annotation and the objects of the picture.
    void clearContents() override;
    // The camera's 3-D view fits the drawing; without it there is nothing to fit.
    bool computeFillScreenRect(TrelmView& view, tRect<double>& rect, twoThreeTrans& trans) override;
    PlanOptions getPlanOptions() const override { return mOptions; }
    void setPlanOptions(const PlanOptions& options) override { mOptions = options; }
    const DimensionList& getDimList() const override { return mDimensions; }
    DimensionList& getDimList() override { return mDimensions; }
    // Rebuilds the picture's sheet frame for the set-up.
    void applySheetSetup(const sheetSetup& setup) override;
    AngularDimensionList& getAngularDimensionList() override { return mAnnotations; }
    const AngularDimensionList& getAngularDimensionList() const override { return mAnnotations; }
    picture* getPicture() const override { return mPicture.get(); }
    picture* getPicture() override { return mPicture.get(); }
    // The owner when it is a floor plan, else floor 1 of the document (null, asserting, when there is none).
    plan* getOwnerPlan();
    plan* getFloorPlan() override { return getOwnerPlan(); }
    // Draws every object of the plan through the picture.
    void drawPlan(drawingContext& dc, const tRect<double>& area) override;
    // Every object of the picture.
    void forEachPlanObject(std::function<void(lobject*)> function) override;
    // The files and documents that the dimensions, then the annotation, then the picture's objects refer to.
    void getAssociatedExternalFiles(filePtrList& files, std::list<Document*>& documents) override;

    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;

private:
    friend class CadPlanOwner;

    // ---- Reading (cadPlanStream.cpp)
    void readHead(baseIOStream& stream);
    void readLegacyCamera(baseIOStream& stream, std::bitset<128>& oldOptions);
    void readLegacyDrawingSettings(baseIOStream& stream, std::bitset<128>& oldOptions);
    void readLegacyCameraPlacement(baseIOStream& stream);
    void readObjects(baseIOStream& stream);
    void readDimensions(baseIOStream& stream);
    void readAnnotations(baseIOStream& stream);
    void readCamera(baseIOStream& stream);
    void copyObjectsFrom(const cadPlan& other);
    void destroyObjects();

    CadPlanOwner* mOwner = nullptr;
    std::int32_t mCadPlanID = -1;
    PlanOptions mOptions;
    bool mSaveFlag = false;
    DimensionList mDimensions;
    AngularDimensionList mAnnotations;
    std::unique_ptr<picture> mPicture;
    devTrans mViewTransform;
    bool mTransformChanged = false;
    std::unique_ptr<devTrans3> mCameraTransform;
    std::unique_ptr<layerGroup> mLayers;
    SmartID mCamID;
    std::int32_t mLegacyCameraNumber = -1;
    std::optional<LegacyCameraRecord> mLegacyCamera;
};
