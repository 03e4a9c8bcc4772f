#pragma once
// PlotLineArray (type 112): the ordered plot lines of a vector view with the array-wide defaults that lines
// without their own colour or weight fall back to, an extents cache and a search grid (PlotLineGrid).
//
// The grid holds pointers into the line storage. Every operation that moves, adds or removes lines or
// changes their coordinates empties it (the next search rebuilds it) and invalidates the extents cache;
// setLine keeps a built grid up to date; addLineQuick touches neither (bulk filling of an array whose grid
// is empty). Changing a line's colour, weight or flags touches neither.
//
// Stream form: default line weight (uint16), default pattern line weight (uint16), the two highlight
// weights (int16 each), edit-unhighlighted flag (1 byte), default line colour and default pattern colour
// (ColorInfo), line count (int32), the lines (PlotLine stream form).

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/PlotLine/PlotLine.h"

class PlotLineGrid;
class devTrans;
class drawingContext;
class location;
class pictIO;
class transform;

// The lines of record files up to version 334: five parallel arrays of 16-bit values per line and fixed
// defaults.
struct PlotLineArray_v8
{
    struct Line
    {
        std::int16_t startX = 0;
        std::int16_t startY = 0;
        std::int16_t endX = 0;
        std::int16_t endY = 0;
        std::uint16_t attributes = 0;
    };

    std::uint8_t defaultLineWeight = 2;
    std::uint8_t defaultPatternLineWeight = 1;
    std::uint8_t normalLineHighlightWeight = 0;
    std::uint8_t patternLineHighlightWeight = 0;
    bool editUnhighlightedLines = true;
    std::uint8_t lineColorIndex = 3;
    std::uint8_t patternColorIndex = 3;
    std::vector<Line> lines;

    // Reads records of type 83 or 112 (up to 100 lines each) until `count` lines were asked for or another
    // record type comes (pushed back). Attribute bits 4 to 6 are cleared at record-file versions up to 208.
    void read(pictIO& io, long count);
};

