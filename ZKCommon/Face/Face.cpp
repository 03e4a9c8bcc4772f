#include "ZKCommon/Face/Face.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/FaceInterface.h"
#include "ZKCommon/Face/SurfPatUtil.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Layer/LayerObject.h"
#include "ZKCommon/Layer/LayerOwner.h"

namespace face_detail {

// Where the reports of this class come from.
constexpr const char* kSourcePath = "ZKCommon\\Face\\Face";
constexpr long kTooFewPatternCoordinates = 272032048;
constexpr int kTooFewPatternCoordinatesLine = 954;
constexpr long kTooFewTextureCoordinates = 272032047;
constexpr int kTooFewTextureCoordinatesLine = 929;
constexpr int kOwnerWithoutLayerLine = 1313;

// Edges with a bit of their own in the visibility word.
constexpr unsigned kEdgeBits = 32;
// Consecutive texture coordinates closer than this are the same coordinate...
constexpr double kSameTextureCoordinate = 1.1920928955078125e-06;
// ...and vertices whose squared distance exceeds this are distinct.
constexpr double kDistinctVerticesSquared = 1.1920928955078125e-05;
// A texture range not above this cannot be stretched.
constexpr double kSmallestStretchedRange = 2.220446049250313e-16;
// A normal with a smaller z component belongs to a vertical face.
constexpr double kVerticalNormalZ = 0.00001;

// The word with a bit inserted at position: the bits from there upward move up by one (bit 31 drops out).
std::uint32_t insertEdgeBit(std::uint32_t bits, unsigned position, bool value)
{
    if (position >= kEdgeBits)
        return bits;
    const std::uint64_t wide = bits;
    const std::uint64_t below = (std::uint64_t{1} << position) - 1;
    const std::uint64_t result = (wide & below) | ((wide & ~below) << 1) | (std::uint64_t{value} << position);
    return static_cast<std::uint32_t>(result);
}

// The word with the bit at position taken out: the bits above it move down by one and bit 31 becomes 0.
std::uint32_t removeEdgeBit(std::uint32_t bits, unsigned position)
{
    if (position >= kEdgeBits)
        return bits;
    const std::uint64_t wide = bits;
    const std::uint64_t below = (std::uint64_t{1} << position) - 1;
    return static_cast<std::uint32_t>((wide & below) | ((wide >> 1) & ~below));
}

bool isWallType(int type)
{
    return type == FaceEnums::RailSurface || type == FaceEnums::WallSurface || type == FaceEnums::WallSurface2;
}

bool isTypePair(int type1, int type2, FaceEnums::Type first, FaceEnums::Type second)
{
    return (type1 == first && type2 == second) || (type1 == second && type2 == first);
}

void reportTooFewCoordinates(long id, int line)
{
    error::MessagingSystem::control().notifySafely(kSourcePath, line, error::warningTrait, id, std::string());
}

// Rescales one texture component (0 = u, 1 = v) of the first `count` vertices to run from 0 to 1.
void stretchTextureComponent(adjacency_material_information& record, unsigned count, unsigned component)
{
    double lowest = std::numeric_limits<double>::max();
    double highest = -lowest;
    for (unsigned i = 0; i < count; ++i) {
        const double value = record.getTextureCoordinate(2 * i + component);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    const double range = highest - lowest;
    if (!(range > kSmallestStretchedRange))
        return;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned index = 2 * i + component;
        record.setTextureCoordinate((record.getTextureCoordinate(index) - lowest) / range, index);
    }
}

} // namespace face_detail

// ---------------------------------------------------------------------------------------------------------
// Construction, copy and destruction

Face::Face(unsigned n) : vertices(n), deviceVertices(n), adjacentSurfaces(n, -1)
{
}

