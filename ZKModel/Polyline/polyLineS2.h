#pragma once
// polyLineS2: the special polyline, a polyline that stands in a plan as an object of its own kind: a kind code
// (countertop, slab, slab with footing, landing, platform and roof holes, gutter, shadow, wall envelope, room
// area, materials-list and molding polylines ...), one material, a height (top elevation) and a thickness
// for its 3-D extent (from height - thickness up to height), three integer kind parameters, and an optional
// curved form, its spline. Most polyline-shaped objects derive from it.
//
// Ownership: the polyline owns its spline; the spline keeps a plain pointer back and calls
// notifyOnSplineDelete when it is destroyed. The spline bit of the flag word (isSpline) and the spline change
// together everywhere except in setSpline, which touches the bit alone; a spline polyline creates a missing
// spline in setupRect. Holes are polyLineS2 objects too.
//
// Stream body after the polyline part (and so after the nested holes), little-endian:
//   MaterialObject body | float64 thickness | uint8 thickness-follows-default | int16 flag word |
//   3 x int32 kind parameters | uint16 material | uint8 kind | int32 height in fractions | float64 height |
//   uint8 height-follows-default | uint8 own fill flag | the spline's body when the spline bit is set.
// The spline bit is written only when a spline is there to follow it.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ZKModel/Block/ArchitecturalBlockComponent.h"
#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Polyline/polyLine.h"

class ArchitecturalBlock;
class Build3D;
class PlanDLLInterface;
class spline;

