#include "ZKModel/3D/TextureUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Face/textureTransform.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/OpenGL/OpenGLCoord.h"

namespace texture_util_detail {

constexpr double kSamePointTolerance = 0.0001;
constexpr double kStackedTolerance = 0.001;
constexpr double kSmallestRange = 1.1920929e-7;
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// The material's texture angle (degrees) and offsets; all 0 without a material.
struct MaterialPlacement
{
    double angle = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
};

MaterialPlacement placementOf(const matDesc* material)
{
    if (material == nullptr)
        return {};
    return {static_cast<double>(material->getTexureAngleDeg()), material->getTextureOffsetX(),
            material->getTextureOffsetY()};
}

double effectiveSize(double size) { return size < TextureUtil::kSmallestSize ? TextureUtil::kSizeInstead : size; }

tPoint<double> effectiveSize(const tPoint<double>& size)
{
    return tPoint<double>{effectiveSize(size.x), effectiveSize(size.y)};
}

void writeCoords(const textureTransform& transform, const Face& face, openglCoord* coords)
{
    for (unsigned i = 0; i < face.getVertexCount(); ++i) {
        const tPoint<double> uv = transform.get_uv(static_cast<int>(i));
        coords[i].setTextCoord(static_cast<float>(uv.x), static_cast<float>(uv.y));
    }
}

// The stored pairs become the transform's coordinates scaled back to model lengths.
void storeScaledCoordinates(const textureTransform& transform, Face& face, const tPoint<double>& size)
{
    adjacency_material_information& record = face.ensureAdjacencyMaterialInformation();
    record.setCount(static_cast<int>(face.getVertexCount()));
    for (unsigned i = 0; i < face.getVertexCount(); ++i) {
        const tPoint<double> uv = transform.get_uv(static_cast<int>(i));
        record.setTextureCoordinatePair(i, tPoint<double>{size.x * uv.x, size.y * uv.y});
    }
}

tPoint<double> storedPair(const Face& face, unsigned vertex)
{
    return face.getAdjacencyMaterialInformation()->getTextureCoordinatePair(vertex);
}

// Shifts the stored pairs by minus the material's offsets and turns them by minus its angle, once per face.
void applyMaterialTransform(const TextureDocument& document, Face& face)
{
    const matDesc* material = document.getFaceMaterialDescription(face);
    adjacency_material_information* record = face.getAdjacencyMaterialInformation();
    if (face.getTransformDone() || material == nullptr || record == nullptr)
        return;
    const MaterialPlacement placement = placementOf(material);
    const double turn = -placement.angle * kDegreesToRadians;
    const unsigned count = std::min<unsigned>(face.getVertexCount(), static_cast<unsigned>(record->getCount()));
    for (unsigned i = 0; i < count; ++i) {
        const tPoint<double> uv = record->getTextureCoordinatePair(i);
        const double u = uv.x - placement.offsetX;
        const double v = uv.y - placement.offsetY;
        record->setTextureCoordinatePair(
            i, tPoint<double>{u * std::cos(turn) - v * std::sin(turn), u * std::sin(turn) + v * std::cos(turn)});
    }
    face.setTransformDone(true);
}

bool samePoint(const Location3& a, const Location3& b)
{
    for (unsigned k = 0; k < 3; ++k)
        if (std::fabs(static_cast<float>(a[k]) - static_cast<float>(b[k])) > static_cast<float>(kSamePointTolerance))
            return false;
    return true;
}

std::pair<double, double> heightRange(const Face& face)
{
    double low = std::numeric_limits<double>::max();
    double high = -low;
    for (const Location3& p : face.getVertexList()) {
        low = std::min(low, p.getZ());
        high = std::max(high, p.getZ());
    }
    return {low, high};
}

// Whether the top of one face meets the bottom of the other.
bool areStacked(const Face& a, const Face& b)
{
    const auto [lowA, highA] = heightRange(a);
    const auto [lowB, highB] = heightRange(b);
    return std::fabs(highA - lowB) <= kStackedTolerance || std::fabs(lowA - highB) <= kStackedTolerance;
}

tPoint<double> scaledUV(const textureTransform& transform, const Location3& p, const tPoint<double>& size)
{
    const tPoint<double> uv = transform.get_uv(p.getX(), p.getY(), p.getZ());
    return tPoint<double>{size.x * uv.x, size.y * uv.y};
}

// The shift that carries the neighbour's coordinates onto the previous face's; none when they share no point.
std::optional<tPoint<double>> findShift(const Face& previous, Face& face, const textureTransform& faceTransform,
                                        const tPoint<double>& offset, const tPoint<double>& size,
                                        const MaterialPlacement& placement)
{
    for (unsigned i = 0; i < previous.getVertexCount(); ++i)
        for (unsigned j = 0; j < face.getVertexCount(); ++j)
            if (samePoint(previous.getVertex(i), face.getVertex(j))) {
                const tPoint<double> a = storedPair(previous, i);
                const tPoint<double> b = storedPair(face, j);
                return tPoint<double>{a.x - b.x, a.y - b.y};
            }
    if (!areStacked(previous, face))
        return std::nullopt;
    textureTransform previousTransform;
    previousTransform.setup_transform(const_cast<Face*>(&previous), 0.0, placement.offsetX, placement.offsetY);
    previousTransform.setup_limits(size.x, size.y);
    for (unsigned i = 0; i < previous.getVertexCount(); ++i)
        for (unsigned j = 0; j < face.getVertexCount(); ++j)
            if (previous.getVertex(i).distanceXY(face.getVertex(j)) <= kStackedTolerance) {
                const tPoint<double> a = scaledUV(previousTransform, previous.getVertex(i), size);
                const tPoint<double> b = scaledUV(faceTransform, face.getVertex(j), size);
                return tPoint<double>{a.x + offset.x - b.x, a.y + offset.y - b.y};
            }
    return std::nullopt;
}

class Propagation
{
public:
    Propagation(const std::vector<Face*>& faces, const TextureDocument& document, const tPoint<double>& size)
        : mFaces(faces), mDocument(document), mSize(size)
    {
    }

