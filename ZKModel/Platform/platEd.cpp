#include "ZKModel/Platform/platEd.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace plat_ed_detail {

constexpr int kFirstVersionWithoutPadding = 300;
constexpr int kFirstWideVersion = 900;
constexpr int kLastVersionWithoutWallField = 446;
constexpr int kFirstVersionWithWallReference = 1764;
constexpr int kFirstVersionWithDroppedPair = 1211;
constexpr int kFirstVersionWithoutDroppedPair = 1763;
constexpr int kFirstVersionWithHeights = 404;
constexpr int kLastRecordFileVersionWithHeightRecord = 403;
// Walls this close to a break are looked at; a break this close to a wall face's start moves to it (inches).
constexpr double kWallSearchRadius = 12.0;
constexpr double kBreakSnapDistance = 2.0;
constexpr double kParallelTolerance = 0.0001;
// The fewest bytes one stored height entry takes.
constexpr std::size_t kMinimumEntrySize = 21;

// The platform's first edge (its first occupied slot).
const Line* firstEdge(polyLine const& owner)
{
    for (long i = 0; i < owner.numEdges(); ++i)
        if (const Line* const edge = owner.getEdgePtr(i))
            return edge;
    return nullptr;
}

} // namespace plat_ed_detail

platEd::platEd(const platEd& source)
    : utility(source), mHeights(source.mHeights), mEdgeKind(source.mEdgeKind), mEdgeFlags(source.mEdgeFlags),
      mWall(source.mWall), mElevation(source.mElevation), mHeight(source.mHeight), mEdgeCode(source.mEdgeCode)
{
}

platEd::~platEd()
{
    reportIfStillAttached(__FILE__, __LINE__, 314008112);
}

Line* platEd::newPlatEd(short arc)
{
    Line* const edge = arc != 0 ? new cirArc() : new Line();
    edge->setUtilPtr(new platEd());
    return edge;
}

void platEd::assignu(const utility* other)
{
    const auto* source = dynamic_cast<const platEd*>(other);
    if (source == nullptr || source == this)
        return;
    setUtilityValue(source->getUtilityValue());
    mHeights = source->mHeights;
    mEdgeKind = source->mEdgeKind;
    mEdgeFlags = source->mEdgeFlags;
    mWall = source->mWall;
    mElevation = source->mElevation;
    mHeight = source->mHeight;
    mEdgeCode = source->mEdgeCode;
}

void platEd::setManager(managedDocument& document)
{
    for (WallHigh& entry : mHeights)
        entry.setManager(document);
    mWall.setManager(document);
}

void platEd::unManage()
{
    for (WallHigh& entry : mHeights)
        entry.unManage();
    mWall.unManage();
}

double platEd::edgeLength() const
{
    return getLinePtrChecked()->getLineLength();
}

void platEd::clipWallHi(platEd const& source, pvector const& segment)
{
    const Line* const line = getLinePtrChecked();
    const double first = segment.distAlong(0, line->getLoc(0));
    const double last = segment.distAlong(0, line->getLoc(1));
    const double margin = 0.1 * sm_in;
    WallHighList clipped;
    for (WallHigh const& entry : source.mHeights) {
        if (entry.getAlong(1) < first + margin || entry.getAlong(0) > last - margin)
            continue;
        WallHigh copy = entry;
        if (copy.getAlong(0) < first)
            copy.resetEnd(0, first);
        if (copy.getAlong(1) > last)
            copy.resetEnd(1, last);
        clipped.push_back(copy);
    }
    mHeights = clipped;
}

void platEd::vreflect(pvector const&)
{
    const double length = edgeLength();
    for (WallHigh& entry : mHeights) {
        const double start = entry.getAlong(0);
        const double end = entry.getAlong(1);
        const double startHeight = entry.getHeight(0);
        entry.setWallHighAlong(0, length - end);
        entry.setWallHighAlong(1, length - start);
        entry.setWallHighHeight(0, entry.getHeight(1));
        entry.setWallHighHeight(1, startHeight);
    }
    std::reverse(mHeights.begin(), mHeights.end());
}

double platEd::splitThreshold(short end, double tolerance) const
{
    const Line* const line = getLinePtrChecked();
    const polyLine* const owner = line->getPolyLinePtr();
    const Line* const neighbour = line->next(end);
    if (owner == nullptr || neighbour == nullptr)
        return tolerance;
    const Line* const first = plat_ed_detail::firstEdge(*owner);
    const bool counts = end == 0 ? line != first : neighbour == first;
    if (!counts)
        return tolerance;
    const double sine = std::fabs(line->vgetVect(end).sinewith(neighbour->vgetVect(otherEnd(end))));
    return tolerance / std::max(sine, 0.5);
}

