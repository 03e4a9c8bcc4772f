#include "source/Wall/Wall.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Wall/WallPart.h"
#include "source/Wall/WallTypesManager.h"

#include <algorithm>
#include <cmath>

namespace wall_object_detail {

constexpr const char* kSourcePath = "source/Wall/Wall";
constexpr double kAlongEpsilon = 1.0 / 8388608.0; // 2^-23
constexpr std::int16_t kSplitKind = 5;
constexpr std::int16_t kUpperLimitKind = 6;
constexpr std::int16_t kLowerLimitKind = 7;
constexpr double kEndMarginInches = 4.0;
constexpr double kEndMarginExtra = 0.2;
constexpr double kDefaultLengthInches = 60.0;
constexpr double kFoundationThicknessInches = 8.0;
constexpr double kDefaultFootingInches = 16.0;
constexpr long kBadRailingPart = 314013201;

void deleteLastFirst(Wall::ObjectList& objects)
{
    while (!objects.empty())
        objects.pop_back();
}

std::unique_ptr<lobject> copyOf(const lobject* object)
{
    return std::unique_ptr<lobject>(object != nullptr ? object->makeCopy() : nullptr);
}

Wall::ObjectList copiesOf(const Wall::ObjectList& objects)
{
    Wall::ObjectList copies;
    for (const auto& object : objects)
        if (lobject* const copy = object->makeCopy())
            copies.emplace_back(copy);
    return copies;
}

bool isUpperLimit(const WallHigh& entry)
{
    return entry.getKind() == WallHigh::kTop || entry.getKind() == kUpperLimitKind;
}

bool isLowerLimit(const WallHigh& entry)
{
    return entry.getKind() == WallHigh::kBottom || entry.getKind() == kLowerLimitKind;
}

// The limit covers the piece by more than the tolerance on both sides and applies to the same layers.
bool limits(const WallHigh& limit, const WallHigh& piece)
{
    return limit.getAlong(0) < piece.getAlong(1) - kAlongEpsilon &&
           limit.getAlong(1) > piece.getAlong(0) + kAlongEpsilon && limit.rangesOverlap(piece);
}

// Moves the piece's end heights inside the limit; true when one moved.
bool clampToLimit(WallHigh& piece, const WallHigh& limit)
{
    bool changed = false;
    for (short end = 0; end < 2; ++end) {
        const double bound = limit.wallHiHeight(piece.getAlong(end));
        const double height = piece.getHeight(end);
        const bool outside = isUpperLimit(limit) ? height > bound + kAlongEpsilon : height < bound - kAlongEpsilon;
        if (outside) {
            piece.setWallHighHeight(end, bound);
            changed = true;
        }
    }
    return changed;
}

// The pieces of a split entry clamped by every limit of the list; true when some piece changed.
bool clampPieces(std::vector<WallHigh>& pieces, const WallHighList& list)
{
    bool changed = false;
    for (WallHigh& piece : pieces)
        for (const WallHigh& limit : list)
            if ((isUpperLimit(limit) || isLowerLimit(limit)) && limits(limit, piece))
                changed = clampToLimit(piece, limit) || changed;
    return changed;
}

// Parts 0 to 2; any other is reported as an internal error.
bool isRailingPart(short part)
{
    if (part >= 0 && part <= 2)
        return true;
    error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__, kBadRailingPart);
    return false;
}

struct DefaultWallKind
{
    std::uint32_t flags;
    bool keepFlags;
    bool railing;
    bool noRoomDefinition;
    bool oneSidedCleared;
    std::uint8_t railingFlagsOr;
    std::uint8_t railingFlagsClear;
};

constexpr DefaultWallKind kDefaultKinds[] = {
    {1, false, true, false, false, 0, 0},       {4, false, true, false, false, 0x20, 0},
    {0x2400, false, true, true, true, 0, 0x10}, {0x20001, false, true, false, true, 0x08, 0},
    {0, true, false, false, false, 0, 0},       {0, true, false, false, false, 0, 0},
};