    void reachNeighbours(Face& from, const tPoint<double>& offset, int depth)
    {
        for (unsigned edge = 0; edge < from.getVertexCount(); ++edge) {
            Face* next = TextureUtil::getAdjacentSurf(&from, static_cast<long>(edge), mFaces);
            if (next != nullptr && !next->getTextureDone())
                reach(*next, from, offset, depth);
        }
    }

private:
    void reach(Face& face, const Face& previous, const tPoint<double>& offset, int depth)
    {
        if (face.getTextureDone()) {
            applyMaterialTransform(mDocument, face);
            return;
        }
        if (face.getMaterial() != previous.getMaterial() || face.getRotateTexture() != previous.getRotateTexture())
            return;
        if (previous.getAdjacencyMaterialInformation() == nullptr)
            return;
        const MaterialPlacement placement = placementOf(mDocument.getFaceMaterialDescription(face));
        const tPoint<double> size = effectiveSize(mSize);
        textureTransform transform;
        transform.setup_transform(&face, placement.angle, placement.offsetX, placement.offsetY);
        transform.setup_limits(size.x, size.y);
        storeScaledCoordinates(transform, face, size);
        const std::optional<tPoint<double>> shift = findShift(previous, face, transform, offset, size, placement);
        if (!shift)
            return;
        adjacency_material_information& record = *face.getAdjacencyMaterialInformation();
        for (unsigned i = 0; i < face.getVertexCount(); ++i) {
            const tPoint<double> uv = record.getTextureCoordinatePair(i);
            record.setTextureCoordinatePair(i, tPoint<double>{uv.x + shift->x, uv.y + shift->y});
        }
        face.setTextureDone(true);
        face.setTransformDone(true);
        if (face.getSmooth() && depth < TextureUtil::kMaximumDepth)
            reachNeighbours(face, *shift, depth + 1);
    }

