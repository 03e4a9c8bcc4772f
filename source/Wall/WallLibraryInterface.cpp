// Wall's answers to the model library: joints, its line, its kind and parts, and joining in its floor.

#include "source/Wall/Wall.h"

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Wall/WallPart.h"

#include <algorithm>
#include <cmath>

namespace wall_library_detail {

constexpr double kCollinearTolerance = 0.0001;
constexpr std::int16_t kNoMaterial = -32768;

const cirArc* arcOf(const Line& line)
{
    return line.isCurved() ? dynamic_cast<const cirArc*>(&line) : nullptr;
}

const Wall* asWall(const WallDLLInterface& wall)
{
    return dynamic_cast<const Wall*>(&wall);
}

// The other wall's line: its own for a program wall, else the straight line between its ends.
std::unique_ptr<Line> lineOf(const WallDLLInterface& wall)
{
    if (const Wall* const programWall = asWall(wall))
        return std::unique_ptr<Line>(programWall->getLine().makeCopyLine());
    return std::make_unique<Line>(pvector(wall.getLoc(0), wall.getLoc(1)));
}

bool sectionEndsAt(const std::vector<std::shared_ptr<RoomWallSection>>& sections, const WallVertex& vertex)
{
    return std::any_of(sections.begin(), sections.end(), [&vertex](const auto& section) {
        return section && (section->getVert(0).get() == &vertex || section->getVert(1).get() == &vertex);
    });
}

} // namespace wall_library_detail

// ---- Joints

void Wall::insertVertex(std::shared_ptr<WallVertex> const& vertex)
{
    const double along = distAlong(0, vertex->getPoint());
    auto place = std::find_if(vertices.begin(), vertices.end(), [this, along](const auto& listed) {
        return listed && distAlong(0, listed->getPoint()) > along;
    });
    vertices.insert(place, vertex);
    vertex->addWall(*this, true);
}

long Wall::getVertexIndex(WallVertex const* vertex) const
{
    const auto found = std::find_if(vertices.begin(), vertices.end(),
                                    [vertex](const auto& listed) { return listed.get() == vertex; });
    return found == vertices.end() ? -1 : static_cast<long>(found - vertices.begin());
}

std::shared_ptr<WallVertex> Wall::getVertex(short end) const
{
    if (vertices.empty())
        return nullptr;
    return end == 0 ? vertices.front() : vertices.back();
}

short Wall::whichEnd(WallVertex const* vertex) const
{
    if (!vertices.empty() && vertices.front().get() == vertex)
        return 0;
    if (!vertices.empty() && vertices.back().get() == vertex)
        return 1;
    return 2;
}

bool Wall::isAtVertex(WallVertex const& vertex) const
{
    return vertex.hasWall(*this);
}

std::shared_ptr<WallVertex> Wall::findCloseVertex(std::shared_ptr<WallVertex> const& vertex) const
{
    for (const auto& own : vertices)
        if (own && own != vertex && own->getPoint().isCloseTo(vertex->getPoint(), Epsilons))
            return own;
    return nullptr;
}

void Wall::attachVertex(std::shared_ptr<WallVertex> const& vertex)
{
    if (getVertexIndex(vertex.get()) >= 0)
        return;
    if (const std::shared_ptr<WallVertex> own = findCloseVertex(vertex))
        WallVertex::mergeVertices(vertex, own);
    else
        addVertex(vertex, true);
}

void Wall::removeVertex(std::shared_ptr<WallVertex> const& vertex)
{
    const std::shared_ptr<WallVertex> kept = vertex;
    const short end = whichEnd(kept.get());
    if (end != 2)
        setEndOffset(end, 0.0);
    std::erase(vertices, kept);
    kept->removeWall(*this);
    if (kept->getWalls().size() != 1)
        return;
    WallDLLInterface* const left = kept->getWalls().front();
    const short leftEnd = left->whichEnd(kept.get());
    if (leftEnd != 2)
        left->setEndOffset(leftEnd, 0.0);
}

void Wall::disconnect()
{
    releaseVertices();
    detachEnds();
}

