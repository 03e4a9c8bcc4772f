#pragma once
// dimenMark: one measured point of a dimension line: its distance from the line's start along the line, its
// signed distance from the line to the marked point (positive to the line's right), the marked object, the
// part of it that is meant (a DimenMarkType shared by the mark's copies), the part's index inside its owner,
// the extension-line settings, the offset of the number of the segment that ends here, and the moving flag
// that the line sets while the marked object is being moved.
//
// The marked object is held by its document identifier and found again through the document's registry, so
// a mark of a deleted object answers null. An object without a document identity (a scratch object of an
// editing step) is remembered by its address instead, and is not written to files.
//
// Stream record (little-endian): double distance, double distance to the mark, int32 marked index, the
// marked object's SmartID record, the number offset (vector record), the extension (double offset, double
// above, uint8 use-default, double below, uint8 stretch, uint8 proximity-fixed, uint8 centre line), then the
// mark type as an object record without marker and length. Older versions are read as their layouts were.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/IDManager/SmartID.h"
#include "ZKModel/Dimension/DimenMarkType.h"

class BoundingBox;
class DimenMarkInfo;
class DimensionableInterface;
class basePlan;
class devTrans;
class drawingContext;
class location;
class pvector;
class baseIOStream;
class dimenLine;
class lobject;
class managedDocument;

class dimenMark
{
public:
    // The extension settings of a new mark: three inches each way, following the line's defaults, stretching.
    dimenMark();
    dimenMark(const dimenMark& other);
    dimenMark& operator=(const dimenMark& other);

    double getDistance() const { return mDistance; }
    void setDistanceFromDimenStart(double distance) { mDistance = distance; }
    double getDistToMark() const { return mDistToMark; }
    void setDistToMark(double distance) { mDistToMark = distance; }
    // The object the identifier resolves to in its document (null when unset or gone); for an object
    // without document identity, the object itself.
    lobject* getMarkedObject() const;
    // A managed object gives its identifier; null clears the mark's object.
    void setMarkedObject(lobject* object);
    const SmartID& getMarkedID() const { return mMarkedID; }
    // An identifier that no document resolves yet is resolved in this one from now on.
    void setManager(managedDocument& document);
    // An identifier resolved in the document is resolved in none from now on.
    void unManage(const managedDocument& document);
    // The marked object when it can be dimensioned; null otherwise.
    DimensionableInterface* getMarkedObjectAsDimensionableInterface() const;
    // The polyline that owns a marked CAD line or arc edge, else the marked object itself.
    lobject* getMarkedObjectOwner() const;
    // The mark moves to the owner, which chooses the part it now marks.
    void setMarkedObjectOwner(lobject* owner);
    // The kind and part index the marked object reports for itself; reports 314010022 when the mark's object
    // is gone.
    void calculateID();
    // Marks of files before 1662: the marked object turns the legacy type into its own.
    void convertLegacyDimenMarkType(int version);
    // Marks of files up to 1662: a centre-line mark when the object says so and the line is a centre-line
    // dimension. Throws without a mark type ("mMarkType.get()").
    void initializeIsCenterline(const dimenLine& line, int version);
    std::int32_t getMarkedIndex() const { return mMarkedIndex; }
    void setMarkedIndex(std::int32_t index) { mMarkedIndex = index; }
    const std::shared_ptr<DimenMarkType>& getMarkType() const { return mMarkType; }
    void setMarkType(std::shared_ptr<DimenMarkType> type) { mMarkType = std::move(type); }
    const vector& getNumOffset() const { return mNumOffset; }
    void setNumOffset(const vector& offset) { mNumOffset = offset; }
    bool isMoving() const { return mMoving; }
    void setMoving(bool moving) { mMoving = moving; }
    // Text written after the segment's number; never stored. An empty text removes it.
    bool hasExtraText() const { return mExtraText.has_value(); }
    std::string getExtraText() const { return mExtraText.value_or(std::string()); }
    void setExtraText(const std::string& text);

    // A candidate made from the marked object and the mark type; an empty one without a mark type.
    DimenMarkInfo getDimenMarkInfo() const;

