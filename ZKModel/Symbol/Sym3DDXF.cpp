#include "ZKModel/Symbol/Sym3DDXF.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/matDesc.h"

namespace sym3d_dxf_detail {

constexpr const char* kSourceName = "ZKModel/Symbol/Sym3DDXF";
constexpr long kStreamFaultId = 272030113;
constexpr int kFirstVersionWithoutName = 1643;
constexpr int kFirstVersionWithEdgeSettings = 1627;
constexpr int kFirstVersionWithBits = 1802;
// The fewest bytes a stored face takes (no corners, oldest layout).
constexpr std::size_t kSmallestFaceBytes = 10;
// The fewest bytes a stored name takes (its length and terminator).
constexpr std::size_t kSmallestNameBytes = 5;
// Faces reserved ahead at most, whatever a stream's count claims.
constexpr std::size_t kLargestReservation = 4096;
constexpr double kSmallestMove = 0.001;
constexpr double kDegenerateNormal = 1e-8;
constexpr double kNoDefaultLength = 20.0;

double lengthOf(const vector3f& v)
{
    return std::sqrt(v.getDX() * v.getDX() + v.getDY() * v.getDY() + v.getDZ() * v.getDZ());
}

void checkBit(std::uint32_t bit)
{
    if (bit >= 8)
        throw std::out_of_range("invalid bitset<N> position");
}

double pickOnAxis(int choice, double low, double middle, double high)
{
    switch (choice) {
    case 1:
        return low;
    case 2:
        return middle;
    case 3:
        return high;
    default:
        return 0.0;
    }
}

} // namespace sym3d_dxf_detail

sym3DDxf::sym3DDxf() = default;

sym3DDxf::sym3DDxf(pictIO& io)
{
    short length = 0;
    if (io.readnext(length, false) != nullptr)
        io.readObject(*this);
}

sym3DDxf::sym3DDxf(const fileString& file, const std::string& name)
{
    readOldLibrary(file, name);
}

sym3DDxf::sym3DDxf(const sym3DDxf& other)
    : Streamable(other), PictIOStreamable(other), version(other.version), faces(other.faces),
      autoEdges(other.autoEdges), sharpAngle(other.sharpAngle), materialNames(other.materialNames), bits(other.bits)
{
}

sym3DDxf::~sym3DDxf() = default;

sym3DDxf* sym3DDxf::makeCopy() const
{
    return new sym3DDxf(*this);
}

bool sym3DDxf::operator==(const sym3DDxf& other) const
{
    return autoEdges == other.autoEdges && sharpAngle == other.sharpAngle && faces.size() == other.faces.size() &&
           materialNames == other.materialNames && faces == other.faces;
}

// ---------------------------------------------------------------------------------------------------------
// Settings and flags

void sym3DDxf::setSharpAngle(double degrees)
{
    bits.reset(kSharpAngleComputed);
    bits.reset(kSharpAngleFromKind);
    sharpAngle = degrees;
}

bool sym3DDxf::getBit(std::uint32_t bit) const
{
    sym3d_dxf_detail::checkBit(bit);
    return bits.test(bit);
}

void sym3DDxf::setBit(std::uint32_t bit, bool value)
{
    sym3d_dxf_detail::checkBit(bit);
    bits.set(bit, value);
}

bool sym3DDxf::getReversed() const
{
    return !faces.empty() && (faces.front().getFlags() & sym3DFace::kReversedFlag) != 0;
}

bool sym3DDxf::getDoubleSided() const
{
    if (faces.empty())
        return false;
    const std::uint8_t flags = faces.front().getFlags();
    return ((flags & 0x01) != 0 && (flags & 0x20) == 0) || (flags & 0x08) != 0;
}

void sym3DDxf::setDoubleSided(bool value)
{
    for (sym3DFace& face : faces)
        face.setFlags(static_cast<std::uint8_t>(value ? face.getFlags() | 0x01 : face.getFlags() & ~0x01));
}

// ---------------------------------------------------------------------------------------------------------
// Materials

std::string sym3DDxf::materialName(long i) const
{
    if (i >= 0 && static_cast<std::size_t>(i) < materialNames.size())
        return materialNames[static_cast<std::size_t>(i)];
    return std::to_string(i + 1);
}