class PlotLineArray : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 112;

    PlotLineArray();
    explicit PlotLineArray(long reserveCount);
    PlotLineArray(const PlotLineArray& other);
    // Reads the array from the current record of a record file (the legacy record form up to version 334).
    PlotLineArray(pictIO& io, long count);
    ~PlotLineArray() override;
    PlotLineArray& operator=(const PlotLineArray& other);
    std::unique_ptr<PlotLineArray> makeCopy() const;

    // Streamable
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    void postReadObject() override {}
    void postWriteObject() override {}
    bool isPersistent() const override { return true; }
    std::int16_t which() const override { return typeCode; }

    // No lines, the default weights, colours and flag, an invalid cache; the marked set is kept.
    void setup();
    void convert(const PlotLineArray_v8& legacy);

    // ---- Defaults
    unsigned short getDefaultLineWeight() const { return mDefaultLineWeight; }
    void setDefaultLineWeight(unsigned short weight) { mDefaultLineWeight = weight; }
    unsigned short getDefaultPatternLineWeight() const { return mDefaultPatternLineWeight; }
    void setDefaultPatternLineWeight(unsigned short weight) { mDefaultPatternLineWeight = weight; }
    std::int16_t getNormalLineHighlightWeight() const { return mNormalLineHighlightWeight; }
    void setNormalLineHighlightWeight(std::int16_t weight) { mNormalLineHighlightWeight = weight; }
    std::int16_t getPatternLineHighlightWeight() const { return mPatternLineHighlightWeight; }
    void setPatternLineHighlightWeight(std::int16_t weight) { mPatternLineHighlightWeight = weight; }
    bool getEditUnhighlightedLines() const { return mEditUnhighlightedLines; }
    void setEditUnhighlightedLines(bool edit) { mEditUnhighlightedLines = edit; }
    ColorInfo getDefaultLineColor() const { return mDefaultLineColor; }
    ColorInfo getDefaultPatternColor() const { return mDefaultPatternColor; }
    void setDefaultLineColor(const ColorInfo& colour) { mDefaultLineColor = colour; }
    void setDefaultPatternColor(const ColorInfo& colour) { mDefaultPatternColor = colour; }

    // ---- Lines
    unsigned getLineCount() const { return static_cast<unsigned>(mLines.size()); }
    const PlotLine& getLine(long index) const { return mLines[index]; }
    void addLine(const PlotLine& line);
    void addLineQuick(const PlotLine& line) { mLines.push_back(line); }
    void addLines(const PlotLineArray& other);
    void setLines(const std::vector<PlotLine>& lines);
    void clearLines();
    void reserve(unsigned count) { mLines.reserve(count); }
    void resizeLineArray(long count);
    // Overwrites line i; a built grid is updated for that line and stays valid.
    void setLine(const PlotLine& line, long index);
    // An invalid index removes nothing.
    void deleteLine(long index);
    // Removes the lines at the given indices (sorted in place). Repeated indices count once and indices out
    // of range are ignored; the assertion still reports such a list.
    void deleteLines(std::vector<long>& indices);
    void markForDelete(int index) { mMarkedLines.insert(index); }
    void deleteMarkedLines();
    // Removes the lines with coordinates that are not numbers; empties the grid when it removed any.
    void removeBadLines();

    ColorInfo getLineColor(int index) const { return mLines[index].getColorInfo(); }
    void setLineColor(const ColorInfo& colour, int index) { mLines[index].setColorInfo(colour); }
    void setLineWeight(unsigned short weight, int index);
    bool isDefault(int index) const { return mLines[index].test(PL_DEFAULTWEIGHT); }
    void setLinePattern(bool pattern, int index) { mLines[index].set(PL_PATTERN, pattern); }
    bool getLinePattern(int index) const { return mLines[index].test(PL_PATTERN); }
    unsigned short getLineWeightResolved(int index) const;
    ColorInfo getLineColorResolved(int index) const;

    // Extents of the lines (removing bad lines first); with no lines the largest double as minima and its
    // negative as maxima, and the cache stays invalid.
    void getExtents(double& minX, double& maxX, double& minY, double& maxY);
    void getExtents(tRect<double>& extents);
    // Keeps the clipped parts of the lines that reach into the rectangle.
    void clip(const tRect<double>& rect);

    // ---- Search (grid)
    // The index of the line nearest to the point within the tolerance (logical units); -1 and false when
    // there is none. Plot coordinates map to device coordinates by plot * scale + offset.
    bool findNearest(const location& point, double tolerance, const devTrans& trans, double scale,
                     double offsetX, double offsetY, int& index);
    // Adds the indices of lines within the tolerance, stopping once maxCount lines were collected.
    void findSetWithin(const location& point, double tolerance, unsigned int maxCount, const devTrans& trans,
                       double scale, double offsetX, double offsetY, std::set<int>& indices);
    // The grid, built or not (for inspection).
    const PlotLineGrid& getGrid() const { return *mGrid; }

    // ---- Merging
    // Merges collinear lines of a style that overlap or touch, lets normal lines absorb the pattern lines
    // they cover and removes lines shorter than the tolerance; interruptible by the user. Returns 0.
    int filterPlotLines(double tolerance, const tRect<double>& rect);

    // ---- Drawing
    // All lines for a negative index, else line `index` only (nothing when it is not a line).
    void drawAt(drawingContext& context, long index, const transform& xform);
    void drawAt(drawingContext& context, long index, double scaleX, double scaleY, double offsetX,
                double offsetY);

private:
    void structureChanged();
    void invalidateExtents();
    void ensureGrid();
    int indexOfLine(const PlotLine* line) const;
    template <class Visit>
    void visitNear(const location& point, double tolerance, const devTrans& trans, double scale, double offsetX,
                   double offsetY, Visit&& visit);

    unsigned short mDefaultLineWeight = 2;
    unsigned short mDefaultPatternLineWeight = 1;
    std::int16_t mNormalLineHighlightWeight = 0;
    std::int16_t mPatternLineHighlightWeight = 0;
    bool mEditUnhighlightedLines = true;
    ColorInfo mDefaultLineColor;
    ColorInfo mDefaultPatternColor;
    std::vector<PlotLine> mLines;
    std::set<int> mMarkedLines;
    bool mExtentsValid = false;
    tRect<double> mExtents{-1, -1, 0, 0};
    std::unique_ptr<PlotLineGrid> mGrid;
};
