#pragma once
// A straight test wall for the vertex and joining tests: geometry along its segment, flags and counters.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallVertex.h"

namespace wall_test_support {

class FakeFloor;

// A straight wall from start to end that counts what is done to it.
class FakeWall : public WallDLLInterface
{
public:
    FakeWall(location const& from, location const& to, double thick = 6.0) : start(from), end(to), thickness(thick) {}

    void insertVertex(std::shared_ptr<WallVertex> const& vertex) override
    {
        const double along = distAlong(0, vertex->getPoint());
        auto place = vertices.begin();
        while (place != vertices.end() && *place && distAlong(0, (*place)->getPoint()) <= along)
            ++place;
        vertices.insert(place, vertex);
        vertex->addWall(*this, true);
    }
    double getLength() const override { return start.DistToLoc(end); }
    double distAlong(short fromEnd, location const& p) const override
    {
        const location origin = fromEnd == 0 ? start : end;
        const location other = fromEnd == 0 ? end : start;
        return ((p.pGetx() - origin.pGetx()) * (other.pGetx() - origin.pGetx()) +
                (p.pGety() - origin.pGety()) * (other.pGety() - origin.pGety())) /
               getLength();
    }
    double distanceToSide(location const& p) const override
    {
        return ((end.pGetx() - start.pGetx()) * (p.pGety() - start.pGety()) -
                (end.pGety() - start.pGety()) * (p.pGetx() - start.pGetx())) /
               getLength();
    }
    bool isFurred() const override { return furred; }
    void releaseRoomSections() override { ++released; }
    double distAlong2(short& nearer, location const& p) const override
    {
        const double a = distAlong(0, p);
        nearer = a <= getLength() / 2.0 ? 0 : 1;
        return nearer == 0 ? -a : a - getLength();
    }
    location projectOntoPvect(location const& p) const override
    {
        const double t = distAlong(0, p) / getLength();
        return location(start.pGetx() + t * (end.pGetx() - start.pGetx()),
                        start.pGety() + t * (end.pGety() - start.pGety()));
    }
    bool parallelTo(WallDLLInterface const& other, double tolerance) const override
    {
        auto const& wall = dynamic_cast<FakeWall const&>(other);
        const vector mine(start, end);
        const vector theirs(wall.start, wall.end);
        return std::fabs(mine.sinewith(theirs)) < tolerance;
    }
    double getThickness() const override { return thickness; }
    long getVertexIndex(WallVertex const* vertex) const override
    {
        for (std::size_t i = 0; i < vertices.size(); ++i)
            if (vertices[i].get() == vertex)
                return static_cast<long>(i);
        return -1;
    }
    void invalidateObject() override { ++invalidated; }
    location getLoc(short which) const override { return which == 0 ? start : end; }
    std::shared_ptr<WallVertex> getVertex(short which) const override
    {
        if (vertices.empty())
            return nullptr;
        return which == 0 ? vertices.front() : vertices.back();
    }
    bool isEndVertex(WallVertex const* vertex) const override { return whichEnd(vertex) != 2; }
    short whichEnd(WallVertex const* vertex) const override
    {
        if (!vertices.empty() && vertices.front().get() == vertex)
            return 0;
        if (!vertices.empty() && vertices.back().get() == vertex)
            return 1;
        return 2;
    }
    bool isCollinearWith(WallDLLInterface const& other, bool& sameDirection) const override
    {
        auto const& wall = dynamic_cast<FakeWall const&>(other);
        sameDirection = vector(start, end).coswith(vector(wall.start, wall.end)) > 0.0;
        return parallelTo(other, 0.0001) && std::fabs(distanceToSide(wall.start)) < 0.0001;
    }
    bool matchesForSplice(WallDLLInterface const& other, WallDLLInterface const*, bool) const override
    {
        return dynamic_cast<FakeWall const&>(other).kind == kind;
    }
    bool getNoRoomDefinition() const override { return noRoomDefinition; }
    VertexList& getVertexList() override { return vertices; }
    bool hasRoomSectionEndingAt(WallVertex const& vertex) const override { return roomEnds.count(&vertex) != 0; }
    double getEndOffset(short which) const override { return endOffset[which == 0 ? 0 : 1]; }
    bool isRailing() const override { return railing; }
    bool isRailingHost() const override { return railingHost; }
    bool hasNoSharedGeometry() const override { return noSharedGeometry; }
    bool isAutomatic() const override { return automatic; }
    bool getJoinFlag() const override { return joinFlag; }
    void setEndOffset(short which, double offset) override { endOffset[which == 0 ? 0 : 1] = offset; }
    double getMainDefinitionThickness() const override { return thickness; }
    std::optional<double> getPonyLowerThickness() const override { return ponyLowerThickness; }

