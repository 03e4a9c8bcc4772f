#pragma once
// windContext: the drawing context over a wxWidgets device context: a view's window while a plan view paints
// or an edit draws its feedback, a device context handed over by the caller (paint events, printing,
// previews, bitmaps), or, through the memory contexts, an off-screen bitmap. It draws the primitives the
// common state leaves open (lines, arcs, circles, ellipses, polygons, fill patterns, blocks) and owns the pen
// stack.
//
// The wxDC is held as a wxSharedDC together with the device context layer that draws on it (getLegacyDC);
// copies of a context share both. A context made for a window draws through a client DC of the window that
// is released when the last context sharing it ends; a context made from a caller's wxSharedDC never deletes
// it (except through DeleteDC).
//
// hasDevice answers whether there is a device; the print-in-colour and grey-scale flags are kept here.
//
// Lines with a line style other than 0 are cut into the pieces of their pattern here (the pen is always
// solid): the pattern's phase is anchored on the plan origin so that collinear pieces of one line show one
// continuous pattern, the ends are drawn solid, text elements are written into the line, and arcs are bent
// into chords. Text drawn for print output is always ordinary text (never glyph outlines), and rich text boxes are not drawn.

#include <functional>
#include <memory>

#include "ZKModel/DrawingContext/DrawingContextCommon.h"

// The resolution that metafile output is drawn at, set by the program (96 until it does).
extern int gWMFDPI;

class PenStack;
class coreWindow;
class genPlanInfo;
class lineStyleSet;
class wxLegacyDC;

class windContext : public DrawingContextCommon
{
public:
    // The clip rectangle a device without a clip box starts with.
    static constexpr double kWholeDeviceMin = -32768.0;
    static constexpr double kWholeDeviceMax = 32767.0;
    // Pixels added on each side of the device's clip box.
    static constexpr double kClipMargin = 20.0;

    // No device.
    explicit windContext(layerGroup* group);
    windContext(layerGroup& group, wxSharedDC dc);
    windContext(TrelmView& view, wxSharedDC dc);
    // Draws on the window through a client DC of its own.
    windContext(TrelmView& view, coreWindow& window);
    // Draws on the view's window; no device when the view has no window.
    explicit windContext(TrelmView& view);
    // Shares the source's device; a new empty pen stack, line-pattern alignment off.
    windContext(const windContext& other);
    windContext& operator=(const windContext& other);
    ~windContext() override;

    // ---- Device
    void getDCInformation() override;
    bool isRectInClipRegion(const tRect<double>& deviceRect) const override;
    bool hasDevice() override { return hasDeviceContext(); }
    bool hasDeviceContext() const { return getLegacyDC() != nullptr; }
    HDC getLegacyDC() const override;
    wxSharedDC getDC() override { return mDC; }
    // The window drawn on, null for a context over a caller's device.
    coreWindow* getWindow() const { return mWindow; }
    // For drawing into dialog controls: thin lines, no detail, 96 pixels per inch, line scale 1.
    void setupForControlDisplay();
    // Releases a device context made for a printer: the device and the wxDC go.
    void DeleteDC();

    // ---- State
    int setROP2C(int rop2) override;
    int getROP2C() override;
    void setTransparency(bool transparent) override;
    void setPrintInColor(bool on) override { mPrintInColor = on; }
    bool getPrintInColor() override { return mPrintInColor; }
    void setGrayScale(bool on) override { mGrayScale = on; }
    bool getGrayScale() override { return mGrayScale; }
    void setLinePatternAlign(bool align) override { mLinePatternAlign = align; }
    bool getLinePatternAlign() const override { return mLinePatternAlign; }
    void stackPen(unsigned short style, const RGBColor& colour, unsigned short weight, bool xorPen) override;
    void restorePen() override;
    void unstackPen() override;
    void init() override;

