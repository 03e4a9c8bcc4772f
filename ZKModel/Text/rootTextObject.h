#pragma once
// rootTextObject: what every piece of annotation text in a plan shares: the character size, the font with its
// style bits, and the level-in-view flag (the text keeps its orientation on screen when the view turns). It
// is a base of the text box and of the callouts; its stored form is part of its owner's record.
//
// Stored form (current): character size (double), the font's record, one byte with bit 0 = level in view.
// Records of versions 1200-1228 start with the owner's identity (readObjectIdentity). Records older than 1200
// used a layout shared with the owner's fields; they are refused as bad data here.

#include <cstdint>
#include <memory>
#include <string>

class baseIOStream;
class fontObj;
class location;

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

private:
    static constexpr std::uint8_t kLevelInView = 0x01;

    double mCharSize;
    std::unique_ptr<fontObj> mFont;
    std::uint8_t mFlags = 0;
};