    WallFloorInterface* getFloor() const override;
    TrelmUUID getWallID() const override { return id; }
    void disconnect() override
    {
        for (auto const& vertex : VertexList(vertices))
            if (vertex)
                vertex->removeWall(*this);
        vertices.clear();
        endOffset[0] = endOffset[1] = 0.0;
        addEndVertices();
    }
    double distanceAlongNearest(location const& p, short& nearer) const override
    {
        const double a = distAlong(0, p);
        nearer = a <= getLength() / 2.0 ? 0 : 1;
        return nearer == 0 ? a : getLength() - a;
    }
    double distAlongCPositive(short fromEnd, location const& p) const override { return distAlong(fromEnd, p); }
    location locAlong(double distance) const override
    {
        const vector direction(start, end);
        return location(start.pGetx() + direction.vGetx() * distance, start.pGety() + direction.vGety() * distance);
    }
    vector getDirectionAt(short, location const&) const override { return vector(start, end); }
    vector unitVector(short which) const override { return which == 0 ? vector(start, end) : vector(end, start); }
    // Crossing of the two (unbounded) lines; a curved wall answers for the two.
    std::vector<location> intersect(WallDLLInterface const& other) const override
    {
        if (other.isArc())
            return other.intersect(*this);
        auto const& wall = dynamic_cast<FakeWall const&>(other);
        const double dx = end.pGetx() - start.pGetx();
        const double dy = end.pGety() - start.pGety();
        const double ex = wall.end.pGetx() - wall.start.pGetx();
        const double ey = wall.end.pGety() - wall.start.pGety();
        const double denominator = dx * ey - dy * ex;
        if (std::fabs(denominator) < 1e-12)
            return {};
        const double t = ((wall.start.pGetx() - start.pGetx()) * ey - (wall.start.pGety() - start.pGety()) * ex) /
                         denominator;
        return {location(start.pGetx() + t * dx, start.pGety() + t * dy)};
    }
    bool isArc() const override { return false; }
    bool getSkipFlag() const override { return skip; }
    double getArcRadius() const override { return 0.0; }
    location getCenter() const override { return start.between(end); }
    bool canMoveEnd(short, location const&) const override { return true; }
    void moveEnd(short which, location const& to) override
    {
        (which == 0 ? start : end) = to;
        const std::shared_ptr<WallVertex> vertex = getVertex(which);
        if (vertex && vertex->isFree())
            vertex->setPoint(to);
        ++moved;
    }
    bool canExtendEnd(short which, location const& to) const override
    {
        const std::shared_ptr<WallVertex> vertex = getVertex(which);
        if (!vertex || !vertex->isFree())
            return false;
        const double reachesTo = distAlong(which, to);
        for (std::size_t i = 1; i + 1 < vertices.size(); ++i)
            if (vertices[i] && distAlong(which, vertices[i]->getPoint()) <= reachesTo)
                return false;
        return true;
    }
    WallDLLInterface* splitAt(location const& p) override;
    std::shared_ptr<WallVertex> findCloseVertex(std::shared_ptr<WallVertex> const& vertex) const override
    {
        for (auto const& own : vertices)
            if (own && own != vertex && own->getPoint().isCloseTo(vertex->getPoint(), Epsilons))
                return own;
        return nullptr;
    }
    // A vertex at the place of one of the wall's own merges with it.
    void attachVertex(std::shared_ptr<WallVertex> const& vertex) override
    {
        if (getVertexIndex(vertex.get()) >= 0)
            return;
        if (std::shared_ptr<WallVertex> own = findCloseVertex(vertex))
            WallVertex::mergeVertices(vertex, own);
        else
            insertVertex(vertex);
    }
    void removeVertex(std::shared_ptr<WallVertex> const& vertex) override
    {
        const std::shared_ptr<WallVertex> kept = vertex;
        vertices.erase(std::remove(vertices.begin(), vertices.end(), kept), vertices.end());
        kept->removeWall(*this);
    }
    short compareForJoin(WallDLLInterface const&, WallDLLInterface const&) const override { return 0; }
    // Takes over the partner continuing this wall at the vertex.
    void spliceWith(WallDLLInterface& other, std::shared_ptr<WallVertex> const& vertex) override;
    double getLayerSideOffset(short side, short, short) const override
    {
        return side == 0 ? -thickness / 2.0 : thickness / 2.0;
    }

