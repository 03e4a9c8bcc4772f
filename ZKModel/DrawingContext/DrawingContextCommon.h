#pragma once
// DrawingContextCommon: the state behind every concrete 2-D drawing context (window, memory, edit, dialog,
// block-recording, print and overview contexts). It keeps the layers, the line style, weight and colour (each
// possibly taken from the layer), the device transform, the output mode and the scales; it does not draw:
// the primitives are left to the concrete contexts.
//
// Names of the interface and what they stand for here: getUseLineWeights is the thick-lines flag,
// getViewPrintMode the print-preview flag, getSaveDCOutput the metafile flag, getOptionAlpha explode
// dimensions, getOptionBravo detail display, getOptionDelta/Echo/Foxtrot the weight/colour/style-by-layer
// flags, getOptionGolf moving detail, getOptionHotel the 3-D draw mode, getLineWeightScale the line scale,
// getLineStyleDPI the scale resolution of the sheet, getLineStylePreview the raw-line-patterns flag,
// getUseViewTransform the use of the view's conversions.
//
// While the context is locked, the setters of line style, weight, colour, their by-layer flags, the moving
// flag, the transparency, the layer name extension and the layer stack change nothing.

#include <deque>
#include <memory>
#include <string>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/devTrans.h"

class Document;
class MainLayerGroup;
class basePlan;

class DrawingContextCommon : public drawingContext
{
public:
    explicit DrawingContextCommon(layerGroup* group);
    explicit DrawingContextCommon(TrelmView& view);
    // Copies the state but starts with an empty layer stack and no cached layer selection.
    DrawingContextCommon(const DrawingContextCommon& other);
    // Does nothing into a locked context; keeps this context's by-layer flags, selected layer, reference
    // display and locked flags, scales, associated data, layer stack and cached selection.
    DrawingContextCommon& operator=(const DrawingContextCommon& other);
    // Reports internal error 314002587 when layers are still pushed.
    ~DrawingContextCommon() override;

    const layerGroup& getLayerGroup() const override;
    layerGroup& getLayerGroup() override;
    const layerSpec& getLayer(LayerID id) const override;
    layerSpec& getLayer(LayerID id) override;

    void getDCInformation() override {}
    location toDevice(const location& point) override;
    double toDeviceDist(double length) const override;
    double toDeviceRotateDeg(double degrees) const override;
    double toDeviceRotateRad(double radians) const override;
    location toLogical(const location& devicePoint) override;
    double toLogicalDist(double deviceLength) const override;
    tPoint<double> getPixelsPerInch() override { return mPixelsPerInch; }
    tPoint<double> twipsToDevicePixels(const tPoint<double>& twips) override;
    tPoint<double> devicePixelsToTwips(const tPoint<double>& pixels) override;
    tRect<double> getDeviceClipRect() override { return mDeviceClipRect; }
    void setDeviceClipRect(const tRect<double>& deviceRect) override { mDeviceClipRect = deviceRect; }
    bool isRectInClipRegion(const tRect<double>&) const override { return true; }
    // A copy of the device rectangle; null without a device.
    imageObj* getImage(const wxRect& deviceRect) const override;

    int drawArcSquash(location centre, double radius, location start, location end, location* points) override;
    void drawLine2D(const location& from, const location& to) override { drawLine(from, to); }
    void drawText2D(const location& at, const std::string& text, double size, double width,
                    text::HorizontalAlignment alignment) override;
    fontclass* getCurrentFontClass() override { return mCurrentFontClass; }
    void setCurrentFontClass(fontclass* setUp) override { mCurrentFontClass = setUp; }
    // The font of the current dimension defaults of the view's plan; a default font without them.
    fontObj getDimensionFont() override;
    // The 3-D dimensions of the edit's face, drawn by the edit behaviour on this context.
    void drawDimen3D(Edit& edit, const Location3& at, const Vector3& first, const Vector3& second,
                     bool flag) override;
    void setDraw2DOnly(bool only2D) override { m2DOnly = only2D; }
    bool getDraw2DOnly() override { return m2DOnly; }
    const LOGFONTA& getCurrentFont() const override { return mCurrentFont; }
    void setCurrentFont(const LOGFONTA& font) override { mCurrentFont = font; }
    double getFontAngleDeg() const override;
    double getFontAngleRad() const override;
    int getCurveChordsPerInch() override { return 1; }
    int getMaxCurveChords() override { return 80; }
    void paintPattern(const std::vector<location>&, short, double, double, const RGBColor&, double, double,
                      short) override
    {
    }
    void drawPolygon(const std::vector<location>& points) override { polygon(points); }
    void polygon(const std::vector<location>&) override {}