void platEd::splitOffEnd(short end, location const& point, Line const& original)
{
    Line* const line = getLinePtrChecked();
    polyLine* const owner = line->getPolyLinePtr();
    if (owner == nullptr)
        return;
    Line* const made = newPlatEd(line->isCurved() ? 1 : 0);
    if (auto* const arc = dynamic_cast<cirArc*>(made))
        arc->setup(original.getPvector(), line->getCenter(), line->isArcDirection() ? 1 : 0);
    else
        made->setPvector(original.getPvector());
    auto* const record = static_cast<platEd*>(made->getUtilPtr());
    record->assignu(this);
    line->extendToLocC(end, point, false);
    made->extendToLocC(otherEnd(end), point, false);
    const long position = end == 0 ? line->getSequence() : line->getSequence() + 1;
    owner->pAddNo(made, position);
    record->clipWallHi(*this, original.getPvector());
}

double platEd::snapBreakToWallFace(platEdPlatform& platform, double x, short side) const
{
    const Line* const line = getLinePtrChecked();
    const int floor = platform.getFloorNumber() - (platform.getPlatformKind() == platEdPlatform::kFloorPlatformKind ? 0 : 1);
    const location at = line->locAlongC(x, 0);
    const std::optional<std::vector<platEdPlatform::WallNear>> found =
        platform.findWallsNear(floor, at, plat_ed_detail::kWallSearchRadius * sm_in);
    if (!found || found->empty())
        return x;
    const vector direction = line->getPvector().vec;
    auto runsAlong = [&direction](WallDLLInterface const& wall) {
        return std::fabs(wall.unitVector(0).sinewith(direction)) < plat_ed_detail::kParallelTolerance;
    };
    const platEdPlatform::WallNear& chosen =
        (found->size() == 2 && !runsAlong(*found->front().wall)) ? (*found)[1] : found->front();
    if (chosen.wall == nullptr || !runsAlong(*chosen.wall))
        return x;
    WallDLLInterface const& wall = *chosen.wall;
    const short face = chosen.distance < wall.getLength() / 2.0 ? otherSide(side) : side;
    const vector right = wall.unitVector(0).unitVectRight();
    const double offset = wall.getLayerSideOffset(face, 0, 0);
    const location faceStart(wall.getLoc(0).pGetx() + right.vGetx() * offset,
                             wall.getLoc(0).pGety() + right.vGety() * offset);
    const double along = line->getPvector().distAlong(0, faceStart);
    return std::fabs(along - x) < plat_ed_detail::kBreakSnapDistance * sm_in ? along : x;
}

void platEd::breakPlatEdge(double x, short side)
{
    Line* const line = getLinePtrChecked();
    polyLine* const owner = line->getPolyLinePtr();
    auto* const platform = dynamic_cast<platEdPlatform*>(owner);
    if (platform == nullptr)
        return;
    const location at = line->locAlongC(snapBreakToWallFace(*platform, x, side), 0);
    const vector normal = side == 0 ? line->getPvector().vec.unitVectLeft() : line->getPvector().vec.unitVectRight();

    Line* const marker = newPlatEd(0);
    marker->setPvector(pvector(at, vector(normal.vGetx(), normal.vGety(), 0.0)));
    marker->setLineMark(Line::kKeepShort, true);
    owner->pAddNo(marker, line->getSequence() + 1);

    Line* const piece = line->makeCopyLine();
    if (dynamic_cast<platEd*>(piece->getUtilPtr()) == nullptr)
        piece->setUtilPtr(new platEd());
    piece->getUtilPtr()->assignu(this);
    owner->pAddNo(piece, marker->getSequence() + 1);
    line->extendToLocC(1, at, false);
    piece->extendToLocC(0, at, false);
}

void platEd::movePlatEdge(location locations[2][2], short side)
{
    Line* const line = getLinePtrChecked();
    const double across = line->distanceToSide(locations[0][otherSide(side)]);
    const double tolerance = std::max(6.1 * sm_in, std::fabs(across) + sm_in);
    const std::unique_ptr<Line> original(line->makeCopyLine());
    for (short end = 0; end < 2; ++end) {
        location& point = locations[end][side];
        double inside = line->distAlongC(end, point);
        if (inside < 0.0) {
            point = line->getLoc(end);
            inside = 0.0;
        }
        if (inside > splitThreshold(end, tolerance))
            splitOffEnd(end, point, *original);
    }
    line->concentric(-across);
    if (auto* const platform = dynamic_cast<platEdPlatform*>(line->getPolyLinePtr()))
        platform->tidyEdges();
    clipWallHi(*this, original->getPvector());
}

