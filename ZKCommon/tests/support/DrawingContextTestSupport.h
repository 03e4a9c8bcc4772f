#pragma once
// Test doubles of the drawing interface: a device context that records what reaches the device, a drawing
// context that keeps the state the selectors read and write and records the calls that change it, and
// layers with line attributes of their own.
//
// The layer types are not part of these tests: a test layer is handed out as a `layerSpec&` that only the
// test layer lookup and the test context look through.

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontObj.h"

namespace drawing_context_test {

inline std::string colourText(const RGBColor& colour)
{
    std::ostringstream text;
    text << int(colour.Red()) << ',' << int(colour.Green()) << ',' << int(colour.Blue());
    return text.str();
}

// ---- Device

// Records every change that reaches the device; logical points map to device points shifted by `offset`.
class RecordingDevice : public LegacyDeviceContext
{
public:
    std::vector<std::string> applied;
    std::optional<gdi::RegionShapes> clip;
    POINT offset;

protected:
    void applyPen(const LOGPEN& pen) override
    {
        applied.push_back("pen " + std::to_string(pen.lopnStyle) + " " + std::to_string(pen.lopnWidth.x) + " " +
                          colourText(RGBColor(pen.lopnColor)));
    }
    void applyBrush(const LOGBRUSH& brush) override
    {
        applied.push_back("brush " + std::to_string(brush.lbStyle) + " " + colourText(RGBColor(brush.lbColor)));
    }
    void applyFont(const LOGFONTA& font) override
    {
        applied.push_back(std::string("font ") + font.lfFaceName + " " + std::to_string(font.lfHeight));
    }
    void applyClipRegion(const gdi::RegionShapes* shapes) override
    {
        applied.push_back(shapes ? "clip " + std::to_string(shapes->size()) : "clip none");
        clip = shapes ? std::optional<gdi::RegionShapes>(*shapes) : std::nullopt;
    }
    void applyRasterOperation(int rop2) override { applied.push_back("rop " + std::to_string(rop2)); }
    POINT logicalToDevice(const POINT& point) const override
    {
        return POINT{point.x + offset.x, point.y + offset.y};
    }
};

// ---- Layers

struct TestLayer
{
    LayerID id;
    LineAttributes look;
};

inline layerSpec& asSpec(TestLayer& layer)
{
    return reinterpret_cast<layerSpec&>(layer);
}
inline const TestLayer& asTestLayer(const layerSpec& spec)
{
    return reinterpret_cast<const TestLayer&>(spec);
}

// Answers the line attributes of test layers; installed while it lives.
class TestLayerLookup : public LayerLookup
{
public:
    TestLayerLookup() { LayerLookup::install(this); }
    ~TestLayerLookup() override { LayerLookup::install(nullptr); }

    MainLayerGroup& getDefaultLayerGroup() const override { throw unused(); }
    const layerSet& getLayerSet(const layerGroup&) const override { throw unused(); }
    layerSet& getLayerSet(layerGroup&) const override { throw unused(); }
    const layerSpec& getLayer(const layerSet&, LayerID) const override { throw unused(); }
    layerSpec& getLayer(layerSet&, LayerID) const override { throw unused(); }
    bool isLocked(const layerSpec&) const override { return false; }
    bool isDisplayed(const layerSpec&) const override { return true; }
    void setDisplayed(layerSpec&, bool) const override {}
    const LineAttributes& getLineAttributes(const layerSpec& spec) const override
    {
        return asTestLayer(spec).look;
    }

private:
    static std::logic_error unused() { return std::logic_error("test layers have no groups or sets"); }
};

// Registers the preferences the drawing interface reads, with their program defaults, in the program's
// engine.
inline void registerDrawingPreferences(unsigned short minimumLineWeight = 0, RGBColor movingColor = RGBColor(96, 96, 96))
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    prefs.insert(std::make_shared<SinglePref>(prefMovingColor, "Moving Color", std::any(movingColor)));
    prefs.insert(std::make_shared<SinglePref>(prefMinimumDisplayLineWeight, "Minimum Display Line Weight",
                                              std::any(minimumLineWeight)));
    prefs.insert(std::make_shared<SinglePref>(prefTextFont, "Text Font", std::any(fontObj())));
}