long sym3DDxf::getMaterialIndex(const std::string& name) const
{
    const auto found = std::find(materialNames.begin(), materialNames.end(), name);
    return found == materialNames.end() ? 0 : static_cast<long>(found - materialNames.begin());
}

void sym3DDxf::layerMapFromImportMap(const std::map<std::string, unsigned>& importMap)
{
    materialNames.assign(importMap.size(), std::string());
    for (const auto& [name, position] : importMap) {
        if (position >= materialNames.size()) {
            error::assertionFailed(sym3d_dxf_detail::kSourceName, __LINE__, "(*iter).second < layerMap.size()");
            continue;
        }
        materialNames[position] = name;
    }
}

void sym3DDxf::syncFaceAndMaterialLengthPerRepRatios(std::vector<matDesc>& materials)
{
    if (materials.empty())
        return;
    struct Sums
    {
        double u = 0.0, v = 0.0;
        int uCount = 0, vCount = 0;
    };
    std::vector<Sums> sums(materials.size());
    const auto isValid = [&materials](std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < materials.size(); };
    for (sym3DFace& face : faces) {
        if (!face.getRatiosComputed())
            face.computeLenPerRepRatios();
        if (!isValid(face.getMaterialIndex())) {
            error::assertionFailed(sym3d_dxf_detail::kSourceName, __LINE__,
                                   "0 <= matIndex && (size_t)matIndex < nImportedMaterials");
            continue;
        }
        Sums& sum = sums[static_cast<std::size_t>(face.getMaterialIndex())];
        if (face.getLenPerU() > 0.0) {
            sum.u += face.getLenPerU();
            ++sum.uCount;
        }
        if (face.getLenPerV() > 0.0) {
            sum.v += face.getLenPerV();
            ++sum.vCount;
        }
    }
    const auto average = [](double total, int count) {
        const double value = count > 0 ? total / count : 0.0;
        return value > 0.0 ? value : sym3d_dxf_detail::kNoDefaultLength;
    };
    std::vector<std::pair<double, double>> lengths;
    for (std::size_t m = 0; m < materials.size(); ++m) {
        lengths.emplace_back(average(sums[m].u, sums[m].uCount), average(sums[m].v, sums[m].vCount));
        materials[m].setTextureScales(lengths.back().first, lengths.back().second);
    }
    for (sym3DFace& face : faces) {
        if (!isValid(face.getMaterialIndex()))
            continue;
        face.setLenPerU(lengths[static_cast<std::size_t>(face.getMaterialIndex())].first);
        face.setLenPerV(lengths[static_cast<std::size_t>(face.getMaterialIndex())].second);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Geometry

void sym3DDxf::getOffsetsI(double& minX, double& maxX, double& minY, double& maxY, double& minZ, double& maxZ) const
{
    Location3 low(FLT_MAX, FLT_MAX, FLT_MAX);
    Location3 high(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    bool any = false;
    for (const sym3DFace& face : faces)
        for (unsigned i = 0; i < face.getVertCount(); ++i) {
            low.boundingRectangleSub(face.getVertex(i));
            high.boundingRectangleAdd(face.getVertex(i));
            any = true;
        }
    if (!any)
        low = high = Location3();
    minX = low.getX();
    maxX = high.getX();
    minY = low.getY();
    maxY = high.getY();
    minZ = low.getZ();
    maxZ = high.getZ();
}

void sym3DDxf::getOffsetsI(double& minX, double& minY, double& minZ) const
{
    double maxX = 0.0, maxY = 0.0, maxZ = 0.0;
    getOffsetsI(minX, maxX, minY, maxY, minZ, maxZ);
}

void sym3DDxf::getOffsets(double& minX, double& maxX, double& minY, double& maxY, double& minZ, double& maxZ) const
{
    getOffsetsI(minX, maxX, minY, maxY, minZ, maxZ);
    for (double* value : {&minX, &maxX, &minY, &maxY, &minZ, &maxZ})
        *value *= sm_in;
}

void sym3DDxf::getOffsets(double& minX, double& minY, double& minZ) const
{
    double maxX = 0.0, maxY = 0.0, maxZ = 0.0;
    getOffsets(minX, maxX, minY, maxY, minZ, maxZ);
}

void sym3DDxf::getSizeI(double& x, double& y, double& z) const
{
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0, minZ = 0.0, maxZ = 0.0;
    getOffsetsI(minX, maxX, minY, maxY, minZ, maxZ);
    x = maxX - minX;
    y = maxY - minY;
    z = maxZ - minZ;
}

void sym3DDxf::getSize(double& x, double& y, double& z) const
{
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0, minZ = 0.0, maxZ = 0.0;
    getOffsets(minX, maxX, minY, maxY, minZ, maxZ);
    x = maxX - minX;
    y = maxY - minY;
    z = maxZ - minZ;
}

Location3 sym3DDxf::getOffsetFromOrigin(symbolOriginX x, symbolOriginY y, symbolOriginZ z) const
{
    using sym3d_dxf_detail::pickOnAxis;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0, minZ = 0.0, maxZ = 0.0;
    getOffsetsI(minX, maxX, minY, maxY, minZ, maxZ);
    return Location3(pickOnAxis(x, minX, (minX + maxX) / 2.0, maxX), pickOnAxis(y, maxY, (minY + maxY) / 2.0, minY),
                     pickOnAxis(z, maxZ, (minZ + maxZ) / 2.0, minZ));
}

bool sym3DDxf::resetOriginImperial(double dx, double dy, double dz)
{
    using sym3d_dxf_detail::kSmallestMove;
    if (std::fabs(dx) < kSmallestMove && std::fabs(dy) < kSmallestMove && std::fabs(dz) < kSmallestMove)
        return false;
    bool moved = false;
    const Vector3 offset(dx, dy, dz);
    for (sym3DFace& face : faces)
        for (unsigned i = 0; i < face.getVertCount(); ++i) {
            face.setVertex(i, face.getVertex(i) + offset);
            moved = true;
        }
    return moved;
}

bool sym3DDxf::resetOrigin(symbolOriginX x, symbolOriginY y, symbolOriginZ z)
{
    const Location3 reference = getOffsetFromOrigin(x, y, z);
    return resetOriginImperial(-reference.getX(), -reference.getY(), -reference.getZ());
}

void sym3DDxf::resetOrigin(const SymbolOriginSource& symbol, const Location3& p)
{
    const Location3 reference =
        getOffsetFromOrigin(symbol.getSymbolOriginX(), symbol.getSymbolOriginY(), symbol.getSymbolOriginZ());
    resetOriginImperial(p.getX() - reference.getX(), p.getY() - reference.getY(), p.getZ() - reference.getZ());
}

void sym3DDxf::rotate3(const transform3& t)
{
    for (sym3DFace& face : faces) {
        for (unsigned i = 0; i < face.getVertCount(); ++i) {
            Location3 corner = face.getVertex(i);
            corner.rotate3(t);
            face.setVertex(i, corner);
        }
        const vector3f normal = face.calcNormal();
        if (sym3d_dxf_detail::lengthOf(normal) >= sym3d_dxf_detail::kDegenerateNormal) {
            face.setNormal(normal);
            face.setSym3DFaceSide(face.calcSym3DFaceSide());
        }
    }
}

void sym3DDxf::updateFaceNormals()
{
    for (sym3DFace& face : faces)
        face.setNormal(face.calcNormal());
}

void sym3DDxf::reverse()
{
    for (sym3DFace& face : faces)
        face.reverse();
}

short sym3DDxf::finalizeFace(sym3DFace& face, bool reverseFace)
{
    if (reverseFace)
        face.reverse();
    const vector3f normal = face.calcNormal();
    if (sym3d_dxf_detail::lengthOf(normal) < sym3d_dxf_detail::kDegenerateNormal)
        return -1;
    face.setNormal(normal);
    face.setSym3DFaceSide(face.calcSym3DFaceSide());
    faces.push_back(face);
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Streams

baseIOStream& sym3DDxf::write(baseIOStream& stream)
{
    version = static_cast<std::int16_t>(currentStreamVersion);
    stream << version << index << static_cast<std::int32_t>(faces.size());
    for (sym3DFace& face : faces)
        face.write(stream);
    stream << static_cast<std::int32_t>(materialNames.size());
    for (const std::string& name : materialNames)
        stream.writeString(name);
    stream << static_cast<std::uint8_t>(autoEdges ? 1 : 0) << sharpAngle
           << static_cast<std::uint8_t>(bits.to_ulong());
    return stream;
}

std::int32_t sym3DDxf::readHeader(baseIOStream& stream)
{
    if (version > 1) {
        stream >> version;
        if (version < sym3d_dxf_detail::kFirstVersionWithoutName) {
            std::string discarded;
            stream.readString(discarded);
        }
        stream >> index;
    }
    stream.setVersion(version);
    const int v = version;
    if (v < 300)
        stream.skip(2);
    std::int32_t count = 0;
    if (v >= 900) {
        stream >> count;
    } else {
        std::int16_t stored = 0;
        stream >> stored;
        count = stored;
    }
    if (v < 1277)
        stream.skip(4);
    if (v < 300)
        stream.skip(10);
    return count;
}

baseIOStream& sym3DDxf::read(baseIOStream& stream)
{
    using namespace sym3d_dxf_detail;
    const std::int32_t count = readHeader(stream);
    const int v = version;
    if (version <= 1) {
        stored_count::checkStoredCount(stream, count, 0);
        faces.assign(static_cast<std::size_t>(count), sym3DFace());
        return stream;
    }
    readFaces(stream, count, v);
    if (v >= kFirstVersionWithEdgeSettings) {
        std::uint8_t storedAutoEdges = 0;
        stream >> storedAutoEdges >> sharpAngle;
        autoEdges = storedAutoEdges != 0;
    }
    if (v >= kFirstVersionWithBits) {
        std::uint8_t storedBits = 0;
        stream >> storedBits;
        bits = std::bitset<8>(storedBits);
    }
    faces.erase(std::remove_if(faces.begin(), faces.end(), [](const sym3DFace& face) { return face.isCorrupt(); }),
                faces.end());
    if (autoEdges && (sharpAngle == kDefaultSharpAngle || v < kFirstVersionWithEdgeSettings))
        computeSharpAngleFromFaces();
    return stream;
}

void sym3DDxf::readFaces(baseIOStream& stream, std::int32_t count, int streamVersion)
{
    using namespace sym3d_dxf_detail;
    stored_count::checkStoredCount(stream, count, kSmallestFaceBytes);
    faces.clear();
    faces.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), kLargestReservation));
    bool allRead = true;
    for (std::int32_t i = 0; i < count; ++i) {
        sym3DFace face;
        try {
            face.read(stream);
        } catch (baseIOStream::exception fault) {
            if (fault != baseIOStream::badFormat)
                throw;
            error::MessagingSystem::control().notifyAssert(kSourceName, __LINE__, kStreamFaultId);
            allRead = false;
            continue;
        }
        faces.push_back(face);
    }
    materialNames.clear();
    if (!allRead || streamVersion <= 366)
        return;
    std::int32_t names = 0;
    stream >> names;
    stored_count::checkStoredCount(stream, names, kSmallestNameBytes);
    for (std::int32_t i = 0; i < names; ++i) {
        std::string name;
        stream.readString(name);
        materialNames.push_back(name);
    }
}

namespace copy_dxf_cut_detail {

double signedDistance(Plane const& plane, Vector3 const& unitNormal, Location3 const& p)
{
    return dot(p - plane.point(), unitNormal);
}

// The polygon's part on the non-negative side of the plane (corners in order, crossings added where an edge
// passes through the plane).
std::vector<Location3> keepFrontSide(std::vector<Location3> const& corners, Plane const& plane)
{
    if (plane.normal().getLength() == 0.0)
        return corners;
    Vector3 const unitNormal = plane.normal().unitVector();
    std::vector<Location3> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Location3 const& a = corners[i];
        Location3 const& b = corners[(i + 1) % corners.size()];
        double const da = signedDistance(plane, unitNormal, a);
        double const db = signedDistance(plane, unitNormal, b);
        if (da >= 0.0)
            kept.push_back(a);
        if ((da >= 0.0) != (db >= 0.0))
            kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

} // namespace copy_dxf_cut_detail

std::vector<Location3> copyDXFInfo::cutToPlanes(std::vector<Location3> corners) const
{
    for (Plane const& plane : cutPlanes) {
        corners = copy_dxf_cut_detail::keepFrontSide(corners, plane);
        if (corners.size() < 3)
            return {};
    }
    return corners;
}
