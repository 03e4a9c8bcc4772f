#pragma once
// drawingContext: the one abstract surface every drawable thing draws through. A context hides where the
// drawing goes (a window, an off-screen picture, a printer page, the overview window, a CAD block built
// from drawing calls, a dialog preview); the concrete contexts implement the operations below.
//
// Coordinates are logical model units (`location`) unless an operation says device pixels. Drawing code
// changes a context's pen, brush, clip, layer, font or transform only through the scoped selectors nested
// here (defined in GDISelectors.h, ClipSelectors.h, StateSelectors.h, BracketSelectors.h and layerSelect.h),
// which put the context back when they go out of scope, in reverse order of construction.
//
// The interface keeps no state. Operations with a body here: deviceLine, beginTextBox and endTextBox do
// nothing; isPrintOutput, isScreenOutput, limitsAlphaBlending, allowsSmoothRotation, hasMemoryBitmap,
// restoresPensBySaveDC, scaleLine and swapColor follow from other operations.

#include <memory>
#include <string>
#include <vector>

#include <boost/optional/optional_fwd.hpp>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Layer/LayerOwner.h"
#include "ZKCommon/Text/TextAlignment.h"

class AssociatedData;
class EllipseC;
class Edit;
class Location3;
class RichTextRenderer;
class TextBox;
class TrelmView;
class TrelmViewBase;
class Vector3;
class cadBlockInst;
class devTrans;
class fontObj;
class fontclass;
class genTrans;
class imageObj;
class layerGroup;
class layerSpec;
class lineStyle;
class plan;
class textObj;
class wxDC;
class wxRect;

// The wxWidgets device context of a context, shared with the code that made it.
using wxSharedDC = std::shared_ptr<wxDC>;

class drawingContext : public LayerOwner
{
public:
    // Scoped selectors, each restoring on destruction what its constructor changed.
    class GDISelector;
    class penSelector;
    class nullPenSelector;
    class brushSelector;
    class NullBrushSelector;
    class fontSelector;
    class clipRegionSelector;
    class clipRectSelector;
    class clipCircleSelector;
    class clipExclusivePolygonSelector;
    class polylineWrapper;
    class polylineWrapperMask;
    class textBoxWrapper;
    class Draw2DOnlySelector;
    class lockSelect;
    class layerSelectCacheScope;
    class exportLayerOverride;
    class transformSelect;
    class MovingSelect;
    class MovingSelectXORDraw;
    class layerSelect;

    // A line weight, style or colour argument of this value means "the layer's".
    static constexpr unsigned short kByLayer = 0xFFFF;

    drawingContext() = default;
    // Copies and assignments copy nothing: the state lives in the concrete contexts.
    drawingContext(const drawingContext&) : LayerOwner() {}
    drawingContext& operator=(const drawingContext&) { return *this; }
    ~drawingContext() override;

    // ---- Device, coordinates and clipping

    // Reads the device's resolution into what getPixelsPerInch answers.
    virtual void getDCInformation() = 0;
    virtual location toDevice(const location& point) = 0;
    virtual double toDeviceDist(double length) const = 0;
    virtual double toDeviceRotateDeg(double degrees) const = 0;
    virtual double toDeviceRotateRad(double radians) const = 0;
    virtual location toLogical(const location& devicePoint) = 0;
    virtual double toLogicalDist(double deviceLength) const = 0;
    virtual tPoint<double> getPixelsPerInch() = 0;
    // Twips are 1/1440 inch.
    virtual tPoint<double> twipsToDevicePixels(const tPoint<double>& twips) = 0;
    virtual tPoint<double> devicePixelsToTwips(const tPoint<double>& pixels) = 0;
    // The device clip rectangle (left, top, right, bottom in device pixels) kept for trivial rejection.
    virtual tRect<double> getDeviceClipRect() = 0;
    virtual void setDeviceClipRect(const tRect<double>& deviceRect) = 0;
    // Whether any part of the device rectangle is visible in the device's clip region.
    virtual bool isRectInClipRegion(const tRect<double>& deviceRect) const = 0;
    // A new picture (the caller owns it) copied from the device rectangle; null without a device.
    virtual imageObj* getImage(const wxRect& deviceRect) const = 0;

    // ---- Primitives