// ---- Context

// A context with the state the selectors use. Line attributes follow the current layer while they are by
// layer (set to kByLayer, a by-layer colour, or through set...IsByLayer). Logical points map to device
// points scaled by `scale` with y turned downward. Calls that change state are recorded in `calls`.
class TestContext : public drawingContext
{
public:
    std::vector<std::string> calls;
    HDC device = nullptr;
    std::map<int, TestLayer> layers;
    double scale = 1.0;

    // Output kind.
    bool printing = false;
    bool viewPrintMode = false;
    bool saveDCOutput = false;
    bool blockCapture = false;
    bool useLineWeights = true;
    bool autoLineWeightScale = false;
    double lineWeightScale = 1.0;
    bool colorOutput = true;
    bool grayscaleOutput = false;
    bool exportOverride = false;
    bool refDisplay = false;
    RGBColor background{255, 255, 255};
    // An export context keeps its override layer current whatever is pushed.
    std::optional<int> exportLayer;

    TestLayer& addLayer(int id, RGBColor colour, unsigned short weight, unsigned short style)
    {
        TestLayer& layer = layers[id];
        layer.id = LayerID(id);
        layer.look = LineAttributes(colour, weight, style);
        return layer;
    }
    void record(const std::string& call) { calls.push_back(call); }
    bool lineColorIsByLayer() const { return mColorByLayer; }
    bool lineWeightIsByLayer() const { return mWeightByLayer; }
    bool lineStyleIsByLayer() const { return mStyleByLayer; }
    RGBColor storedBackground() { return backgroundColorForOutput(background); }

