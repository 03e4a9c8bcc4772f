#include "ZKModel/Shape/Sym3DFace.h"

#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/location3f_v11.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Symbol/DWGFaceData.h"

namespace sym3d_face_detail {

constexpr const char* kSourceName = "ZKModel/Shape/Sym3DFace";
constexpr long kTooManyCornersId = 314003216;
constexpr long kIllegalHorizonId = 314007723;
constexpr double kDegenerateArea = 1.1920928955078125e-06;
constexpr double kParallelTolerance = 0.0001;
constexpr double kShortTexture = 2.220446049250313e-16;
constexpr double kSingularDeterminant = 2.220446049250313e-14;

void reportAssertion(int line, const char* expression)
{
    error::MessagingSystem::control().notifyAssert(kSourceName, line, -1, expression);
}

void reportInternalError(int line, long id)
{
    error::MessagingSystem::control().internalErrorDisplay(kSourceName, line, id);
}

double lengthOf(const location& v) { return std::hypot(v.pGetx(), v.pGety()); }

location difference(const location& to, const location& from)
{
    return location(to.pGetx() - from.pGetx(), to.pGety() - from.pGety());
}

// Whether the two texture vectors run parallel (the sine of their angle below the tolerance).
bool areParallel(const location& a, const location& b)
{
    const double cross = a.pGetx() * b.pGety() - a.pGety() * b.pGetx();
    return std::fabs(cross) < kParallelTolerance * lengthOf(a) * lengthOf(b);
}

} // namespace sym3d_face_detail

sym3DFace::sym3DFace() : edgeVisibility(15)
{
}

sym3DFace::sym3DFace(const DWGDirectToolkit::FaceData& data, std::uint8_t faceFlags, std::int32_t materialIndex,
                     double scale)
    : _materialIndex(materialIndex), flags(faceFlags)
{
    const double factor = scale / sm_in;
    for (unsigned i = 0; i < DWGDirectToolkit::FaceData::kCornerCount; ++i) {
        if (data.isEdgeVisibleAt(i))
            edgeVisibility = static_cast<std::uint16_t>(edgeVisibility | (1u << i));
        const Location3 corner = data.getVertexAt(i);
        if (i == 0 || corner != data.getVertexAt(i - 1))
            appendScaled(corner, factor);
    }
    if (_materialIndex < 0 || _materialIndex >= 256)
        sym3d_face_detail::reportAssertion(__LINE__, "_materialIndex >= 0 && _materialIndex < 256");
}

sym3DFace::sym3DFace(const std::vector<Location3>& faceVertices, std::uint8_t faceFlags, std::int32_t materialIndex,
                     double scale)
    : _materialIndex(materialIndex), flags(faceFlags)
{
    if (faceVertices.size() > 3)
        sym3d_face_detail::reportAssertion(__LINE__, "faceVertices.size() <= 3");
    const double factor = scale / sm_in;
    for (const Location3& p : faceVertices) {
        if (vertCount == kMaxCorners)
            break;
        appendScaled(p, factor);
    }
}

std::unique_ptr<sym3DFace> sym3DFace::createSym3DFaceFrom(const Face& face, std::int32_t materialIndex)
{
    auto result = std::make_unique<sym3DFace>();
    const unsigned count = face.getVertexCount();
    if (count > kMaxCorners)
        return result;
    for (unsigned i = 0; i < count; ++i)
        result->vertices[i] = face.getVertex(i);
    result->vertCount = static_cast<std::uint16_t>(count);
    result->_materialIndex = materialIndex;
    const adjacency_material_information* texture = face.getAdjacencyMaterialInformation();
    if (texture != nullptr && texture->getCount() >= static_cast<int>(count)) {
        for (unsigned i = 0; i < count; ++i) {
            const tPoint<double> uv = texture->getTextureCoordinatePair(i);
            result->mTexUV.emplace_back(uv.x, uv.y);
        }
    }
    return result;
}

void sym3DFace::appendScaled(const Location3& p, double factor)
{
    addVert(Location3(p.getX() * factor, p.getY() * factor, p.getZ() * factor));
}

void sym3DFace::addVert(const Location3& p)
{
    if (vertCount >= kMaxCorners) {
        sym3d_face_detail::reportAssertion(__LINE__, "vertCount < 8");
        return;
    }
    vertices[vertCount++] = p;
}

void sym3DFace::setVertex(unsigned i, const Location3& p)
{
    if (i >= kMaxCorners) {
        sym3d_face_detail::reportAssertion(__LINE__, "i < 8");
        return;
    }
    vertices[i] = p;
}

void sym3DFace::truncate(std::uint16_t n)
{
    if (n < vertCount)
        vertCount = n;
}

void sym3DFace::getBoundingBox(BoundingBox& box) const
{
    for (unsigned i = 0; i < vertCount; ++i)
        box.include(vertices[i]);
}