    const std::vector<Face*>& mFaces;
    const TextureDocument& mDocument;
    const tPoint<double> mSize;
};

// The faces reachable across smooth edges with the same material, rotation and texture-done mark.
std::vector<Face*> smoothRegion(Face& start, const std::vector<Face*>& faces)
{
    std::vector<Face*> region{&start};
    for (std::size_t next = 0; next < region.size(); ++next) {
        Face& face = *region[next];
        for (unsigned edge = 0; edge < face.getVertexCount(); ++edge) {
            Face* neighbour = TextureUtil::getAdjacentSurf(&face, static_cast<long>(edge), faces);
            if (neighbour == nullptr || neighbour->getMaterial() != face.getMaterial() ||
                neighbour->getRotateTexture() != face.getRotateTexture() || !neighbour->getTextureDone())
                continue;
            if (std::find(region.begin(), region.end(), neighbour) == region.end())
                region.push_back(neighbour);
        }
    }
    return region;
}

// Maps one coordinate (0 = u, 1 = v) of the region onto 0 to 1.
void rescaleAxis(const std::vector<Face*>& region, unsigned axis)
{
    const auto component = [axis](const tPoint<double>& uv) { return axis == 0 ? uv.x : uv.y; };
    double low = std::numeric_limits<double>::max();
    double high = -low;
    for (const Face* face : region)
        for (unsigned i = 0; i < face->getVertexCount(); ++i) {
            low = std::min(low, component(storedPair(*face, i)));
            high = std::max(high, component(storedPair(*face, i)));
        }
    if (high - low <= kSmallestRange)
        return;
    for (Face* face : region)
        for (unsigned i = 0; i < face->getVertexCount(); ++i) {
            tPoint<double> uv = storedPair(*face, i);
            (axis == 0 ? uv.x : uv.y) = (component(uv) - low) / (high - low);
            face->getAdjacencyMaterialInformation()->setTextureCoordinatePair(i, uv);
        }
}

bool rescaleRegion(Face& start, const std::vector<Face*>& faces, bool rescaleU, bool rescaleV)
{
    const std::vector<Face*> region = smoothRegion(start, faces);
    for (const Face* face : region) {
        const adjacency_material_information* record = face->getAdjacencyMaterialInformation();
        if (record == nullptr || record->getCount() < static_cast<int>(face->getVertexCount()))
            return false;
    }
    if (rescaleU)
        rescaleAxis(region, 0);
    if (rescaleV)
        rescaleAxis(region, 1);
    return true;
}

long indexOf(const Face* face, const std::vector<Face*>& faces)
{
    const auto found = std::find(faces.begin(), faces.end(), face);
    return found == faces.end() ? -1 : static_cast<long>(found - faces.begin());
}

// The edge of face whose neighbour is the previous face; -1 when none.
long edgeBackTo(const Face& face, const Face& previous, const std::vector<Face*>& faces)
{
    const long previousIndex = indexOf(&previous, faces);
    const std::vector<std::int32_t>& adjacent = face.getAdjacentSurfaces();
    for (std::size_t edge = 0; edge < adjacent.size(); ++edge)
        if (previousIndex >= 0 && adjacent[edge] == previousIndex)
            return static_cast<long>(edge);
    return -1;
}

Vector3 normalOf(const Face& face, bool flip)
{
    const vector3f unit = face.getNormal().unitVector();
    const Vector3 n(unit.getDX(), unit.getDY(), unit.getDZ());
    return flip ? -n : n;
}

// Walks round the vertex from the face across `firstEdge`, turning by `step` edges in each reached face;
// false when more than the limit would be gathered.
bool walkRound(const Face& start, long firstEdge, int step, const Face* stopAt, const std::vector<Face*>& faces,
               std::vector<const Face*>& gathered)
{
    if (firstEdge < 0)
        return true;
    const Face* previous = &start;
    const Face* current = TextureUtil::getAdjacentSurf(&start, firstEdge, faces);
    int count = 0;
    while (current != nullptr && current != &start && current != stopAt && current->getSmooth()) {
        if (++count > TextureUtil::kMaximumNormalFaces)
            return false;
        gathered.push_back(current);
        const long back = edgeBackTo(*current, *previous, faces);
        if (back < 0)
            break;
        const long n = static_cast<long>(current->getVertexCount());
        const long next = ((back + step) % n + n) % n;
        previous = current;
        current = TextureUtil::getAdjacentSurf(current, next, faces);
    }
    return true;
}

xyzCoord toCoord(const Vector3& v) { return xyzCoord(static_cast<float>(v.getDX()), static_cast<float>(v.getDY()), static_cast<float>(v.getDZ())); }

void setAllTextCoords(std::vector<openglCoord>& coords, float u, float v)
{
    for (openglCoord& coord : coords)
        coord.setTextCoord(u, v);
}

void takeCalculatedCoordinates(Face& face, const matDesc* material, const TextureDocument& document,
                               std::vector<openglCoord>& coords)
{
    const adjacency_material_information* record = face.getAdjacencyMaterialInformation();
    if (record == nullptr) {
        setAllTextCoords(coords, 0.0f, 0.0f);
        return;
    }
    const double xScale = material != nullptr ? document.getTextureXScale(*material) : 0.0;
    const double yScale = material != nullptr ? document.getTextureYScale(*material) : 0.0;
    const double angle = material != nullptr ? material->getTexureAngleDeg() * kDegreesToRadians : 0.0;
    const bool stretch = face.getStretchTexture() && (xScale == 0.0 || yScale == 0.0);
    std::vector<double> saved;
    if (stretch) {
        record->saveTextureCoordinates(static_cast<int>(face.getVertexCount()), saved);
        face.stretchTextureToFit(xScale == 0.0, yScale == 0.0);
    }
    for (unsigned i = 0; i < coords.size(); ++i) {
        double u = 0.0;
        double v = 0.0;
        face.getAdjacencyMaterialInformation()->getCalculatedTextureCoordinates(static_cast<int>(i), xScale, yScale,
                                                                                angle, u, v);
        coords[i].setTextCoord(static_cast<float>(u), static_cast<float>(v));
    }
    if (stretch)
        face.getAdjacencyMaterialInformation()->restoreTextureCoordinates(saved);
}

bool hasImage(const matDesc& material)
{
    return !material.getTextureNameConst().empty() || !material.getBumpName().empty();
}

} // namespace texture_util_detail