    // LayerOwner
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layer group in tests"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layer group in tests"); }
    const layerSpec& getLayer(LayerID id) const override { return asSpec(const_cast<TestLayer&>(layers.at(id.getValue()))); }
    layerSpec& getLayer(LayerID id) override { return asSpec(layers.at(id.getValue())); }

    // Device, coordinates and clipping
    void getDCInformation() override {}
    location toDevice(const location& point) override { return location(point.pGetx() * scale, 0.0 - point.pGety() * scale); }
    double toDeviceDist(double length) const override { return length * scale; }
    double toDeviceRotateDeg(double degrees) const override { return degrees; }
    double toDeviceRotateRad(double radians) const override { return radians; }
    location toLogical(const location& point) override { return location(point.pGetx() / scale, 0.0 - point.pGety() / scale); }
    double toLogicalDist(double length) const override { return length / scale; }
    tPoint<double> getPixelsPerInch() override { return {96, 96}; }
    tPoint<double> twipsToDevicePixels(const tPoint<double>& twips) override { return {twips.x / 15, twips.y / 15}; }
    tPoint<double> devicePixelsToTwips(const tPoint<double>& pixels) override { return {pixels.x * 15, pixels.y * 15}; }
    tRect<double> getDeviceClipRect() override { return mClipRect; }
    void setDeviceClipRect(const tRect<double>& rect) override
    {
        mClipRect = rect;
        std::ostringstream text;
        text << "setDeviceClipRect(" << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << ')';
        record(text.str());
    }
    bool isRectInClipRegion(const tRect<double>&) const override { return true; }
    imageObj* getImage(const wxRect&) const override { return nullptr; }

    // Primitives
    void drawLine(const location&, const location&) override { record("drawLine"); }
    void drawArc(const location&, double, const location&, const location&, bool) override {}
    int drawArcSquash(location, double, location, location, location*) override { return 0; }
    void drawCircle(const location&, double, short, RGBColor, short, short, short, unsigned short) override {}
    void drawEllipse(const EllipseC&) override {}
    void drawLine2D(const location& from, const location& to) override { drawLine(from, to); }
    void drawText(const location&, const std::string&, double, double, bool, text::HorizontalAlignment,
                  boost::optional<const textObj&>) override
    {
    }
    void drawText2D(const location&, const std::string&, double, double, text::HorizontalAlignment) override {}
    void drawTextBox(TextBox&, RichTextRenderer&) override {}
    fontclass* getCurrentFontClass() override { return mFontClass; }
    void setCurrentFontClass(fontclass* setUp) override { mFontClass = setUp; }
    fontObj getDimensionFont() override { return fontObj(); }
    void drawDimen3D(Edit&, const Location3&, const Vector3&, const Vector3&, bool) override {}
    void setDraw2DOnly(bool only2D) override
    {
        mDraw2DOnly = only2D;
        record("setDraw2DOnly(" + std::to_string(only2D) + ")");
    }
    bool getDraw2DOnly() override { return mDraw2DOnly; }
    const LOGFONTA& getCurrentFont() const override { return mFont; }
    void setCurrentFont(const LOGFONTA& font) override
    {
        mFont = font;
        record(std::string("setCurrentFont(") + std::string(font.lfFaceName, strnlen(font.lfFaceName, 32)) + ")");
    }
    double getFontAngleDeg() const override { return mFont.lfEscapement * 0.1; }
    double getFontAngleRad() const override { return getFontAngleDeg() * 3.14159265358979323846 / 180; }
    int getCurveChordsPerInch() override { return 1; }
    int getMaxCurveChords() override { return 80; }
    void insertBlock(cadBlockInst&) override {}
    void paintPattern(const std::vector<location>&, short, double, double, const RGBColor&, double, double, short) override {}
    void drawPolygon(const std::vector<location>& points) override { polygon(points); }
    void polygon(const std::vector<location>&) override {}

    // Output kind and options
    bool isCaptureContext() override { return blockCapture; }
    bool hasDevice() override { return device != nullptr; }
    bool isPrinting() override { return printing; }
    bool getOptionAlpha() override { return false; }
    void setOptionAlpha(bool) override {}
    bool getUseLineWeights() override { return useLineWeights; }
    void setThickLines(bool, double) override {}
    void setThickLines(bool) override {}
    bool getOptionBravo() override { return true; }
    void setOptionBravo(bool) override {}
    bool trivialRejectCircle(const location&, double, const tRect<double>&) override { return false; }
    void setViewPrintMode(bool on) override { viewPrintMode = on; }
    bool getViewPrintMode() override { return viewPrintMode; }
    bool getSaveDCOutput() override { return saveDCOutput; }
    void setSaveDCOutput(bool on) override { saveDCOutput = on; }
    bool getAuxiliaryFlag() override { return false; }
    void setAuxiliaryFlag(bool) override {}
    bool isAerialView() override { return false; }
    void selectLayer(layerSpec& layer, const std::string& nameExt) override
    {
        mSelectedLayer = asTestLayer(layer).id;
        record("selectLayer(" + std::to_string(mSelectedLayer.getValue()) + "," + nameExt + ")");
    }
    layerSpec& getCurrentLayerSpec() override { return getLayer(getCurrentLayer()); }
    void ignoreValue(double) override {}

    // Raster operation, pen and line state
    int setROP2C(int rop2) override { return std::exchange(mRop2, rop2); }
    int getROP2C() override { return mRop2; }
    void setTransparency(bool transparent) override { mTransparent = transparent; }
    bool getTransparency() const override { return mTransparent; }
    void setLineStyle(unsigned short style) override
    {
        mStyle = style;
        mStyleByLayer = style == kByLayer;
        record("setLineStyle(" + std::to_string(style) + ")");
    }
    void setLineWeight(unsigned short weight) override
    {
        mWeight = weight;
        mWeightByLayer = weight == kByLayer;
        record("setLineWeight(" + std::to_string(weight) + ")");
    }
    void setLineColor(const RGBColor& colour) override
    {
        mColor = colour;
        mColorByLayer = colour.isByLayer();
        record("setLineColor(" + colourText(colour) + (colour.isByLayer() ? ",byLayer" : "") + ")");
    }
    unsigned short getLineStyle() const override { return mStyleByLayer ? selectedLook().getStyle() : mStyle; }
    unsigned short getLineWeight() const override { return mWeightByLayer ? selectedLook().getWeight() : mWeight; }
    bool getUseAutoLineWeightScale() const override { return autoLineWeightScale; }
    const RGBColor& getLineColor() const override { return mColorByLayer ? selectedLook().getColor() : mColor; }
    void setLineColorIsByLayer(bool byLayer) override
    {
        mColorByLayer = byLayer;
        record("setLineColorIsByLayer(" + std::to_string(byLayer) + ")");
    }
    void setLineStyleIsByLayer(bool byLayer) override
    {
        mStyleByLayer = byLayer;
        record("setLineStyleIsByLayer(" + std::to_string(byLayer) + ")");
    }
    void setLineWeightIsByLayer(bool byLayer) override
    {
        mWeightByLayer = byLayer;
        record("setLineWeightIsByLayer(" + std::to_string(byLayer) + ")");
    }
    bool getOptionDelta() override { return false; }
    bool getOptionEcho() override { return false; }
    bool getOptionFoxtrot() override { return false; }
    bool getOptionGolf() override { return false; }
    void setOptionGolf(bool) override {}
    short getOptionHotel() override { return 0; }
    void setOptionHotel(short) override {}
    short getFillLineWeight() override { return 1; }
    void setFillLineWeight(short) override {}
    void setPenColor(const RGBColor& colour) override { setLineColor(colour); }
    const RGBColor& getPenColor() override { return getLineColor(); }
    void setBackgroundColor(const RGBColor& colour) override { background = colour; }
    RGBColor getBackgroundColor() override { return backgroundColorForOutput(background); }
    void initBackgroundSystem(const tRect<double>&, int) override {}
    void initBackground(const tRect<double>&, const RGBColor&) override {}
    void setPixel(const location&, const RGBColor&) override {}
    void rotateTransform(const location&, double) override {}
    void setPrintInColor(bool on) override { colorOutput = on; }
    bool getPrintInColor() override { return colorOutput; }
    void setGrayScale(bool on) override { grayscaleOutput = on; }
    bool getGrayScale() override { return grayscaleOutput; }
    void setLayerNameExt(const std::string& nameExt) override
    {
        mNameExt = nameExt;
        record("setLayerNameExt(" + nameExt + ")");
    }
    const std::string& getLayerNameExt() const override { return mNameExt; }
    void setLinePatternAlign(bool) override {}
    bool getLinePatternAlign() const override { return false; }
    bool isMoving() const override { return mMoving; }
    void setMoving(bool moving) override
    {
        mMoving = moving;
        record("setMoving(" + std::to_string(moving) + ")");
    }
    bool isRefDisplay() const override { return refDisplay; }
    void setRefDisplay(bool on) override { refDisplay = on; }
    bool isRefDisplaySimple() const override { return false; }
    void setRefDisplaySimple(bool) override {}
    bool isLocked() const override { return mLocked; }
    void setLocked(bool locked) override
    {
        mLocked = locked;
        record("setLocked(" + std::to_string(locked) + ")");
    }
    bool isMemoryContext() override { return false; }
    void stackPen(unsigned short style, const RGBColor& colour, unsigned short weight, bool xorPen) override
    {
        record("stackPen(" + std::to_string(style) + "," + colourText(colour) + "," + std::to_string(weight) + "," +
               std::to_string(xorPen) + ")");
    }
    void restorePen() override { record("restorePen"); }
    void unstackPen() override { record("unstackPen"); }
    double getLineWeightScale() override { return lineWeightScale; }
    void setLineWeightScale(double value) override { lineWeightScale = value; }
    double getLineStyleDPI() override { return 96; }
    void setLineStyleDPI(double) override {}

    // Device access, data, layers and view
    HDC getLegacyDC() const override { return device; }
    wxSharedDC getDC() override { return {}; }
    std::string getDCInfo() override { return "-- DC Info --\n-- End DC Info --\n"; }
    void setAssociatedData(const AssociatedData&) override {}
    void clearAssociatedData() override {}
    const AssociatedData* getAssociatedData() const override { return nullptr; }
    void setLayerGroup(layerGroup&) override {}
    LayerID pushLayer(LayerID layer) override
    {
        mLayerStack.push_back(layer);
        record("pushLayer(" + std::to_string(layer.getValue()) + ")");
        return layer;
    }
    LayerID popLayer() override
    {
        record("popLayer");
        const LayerID top = mLayerStack.back();
        mLayerStack.pop_back();
        return top;
    }
    LayerID getCurrentLayer() override
    {
        if (exportLayer)
            return LayerID(*exportLayer);
        return mLayerStack.empty() ? LayerID(0) : mLayerStack.back();
    }
    int getNumLayerSelects() const override { return static_cast<int>(mLayerStack.size()); }
    const devTrans& getDevTrans() override { return mTransform; }
    void setDevTrans(const devTrans& transform) override
    {
        mTransform = transform;
        record("setDevTrans");
    }
    void setUseViewTransform(bool) override {}
    bool getUseViewTransform() override { return true; }
    const genTrans& getViewConv() const override { return mTransform; }
    const devTrans& getView2DConv() const override { return mTransform; }
    TrelmViewBase* getViewPtr() const override { return nullptr; }
    void setViewPtr(TrelmViewBase*) override {}
    plan* getPlanPtr() const override { return nullptr; }
    void updateFromView(TrelmView&) override {}
    double getPatternScale() const override { return 1; }
    double getSpaceScale() const override { return 1; }
    void setLineStylePreview(bool on) override { mLineStylePreview = on; }
    bool getLineStylePreview() override { return mLineStylePreview; }
    POINT* makePoints(const std::vector<location>& points) override
    {
        if (points.size() < 2)
            return nullptr;
        POINT* devicePoints = new POINT[points.size()];
        for (std::size_t index = 0; index < points.size(); ++index) {
            const location device = toDevice(points[index]);
            devicePoints[index] = POINT{static_cast<std::int32_t>(std::lround(device.pGetx())),
                                        static_cast<std::int32_t>(std::lround(device.pGety()))};
        }
        return devicePoints;
    }
    void setCachedLayerSelect(layerSelect* selection) override;
    layerSelect* getCachedLayerSelect() override { return mCached.get(); }
    void setCacheInScope(bool inScope) override
    {
        mCacheInScope = inScope;
        record("setCacheInScope(" + std::to_string(inScope) + ")");
    }
    bool getCacheInScope() const override { return mCacheInScope; }
    void pushExportOverrideLayer(LayerID layer) override
    {
        record("pushExportOverrideLayer(" + std::to_string(layer.getValue()) + ")");
    }
    void popExportOverrideLayer() override { record("popExportOverrideLayer"); }
    bool exportLayerOverriden() const override { return exportOverride; }
    void beginPolyline(bool flag) override { record("beginPolyline(" + std::to_string(flag) + ")"); }
    void endPolyline() override { record("endPolyline"); }
    int getPolylineMask() override { return mPolylineMask; }
    void setPolylineMask(int mask) override
    {
        mPolylineMask = mask;
        record("setPolylineMask(" + std::to_string(mask) + ")");
    }

    ~TestContext() override;

