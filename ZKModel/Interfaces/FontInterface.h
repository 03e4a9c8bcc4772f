#pragma once
// FontInterface: an object that may carry a font. Objects without one answer the shared default font.

class fontObj;

class FontInterface
{
public:
    FontInterface() = default;
    FontInterface(const FontInterface&) = default;
    FontInterface& operator=(const FontInterface&) = default;
    virtual ~FontInterface();

    // Whether the object has a font of its own; false.
    virtual bool hasFontObj() const;
    // The object's font; one shared default font, made on first use.
    virtual const fontObj& getFontObj() const;
    // Sets the object's font; ignored by objects without one.
    virtual void setFontObj(const fontObj& font);
};
