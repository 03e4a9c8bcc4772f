#pragma once
// WallDLLInterface: what the model library may ask of a wall. The program's Wall implements it; vertices,
// joining and room sections reach walls only through it (tests use fakes).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/IDManager/TrelmUUID.h"
#include "ZKModel/Wall/WallEditLine.h"

class DimenMarkType;
class genPlanInfo;
class Line;
class MaterialLayers;
class WallDefinitionInterface;
class WallVertex;
class WallFloorInterface;

class WallDLLInterface
{
public:
    using VertexList = std::vector<std::shared_ptr<WallVertex>>;

    // The absolute tolerance along and across walls.
    static constexpr double AlongEpsilon = 1.1920928955078125e-07;
    // The machine epsilons given to location::isCloseTo when comparing wall points.
    static constexpr double Epsilons = 536870912.0;

    virtual ~WallDLLInterface() = default;

    // Inserts the vertex into the vertex list at its distance along the wall and adds the wall to the vertex
    // with notification.
    virtual void insertVertex(std::shared_ptr<WallVertex> const& vertex) = 0;
    virtual double getLength() const = 0;
    // Distance along the wall from the end to the projection of p.
    virtual double distAlong(short end, location const& p) const = 0;
    // Signed perpendicular distance of p from the wall's line.
    virtual double distanceToSide(location const& p) const = 0;
    virtual bool isFurred() const = 0;
    // Gives up the wall's room wall sections; their rooms and the floor are marked for a rebuild.
    virtual void releaseRoomSections() = 0;
    // How far p lies beyond the nearer end (negative within the wall), and which end that is.
    virtual double distAlong2(short& end, location const& p) const = 0;
    virtual location projectOntoPvect(location const& p) const = 0;
    virtual bool parallelTo(WallDLLInterface const& other, double tolerance) const = 0;
    virtual double getThickness() const = 0;
    // Index of the vertex in the vertex list; -1 when absent.
    virtual long getVertexIndex(WallVertex const* vertex) const = 0;
    // Marks the wall for recomputation and redraw.
    virtual void invalidateObject() = 0;
    // The end point (0 = start).
    virtual location getLoc(short end) const = 0;
    // The vertex at the end (0 = first, else last).
    virtual std::shared_ptr<WallVertex> getVertex(short end) const = 0;
    virtual bool isEndVertex(WallVertex const* vertex) const = 0;
    // 0 for the first vertex, 1 for the last, 2 for neither.
    virtual short whichEnd(WallVertex const* vertex) const = 0;
    // Both straight and collinear, or both curved about close centres; sameDirection tells whether they run
    // the same way.
    virtual bool isCollinearWith(WallDLLInterface const& other, bool& sameDirection) const = 0;
    // Equal properties, so that the two may become one wall.
    virtual bool matchesForSplice(WallDLLInterface const& other, WallDLLInterface const* third, bool flag) const = 0;

    // ---- The wall data the library reads directly
    // The wall takes no part in room definition.
    virtual bool getNoRoomDefinition() const = 0;
    // Ordered by distance from the wall's start: start vertex first, end vertex last, T-joints between.
    virtual VertexList& getVertexList() = 0;
    // Some room wall section on either side starts or ends at the vertex.
    virtual bool hasRoomSectionEndingAt(WallVertex const& vertex) const = 0;
    // How far the end's vertex lies off the wall's own line.
    virtual double getEndOffset(short end) const = 0;
    virtual bool isRailing() const = 0;
    // A railing may stand on the wall.
    virtual bool isRailingHost() const = 0;
    virtual bool hasNoSharedGeometry() const = 0;
    // Made by the automatic furring step rather than drawn.
    virtual bool isAutomatic() const = 0;
    // Forbids merging a vertex that has other walls into the wall's end vertex.
    virtual bool getJoinFlag() const = 0;
    virtual void setEndOffset(short end, double offset) = 0;
    // Thickness of the main wall definition, and of the pony lower definition when there is one.
    virtual double getMainDefinitionThickness() const = 0;
    virtual std::optional<double> getPonyLowerThickness() const = 0;

