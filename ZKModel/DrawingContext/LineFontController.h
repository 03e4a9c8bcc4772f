#pragma once
// LineFontController: the fonts of the text elements of a text line style (the letters a property line or
// a utility line carries between its dashes) while one line is drawn or measured. It makes one fontclass per
// distinct text height of the style on the context, and, when there are several heights, a device font per
// fontclass, so that switching between heights along the line costs one font selection.
//
// While a controller lives the context's current fontclass is one of its own; when it ends the context
// shows the fontclass and the font it had before. User-interface thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/DrawingContext/GDIObjects.h"

class drawingContext;
class fontclass;
class lineStyle;
class vector;

class LineFontController
{
public:
    explicit LineFontController(drawingContext& dc);
    // Ends the fontclasses from the last made to the first, then frees the device fonts.
    ~LineFontController();
    LineFontController(const LineFontController&) = delete;
    LineFontController& operator=(const LineFontController&) = delete;

    // One fontclass per distinct text height of the style, in increasing order of height, for text read along
    // `direction` (device space); a device font for each when there are several.
    void createFonts(const lineStyle& style, const vector& direction);
    // One fontclass for the height, at index 0; no device font.
    void createSingleFont(double height, const vector& direction);
    // Selects the device font of a height that was made and makes its fontclass current; nothing with a
    // single fontclass or for a height that was not made.
    void setDisplayFont(double height);
    // The width of the text in the fontclass of the height (logical units); 0 for a height that was not made.
    double getTextWidth(const std::string& text, double height) const;
    // The device pixel height of the font of the height (at least 1); 0 for a height that was not made.
    int getTextDevHeight(double height) const;

    int getFontClassCount() const { return static_cast<int>(mFontClasses.size()); }
    int getDeviceFontCount() const { return static_cast<int>(mDeviceFonts.size()); }
    // The index of a height that was made, or -1.
    int getIndex(double height) const;

    // A device font for the description; when it cannot be made, made again with the face name of the "Text
    // Font" preference (cut to what a face name holds). Null when that fails too.
    static gdi::Font* makeDeviceFont(const LOGFONTA& description);

private:
    void makeFontClass(double height, const vector& direction);
    const fontclass* fontClassOf(double height) const;

    drawingContext& mContext;
    std::map<double, int> mIndexes;
    std::vector<std::unique_ptr<fontclass>> mFontClasses;
    std::vector<gdi::OwnedObject<gdi::Font>> mDeviceFonts;
};