std::vector<WallDLLInterface*> Wall::getJoinedWalls() const
{
    std::vector<WallDLLInterface*> joined;
    for (const auto& vertex : vertices)
        for (WallDLLInterface* wall : vertex ? vertex->getWalls() : WallVertex::WallList())
            if (wall != this && std::find(joined.begin(), joined.end(), wall) == joined.end())
                joined.push_back(wall);
    return joined;
}

// ---- The line

location Wall::getLoc(short end) const
{
    return baseLine->getLoc(end);
}

bool Wall::isArc() const
{
    return baseLine->isCurved();
}

double Wall::distAlong(short end, location const& p) const
{
    return baseLine->distAlongC(end, p);
}

double Wall::distanceToSide(location const& p) const
{
    return baseLine->distanceToSide(p);
}

double Wall::distAlong2(short& end, location const& p) const
{
    return baseLine->distAlong2(end, p);
}

location Wall::projectOntoPvect(location const& p) const
{
    if (const cirArc* const arc = wall_library_detail::arcOf(*baseLine)) {
        const vector outwards(arc->getCenter(), p);
        return arc->getCenter() + vector(outwards.vGetx(), outwards.vGety(), arc->getArcRadius());
    }
    return baseLine->getPvector().projectOntoPvect(p);
}

bool Wall::parallelTo(WallDLLInterface const& other, double tolerance) const
{
    const std::unique_ptr<Line> otherLine = wall_library_detail::lineOf(other);
    if (const cirArc* const arc = wall_library_detail::arcOf(*baseLine))
        return arc->parallelToC(*otherLine, tolerance);
    if (otherLine->isCurved())
        return false;
    return unitVector(0).parallelTo(other.unitVector(0), tolerance);
}

bool Wall::isCollinearWith(WallDLLInterface const& other, bool& sameDirection) const
{
    using namespace wall_library_detail;
    const std::unique_ptr<Line> otherLine = lineOf(other);
    const cirArc* const arc = arcOf(*baseLine);
    const cirArc* const otherArc = arcOf(*otherLine);
    if (arc != nullptr || otherArc != nullptr) {
        sameDirection = true;
        return arc != nullptr && otherArc != nullptr &&
               arc->getCenter().isCloseTo(otherArc->getCenter(), Epsilons) &&
               arc->runsCounterClockwise() == otherArc->runsCounterClockwise();
    }
    sameDirection = unitVector(0).coswith(other.unitVector(0)) > 0.0;
    return std::fabs(distanceToSide(other.getLoc(0))) < kCollinearTolerance &&
           std::fabs(distanceToSide(other.getLoc(1))) < kCollinearTolerance;
}

double Wall::distanceAlongNearest(location const& p, short& end) const
{
    const double along = distAlong(0, p);
    const double length = getLength();
    end = along <= length / 2.0 ? 0 : 1;
    return end == 0 ? along : length - along;
}

double Wall::distAlongCPositive(short end, location const& p) const
{
    if (const cirArc* const arc = wall_library_detail::arcOf(*baseLine))
        return arc->distAlongCPositive(end, p);
    return distAlong(end, p);
}

location Wall::locAlong(double distance) const
{
    return baseLine->locAlongC(distance, 0);
}

vector Wall::getDirectionAt(short end, location const& p) const
{
    if (isArc())
        return baseLine->unitVect(end, p);
    return unitVector(end);
}

vector Wall::unitVector(short end) const
{
    if (const cirArc* const arc = wall_library_detail::arcOf(*baseLine))
        return arc->unitVector(end);
    return vector(getLoc(end), getLoc(end == 0 ? 1 : 0));
}

std::vector<location> Wall::intersect(WallDLLInterface const& other) const
{
    std::vector<location> crossings;
    baseLine->genCrossLine(*wall_library_detail::lineOf(other), crossings);
    return crossings;
}

double Wall::getArcRadius() const
{
    const cirArc* const arc = wall_library_detail::arcOf(*baseLine);
    return arc != nullptr ? arc->getArcRadius() : cirArc().getArcRadius();
}

location Wall::getCenter() const
{
    if (const cirArc* const arc = wall_library_detail::arcOf(*baseLine))
        return arc->getCenter();
    return getLoc(0).between(getLoc(1));
}

