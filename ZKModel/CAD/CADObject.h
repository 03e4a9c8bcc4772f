#pragma once
// CADObject: the abstract base of every two-dimensional drawing object (lines, arcs, polylines, boxes, text,
// callouts, blocks ...). It adds to the model object what they all share: the place in a plan's picture (the
// sequence), the line properties (own or by layer), the flags for numbers along the line and for the display
// order, the optional arrow data (optional-data key 2) and edge record (key 1), the cached-pen drawing, and
// the common stream fields that every derived class writes first.
//
// Geometry defaults all work on the object's single segment, getObjectPVector().
//
// Ownership: a picture holds its objects; an object in a picture's list leaves the list when it is
// destroyed. The arrow data and the edge record are owned by the object's optional data.

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IDManager/RelativeReferenceable.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/DrawingContext/LineProperties.h"
#include "ZKModel/Distributed/DistributedObjectChild.h"
#include "ZKModel/OtherObjects/ModelObject.h"

class CadDefaults;
class DimenMarkType;
class FeedbackData;
class Room;
class arrowInfo;
class cadPlan;
class dimenLine;
class fontclass;
class frameBox;
class genPlanInfo;
class lineStyle;
class picture;
class utility;
enum utilityType : std::int16_t;

class CADObject : public ModelObject,
                  public RelativeReferenceOwner,
                  public PictIOStreamable,
                  public LineProperties,
                  public DistributedObjectChild
{
public:
    enum DisplayOrder : int
    {
        kInBack = 1,
        kNormal = 4,
        kAnnotation = 12,
        kInFront = 13
    };

    // The flag bits of the object.
    enum FlagA : std::uint8_t
    {
        kArrow = 0x01,
        kBearingLine = 0x02,
        kJoistDirectionLine = 0x04,
        kGableRoofLine = 0x08,
        kArcReplacedEdge = 0x10,
        kKeepPlaceOnOffset = 0x20,
        kJoistSymbolMark = 0x40,
        kShowLength = 0x80
    };
    enum FlagB : std::uint8_t
    {
        kShowAngle = 0x01,
        kAlwaysShowAngle = 0x02,
        kReverseAngle = 0x04,
        kMaintainInBack = 0x08,
        kModelFlag1 = 0x10,
        kModelFlag2 = 0x20,
        kMaintainInFront = 0x40,
        kColorByLayer = 0x80
    };

    static constexpr std::int32_t kNoSequence = -1;
    static constexpr std::int16_t kByLayer = -1;
    static constexpr std::int32_t kInitialLayer = -55;
    static constexpr std::uint8_t kInitialFlagsB = kAlwaysShowAngle | kColorByLayer;
    // Optional-data keys of the edge record and the arrow data.
    static constexpr int kUtilityKey = 1;
    static constexpr int kArrowKey = 2;

    // Carry bits between the steps of reading an old stream; meaningful only while one object is read.
    // Each reading thread has its own.
    static thread_local std::int32_t oldcadBits;
    static thread_local std::uint8_t oldlayExtra;

    CADObject();
    // Also adds the object at the end of the picture.
    explicit CADObject(picture& owner);
    CADObject(const CADObject& source);
    CADObject& operator=(const CADObject& source);
    ~CADObject() override;

    // Sequence, line properties, layer, layout page, both flag bytes and colour; not the model-object part.
    bool operator==(const CADObject& other) const;
    bool operator!=(const CADObject& other) const { return !(*this == other); }

    // ---- LineProperties (a type or width of -1 and the colour-by-layer bit take the layer's)
    std::int16_t getRawLineType() const override { return mLineType; }
    void setRawLineType(std::int16_t type) override { mLineType = type; }
    unsigned short getLineWidthBase(const layerSet& layers) const override;
    RGBColor getLineColor(const LayerOwner& owner) override;
    unsigned short getLineType(const LayerOwner& owner) override;
    // The object's line style in the plan information's set: its own line type, or the picture's type of the
    // layer when it takes the layer's; the solid style outside a picture or when the set has none.
    virtual lineStyle getLineStyle(LayerID layer, const genPlanInfo& information) const;
    void setRawLineWeight(std::int16_t width) override { mLineWidth = width; }
    unsigned short getLineWidth(const LayerOwner& owner) const override;
    std::int16_t getRawLineWeight() const override { return mLineWidth; }
    bool isLineWeightFromLayer() const override { return mLineWidth == kByLayer; }
    ColorInfo getColorInfo() const override;
    void setColorInfo(const ColorInfo& colour) override;
    bool isDefaultColor() const override { return hasFlagB(kColorByLayer); }
    void setDefaultColor(bool byLayer) override { setFlagB(kColorByLayer, byLayer); }

    // ---- Prototype of distributed objects (every CAD object can be repeated)
    lobject* getDistributedLObject() override { return this; }
    ParentObject* getParentObject() const override { return ModelObject::getParentObject(); }
    // ---- end of prototype of distributed objects

    // ---- RelativeReferenceOwner (arrow ends refer through it)
    bool canBeRelativeReferenceOwner() const override;
    bool objectMoved(const RelativeReferenceable& object) override;
    bool objectReferenced(const RelativeReferenceable& object) const override;

    // ---- Operations added by CAD objects
    virtual void setSequence(long sequence);
    std::int32_t getSequence() const { return mSequence; }
    virtual bool raisesDisplayOrder() const;
    virtual void extendToLocC(short end, const location& to, bool flag);
    virtual short getSideFromDimen(const DimenMarkType& mark) const;
    virtual long getEdgeFromDimen(const DimenMarkType& mark) const;
    virtual void addedToPicture(picture* owner, bool flag);
    virtual void removedFromPicture(picture* owner, bool manage);
    virtual void setPicture(picture* owner, bool manage);
    picture* getPicture() const { return mPicture; }
    virtual void disconnectObject();
    virtual DisplayOrder getDisplayOrder() const;
    virtual const CADObject* getDrawObject() const;
    virtual bool canConnect(const Line& line, short& end) const;
    virtual bool canMakeSpline() const;
    virtual CADObject* makeSpline(std::unique_ptr<CADObject>& holder);
    virtual bool getShowLength() const;
    virtual void setShowLength(bool show);
    virtual bool getShowAngle() const;
    virtual void setShowAngle(bool show);
    virtual bool getAlwaysShowAngle() const;
    virtual void setAlwaysShowAngle(bool show);
    virtual bool getReverseAngle() const;
    virtual void setReverseAngle(bool reverse);
    virtual bool getMaintainInBack() const;
    virtual void setMaintainInBack(bool inBack);
    virtual bool getMaintainInFront() const;
    virtual void setMaintainInFront(bool inFront);
    virtual bool canUseCachedLayerSelect() const;
    virtual bool getTempDimInteriorOnly() const;
    virtual double getLineLength() const;
    // Reads the segment that streams before version 1413 stored inside the common fields; the base drops it.
    virtual void readCADObjectpvector(baseIOStream& stream);
    virtual vector unitVect(short end, const location& near) const;
    virtual pvector getSide(long index) const;
    virtual pvector getEdge(long index) const;
    virtual double distanceToSide(const location& point) const;
    virtual double distAlong2(short& end, const location& point) const;
    virtual location locAlong(double distance, short end) const;
    virtual location locAlongC(double distance, short end) const;
    virtual double distAlongC(short end, const location& point) const;
    virtual bool locInPvect(const location& point) const;
    virtual double getRadius(short end) const;
    virtual short getDimenType(const dimenLine* dimension, const location& at) const;

    // ---- Model-object operations
    bool canEdit() const override;
    bool isInCADBlock() const override;
    void adraw(drawingContext& dc) override;
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    bool isInView(const basePlan* plan, bool any3D) const override;
    void moveToFront() override;
    bool canMoveToFront() const override;
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    long numEdges() const override;
    location getCenter() const override;
    void removeFromPlanList() override;
    short getLayoutPage() const override { return mLayoutPage; }
    void setLayoutPage(short page, bool redraw) override;
    bool isFeedbackObject() const override;
    bool canPutInCADBlock() const override;
    bool canPlaceInView(const TrelmView& view) const override;
    basePlan* getBasePlanPtr() const override;
    // The stored layer (-55 until set).
    LayerID getLayer() const { return mLayer; }
    void setLayer(LayerID layer) { mLayer = layer; }
    LayerID getRawLayerIndex() const override { return mLayer; }
    void setRawLayerIndex(LayerID layer) override { mLayer = layer; }

    // ---- Identity: the arrow data joins and leaves the document with the object.
    void setManager(managedDocument& document) override;
    void unManage() override;

    // ---- Stream
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // ---- Flags
    std::uint8_t getFlagsA() const { return mFlagsA; }
    std::uint8_t getFlagsB() const { return mFlagsB; }
    bool hasFlagA(std::uint8_t bits) const { return (mFlagsA & bits) != 0; }
    bool hasFlagB(std::uint8_t bits) const { return (mFlagsB & bits) != 0; }
    void setFlagA(std::uint8_t bits, bool on);
    void setFlagB(std::uint8_t bits, bool on);
    const RGBColor& getColor() const { return mColor; }
    void setColor(const RGBColor& colour) { mColor = colour; }

    // ---- Arrow data
    void setAsArrow(basePlan* plan);
    void clearAsArrow();
    bool hasArrowData() const;
    arrowInfo& getArrowData();
    const arrowInfo& getArrowData() const;
    arrowInfo* getArrowDataPtr();
    const arrowInfo* getArrowDataPtr() const;

    // ---- Edge record: at most one record (a utility) under the optional-data key 1; its back link points at
    // this object when it is a Line. The link is cleared before a record is deleted.
    utility* getUtilPtr() const;
    // Takes the record out without deleting it; the caller owns it, unlinked.
    utility* takeUtilPtr();
    // Replaces the record (the old one is deleted) and takes the new one over; null only deletes the old one
    // and is reported as a fault.
    void setUtilPtr(utility* record);
    void deleteUtilPtr();
    // The record's kind, 0 without one.
    utilityType getUtilityType() const;

    // ---- Numbers along the line
    // The angle of the segment (reversed when reverse-angle is set) in the picture's angle style.
    std::string getAngleText(const pvector& segment) const;
    // Whether the angle is written for the segment: shown, and always or for a slanted segment.
    bool wantsAngleText(const pvector& segment) const;
    // Writes the length text (formatNumAlongLine) and the angle text centred beside the segment, in the font
    // of the document's current dimension defaults and the colour of layer -1 (the moving colour while
    // moving). Nothing without a plan in the context's view, nor while moving in a view that hides numbers
    // then; the null-pointer error without plan information or current dimension defaults (CADObjectNumbers.cpp).
    void drawNumAlongLine(drawingContext& dc, const pvector& segment, Line* line);

    void getAttachPoints(std::vector<location>& points, bool autoPosition) const;
    // Scales the object about the origin by 2.5 (to metric) or 0.4.
    void convertUnits(bool toMetric);

    static bool isSimpleBox(short type);
    static bool isBox(short type);

    // ---- Crossings with other objects
    // Appends the crossing points of this object and the other; sets the flag, when given, for parallel
    // lines and coinciding circles.
    void genCross(const CADObject* other, std::vector<location>& out, bool* coincident = nullptr) const;
    // The same, cut to the first max points and copied into out; returns the number copied.
    short genCross(const CADObject* other, location* out, long max, bool* coincident = nullptr) const;
    // The crossing points that lie on the other object, ordered along this object from the end `mode`
    // (0 or 1) or by distance from `from` (mode 2 and above); onThis tells for each whether it also lies on
    // this object. Returns the number of points.
    int interSection(const CADObject* other, short mode, const location& from, std::vector<location>& out,
                     std::vector<bool>& onThis) const;
    short interSection(const CADObject* other, short mode, const location& from, location* out, short* onThis,
                       short max) const;
    // The points on both objects; out is left untouched when either object has more than 100 edges.
    void intersectCADWithCAD(const CADObject& other, std::vector<location>& out) const;

    // Type-code classes of the crossing search.
    static bool isLineLikeType(short type);
    static bool isRoundType(short type);
    static bool isMadeOfEdgesType(short type);
    static constexpr short kOvalType = 34;
    static constexpr short kCircleType = 35;
    static constexpr short kBlockInstanceType = 41;
    static constexpr short kStairStepType = 45;

protected:
    // The signed distance from the dimension line of the segment's end nearer to it; 0 for a segment across
    // the line (ends on both sides, or one on it) that is perpendicular to it within 0.01.
    static double markLenForPV(const dimenLine& line, const pvector& segment);
    // Offers a side of the object to a dimension line that locates points: the segment (mark code `kind`)
    // when the line crosses it at right angles, otherwise (unless mode is 0) one of its end points, with the
    // previous side telling which end; mode 4 never offers the whole segment, mode 1 skips an end whose
    // previous side runs the same way along the line.
    void loadDimenMark(const TrelmView& view, dimenLine& line, long kind, const pvector& segment,
                       const pvector& previousSide, short mode);
    // Points the record's back link at this object (null unless it is a Line).
    void relinkUtility();
    void unlinkUtility();
    // The length text of the segment and the side (0 or 1) on which it goes.
    virtual std::string formatNumAlongLine(const pvector& segment, const Line* line, fontclass& font,
                                           short& side) const;
    // The line-length format and angle settings of the picture; null without a picture.
    const CadDefaults* getPictureDefaults() const;
    // Before version 1031 a layout kept an object's page in its layer field. On a layout stream the page comes
    // from the stored layer and the object goes onto layoutLayer; otherwise (or with no stored layer) the
    // object is on every page.
    void takeOldLayoutPage(const std::optional<LayerID>& storedLayer, const baseIOStream& stream,
                           LayerID layoutLayer);

private:
    void writePackedFlags(baseIOStream& stream) const;
    void readLegacyHead(baseIOStream& stream);
    void readLineAttributes(baseIOStream& stream);
    void readLayerAndPage(baseIOStream& stream);
    // Answers whether an edge record follows (streams 1028 to 1618).
    bool readPackedFlags(baseIOStream& stream);
    void readLegacyUtilityRecord(baseIOStream& stream, bool announced);
    void readKindOnlyUtilityRecord(baseIOStream& stream);
    void readStoredUtilityRecord(baseIOStream& stream);
    void readLegacyArrowData(baseIOStream& stream);
    void dropEmptyArrowFlag();
    void copyFlagsThroughSetters(const CADObject& source);

    std::int32_t mSequence = kNoSequence;
    std::int16_t mLineType = kByLayer;
    std::int16_t mLineWidth = kByLayer;
    LayerID mLayer = LayerID(kInitialLayer);
    picture* mPicture = nullptr;
    std::int16_t mLayoutPage = 0;
    std::uint8_t mFlagsA = 0;
    std::uint8_t mFlagsB = kInitialFlagsB;
    RGBColor mColor;
};
