#pragma once
// textObj: the plain-text box of plans and layout pages. A box (BoxInterface: the axis runs from the middle of
// the top edge down to the middle of the bottom edge, its length is the box height, the width lies across it)
// holding a text in one font with tab-separated columns, margins, an alignment, an optional hyperlink and
// optional table grid lines. The text runs along the left-hand perpendicular of the axis: a box whose axis
// points straight down reads left to right. Room labels are text boxes with one flag set.
//
// Tab stops are column ends in tab units (0.68 character sizes) from the left margin, ascending; a stop asked
// for beyond the stored ones is extrapolated.
//
// Stored form (type 25), after the box's record and the text attributes' record: text (int32 length, bytes,
// NUL), int32 tab-stop count and the int16 stops, int32 alignment, the hyperlink (int32 length, bytes, NUL),
// one byte with the text flags 0-6 and the hidden flag in bit 7, one byte with the automatic width and
// height flags in bits 0-1, and the four margins (left, top, right, bottom) as doubles. Older layouts are
// read by their version gates (textObjStream.cpp).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Text/TextAlignment.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/Text/MacroParsable.h"
#include "ZKModel/Text/rootTextObject.h"

class Document;
class devTrans;
class drawingContext;
class hyperLink;
class pictIO;

class textObj : public BoxInterface, public ArrowInterface, public rootTextObject, public MacroParsable
{
public:
    static constexpr std::int16_t kTypeCode = 25;
    static constexpr int kHelpIndex = 6025;
    static constexpr short kTextNameIndex = 6025;
    static constexpr short kRoomLabelNameIndex = 6032;
    // The default layers (layer values resolved by the layer table) of a text and of a room label.
    static constexpr std::int32_t kTextLayer = -4;
    static constexpr std::int32_t kRoomLabelLayer = -3;

    // The text flags (bits of the first flag byte).
    enum TextFlag : std::uint8_t {
        kRoomLabel = 0x01,
        kHasTabs = 0x02,
        kShowTableGrid = 0x04,
        kDoubleLineUnderHeader = 0x08,
        kSingleLine = 0x10,     // the box is as wide as its widest line instead of wrapping
        kFitBoxToText = 0x20,   // old files
        kTitleRow = 0x40,       // the first line spans all columns
        kOldArrowPresent = 0x80 // old files: an arrow record follows the text
    };
    // The sizing flags (bits of the second flag byte).
    enum SizeFlag : std::uint8_t { kHidden = 0x01, kAutomaticWidth = 0x02, kAutomaticHeight = 0x04 };

    // An empty text at (0, 0) with its axis pointing down, height and width 0, size 4 inches, side margins of
    // half a tab unit, stops 10, 20, ..., 200, no arrow data; registered with the document when one is given.
    explicit textObj(Document* document);
    textObj(const textObj& other);
    textObj& operator=(const textObj& other);
    ~textObj() override;