    virtual void drawLine(const location& from, const location& to) = 0;
    // The arc about centre from start to end; the flag chooses the direction.
    virtual void drawArc(const location& centre, double radius, const location& start, const location& end,
                         bool reversed) = 0;
    // The arc as straight segments; stores the points through firstPoint when it is not null; answers the
    // number of points.
    virtual int drawArcSquash(location centre, double radius, location start, location end,
                              location* firstPoint) = 0;
    virtual void drawCircle(const location& centre, double radius, short fillPattern, RGBColor fillColor,
                            short fillOption, short penOption, short patternOption, unsigned short weight) = 0;
    virtual void drawEllipse(const EllipseC& ellipse) = 0;
    virtual void drawLine2D(const location& from, const location& to) = 0;
    // A line in device pixels with a dash style; does nothing unless a context draws device lines.
    virtual void deviceLine(const lineStyle& style, tPoint<double>& from, tPoint<double>& to, bool first,
                            bool second, bool third);
    virtual void drawText(const location& at, const std::string& text, double size, double width,
                          bool continuation, text::HorizontalAlignment alignment,
                          boost::optional<const textObj&> textObject) = 0;
    virtual void drawText2D(const location& at, const std::string& text, double size, double width,
                            text::HorizontalAlignment alignment) = 0;
    virtual void drawTextBox(TextBox& box, RichTextRenderer& renderer) = 0;
    // The text set-up in force on this context (installed by a fontclass while it lives); null when none.
    virtual fontclass* getCurrentFontClass() = 0;
    virtual void setCurrentFontClass(fontclass* setUp) = 0;
    virtual fontObj getDimensionFont() = 0;
    virtual void drawDimen3D(Edit& edit, const Location3& at, const Vector3& first, const Vector3& second,
                             bool flag) = 0;
    virtual void setDraw2DOnly(bool only2D) = 0;
    virtual bool getDraw2DOnly() = 0;
    virtual const LOGFONTA& getCurrentFont() const = 0;
    virtual void setCurrentFont(const LOGFONTA& font) = 0;
    virtual double getFontAngleDeg() const = 0;
    virtual double getFontAngleRad() const = 0;
    // Arcs of patterned lines are bent into chords: at least this many per inch of device length, at most
    // getMaxCurveChords for one piece of the pattern (1 and 80 in every context).
    virtual int getCurveChordsPerInch() = 0;
    virtual int getMaxCurveChords() = 0;
    virtual void insertBlock(cadBlockInst& block) = 0;
    virtual void paintPattern(const std::vector<location>& polygon, short pattern, double spacing, double angle,
                              const RGBColor& colour, double first, double second, short options) = 0;
    virtual void drawPolygon(const std::vector<location>& polygon) = 0;
    // The raw polygon call of a device.
    virtual void polygon(const std::vector<location>& polygon) = 0;

    // ---- Output kind and options

    // Only for the context that turns drawing into a CAD block.
    virtual bool isCaptureContext() = 0;
    virtual bool hasDevice() = 0;
    virtual bool isPrinting() = 0;
    // isPrinting() or getViewPrintMode().
    virtual bool isPrintOutput();
    virtual bool getOptionAlpha() = 0;
    virtual void setOptionAlpha(bool value) = 0;
    // When true, fill and pattern pens are getLineWeightScale() times the weight wide.
    virtual bool getUseLineWeights() = 0;
    virtual void setThickLines(bool on, double widthFactor) = 0;
    virtual void setThickLines(bool on) = 0;
    virtual bool getOptionBravo() = 0;
    virtual void setOptionBravo(bool value) = 0;
    // True unless the view print mode, print output, block capture or saved-state output holds.
    virtual bool isScreenOutput();
    // The circle lies wholly outside the device rectangle.
    virtual bool trivialRejectCircle(const location& centre, double radius, const tRect<double>& deviceRect) = 0;
    virtual void setViewPrintMode(bool on) = 0;
    virtual bool getViewPrintMode() = 0;
    // Output whose device state is saved and restored as a whole; its background reads as white.
    virtual bool getSaveDCOutput() = 0;
    virtual void setSaveDCOutput(bool on) = 0;
    // A flag kept for the drawing code; nothing in the context reads it.
    virtual bool getAuxiliaryFlag() = 0;
    virtual void setAuxiliaryFlag(bool value) = 0;
    virtual bool isAerialView() = 0;
    // Makes the layer of the given layer spec the current layer for output.
    virtual void selectLayer(layerSpec& layer, const std::string& nameExt) = 0;
    virtual layerSpec& getCurrentLayerSpec() = 0;
    // Accepts a value and does nothing, in every context.
    virtual void ignoreValue(double value) = 0;

