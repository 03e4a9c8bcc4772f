#include "source/Platform/PlatformLayer.h"

#include <cmath>
#include <limits>
#include <memory>

#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Shape/LoftedSolid.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Shape/TriangulateShape.h"
#include "source/Platform/Platform.h"
#include "source/Platform/PlatformFloorPlan.h"
#include "source/Shape/ThickenedSlabSolid.h"

namespace platform_layer {

// cos(1 degree): faces closer than this to horizontal are top or bottom faces.
const double kHorizontalCosine = std::cos(M_PI / 180.0);
// Material kinds whose faces get no texture coordinates.
constexpr int kNoTextureKindA = 1;
constexpr int kNoTextureKindB = 7;
// How far, in inches, the room's floor structure and the layer may reach below the top for the room's finish
// to show.
constexpr double kRoomFinishToleranceInches = 1.0 / 20.0;

bool sameOffset(double a, double b)
{
    return std::fabs(a - b) <= std::numeric_limits<double>::epsilon() * std::max(std::fabs(a), std::fabs(b));
}

TopoDS_Compound compoundOf(TopoDS_Shape const& shape)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    builder.Add(compound, shape);
    return compound;
}

// The sequence number of the outline edge nearest to the plan point; -1 when the outline has no edge.
std::int32_t nearestEdgeSequence(polyLine const& outline, location const& p)
{
    std::int32_t best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (Line* edge : outline.getLines()) {
        if (edge == nullptr)
            continue;
        pvector const& segment = edge->getPvector();
        const double length = segment.vec.getVectorLength();
        const double along = std::clamp(segment.distanceAlong(p), 0.0, length);
        const double distance = p.DistToLoc(segment.locAlong(along, 0));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = edge->getSequence();
        }
    }
    return best;
}

location faceCentre(Face const& face)
{
    double x = 0.0;
    double y = 0.0;
    for (Location3 const& v : face.getVertexList()) {
        x += v.getX();
        y += v.getY();
    }
    const double n = std::max<std::size_t>(face.getVertexCount(), 1);
    return location(x / n, y / n);
}

// The room number of a top face of a floor platform: the index of the platform's room in its plan.
std::int32_t roomNumberOf(Platform const& platform)
{
    const RoomDLLInterface* room = platform.getRoom();
    PlatformFloorPlan* plan = platform.getPlatformPlan();
    if (room == nullptr || plan == nullptr)
        return -1;
    for (long i = 0; i < plan->getRoomCount(); ++i)
        if (plan->getRoomAt(i) == room)
            return static_cast<std::int32_t>(i);
    return -1;
}

// The room finish on the top face of a floor: the material of the first layer of the room's floor structure,
// when that structure and the layer's depth below the platform top come to no more than 1/20 inch.
void applyRoomFinish(Face& face, PlatformLayer const& layer, Platform const& owner, std::int32_t roomNumber)
{
    PlatformFloorPlan* plan = owner.getPlatformPlan();
    const RoomDLLInterface* room = plan != nullptr ? plan->getRoomAt(roomNumber) : nullptr;
    const auto* structure = room != nullptr ? dynamic_cast<const Platform*>(room->getFloorStructure()) : nullptr;
    if (structure == nullptr || structure->getFirstLayer() == nullptr)
        return;
    if (structure->getThickness() - layerTopOffset(layer) <= kRoomFinishToleranceInches * sm_in)
        face.setMaterial(structure->getFirstLayer()->getMaterialIndex());
}

void tagFace(Face& face, PlatformLayer const& layer, Platform const& owner, std::int32_t roomNumber)
{
    face.setMaterial(layer.getMaterialIndex());
    face.setOwnerPart(-1);
    face.setOwnerNumber(owner.getSequence());
    face.setComponentLayer(static_cast<std::uint8_t>(layer.getLayerIndex()));
    const FaceEnums::Type code = platformFaceCode(owner.getPlatformKind(), face.getNormal().getDZ());
    face.setFaceType(code);
    if (code == FaceEnums::PlatformFloor) {
        face.setOwnerPart(roomNumber);
        applyRoomFinish(face, layer, owner, roomNumber);
    }
    else if (code == FaceEnums::PlatformRim || code == FaceEnums::CPlatformRim) {
        if (const std::int32_t edge = nearestEdgeSequence(owner, faceCentre(face)); edge >= 0)
            face.setOwnerPart(edge);
    }
}

} // namespace platform_layer

PlatformLayer::PlatformLayer(PlatformLayer const& other) : ObjectLayer(other), owner(other.owner)
{
    setStateFlag(other.getStateFlag());
}

PlatformLayer& PlatformLayer::operator=(PlatformLayer const& other)
{
    if (this == &other)
        return *this;
    setLayerIndex(other.getLayerIndex());
    setThickness(other.ObjectLayer::getThickness());
    setMaterialIndex(other.ObjectLayer::getMaterialIndex());
    setFillObject(other.ObjectLayer::getFillObject());
    setLayerAttribute(other.getLayerAttribute());
    setLayerFlag(other.ObjectLayer::getLayerFlag());
    setStateFlag(other.getStateFlag());
    setSolidBuilt(false);
    owner = other.owner;
    return *this;
}

ModelObject* PlatformLayer::getOwner() const
{
    return owner;
}

PlatformLayer* PlatformLayer::getNextLayer() const
{
    if (owner == nullptr)
        return nullptr;
    auto const& stack = owner->getLayers();
    const std::size_t next = static_cast<std::size_t>(getLayerIndex()) + 1;
    return getLayerIndex() >= 0 && next < stack.size() ? const_cast<PlatformLayer*>(&stack[next]) : nullptr;
}

bool PlatformLayer::isLastLayer() const
{
    return owner != nullptr && static_cast<std::size_t>(getLayerIndex()) + 1 == owner->getLayers().size();
}

