#pragma once
// dimenLine: the linear dimension string of a plan: a straight line lying in a plane (its `line`, a 3-D
// segment), with an ordered list of marks (`dMark`) on the objects it measures. Every two neighbouring marks
// bound a segment whose length the line shows. A line belongs to a plan and, unless it is of kind kUnlisted,
// stands in that plan's dimension list (basePlan::addDimList / remDimList).
//
// The 2-D forms of the line are computed on each call from `line` and the line's plane: the edit surface of its
// plan, or the horizontal plane through the origin when it has none (`getViewParametricPVector`). Marks are
// measured along and beside that 2-D line: a mark's distance is counted from its start, its distance to the
// mark is positive to the right.
//
// Ownership: the plan owns a listed line; the line owns its marks, its candidate marks (`markTemp`) and its
// cached plane. The destructor takes a listed line out of its plan's list.
//
// The saveable dimension defaults a line refers to are reached through DimensionDefaultsLookup
// (dimenLineDefaults.h); orphaned marks are anchored on the plan's dimension markers
// (basePlan::createDimensionMarker), and markers that no line uses any more are deleted
// (cleanUpOrphanedMarkers).
//
// The line carries the dimension mix-in (Dimension.h): its layer index is the mix-in's raw dimension layer,
// and its arrows follow the line's dimension defaults while they hold the mix-in's "use the default" values.
//
// Stream record (little-endian; the current version writes every field): the ModelObject record, the
// mix-in's record, the referenced defaults' identifier as text (empty for none), the line (PVector3 record),
// the side vector (Vector3 record), int16 kind, int32 mark count and the marks' records, uint8 flags, double
// distance to the fixed mark, int16 layout page, uint8 suppress-wall-widths. Older versions are read as their
// layouts were (dimenLineStream.cpp); marks of versions before 446 come from a record of their own
// (readDimen).
//
// Drawing (dimenLineDraw.cpp) lays out one number per segment (dimenLineNumbers.cpp, SegmentLabel.h); updating
// (dimenLineUpdate.cpp) re-measures the marks against their objects.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <boost/array.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKModel/Dimension/Dimension.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/OtherObjects/ModelObject.h"

class DimenMarkType;
class Document;
class FaceObject;
class FindInfoParameters;
class FindInfoResult;
class Marker;
class Surface;
class TrelmView;
class CADObject;
class cadPlan;
class polyLineS2;
class transform3;
class transform;
class TrelmViewBase;
class devTrans;
class pictIO;
class box2;
class WallDLLInterface;
class LayerOwner;
class numberFormatter;
struct DimensionDefaultValues;
struct SegmentLabel;

// A candidate mark gathered while a line locates its marks: the marked object, its owner (the same object when
// it is marked directly), the point of the mark and an owned copy of the mark's type.
class DimenMarkInfo
{
public:
    DimenMarkInfo() = default;
    // Marked object = owner = object, point (0, 0), a copy of the type.
    DimenMarkInfo(lobject* object, const DimenMarkType& type);
    DimenMarkInfo(const DimenMarkInfo& other);
    DimenMarkInfo& operator=(const DimenMarkInfo& other);
    ~DimenMarkInfo();

    lobject* getMarkedObject() const { return mMarkedObject; }
    void setMarkedObject(lobject* object) { mMarkedObject = object; }
    lobject* getOwner() const { return mOwner; }
    // The owner, or the marked object when the candidate has no owner.
    lobject* getOwnerOrMarked() const { return mOwner != nullptr ? mOwner : mMarkedObject; }
    void setOwner(lobject* owner) { mOwner = owner; }
    const location& getLocation() const { return mLocation; }
    void setLocation(const location& at) { mLocation = at; }
    const DimenMarkType* getMarkType() const { return mMarkType.get(); }
    void setMarkType(std::unique_ptr<DimenMarkType> type);
    // No object, no owner, the point (0, 0) and no type.
    void clear();

private:
    lobject* mMarkedObject = nullptr;
    lobject* mOwner = nullptr;
    location mLocation{0.0, 0.0};
    std::unique_ptr<DimenMarkType> mMarkType;
};

class dimenLine : public ModelObject, public Dimension, public PictIOStreamable
{
public:
    // The stored kinds of a line.
    enum dimensionType : std::int16_t {
        kAutomatic = 0,
        kManual = 1,
        kUnlisted = 2,
        kElevationHorizontal = 3,
        kElevationVertical = 4,
        kTemporary = 5,
        kTemporaryAlt = 6,
        kSuppressedA = 9,
        kDead = 10,
        kSuppressedB = 11,
        kCenterline = 12,
        kCenterlineHorizontal = 13,
        kCenterlineVertical = 14,
        kTemporaryHorizontal = 15,
        kTemporaryVertical = 16,
    };

