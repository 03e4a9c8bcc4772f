#pragma once
// pathSection: the common base of the flights placed in a floor plan (stair sections and ramp sections). It is
// a polyline whose edges are the flight's path, a chain of lines and arcs along the middle of the flight from
// its low start (end 0) to its high finish (end 1); its two sides lie half the width left (side 0) and right
// (side 1) of the path, walking from end 0 to end 1. It adds the width, the bottom, top and lower-floor
// heights, the links of its ends to the landings or intersections joined there (object numbers, -1 for
// none), its place in its stair network, the switches of its arrow, railings, tread surface and end openings,
// the railing settings, and two owned library symbols for its balusters (part 0) and newels (part 1). Every
// edge carries a box record (lineBox). The model library reaches a section through PathDLLInterface.
//
// Stream form after the polyline part: the materials-list components; the railing settings; doubles width, top, bottom and lower height;
// int32 end links 0 and 1; int16 order and top order; bytes goesDown, heightsLocked, showArrow,
// makeEndOpenings, railingLeft, railingRight, hasTreadSurface (from 1812); int16 tread overhang and thickness
// (fractions); per symbol a presence byte and, when 1, the symbol's object record with its marker. Streams
// before 1749 hold an older layout (readLegacy), with the components from 505 on.
//
// A section is part of a stair network of sections joined through landings; until the network operations
// exist every section is a network of its own (findNetworkEnd, getNetworkRect, getNetworkOutline,
// invalidateNetwork3D) and its ends join nothing (joinEnd, reconnectEnds, renumberAtEnds, getLandingAtEnd).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/Interfaces/PathDLLInterface.h"
#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Railings/RailingObject.h"

class FindInfoResult;
class Line;
class PartSymbol;
class cirArc;
class drawingContext;
class polyLineS2;