std::int16_t defaultWallType(genPlanInfo& info, int kind)
{
    if (kind <= 3)
        return findOrAddWallType(info, info, makeStandardWallType(info, true), true, false);
    if (kind == 4)
        return info.getInteriorWallType();
    return makeFootingWallType(info, kFoundationThicknessInches * sm_in, false);
}

} // namespace wall_object_detail

// ---- Construction, copy, destruction

Wall::Wall() : baseLine(std::make_unique<Line>()), mainPart(std::make_unique<WallPart>())
{
    setRailingFlags(getRailingFlags() | kRailWidthFromWall | kNewelWidthFromWall);
    settings.roofLength = static_cast<std::int32_t>(std::lround(36.0 * sm_in));
    mainPart->setOwner(this);
}

Wall::Wall(const Wall& other)
    : Streamable(other), ModelObject(other), materialListComponentObj(other), RailingObject(other),
      MaterialObject(other), settings(other.settings), useTopHeightList(other.useTopHeightList),
      useBottomHeightList(other.useBottomHeightList), topHeightList(other.topHeightList),
      bottomHeightList(other.bottomHeightList), baseLine(other.baseLine->makeCopyLine()),
      mainPart(std::make_unique<WallPart>(*other.mainPart)), wallHighs(other.wallHighs), mPlan(other.mPlan)
{
    mainPart->setOwner(this);
    copyParts(other);
    detachEnds();
    copyRailingParts(other);
    copyAttachments(other);
}

Wall& Wall::operator=(const Wall& other)
{
    if (this == &other)
        return *this;
    ModelObject::operator=(other);
    mPlan = other.mPlan;
    baseLine.reset(other.baseLine->makeCopyLine());
    wallHighs = other.wallHighs;
    useTopHeightList = other.useTopHeightList;
    useBottomHeightList = other.useBottomHeightList;
    releaseVertices();
    detachEnds();
    copyWallAttributes(other);
    return *this;
}

Wall::~Wall()
{
    wall_object_detail::deleteLastFirst(openings);
    wall_object_detail::deleteLastFirst(attachedObjects);
    railingBaluster.reset();
    railingPost.reset();
    railingPostB.reset();
    releaseVertices();
    leavePlan();
}