    // Bits of the stored flags byte.
    static constexpr std::uint8_t kFlagNumbersInInches = 0x04;
    static constexpr std::uint8_t kFlagSuppressWallWidths = 0x08;
    // The line was read from a file older than 1355: it keeps its marks when a marked object is deleted.
    static constexpr std::uint8_t kFlagOldFile = 0x10;
    static constexpr std::uint8_t kFlagCleared = 0x80;
    static constexpr std::int16_t kTypeCode = 24;
    static constexpr int kHelpIndex = 6024;
    static constexpr std::int32_t kReachPixels = 16;
    // The most marks an old file's extension-mark array holds.
    static constexpr std::size_t kLegacyMarkCapacity = 90;

    using MarkList = std::vector<dimenMark>;
    using MarkInfoList = std::vector<std::unique_ptr<DimenMarkInfo>>;
    using MarkIterator = MarkList::iterator;
    using InfoIterator = MarkInfoList::iterator;
    // The largest distance to the side of a line at which objects count as marked; shared by all lines and
    // used on the user-interface thread only.
    static double fDimenLimit;
    // Sets fDimenLimit; reports an assertion when called off the user-interface thread.
    static void setDimenLimit(double limit);

    // An unlisted line without plan or marks, along the plan segment (at height 0).
    dimenLine();
    explicit dimenLine(const pvector& planLine);
    // The line of the automatic exterior dimensions, from two points of the plan's edit plane: on the view's
    // document, with the layer of the document's automatic dimension defaults, not listed, fDimenLimit 0.
    dimenLine(TrelmViewBase& view, const location& start, const location& end, basePlan* pln);
    // From 3-D end points: the requested kind applied, the defaults of the plan's document taken, put at the
    // front of the plan's dimension list.
    dimenLine(const Vector3& side, const Location3& start, const Location3& end, double limit, basePlan* pln,
              TrelmView& view, dimensionType kind);
    // As above with a zero line and side vector, not listed.
    dimenLine(double limit, basePlan* pln, TrelmView& view, dimensionType kind);
    // The factory's line for reading: unlisted until its record is read; the plan is stored, not joined.
    dimenLine(Document* doc, basePlan* pln);
    // A copy that stands in no list, with the source's plan, no cached plane.
    dimenLine(const dimenLine& other);
    // Keeps the target's cached plane; takes the source's plan through the plan-pointer interface.
    dimenLine& operator=(const dimenLine& other);
    // A listed line clears its marks' moving flags and leaves its plan's list.
    ~dimenLine() override;

    // ---- Identity and persistence
    std::int16_t which() const override { return kTypeCode; }
    // False for a line with at most one mark and for a temporary line.
    bool isPersistent() const override;
    // The record of the stream's version (see the head of this file).
    baseIOStream& read(baseIOStream& stream) override;
    // Orphaned marks are anchored first.
    baseIOStream& write(baseIOStream& stream) override;
    // A line of an old record file (before 446 its marks follow in the next record), owned by the caller and
    // put at the front of the plan's list; without a plan it has none.
    static dimenLine* readDimen(pictIO& io, basePlan* pln);
    // Builds the marks from an unordered array of old marks (duplicates within one inch merged), then lists
    // the line in its plan and fits it to its first and last marks.
    void extMarkLoad(short count, boost::array<dimenMark, kLegacyMarkCapacity>& marks);
    lobject* makeCopy() const override;
    // A Visitor<dimenLine> (Visitor<const dimenLine>) visits the line; others see it as an lobject when their
    // catch-all lets them.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    // The line joins the document, with the references of its marks that no document resolves yet; or it
    // leaves its document, with the references of its marks resolved there.
    void setManager(managedDocument& document) override;
    void unManage() override;
    // Orphaned marks re-anchored.
    void postCopyCreate() override;

    // ---- Kind
    dimensionType getType() const { return static_cast<dimensionType>(mType); }
    void setType(dimensionType kind) { mType = kind; }
    bool isTemporary() const;
    bool isCenterlineDimension() const;
    bool isElevationDimension() const;
    bool isHorizontalElevationDim() const;
    bool isVerticalElevationDim() const;
    // An automatic line becomes manual on the layer it showed on.
    void makeAutoDimenManual();
    LayerID getDefaultLayerIndex() const override;
    LayerID getRawLayerIndex() const override { return getRawDimLayerIndex(); }
    void setRawLayerIndex(LayerID layer) override { setRawDimLayerIndex(layer); }

    // ---- Arrows (the fixed answers are the Dimension part's): the defaults are those of the line's dimension
    // defaults for the plan (type 0, size 0 and the plain colour without any).
    std::uint8_t getArrowTypeDefault(basePlan* plan) const override;
    const ColorInfo& getArrowFillColorDefault(basePlan* plan) const override;
    std::int16_t getArrowSizeDefault(basePlan* plan) const override;
    bool hasArrowDefaults() const override { return true; }
    // The start and the end of the view-parametric line.
    location getHeadLocation() const override;
    location getTailLocation() const override;