bool Wall::canMoveEnd(short end, location const& to) const
{
    const std::shared_ptr<WallVertex> vertex = getVertex(end);
    if (!vertex || !vertex->isFree())
        return false;
    const double reachesTo = distAlong(end, to);
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i)
        if (vertices[i] && distAlong(end, vertices[i]->getPoint()) <= reachesTo)
            return false;
    return true;
}

void Wall::moveEnd(short end, location const& to)
{
    baseLine->setLoc(end, to);
    const std::shared_ptr<WallVertex> vertex = getVertex(end);
    if (vertex && vertex->isFree())
        vertex->setPoint(to);
    invalidateObject();
}

bool Wall::canExtendEnd(short end, location const& to) const
{
    return canMoveEnd(end, to) && getLoc(end == 0 ? 1 : 0).DistToLoc(to) >= AlongEpsilon;
}

void Wall::setBaseLine(location const& from, location const& to)
{
    if (isArc())
        baseLine = std::make_unique<Line>();
    baseLine->setPvector(pvector(from, to));
}

void Wall::setCurve(const Line& line)
{
    baseLine.reset(line.makeCopyLine());
}

// ---- Kind and parts

short Wall::getWallTypeIndex() const
{
    return mainPart->getWallTypeIndex();
}

void Wall::setWallTypeIndex(short index)
{
    mainPart->setWallTypeIndex(index);
}

std::optional<double> Wall::getPonyLowerThickness() const
{
    return secondPart ? std::optional<double>(secondPart->getWidth()) : std::nullopt;
}

std::int16_t Wall::getSurfaceMaterial(short side) const
{
    return side == 0 ? settings.surfaceMaterial0 : settings.surfaceMaterial1;
}

std::int16_t Wall::getWallMaterial(const genPlanInfo*, unsigned index) const
{
    return index <= 1 ? getSurfaceMaterial(static_cast<short>(index)) : wall_library_detail::kNoMaterial;
}

std::optional<short> Wall::getPonyLowerTypeIndex() const
{
    return secondPart ? std::optional<short>(secondPart->getWallTypeIndex()) : std::nullopt;
}

std::optional<short> Wall::getThirdDefinitionTypeIndex() const
{
    return footing ? std::optional<short>(footing->getWallTypeIndex()) : std::nullopt;
}

double Wall::getDefinitionFacePosition(short selector, short code) const
{
    return getPart(selector).getOffset(code);
}

const MaterialLayers* Wall::getWallTypeLayers(short typeIndex) const
{
    plan* const floor = getFloorPlan();
    genPlanInfo* const info = floor != nullptr ? floor->getGenInfo() : nullptr;
    if (info == nullptr || typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= info->getNumMaterialLayers())
        return nullptr;
    return &info->getMaterialLayers(static_cast<unsigned>(typeIndex));
}

double Wall::getLayerSideOffset(short side, short layer, short partKind) const
{
    return getPart(partKind).getLineOffset(side, static_cast<unsigned>(std::max<short>(layer, 0)));
}

double Wall::getSideOffset(short side, short partKind) const
{
    const WallPart& part = getPart(partKind);
    const double half = part.getWidth() / 2.0;
    return part.getPartOffset() + (side == 1 ? half : -half);
}

// ---- Floor, rooms and joining

WallFloorInterface* Wall::getFloor() const
{
    return dynamic_cast<WallFloorInterface*>(getFloorPlan());
}

void Wall::invalidateObject()
{
    ModelObject::invalidateObject();
}

bool Wall::hasRoomSectionEndingAt(WallVertex const& vertex) const
{
    return wall_library_detail::sectionEndsAt(roomSections[0], vertex) ||
           wall_library_detail::sectionEndsAt(roomSections[1], vertex);
}

bool Wall::matchesForSplice(WallDLLInterface const& other, WallDLLInterface const*, bool) const
{
    const Wall* const wall = wall_library_detail::asWall(other);
    if (wall == nullptr || settings.optionBit30 || wall->settings.optionBit30)
        return false;
    const WallSettings& theirs = wall->settings;
    return settings.surfaceMaterial0 == theirs.surfaceMaterial0 &&
           settings.surfaceMaterial1 == theirs.surfaceMaterial1 && getWallTypeIndex() == wall->getWallTypeIndex() &&
           getThickness() == wall->getThickness() && getPonyLowerTypeIndex() == wall->getPonyLowerTypeIndex() &&
           settings.railing == theirs.railing && settings.invisible == theirs.invisible &&
           settings.foundationWall == theirs.foundationWall && settings.wallFlags == theirs.wallFlags;
}