Face::Face(Face const& other)
    : vertices(other.vertices), owner(other.owner), type(other.type), shadeIndex(other.shadeIndex),
      cutEdge(other.cutEdge), componentLayer(other.componentLayer), deviceStamp(other.deviceStamp),
      invisible(other.invisible), styleFlag1(other.styleFlag1), styleFlag2(other.styleFlag2),
      layerGated(other.layerGated), ownGlassMaterial(other.ownGlassMaterial), styleFlag5(other.styleFlag5),
      materialFromDescription(other.materialFromDescription), derivedCopy(other.derivedCopy),
      splitPiece(other.splitPiece), continuePattern(other.continuePattern), usageFlag3(other.usageFlag3),
      usageFlag4(other.usageFlag4), doubleSided(other.doubleSided), usageFlag6(other.usageFlag6),
      alternatePart(other.alternatePart), glazing(other.glazing), needsObjectBox(other.needsObjectBox),
      hasTextureCoordinates(other.hasTextureCoordinates), textureCoordinatesKept(other.textureCoordinatesKept),
      patternCalculated(other.patternCalculated), patternMirrored(other.patternMirrored),
      hideInViewKind1(other.hideInViewKind1), hideInViewKind2(other.hideInViewKind2),
      textureValid(other.textureValid), smooth(other.smooth), rotateTexture(other.rotateTexture),
      textureDone(other.textureDone), transformDone(other.transformDone), stretchTexture(other.stretchTexture),
      moldingIndex(other.moldingIndex), materialSlot(other.materialSlot), material(other.material),
      surfaceId(other.surfaceId), ownerNumber(other.ownerNumber), ownerPart(other.ownerPart), floor(other.floor),
      visibleEdges(other.visibleEdges), normal(other.normal), deviceNormal(other.deviceNormal),
      deviceMax(other.deviceMax), deviceMin(other.deviceMin), modelMax(other.modelMax), modelMin(other.modelMin),
      deviceVertices(other.deviceVertices), adjacentSurfaces(other.adjacentSurfaces)
{
    copyAdjacencyMaterialInformation(other);
    if (owner != nullptr)
        owner->onFaceLinked(*this);
}

Face& Face::operator=(Face const& other)
{
    if (&other == this)
        return *this;
    copyVerts(other);
    copyProperties(other);
    copyRenderInfoProperties(other);
    copyUsageProperties(other);
    copyssbitsProperties(other);
    deviceStamp = other.deviceStamp;
    visibleEdges = other.visibleEdges;
    surfaceId = other.surfaceId;
    hasTextureCoordinates = other.hasTextureCoordinates;
    textureCoordinatesKept = other.textureCoordinatesKept;
    patternCalculated = other.patternCalculated;
    cutEdge = other.cutEdge;
    smooth = other.smooth;
    rotateTexture = other.rotateTexture;
    textureDone = other.textureDone;
    transformDone = other.transformDone;
    stretchTexture = other.stretchTexture;
    moldingIndex = other.moldingIndex;
    modelMin = other.modelMin;
    modelMax = other.modelMax;
    normal = other.normal;
    copyAdjacencyMaterialInformation(other);
    return *this;
}

Face::~Face()
{
    if (owner != nullptr)
        owner->onFaceUnlinked(*this);
}