class __attribute__((visibility("default"))) polyLineS2 : public polyLine,
                                                          public ArchitecturalBlockComponent,
                                                          public MaterialObject
{
public:
    // Kind codes (getPolyType).
    enum PolyType : std::uint8_t
    {
        kStandardPolyline = 0,
        kCountertopPolyline = 1,
        kLegacySpecialPolyline = 2,
        kSlabPolyline = 3,
        kSlabWithFootingPolyline = 4,
        kLandingPolyline = 5,
        kFloorPlatformHole = 6,
        kCeilingPlatformHole = 7,
        kRoofPlaneHole = 8,
        kGutterPolyline = 9,
        kFloorSlabHole = 10,
        kKind11 = 11,
        kShadowPolyline = 12,
        kKind13 = 13,
        kWallEditorPolyline = 14,
        kWallEnvelopePolyline = 15,
        kRoomAreaPolyline = 16,
        kKind17 = 17,
        kMaterialsListPolyline = 18,
        kMoldingPolyline = 19,
        kKind21 = 21,
        kKind23 = 23,
        kKind24 = 24
    };

    // The material value that stands for the kind's default material.
    static constexpr std::uint16_t kDefaultMaterial = 0x8000;
    // Flag word: the polyline is a spline; bit 6 is a legacy countertop flag.
    static constexpr std::int16_t kSplineFlag = 0x0004;
    static constexpr std::int16_t kLegacyCountertopFlag = 0x0040;
    // Default flags: height and thickness follow the kind's defaults; the object's own fill flag.
    static constexpr std::uint8_t kHeightFollowsDefault = 0x01;
    static constexpr std::uint8_t kThicknessFollowsDefault = 0x02;
    static constexpr std::uint8_t kOwnFillFlag = 0x04;
    // A legacy integer height or thickness of this value follows the default.
    static constexpr std::int16_t kLegacyFollowsDefault = 32766;
    static constexpr int kHelpIndex = 6049;
    static constexpr unsigned kDefaultMaterialCategory = 7;
    static constexpr long kRoomAreaHoleIntersectError = 272004888;
    static constexpr long kPlatformHoleIntersectError = 272004887;

    polyLineS2();
    // An open polyline of one edge, a copy of line, with line's CAD attributes.
    explicit polyLineS2(const Line& line);
    // The edges of other (its holes as special polylines too when withHoles and other is no hole); kind 0.
    polyLineS2(const polyLine& other, bool withHoles);
    // A copy; without edges the spline bit is cleared, with them a spline is copied as a spline of its own.
    polyLineS2(const polyLineS2& other, bool withHoles = true, bool withEdges = true);
    // Edges, settings and spline; the hole chain is not touched.
    polyLineS2& operator=(const polyLineS2& other);
    ~polyLineS2() override;

    std::int16_t which() const override { return kSpecialPolyLineType; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    short getObjectNameIndex() const override;
    int getObjectHelpIndex() const override { return kHelpIndex; }

    // ---- Copies
    polyLineS2* makeCopy() const override;
    polyLineS2* makeCopyNoLines() const override;
    // A straight polyline: a plain polyLine copy. A spline: a full copy of kind 0 with the default material
    // whose edges carry no records.
    polyLine* makePlainPolyline() const;
    void transferInfo(const polyLine* other) override;
    void transferList(polyLine* source) override;
    void init();

    // ---- Kind, parameters and flags
    std::uint8_t getPolyType() const { return mPolyType; }
    void setPolyType(std::uint8_t kind) { mPolyType = kind; }
    std::int32_t getIntParam1() const { return mIntParam1; }
    std::int32_t getIntParam2() const { return mIntParam2; }
    std::int32_t getIntParam3() const { return mIntParam3; }
    void setIntParam1(std::int32_t value) { mIntParam1 = value; }
    void setIntParam2(std::int32_t value) { mIntParam2 = value; }
    void setIntParam3(std::int32_t value) { mIntParam3 = value; }
    std::int16_t getPolyFlags() const { return mPolyFlags; }
    void setPolyFlags(std::int16_t flags) { mPolyFlags = flags; }
    std::uint8_t getDefaultFlags() const { return mDefaultFlags; }
    void setDefaultFlags(std::uint8_t flags) { mDefaultFlags = flags; }
    bool getHeightFollowsDefault() const { return (mDefaultFlags & kHeightFollowsDefault) != 0; }
    void setHeightFollowsDefault(bool follows);
    bool getThicknessFollowsDefault() const { return (mDefaultFlags & kThicknessFollowsDefault) != 0; }
    void setThicknessFollowsDefault(bool follows);
    std::int32_t getHeightFractions() const { return mHeightFractions; }
    std::uint16_t getMaterialIndex() const { return mMaterial; }

    // ---- Height and thickness: the 3-D extent runs from height - thickness up to height.
    double getHeight() const override { return mHeight; }
    double getThickness() const override { return mThickness; }
    void setHeight(double height) override { mHeight = height; }
    void setThickness(double thickness) override { mThickness = thickness; }
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    void move3(const Vector3& offset) override;

    // ---- Answers by kind
    bool canBreakPoly() const override;
    bool has3D() const override;
    bool canPickCenter() const override;
    LayerID getDefaultLayerIndex() const override;
    long getHoleIntersectError() const override;
    bool shouldFlagContainerForInsideOut() const override;
    bool shouldCircleOverlapError() const override;
    bool okCombineCollinear(const Line& first, const Line& second) const override;
    // Collinear room-area edges join only when their room lines agree in two flags and the edges agree in
    // their edge flag bit 5.
    static bool okCombineCollinearRoomPolyLine(const Line& first, const Line& second);
    virtual bool canRecordAlong() const;
    bool isMaterialsListPolyline() const override { return mPolyType == kMaterialsListPolyline; }
    virtual void makeMaterialsListPolyline() { mPolyType = kMaterialsListPolyline; }
    bool canAddToLibrary() const override;
    // Clears the hidden flag (the against-wall flag) of every edge.
    void clearHiddenEdges();
    void clearAgainstWall();

    // ---- Fixed answers
    bool canReverse() const override { return false; }
    bool canCurve() const override { return !isSpline(); }
    bool canStraighten() const override { return !isSpline(); }
    bool canEdit() const override { return CADObject::canEdit(); }
    bool canMakeSpline() const override { return !isSpline(); }

    // ---- Architectural blocks
    lobject& getComponentObject() override { return *this; }
    ArchitecturalBlockComponent* getArchitecturalBlockComponent() override { return this; }
    const ArchitecturalBlockComponent* getArchitecturalBlockComponent() const override { return this; }
    bool canDelete() const override { return !isInArchitecturalBlock(); }
    // As a block component the outline contributes no 3-D faces of its own; kinds with a 3-D form build
    // theirs here.
    virtual void make3DFaces(Build3D& builder);
    // The root block's layer while the root block lends its appearance to its parts.
    LayerID getRawLayerIndex() const override;
    void setRawLayerIndex(LayerID layer) override;
    // Closed with a fill type, unless the root block of the container lends its appearance.
    bool canFill() const override;

    // ---- Material: one slot, mMaterial; kDefaultMaterial takes the plan's default of category 7.
    std::int16_t getMaterial(const genPlanInfo* info, unsigned slot, bool useDefault, bool) const override;
    std::int16_t getDefaultMaterial(const genPlanInfo* info, unsigned slot) const override;
    void setMaterial(unsigned slot, std::int16_t index) override;
    void getAllMaterials(genPlanInfo* info, std::set<std::int16_t>& materials) const override;
    void getMaterialNames(std::vector<std::string>& names) const override;
    unsigned getNumberOfMaterials() const override { return 1; }
    void setObjectMaterial(int number, std::int16_t index) override;

    // ---- The spline
    bool isSpline() const { return (mPolyFlags & kSplineFlag) != 0; }
    bool isSplineShape() const override { return isSpline(); }
    void setSpline(bool on);
    spline* getSplinePtr() const { return mSplinePtr; }
    // Marked as a spline and holding its curve: geometry and drawing go to the curve.
    bool hasActiveSpline() const { return isSpline() && mSplinePtr != nullptr; }
    // Destroys the current spline and takes s over.
    void setSplinePtr(spline* s);
    // Called by a spline that is being destroyed.
    void notifyOnSplineDelete(spline* splineBeingDeleted);
    virtual polyLine* getSplineDialogObject() const;
    // Sets the spline bit, installs a new spline and answers this polyline; the holder is not used.
    CADObject* makeSpline(std::unique_ptr<CADObject>& holder) override;
    // The curve's segments become the edges; the spline is destroyed.
    void convertSplineToPolyline() override;
    // Gives edge index its straight span again. Throws for a straight polyline, a missing spline or edge.
    virtual void straightenSplineSegment(long index);
    void cornerMoved(long vertex, const vector& delta) override;
    // Moves vertex i (the start of edge i and the end of the edge before it) to p, handles with it.
    void moveVertex(long vertex, const location& p);
    void moveEnd(const Surface& surface, short end, const location& target) override;

    // ---- Hand-over to the spline
    void draw(drawingContext& dc) override;
    void splineDraw(drawingContext& dc);
    void fillPolyLine(drawingContext& dc) override;
    // The curve's handles first, then the outline's feedback.
    void editDraw(EditDrawingContext& dc, Edit& edit) override;
    // The outline's hit with the distance measured to the curve.
    void findObject(const FindInfoParameters& search, FindInfoResult& result) const override;
    bool findObjectRect(TrelmView& view, BoundingBox& box, int whole) const override;
    double calcArea() const override;
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;
    SnapObject::ExtensionList getSnapExtensions2D(SnapFilter kind, const location& from) const override;
    double perimeter() const override;
    double visibleLength() const override;
    location polyAlong(double distance, Line** edge) const override;
    long incrementIndex(long index) const override;
    long decrementIndex(long index) const override;
    bool isInPoly(const location& p) const override;
    const polyLineS2* getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long item) const override;
    std::optional<pvector> getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                 bool ignoreView) const override;
    // The edges that draw: the spline's segments, or the polyline's own edges.
    long numDrawLines() const;
    const Line* getDrawLine(long index) const;
    const Line* getStartS() const;
    const Line* getEndS() const;
    const CADObject* getDrawObject() const override;
    polyLine* makeFacets(double facetAngle, double minLength, double maxLength) const override;
    void move2D(const vector& offset) override;
    void rotate(transform& trans) override;
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    void vreflect(const pvector& axis) override;
    void reversePoly(bool keepFirst) override;
    void setPicture(picture* owner, bool manage) override;
    void removedFromPicture(picture* owner, bool manage) override;
    void setManager(managedDocument& document) override;
    void unManage() override;
    void invalidatePolylineCache() override;
    // The polyline's and the curve's; platform and slab holes in a plan of the program also invalidate the
    // rooms around them.
    void invalidateObject() override;
    void setupRect() override;
    // After an edit the curve is rebuilt from the edited outline.
    void postExecEdit(EditBehavior& behavior) override;

    // ---- Offsets: a spline keeps the shape of each span, its handles scaled with the edge.
    void concentric(double distance) override;
    using polyLine::concentricPoly;
    bool concentricPoly(double distance, bool smooth);

    // ---- Updates
    // The polyline's update and the curve's; then a hole not yet in a container looks for one (answers 1),
    // and in a plan of the program the platform and slab holes, shadows and moldings mark their edges along
    // wall faces (answers 1).
    short updateObject(short how) override;
    // Before the object goes into a library: its materials leave the document as descriptions, then it
    // leaves the picture and the document.
    void prepForLibrary() override;

    // ---- Holes
    // Finds the polyline of the picture that this hole belongs in and attaches it there.
    virtual bool placePolyHole();
    virtual bool canContain(polyLineS2* hole) { return true; }
    virtual bool checkBestContainer() { return false; }
    virtual void findBestContainer(polyLineS2*& best, polyLineS2* candidate) { best = candidate; }
    bool convertToHole();
    // Leaves the container, turns clockwise and redraws the former container in the views of its plan.
    bool convertFromHole();

    // ---- Stream
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    // Old record files (before version 404): the edges, then a spline record when one follows (polyLineS2Legacy.cpp).
    void readRelatedObjects(pictIO& io) override;