    // ---- Object
    std::int16_t which() const override { return kTypeCode; }
    bool isPersistent() const override { return !hidden(); }
    bool hidden() const override { return hasSizeFlag(kHidden); }
    void setHidden(bool hide) { setSizeFlag(kHidden, hide); }
    // A copy without plan; a copied room label is a plain text.
    lobject* makeCopy() const override;
    // A visitor without its own visit for this kind sees it as its base kind.
    bool accept(BaseVisitor& guest) override { return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest)); }
    bool accept(BaseVisitor& guest) const override
    {
        return visitAs(*this, guest) || (guest.catchAll() && BoxInterface::accept(guest));
    }
    int getObjectHelpIndex() const override { return kHelpIndex; }
    short getObjectNameIndex() const override;
    LayerID getDefaultLayerIndex() const override;
    // The text attributes' size for the document kind, side margins of half a tab unit, no top or bottom one.
    void adjustDefaultsForDocType(Document& document) override;

    // ---- Text attributes (the font and level-in-view flag of rootTextObject)
    const fontObj& getFontObj() const override { return rootTextObject::getFontObj(); }
    void setFontObj(const fontObj& font) override { rootTextObject::setFontObj(font); }
    bool getLevelInView() const override { return rootTextObject::getLevelInView(); }
    void setLevelInView(bool level) override { rootTextObject::setLevelInView(level); }
    // The box, then the character size and the margins by the x factor; the box height shrinks to the
    // fitted height when it was higher.
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;

    // ---- Box geometry in the text's terms
    location getOrigin() const { return getObjectPVector().start; }
    void setOrigin(const location& origin);
    double getBoxWidth() const { return getWidth(); }
    void setBoxWidth(double width) { setWidth(width); }
    double getBoxHeight() const { return getLength(); }
    void setBoxHeight(double height);

    // ---- Text and tabs
    const std::string& getText() const { return mText; }
    // Replaces the text; with `refit` the box is fitted to it (expandToFit).
    void setText(const std::string& text, bool refit = true);
    // The most tab characters on one line (lines start after "\n"); sets or clears kHasTabs.
    std::uint8_t calculateNumTabs();
    std::uint8_t getNumTabs() const { return mNumTabs; }
    void setNumTabs(std::uint8_t count) { mNumTabs = count; }
    // The line split at tab characters.
    static void getTabColumns(const std::string& line, std::vector<std::string>& columns);
    std::size_t getNumTabStops() const { return mTabStops.size(); }
    // Stop i; beyond the stored ones, 10 tab units per missing stop after the last (after 0 when none).
    std::int16_t getTabStop(std::size_t index) const;
    // Stop i; a missing one is made and stored (setTabStop): 10 when none is stored, else the last stop plus
    // the last step (1 with a single stop) per missing position.
    std::int16_t getTabStop(std::size_t index);
    // Sets stop i; the missing positions before it are filled evenly from the last stored stop.
    void setTabStop(std::size_t index, std::int16_t value);
    void clearTabStops() { mTabStops.clear(); }
    // The width of column i in model units (missing stops extrapolated as by the const getTabStop).
    double getColumnWidth(std::size_t index) const;
    // Makes column i at least `width` wide in whole tab units, moving the stops from i on; a width of 0 or
    // less is ignored.
    void setColumnWidth(std::size_t index, double width);

    // ---- Flags
    bool hasTextFlag(TextFlag flag) const { return (mTextFlags & flag) != 0; }
    void setTextFlag(TextFlag flag, bool on);
    std::uint8_t getTextFlags() const { return mTextFlags; }
    bool hasSizeFlag(SizeFlag flag) const { return (mSizeFlags & flag) != 0; }
    void setSizeFlag(SizeFlag flag, bool on);
    bool isRoomLabel() const { return hasTextFlag(kRoomLabel); }
    void setRoomLabel(bool on) { setTextFlag(kRoomLabel, on); }

    // ---- Alignment and margins
    text::HorizontalAlignment getAlignment() const { return mAlignment; }
    void setAlignment(text::HorizontalAlignment alignment) { mAlignment = alignment; }
    double getLeftMargin() const { return mLeftMargin; }
    double getTopMargin() const { return mTopMargin; }
    double getRightMargin() const { return mRightMargin; }
    double getBottomMargin() const { return mBottomMargin; }
    void setMargins(double left, double top, double right, double bottom);
    // The view's rotation (radians) at the last drawing; not stored.
    double getViewRotation() const { return mViewRotation; }
    void setViewRotation(double radians) { mViewRotation = radians; }

    // ---- Line layout and fitting
    // The text with its macros resolved by the application for drawing in `dc` (null: outside a drawing),
    // against the box's owner; the text as it stands without an application.
    std::string expandMacros(drawingContext* dc) const;
    // The user-defined macros of `data` that the text uses.
    void accumulateUserDefMacros(const AssociatedData& data,
                                 std::unordered_map<std::string, UserDefMacro>& macros) const override;
    // The expanded text split after every "\r" or "\n" (kept at the end of its line); a lone "\n" piece is
    // dropped.
    void getTabLines(std::vector<std::string>& lines, drawingContext* dc = nullptr) const;
    // The expanded text wrapped to the available width (box width less the side margins).
    void getNoTabLines(std::vector<std::string>& lines, drawingContext* dc = nullptr) const;
    // getTabLines for a table, else getNoTabLines.
    void getLines(std::vector<std::string>& lines, drawingContext* dc = nullptr) const;
    // The drawn width of one line at the character size; a final "\r" is not measured.
    double computeLineWidth(const std::string& line) const;
    // The widest line plus the side margins.
    double getNaturalWidth() const;
    // The rectangle that fits the text, in text-aligned coordinates about the box origin (top = origin y);
    // an empty text leaves the rectangle as it is.
    virtual void setUpRect(tRect<double>& rect) const;
    // The text's origin and direction in the view: the turn (degrees, negated in a mirrored view) is the
    // view's rotation, mirrored when the view's aspect is negative.
    virtual pvector getTextVect(const devTrans& view, int mode) const;
    // The height of the fitting rectangle.
    double getHeightLimit() const;
    // Widens the table columns that need it and grows the box to its text; it shrinks only with automatic
    // width or height, or when it holds a table.
    void expandToFit();

    // ---- Hyperlink
    virtual void setHyperLink(const std::string& link);
    virtual std::string getHyperLink() const;
    virtual bool isLinkValid() const;
    // Opens the link (a link that is not safe only after the user agreed).
    virtual void followLink() const;
    virtual const hyperLink& getLink() const;
    // Whether the lines after the first of a table are drawn without being marked as continuation lines.
    virtual bool drawsTableLinesAsFirst() const { return false; }

    // ---- Drawing
    // The box origin and the text direction; a text that stays level in the view has its origin turned about
    // the box centre by -angleDeg (mode 0: also its direction; other modes: the origin half a turn further
    // unless mirrored). Drawing asks with mode 1, the bounds with mode 0.
    pvector getTextVect(double angleDeg, bool mirrored, int mode) const;
    // The fill, the lines of text (none while moving), and with the table grid shown (or while moving) the
    // outline, the row lines and the column lines; boxes with automatic width or height are fitted first.
    void draw(drawingContext& dc) override;
    // Draws the box on the surface that the edit works on (the object's edit surface for the edit's surface
    // index); the context's own surface comes back afterwards.
    void editDraw(EditDrawingContext& dc, Edit& edit) override;
    // The line under table row `row` across the box, doubled under the heading rows; drawn only while
    // moving or when the grid is shown.
    void horizGridLines(drawingContext& dc, unsigned row, const location& gridStart, const vector& direction,
                        const vector& lineAdvance, double width) const;
    // The box as the view shows it (a room label counts twice as wide and four times as high), flat at z 0.
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;

    // ---- ArrowInterface: the text box's own arrow data (CADObject arrow data)
    bool canHaveArrow() const override { return getArrowPresent(); }
    bool hasArrowStyle() const override { return true; }
    bool isArrowAlwaysPresent() const override { return getArrowPresent(); }
    bool getArrowPresent() const override { return hasArrowData(); }
    // True sets up arrow data, false removes it.
    void setArrowPresent(basePlan* plan, bool present) override;
    std::uint8_t getArrowType(basePlan* plan) const override;
    void setArrowType(basePlan* plan, std::uint8_t type) override;
    std::uint8_t getArrowTypeDefault(basePlan* plan) const override;
    const ColorInfo& getArrowFillColor(basePlan* plan) const override;
    void setArrowFillColor(basePlan* plan, const ColorInfo& colour) override;
    // One shared value that every call overwrites.
    const ColorInfo& getArrowFillColorDefault(basePlan* plan) const override;
    std::int16_t getArrowSize(basePlan* plan) const override;
    std::int32_t getMaxArrowSize() const override { return 32767; }
    void setArrowSize(basePlan* plan, std::int16_t size) override;
    std::int16_t getArrowSizeDefault(basePlan* plan) const override;
    bool hasArrowLineWeight() const override { return false; }
    std::uint16_t getArrowLineWeight() const override;
    void setArrowLineWeight(std::uint16_t weight) override;
    std::uint16_t getArrowLineWeightDefault(basePlan* plan) const override;
    bool canHaveArrowBothEnds() const override { return false; }
    bool hasArrowDefaults() const override { return false; }
    bool getArrowBothEnds() const override { return false; }
    void setArrowBothEnds(bool) override {}
    bool canReverseArrow() const override { return false; }
    bool getArrowReversed() const override { return false; }
    void setArrowReversed(bool) override {}
    bool canHaveSpecialUseArrow() const override { return false; }
    bool getSpecialUseArrow() const override;
    void setSpecialUseArrow(bool special) override;
    const RelativeReference& getHeadReference() const override;
    void setHeadReference(const RelativeReference& reference) override;
    // The middle of the bottom edge.
    location getHeadLocation() const override { return getObjectPVector().getLoc(ENDV); }
    const RelativeReference& getTailReference() const override;
    void setTailReference(const RelativeReference& reference) override;
    // The middle of the top edge.
    location getTailLocation() const override { return getObjectPVector().start; }
    // Where arrow `element` of an old arrow object starts: the middle of the box side facing its reference
    // point (its tip when its flag is set, else its bend).
    location getStartLoc(short element, const arrowObject& arrow) const override;

    // ---- Stored form
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    void readObjectIdentity(baseIOStream& stream) override;
    // Records older than version 300 keep the text's characters after the fixed part: the text takes them,
    // the tabs are counted again and the box is fitted anew.
    baseIOStream& readTail(baseIOStream& stream) override;
    // Records of versions 204-299 keep the tab stops in a record of their own after the text's.
    void readRelatedObjects(pictIO& io) override;
    // Clears the stops and reads them from the next record when it is a tab-stop record (type 240); any
    // other record is left for the next reader.
    void readTabStops(pictIO& io);
    // Appends a stop read from an old record.
    void appendTabStop(std::int16_t stop) { mTabStops.push_back(stop); }

    // ---- Factories (the caller owns the result unless it was added to a plan)
    // A copy of the document's current text defaults at `at` with the text, the size (when above 0), a box
    // 20 sizes wide and 1.5 sizes high, without arrow data; added to the plan's picture when asked.
    static textObj* makeTextObj(const location& at, const std::string& text, double size, Document& document,
                                basePlan* plan, bool addToPlan);
    // A new text box of the document in the preferences' default text font.
    static textObj* makeDefaultTextObj(Document& document);
    // A centred room label of the document on the room-label layer, with an opaque background, automatic
    // width and height and stops 10 to 100 (set again), fitted to its (empty) text.
    static textObj* makeDefaultRoomLabel(Document& document);
    // The text, callout, marker or elevation point of an old record file (record types 25, 26, 27, 67 and 201),
    // made for the file's document and read from its current record; null (nothing read) for any other type.
    static lobject* readTextAndCallouts(pictIO& io, short type);