void Face::link(FaceInterface* newOwner)
{
    if (newOwner == owner)
        return;
    if (owner != nullptr) {
        FaceInterface* oldOwner = owner;
        owner = nullptr;
        oldOwner->onFaceUnlinked(*this);
    }
    if (newOwner != nullptr) {
        owner = newOwner;
        newOwner->onFaceLinked(*this);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Property groups

void Face::copyUsageProperties(Face const& source)
{
    derivedCopy = source.derivedCopy;
    splitPiece = source.splitPiece;
    continuePattern = source.continuePattern;
    usageFlag3 = source.usageFlag3;
    usageFlag4 = source.usageFlag4;
    doubleSided = source.doubleSided;
    usageFlag6 = source.usageFlag6;
    alternatePart = source.alternatePart;
}

void Face::copyRenderInfoProperties(Face const& source)
{
    needsObjectBox = source.needsObjectBox;
    patternMirrored = source.patternMirrored;
    hideInViewKind1 = source.hideInViewKind1;
    hideInViewKind2 = source.hideInViewKind2;
    textureValid = source.textureValid;
}

void Face::copyssbitsProperties(Face const& source)
{
    invisible = source.invisible;
    styleFlag1 = source.styleFlag1;
    styleFlag2 = source.styleFlag2;
    layerGated = source.layerGated;
    ownGlassMaterial = source.ownGlassMaterial;
    styleFlag5 = source.styleFlag5;
}

void Face::copyProperties(Face const& source)
{
    ownerNumber = source.ownerNumber;
    componentLayer = source.componentLayer;
    type = source.type;
    ownerPart = source.ownerPart;
    material = source.material;
    shadeIndex = source.shadeIndex;
    copyssbitsProperties(source);
    materialFromDescription = source.materialFromDescription;
    floor = source.floor;
    usageFlag3 = source.usageFlag3;
    usageFlag4 = source.usageFlag4;
    doubleSided = source.doubleSided;
    usageFlag6 = source.usageFlag6;
    alternatePart = source.alternatePart;
    glazing = source.glazing;
    hideInViewKind1 = source.hideInViewKind1;
    hideInViewKind2 = source.hideInViewKind2;
    materialSlot = source.materialSlot;
    link(source.owner);
}

void Face::copyAdjacencyMaterialInformation(Face const& source)
{
    if (source.adjacencyMaterialInformation == nullptr) {
        adjacencyMaterialInformation.reset();
        return;
    }
    if (adjacencyMaterialInformation == nullptr)
        adjacencyMaterialInformation = std::make_unique<adjacency_material_information>();
    *adjacencyMaterialInformation = *source.adjacencyMaterialInformation;
}

void Face::clearAdjacencyMaterialInformation()
{
    adjacencyMaterialInformation.reset();
    textureValid = false;
}

// ---------------------------------------------------------------------------------------------------------
// Vertex loop

void Face::addVert(short after, Location3 const& p, std::int32_t adjacent)
{
    addVert(*this, after, p, adjacent);
}

void Face::addVert(Face& face, short after, Location3 const& p, std::int32_t adjacent)
{
    const unsigned count = face.getVertexCount();
    const int splitEdge = std::max<int>(after, 0);
    const unsigned position = splitEdge < static_cast<std::int16_t>(count) ? splitEdge + 1 : splitEdge;
    // An `after` past the loop appends rather than leaving a gap.
    const unsigned insertAt = std::min(position, count);
    const bool visible = face.isEdgeVisible(static_cast<unsigned>(splitEdge));
    face.insertVertex(insertAt, p, adjacent);
    face.visibleEdges = face_detail::insertEdgeBit(face.visibleEdges, insertAt, visible);
    face.interpolateTextureVertex(insertAt, p);
    face.logExtSurface();
}

void Face::addVert(Location3 const& p)
{
    addVert(static_cast<short>(getVertexCount() - 1), p, 0);
}

void Face::removeVertex(unsigned i)
{
    if (i >= getVertexCount()) {
        error::assertionFailed(__FILE__, __LINE__, "i < getVertexCount()");
        return;
    }
    vertices.erase(vertices.begin() + i);
    deviceVertices.erase(deviceVertices.begin() + i);
    adjacentSurfaces.erase(adjacentSurfaces.begin() + i);
    visibleEdges = face_detail::removeEdgeBit(visibleEdges, i);
    clearAdjacencyMaterialInformation();
    logExtSurface();
}

void Face::clearVerts()
{
    while (getVertexCount() > 0)
        removeVertex(getVertexCount() - 1);
}

void Face::copyVerts(Face const& source)
{
    if (&source == this)
        return;
    vertices.clear();
    deviceVertices.clear();
    adjacentSurfaces.clear();
    clearAdjacencyMaterialInformation();
    // Appending vertex i at position i splits edge i, which hands its visibility on to the new edge.
    for (unsigned i = 0; i < source.getVertexCount(); ++i) {
        const bool visible = isEdgeVisible(i);
        insertVertex(i, source.vertices[i], source.adjacentSurfaces[i]);
        visibleEdges = face_detail::insertEdgeBit(visibleEdges, i, visible);
    }
    logExtSurface();
}

void Face::reverseSurface()
{
    std::reverse(vertices.begin(), vertices.end());
    std::reverse(deviceVertices.begin(), deviceVertices.end());
    reverseEdgeData();
    patternCalculated = false;
    hasTextureCoordinates = false;
    textureCoordinatesKept = false;
    clearAdjacencyMaterialInformation();
    logExtSurface();
}

void Face::revSurface(vector3f const& offset)
{
    reverseSurface();
    for (Location3& vertex : vertices)
        vertex += offset;
    logExtSurface();
}

void Face::logExtSurface()
{
    const double largest = std::numeric_limits<double>::max();
    modelMin = Location3(largest, largest, largest);
    modelMax = Location3(-largest, -largest, -largest);
    double nx = 0.0;
    double ny = 0.0;
    double nz = 0.0;
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Location3& a = vertices[i];
        const Location3& b = vertices[(i + 1) % count];
        const Location3 scaled(8.0 * a.getX(), 8.0 * a.getY(), 8.0 * a.getZ());
        modelMin.boundingRectangleSub(scaled);
        modelMax.boundingRectangleAdd(scaled);
        nx += (a.getZ() + b.getZ()) * (b.getY() - a.getY());
        ny += (a.getX() + b.getX()) * (b.getZ() - a.getZ());
        nz += (a.getY() + b.getY()) * (b.getX() - a.getX());
    }
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    normal = length > 0.0 ? vector3f(nx / length, ny / length, nz / length, 1.0) : vector3f(0.0, 0.0, 0.0, 0.0);
}

void Face::getBoundingBox(BoundingBox& box) const
{
    for (Location3 const& vertex : vertices)
        box.include(vertex);
}

bool Face::isEdgeVisible(unsigned edge) const
{
    if (edge < face_detail::kEdgeBits)
        return (visibleEdges >> edge & 1u) != 0;
    return type != FaceEnums::PlatformFloor;
}

void Face::insertVertex(unsigned position, Location3 const& p, std::int32_t adjacent)
{
    deviceVertices.insert(deviceVertices.begin() + position, Location3());
    vertices.insert(vertices.begin() + position, p);
    adjacentSurfaces.insert(adjacentSurfaces.begin() + position, adjacent);
}

// The texture record gets a vertex between the new vertex's neighbours, placed as far along as the new vertex
// lies along the line between them.
void Face::interpolateTextureVertex(unsigned position, Location3 const& p)
{
    if (adjacencyMaterialInformation == nullptr)
        return;
    const int recordCount = adjacencyMaterialInformation->getCount();
    const int inserted = static_cast<int>(position);
    const int previous = inserted != 0 ? inserted - 1 : recordCount;
    const int next = inserted == recordCount ? 0 : inserted + 1;
    const int count = static_cast<int>(getVertexCount());
    if (previous < 0 || previous >= count || next < 0 || next >= count)
        return;
    const double distance = pvector3f(vertices[previous], vertices[next]).distAlong3Const(p, 0);
    adjacencyMaterialInformation->addInterpolatedVertex(previous, inserted == recordCount ? 0 : inserted, distance);
}

// After the loop is reversed, the edge between the new vertices i and i + 1 is the old edge n - 2 - i (mod n).
void Face::reverseEdgeData()
{
    const unsigned count = getVertexCount();
    std::vector<std::int32_t> adjacency(count);
    std::uint32_t bits = count < face_detail::kEdgeBits ? visibleEdges & ~((1u << count) - 1u) : 0u;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned oldEdge = (2 * count - 2 - i) % count;
        adjacency[i] = adjacentSurfaces[oldEdge];
        if (i < face_detail::kEdgeBits && isEdgeVisible(oldEdge))
            bits |= 1u << i;
    }
    adjacentSurfaces = std::move(adjacency);
    visibleEdges = bits;
}