class pathSection : public polyLine,
                    public materialListComponentObj,
                    public FaceObject,
                    public RailingObject,
                    public PathDLLInterface
{
public:
    static constexpr std::int16_t kStairSectionType = 44;
    static constexpr int kObjectHelpIndex = 6044;
    static constexpr int ENDS = 2;
    static constexpr int kFirstVersionWithTreadSurface = 1812;
    // Versions of the older layout.
    static constexpr int kFirstVersionWithComponents = 505;
    static constexpr int kFirstVersionWithLegacyRailing = 1743;
    static constexpr int kFirstVersionWithoutSpareBytes = 1610;
    static constexpr int kFirstVersionWithLongHeights = 903;
    static constexpr int kFirstVersionWithDoubleHeights = 1673;
    static constexpr int kFirstVersionWithLowerHeight = 1661;
    static constexpr int kFirstVersionWithLongLinks = 900;
    static constexpr int kFirstVersionWithOrder = 1707;
    static constexpr int kFirstVersionWithGoesDown = 1699;
    static constexpr int kFirstVersionWithEndOpenings = 1716;
    // Parts of the section that can be library symbols.
    static constexpr int kBalusterPart = 0;
    static constexpr int kNewelPart = 1;
    static constexpr int kPartCount = 2;
    // Part style 2: the part is drawn from the section's symbol.
    static constexpr std::int16_t kSymbolStyle = 2;
    static constexpr int kPartLibraryMask = 0x8000;
    static constexpr int kPartLibraryCategory = 15;
    // Reported when a part object index is out of range, or a path walk finds no edge.
    static constexpr long kPartObjectRangeError = 314010026;
    static constexpr long kNoEdgeError = 314005266;
    static constexpr long kEndNumberError = 314005221;
    static constexpr long kSideKindError = 314005825;
    // Side-line kinds of makeSideLine.
    enum SideKind : std::int16_t
    {
        kSide0 = 0,
        kFinishLine = 1,
        kSide1Reversed = 2,
        kStartLine = 3
    };
    // How offset lines treat arcs: by the arc's turning direction, or by a fixed sign.
    enum OffsetMode : std::int16_t
    {
        kOffsetNegated = 0,
        kOffsetPlain = 1,
        kOffsetByTurn = 5
    };

    pathSection();
    // Copies everything but the end links (a copy is joined to nothing), the built heights and the refresh
    // mark; the edges only with copyLines; the symbols only for parts of style 2.
    pathSection(const pathSection& other, bool copyLines = true);
    pathSection& operator=(const pathSection&) = delete;
    // Releases both ends, then deletes the symbols.
    ~pathSection() override;

    std::int16_t which() const override { return kStairSectionType; }
    int getObjectHelpIndex() const override { return kObjectHelpIndex; }

    // ---- Values
    double getWidth() const { return width; }
    void setWidth(double value) { width = value; }
    double getTopHeight() const { return topHeight; }
    void setTopHeight(double value) { topHeight = value; }
    double getBottomHeight() const { return bottomHeight; }
    void setBottomHeight(double value) { bottomHeight = value; }
    double getLowerHeight() const { return lowerHeight; }
    void setLowerHeight(double value) { lowerHeight = value; }
    std::int16_t getOrder() const { return order; }
    void setOrder(std::int16_t value) { order = value; }
    std::int16_t getTopOrder() const { return topOrder; }
    void setTopOrder(std::int16_t value) { topOrder = value; }
    bool getGoesDown() const { return goesDown; }
    void setGoesDown(bool on) { goesDown = on; }
    bool getHeightsLocked() const { return heightsLocked; }
    void setHeightsLocked(bool on) { heightsLocked = on; }
    bool getShowArrow() const { return showArrow; }
    void setShowArrow(bool on) { showArrow = on; }
    bool getMakeEndOpenings() const { return makeEndOpenings; }
    void setMakeEndOpenings(bool on) { makeEndOpenings = on; }
    bool getRailingLeft() const { return railingLeft; }
    void setRailingLeft(bool on) { railingLeft = on; }
    bool getRailingRight() const { return railingRight; }
    void setRailingRight(bool on) { railingRight = on; }
    bool getHasTreadSurface() const { return hasTreadSurface; }
    void setHasTreadSurface(bool on) { hasTreadSurface = on; }
    void setNeedsRefresh(bool on) { needsRefresh = on; }
    // The tread nosing and board thickness in fractions.
    std::int16_t getStoredTreadOverhang() const { return treadOverhang; }
    void setStoredTreadOverhang(std::int16_t value) { treadOverhang = value; }
    std::int16_t getStoredTreadThickness() const { return treadThickness; }
    void setStoredTreadThickness(std::int16_t value) { treadThickness = value; }
    double getBuiltTopHeight() const { return builtTopHeight; }

    // ---- PathDLLInterface
    double getSideOffset(std::int16_t side, double extra) const override;
    // End 0 or 1 only: any other end is reported ("end >= 0 && end < ENDS"), answers -1 and stores nothing.
    std::int32_t getEndLink(std::int16_t end) const override;
    void setEndLink(std::int16_t end, std::int32_t objectNumber) override;
    // A line along or across the path at edge edgeIndex (the first edge for an invalid index; the last for
    // the finish line with a negative index): side 0, the finish line, side 1 reversed or the start line,
    // built into `line` or `arc` (new objects when null). A kind above 3 is reported and goes on.
    Line* makeSideLine(std::int16_t kind, Line* line, cirArc* arc, int edgeIndex) const;
    // The edge holding the point at `distance` from end `fromEnd`, and in edgeStart the path distance (from
    // end 0) where it begins: the first edge reaching that far, else the last. Null, reported, on a path
    // without edges.
    Line* getEdgeAtDistance(double distance, std::int16_t fromEnd, double* edgeStart) const;
    // The path's unit direction at that point, reversed when measured from end 1; false (out untouched) on a
    // path without edges.
    bool getDirectionAt(vector* out, double distance, std::int16_t fromEnd) const;
    // The board thickness and nosing in plan units; 0 without a tread surface.
    double getTreadThickness() const;
    double getTreadOverhang() const;

    // ---- Operations of path sections
    virtual bool needsNetworkRefresh() const { return needsRefresh; }
    virtual bool hasRailing() const { return false; }
    // The offset from side 0 of the line people walk on; the path itself here.
    virtual double getWalkLineOffset() const { return width / 2.0; }
    bool isExterior() const override = 0;
    virtual double distAlongAtOffset(const location& point, double offset) const;
    // The direction at that end pointing into the flight; false on a path without edges.
    virtual bool getEndDirection(vector* out, std::int16_t end) const;
    virtual int getFirstSideWall(int side) const { return -1; }
    // A new outline of the flight that the caller owns.
    virtual polyLineS2* makeFootprint(bool shrinkJoinedEnds) const = 0;
    virtual double getHeightAt(const location& point, bool smooth) const = 0;
    // Whether this section carries the direction arrow of its network.
    virtual bool drawsChainArrow() const;

    // ---- Measuring along the path (plan units)
    double getLineLength() const override;
    location locAlongC(double distance, short fromEnd) const override;
    double distAlongC(short fromEnd, const location& point) const override;
    location getEndLocation(std::int16_t end) const;
    // The line across the flight at that end; an end above 1 is reported and the finish line answers.
    pvector getEndLine(std::int16_t end) const;
    // The length of the line parallel to the path at `offset` from side 0.
    double lengthAtOffset(double offset, std::int16_t mode) const;
    double getWalkLineLength() const;
    double edgeWalkLength(const Line* edge) const;
    Line* edgeAtOffsetDistance(double distance, std::int16_t fromEnd, double offset, double* edgeStart,
                               std::int16_t mode) const;
    // The point of the line at `offset` from side 0 at that distance along it; false on an empty path.
    bool locAlongAtOffset(location* out, double distance, std::int16_t fromEnd, double offset,
                          std::int16_t mode) const;
    double walkToCentreDistance(double distance, double offset) const;

    // ---- Outline, picking and joining
    // A new closed outline round the flight (the caller owns it); with shrinkJoinedEnds, the lines across
    // joined ends are moved 0.2 in inwards.
    polyLineS2* buildFootprint(bool shrinkJoinedEnds) const;
    // The first edge whose band of half the width (and the tolerance) holds the point: the result's distance
    // 0, its edge and item, and its part 1 when the point lies at or beyond the edge's middle. True on a hit.
    bool hitTest(const location& point, double tolerance, FindInfoResult& result) const;
    // Joins only to another path section of the same kind, neither of which keeps its heights.
    bool canConnect(const Line& line, short& end) const override;

    // ---- Editing
    // Drags side line `handle` (2 x edge + side) to the drag's end.
    void dragSide(int handle, const pvector& drag);
    // Side 0 or 1: widens by delta (never below one foot), keeping the other side in place; the start side
    // (2) or finish side (3) lengthens the first edge at its start or the last edge at its end by delta.
    static constexpr int kStartSide = 2;
    static constexpr int kFinishSide = 3;
    void resizeSide(int side, double delta);
    // The end point the end may take: its edge's walk line kept between 6 in and 100 ft. Throws the
    // null-pointer error without edges.
    location clampedEndLocation(std::int16_t end) const;
    void moveEnd(const Surface& surface, short end, const location& target) override;

    // ---- Drawing
    void draw(drawingContext& dc) override;
    void drawArrow(drawingContext& dc) const;
    // The number of each section of the network along its edges (1, 2 ... or 1-1, 1-2 ... for sections of
    // several edges).
    void drawSectionNumbers(drawingContext& dc) const;

    // Whether the section moves and is bounded alone rather than with its whole staircase (preference
    // "Stair Edit Independent of Connected Stairs").
    static bool usesOwnRectangle();

    // ---- Stair network (a lone section is a network of its own until the network exists)
    // The section at the low (end 0) or high end of the network; this section.
    const pathSection* findNetworkEnd(std::int16_t end, std::int16_t mode) const;
    // The outline of the whole network (the caller owns it); the section's own footprint.
    polyLineS2* getNetworkOutline() const;
    // The rectangle round the whole network; the section's own footprint's.
    tRect<double> getNetworkRect() const;
    // Marks the 3-D of the network out of date; this section's.
    void invalidateNetwork3D();
    // The landing joined at that end; none.
    lobject* getLandingAtEnd(std::int16_t end) const;
    // Joins the end to an object (none: releases it); releasing clears the link.
    void joinEnd(std::int16_t end, lobject* other, int edge);
    // Joins the ends to the landings they touch; false: no link changed.
    bool reconnectEnds();
    // Tells the objects at the ends the section's new object number; nothing to tell.
    void renumberAtEnds(std::int32_t oldNumber);
    // Solves the network's heights and rebuilds its members; clears the refresh mark.
    void refreshNetwork();

    // ---- Part symbols (0 balusters, 1 newels)
    int getNumberofSymbolParts() const override { return kPartCount; }
    int getNumPartStyles(int part) const { return isPart(part) ? 2 : 0; }
    int getPartLibraryMask(int part) const { return isPart(part) ? kPartLibraryMask : 0; }
    int getPartLibraryCategory(int part) const { return isPart(part) ? kPartLibraryCategory : 0; }
    std::int16_t getPartStyle(int part) const;
    void setPartStyle(int part, std::int16_t style);
    std::int16_t checkPartStyle(int part, std::int16_t style) const;
    std::int16_t getPartStyleChecked(int part) const;
    std::int16_t setPartStyleChecked(int part, std::int16_t style);
    bool usesPartSymbol(int part) const { return isPart(part) && getPartStyle(part) == kSymbolStyle; }
    PartSymbol* getPartSymbol(int part) const override;
    // Sets the part's symbol (owned); the symbol held before is deleted unless keep (or it is the same).
    void setPartSymbol(int part, PartSymbol* symbol, bool keep);
    // Set the holder directly; the symbol held before is released, not deleted.
    void setBalusterSymbol(PartSymbol* symbol);
    void setNewelSymbol(PartSymbol* symbol);
    // The object of the part symbol; null, reported, for an index at or beyond the part count.
    const lobject* getPartObject(int part) const override;
    lobject* getPartObject(int part) override;

    // ---- Railing owner
    FaceObject* getFaceObject() override { return this; }
    long getOwnerNumber() const override { return getSequence(); }
    basePlan* getPlan() const override { return getBasePlanPtr(); }
    using RailingObject::getRailWidth;
    SparsePtrArray<moldingObject*>* getMoldingArray() const override { return getRailMoldings(); }

    // ---- Plan object
    // Resizes the path; the width follows the x factor.
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    // Joins the ends again to the landings they touch; true as well when an end link changed.
    bool connectToOthers(Edit& edit, ManagedObjectList& objects, std::set<lobject*>& touched) override;
    // Joined to nothing afterwards.
    bool disconnectFromOthers(Edit& edit, std::set<lobject*>& touched) override;
    void moveToFront() override;
    void setValid3D(bool valid) override;
    void make3DFaces(Build3D& builder) override;
    void afterBFC() override;
    void invalidateRelated3DObjects() override;
    const polyLineS2* getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long item) const override;
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;
    SnapObject::ExtensionList getSnapExtensions2D(SnapFilter kind, const location& from) const override;
    void setManager(managedDocument& document) override;
    void unManage() override;
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // The layout of streams before 1749; reported ("s.getVersion() < kVersionRampRailings") for a newer one.
    void readLegacy(baseIOStream& stream);