    bool isCaptureContext() override { return false; }
    bool isPrinting() override { return mPrinting; }
    bool getOptionAlpha() override { return mExplodeDimensions; }
    void setOptionAlpha(bool value) override { mExplodeDimensions = value; }
    bool getUseLineWeights() override { return mThickLines; }
    void setThickLines(bool on, double widthFactor) override;
    void setThickLines(bool on) override { setThickLines(on, 0.0); }
    bool getOptionBravo() override { return mDetailDisplay; }
    void setOptionBravo(bool value) override { mDetailDisplay = value; }
    bool trivialRejectCircle(const location& centre, double radius, const tRect<double>& deviceRect) override;
    void setViewPrintMode(bool on) override { mPrintPreview = on; }
    bool getViewPrintMode() override { return mPrintPreview; }
    bool getSaveDCOutput() override { return mMetafile; }
    void setSaveDCOutput(bool on) override { mMetafile = on; }
    bool getAuxiliaryFlag() override { return mAuxiliary; }
    void setAuxiliaryFlag(bool value) override { mAuxiliary = value; }
    bool isAerialView() override { return false; }
    void selectLayer(layerSpec& layer, const std::string& nameExt) override;
    // The layer last passed to selectLayer.
    layerSpec& getCurrentLayerSpec() override { return getLayer(mSelectedLayer); }
    void ignoreValue(double) override {}

    int setROP2C(int) override { return 0; }
    int getROP2C() override { return 0; }
    void setTransparency(bool transparent) override;
    bool getTransparency() const override { return mTransparency; }
    void setLineStyle(unsigned short style) override;
    void setLineWeight(unsigned short weight) override;
    void setLineColor(const RGBColor& colour) override;
    unsigned short getLineStyle() const override;
    unsigned short getLineWeight() const override;
    bool getUseAutoLineWeightScale() const override;
    const RGBColor& getLineColor() const override;
    void setLineColorIsByLayer(bool byLayer) override;
    void setLineStyleIsByLayer(bool byLayer) override;
    void setLineWeightIsByLayer(bool byLayer) override;
    bool getOptionDelta() override { return mLineWeightByLayer; }
    bool getOptionEcho() override { return mLineColorByLayer; }
    bool getOptionFoxtrot() override { return mLineStyleByLayer; }
    bool getOptionGolf() override { return mMovingDetail; }
    void setOptionGolf(bool value) override { mMovingDetail = value; }
    short getOptionHotel() override { return m3DDrawMode; }
    void setOptionHotel(short value) override { m3DDrawMode = value; }
    short getFillLineWeight() override { return mFillLineWeight; }
    void setFillLineWeight(short weight) override { mFillLineWeight = weight; }
    void setPenColor(const RGBColor& colour) override { setLineColor(colour); }
    const RGBColor& getPenColor() override { return getLineColor(); }
    void setBackgroundColor(const RGBColor& colour) override;
    RGBColor getBackgroundColor() override;
    // Set the device's background colour (to getBackgroundColor(), or to the colour) and fill the device
    // rectangle, rounded to whole pixels, with the system colour of the index or with the colour. Nothing
    // without a device.
    void initBackgroundSystem(const tRect<double>& deviceArea, int systemColorIndex) override;
    void initBackground(const tRect<double>& deviceArea, const RGBColor& colour) override;
    // Sets the device pixel at the rounded device point.
    void setPixel(const location& at, const RGBColor& colour) override;
    void rotateTransform(const location& pivot, double radians) override;
    void setPrintInColor(bool) override {}
    bool getPrintInColor() override { return true; }
    void setGrayScale(bool) override {}
    bool getGrayScale() override { return false; }
    void setLayerNameExt(const std::string& nameExt) override;
    const std::string& getLayerNameExt() const override { return mLayerNameExt; }
    void setLinePatternAlign(bool) override {}
    bool getLinePatternAlign() const override { return false; }
    bool isMoving() const override { return mMoving; }
    void setMoving(bool moving) override;
    bool isRefDisplay() const override { return mRefDisplay; }
    void setRefDisplay(bool on) override { mRefDisplay = on; }
    bool isRefDisplaySimple() const override { return mRefDisplaySimple; }
    void setRefDisplaySimple(bool on) override { mRefDisplaySimple = on; }
    bool isLocked() const override { return mLocked; }
    void setLocked(bool locked) override { mLocked = locked; }
    bool isMemoryContext() override { return false; }
    void stackPen(unsigned short, const RGBColor&, unsigned short, bool) override {}
    void restorePen() override {}
    void unstackPen() override {}
    double getLineWeightScale() override { return mLineScale; }
    void setLineWeightScale(double scale) override;
    double getLineStyleDPI() override { return mScaleDPI; }
    void setLineStyleDPI(double dpi) override { mScaleDPI = dpi; }