// ---------------------------------------------------------------------------------------------------------
// Type and usage

std::string Face::getType() const
{
    return std::string("Face (") + FaceEnums::getTypeName(type) + ")";
}

bool Face::isDoubleSurface() const
{
    return doubleSided || glazing || type == FaceEnums::Tree || type == FaceEnums::BillboardNoRotate || layerGated;
}

bool Face::isMoldingSurface() const
{
    switch (type) {
    case FaceEnums::CabinetMolding:
    case FaceEnums::MoldingSurface:
    case FaceEnums::Gutter:
        return true;
    case FaceEnums::TrimSurface:
    case FaceEnums::ExteriorTrim:
    case FaceEnums::RoomTrim:
        return componentLayer != 255;
    default:
        return false;
    }
}

bool Face::isWindowTreatmentSurfaceType(FaceEnums::Type type)
{
    return type == FaceEnums::WindowCurtain || type == FaceEnums::WindowBlind || type == FaceEnums::WindowCapital ||
           type == FaceEnums::WindowExtSill;
}

bool Face::getSurfaceMergeTypeHelper(int type1, int type2, vector3f const& normal1, vector3f const& normal2)
{
    using face_detail::isTypePair;
    if (isTypePair(type1, type2, FaceEnums::CabinetBox, FaceEnums::ToeArea) ||
        isTypePair(type1, type2, FaceEnums::CabinetCounter, FaceEnums::CustomCounter) ||
        isTypePair(type1, type2, FaceEnums::PlatformRim, FaceEnums::FootingTop) ||
        isTypePair(type1, type2, FaceEnums::PlatformCeiling, FaceEnums::CPlatformCeiling))
        return true;
    const bool firstIsWall = face_detail::isWallType(type1);
    const bool secondIsWall = face_detail::isWallType(type2);
    if (firstIsWall && secondIsWall)
        return true;
    if (!firstIsWall && !secondIsWall)
        return false;
    const int otherType = firstIsWall ? type2 : type1;
    const vector3f& otherNormal = firstIsWall ? normal2 : normal1;
    if (otherType == FaceEnums::CADSurface || otherType == FaceEnums::SoffitSurface)
        return true;
    if (otherType == FaceEnums::PlatformRim || otherType == FaceEnums::CPlatformCeiling)
        return std::fabs(otherNormal.unitVector().getDZ()) < face_detail::kVerticalNormalZ;
    return false;
}