    // ---- Furring connections and wall surfaces
    bool isInvisible() const override { return invisible; }
    void setInvisible(bool value) override { invisible = value; }
    void setAutomatic(bool value) override { automatic = value; }
    // The base that p lies against: among the bases p projects into, the nearest across.
    WallDLLInterface* getFurredBaseAt(location const& p) const override
    {
        FakeWall* best = nullptr;
        for (FakeWall* base : furredBases) {
            const double along = base->distAlong(0, p);
            if (along < 0.0 || along > base->getLength())
                continue;
            if (!best || std::fabs(base->distanceToSide(p)) < std::fabs(best->distanceToSide(p)))
                best = base;
        }
        return best;
    }
    std::vector<WallDLLInterface*> getJoinedWalls() const override
    {
        std::vector<WallDLLInterface*> joined;
        for (auto const& vertex : vertices)
            for (WallDLLInterface* wall : vertex ? vertex->getWalls() : WallVertex::WallList())
                if (wall != this && std::find(joined.begin(), joined.end(), wall) == joined.end())
                    joined.push_back(wall);
        return joined;
    }
    bool isAtVertex(WallVertex const& vertex) const override { return vertex.hasWall(*this); }
    short getWallTypeIndex() const override { return wallType; }
    void setWallTypeIndex(short index) override { wallType = index; }
    void setBaseLine(location const& from, location const& to) override
    {
        start = from;
        end = to;
    }
    bool isFoundation() const override { return foundation; }
    std::int16_t getSurfaceMaterial(short side) const override { return surfaceMaterials[side == 0 ? 0 : 1]; }
    std::int16_t getWallMaterial(const genPlanInfo*, unsigned index) const override
    {
        return ownMaterials[index == 0 ? 0 : 1];
    }
    std::optional<short> getPonyLowerTypeIndex() const override { return ponyLowerType; }
    std::optional<short> getThirdDefinitionTypeIndex() const override { return thirdType; }
    double getDefinitionFacePosition(short selector, short code) const override
    {
        auto const found = facePositions.find({selector, code});
        return found == facePositions.end() ? 0.0 : found->second;
    }
    const MaterialLayers* getWallTypeLayers(short typeIndex) const override
    {
        if (!wallTypes)
            return nullptr;
        auto const found = wallTypes->find(typeIndex);
        return found == wallTypes->end() ? nullptr : &found->second;
    }

    bool invisible = false;
    short wallType = 0;
    bool foundation = false;
    std::int16_t surfaceMaterials[2] = {-32768, -32768};
    // The wall's own material for side 0 (slot index 0) and side 1 (any other slot).
    std::int16_t ownMaterials[2] = {-32768, -32768};
    std::optional<short> ponyLowerType;
    std::optional<short> thirdType;
    std::map<std::pair<short, short>, double> facePositions;
    std::map<short, MaterialLayers> const* wallTypes = nullptr;
    std::vector<FakeWall*> furredBases;
    // ---- end of furring connections and wall surfaces

    // ---- Edit lines (snap round 12): none unless a test gives the wall one
    std::optional<WallEditLine> getEditLine(short) const override
    {
        if (!editLine)
            return std::nullopt;
        return WallEditLine(std::make_unique<Line>(*editLine), 0.0);
    }
    std::optional<pvector> editLine;
    // ---- end of edit lines

    // Gives the wall a vertex at each end.
    void addEndVertices()
    {
        insertVertex(std::make_shared<WallVertex>(start));
        insertVertex(std::make_shared<WallVertex>(end));
    }

