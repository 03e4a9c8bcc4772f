#pragma once
// CalloutBase: the common base of the plan's annotation symbols that carry a short text in a small figure:
// the section and elevation callout and the marker. It is a CAD object and a text object at once: a centre,
// an angle and a radius (the object segment: start = centre, direction = angle, length = radius), a text above
// and a text below a dividing line, a figure style, an optional straight cross-section line leaving the figure
// in a stored direction, and an optional second figure at the far end of that line (a double callout).
//
// The cross-section vector is stored relative to the callout's angle, so the line turns with the callout.
// Drawing is the derived classes' business; this class is abstract.
//
// Stored form (part of the derived records, types 27 and 67): text attributes, CAD object part, object
// segment, text above, text below (int32 length + text + NUL), fixed diameter (double), use-fixed-diameter
// (byte), show-cross-section-line (byte), style (int32), transparent (byte), callout flags (4 bytes, flag 0 in
// the lowest bit), cross-section vector, cross-section line style and weight (int16 each). Older versions are
// read by their gates (see CalloutBaseStream.cpp).

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/Text/rootTextObject.h"

class Document;
class Edit;

enum CalloutStyle : std::int32_t {
    CircleCallout = 0,
    LegacyCircleWithLine = 1,
    SquareCallout = 11,
    TriangleCallout = 12,
    HexagonCallout = 13,
    LegacyHexagonWithLine = 14,
    OctagonCallout = 15,
    PentagonCallout = 17,
    QuadrantMarker = 20,
    DotMarker = 21,
    CrossMarker = 22,
    DiamondMarker = 23,
};

// An old style code as a style: the known codes map to themselves, every other code to the circle.
CalloutStyle toCalloutStyle(int code);
// The sides of a polygon figure; 0 for the circle and the markers.
int calloutPolygonSides(CalloutStyle style);

class CalloutBase : public CADObject, public rootTextObject, public DimensionableInterface, public SnapObject
{
public:
    enum TextWidthType { AboveLineWidth = 0, BelowLineWidth = 1, WidestLineWidth = 2 };

    // Bit 0 of the callout flags: a second figure at the far end of the cross-section line.
    static constexpr std::uint32_t kDoubleCallout = 0x1;
    static constexpr std::uint16_t kLayerLineValue = 0xFFFF;