void TextureUtil::textureMapWoodBeam(std::vector<Face*>& faces, const pvector3f* grain, const TextureDocument* document)
{
    if (document != nullptr && document->isWoodGrainMappingOff())
        return;
    std::optional<pvector3f> direction;
    if (grain != nullptr)
        direction = *grain;
    double longest = -1.0;
    for (const Face* face : faces) {
        if (grain != nullptr || face == nullptr || face->getVertexCount() <= 2)
            continue;
        for (unsigned edge = 0; edge < 2; ++edge) {
            const pvector3f line(face->getVertex(edge), face->getVertex(edge + 1));
            const double length = face->getVertex(edge).distanceTo(face->getVertex(edge + 1));
            if (length > longest) {
                longest = length;
                direction = line;
            }
        }
    }
    for (Face* face : faces) {
        if (face == nullptr)
            continue;
        face->setRotateTexture(false);
        if (direction && face->isParallel(*direction)) {
            face->setUVCoordinates(*direction);
        } else if (face->getVertexCount() > 2) {
            const double first = face->getVertex(0).distanceTo(face->getVertex(1));
            const double second = face->getVertex(1).distanceTo(face->getVertex(2));
            const unsigned shorter = second <= first ? 1 : 0;
            face->setUVCoordinates(pvector3f(face->getVertex(shorter), face->getVertex(shorter + 1)));
        }
    }
}

bool TextureUtil::static_set_default_texture_coords_for_surf(const TextureDocument& document, Face& face,
                                                             openglCoord* coords)
{
    using namespace texture_util_detail;
    if (coords == nullptr)
        return true;
    const MaterialPlacement placement = placementOf(document.getFaceMaterialDescription(face));
    textureTransform transform;
    transform.setup_transform(&face, placement.angle, placement.offsetX, placement.offsetY);
    writeCoords(transform, face, coords);
    return true;
}

bool TextureUtil::static_set_texture_coords_for_surf(const std::vector<Face*>& faces, const TextureDocument& document,
                                                     Face& face, openglCoord* coords, const tPoint<double>& size,
                                                     bool /*rotated*/)
{
    using namespace texture_util_detail;
    if (face.getTextureDone()) {
        applyMaterialTransform(document, face);
        return true;
    }
    const MaterialPlacement placement = placementOf(document.getFaceMaterialDescription(face));
    textureTransform transform;
    transform.setup_transform(&face, placement.angle, placement.offsetX, placement.offsetY);
    const bool rescaleU = face.getSmooth() && size.x < kSmallestSize;
    const bool rescaleV = face.getSmooth() && size.y < kSmallestSize;
    const tPoint<double> limits = face.getSmooth() ? effectiveSize(size) : size;
    transform.setup_limits(limits.x, limits.y);
    if (coords != nullptr)
        writeCoords(transform, face, coords);
    if (!face.getSmooth())
        return true;
    storeScaledCoordinates(transform, face, limits);
    face.setTextureDone(true);
    face.setTransformDone(true);
    Propagation(faces, document, size).reachNeighbours(face, tPoint<double>{0.0, 0.0}, 1);
    if (!rescaleU && !rescaleV)
        return true;
    return rescaleRegion(face, faces, rescaleU, rescaleV);
}