protected:
    void readAfterContained(baseIOStream& stream) override;
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;

private:
    // The plan as the program's plan; null outside one.
    PlanDLLInterface* getProgramPlan() const;
    void copySettingsFrom(const polyLineS2& other);
    void copyHeightAndThicknessFrom(const polyLineS2& other);
    void copyHolesOf(const polyLine& other);
    void destroySpline();
    void installSplineCopyOf(const polyLineS2& other);
    void writeSpecialFields(baseIOStream& stream);
    void readSpecialFields(baseIOStream& stream);
    void readThickness(baseIOStream& stream, int version);
    void readKindParameters(baseIOStream& stream, int version);
    void readMaterialField(baseIOStream& stream, int version);
    void checkMaterialAgainstPlan(baseIOStream& stream);
    void readHeight(baseIOStream& stream, int version, std::int16_t legacyHeight);
    void applyLegacyKinds(int version);
    void makeLegacySpecialKind();
    void settleLegacyCountertop(int version);
    ArchitecturalBlock* getContainerRootBlock() const;
    bool blockLendsAppearance(const ArchitecturalBlock* root) const;
    bool isContainerCandidate(const polyLineS2& candidate, double area) const;
    void attachToContainer(polyLineS2& container);

    std::int32_t mIntParam1 = 0;
    std::int32_t mIntParam2 = 0;
    std::int32_t mIntParam3 = 0;
    std::uint16_t mMaterial = kDefaultMaterial;
    std::uint8_t mPolyType = kStandardPolyline;
    spline* mSplinePtr = nullptr;
    std::int32_t mHeightFractions = 0;
    double mHeight = 0.0;
    double mThickness = 0.0;
    std::int16_t mPolyFlags = 0;
    std::uint8_t mDefaultFlags = 0;
};