    // ---- Joining a wall into its floor
    // The floor plan the wall stands in; null when it stands in none.
    virtual WallFloorInterface* getFloor() const = 0;
    // The identifier the floor finds the wall by while walls come and go.
    virtual TrelmUUID getWallID() const = 0;
    // Leaves every vertex, clears both end offsets and takes two new free vertices at the line's ends.
    virtual void disconnect() = 0;
    // Signed distance of p from the nearer end (positive inside the wall, negative beyond it), and that end.
    virtual double distanceAlongNearest(location const& p, short& end) const = 0;
    // Distance along from the end to p, counted in the wall's positive direction from that end.
    virtual double distAlongCPositive(short end, location const& p) const = 0;
    virtual location locAlong(double distance) const = 0;
    // The wall's direction at p, measured from the end.
    virtual vector getDirectionAt(short end, location const& p) const = 0;
    // The wall's direction at the end.
    virtual vector unitVector(short end) const = 0;
    // Crossings of the two walls' base lines (at most two).
    virtual std::vector<location> intersect(WallDLLInterface const& other) const = 0;
    virtual bool isArc() const = 0;
    virtual double getArcRadius() const = 0;
    virtual location getCenter() const = 0;
    virtual bool canMoveEnd(short end, location const& to) const = 0;
    virtual void moveEnd(short end, location const& to) = 0;
    // The end's vertex is free and moving the end to `to` passes over none of the wall's inner vertices.
    virtual bool canExtendEnd(short end, location const& to) const = 0;
    // Splits the wall at p; returns the new second piece, which the floor now holds.
    virtual WallDLLInterface* splitAt(location const& p) = 0;
    // Another vertex of the wall whose point is close to the given one's.
    virtual std::shared_ptr<WallVertex> findCloseVertex(std::shared_ptr<WallVertex> const& vertex) const = 0;
    // Inserts the vertex unless the wall has it already or it coincides with one of the wall's vertices
    // (then the two are merged).
    virtual void attachVertex(std::shared_ptr<WallVertex> const& vertex) = 0;
    // Removes the vertex from the wall's list and the wall from the vertex.
    virtual void removeVertex(std::shared_ptr<WallVertex> const& vertex) = 0;
    // The wall's own ranking of two walls at a joint: 2 the first ranks first, 1 the second does, 0 undecided.
    virtual short compareForJoin(WallDLLInterface const& a, WallDLLInterface const& b) const = 0;
    // Joins the other wall into this one through their shared vertex; the other leaves the floor.
    virtual void spliceWith(WallDLLInterface& other, std::shared_ptr<WallVertex> const& vertex) = 0;
    // Offset of a side's layer line from the centre line (side 0 negative, side 1 positive).
    virtual double getLayerSideOffset(short side, short layer, short flag) const = 0;

    // ---- Joints and points along the wall
    // Lists the joint in its place along the wall (insertVertex); a joint the wall lists already is reported
    // as an internal error and nothing changes. The flag has no effect.
    virtual void addVertex(std::shared_ptr<WallVertex> const& vertex, bool flag);
    // 0 for the first joint (also when the wall has none), 1 for the last, 2 for any other.
    virtual short endOfVertex(WallVertex const* vertex) const;
    // Where p lies: near end 0 (0) or end 1 (1), between the ends (2) or beyond them (3). Near an end means
    // within the snap distance plus 1.01 in of it while the other end lies at least three times as far (or
    // at least the wall's length away). A snap distance below 0.0001 is the program's snap distance.
    virtual short classifyPointAlong(location const& p, double snapDistance) const;

    // ---- Squaring outlines along walls
    // Whether the wall runs parallel to the direction within the tolerance (sine); a curved wall by its
    // direction at the start.
    virtual bool runsParallelTo(vector const& direction, double tolerance) const
    {
        return unitVector(0).parallelTo(direction, tolerance);
    }
    // A wall that answers true does not let an outline edge be squared along it.
    virtual bool excludesSquaring() const { return false; }

    // ---- Dimensioning walls. The answers given here are built from the queries above for a straight wall;
    // the program's wall answers from its own data.
    // Where a location lies along the wall (classifyLocation).
    enum LocationAlongWall : short { kNearStart = 0, kNearEnd = 1, kAlongWall = 2, kBeyondWall = 3 };
    // Splits the walls a dimension line finds into two groups: flagged walls give way when more than one
    // unflagged wall is found.
    virtual bool getDimensionGroupFlag() const { return false; }
    // Walls with the skip flag are passed over by searches that do not ask for them.
    virtual bool getSkipFlag() const { return false; }
    // The wall this one keeps as its companion (the wall an opening of this one is seen through in
    // elevations); null for none.
    virtual const WallDLLInterface* getCompanionWall() const { return nullptr; }
    // The point distances from the wall are measured from.
    virtual location getReferencePoint() const { return getLoc(0); }
    // Near the start or the end (within the tolerance plus 1.01 in), along the wall between them, or beyond it.
    virtual LocationAlongWall classifyLocation(location const& p, double tolerance) const;
    // Where the line crosses the wall's line; none when they are parallel within the tolerance (sine). The
    // flag asks the program's wall to take its skipped parts into account.
    virtual std::optional<location> crossingWith(pvector const& line, double tolerance, bool flag) const;
    // Whether a crossing point found by crossingWith counts as a point of the wall: not beyond its ends.
    virtual bool acceptsCrossing(location const& p) const;
    // Lets the wall re-fit the type of a mark on it to the marked point; whether the type changed. A wall
    // without parts to choose from keeps it.
    virtual bool updateDimenMark(DimenMarkType& type, location const& markedPoint)
    {
        (void)type;
        (void)markedPoint;
        return false;
    }