double PlatformLayer::getArea(polyLine const* clip) const
{
    if (owner == nullptr)
        return 0.0;
    if (clip == nullptr)
        return std::fabs(owner->getArea());
    std::vector<polyLine> pieces;
    PolyOp::Intersection(PolyOp::ConstList{owner, clip}, pieces);
    double area = 0.0;
    for (polyLine const& piece : pieces)
        area += std::fabs(piece.getArea());
    return area;
}

int PlatformLayer::getMaterialKind() const
{
    return getMaterial().getPatternKind();
}

double layerOffset(PlatformLayer const& layer, bool bottom)
{
    double top = 0.0;
    if (Platform const* owner = layer.getPlatformOwner()) {
        auto const& stack = owner->getLayers();
        for (std::int32_t i = 0; i < layer.getLayerIndex() && i < static_cast<std::int32_t>(stack.size()); ++i)
            top -= stack[static_cast<std::size_t>(i)].getThickness();
    }
    return bottom ? top - layer.getThickness() : top;
}

Surface platformPlaneAt(Platform const& platform, double offset)
{
    return Surface::makePlane(Location3(0.0, 0.0, platform.getElevation() + offset), Vector3(0.0, 0.0, 1.0),
                              Vector3(1.0, 0.0, 0.0));
}

void PlatformLayer::buildSolid() const
{
    if (isSolidBuilt())
        return;
    setShape(TopoDS_Shape());
    setSolidBuilt(true);
    if (owner == nullptr || getMaterialKind() == kNoSolidMaterialKind || owner->hasNoSurface())
        return;
    if (owner->isOnDeckRoom() && getLayerIndex() == 0)
        return;
    try {
        if (owner->getFlag(Platform::slabFoundation) && isLastLayer())
            buildSlabSolid();
        else
            buildLoftSolid();
    } catch (Standard_Failure const&) {
        setShape(TopoDS_Shape());
    }
}

void PlatformLayer::buildLoftSolid() const
{
    const double top = layerTopOffset(*this);
    const double bottom = layerBottomOffset(*this);
    if (platform_layer::sameOffset(top, bottom) || owner->getThickness() <= 0.0)
        return;
    std::unique_ptr<polyLine> topOutline(owner->makeCopy());
    std::unique_ptr<polyLine> bottomOutline(owner->makeCopy());
    Surface topPlane = platformPlaneAt(*owner, top);
    Surface bottomPlane = platformPlaneAt(*owner, bottom);
    LoftedSolid loft(bottomOutline.get(), topOutline.get(), &bottomPlane, &topPlane);
    setShape(platform_layer::compoundOf(loft.getSolid()));
}

// The slab on the ground, thickened at its rim into the footing of the default foundation wall: only on the
// lowest floor (no floor below in the document).
void PlatformLayer::buildSlabSolid() const
{
    PlatformFloorPlan* plan = owner->getPlatformPlan();
    if (plan == nullptr)
        return;
    const int floor = plan->getPlanFloorNumber();
    if (floor > 0 && plan->getFloorPlanAt(floor - 1) != nullptr)
        return;
    const double top = layerTopOffset(*this);
    const double bottom = layerBottomOffset(*this);
    if (platform_layer::sameOffset(top, bottom))
        return;
    const PlatformFloorPlan::Footing footing = plan->getDefaultFooting();
    Surface topPlane = platformPlaneAt(*owner, top);
    Surface bottomPlane = platformPlaneAt(*owner, bottom);
    Surface footingPlane = platformPlaneAt(*owner, bottom - footing.depth);
    ThickenedSlabSolid slab(*owner, footing.width, topPlane, bottomPlane, footingPlane);
    setShape(platform_layer::compoundOf(slab.getShape()));
}

FaceEnums::Type platformFaceCode(int platformKind, double normalZ)
{
    const bool floorKind = platformKind == Platform::kFloorKind;
    if (normalZ > platform_layer::kHorizontalCosine)
        return floorKind ? FaceEnums::PlatformFloor : FaceEnums::CPlatformFloor;
    if (normalZ < -platform_layer::kHorizontalCosine)
        return floorKind ? FaceEnums::PlatformCeiling : FaceEnums::CPlatformCeiling;
    return platformKind == Platform::kTopCeilingKind ? FaceEnums::CPlatformRim : FaceEnums::PlatformRim;
}

void buildLayerFaces(PlatformLayer const& layer, Build3D& builder)
{
    Platform* owner = layer.getPlatformOwner();
    if (owner == nullptr || layer.getMaterialKind() == PlatformLayer::kStructuralMaterialKind)
        return;
    TopoDS_Shape const& solid = layer.getSolid().getShape();
    if (solid.IsNull())
        return;
    std::vector<Face*> faces;
    TriangulateShape(solid, sm_in, polyLine::FacetAngle, builder, faces);
    const std::int32_t roomNumber = platform_layer::roomNumberOf(*owner);
    for (Face* face : faces) {
        face->link(owner);
        platform_layer::tagFace(*face, layer, *owner, roomNumber);
    }
    layerTextureCoordinates(layer, faces);
}

void layerTextureCoordinates(PlatformLayer const& layer, std::vector<Face*> const& faces)
{
    const int kind = layer.getMaterialKind();
    if (kind == platform_layer::kNoTextureKindA || kind == platform_layer::kNoTextureKindB)
        return;
    for (Face* face : faces) {
        const double ySign = face->getNormal().getDZ() < 0.0 ? -1.0 : 1.0;
        std::vector<location> uv;
        for (Location3 const& v : face->getVertexList())
            uv.emplace_back(v.getX(), ySign * v.getY());
        face->setUVCoordinates(uv);
    }
}
