#pragma once
// TrelmViewBase: the part of a document view that the libraries know: the window it shows in, its kind, the
// floor it refers to, whether it is the base of a print preview, and the document and plan it shows. The
// program's views derive from it (through TrelmView) and add everything else; drawing contexts reach the view
// they draw for through it. The layer group of the view is the derived view's (LayerOwner).

#include <cstdint>
#include <memory>
#include <string>

#include "ZKCommon/Layer/LayerOwner.h"

class Document;
class basePlan;
class coreWindow;

// The kinds of view.
enum TrelmViewType : std::int32_t
{
    TrelmViewUnknown = 0,
    TrelmViewFloorPlan = 1, // also a layout page
    TrelmViewDetail = 2,    // a CAD detail
    TrelmViewCamera = 3,
    TrelmViewMaterialsList = 4,
    TrelmViewCameraOther = 5,
    TrelmViewRendered = 8,
};

// A view's document state: the document and the plan it shows.
struct windArrayDocStateData
{
    std::shared_ptr<Document> document;
    std::shared_ptr<basePlan> plan;
};

class TrelmViewBase : public LayerOwner
{
public:
    TrelmViewBase() = default;
    ~TrelmViewBase() override;

    coreWindow* getWindow() const { return mWindow; }
    void setWindow(coreWindow* window) { mWindow = window; }
    TrelmViewType getType() const { return mType; }
    void setType(TrelmViewType type) { mType = type; }
    short getReferenceFloor() const { return mReferenceFloor; }
    void setReferenceFloor(short floor) { mReferenceFloor = floor; }
    bool getShowReference() const { return mShowReference; }
    void setShowReference(bool show) { mShowReference = show; }
    bool getViewFlag() const { return mViewFlag; }
    void setViewFlag(bool on) { mViewFlag = on; }
    // A text the program's view keeps here; initialize leaves it.
    const std::string& getViewText() const { return mText; }
    void setViewText(const std::string& text) { mText = text; }

    // The document; throws through NullPointerRaiser when the view has none.
    Document& getViewDoc() const;
    std::shared_ptr<Document> getDocSharedPtr() const { return mDocument; }
    virtual void setSharedDocumentPtr(std::shared_ptr<Document>& document);

    // The plan shown, or null. Setting it tells onBasePlanChange first.
    basePlan* getBasePlanPtr() const { return mPlan.get(); }
    std::shared_ptr<basePlan> getBasePlanSharedPtr() const { return mPlan; }
    void setBasePlanShared(std::shared_ptr<basePlan> plan);

    windArrayDocStateData getDocState() const { return {mDocument, mPlan}; }
    // The document through setSharedDocumentPtr (so a derived view sees it), then the plan.
    void setDocState(windArrayDocStateData state);

    // Back to the constructed state, except the text.
    virtual void initialize();

    virtual bool is3DView() const { return false; }
    virtual bool isOpenGLView() const { return false; }
    virtual bool isRender3DView() const { return false; }
    virtual bool isVector3DView() const { return false; }

    bool isPrintPreviewBase() const { return mPrintPreviewBase; }
    // Set while a material swatch is painted for the view.
    bool isPaintingSwatch() const { return mPaintingSwatch; }
    void setPaintingSwatch(bool painting) { mPaintingSwatch = painting; }

protected:
    // Called with the new plan before it replaces the old one.
    virtual void onBasePlanChange(basePlan* newPlan);
    void setPrintPreviewBase(bool on) { mPrintPreviewBase = on; }

private:
    std::shared_ptr<Document> mDocument;
    coreWindow* mWindow = nullptr;
    bool mViewFlag = false;
    bool mShowReference = false;
    short mReferenceFloor = 0;
    std::string mText;
    std::shared_ptr<basePlan> mPlan;
    TrelmViewType mType = TrelmViewUnknown;
    bool mPrintPreviewBase = false;
    bool mPaintingSwatch = false;
};