short Wall::compareForJoin(WallDLLInterface const&, WallDLLInterface const&) const
{
    return 0;
}

WallDLLInterface* Wall::getFurredBaseAt(location const&) const
{
    return nullptr;
}

WallDLLInterface* Wall::splitAt(location const& p)
{
    WallFloorInterface* const floor = getFloor();
    const double along = distAlong(0, p);
    if (floor == nullptr || along <= AlongEpsilon || along >= getLength() - AlongEpsilon)
        return nullptr;
    auto piece = std::make_unique<Wall>(*this);
    piece->deleteOpenings();
    piece->deleteAttachedObjects();
    piece->releaseVertices();
    piece->baseLine->setLoc(0, p);
    piece->setEndOffset(1, getEndOffset(1));
    std::vector<std::shared_ptr<WallVertex>> beyond;
    std::copy_if(vertices.begin(), vertices.end(), std::back_inserter(beyond),
                 [this, along](const auto& vertex) { return vertex && distAlong(0, vertex->getPoint()) > along; });
    for (const auto& vertex : beyond) {
        std::erase(vertices, vertex);
        vertex->removeWall(*this);
    }
    baseLine->setLoc(1, p);
    setEndOffset(1, 0.0);
    const auto joint = std::make_shared<WallVertex>(p);
    insertVertex(joint);
    piece->insertVertex(joint);
    for (const auto& vertex : beyond)
        piece->insertVertex(vertex);
    return &floor->placeWall(std::move(piece));
}

void Wall::spliceWith(WallDLLInterface& other, std::shared_ptr<WallVertex> const& vertex)
{
    Wall* const wall = dynamic_cast<Wall*>(&other);
    const short end = whichEnd(vertex.get());
    const short otherEnd = wall != nullptr ? wall->whichEnd(vertex.get()) : 2;
    if (end == 2 || otherEnd == 2)
        return;
    const short farEnd = otherEnd == 0 ? 1 : 0;
    const location reach = wall->getLoc(farEnd);
    const double farOffset = wall->getEndOffset(farEnd);
    std::vector<std::shared_ptr<WallVertex>> taken;
    std::copy_if(wall->vertices.begin(), wall->vertices.end(), std::back_inserter(taken),
                 [&vertex](const auto& listed) { return listed && listed != vertex; });
    wall->releaseVertices();
    std::erase(vertices, vertex);
    vertex->removeWall(*this);
    baseLine->setLoc(end, reach);
    setEndOffset(end, farOffset);
    for (const auto& joint : taken)
        insertVertex(joint);
    openings.splice(openings.end(), wall->openings);
    attachedObjects.splice(attachedObjects.end(), wall->attachedObjects);
    invalidateObject();
    if (WallFloorInterface* const floor = getFloor())
        floor->deleteWall(*wall);
}

// ---- Line queries of the program's own

int Wall::nearestVertex(location const& p, double tolerance) const
{
    int nearest = -1;
    double best = tolerance;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const double distance = vertices[i] ? vertices[i]->getPoint().DistToLoc(p) : best;
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

double Wall::sineWithWall(WallDLLInterface const& other) const
{
    return unitVector(0).sinewith(other.unitVector(0));
}

bool Wall::isInSegment(location const& p) const
{
    return baseLine->locInPvect(p);
}

bool Wall::isDirectionParallelTo(vector const& direction, double tolerance) const
{
    return unitVector(0).parallelTo(direction, tolerance);
}

vector Wall::getLeftVector() const
{
    return unitVector(0).unitVectLeft();
}

vector Wall::getRightVector() const
{
    return unitVector(0).unitVectRight();
}

std::int16_t Wall::getCloseAngle() const
{
    return angleX::closeAngle(unitVector(0), wall_library_detail::kCollinearTolerance);
}