    // ---- Geometry
    const PVector3& getLine() const { return line; }
    void setDimenLine(const Location3& start, const Location3& end);
    const Vector3& getSideVector() const { return sideVector; }
    void setSideVector(const Vector3& side) { sideVector = side; }
    // The plane of the line: its plan's edit surface, or the horizontal plane without a plan; built once.
    const Surface& getSurface() const;
    // The line in the coordinates of its plane.
    pvector getViewParametricPVector() const;
    pvector getpvector() const { return getViewParametricPVector(); }
    // The line in the coordinates of the plain plan plane (the horizontal plane through the origin).
    pvector getPlanParametricPVector() const;
    // ---- Parts and queries of the view-parametric line (dimenLineGeometry.cpp); each call computes it anew,
    // so loops take one getViewParametricPVector and ask it.
    vector getvector() const { return getViewParametricPVector().vec; }
    location getlocation() const { return getViewParametricPVector().start; }
    // End 0 (the start) or end 1.
    location getLoc(std::int16_t end) const { return getViewParametricPVector().getLoc(end); }
    // The start moves to the point of the line's plane; the 3-D vector stays.
    void setlocation(const location& at);
    double pGetx() const { return getlocation().pGetx(); }
    double pGety() const { return getlocation().pGety(); }
    // The cosine and the sine of the direction.
    double vGetx() const { return getvector().vGetx(); }
    double vGety() const { return getvector().vGety(); }
    // The angle code of the direction (angleX::closeAngle within 0.0001).
    std::int16_t getAngle() const;
    // The line's plan when it is a CAD plan, else null.
    cadPlan* getCadPlanPtr() const;
    double distAlong2(std::int16_t& end, const location& point) const;
    location locAlong(double distance, std::int16_t end) const;
    vector unitVectLeft() const { return unitVector().unitVectLeft(); }
    vector unitVectRight() const { return unitVector().unitVectRight(); }
    bool isNear(const location& point, double tolerance, double& distance) const;
    bool parallelTo(const vector& direction, double tolerance) const;
    bool sameAngleAs(const vector& direction, double tolerance) const;
    bool perpenTo(const vector& direction, double tolerance) const;
    // The same with the direction of the object's own line.
    bool parallelTo(const CADObject& object, double tolerance) const;
    bool sameAngleAs(const CADObject& object, double tolerance) const;
    bool perpenTo(const CADObject& object, double tolerance) const;
    double overlapLength(const pvector& other) const;
    // Length × length × cosine with the view-parametric vector.
    double dot(const vector& other) const;
    // The signed distance of the point's projection from the end of the 3-D line, positive along it.
    double distFromLoc(std::int16_t end, const Location3& point) const;
    // The end of the line on the surface, and the line on the edit's surface (the plan without one).
    location getMoveEnd(const Surface& onSurface, short end) const override;
    pvector getMoveEdge(Edit& edit, long edge) const override;
    // A closed polyline of the one view-parametric edge, kept in holder.
    const polyLineS2* getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long item) const override;
    // ---- Transformations: the marks keep their distances, measured along and beside the line.
    void move3(const Vector3& offset) override;
    // The offset is a displacement in the line's plane.
    void move2D(const vector& offset) override;
    void rotate3(const transform3& trans) override;
    // The line scaled about the origin, then its marks, number and own arrow size by the x scale.
    void resize3(const Location3& origin, const Vector3& scale);
    // Mark distances, distances to the marks and number offsets, the own number height and an own arrow
    // size are multiplied by the factor.
    void resizeArrowsAndFont(double factor);
    // Mirrored in the plane through the mirror line perpendicular to the line's plane; marks of objects from
    // type code 15 on reverse their types; a horizontal elevation line flips the order of its marks, any other
    // line the side of the marked points; number offsets are reflected.
    void vreflect(const pvector& mirror) override;
    // Start and end exchanged; the marks stay.
    bool reverseObject() override;
    // Lines of files up to 1430 lay in the plan's coordinates: they are mapped onto the plan's edit surface
    // and get a new side vector there.
    void fixElevationViewDims(int version, const basePlan* plan);
    // A dashed cross of n dashes per arm, of the document's cross size, on the layer of dimensions.
    static void drawCross(drawingContext& dc, location centre, unsigned int dashes);
    // The view-parametric line, kept in a cache for the reference returned.
    const pvector& getObjectPVector() const override;
    // The line now runs along the plan segment in its plane.
    void setPlanLine(const pvector& planLine);
    // The 3-D length of the line.
    double getVectorLength() const;
    vector unitVector() const;
    // The distance of the point's projection from the start (end 0) or from the end.
    double distAlong(short end, const location& point) const;
    // Positive to the right of the line.
    double distanceToSide(const location& point) const;
    // The crossing with the segment's line; flag 1 when they are parallel within the tolerance (sine).
    location cross(const pvector& segment, std::int16_t& flag, double tolerance) const;
    // Whether the direction is perpendicular to the line within the tolerance (cosine).
    bool isPerpendicularTo(const vector& direction, double tolerance) const;
    // Whether the direction is parallel to the line within the tolerance (sine).
    bool isParallelTo(const vector& direction, double tolerance) const;
    // Whether the point lies close enough for the line to be moved onto it under the view's transform: no
    // farther beyond the nearer end than the reach (reachPixels in plan units, at most a foot and at most a
    // quarter of the line), and beside the line within twice its length and fDimenLimit.
    bool reaches(const devTrans& view, const location& point) const;
    // Whether the line, perpendicular to the edge, reaches it: the edge's start no farther beyond the line's
    // nearer end than the reach, and the line's start beside the edge within twice its length and
    // fDimenLimit.
    bool reaches(const devTrans& view, const pvector& edge) const;
    location getCenter() const override;
    // The middle and the two ends of the view-parametric line.
    void getAttachPoints(std::vector<location>& points, bool autoPosition) const override;
    // The selection circle on the view-parametric line.
    void showCircle(drawingContext& dc) const override;
    // The line becomes horizontal with the coordinates it has on the plan's edit surface.
    void flattenFromPlanSurface(const basePlan& plan);
    // The reverse: the plain plan coordinates of the line are mapped onto the plan's edit surface.
    void liftOntoPlanSurface(const basePlan& plan);

    // ---- Plans and placing
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return ownerPlan; }
    void removeFromPlanList() override;
    bool isInView(const basePlan* plan, bool any3D) const override;
    bool canPlaceInPlan(const basePlan& plan) const override;
    bool canPlaceInView(const TrelmView& view) const override;
    bool canEdit() const override;
    bool canResize() const override { return false; }
    bool canDoMoveEdge() const override { return true; }
    int getObjectHelpIndex() const override { return kHelpIndex; }
    short getLayoutPage() const override { return layoutPage; }
    void setLayoutPage(short page, bool redraw) override;
    void editDraw(EditDrawingContext& dc, Edit& edit) override;
    bool isInEditDraw() const { return inEditDraw; }
    void postPaste(PasteInfo& info, LocPair2D3D& locations, bool moved, std::vector<lobject*> pasted) override;
    // Before the line is put into a CAD block: flat in the plan's coordinates, following any document's
    // current defaults.
    void prepForBlockingInCadBlock(basePlan& plan);
    // When a block instance is exploded: lifted onto the plan's edit surface.
    void prepForCadBlockExplode(const basePlan& plan);
    // The marker an orphaned mark is anchored to: the plan's dimension marker at the point on the line's
    // layer; the plan must be given ("bPlan").
    Marker* createMarker(basePlan* bPlan, const location& at);
    // Deletes the dimension markers (markers with the marker option set) of the plan's picture that no line
    // of the plan's dimension list marks; with redraw the plan's views are then updated fully.
    static void cleanUpOrphanedMarkers(basePlan& plan, bool redraw);
    // Deletes the line as any object, then the markers of its plan that no line uses any more.
    void doEditDelete() override;

    // ---- Defaults (dimenLineReferenced.cpp)
    const std::shared_ptr<boost::uuids::uuid>& getReferencedDimensionDefaultId() const { return refDefaultsId; }
    void setReferencedDimensionDefaultId(std::shared_ptr<boost::uuids::uuid> id) { refDefaultsId = std::move(id); }
    // The line refers to the set from now on; an empty id refers it to the current set of its document.
    void setReferencedDimensionDefault(std::shared_ptr<boost::uuids::uuid> id) { refDefaultsId = std::move(id); }
    // The values of the referenced set of the plan's document, else its current set; null when there is none.
    const DimensionDefaultValues* getReferencedDimensionDefault() const;
    // The same for the document of the given plan: the referenced set, else (no reference, or a set the
    // document no longer has) its current set. Throws the null-pointer error when the plan's document has no
    // plan information ("bPlan.getDoc().getGenInfo()") or no current set ("def").
    const DimensionDefaultValues& getReferencedDimensionDefaultFor(const basePlan& plan) const;
    // ---- Numbers: with a plan and the matching follow-the-defaults switch set, the values of the referenced
    // set (of the current set of the plan's document when the line refers to none); else the line's own.
    bool getHasSecondFormat(const basePlan* plan) const override;
    numberFormatter getFirstNumberFormat(const basePlan* plan) const override;
    numberFormatter getSecondNumberFormat(const basePlan* plan) const override;
    TextLocation getTextLocation(const basePlan* plan) const override;
    bool getUsePlusMinus(const basePlan* plan) const override;
    bool getUseTilde(const basePlan* plan) const override;
    // The own height; else that of the referenced set when the line refers to one in its document; else six
    // inches, as the Dimension part answers.
    double getNumberHeight() const override;
    // The height numbers are drawn at in the plan: as getNumberHeight when the line refers to a set of its own
    // document; else the own height, or that of the referenced or current set of the plan's document.
    double getNumberHeightFor(const basePlan& plan) const;
    // Whether the mark at the index gets an arrowhead on the side (0: towards the previous mark, else towards
    // the next): the gap to that neighbour must hold an arrow of the size (32766: the default size), and an
    // interior mark's gaps to both neighbours must when the arrow kind is not centred. No plan: false.
    bool checkDrawHead(basePlan* plan, long index, std::int16_t size, std::int16_t side, long,
                       long lastIndex) const;
    // Whether the value, formatted in full (denominator, zeros and units shown, no separators or hyphens),
    // reads back as the exact length; the number read is stored in `parsed`. A text that does not read back
    // reports an internal error and answers false.
    static bool displaysExactly(numberFormatter format, double value, double exact, double* parsed);
    double getDistToFixedMark() const { return distToFixedMark; }
    void setDistToFixedMark(double distance) { distToFixedMark = distance; }
    bool getSuppressWallWidths() const { return suppressWallWidths; }
    void setSuppressWallWidths(bool suppress) { suppressWallWidths = suppress; }
    std::uint8_t getFlags() const { return flags; }
    void setFlags(std::uint8_t value) { flags = value; }
    std::int32_t getReachPixels() const { return reachPixels; }

    // ---- Marks
    MarkList dMark;

    // Erases mark i when it exists and more than one mark is left.
    void delMark(long i);
    void clearMoving();
    // Sorts the marks by distance from the start, exchanging neighbours.
    static void swapMarks(dimenMark* marks, long count);
    // The mark the candidate stands for, measured by its object on this line.
    dimenMark makeMarkFromInfo(const DimenMarkInfo& info) const;
    bool createDimenMarkForExistingDimenLine(lobject* object, dimenMark& out, const DimenMarkType& type) const;
    // Re-measures the mark against its object; true when it could not (the caller removes or re-anchors it).
    bool resetDimenMark(dimenMark* mark, bool whenRejected);
    bool isOrphanedMark(const dimenMark& mark) const;
    // Whether the mark marks the object (see marksObjectPredicate).
    static bool marksObject(const dimenMark& mark, const lobject* object);
    void remapMarkedObjects(const ObjectMap& remapped);
    void updateObjectAfter(const ObjectMap& remapped) override;
    // Scans the marks from `from` towards `to` (not visiting `to`) for a mark on the wall or on a wall joined
    // to it whose wall accepts its crossing with the line: the first such index; else the last mark found
    // on those walls; else `to`.
    int findMarkOnWall(int from, int to, WallDLLInterface& wall) const;
    // Orphaned marks are erased (no plan, or a temporary line) or anchored on a new marker.
    void anchorOrphanedMarks();
    void removeOrphanedMarks();
    // The line runs from its first mark to its last; the first mark is moved to distance 0 unless it is within
    // a tenth of an inch of it.
    void fixLength();
    // The mark nearest to the line keeps its distance to the line when its object moves.
    void lockProximityToNearest();

    // ---- Locating (dimenLineLoad.cpp): every object the line finds (FindObjectsToDimension) offers its
    // candidate marks, which processMarks turns into marks.
    // The faces of the plan's 3-D scene inside a device rectangle.
    using FaceFinder = std::function<std::set<FaceObject*>(const tRect<double>&)>;
    // A candidate and whether the view showed it, kept between locates that reuse earlier answers.
    using MarkAnswers = std::vector<std::pair<DimenMarkInfo, bool>>;
    // Seconds since a locate started; the factory starts the clock.
    using LocateClock = std::function<std::function<double()>()>;
    // The limits of one locate: beyond kCandidateLimit candidates the nearer half is kept; once that has
    // happened, locating stops after kLocateSeconds with more than kCandidatesKeptAfterTimeout candidates.
    static constexpr double kLocateSeconds = 0.1;
    static constexpr std::size_t kCandidatesKeptAfterTimeout = 5000;
    // An empty factory puts back the steady clock.
    static void installLocateClock(LocateClock clock);
    // Locates with the locate bits, without a face finder and without earlier answers.
    void loadDimension(TrelmView& view, std::bitset<32> locate, dimensionType kind);
    // Empties the marks and collects candidates with the locate bits standing in for the referenced
    // defaults' own (kind kUnlisted keeps only the wall-option bits 9 to 11): in a 3-D view first from the
    // floors' walls, openings, cabinets, electrical objects, rooms and 3-D CAD objects (with a face finder,
    // candidates the view hides are dropped, reusing `answers` when asked to), then from the objects of the
    // line's plan that the finder takes.
    void loadDimension(TrelmView& view, std::bitset<32> locate, dimensionType kind, const FaceFinder* faceFinder,
                       bool reuse, MarkAnswers& answers);
    // The walls, cabinets or rooms of every floor of the view's document offer their candidates.
    void loadWallPoints(TrelmView& view);
    void loadCabinetPoints(TrelmView& view);
    void loadRoomPoints(TrelmView& view);
    // The 3-D CAD objects of the line's plan that the view shows offer their candidates.
    void loadCADObjectPoints(TrelmView& view);
    // In a view of a scene with a reference object: the line moves along the reference line so that its
    // start comes to the line's start as measured along it.
    void moveOntoSceneLine(TrelmView& view);
    // Whether the object of a face found at the candidate's point in an elevation view confirms the candidate.
    static bool objectShowsMark(FaceObject* face, const DimenMarkInfo& info, TrelmView& view);

    // ---- Turning candidates into marks (dimenLineLocate.cpp)
    // More candidates than this are halved.
    static constexpr std::size_t kCandidateLimit = 10000;
    // Keeps the half of the candidates nearest the line (by their distance to its side); more than two are
    // required (else the runtime error "dimenMarks.size() > 2").
    static void pruneExcessMarks(const dimenLine& line, MarkInfoList& dimenMarks);
    // The candidates in order; they stay the line's.
    void copyTempMarks(std::vector<DimenMarkInfo*>& out) const;
    // Offers a new marker at the point as a candidate.
    void makeMarker(basePlan* plan, const location& at);
    // Turns the candidates into marks (see dimenLineLocate.cpp); false when they do not make a line.
    bool processMarks(TrelmView& view, short mode);
    // The first candidate on the object (by owner); of the candidates before it only the one right before
    // it is kept. The end when there is none.
    InfoIterator findFirstMarkOnObject(const lobject& object);
    // Drops the neighbours of the object's candidates that lie less than a sixteenth along from them and are
    // not nearer the line.
    void removeZeroLengthSegments(const lobject& object);
    // Keeps the candidates around the object: one before its first, at most two after its last; with the
    // flag, the range ends at the other object's nearest marked edge instead.
    void trimToNearest(lobject& object, lobject* other, bool flag);

    // ---- Drawing and numbers (dimenLineDraw.cpp, dimenLineNumbers.cpp)
    // Extension lines, arrowheads and one number per segment; into a DWG export context, one linear
    // dimension entity per segment. Draws the marks in order of distance and leaves dMark as it was.
    void draw(drawingContext& dc) override;
    // Segment length as numbers show it: b's distance minus a's; rounded, the difference of the two
    // distances rounded in the format against a common origin next to the plane's origin, so that the
    // numbers of a string add up to its rounded length.
    double calcDisplayLength(const numberFormatter& format, const dimenMark& a, const dimenMark& b,
                             bool rounded) const;
    // Segment i (marks i and i + 1) shows no number: both marks on one wall, the line across it, wall widths
    // suppressed, a kind that numbers wall widths.
    bool isBlankSegment(unsigned i) const;
    // The number position of the segment between marks a and b: its middle plus b's number offset; (0, 0)
    // for an invalid index. The setter stores the point as b's number offset.
    location getTextLocation(int a, int b) const;
    void setTextLocation(int a, int b, const location& at);
    // Mark i on the line, and the marked point beside it. The index must be valid.
    location getMarkLocation(int i) const;
    location getRefLocation(int i) const;
    // The rectangles of the numbers of segment i (marks i - 1 and i) under the transformation.
    void setupTextBox(basePlan* plan, const devTrans& t, unsigned i, box2& first, box2& second) const;
    // Calls the function with each segment (index of its first mark) that shows a number, and its two number
    // rectangles under the transformation.
    void forEachNumberBox(basePlan* plan, const devTrans& t,
                          const std::function<void(unsigned, const box2&, const box2&)>& function) const;
    // Fills the label's texts, anchors and pieces for segment label.index; the label brings the font, text
    // height, gap unit, split gap, arrow lengths and fromEnd.
    void layOutSegment(basePlan* plan, SegmentLabel& label) const;

    // ---- Hit tests (dimenLineReach.cpp)
    // The part of a line a point touches.
    enum part : std::int16_t { kNoPart = 0, kLinePart = 1, kExtensionPart = 2, kNumberPart = 3 };
    // Within the snap distance of the application: the nearest extension line, else the nearest number of a
    // segment that shows one, else the line between its first and last marks; the hit's distance in dist
    // (the largest double without one). The line's own plan is used, else the given one.
    part findPart(basePlan* plan, const TrelmView* view, const location& p, double& dist) const;
    // On a hit the result's distance becomes the hit's.
    void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const override;
    // The lines of the view's plan under the point (displayed in the view unless all), with the part hit.
    static void findDims(TrelmView* view, const location& p, std::vector<std::pair<dimenLine*, part>>& found,
                         bool all);
    // The segment whose number lies nearest to the point (segments without a number skipped); 0 for none.
    int getLabelIndexNear(const devTrans& t, const location& p) const;
    // The segment the point falls in along the line (at a mark, the segment starting there); -1 for none.
    int getSegmentIndex(const location& p) const;

    // ---- Finding (dimenLineFinding.cpp)
    // Where the perpendicular through loc meets the nearest wall parallel to dir on its left (out[0]) and on
    // its right (out[1]); a wall on the line through loc fills an empty side; loc for a side without a wall.
    // Walls with the skip flag count only when no other wall qualifies. The view must have a plan.
    static void findNearestWallLocs(const location& loc, const vector& dir, const TrelmView& view,
                                    const lobject* exclude, std::array<location, 2>& out);

    // ---- Display and editing (dimenLineEditing.cpp)
    // The switch that shows temporary dimensions (a preference).
    static bool temporaryDimensionsDisplayed();
    // A temporary line shows whatever the layers say while temporary dimensions are shown, and is hidden
    // otherwise; other lines follow their layers.
    bool alwaysDisplayed() const override;
    bool hidden() const override;
    // 1 when the line shows for the layer owner, else 0: never hidden or dead lines; always without a plan;
    // never without the plan's picture or an owner; else the picture's display test (or, for a temporary
    // line, the switch that shows temporary dimensions).
    short isDimDisp(const LayerOwner* owner) const;

    // The marks on the deleted object leave every line of the plan and of the plans of its document (the
    // flag has no effect); a manual line left with fewer than two marks, an automatic one with fewer than
    // three, is deleted. Lines of old files keep their marks.
    static void delDimen(bool, lobject* object, basePlan* plan);
    // Removes segment i; the marks after it go to a new line at the front of the plan's list, which is the
    // answer (null when segment i was the first or the last).
    dimenLine* delSection(unsigned i);
    // Cuts the segments between two marks on walls out of the string; parts left with fewer than two marks
    // are deleted (never this line).
    void openDimClean();
    // Empties the list: temporary lines are deleted, the others stop moving, are redrawn when displayed in
    // the view, and fitted to their marks.
    static void eraseDimen(TrelmView* view, std::list<dimenLine*>& lines);
    // Temporary dimensions of an object moved at `at` along `dir` (dimenLineMoveDimen.cpp): a temporary line
    // across the object between the nearest walls on either side is located with the locate bits (the
    // object's own candidates included), trimmed around the object (for an opening: to the walls next to it)
    // and put at the front of `out`, its marks on the object moving. False, and no line left, when the line
    // gets fewer than two marks or none on the object. The view must have a plan.
    static bool moveDimen(TrelmView& view, location at, vector dir, lobject* object, lobject* other,
                          std::list<dimenLine*>& out, const std::bitset<32>& locate, dimensionType kind, double limit,
                          bool flag);
    // The whole line moves the distance to its right in the edit's surface; then the marks are re-measured.
    void moveEdge(Edit& edit, long edge, double distance) override;
    // The end moves to the point of the surface; then the marks are re-measured.
    void moveEnd(const Surface& surface, short end, const location& to) override;
    // Turned about its start, around its surface's normal there, by the transform's angle.
    void rotate(transform& trans) override;
    // The view line resized about the origin; marks, numbers and arrows by the x factor.
    void vresize(const location& origin, double xFactor, double yFactor) override;

    // ---- Updating (dimenLineUpdate.cpp)
    // Sorts the marks by distance.
    void sortMarks();
    // Re-measures, re-anchors (anchor) or removes orphans, merges marks at one distance, refits the line and
    // keeps its fixed proximity; 1 when fewer than two marks are left, else 0.
    short updateDimenLine(bool anchor, bool whenRejected);
    // updateDimenLine(false, false); a line left dead becomes kDead (answer 1), any other listed line is
    // redrawn in all views.
    short updateDimenDrv();
    // Updates each line; dead lines leave the list and are deleted.
    static void updateDimenList(std::list<dimenLine*>& lines);
    // The base update; in a CAD plan, marks on objects of layer 9 are anchored on markers (with a warning);
    // with bit 2 an automatic line becomes manual; then the marks are re-measured and wall marks re-fitted.
    short updateObject(short how) override;
    // Walls re-fit the types of their marks (not on elevation lines); a change redraws the line.
    void updateMarkDinfo();
    // Orders and merges the marks for the dimension tools: 1 dead, 2 changed, 0 unchanged.
    short checkDimen();
    // Moves the line so that its proximity-fixed mark keeps the fixed distance; the other marks' distances
    // follow. With several fixed marks the first one moves the line and the nearest mark is fixed instead.
    void checkForFixedProximity();

    // ---- Candidate marks
    MarkInfoList markTemp;

    unsigned getMarkTempSize() const { return static_cast<unsigned>(markTemp.size()); }
    DimenMarkInfo& getMarkTempAt(unsigned i) { return *markTemp.at(i); }
    bool tempMarksEmpty() const { return markTemp.empty(); }
    // Offers the object's mark of the type as a candidate: appended when the type is valid, the object can be
    // dimensioned and its mark lies along the line (within the tolerance); whether it was.
    bool setDimenMarkInfo(double tolerance, lobject* object, const DimenMarkType& type);
    InfoIterator findMarkedEdge(InfoIterator from, const lobject* object);
    InfoIterator findLastMarkOnObject(InfoIterator from, const lobject& object);
    // Whether b lies farther along the line than a.
    bool markInfoCompare(const DimenMarkInfo* a, const DimenMarkInfo* b) const;
    static bool sameMarkPoint(const DimenMarkInfo& a, const DimenMarkInfo& b);
    static bool isEmptyInfo(const DimenMarkInfo& info);
    // Drops a first or last candidate that lies farther outside the line than its neighbour; whether any
    // span is left.
    bool trimEndCandidates(const std::vector<DimenMarkInfo*>& infos, int& first, int& last) const;
    // Whether the candidates between the ends pair up on the same objects.
    static bool candidatesPairUp(const std::vector<DimenMarkInfo*>& infos, int& first, int& last);

