// polyLineS2: construction, copying, the answers that depend on the kind, the material slot, the 3-D extent
// and the architectural-block rules.

#include "ZKModel/Polyline/polyLineS2.h"

#include <initializer_list>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/Block/ArchitecturalBlock.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Polyline/spline.h"
#include "ZKModel/Utility/roomLine.h"

namespace polyline_s2_detail {

constexpr const char* kPolyLineSourcePath = "Polyline/PolyLine";

bool isKindOneOf(std::uint8_t kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (kind == k)
            return true;
    return false;
}

// Layers of the kinds that have a default layer of their own.
constexpr std::int32_t kSlabLayer = -49;
constexpr std::int32_t kKind17Layer = 18;

// Edge bits compared when collinear room-area edges are joined.
constexpr std::uint8_t kRoomLineFlag = 0x04;
constexpr std::uint8_t kRoomLineMoreFlag = 0x01;
constexpr std::uint8_t kEdgeOwnFlag = 0x20;
// The against-wall flag of an edge's own flag byte.
constexpr std::uint8_t kAgainstWallMark = 0x08;

struct RoomLineFlags
{
    std::uint8_t flags = 0;
    std::uint8_t moreFlags = 0;
};

RoomLineFlags roomLineFlagsOf(const Line& edge)
{
    const roomLine* room = edge.getRoomLineC();
    if (room == nullptr)
        return {};
    return {static_cast<std::uint8_t>(room->getFlags() & kRoomLineFlag),
            static_cast<std::uint8_t>(room->getMoreFlags() & kRoomLineMoreFlag)};
}

// The next hole of the chain as a special polyline; a hole of another class is reported and ends the walk.
const polyLineS2* nextSpecialHole(const polyLine* element)
{
    const polyLine* next = element->getContained();
    if (next == nullptr)
        return nullptr;
    const auto* hole = dynamic_cast<const polyLineS2*>(next);
    if (hole == nullptr)
        error::assertionFailed(kPolyLineSourcePath, 690, "temp != NULL");
    return hole;
}

} // namespace polyline_s2_detail

// ---- Construction

polyLineS2::polyLineS2()
{
    init();
}

polyLineS2::polyLineS2(const Line& line)
{
    init();
    CADObject::operator=(line);
    pAdd(line.makeCopyLine());
    initialize(1);
    closePoly(false);
}

polyLineS2::polyLineS2(const polyLine& other, bool withHoles) : BaseObject(other), Streamable(other), polyLine(other, false, true)
{
    init();
    closePoly(other.isClosed());
    if (withHoles)
        copyHolesOf(other);
}

polyLineS2::polyLineS2(const polyLineS2& other, bool withHoles, bool withEdges)
    : BaseObject(other), Streamable(other), polyLine(other, false, withEdges), ArchitecturalBlockComponent(),
      MaterialObject(other)
{
    mDefaultFlags = other.mDefaultFlags & kOwnFillFlag;
    if (withHoles)
        copyHolesOf(other);
    init();
    closePoly(other.isClosed());
    copySettingsFrom(other);
    copyHeightAndThicknessFrom(other);
    if (!withEdges)
        setSpline(false);
    else if (other.isSpline() && other.mSplinePtr != nullptr)
        mSplinePtr = new spline(this, *other.mSplinePtr);
}

polyLineS2& polyLineS2::operator=(const polyLineS2& other)
{
    if (this == &other)
        return *this;
    polyLine::operator=(other);
    MaterialObject::operator=(other);
    copySettingsFrom(other);
    if (other.isSpline() && other.mSplinePtr != nullptr)
        installSplineCopyOf(other);
    else
        destroySpline();
    copyHeightAndThicknessFrom(other);
    mDefaultFlags = static_cast<std::uint8_t>((mDefaultFlags & ~kOwnFillFlag) | (other.mDefaultFlags & kOwnFillFlag));
    return *this;
}

polyLineS2::~polyLineS2()
{
    destroySpline();
}

void polyLineS2::init()
{
    mHeightFractions = 0;
    setHeight(0.0);
    setHeightFollowsDefault(false);
    setThickness(0.0);
    setThicknessFollowsDefault(false);
    mPolyFlags = 0;
    mPolyType = kStandardPolyline;
    closePoly(true);
    mMaterial = kDefaultMaterial;
    mIntParam1 = mIntParam2 = mIntParam3 = 0;
    destroySpline();
}

// The flag word, the kind parameters, the material, the kind and the height in fractions.
void polyLineS2::copySettingsFrom(const polyLineS2& other)
{
    mPolyFlags = other.mPolyFlags;
    mIntParam1 = other.mIntParam1;
    mIntParam2 = other.mIntParam2;
    mIntParam3 = other.mIntParam3;
    mMaterial = other.mMaterial;
    mPolyType = other.mPolyType;
    mHeightFractions = other.mHeightFractions;
}