    // ---- Raster operation, pen and line state

    // The raster operation (gdi::R2_...); the setter answers the previous one.
    virtual int setROP2C(int rop2) = 0;
    virtual int getROP2C() = 0;
    virtual void setTransparency(bool transparent) = 0;
    virtual bool getTransparency() const = 0;
    virtual void setLineStyle(unsigned short style) = 0;
    virtual void setLineWeight(unsigned short weight) = 0;
    virtual void setLineColor(const RGBColor& colour) = 0;
    virtual unsigned short getLineStyle() const = 0;
    virtual unsigned short getLineWeight() const = 0;
    // When true, fill set-up draws with pen weight 1.
    virtual bool getUseAutoLineWeightScale() const = 0;
    virtual const RGBColor& getLineColor() const = 0;
    virtual void setLineColorIsByLayer(bool byLayer) = 0;
    virtual void setLineStyleIsByLayer(bool byLayer) = 0;
    virtual void setLineWeightIsByLayer(bool byLayer) = 0;
    virtual bool getOptionDelta() = 0;
    virtual bool getOptionEcho() = 0;
    virtual bool getOptionFoxtrot() = 0;
    virtual bool getOptionGolf() = 0;
    virtual void setOptionGolf(bool value) = 0;
    virtual short getOptionHotel() = 0;
    virtual void setOptionHotel(short value) = 0;
    // The pen weight of fill patterns.
    virtual short getFillLineWeight() = 0;
    virtual void setFillLineWeight(short weight) = 0;
    // The same as setLineColor and getLineColor.
    virtual void setPenColor(const RGBColor& colour) = 0;
    virtual const RGBColor& getPenColor() = 0;
    virtual void setBackgroundColor(const RGBColor& colour) = 0;
    // White on print output and saved-state output, else the stored background colour (see
    // backgroundColorForOutput).
    virtual RGBColor getBackgroundColor() = 0;
    virtual void initBackgroundSystem(const tRect<double>& area, int systemColorIndex) = 0;
    virtual void initBackground(const tRect<double>& area, const RGBColor& colour) = 0;
    virtual void setPixel(const location& at, const RGBColor& colour) = 0;
    // Combines the device transform with a rotation (radians) about the point.
    virtual void rotateTransform(const location& pivot, double radians) = 0;
    // Print in colour (true by default); without it colours are turned grey (grey-scale output) or black and
    // white.
    virtual void setPrintInColor(bool on) = 0;
    virtual bool getPrintInColor() = 0;
    virtual void setGrayScale(bool on) = 0;
    virtual bool getGrayScale() = 0;
    // A text added to layer names.
    virtual void setLayerNameExt(const std::string& nameExt) = 0;
    virtual const std::string& getLayerNameExt() const = 0;
    virtual void setLinePatternAlign(bool align) = 0;
    virtual bool getLinePatternAlign() const = 0;
    // Set while feedback of moving objects is drawn.
    virtual bool isMoving() const = 0;
    virtual void setMoving(bool moving) = 0;
    virtual bool isRefDisplay() const = 0;
    virtual void setRefDisplay(bool on) = 0;
    // Whether the temporary points of a CAD drawing are left out of this drawing; drawn by default.
    virtual bool arePointsHidden() const { return false; }
    virtual bool isRefDisplaySimple() const = 0;
    virtual void setRefDisplaySimple(bool on) = 0;
    // Layer selection locked (see lockSelect).
    virtual bool isLocked() const = 0;
    virtual void setLocked(bool locked) = 0;
    virtual bool isMemoryContext() = 0;
    // Output that limits alpha blending (print output by default): pictures are alpha-blended only onto a
    // memory bitmap or a device with per-pixel alpha, and text heights follow the device's pixel aspect with
    // no screen minimum.
    virtual bool limitsAlphaBlending();
    // Pictures may be turned with interpolation and pens are kept at the minimum display line weight: true
    // on screen output without an export override layer by default.
    virtual bool allowsSmoothRotation();
    // An off-screen memory context with a device (isMemoryContext and a device by default).
    virtual bool hasMemoryBitmap();
    // Pens are put back by restoring a saved device state rather than by selecting the previous pen (saved-
    // state output by default).
    virtual bool restoresPensBySaveDC();
    // A stack of pens: stackPen pushes one and selects it (with xorPen, drawn with R2_NOTXORPEN until it is
    // unstacked), restorePen re-selects the top one, unstackPen pops it.
    virtual void stackPen(unsigned short style, const RGBColor& colour, unsigned short weight, bool xorPen) = 0;
    virtual void restorePen() = 0;
    virtual void unstackPen() = 0;
    // The device pen width of a line weight: kByLayer counts as 0; without line weights any weight above 1
    // counts as 1; with the automatic line-weight scale the weight is 1; the product with
    // getLineWeightScale() is rounded; on screen output it is at least the "Minimum Display Line Weight"
    // preference.
    virtual unsigned short scaleLine(unsigned short weight);
    // Device pixels per line-weight unit.
    virtual double getLineWeightScale() = 0;
    virtual void setLineWeightScale(double scale) = 0;
    // The resolution that sizes line-style dashes.
    virtual double getLineStyleDPI() = 0;
    virtual void setLineStyleDPI(double dpi) = 0;