protected:
    bool equivalentImpl(const lobject& other) const override;
    // The box's resources, then the user-defined macros its text uses.
    void copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& target) override
    {
        BoxInterface::copyAssociatedDataImpl(source, target);
        MacroParsable::copyAssociatedDataImpl(source, target);
    }
    void applyLegacyTextFields(const LegacyTextFields& fields, baseIOStream& stream) override;


private:
    void copyTextFields(const textObj& other);
    void readBoxGeometry(baseIOStream& stream, int version);
    void readLegacyBoxSize(baseIOStream& stream, int version);
    void readTextAndStops(baseIOStream& stream, int version);
    void readOldArrow(baseIOStream& stream, int version);
    void readFlagsAndMargins(baseIOStream& stream, int version);
    void refitOldBox(int version);
    void refitToText();
    bool isUnwrapped() const;
    void widenColumnsToFit();
    void moveOriginForWidth(double oldWidth, double newWidth);
    vector textDirection() const;
    void drawFillForOutput(drawingContext& dc);
    double columnStart(std::size_t column) const;
    void drawTextLine(drawingContext& dc, const location& at, const std::string& line, bool continuation,
                      const vector& direction) const;
    void drawTableFrame(drawingContext& dc, const vector& direction, const vector& lineAdvance, bool mirrored);
    double availableWidth() const;
    double lineHeight() const;

    text::HorizontalAlignment mAlignment = text::HorizontalAlignment::left;
    std::string mText;
    std::uint8_t mNumTabs = 0;
    std::uint8_t mTextFlags = 0;
    std::uint8_t mSizeFlags = 0;
    std::vector<std::int16_t> mTabStops;
    double mViewRotation = 0.0;
    std::unique_ptr<hyperLink> mHyperLink;
    double mLeftMargin = 0.0;
    double mTopMargin = 0.0;
    double mRightMargin = 0.0;
    double mBottomMargin = 0.0;
};

// The record (type 240) in which files of versions 204 to 299 kept a text's tab stops: int16 stops filling
// the record. It is only read, for the text it refers to.
class tabStopReadHelper : public Streamable
{
public:
    static constexpr std::int16_t kTypeCode = 240;

    // `size`: the bytes of the record body.
    tabStopReadHelper(textObj& text, std::size_t size) : mText(text), mSize(size) {}

    std::int16_t which() const override { return kTypeCode; }
    // Appends size / 2 stops to the text.
    baseIOStream& read(baseIOStream& stream) override;
    // Never written: reports the assertion "false".
    baseIOStream& write(baseIOStream& stream) override;

private:
    textObj& mText;
    std::size_t mSize;
};