    // ---- Primitives
    void drawLine(const location& from, const location& to) override;
    // Radii below 1e-20 draw the chord.
    void drawArc(const location& centre, double radius, const location& start, const location& end,
                 bool clockwise) override;
    void drawCircle(const location& centre, double radius, short fillType, RGBColor fillColour, short spacing,
                    short angle, short fillStyle, unsigned short fillWeight) override;
    void drawEllipse(const EllipseC& ellipse) override;
    void deviceLine(const lineStyle& style, tPoint<double>& from, tPoint<double>& to, bool noEndCap,
                    bool noStartCap, bool third) override;
    // A device segment in the context's line style.
    virtual void deviceLine(tPoint<double>& from, tPoint<double>& to, bool noEndCap, bool noStartCap, bool third);
    void deviceLine(const tPoint<double>& from, const tPoint<double>& to);
    void drawText(const location& at, const std::string& text, double size, double width, bool continuation,
                  text::HorizontalAlignment alignment, boost::optional<const textObj&> textObject) override;
    void drawTextBox(TextBox& box, RichTextRenderer& renderer) override;
    void insertBlock(cadBlockInst& block) override;
    // Fills the plan polygon with the pattern: type 1 solid, 2 and above hatched (20 and above from the plan's
    // file patterns). Flags: bit 0 no background under a hatch (for type 1: fill with a solid brush rather
    // than the selected one), bit 1 keep the spacing, bit 2 the background is the colour rather than the
    // background colour. While moving only the outline is drawn (except for type 1).
    void paintPattern(const std::vector<location>& points, short patternType, double scale, double angle,
                      const RGBColor& colour, double lineSpacing, double lineOffset, short flags) override;
    void polygon(const std::vector<location>& points) override;

    // ---- Text
    // Writes the text at a device point (at the current position when the text alignment has TA_UPDATECP),
    // spread to justifyWidth device pixels when that is above 0; as XOR text while the raster operation is
    // R2_NOTXORPEN. True in every case.
    bool textOutC(int x, int y, const std::string& text, double justifyWidth);
    // The caption under a library thumbnail: at most its first 20 characters, in two lines when an '@' splits
    // them, centred at the bottom of the rectangle, whose bottom then becomes the caption's top.
    void drawTextForBrowserWindow(const std::string& text, RECT& rect);

    // ---- Line styles
    // How a context reaches the line style set of a plan's general information; installed by the plan layer
    // (tests install their own). An empty function removes it.
    using PlanLineStyleSetAccess = std::function<const lineStyleSet*(genPlanInfo&)>;
    static void setPlanLineStyleSetAccess(PlanLineStyleSetAccess access);
    // Line style n: the associated data's own style n when it has one, else a copy of the plan's. Throws
    // (NullPointerRaiser) without a view or without general plan information; a plan whose set cannot be
    // reached answers a solid style.
    lineStyle whichLineStyle(unsigned short n);
    // Sets the lengths of the text elements of a text line style from the width of their text.
    void calculateLineStyleWidths(lineStyle& style);

protected:
    // From now on the context draws on this device (the memory contexts draw on their bitmap).
    void drawOn(wxSharedDC dc) { adoptDevice(std::move(dc), nullptr); }

private:
    void adoptDevice(wxSharedDC dc, std::shared_ptr<wxLegacyDC> legacy);
    void attachToWindow(coreWindow& window);
    void setClipFromDevice(const tRect<double>& start);
    void drawPlainSegment(tPoint<double> from, tPoint<double> to);
    void drawOutline(const std::vector<location>& points, bool closed);
    // The arc with the current line style, its pieces as chords.
    void drawArcThroughRenderer(const location& centre, double radius, const location& start, const location& end,
                                bool counterClockwise);
    void drawLineStylePieces(const lineStyle& style, const tPoint<double>& from, const tPoint<double>& to,
                             const tPoint<double>& readingDirection);
    void drawCircleOutline(const location& centre, double radius, const std::vector<location>& polygon36);
    void paintPatternBackground(const std::vector<location>& points, short patternType, const RGBColor& colour,
                                short flags);
    void writeText(HDC device, int x, int y, const std::string& text, double justifyWidth);
    void writeXorText(int x, int y, const std::string& text, double justifyWidth);
    void paintHatch(const std::vector<location>& points, short patternType, double scale, double angle,
                    double lineSpacing, double lineOffset, short flags);

    wxSharedDC mDC;
    std::shared_ptr<wxLegacyDC> mLegacyDC;
    coreWindow* mWindow = nullptr;
    std::unique_ptr<PenStack> mPenStack;
    bool mPrintInColor = true;
    bool mGrayScale = false;
    bool mLinePatternAlign = false;
};