protected:
    void setBasePlanPtrImpl(basePlan* plan) override;
    // A line copied into another document takes its defaults set along: the target's set of the same name,
    // else a clone of the set added to the target once.
    void copyAssociatedDataImpl(const AssociatedData& from, AssociatedData& to) override;
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;

private:
    // The reach of reaches: reachPixels in plan units, at most a foot and a quarter of the line.
    double reachDistance(const devTrans& view) const;
    void reanchorMarksInCadPlan();
    // ---- Locating (dimenLineLoad.cpp)
    void loadInElevation(TrelmView& view, const std::bitset<32>& locate, const FaceFinder* faceFinder, bool reuse,
                         MarkAnswers& answers);
    // An elevation line along the x or the y axis takes the elevation kind of its direction and runs
    // towards +x or +y.
    void orientInElevation();
    void loadPlanObjectPoints(TrelmView& view);
    void loadFloorGroupPoints(TrelmView& view, int group);
    void removeHiddenCandidates(TrelmView& view, const FaceFinder& faceFinder, bool reuse, MarkAnswers& answers);
    // ---- Temporary dimensions (dimenLineMoveDimen.cpp)
    // Keeps the marks around the object (for an opening, between the nearest wall marks beside it); the
    // index of the object's first mark, -1 when there is none.
    int reduceMarksAround(const lobject* object, const std::bitset<32>& locate);
    // The wall mark next to mark `from` scanning towards `to` (not visiting it) that belongs to the opening's
    // wall; -1 when none, or when it lies at the distance of mark `from`.
    int wallMarkBeside(WallDLLInterface& wall, int from, int to, bool wallSearch) const;
    // The numbers of segment label.index with their rounding signs and extra text.
    void makeSegmentTexts(const basePlan* plan, SegmentLabel& label) const;
    // The direction numbers are written in under the transformation.
    vector textDirection(const devTrans& t) const;
    void takeDefaults(const DimensionDefaultValues& defaults);
    void applyRequestedKind(dimensionType kind, basePlan* plan);
    const DimensionDefaultValues* referencedDefaultsFor(const basePlan* plan) const;
    // The set the number queries take their values from (see the number queries).
    const DimensionDefaultValues& numberSourceFor(const basePlan& plan) const;
    void anchorMarkOnMarker(dimenMark& mark);
    // The point at the distance along the line moved by `beside` to its right.
    location pointBeside(double along, double beside) const;
    void copyOwnFields(const dimenLine& other);
    void leavePlanList();
    // ---- Reading (dimenLineStream.cpp)
    void readIdentity(baseIOStream& stream);
    void readReferencedDefaults(baseIOStream& stream);
    void readGeometry(baseIOStream& stream);
    LayerID readKindAndLayer(baseIOStream& stream);
    void readMarks(baseIOStream& stream);
    void readFlagsAndArrows(baseIOStream& stream);
    // Old files' numbers in inches: the first number format of the plan's defaults, shown in inches, becomes the
    // line's own, unless the plan sets its option bit 39 (then the line keeps following its defaults).
    void takeInchNumberFormat(const basePlan* plan);
    void readTrailingFields(baseIOStream& stream, LayerID oldLayer);
    void readLegacyMarkRecord(pictIO& io);

    std::shared_ptr<boost::uuids::uuid> refDefaultsId;
    PVector3 line;
    Vector3 sideVector;
    mutable pvector objectPVector;
    std::int16_t mType = kManual;
    std::uint8_t flags = 0;
    basePlan* ownerPlan = nullptr;
    bool inEditDraw = false;
    double distToFixedMark = 0.0;
    std::int32_t reachPixels = kReachPixels;
    std::int16_t layoutPage = 0;
    mutable std::unique_ptr<Surface> surface;
    bool suppressWallWidths = false;
};