    // ---- Snapping to wall layers
    // The definition the wall currently shows: 1 the main one, 2 the pony wall's lower one, 3 the third one.
    virtual short getDisplayedDefinitionSelector() const { return 1; }
    // The definition of the selector (2 the pony wall's lower one, 3 the third one, anything else or a missing
    // one the main one); null for a wall that has no definitions.
    virtual const WallDefinitionInterface* getWallDefinition(short /*selector*/) const { return nullptr; }
    // A line of the wall built from its wall type (flag set: layer set 1; clear: the set the wall selects) and
    // its start distance along the wall; none for a wall that has no edit line.
    virtual std::optional<WallEditLine> getEditLine(short /*flag*/) const { return std::nullopt; }
    // ---- end of snapping to wall layers

    // ---- Furring connections and wall surfaces (automatic walls, height profiles, room objects)
    virtual bool isInvisible() const = 0;
    virtual void setInvisible(bool invisible) = 0;
    virtual void setAutomatic(bool automatic) = 0;
    // Among the walls this furring wall is built against, the one that lies best at p; null when none.
    virtual WallDLLInterface* getFurredBaseAt(location const& p) const = 0;
    // The walls joined to this one at its vertices.
    virtual std::vector<WallDLLInterface*> getJoinedWalls() const = 0;
    // The wall is among the vertex's walls.
    virtual bool isAtVertex(WallVertex const& vertex) const = 0;
    virtual short getWallTypeIndex() const = 0;
    virtual void setWallTypeIndex(short index) = 0;
    // The wall takes a straight base line from `from` to `to`.
    virtual void setBaseLine(location const& from, location const& to) = 0;
    virtual bool isFoundation() const = 0;
    // The wall's own surface material of a side (0 or 1); -32768 when it has none.
    virtual std::int16_t getSurfaceMaterial(short side) const = 0;
    // The wall's own material of a slot (its material query); -32768 when it has none.
    virtual std::int16_t getWallMaterial(const genPlanInfo* info, unsigned index) const = 0;
    // The wall-type index of the pony wall's lower definition and of the third definition; none when the wall
    // has no such definition.
    virtual std::optional<short> getPonyLowerTypeIndex() const = 0;
    virtual std::optional<short> getThirdDefinitionTypeIndex() const = 0;
    // The face position that a definition (1 the main one, 2 the pony wall's lower one) answers for a code.
    virtual double getDefinitionFacePosition(short selector, short code) const = 0;
    // The layer build-up of a wall type of the wall's document; null when the table has no such type.
    virtual const MaterialLayers* getWallTypeLayers(short typeIndex) const = 0;
    // ---- end of furring connections and wall surfaces

    // ---- Outline edges along wall faces (polyLine::polyWallCheck). The answers given here are built from the
    // queries above for a straight wall of the main part's thickness centred on its line; the program's wall
    // answers from its wall type.
    virtual bool isBeam() const { return false; }
    // The line is straight and runs parallel to the (straight) wall either way within the tolerance.
    virtual bool isParallelTo(Line const& line, double tolerance) const;
    // Offset of the part's face on a side from the wall's line (side 0 negative, side 1 positive).
    virtual double getSideOffset(short side, short partKind) const;
    // The side (0 or 1, the side of positive distanceToSide) on which the line's middle lies; -1 when it
    // lies on the wall's line within the tolerance.
    virtual short getLineSide(Line const& line, double tolerance) const;
    // The length along which the line, projected onto the wall's line, overlaps the wall.
    virtual double overlapLength(Line const& line) const;
    // ---- end of outline edges along wall faces
};

// The floor a wall stands in, as joining sees it.
class WallFloorInterface
{
public:
    virtual ~WallFloorInterface() = default;
    // The floor's walls in list order; removed entries are null.
    virtual std::vector<WallDLLInterface*> getFloorWalls() const = 0;
    // The wall with the identifier; null once it has left the floor.
    virtual WallDLLInterface* findWall(TrelmUUID const& id) const = 0;
    virtual void deleteWall(WallDLLInterface& wall) = 0;
    // Brings the views of the wall's plan up to date after a new piece appeared.
    virtual void updateViews(WallDLLInterface& wall) = 0;

    // ---- Furring connections
    // Set when the automatic walls between furring walls and the walls behind them must be made anew.
    virtual bool getFurredConnectionFlag() const = 0;
    virtual void setFurredConnectionFlag(bool set) = 0;
    // A new wall of the program's wall class, not yet in any floor.
    virtual std::unique_ptr<WallDLLInterface> makeWall() = 0;
    // Places a new wall in the floor, which then owns it.
    virtual WallDLLInterface& placeWall(std::unique_ptr<WallDLLInterface> wall) = 0;
};