bool sym3DFace::isCorrupt() const
{
    for (unsigned i = 0; i < vertCount; ++i)
        if (std::isnan(vertices[i].getX()) || std::isnan(vertices[i].getY()) || std::isnan(vertices[i].getZ()))
            return true;
    return false;
}

void sym3DFace::setEdgeVisible(unsigned edge, bool visible)
{
    if (edge >= 16)
        return;
    const unsigned bit = 1u << edge;
    edgeVisibility = static_cast<std::uint16_t>(visible ? edgeVisibility | bit : edgeVisibility & ~bit);
}

location sym3DFace::getTexUVAt(std::size_t i) const
{
    return i < mTexUV.size() ? mTexUV[i] : location(-1.0, -1.0);
}

std::size_t sym3DFace::appendTexUV(const location& uv)
{
    mTexUV.push_back(uv);
    return mTexUV.size();
}

void sym3DFace::removeTexUVAt(std::size_t i)
{
    if (i < mTexUV.size())
        mTexUV.erase(mTexUV.begin() + static_cast<std::ptrdiff_t>(i));
}

void sym3DFace::setHorizon(unsigned i, std::int32_t value)
{
    if (i >= kMaxCorners) {
        sym3d_face_detail::reportAssertion(__LINE__, "i < 8");
        return;
    }
    if (value < -1) {
        sym3d_face_detail::reportInternalError(__LINE__, sym3d_face_detail::kIllegalHorizonId);
        value = -1;
    }
    horizon[i] = value;
}

vector3f sym3DFace::calcNormal() const
{
    double nx = 0.0;
    double ny = 0.0;
    double nz = 0.0;
    for (unsigned i = 0; i < vertCount; ++i) {
        const Location3& a = vertices[i];
        const Location3& b = vertices[(i + 1) % vertCount];
        nx += (a.getY() - b.getY()) * (a.getZ() + b.getZ());
        ny += (a.getZ() - b.getZ()) * (a.getX() + b.getX());
        nz += (a.getX() - b.getX()) * (a.getY() + b.getY());
    }
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length == 0.0)
        return vector3f();
    return vector3f(nx / length, ny / length, nz / length, 1.0);
}

std::uint8_t sym3DFace::calcSym3DFaceSide() const
{
    const double weighted[3] = {std::fabs(normal.getDX() * 10.0), std::fabs(normal.getDY() * 10.0),
                                std::fabs(normal.getDZ() * 6.0)};
    const double components[3] = {normal.getDX(), normal.getDY(), normal.getDZ()};
    unsigned axis = 0;
    for (unsigned i = 1; i < 3; ++i)
        if (weighted[i] > weighted[axis])
            axis = i;
    static constexpr std::uint8_t positive[3] = {PlusX, PlusY, Top};
    static constexpr std::uint8_t negative[3] = {MinusX, MinusY, Bottom};
    return components[axis] > 0.0 ? positive[axis] : negative[axis];
}

void sym3DFace::setSym3DFaceSide(std::uint8_t s)
{
    const bool known = s == PlusX || s == MinusX || s == PlusY || s == MinusY || s == Top || s == Bottom;
    side = known ? s : static_cast<std::uint8_t>(MinusY);
}

void sym3DFace::reverse()
{
    if (vertCount == 0) {
        sym3d_face_detail::reportAssertion(__LINE__, "vertCount > 0");
    } else {
        const bool texturePerCorner = mTexUV.size() >= vertCount;
        if (!mTexUV.empty() && !texturePerCorner)
            sym3d_face_detail::reportAssertion(__LINE__, "mTexUV.size() >= vertCount");
        for (unsigned i = 0, j = vertCount - 1u; i < j; ++i, --j) {
            std::swap(vertices[i], vertices[j]);
            std::swap(horizon[i], horizon[j]);
            if (j < mTexUV.size())
                std::swap(mTexUV[i], mTexUV[j]);
        }
        const unsigned n = vertCount;
        std::uint16_t bits = static_cast<std::uint16_t>(edgeVisibility & ~((1u << n) - 1u));
        for (unsigned k = 0; k + 1 < n; ++k)
            if (edgeVisibility & (1u << k))
                bits = static_cast<std::uint16_t>(bits | (1u << (n - 2 - k)));
        bits = static_cast<std::uint16_t>(bits | (edgeVisibility & (1u << (n - 1))));
        edgeVisibility = bits;
    }
    normal *= -1.0;
    flags = static_cast<std::uint8_t>(flags ^ kReversedFlag);
}