    // Centre (0, 0), direction (1, 0), radius 0, no texts, cross-section vector (1, 0), layer style and
    // weight; registered with the document when given. The fixed diameter and its switch come from the
    // document's current callout set (a diameter of 0 or less becomes 16 inches); a document without general
    // plan information or without defaults gives 16 inches, not used. Defaults holding no callout set throw
    // the null-pointer error.
    explicit CalloutBase(Document* document);
    // The same with the texts and the direction (0, -1); the set's diameter is taken even when it is 0.
    CalloutBase(Document* document, const std::string& textAbove, const std::string& textBelow);
    CalloutBase(const CalloutBase& other) = default;
    CalloutBase& operator=(const CalloutBase& other) = default;
    ~CalloutBase() override;
    // A visitor without its own visit for this kind sees it as its base kind.
    bool accept(BaseVisitor& guest) override { return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest)); }
    bool accept(BaseVisitor& guest) const override
    {
        return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
    }

    // ---- Operations added by callouts
    virtual bool hasCrossSectionLine() const { return showCrossSectionLine; }
    virtual void setHasCrossSectionLine(bool shown) { showCrossSectionLine = shown; }
    // Sizes the figure to its text; nothing here.
    virtual void setup();
    // The larger of 1.5 radii (trueRadius rule) and the cross-section vector's length.
    virtual double getLineLen() const;
    virtual void moveLineEnd(short end, const location& to);
    // The unit vector of the callout's angle; negated for end 1.
    virtual vector getEndDirection(short end) const;

    // ---- Geometry
    const std::string& getTextAboveLine() const { return textAboveLine; }
    void setTextAboveLine(const std::string& text) { textAboveLine = text; }
    const std::string& getTextBelowLine() const { return textBelowLine; }
    void setTextBelowLine(const std::string& text) { textBelowLine = text; }
    double getFixedDiameter() const { return fixedDiameter; }
    void setFixedDiameter(double diameter) { fixedDiameter = diameter; }
    bool getUseFixedDiameter() const { return useFixedDiameter; }
    void setUseFixedDiameter(bool use) { useFixedDiameter = use; }
    bool isTransparent() const { return transparent; }
    void setTransparent(bool on) { transparent = on; }
    CalloutStyle getStyle() const { return style; }
    void setStyle(CalloutStyle newStyle) { style = newStyle; }
    std::uint32_t getCalloutFlags() const { return calloutFlags; }
    void setCalloutFlags(std::uint32_t flags) { calloutFlags = flags; }
    bool isDoubleCallout() const { return (calloutFlags & kDoubleCallout) != 0; }
    std::uint16_t getCrossSectionLineStyle() const { return crossSectionLineStyle; }
    void setCrossSectionLineStyle(std::uint16_t lineStyle) { crossSectionLineStyle = lineStyle; }
    std::uint16_t getCrossSectionLineWeight() const { return crossSectionLineWeight; }
    void setCrossSectionLineWeight(std::uint16_t weight) { crossSectionLineWeight = weight; }

    // The radius: a negative one reverses the direction.
    void setRadius(double radius);
    // Half the fixed diameter when it is used and below 100 feet; else the segment's length.
    double trueRadius() const;
    // The cross-section vector keeps its direction (or becomes (1, 0) when it has none) and takes the length,
    // at least 1.1920928955078125e-6.
    void setLineLen(double length);
    // The stored vector turned by the callout's angle, and back.
    vector getCrossSectionVector() const;
    void setCrossSectionVector(const vector& v);
    void makeCrossSectionLine(pvector& out) const;
    location getDoubleCalloutCenter() const;
    // The centre, and the second centre of a double callout.
    std::vector<location> getCalloutCenters() const;

    // ---- Object operations
    // The text size of the document's kind, and a fixed diameter of half an inch in a layout, else 24 inches.
    void adjustDefaultsForDocType(Document& document) override;
    // Editable unless the program runs as a viewer.
    bool canEdit() const override;
    const pvector& getObjectPVector() const override { return calloutPVector; }
    location getCenter() const override { return calloutPVector.start; }
    double getRadius(short end) const override;
    void move2D(const vector& offset) override;
    void move3(const Vector3& offset) override;
    void rotate(transform& trans) override;
    void vreflect(const pvector& axis) override;
    bool reverseObject() override;
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    void concentric(double distance) override;
    // End 0 moves the cross-section line's end (a point inside the figure changes nothing); end 1 moves the
    // first centre of a double callout, leaving the second where it was.
    void moveEnd(const Surface& surface, short end, const location& to) override;
    location getMoveEnd(const Surface& surface, short end) const override;
    short updateObject(short how) override;
    // The font is the text attributes' font.
    const fontObj& getFontObj() const override { return rootTextObject::getFontObj(); }
    void setFontObj(const fontObj& font) override { rootTextObject::setFontObj(font); }
    bool getLevelInView() const override { return rootTextObject::getLevelInView(); }
    void setLevelInView(bool level) override { rootTextObject::setLevelInView(level); }

    bool operator==(const CalloutBase& other) const;

    // ---- Text
    // Old records (before version 224) separated the texts with "/": the first becomes the separator, every
    // later one ends the text. The text up to the separator is the text above, the rest the text below.
    void translateOldText(std::string text, int version);
    // The pen of a callout's text: the text colour (getTextColor), and the line type and weight of the layer
    // in the plan (or the front view's plan); the weight is 1 when the context draws no line weights. Without
    // any plan: black, weight 1, style 0.
    static void getTextColorWeightAndStyle(drawingContext& dc, const ColorInfo& colour, LayerID layer,
                                           RGBColor& outColour, unsigned short& outWeight, unsigned short& outStyle,
                                           const basePlan* plan);
    // Checks the text above and then, unless the user cancelled, the text below, adding the counts to
    // `info`; a changed text is redrawn in every view of the plan. False when the user cancelled.
    bool checkSpelling(coreWindow& window, spellCheckInfo& info) override;

    // ---- Dimensioning
    std::vector<dimenMark> dimEnumerate(dimenLine& line, const location& near) override;
    location getMarkedLocation(const dimenLine& line, const DimenMarkType& type) const override;
    // Extension lines stop at the figure's edge: 0 when the line passes through the figure.
    double dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const override;
    // The centre, when the view shows the callout, the line's defaults locate callouts and the line reaches
    // the centre.
    void loadPoints(dimenLine& line, const TrelmView& view) override;
    // The temporary dimensions while the callout is edited, at the edit's pointer, edited line and edge.
    void createTempDimension(std::list<dimenLine*>& out, Edit& edit);
    // The direction the temporary dimensions run for the edit's edited line.
    vector getTempDimenEdge(Edit& edit) const;

    // ---- Snapping and axes
    // The plan of the callout's drawing, for the model object and the snap object alike.
    basePlan* getBasePlanPtr() const override { return CADObject::getBasePlanPtr(); }
    // A callout offers no crossings.
    void intersectWithObject(const SnapObject& other, std::vector<location>& out) const override;
    void intersectWithCADObject(const CADObject& other, std::vector<location>& out) const override;
    // End and middle points and the nearest point (kinds 0, 1 and 17) on the cross-section line; the nearest
    // figure centre closer than the tolerance (kind 2); nothing for the other kinds.
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;
    // The sides of the square around the figure.
    std::optional<pvector> getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                 bool ignoreView) const override;

    // ---- Stored form
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    void readCADObjectpvector(baseIOStream& stream) override;
    void readObjectIdentity(baseIOStream& stream) override;

protected:
    // The width of the chosen text (model units); "#" counts as calcSubWidth.
    virtual double getTextWidth(TextWidthType type) const;
    // The width of the text that stands for "#": none here.
    virtual double calcSubWidth() const { return 0.0; }
    bool equivalentImpl(const lobject& other) const override;
    // The figure, colour, layer, transparency and page that records older than 1200 kept among the text
    // attributes.
    void applyLegacyTextFields(const LegacyTextFields& fields, baseIOStream& stream) override;

private:
    void registerWith(Document* document);
    void readLegacyFigure(baseIOStream& stream, int version);
    void readLegacyLineAttributes(baseIOStream& stream);

    pvector calloutPVector{location(0.0, 0.0), vector(1.0, 0.0, 0.0)};
    std::string textAboveLine;
    std::string textBelowLine;
    double fixedDiameter;
    bool useFixedDiameter = false;
    bool showCrossSectionLine = false;
    bool transparent = false;
    CalloutStyle style = CircleCallout;
    std::uint32_t calloutFlags = 0;
    vector crossSectionVector{1.0, 0.0, 1.0};
    std::uint16_t crossSectionLineStyle = kLayerLineValue;
    std::uint16_t crossSectionLineWeight = kLayerLineValue;
};
