#pragma once
// fontObjHelper: the measurements of one font for texts of any size. A text size is the height of a capital
// letter (for fonts marked V9-compatible, the older sizing); the helper measures the font once, keeps for
// each of the 256 character codes its A, B and C widths and the top and bottom of its glyph, all for a text
// of size 1, and answers for any size by multiplication. getFontHelper gives every caller the one helper of
// a font, measured on first use and kept until the process ends.
//
// A character's code is its byte as an unsigned number. The widths: A the space before the glyph, B the
// glyph, C the space after it; a text's width leaves out the A of its first and the C of its last character.

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/TextAlignment.h"
#include "ZKCommon/Text/TextVerticalAlignment.h"
#include "ZKCommon/Text/fontObj.h"

#include <array>
#include <string>
#include <vector>

class BoundingBox;
class FontMeasurer;
class MeasuredFont;
class devTrans;
struct LOGFONTA;

class fontObjHelper
{
public:
    // Empty tables and zero values, scale factor 1.
    fontObjHelper();
    // Measures the font on the screen.
    explicit fontObjHelper(const fontObj& font);
    // Measures the font with the given measurer.
    fontObjHelper(const fontObj& font, const FontMeasurer& measurer);

    // The helper of the font, measured once per process. Fonts that differ only in character set share it.
    static const fontObjHelper& getFontHelper(const fontObj& font);
    // The installed styles of a face; empty when it is not installed.
    static std::vector<LOGFONTA> getFontDataForFacename(const std::string& face);
    // `size` raised to the smallest text size that the preference (an int, device pixels) allows on a view.
    static double getAdjustedScreenFontSize(const devTrans& view, double size, prefs preference);

    double getScaleFac() const { return mScaleFactor; }
    void setScaleFac(double factor) { mScaleFactor = factor; }
    double getAvgWidth() const { return mAverageWidth; }
    void setAvgWidth(double width) { mAverageWidth = width; }

    // From the top of the cell to the baseline, and to the bottom of the cell.
    double getTopToBaseline(double size) const;
    double getTopToBottom(double size) const;

    // The glyph's top above the baseline; the default ascent beyond the table.
    double getAscent(unsigned index, double size) const;
    double getAscent(char c, double size) const;
    // The glyph's lowest point above the baseline (negative below it); the default descent beyond the table.
    double getDescent(unsigned index, double size) const;
    double getDescent(char c, double size) const;
    // The highest top of the characters, never below 0, and the lowest bottom, never above 0.
    double getAscent(const std::string& text, double size) const;
    double getDescent(const std::string& text, double size) const;

    // For a size of 1. A and C are 0 beyond their tables, B is the average width.
    double getWidthA(unsigned index) const;
    double getWidthA(char c) const;
    double getWidthB(unsigned index) const;
    double getWidthB(char c) const;
    double getWidthC(unsigned index) const;
    double getWidthC(char c) const;
    // A + B + C, or the average width beyond the tables.
    double getCharWid(unsigned index) const;
    double getCharWid(char c) const;

    // The width of the text at |size|: the first character without its A, the last without its C.
    double getStringWidth(const std::string& text, double size) const;
    // Widens `box` by the box of the text laid along `base` (its start and direction) at `size`, placed by
    // the alignments.
    void getBoundingBoxForString(const std::string& text, const pvector& base, double size,
                                 text::HorizontalAlignment horizontal, text::VerticalAlignment vertical,
                                 BoundingBox& box) const;
    // The top and bottom edges of that box, as segments along the text.
    std::array<pvector, 2> getStringEdges(const std::string& text, const pvector& base, double size,
                                          text::HorizontalAlignment horizontal,
                                          text::VerticalAlignment vertical) const;

private:
    void measure(const fontObj& font, const FontMeasurer& measurer);
    // The ratio of the measured font's character height to a text size (1000 for a 1000-pixel font).
    double scaleFactorOf(const fontObj& font, const MeasuredFont& measured) const;
    void appendCharacter(const MeasuredFont& measured, unsigned char code);

    static double entry(const std::vector<double>& table, unsigned index, double beyond);

    std::vector<double> mWidthA;
    std::vector<double> mWidthB;
    std::vector<double> mWidthC;
    std::vector<double> mAscent;
    double mDefaultAscent = 0.0;
    std::vector<double> mDescent;
    double mDefaultDescent = 0.0;
    double mScaleFactor = 1.0;
    double mAverageWidth = 0.0;
    double mTopToBaseline = 0.0;
    double mTopToBottom = 0.0;
};