void polyLineS2::copyHeightAndThicknessFrom(const polyLineS2& other)
{
    setHeight(other.getHeight());
    setHeightFollowsDefault(other.getHeightFollowsDefault());
    setThickness(other.getThickness());
    setThicknessFollowsDefault(other.getThicknessFollowsDefault());
}

// The holes of other (when other is no hole), as special polylines linked in the same order.
void polyLineS2::copyHolesOf(const polyLine& other)
{
    if (other.isContained())
        return;
    const auto* special = dynamic_cast<const polyLineS2*>(&other);
    auto nextHole = [special](const polyLine* element) -> const polyLine* {
        return special != nullptr ? polyline_s2_detail::nextSpecialHole(element) : element->getContained();
    };
    polyLine* tail = this;
    for (const polyLine* hole = nextHole(&other); hole != nullptr; hole = nextHole(hole)) {
        polyLineS2* copy = special != nullptr ? new polyLineS2(*static_cast<const polyLineS2*>(hole), true, true)
                                              : new polyLineS2(*hole, true);
        tail->setContained(copy);
        copy->setContainer(*this);
        tail = copy;
    }
}

polyLineS2* polyLineS2::makeCopy() const
{
    return new polyLineS2(*this, true, true);
}

polyLineS2* polyLineS2::makeCopyNoLines() const
{
    return new polyLineS2(*this, false, false);
}

polyLine* polyLineS2::makePlainPolyline() const
{
    if (!isSpline())
        return toPolyLineS();
    auto* copy = makeCopy();
    copy->setPolyType(kStandardPolyline);
    copy->mMaterial = kDefaultMaterial;
    copy->clearUtilityPointers();
    return copy;
}

void polyLineS2::transferInfo(const polyLine* other)
{
    const auto* special = dynamic_cast<const polyLineS2*>(other);
    if (special == nullptr)
        return;
    mHeightFractions = special->mHeightFractions;
    copyHeightAndThicknessFrom(*special);
    copySettingsFrom(*special);
    closePoly(special->isClosed());
    if (mPolyType == kCountertopPolyline)
        mIntParam1 = -1;
    // The spline bit came with the flag word: the spline follows it.
    if (special->isSpline() && special->mSplinePtr != nullptr)
        installSplineCopyOf(*special);
    else if (!special->isSpline())
        destroySpline();
}

void polyLineS2::transferList(polyLine* source)
{
    polyLine::transferList(source);
    const auto* special = dynamic_cast<const polyLineS2*>(source);
    if (special == nullptr || !special->isSpline() || special->mSplinePtr == nullptr)
        return;
    setSpline(true);
    installSplineCopyOf(*special);
}

// ---- Visitors

bool polyLineS2::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || polyLine::accept(guest);
}

bool polyLineS2::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || polyLine::accept(guest);
}

short polyLineS2::getObjectNameIndex() const
{
    switch (mPolyType) {
    case kStandardPolyline: return 6036;
    case kCountertopPolyline: return 6201;
    case kSlabPolyline: return 6203;
    case kSlabWithFootingPolyline: return 6204;
    case kLandingPolyline: return 6205;
    case kFloorPlatformHole: return 6206;
    case kCeilingPlatformHole: return 6207;
    case kRoofPlaneHole: return 6208;
    case kGutterPolyline: return 6209;
    case kFloorSlabHole: return 6210;
    case kShadowPolyline: return 6212;
    case kWallEditorPolyline: return 6214;
    case kWallEnvelopePolyline: return 6215;
    case kRoomAreaPolyline: return 6216;
    case kMaterialsListPolyline: return 6218;
    case kMoldingPolyline: return 6219;
    default: return 6049;
    }
}

// ---- Flags

void polyLineS2::setHeightFollowsDefault(bool follows)
{
    mDefaultFlags = follows ? (mDefaultFlags | kHeightFollowsDefault) : (mDefaultFlags & ~kHeightFollowsDefault);
}

void polyLineS2::setThicknessFollowsDefault(bool follows)
{
    mDefaultFlags =
        follows ? (mDefaultFlags | kThicknessFollowsDefault) : (mDefaultFlags & ~kThicknessFollowsDefault);
}

// ---- Answers by kind

bool polyLineS2::canBreakPoly() const
{
    using polyline_s2_detail::isKindOneOf;
    return !isKindOneOf(mPolyType, {1, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, 18, 21, 23, 24});
}

bool polyLineS2::has3D() const
{
    return mPolyType == kWallEditorPolyline || mPolyType == kMoldingPolyline;
}

bool polyLineS2::canPickCenter() const
{
    using polyline_s2_detail::isKindOneOf;
    if (mPolyType == kRoomAreaPolyline)
        return false;
    if (isKindOneOf(mPolyType, {6, 7, 8, 10, 12, 13, 14, 15, 17, 18}))
        return true;
    return getFillType() != 0;
}