baseIOStream& platEd::write(baseIOStream& stream)
{
    utility::write(stream);
    stream << mEdgeKind << mEdgeFlags << mElevation << mHeight << mEdgeCode;
    mWall.write(stream);
    stream << static_cast<std::int32_t>(mHeights.size());
    for (WallHigh const& entry : mHeights)
        entry.write(stream);
    return stream;
}

baseIOStream& platEd::read(baseIOStream& stream)
{
    namespace detail = plat_ed_detail;
    const int version = stream.getVersion();
    utility::read(stream);
    if (version < detail::kFirstVersionWithoutPadding)
        stream.skip(5);
    stream >> mEdgeKind >> mEdgeFlags >> mElevation >> mHeight;
    if (version < detail::kFirstWideVersion) {
        std::int16_t code = 0;
        stream >> code;
        mEdgeCode = code;
    } else {
        stream >> mEdgeCode;
    }
    mWall.clearID();
    if (version > detail::kLastVersionWithoutWallField) {
        if (version < detail::kFirstVersionWithWallReference)
            stream.skip(4);
        else
            mWall.read(stream);
    }
    if (version >= detail::kFirstVersionWithDroppedPair && version < detail::kFirstVersionWithoutDroppedPair)
        stream.skip(8);
    mHeights.clear();
    if (version >= detail::kFirstVersionWithHeights)
        readHeightList(stream, version);
    return stream;
}

void platEd::readHeightList(baseIOStream& stream, int version)
{
    std::int32_t count = 0;
    if (version < plat_ed_detail::kFirstWideVersion) {
        std::uint8_t small = 0;
        stream >> small;
        count = small;
    } else {
        stream >> count;
    }
    stored_count::checkStoredCount(stream, count, plat_ed_detail::kMinimumEntrySize);
    mHeights.resize(static_cast<std::size_t>(count));
    for (WallHigh& entry : mHeights)
        entry.read(stream);
}

void platEd::readRelatedObjects(pictIO& io)
{
    if (io.getVersion() > plat_ed_detail::kLastRecordFileVersionWithHeightRecord)
        return;
    short length = 0;
    const objectHeader* const header = io.readnext(length, false);
    if (header == nullptr)
        return;
    if (header->type != kLegacyHeightRecordType) {
        io.pushBack();
        return;
    }
    legacyReadWallHigh(io, mHeights);
}

// ---- Platform keys

namespace plat_ed_detail {

std::int32_t primaryKey(platData const& key)
{
    if ((key.keyFlags & platData::kSpecialClassA) != 0)
        return static_cast<std::int32_t>(0x80000002U);
    if ((key.keyFlags & platData::kSpecialClassB) != 0)
        return static_cast<std::int32_t>(0x80000003U);
    if ((key.keyFlags & platData::kSpecialClassC) != 0)
        return static_cast<std::int32_t>(0x80000004U);
    if ((key.keyFlags & platData::kReverseElevation) != 0)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(key.elevation) - 0x3FFFFFFF);
    return key.elevation;
}

// -1 when a comes first, 1 when b does, 0 when neither.
int compareKeys(platData const& a, platData const& b)
{
    const std::int32_t ka = primaryKey(a);
    const std::int32_t kb = primaryKey(b);
    if (ka != kb)
        return ka < kb ? -1 : 1;
    if (a.baseElevation != b.baseElevation)
        return a.baseElevation > b.baseElevation ? -1 : 1;
    if (a.levelKey != b.levelKey)
        return a.levelKey < b.levelKey ? -1 : 1;
    if (a.order != b.order)
        return a.order < b.order ? -1 : 1;
    return 0;
}

std::int32_t equalityElevation(platData const& key)
{
    if ((key.keyFlags & platData::kSpecialClassA) != 0)
        return static_cast<std::int32_t>(0x80000002U);
    return key.elevation;
}

} // namespace plat_ed_detail

bool platData::operator==(platData const& other) const
{
    namespace detail = plat_ed_detail;
    return order == other.order && detail::equalityElevation(*this) == detail::equalityElevation(other) &&
           baseElevation == other.baseElevation && levelKey == other.levelKey && keyFlags == other.keyFlags;
}

bool platData::operator<(platData const& other) const
{
    return plat_ed_detail::compareKeys(*this, other) < 0;
}

bool platData::operator>(platData const& other) const
{
    return plat_ed_detail::compareKeys(*this, other) > 0;
}