bool sym3DFace::computeLenPerRepRatios()
{
    using namespace sym3d_face_detail;
    lenPerU = 0.0;
    lenPerV = 0.0;
    if (mTexUV.empty() || mTexUV.size() != vertCount)
        return false;
    ratiosComputed = true;
    for (unsigned d = 0; d + 2 < vertCount; ++d) {
        const Vector3 e1(vertices[d], vertices[d + 1]);
        const Vector3 e2(vertices[d], vertices[d + 2]);
        const location t1 = difference(mTexUV[d + 1], mTexUV[d]);
        const location t2 = difference(mTexUV[d + 2], mTexUV[d]);
        if (cross(e1, e2).getLength() < kDegenerateArea || areParallel(t1, t2) || lengthOf(t1) < kShortTexture ||
            lengthOf(t2) < kShortTexture)
            continue;
        const double a = t1.pGetx(), b = t1.pGety(), c = t2.pGetx(), dPrime = t2.pGety();
        const double det = a * dPrime - c * b;
        if (std::fabs(det) > kSingularDeterminant) {
            lenPerU = ((e1 * dPrime - e2 * b) * (1.0 / det)).getLength();
            lenPerV = ((e2 * a - e1 * c) * (1.0 / det)).getLength();
        }
        return false;
    }
    return false;
}

bool sym3DFace::operator==(const sym3DFace& other) const
{
    return vertCount == other.vertCount && edgeVisibility == other.edgeVisibility &&
           _materialIndex == other._materialIndex && side == other.side && flags == other.flags &&
           vertices == other.vertices && horizon == other.horizon && mTexUV == other.mTexUV;
}

baseIOStream& sym3DFace::write(baseIOStream& stream)
{
    if (vertCount > kMaxStoredCorners) {
        sym3d_face_detail::reportInternalError(__LINE__, sym3d_face_detail::kTooManyCornersId);
        vertCount = kMaxStoredCorners;
    }
    stream << vertCount << edgeVisibility << _materialIndex << side << flags;
    for (unsigned i = 0; i < vertCount; ++i)
        vertices[i].write(stream);
    for (unsigned i = 0; i < vertCount; ++i)
        stream << horizon[i];
    stream << static_cast<std::int32_t>(mTexUV.size());
    for (const location& uv : mTexUV)
        uv.write(stream);
    stream << lenPerU << lenPerV;
    return stream;
}

baseIOStream& sym3DFace::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < 300)
        stream.skip(2);
    readVertCount(stream, version);
    stream >> edgeVisibility;
    readMaterialIndex(stream, version);
    stream >> side >> flags;
    readCorners(stream, version);
    readHorizon(stream, version);
    if (version > 812)
        readTexUV(stream);
    if (version > 1059)
        stream >> lenPerU >> lenPerV;
    return stream;
}

void sym3DFace::readVertCount(baseIOStream& stream, int version)
{
    std::int32_t count = 0;
    if (version < 351) {
        std::int16_t stored = 0;
        stream >> stored;
        count = stored;
    } else if (version < 911) {
        std::int32_t stored = 0;
        stream >> stored;
        count = static_cast<std::uint16_t>(stored & 0xFFFF);
    } else {
        std::uint16_t stored = 0;
        stream >> stored;
        count = stored;
    }
    if (count < 0 || count > static_cast<std::int32_t>(kMaxStoredCorners))
        throw baseIOStream::badFormat;
    vertCount = static_cast<std::uint16_t>(count);
}

void sym3DFace::readMaterialIndex(baseIOStream& stream, int version)
{
    if (version <= 366) {
        std::uint8_t stored[2] = {0, 0};
        stream >> stored[0] >> stored[1];
        _materialIndex = static_cast<std::int32_t>(stored[0]) - 1;
    } else {
        stream >> _materialIndex;
    }
    if (_materialIndex < 0)
        _materialIndex = 0;
}

void sym3DFace::readCorners(baseIOStream& stream, int version)
{
    for (unsigned i = 0; i < vertCount; ++i) {
        if (version < 1414) {
            location3f_v11 old;
            old.read(stream);
            vertices[i] = Location3(old.getX(), old.getY(), old.getZ());
        } else {
            vertices[i].read(stream);
        }
    }
}

void sym3DFace::readHorizon(baseIOStream& stream, int version)
{
    for (unsigned i = 0; i < vertCount; ++i) {
        std::int32_t value = 0;
        if (version < 351) {
            std::int16_t stored = 0;
            stream >> stored;
            value = stored;
        } else {
            stream >> value;
        }
        if (value < -1) {
            if (version >= 900)
                sym3d_face_detail::reportInternalError(__LINE__, sym3d_face_detail::kIllegalHorizonId);
            value = -1;
        }
        horizon[i] = value;
    }
}

void sym3DFace::readTexUV(baseIOStream& stream)
{
    mTexUV.clear();
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, 2 * sizeof(double));
    mTexUV.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        location uv;
        uv.read(stream);
        mTexUV.push_back(uv);
    }
}