LayerID polyLineS2::getDefaultLayerIndex() const
{
    if (mPolyType == kSlabPolyline || mPolyType == kSlabWithFootingPolyline)
        return LayerID(polyline_s2_detail::kSlabLayer);
    if (mPolyType == kKind17)
        return LayerID(polyline_s2_detail::kKind17Layer);
    return polyLine::getDefaultLayerIndex();
}

long polyLineS2::getHoleIntersectError() const
{
    if (mPolyType == kFloorPlatformHole || mPolyType == kCeilingPlatformHole)
        return kPlatformHoleIntersectError;
    return kRoomAreaHoleIntersectError;
}

bool polyLineS2::shouldFlagContainerForInsideOut() const
{
    return mPolyType != kStandardPolyline && mPolyType != kWallEditorPolyline;
}

bool polyLineS2::shouldCircleOverlapError() const
{
    return polyLine::shouldCircleOverlapError() && mPolyType != kShadowPolyline;
}

bool polyLineS2::okCombineCollinear(const Line& first, const Line& second) const
{
    return mPolyType != kRoomAreaPolyline || okCombineCollinearRoomPolyLine(first, second);
}

bool polyLineS2::okCombineCollinearRoomPolyLine(const Line& first, const Line& second)
{
    using namespace polyline_s2_detail;
    const RoomLineFlags a = roomLineFlagsOf(first);
    const RoomLineFlags b = roomLineFlagsOf(second);
    const bool sameEdgeFlag = first.hasLineMark(kEdgeOwnFlag) == second.hasLineMark(kEdgeOwnFlag);
    return a.flags == b.flags && a.moreFlags == b.moreFlags && sameEdgeFlag;
}

bool polyLineS2::canRecordAlong() const
{
    return isSpline() || mPolyType == kStandardPolyline;
}

bool polyLineS2::canAddToLibrary() const
{
    return mPolyType != kMaterialsListPolyline;
}

void polyLineS2::clearHiddenEdges()
{
    for (Line* edge : occupiedEdges())
        edge->setFlagA(kHiddenCutEdge, false);
}

void polyLineS2::clearAgainstWall()
{
    for (Line* edge : occupiedEdges())
        edge->setLineMark(polyline_s2_detail::kAgainstWallMark, false);
}

// ---- Architectural blocks

bool polyLineS2::blockLendsAppearance(const ArchitecturalBlock* root) const
{
    return root != nullptr && root->partsUseBlockAppearance();
}

LayerID polyLineS2::getRawLayerIndex() const
{
    const ArchitecturalBlock* root = getRootArchitecturalBlock();
    return blockLendsAppearance(root) ? root->getBlockLayerIndex() : CADObject::getRawLayerIndex();
}

void polyLineS2::setRawLayerIndex(LayerID layer)
{
    polyLine::setRawLayerIndex(layer);
    if (hasActiveSpline())
        mSplinePtr->setRawLayerIndex(layer);
}

ArchitecturalBlock* polyLineS2::getContainerRootBlock() const
{
    const auto* container = dynamic_cast<const polyLineS2*>(getContainer());
    return container != nullptr ? container->getRootArchitecturalBlock() : nullptr;
}

bool polyLineS2::canFill() const
{
    return isClosed() && getFillType() != 0 && !blockLendsAppearance(getContainerRootBlock());
}

void polyLineS2::make3DFaces(Build3D&) {}

// ---- Material

std::int16_t polyLineS2::getMaterial(const genPlanInfo* info, unsigned slot, bool useDefault, bool) const
{
    if (mMaterial == kDefaultMaterial && useDefault)
        return getDefaultMaterial(info, slot);
    return static_cast<std::int16_t>(mMaterial);
}

std::int16_t polyLineS2::getDefaultMaterial(const genPlanInfo* info, unsigned) const
{
    const GenPlanInfoDLLInterface* plan = GenPlanInfoDLLInterface::of(info);
    if (plan == nullptr)
        return static_cast<std::int16_t>(kDefaultMaterial);
    return plan->getDefaultMaterial(kDefaultMaterialCategory);
}

void polyLineS2::setMaterial(unsigned, std::int16_t index)
{
    mMaterial = static_cast<std::uint16_t>(index);
}

void polyLineS2::setObjectMaterial(int, std::int16_t index)
{
    setMaterial(0, index);
}

void polyLineS2::getAllMaterials(genPlanInfo* info, std::set<std::int16_t>& materials) const
{
    materials.insert(getMaterial(info, 0, true, false));
}

void polyLineS2::getMaterialNames(std::vector<std::string>& names) const
{
    names.push_back(getObjectName());
}

// ---- 3-D extent

void polyLineS2::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    if (hasActiveSpline())
        mSplinePtr->getBoundingBox(view, box);
    else
        polyLine::getBoundingBox(view, box);
    box.setZmin(getHeight() - getThickness());
    box.setZmax(getHeight());
}

void polyLineS2::move3(const Vector3& offset)
{
    mHeight += offset.getDZ();
    polyLine::move3(offset);
    if (hasActiveSpline())
        mSplinePtr->move3(offset);
}