lobject* Wall::makeCopy() const
{
    try {
        return new Wall(*this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Wall::copyParts(const Wall& other)
{
    setSecondPart(other.secondPart ? std::make_unique<WallPart>(*other.secondPart) : nullptr);
    setFooting(other.footing ? std::make_unique<FootingWallPart>(*other.footing) : nullptr);
}

void Wall::copyAttachments(const Wall& other)
{
    openings = wall_object_detail::copiesOf(other.openings);
    attachedObjects = wall_object_detail::copiesOf(other.attachedObjects);
}

void Wall::copyWallAttributes(const Wall& other)
{
    const std::uint32_t flags = settings.wallFlags;
    settings = other.settings;
    settings.wallFlags = flags;
    *mainPart = *other.mainPart;
    copyParts(other);
    RailingObject::operator=(other);
    ModelObject::operator=(other);
    mPlan = other.mPlan;
    clearRoomSections();
    planIndex = other.planIndex;
    roomBelow = {-1, -1};
    copyRailingParts(other);
}

void Wall::copyRailingParts(const Wall& other)
{
    for (short part = 0; part < 3; ++part)
        railingPartHolder(part) = wall_object_detail::copyOf(other.getRailingPartObject(part));
}

std::unique_ptr<lobject>& Wall::railingPartHolder(short part)
{
    return part == 0 ? railingBaluster : part == 1 ? railingPost : railingPostB;
}

lobject* Wall::getRailingPartObject(short part) const
{
    if (!wall_object_detail::isRailingPart(part))
        return nullptr;
    return part == 0 ? railingBaluster.get() : part == 1 ? railingPost.get() : railingPostB.get();
}

void Wall::setRailingPartObject(short part, std::unique_ptr<lobject> object)
{
    if (wall_object_detail::isRailingPart(part))
        railingPartHolder(part) = std::move(object);
}

void Wall::clearRoomSections()
{
    for (auto& sections : roomSections)
        sections.clear();
}

void Wall::releaseVertices()
{
    const std::vector<std::shared_ptr<WallVertex>> left = std::move(vertices);
    vertices.clear();
    for (const auto& vertex : left)
        if (vertex)
            vertex->removeWall(*this);
    endOffsets = {0.0, 0.0};
}

void Wall::addWallVertex(const std::shared_ptr<WallVertex>& vertex)
{
    vertices.push_back(vertex);
    vertex->addWall(*this, false);
}

void Wall::addEndJoint(const location& at)
{
    addWallVertex(std::make_shared<WallVertex>(at));
}

void Wall::leavePlan()
{
    plan* const floor = getFloorPlan();
    if (floor != nullptr && isRegistered())
        floor->getWalls().setAt(planIndex, nullptr);
    planIndex = -1;
}

// ---- Railing

RailingObject* Wall::getDefaultRailingObject() const
{
    plan* const floor = getFloorPlan();
    genPlanInfo* const info = floor != nullptr ? floor->getGenInfo() : nullptr;
    DefaultsOwner* const defaults = info != nullptr ? info->getDefaultsOwner() : nullptr;
    if (defaults == nullptr)
        return nullptr;
    const DefaultObjectType kind = isDeckRailing() ? DefaultObjectType::DeckRailing
                                   : isFence()     ? DefaultObjectType::Fencing
                                                   : DefaultObjectType::Railing;
    return dynamic_cast<Wall*>(defaults->getDefaultObject(kind));
}

// ---- Floor

plan* Wall::getFloorPlan() const
{
    return dynamic_cast<plan*>(getBasePlanPtr());
}

bool Wall::isRegistered() const
{
    plan* const floor = getFloorPlan();
    return floor != nullptr && planIndex >= 0 && floor->getWalls().getAt(planIndex) == this;
}

// ---- Line and joints

double Wall::getLength() const
{
    return baseLine->getPvector().vec.getVectorLength();
}

void Wall::setEndsAndVertices(const location& from, const location& to, plan* floor)
{
    baseLine->setPvector(pvector(from, to));
    const bool hasEndJoint = vertices.size() >= 2;
    if (vertices.empty())
        addEndJoint(from);
    if (!hasEndJoint)
        addEndJoint(to);
    if (floor != nullptr)
        enterFloor(*floor);
    overlappingWalls.clear();
}

void Wall::detachEnds()
{
    addEndJoint(baseLine->getLoc(0));
    addEndJoint(baseLine->getLoc(1));
    endOffsets = {0.0, 0.0};
}

// ---- Parts

WallPart& Wall::getPart(short kind) const
{
    if (kind == 3 && footing)
        return *footing;
    if (kind == 2 && secondPart)
        return *secondPart;
    return *mainPart;
}

void Wall::setSecondPart(std::unique_ptr<WallPart> part)
{
    secondPart = std::move(part);
    if (secondPart)
        secondPart->setOwner(this);
}

void Wall::setFooting(std::unique_ptr<FootingWallPart> part)
{
    footing = std::move(part);
    if (footing)
        footing->setOwner(this);
}

bool Wall::getFootingDrawMode() const
{
    return footing && footing->getFoundationDrawMode();
}

double Wall::getFootingWidth() const
{
    return footing ? footing->getWidth() : kNoFootingWidthInches * sm_in;
}

double Wall::getFootingDepth() const
{
    return footing ? footing->getDepth() : kNoFootingDepthInches * sm_in;
}

double Wall::getThickness() const
{
    return mainPart->getWidth();
}

double Wall::layerLineOffset(const MaterialLayers& type, unsigned line, double width, double offset)
{
    const unsigned last = type.getLineCount() > 0 ? type.getLineCount() - 1 : 0;
    line = std::min(line, last);
    double result = offset + type.getLineOffset(line) - width / 2.0;
    if (line > type.getMainLayer())
        result += width - type.getTotalWidth();
    return result;
}

double Wall::getLayerLineOffset(unsigned line, short partKind) const
{
    const WallPart& part = getPart(partKind);
    return layerLineOffset(part.getMaterialLayers(), line, part.getWidth(), part.getPartOffset());
}

double Wall::getLayerLineOffsetInPlan(const genPlanInfo* info, std::int16_t typeIndex, short side, unsigned count,
                                      double width, double offset)
{
    if (info == nullptr)
        error::MessagingSystem::control().notifyAssert(wall_object_detail::kSourcePath, __LINE__, -1,
                                                       std::string("pln != NULL"));
    const MaterialLayers& type = info != nullptr ? info->getMaterialLayers(static_cast<std::uint16_t>(typeIndex))
                                                 : MaterialLayers::getDefaultMaterialLayers();
    const unsigned mainLayer = type.getMainLayer();
    const unsigned lastLine = type.getLineCount() > 0 ? type.getLineCount() - 1 : 0;
    const unsigned line = side == 0 ? (count >= mainLayer ? 0 : mainLayer - count)
                                    : std::min(mainLayer + count + 1, lastLine);
    return layerLineOffset(type, line, width, offset);
}

// ---- Openings and attached objects

void Wall::deleteOpenings()
{
    wall_object_detail::deleteLastFirst(openings);
}

void Wall::deleteAttachedObjects()
{
    wall_object_detail::deleteLastFirst(attachedObjects);
}

void Wall::refreshOpenings()
{
    for (const auto& opening : openings)
        opening->updateObject(0);
}

// ---- Heights

void Wall::normalizeWallHighs()
{
    using namespace wall_object_detail;
    for (std::size_t i = 0; i < wallHighs.size(); ++i) {
        if (wallHighs[i].getKind() != kSplitKind)
            continue;
        // The split also cuts the entries it meets: it works on a copy, so that the walk keeps its places.
        std::vector<WallHigh> pieces;
        WallHighList others(wallHighs);
        others.splitWallHigh(wallHighs[i], pieces);
        if (pieces.empty() || !clampPieces(pieces, wallHighs))
            continue;
        wallHighs[i] = pieces.front();
        wallHighs.insert(wallHighs.begin() + static_cast<std::ptrdiff_t>(i) + 1, pieces.begin() + 1, pieces.end());
        i += pieces.size() - 1;
    }
    wHorder(wallHighs);
    const double margin = std::max(kEndMarginInches * sm_in, getThickness() / 2.0) + kEndMarginExtra;
    const double length = getLength();
    std::erase_if(wallHighs, [margin, length](const WallHigh& entry) {
        return entry.getKind() == kSplitKind && (entry.getAlong(1) <= margin || entry.getAlong(0) >= length - margin);
    });
}

// ---- Default walls

void Wall::setDeckRailing(bool on)
{
    settings.railing = on || settings.railing;
    settings.wallFlags = on ? settings.wallFlags | kDeckRailingBit : settings.wallFlags & ~kDeckRailingBit;
}

std::unique_ptr<Wall> Wall::makeDefaultWall(genPlanInfo* info, int kind)
{
    using namespace wall_object_detail;
    if (kind < 0 || kind > 5)
        return nullptr;
    auto wall = std::make_unique<Wall>();
    wall->setEndsAndVertices(location(0.0, 0.0), location(kDefaultLengthInches * sm_in, 0.0), nullptr);
    if (info != nullptr)
        wall->mainPart->setWallTypeIndex(defaultWallType(*info, kind));
    const DefaultWallKind& row = kDefaultKinds[kind];
    WallSettings& s = wall->settings;
    if (!row.keepFlags)
        s.wallFlags = row.flags;
    s.optionBit2 = kind != 5;
    s.railing = row.railing;
    s.noRoomDefinition = row.noRoomDefinition;
    s.oneSided = !row.oneSidedCleared;
    s.invisible = kind == 4;
    s.foundationWall = kind == 5;
    wall->setRailingFlags(static_cast<std::uint8_t>((wall->getRailingFlags() | row.railingFlagsOr) & ~row.railingFlagsClear));
    if (kind == 5) {
        auto footing = std::make_unique<FootingWallPart>();
        if (info != nullptr)
            footing->setWallTypeIndex(makeFootingWallType(*info, kDefaultFootingInches * sm_in, true));
        wall->setFooting(std::move(footing));
    }
    return wall;
}