    // ---- Extension line and drawing (dimenMarkDraw.cpp)
    // The extension line from its end past the dimension line (start) to its end towards the object: the
    // old fixed form when the line's defaults ask for it (with a plan), else the mark's settings or, when it
    // follows them, the defaults' gap, overhang, fixed length and stretch.
    void getPVector(const basePlan* plan, const devTrans& transform, const dimenLine& line, pvector& out) const;
    // The model height of a number 12 device units high.
    static double calcTempNumSize(const devTrans& transform);
    // The extension line with the context's pen; a centre-line mark draws its symbol and centre-line
    // extension instead (with a plan). Nothing for a mark on the line.
    void drawExtension(basePlan* plan, drawingContext& dc, const dimenLine& line) const;
    // The letters "C" and "L" beside the extension line, and the extension line in the document's centre-line
    // style (when the document has it).
    void drawCenterlineExtension(basePlan* plan, drawingContext& dc, const dimenLine& line) const;
    // The number n beyond the outer end of the extension line, in the colour of the line's layer; nothing for
    // a mark on the line.
    void drawMarkNumber(basePlan* plan, drawingContext& dc, const dimenLine& line, int number) const;
    // The extent of the extension line and of a centre-line symbol; empty without a plan.
    BoundingBox getExtensionBox(const dimenLine& line, const devTrans& transform) const;

    // Same marked index, same marked object and the very same mark-type object.
    bool operator==(const dimenMark& other) const;
    bool operator!=(const dimenMark& other) const { return !(*this == other); }
    // Sort order along the line.
    static bool markRefCompare(const dimenMark& a, const dimenMark& b) { return a.mDistance < b.mDistance; }

    // ---- Stream record. Writing without a mark type throws ("mMarkType.get()"). Reading a type object of
    // another class reports 272011607 and throws badFormat.
    baseIOStream& write(baseIOStream& stream) const;
    baseIOStream& read(baseIOStream& stream);

    // ---- Old files: the offset files before version 957 added to the distance (copies start at 0), the kind
    // of the marked object as it reported itself, and its number in files before version 1355.
    double getLegacyOffset() const { return mLegacyOffset; }
    void setLegacyOffset(double offset) { mLegacyOffset = offset; }
    LegacyDimensionType getLegacyType() const { return mLegacyType; }
    void setLegacyType(LegacyDimensionType type) { mLegacyType = type; }
    std::int32_t getLegacyObjectIndex() const { return mLegacyObjectIndex; }
    void setLegacyObjectIndex(std::int32_t index) { mLegacyObjectIndex = index; }

    // ---- Extension line
    double getExtOffset() const { return mExtOffset; }
    void setExtOffset(double offset) { mExtOffset = offset; }
    double getExtAbove() const { return mExtAbove; }
    void setExtAbove(double above) { mExtAbove = above; }
    double getExtBelow() const { return mExtBelow; }
    void setExtBelow(double below) { mExtBelow = below; }
    bool getUseDefaultExt() const { return mUseDefaultExt; }
    void setUseDefaultExt(bool useDefault) { mUseDefaultExt = useDefault; }
    bool getStretch() const { return mStretch; }
    void setStretch(bool stretch) { mStretch = stretch; }
    bool getProximityFixed() const { return mProximityFixed; }
    void setProximityFixed(bool fixed) { mProximityFixed = fixed; }
    bool isCenterline() const { return mCenterline; }
    void setIsCenterline(bool centerline) { mCenterline = centerline; }

private:
    // The point of the mark on the dimension line.
    location pointOnLine(const dimenLine& line) const;
    // The points the letters "C" and "L" of a centre-line mark are drawn at, for the number height.
    std::pair<location, location> centerlineSymbolPoints(const basePlan* plan, const dimenLine& line,
                                                         double height) const;
    void readLegacyTypeFields(baseIOStream& stream, LegacyDimenMarkType& legacy);
    void readObjectReference(baseIOStream& stream, std::int16_t packedOffset);
    void readNumberOffset(baseIOStream& stream);
    void readExtension(baseIOStream& stream);
    void readMarkType(baseIOStream& stream);

    double mDistance = 0.0;
    double mLegacyOffset = 0.0;
    bool mMoving = false;
    double mDistToMark = 0.0;
    SmartID mMarkedID;
    // Only for an object without document identity.
    lobject* mUnmanagedObject = nullptr;
    std::shared_ptr<DimenMarkType> mMarkType;
    LegacyDimensionType mLegacyType = -1;
    std::int32_t mLegacyObjectIndex = -1;
    std::int32_t mMarkedIndex = -1;
    double mExtOffset;
    double mExtAbove;
    double mExtBelow;
    bool mUseDefaultExt = true;
    bool mStretch = true;
    bool mProximityFixed = false;
    bool mCenterline = false;
    vector mNumOffset{0.0, 0.0};
    std::optional<std::string> mExtraText;
};

// The layout of a dimension number at the transformation's scale: the height is the size, the gap 3 in and
// the offset 5 in; with clamp, a height of more than 50 device units is brought down to 50 and the gap with
// it in proportion.
void dimFontPrep(const devTrans& transform, double size, double& height, double& gap, double& offset, bool clamp);