private:
    const LineAttributes& selectedLook() const { return layers.at(mSelectedLayer.getValue()).look; }

    RGBColor mColor;
    unsigned short mWeight = 1;
    unsigned short mStyle = 0;
    bool mColorByLayer = false;
    bool mWeightByLayer = false;
    bool mStyleByLayer = false;
    std::string mNameExt;
    std::vector<LayerID> mLayerStack;
    LayerID mSelectedLayer;
    tRect<double> mClipRect;
    devTrans mTransform;
    LOGFONTA mFont;
    fontclass* mFontClass = nullptr;
    int mRop2 = 0;
    bool mTransparent = false;
    bool mDraw2DOnly = false;
    bool mMoving = false;
    bool mLocked = false;
    bool mCacheInScope = false;
    bool mLineStylePreview = false;
    int mPolylineMask = 0;
    std::unique_ptr<layerSelect> mCached;
};

} // namespace drawing_context_test

#include "ZKCommon/DrawingContext/layerSelect.h"

namespace drawing_context_test {

inline void TestContext::setCachedLayerSelect(layerSelect* selection)
{
    record(selection ? "setCachedLayerSelect" : "setCachedLayerSelect(null)");
    mCached.reset(selection);
}

inline TestContext::~TestContext()
{
    mCached.reset();
}

} // namespace drawing_context_test