    location start;
    location end;
    double thickness;
    bool furred = false;
    bool skip = false;
    bool noRoomDefinition = false;
    bool railing = false;
    bool railingHost = false;
    bool noSharedGeometry = false;
    bool automatic = false;
    bool joinFlag = false;
    std::optional<double> ponyLowerThickness;
    double endOffset[2] = {0.0, 0.0};
    // Walls of equal kind match for splicing.
    int kind = 0;
    VertexList vertices;
    std::set<WallVertex const*> roomEnds;
    int released = 0;
    int invalidated = 0;
    int moved = 0;
    FakeFloor* floor = nullptr;
    TrelmUUID id;
};

// A floor owning its fake walls; removed walls leave a null entry behind, as a floor's wall list does.
class FakeFloor : public WallFloorInterface
{
public:
    FakeWall& add(location const& from, location const& to, double thickness = 6.0)
    {
        walls.push_back(std::make_unique<FakeWall>(from, to, thickness));
        walls.back()->floor = this;
        walls.back()->addEndVertices();
        return *walls.back();
    }
    std::vector<WallDLLInterface*> getFloorWalls() const override
    {
        std::vector<WallDLLInterface*> list;
        for (auto const& wall : walls)
            list.push_back(wall.get());
        return list;
    }
    WallDLLInterface* findWall(TrelmUUID const& wanted) const override
    {
        for (auto const& wall : walls)
            if (wall && wall->id == wanted)
                return wall.get();
        return nullptr;
    }
    void deleteWall(WallDLLInterface& wall) override
    {
        for (auto& owned : walls) {
            if (owned.get() != &wall)
                continue;
            for (auto const& vertex : WallDLLInterface::VertexList(owned->vertices))
                if (vertex)
                    vertex->removeWall(*owned);
            owned.reset();
        }
    }
    void updateViews(WallDLLInterface&) override { ++viewUpdates; }

    // ---- Furring connections
    bool getFurredConnectionFlag() const override { return furredConnection; }
    void setFurredConnectionFlag(bool set) override { furredConnection = set; }
    std::unique_ptr<WallDLLInterface> makeWall() override
    {
        return std::make_unique<FakeWall>(location(), location(1.0, 0.0));
    }
    WallDLLInterface& placeWall(std::unique_ptr<WallDLLInterface> wall) override
    {
        auto* const placed = dynamic_cast<FakeWall*>(wall.get());
        wall.release();
        walls.emplace_back(placed);
        placed->floor = this;
        return *placed;
    }
    bool furredConnection = false;
    // ---- end of furring connections

    // The walls still standing, in list order.
    std::vector<FakeWall*> standing() const
    {
        std::vector<FakeWall*> list;
        for (auto const& wall : walls)
            if (wall)
                list.push_back(wall.get());
        return list;
    }

    std::vector<std::unique_ptr<FakeWall>> walls;
    int viewUpdates = 0;
};

inline WallFloorInterface* FakeWall::getFloor() const
{
    return floor;
}

inline WallDLLInterface* FakeWall::splitAt(location const& p)
{
    FakeWall& piece = floor->add(p, end, thickness);
    piece.kind = kind;
    const double along = distAlong(0, p);
    // The far end vertex and the joints beyond p go to the new piece.
    for (auto const& vertex : VertexList(vertices)) {
        if (!vertex || distAlong(0, vertex->getPoint()) <= along)
            continue;
        removeVertex(vertex);
        if (piece.getVertex(1) && piece.getVertex(1)->getPoint().isCloseTo(vertex->getPoint(), Epsilons))
            piece.removeVertex(piece.getVertex(1));
        piece.insertVertex(vertex);
    }
    end = p;
    insertVertex(std::make_shared<WallVertex>(p));
    return &piece;
}

inline void FakeWall::spliceWith(WallDLLInterface& other, std::shared_ptr<WallVertex> const& vertex)
{
    auto& partner = dynamic_cast<FakeWall&>(other);
    const std::shared_ptr<WallVertex> shared = vertex;
    const bool atEnd = whichEnd(shared.get()) == 1;
    removeVertex(shared);
    partner.removeVertex(shared);
    (atEnd ? end : start) = atEnd ? partner.end : partner.start;
    for (auto const& moving : VertexList(partner.vertices)) {
        partner.removeVertex(moving);
        insertVertex(moving);
    }
    floor->deleteWall(partner);
}

} // namespace wall_test_support