protected:
    // Placed again in the same plan, the section tells the objects at its ends its new number.
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;
    NVPairMap& getNVPairMapImpl() const override;
    void generateNVPsImpl(NVPairMap& table) const override;
    // A copy of a symbol of the same class; null when the symbol cannot be copied.
    static PartSymbol* copyOfSymbol(const PartSymbol& symbol);
    // A presence byte and, when it is not 0, the whole symbol object; null when absent.
    static PartSymbol* readPresentSymbol(baseIOStream& stream);

private:
    static bool isPart(int part) { return part == kBalusterPart || part == kNewelPart; }
    static bool isEnd(std::int16_t end) { return end >= 0 && end < ENDS; }
    std::unique_ptr<PartSymbol>& symbolHolder(int part);
    const std::unique_ptr<PartSymbol>& symbolHolder(int part) const;
    void copySymbolIfUsed(const pathSection& other, int part);
    void readCurrentFields(baseIOStream& stream);
    void readSymbol(baseIOStream& stream, int part);
    void writeSymbol(baseIOStream& stream, int part) const;
    void readLegacyHeights(baseIOStream& stream);
    void readLegacyLinks(baseIOStream& stream);
    // How far the line at `offset` from side 0 lies from this edge: toward side 0 on a straight edge, to the
    // right of its turning on an arc.
    double edgeOffset(const Line& edge, double offset, std::int16_t mode) const;
    double edgeLengthAtOffset(const Line& edge, double offset, std::int16_t mode) const;
    void drawStretch(drawingContext& dc, double from, double to, std::int16_t fromEnd, double shift) const;
    void drawEdgeNumbers(drawingContext& dc, int sectionNumber) const;

    double builtTopHeight = 0.0;
    double builtBottomHeight = 0.0;
    double builtLowerHeight = 0.0;
    double width;
    double topHeight = 0.0;
    double bottomHeight = 0.0;
    double lowerHeight = 0.0;
    std::array<std::int32_t, ENDS> endLink{kNoLink, kNoLink};
    std::int16_t order = 0;
    std::int16_t topOrder = 0;
    bool goesDown = false;
    bool heightsLocked = false;
    bool showArrow = true;
    bool makeEndOpenings = true;
    bool railingLeft = true;
    bool railingRight = true;
    bool hasTreadSurface = true;
    bool needsRefresh = false;
    std::int16_t treadOverhang;
    std::int16_t treadThickness;
    std::unique_ptr<PartSymbol> balusterSymbol;
    std::unique_ptr<PartSymbol> newelSymbol;
};