    // ---- Device access, data, layers and view

    // The device context drawn on; null when there is none (selectors then select nothing).
    virtual HDC getLegacyDC() const = 0;
    virtual wxSharedDC getDC() = 0;
    // A multi-line description of the device for diagnostics.
    virtual std::string getDCInfo() = 0;
    virtual void setAssociatedData(const AssociatedData& data) = 0;
    virtual void clearAssociatedData() = 0;
    virtual const AssociatedData* getAssociatedData() const = 0;
    virtual void setLayerGroup(layerGroup& group) = 0;
    // A stack of selected layers; the current layer is its top.
    virtual LayerID pushLayer(LayerID layer) = 0;
    virtual LayerID popLayer() = 0;
    virtual LayerID getCurrentLayer() = 0;
    virtual int getNumLayerSelects() const = 0;
    virtual const devTrans& getDevTrans() = 0;
    virtual void setDevTrans(const devTrans& transform) = 0;
    virtual void setUseViewTransform(bool use) = 0;
    virtual bool getUseViewTransform() = 0;
    virtual const genTrans& getViewConv() const = 0;
    virtual const devTrans& getView2DConv() const = 0;
    virtual TrelmViewBase* getViewPtr() const = 0;
    virtual void setViewPtr(TrelmViewBase* view) = 0;
    virtual plan* getPlanPtr() const = 0;
    virtual void updateFromView(TrelmView& view) = 0;
    virtual double getPatternScale() const = 0;
    virtual double getSpaceScale() const = 0;
    // Set by the line-style preview before it draws a device line.
    virtual void setLineStylePreview(bool on) = 0;
    virtual bool getLineStylePreview() = 0;
    // A new array (the caller frees it with delete[]) of the points in integer device coordinates.
    virtual POINT* makePoints(const std::vector<location>& points) = 0;
    // On a black background and output that is not print output, black becomes white and white black; every
    // other colour, and every colour in any other case, comes back unchanged.
    virtual RGBColor swapColor(const RGBColor& colour);
    // One parked layer selection, owned by the context (see layerSelectCacheScope).
    virtual void setCachedLayerSelect(layerSelect* selection) = 0;
    virtual layerSelect* getCachedLayerSelect() = 0;
    virtual void setCacheInScope(bool inScope) = 0;
    virtual bool getCacheInScope() const = 0;
    // Export drawing goes to the given layer until the matching pop (contexts that group their output).
    virtual void pushExportOverrideLayer(LayerID layer) = 0;
    virtual void popExportOverrideLayer() = 0;
    virtual bool exportLayerOverriden() const = 0;
    virtual void beginPolyline(bool flag) = 0;
    virtual void endPolyline() = 0;
    virtual int getPolylineMask() = 0;
    virtual void setPolylineMask(int mask) = 0;
    // Group the output of a text box; do nothing unless a context groups its output.
    virtual void beginTextBox();
    virtual void endTextBox();

protected:
    // The background colour a context with this stored colour reads as: white on print output and
    // saved-state output, else the stored one.
    RGBColor backgroundColorForOutput(const RGBColor& stored);
};
