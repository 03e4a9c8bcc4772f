#pragma once
// rootTextObject: what every piece of annotation text in a plan shares: the character size, the font with its
// style bits, and the level-in-view flag (the text keeps its orientation on screen when the view turns). It
// is a base of the text box and of the callouts; its stored form is part of its owner's record.
//
// Stored form (current): character size (double), the font's record, one byte with bit 0 = level in view.
// Records of versions 1200-1228 start with the owner's identity (readObjectIdentity). Records older than 1200
// used a layout shared with the owner's fields: the reader keeps the attributes and hands the owner's fields
// to the owner (applyLegacyTextFields).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Layer/LayerID.h"

class Document;
class arrowObject;
class basePlan;
class baseIOStream;
class fontObj;
class location;

// The owner's fields that records older than version 1200 kept among the text attributes; each is set only
// when the record's version holds it.
struct LegacyTextFields
{
    int version = 0;
    // Callout figure (before 1037): radius, allowed-angle code, line length and style code.
    std::optional<double> calloutRadius;
    std::optional<std::int16_t> angleCode;
    std::optional<std::int16_t> lineLength;
    std::optional<std::uint8_t> styleCode;
    // Palette index of the colour (before 332).
    std::optional<std::uint8_t> colourIndex;
    // The owner's layer (before 1054).
    std::optional<LayerID> layer;
    // The text box's flag bits 0-6 (before 1037).
    std::optional<std::uint8_t> textBoxFlags;
    // The transparent background (before 1054).
    std::optional<bool> transparent;
    // Colour byte 254 marked a room label (before 332).
    bool roomLabel = false;
    // The text (before 1037); before 300 only its length, as placeholders, the characters follow later.
    std::optional<std::string> text;
    // The colour record (332-1053).
    std::optional<ColorInfo> colour;
    // The layout page (1031-1053).
    std::optional<std::int16_t> page;
};

class rootTextObject
{
public:
    // Size 4 inches, a default font, level-in-view clear.
    rootTextObject();
    rootTextObject(const rootTextObject& other);
    rootTextObject& operator=(const rootTextObject& other);
    virtual ~rootTextObject();

    virtual bool isTextObject() const { return true; }
    virtual const fontObj& getFontObj() const;
    // Copies the font's contents into the owned font.
    virtual void setFontObj(const fontObj& font);
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);
    // Scales the character size by the x factor; the size stays positive.
    virtual void vresize(const location& fixedPoint, double xFactor, double yFactor);
    virtual bool getLevelInView() const;
    virtual void setLevelInView(bool level);
    // The owner reads its object identity (records of versions 1200-1228).
    virtual void readObjectIdentity(baseIOStream& stream) = 0;
    // The character size for a new object of the document: an eighth of an inch in a layout, else 6 inches.
    // (Owners call it from their adjustDefaultsForDocType.)
    void adjustTextSizeForDocType(Document& document);
    // Where arrow `element` of an old arrow object starts: here the arrow's tip when its flag is set, else its
    // bend. Text boxes and callouts start it at their outline.
    virtual location getStartLoc(short element, const arrowObject& arrow) const;

    // Never below the smallest positive normal double.
    double getCharSize() const;
    // Stores the magnitude, at least the smallest positive normal double.
    void setCharSize(double size);
    // The unit of tab stops and margins: 0.68 character sizes.
    double getCharWidthForTabStops() const;

    bool getBoldText() const;
    void setBoldText(bool on);
    bool getItalicText() const;
    void setItalicText(bool on);
    bool getFontUnderline() const;
    void setFontUnderline(bool on);
    bool getFontStrikeout() const;
    void setFontStrikeout(bool on);
    bool getV9Compatible() const;
    void setV9Compatible(bool on);
    std::string getFontName() const;
    void setFontName(const std::string& name);

    bool sameTextAttributes(const rootTextObject& other) const;

    // The preferences' default text font; a default font when the preference is not registered.
    static fontObj defaultTextFont();
    // The plan whose layers a text of no plan takes: the plan of the application's front view, or null.
    static const basePlan* planOrFrontViewPlan(const basePlan* plan);
    // The colour a text of the given colour on the layer is drawn in, through the plan (or the front view's
    // plan). A colour that follows the layer gives the layer's colour and true; any other colour gives itself
    // and false; without any plan the text is black (false).
    static bool getTextColor(const ColorInfo& colour, LayerID layer, RGBColor& out, const basePlan* plan);

protected:
    // A length or size of an old record: a double from version 900, a single-precision float before.
    static double readOldLength(baseIOStream& stream, int version);
    // The owner takes its fields from a record older than version 1200. Here (an owner that is neither a text
    // box nor a callout) a colour is reported with the assertion "tObj != NULL" and dropped.
    virtual void applyLegacyTextFields(const LegacyTextFields& fields, baseIOStream& stream);

private:
    void readLegacy(baseIOStream& stream);
    void readLegacyFigure(baseIOStream& stream, LegacyTextFields& fields);
    void readLegacyColourAndLayer(baseIOStream& stream, LegacyTextFields& fields);
    void readLegacyFontIndex(baseIOStream& stream, int version);
    void readLegacyFlags(baseIOStream& stream, LegacyTextFields& fields);
    void readLegacyText(baseIOStream& stream, std::int32_t length, LegacyTextFields& fields);

    static constexpr std::uint8_t kLevelInView = 0x01;

    double mCharSize;
    std::unique_ptr<fontObj> mFont;
    std::uint8_t mFlags = 0;
};