bool Face::isSameOriginalFace(Face const& other) const
{
    if (!splitPiece && !other.splitPiece)
        return false;
    if (floor != other.floor)
        return false;
    if (splitPiece && other.splitPiece)
        return ownerNumber == other.ownerNumber;
    if (splitPiece)
        return ownerNumber == other.surfaceId;
    return surfaceId == other.ownerNumber;
}

Face* Face::getAdjacentSurface(std::int32_t edge, std::vector<Face*> const& faces, std::int32_t& otherEdge) const
{
    otherEdge = -1;
    if (edge < 0 || static_cast<unsigned>(edge) >= getVertexCount())
        return nullptr;
    const std::int32_t index = adjacentSurfaces[edge];
    if (index < 0 || static_cast<std::size_t>(index) >= faces.size() || faces[index] == nullptr)
        return nullptr;
    Face* adjacent = faces[index];
    const std::vector<std::int32_t>& backLinks = adjacent->adjacentSurfaces;
    const auto found = std::find(backLinks.begin(), backLinks.end(), surfaceId);
    if (found != backLinks.end())
        otherEdge = static_cast<std::int32_t>(found - backLinks.begin());
    return adjacent;
}

bool Face::showSurfaceLayer(LayerOwner const& layers) const
{
    if (owner == nullptr)
        return true;
    const LayerObject* layerObject = dynamic_cast<const LayerObject*>(owner);
    if (layerObject == nullptr) {
        error::assertionFailed(face_detail::kSourcePath, face_detail::kOwnerWithoutLayerLine, "layerObject != NULL");
        return true;
    }
    return layers.isLayerDisplayed(layerObject->getLayerIndex());
}

// ---------------------------------------------------------------------------------------------------------
// Texture and pattern coordinates

void Face::setUVCoordinates(std::vector<location> const& uv)
{
    setPatternCoordinates(uv);
    setTextureCoordinates(uv);
    validateMeaningfulUVCoordinates();
}

void Face::setUVCoordinates(pvector3f const& frame)
{
    const pvector3f across(frame.getlocation(), frame.getvector().crossProd(normal));
    std::vector<location> uv;
    uv.reserve(vertices.size());
    for (Location3 const& vertex : vertices)
        uv.emplace_back(across.distAlong3Const(vertex, 0), frame.distAlong3Const(vertex, 0));
    setPatternCoordinates(uv);
    setTextureCoordinates(uv);
    if (adjacencyMaterialInformation != nullptr)
        adjacencyMaterialInformation->setTextureFrameFlag(true);
}

