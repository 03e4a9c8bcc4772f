#pragma once
// Marker: the small annotation symbol that marks a point of a plan and carries a short text, typically an
// elevation or a datum: a quartered circle, a dot, a cross or a quartered diamond at the centre, and a text
// on a short leader line (the callout's cross-section line). A "#" in a text stands for the marker's height,
// written with the line-length number format of its plan's CAD settings. Dimension lines anchor orphaned
// marks on markers (dimension markers, recognised by their marker option being set).
//
// Stored form (type 67): the callout record (CalloutBase.h), then the height (double) and the marker option
// (uint8). Older versions are read by their gates (MarkerStream.cpp).

#include <cstdint>
#include <string>

#include "ZKModel/Text/CalloutBase.h"

class Marker : public CalloutBase
{
public:
    static constexpr std::int16_t kTypeCode = 67;
    static constexpr int kHelpIndex = 6067;
    // The plan's marker layer.
    static constexpr std::int32_t kMarkerLayer = -88;

    // Style 20, radius 2 inches (a twelfth of that in a layout document), height 0, option off, the centre,
    // then the line length and the character size.
    Marker(const location& centre, double charSize, Document* document, double lineLength);
    explicit Marker(Document* document);
    Marker();
    Marker(const Marker& other) = default;
    Marker& operator=(const Marker& other) = default;
    ~Marker() override;

    double getHeight() const { return height; }
    void setHeight(double newHeight) { height = newHeight; }
    bool getMarkerOption() const { return markerOption; }
    void setMarkerOption(bool on) { markerOption = on; }

    // The callout's rule, then the radius of the document's kind (2 inches, or 2/12 inch in a layout).
    void adjustDefaultsForDocType(Document& document) override;
    bool operator==(const Marker& other) const;

    // The larger of the callout's line length and the length the symbol and the widest text need.
    double getLineLen() const override;
    // The line length the widest text needs, at least the radius.
    void setupSpCallout();
    // The leader line, turned to read from left to right; `reversed` tells whether it was turned.
    pvector getOrientedLeaderLine(bool& reversed) const;
    // Where the text above (or below) the leader line starts.
    location getTextLocation(TextWidthType which) const;
    // Replaces the first "#" of the text by the formatted height; the text stays unchanged (after an
    // assertion) when the marker has no plan with a CAD picture.
    void substitueHeight(std::string& text) const;

    // ---- Object operations
    // First the texts in the text pen of the marker's colour and layer along the leader line (the text
    // below only on a quadrant marker; "#" stands for the height); then the symbol in the marker's line pen:
    // a quartered circle or diamond with a cross of twice the radius and the leader line, a filled dot with
    // the same cross, or a cross of the radius. No quadrant is filled while the context is moving, and a
    // transparent marker fills only two.
    void draw(drawingContext& dc) override;
    lobject* makeCopy() const override { return new Marker(*this); }
    std::int16_t which() const override { return kTypeCode; }
    int getObjectHelpIndex() const override { return kHelpIndex; }
    LayerID getDefaultLayerIndex() const override { return LayerID(kMarkerLayer); }
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const override;
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // ---- Stored form
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;

protected:
    // The text below counts only on a quadrant marker.
    double getTextWidth(TextWidthType type) const override;
    // The width of the formatted height in the font (without the character size); 0 (after an assertion)
    // without a plan with a CAD picture.
    double calcSubWidth() const override;

private:
    // The formatted height; false (after an assertion) when the plan or its picture is missing.
    bool formatHeight(std::string& text) const;
    // The text test of findObject: 0 inside the text's rectangle, else the largest double.
    double distanceToText(const location& p, TextWidthType which) const;
    void drawTexts(drawingContext& dc);
    void drawCross(drawingContext& dc, double halfLength) const;
    void drawQuarteredSymbol(drawingContext& dc, const RGBColor& colour) const;
    void fillQuadrants(drawingContext& dc, const RGBColor& colour, const vector& start, short pass) const;
    void readLegacyText(baseIOStream& stream, int version);
    void convertStoredStyle(baseIOStream& stream, int version);
    void setDocumentRadius(bool layout);

    double height = 0.0;
    bool markerOption = false;
};