    HDC getLegacyDC() const override { return nullptr; }
    wxSharedDC getDC() override { return {}; }
    std::string getDCInfo() override;
    void setAssociatedData(const AssociatedData& data) override;
    void clearAssociatedData() override;
    const AssociatedData* getAssociatedData() const override { return mAssociatedData; }
    void setLayerGroup(layerGroup& group) override { mLayerGroup = &group; }
    LayerID pushLayer(LayerID layer) override;
    // Reports internal error 314002588 and answers layer 0 on an empty stack.
    LayerID popLayer() override;
    LayerID getCurrentLayer() override;
    int getNumLayerSelects() const override { return static_cast<int>(mLayerStack.size()); }
    const devTrans& getDevTrans() override { return mDevTrans; }
    void setDevTrans(const devTrans& transform) override;
    void setUseViewTransform(bool use) override { mUseViewConversion = use; }
    bool getUseViewTransform() override { return mUseViewConversion; }
    const genTrans& getViewConv() const override;
    const devTrans& getView2DConv() const override;
    TrelmViewBase* getViewPtr() const override { return mView; }
    void setViewPtr(TrelmViewBase* view) override { mView = view; }
    plan* getPlanPtr() const override;
    void updateFromView(TrelmView& view) override;
    double getPatternScale() const override { return mPatternScale; }
    double getSpaceScale() const override { return getPatternScale(); }
    void setLineStylePreview(bool on) override { mRawLinePatterns = on; }
    bool getLineStylePreview() override { return mRawLinePatterns; }
    // Null for fewer than two points; otherwise the device points rounded to integers (the caller frees the
    // array with delete[]).
    POINT* makePoints(const std::vector<location>& points) override;
    // The device points rounded to integers; empty for fewer than two points.
    std::vector<POINT> makeDevicePoints(const std::vector<location>& points);
    void setCachedLayerSelect(layerSelect* selection) override;
    layerSelect* getCachedLayerSelect() override { return mCachedLayerSelect; }
    void setCacheInScope(bool inScope) override { mCacheInScope = inScope; }
    bool getCacheInScope() const override { return mCacheInScope; }
    void pushExportOverrideLayer(LayerID) override {}
    void popExportOverrideLayer() override {}
    bool exportLayerOverriden() const override { return false; }
    void beginPolyline(bool) override {}
    void endPolyline() override {}
    int getPolylineMask() override { return 0; }
    void setPolylineMask(int) override {}

    virtual void init();
    virtual void reInit() { popExportOverrideLayer(); }

    bool isPrintPreview() { return getViewPrintMode(); }
    void setPrinting(bool on) { mPrinting = on; }
    void setPixelsPerInch(const tPoint<double>& pixelsPerInch) { mPixelsPerInch = pixelsPerInch; }

protected:
    // The document of the view drawn for; null without a view or document.
    Document* getViewDocument() const;
    // Fill patterns below 20 are built in and always valid; 20 and above name entry id - 20 of the plan's
    // file-pattern table, valid while the view's document has that entry.
    bool isPatternIDValid(short id) const;
    // The hatch spacing drawn for a requested one: unchanged without a view document or with flags bit 1
    // (value 2); otherwise at least 1 / the entry's scale for a valid file pattern, at least 0.00001 for
    // any other pattern.
    double getPatternOffset(double spacing, short id, short flags) const;

private:
    void calcPatternScale();
    basePlan* viewPlan() const;
    LayerID mapThroughAssociatedData(LayerID id) const;
    void copyOutputState(const DrawingContextCommon& other);

    layerGroup* mLayerGroup = nullptr;
    std::deque<LayerID> mLayerStack;
    bool mMoving = false;
    bool mRefDisplay = false;
    bool mRefDisplaySimple = false;
    RGBColor mBackgroundColor;
    RGBColor mLineColor;
    unsigned short mLineWeight = 1;
    unsigned short mLineStyle = 0;
    std::string mLayerNameExt;
    bool mRawLinePatterns = false;
    bool mLocked = false;
    bool mTransparency = false;
    bool mUseViewConversion = true;
    devTrans mDevTrans;
    TrelmViewBase* mView = nullptr;
    layerSelect* mCachedLayerSelect = nullptr;
    bool mCacheInScope = false;
    bool mPrinting = false;
    bool mExplodeDimensions = false;
    bool mThickLines = false;
    bool mDetailDisplay = true;
    bool mPrintPreview = false;
    bool mMetafile = false;
    bool mAuxiliary = false;
    double mLineScale = 1.0;
    double mPatternScale = 1.0;
    double mScaleDPI = 96.0;
    fontclass* mCurrentFontClass = nullptr;
    LOGFONTA mCurrentFont;
    short m3DDrawMode = 0;
    short mFillLineWeight = 1;
    bool mMovingDetail = true;
    bool mLineColorByLayer = false;
    bool mLineStyleByLayer = false;
    bool mLineWeightByLayer = false;
    bool m2DOnly = false;
    LayerID mSelectedLayer = 0;
    const AssociatedData* mAssociatedData = nullptr;
    std::shared_ptr<MainLayerGroup> mTempLayerGroup;
    tPoint<double> mPixelsPerInch{96.0, 96.0};
    tRect<double> mDeviceClipRect;
};