void Face::validateMeaningfulUVCoordinates()
{
    if (adjacencyMaterialInformation == nullptr || adjacencyMaterialInformation->getCount() < 2)
        return;
    const unsigned count = textureVertexCount();
    for (unsigned i = 1; i < count; ++i) {
        const tPoint<double> previous = adjacencyMaterialInformation->getTextureCoordinatePair(i - 1);
        const tPoint<double> current = adjacencyMaterialInformation->getTextureCoordinatePair(i);
        const double change = std::max(std::fabs(current.x - previous.x), std::fabs(current.y - previous.y));
        if (change < face_detail::kSameTextureCoordinate &&
            vertices[i].distSquare(vertices[i - 1]) > face_detail::kDistinctVerticesSquared) {
            textureValid = false;
            textureCoordinatesKept = false;
            hasTextureCoordinates = false;
            return;
        }
    }
}

void Face::stretchTextureToFit(bool inU, bool inV)
{
    if (adjacencyMaterialInformation == nullptr)
        return;
    const unsigned count = textureVertexCount();
    if (inU)
        face_detail::stretchTextureComponent(*adjacencyMaterialInformation, count, 0);
    if (inV)
        face_detail::stretchTextureComponent(*adjacencyMaterialInformation, count, 1);
}

// The record, made when missing, with room for every vertex of the loop.
adjacency_material_information& Face::ensureAdjacencyMaterialInformation()
{
    const int count = static_cast<int>(getVertexCount());
    if (adjacencyMaterialInformation == nullptr)
        adjacencyMaterialInformation = std::make_unique<adjacency_material_information>(count);
    else if (adjacencyMaterialInformation->getCount() < count)
        adjacencyMaterialInformation->setCount(count);
    return *adjacencyMaterialInformation;
}

// The vertices that have texture coordinates in the record.
unsigned Face::textureVertexCount() const
{
    if (adjacencyMaterialInformation == nullptr || !adjacencyMaterialInformation->hasCoordinateArrays())
        return 0;
    return std::min(getVertexCount(), static_cast<unsigned>(adjacencyMaterialInformation->getCount()));
}

void Face::setPatternCoordinates(std::vector<location> const& uv)
{
    const std::size_t count = std::min<std::size_t>(getVertexCount(), uv.size());
    if (count == 0)
        return;
    if (count < getVertexCount()) {
        face_detail::reportTooFewCoordinates(face_detail::kTooFewPatternCoordinates,
                                             face_detail::kTooFewPatternCoordinatesLine);
        return;
    }
    adjacency_material_information& record = ensureAdjacencyMaterialInformation();
    for (unsigned i = 0; i < count; ++i)
        record.setPatternCoordinate(i, {uv[i].pGetx(), uv[i].pGety()});
    std::int16_t axis1 = record.getPatternAxis1();
    std::int16_t axis2 = record.getPatternAxis2();
    std::int16_t useTransform = record.getTransformFlag();
    transform3 patternTransform = record.getPat_trans();
    initSurfaceBox(*this, axis1, axis2, &patternTransform, useTransform);
    record.setPatternAxes(axis1, axis2);
    record.setPat_trans(patternTransform);
    record.setTransformFlag(useTransform);
    textureValid = true;
    patternCalculated = true;
}

void Face::setTextureCoordinates(std::vector<location> const& uv)
{
    const std::size_t count = std::min<std::size_t>(getVertexCount(), uv.size());
    if (count == 0)
        return;
    if (count < getVertexCount()) {
        face_detail::reportTooFewCoordinates(face_detail::kTooFewTextureCoordinates,
                                             face_detail::kTooFewTextureCoordinatesLine);
        return;
    }
    adjacency_material_information& record = ensureAdjacencyMaterialInformation();
    for (unsigned i = 0; i < count; ++i) {
        record.setTextureCoordinate(uv[i].pGetx(), 2 * i);
        record.setTextureCoordinate(uv[i].pGety(), 2 * i + 1);
    }
    textureValid = true;
    hasTextureCoordinates = true;
}