Face* TextureUtil::getAdjacentSurf(const Face* face, long edge, const std::vector<Face*>& faces)
{
    if (face == nullptr || faces.empty() || !face->getSmooth() || edge < 0 ||
        edge >= static_cast<long>(face->getVertexCount()))
        return nullptr;
    const std::int32_t index = face->getAdjacentSurfaces()[static_cast<std::size_t>(edge)];
    if (index < 0 || static_cast<std::size_t>(index) >= faces.size())
        return nullptr;
    return faces[static_cast<std::size_t>(index)];
}

xyzCoord TextureUtil::getNormal(const Face* face, bool flip, int vertex, const std::vector<Face*>& faces)
{
    using namespace texture_util_detail;
    const Vector3 own = normalOf(*face, flip);
    const long n = static_cast<long>(face->getVertexCount());
    std::vector<const Face*> forward;
    std::vector<const Face*> backward;
    const long leaving = vertex < 0 ? -1 : vertex;
    const long entering = vertex < 0 || n == 0 ? -1 : (vertex == 0 ? n - 1 : vertex - 1);
    if (!walkRound(*face, leaving, 1, nullptr, faces, forward))
        return toCoord(own);
    const Face* lastForward = forward.empty() ? nullptr : forward.back();
    if (!walkRound(*face, entering, -1, lastForward, faces, backward))
        return toCoord(own);
    Vector3 sum = own;
    for (const std::vector<const Face*>* walk : {&forward, &backward})
        for (const Face* gathered : *walk)
            sum += normalOf(*gathered, flip);
    return sum.getLength() > 0.0 ? toCoord(sum / sum.getLength()) : toCoord(own);
}

std::vector<openglCoord> TextureUtil::generateExportTextureCoords(Face& face, const matDesc*& material,
                                                                  const TextureDocument& document,
                                                                  const std::vector<Face*>& faces, bool textured)
{
    using namespace texture_util_detail;
    material = face.getFaceType() == FaceEnums::Tree ? nullptr : document.getFaceMaterialDescription(face);
    std::vector<openglCoord> coords;
    coords.reserve(face.getVertexCount());
    for (const Location3& p : face.getVertexList())
        coords.emplace_back(static_cast<float>(p.getX()), static_cast<float>(p.getY()), static_cast<float>(p.getZ()));
    const adjacency_material_information* record = face.getAdjacencyMaterialInformation();
    if (face.getTransformDone() && record != nullptr) {
        const bool divide = material != nullptr && document.hasPlanInformation();
        for (unsigned i = 0; i < coords.size(); ++i) {
            tPoint<double> uv = record->getTextureCoordinatePair(i);
            if (divide) {
                uv.x /= document.getTextureXScale(*material);
                uv.y /= document.getTextureYScale(*material);
            }
            coords[i].setTextCoord(static_cast<float>(uv.x), static_cast<float>(uv.y));
        }
        return coords;
    }
    const bool isTextured = material != nullptr && (textured || hasImage(*material));
    if (isTextured && !face.getTextureDone()) {
        const tPoint<double> size{static_cast<float>(document.getTextureXScale(*material)),
                                  static_cast<float>(document.getTextureYScale(*material))};
        static_set_texture_coords_for_surf(faces, document, face, coords.data(), size, false);
    } else if (!isTextured) {
        setAllTextCoords(coords, 0.0f, 0.0f);
    }
    if (face.getTextureDone()) {
        takeCalculatedCoordinates(face, material, document, coords);
    } else if (face.getRotateTexture()) {
        for (openglCoord& coord : coords) {
            const tPoint<float> uv = coord.getTextCoord();
            coord.setTextCoord(-uv.y, uv.x);
        }
    }
    return coords;
}
