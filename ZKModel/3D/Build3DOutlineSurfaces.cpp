// The surface makers of Build3D that work on plan outlines: rims, tops and bottoms, slabs, and the split of a
// face into convex faces.
#include "ZKModel/3D/Build3D.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKModel/3D/CabinetFrontInterface.h"
#include "ZKModel/3D/Plan3DInterface.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Polyline/polyLine.h"

const double Build3D::kOutlineFacetAngle = 0.1308996938995747;

namespace build3d_outline_detail {

constexpr char const* kSourcePath = "ZKModel/3D/Build3D";
constexpr std::uint8_t kHiddenEdge = CADObject::kArcReplacedEdge;
constexpr unsigned kEdgeBitCount = 32;
constexpr double kSecondAxisLimit = 0.7;
// An arc whose ends lie this close is a whole circle.
constexpr double kWholeCircleGap = 0.0001;
constexpr double kSmallestPieceArea = 0.00001;
constexpr double kNotchAngleTolerance = 0.0001;
constexpr double kNotchLineDistance = 0.05;
constexpr int kMostNotchSteps = 1000;
constexpr double kCabinetFacing = 0.707;
constexpr double kSteepestPlane = 0.01;
constexpr std::int32_t kCabinetTopId = 8;
constexpr std::int32_t kCabinetBottomId = 9;
constexpr std::int32_t kSlabTopId = 101;
constexpr std::int32_t kTopId = 100;
constexpr unsigned kRimBottomEdge = 0;
constexpr unsigned kRimEndEdge = 1;
constexpr unsigned kRimTopEdge = 2;
constexpr unsigned kRimStartEdge = 3;

bool isHidden(const Line& edge)
{
    return edge.hasFlagA(kHiddenEdge);
}

std::int16_t drawnFlag(const Line& edge)
{
    return isHidden(edge) ? 0 : 1;
}

void appendTo(std::vector<Face*>* out, Face* face)
{
    if (out != nullptr && face != nullptr)
        out->push_back(face);
}

void setEdgeBit(Face& face, unsigned edge)
{
    face.setVisibleEdges(face.getVisibleEdges() | (std::uint32_t(1) << edge));
}

// A copy of the outline made only of straight edges, owned by the caller.
std::unique_ptr<polyLine> straightOutline(const CADObject& outline)
{
    if (outline.which() == Line::kArcType) {
        auto result = std::make_unique<polyLine>();
        auto* arcCopy = static_cast<cirArc*>(static_cast<const cirArc&>(outline).makeCopy());
        result->pAdd(arcCopy);
        // A whole circle closes on itself, so its last facet joins its first.
        result->closePoly(arcCopy->getLoc(0).DistToLoc(arcCopy->getLoc(1)) <= kWholeCircleGap);
        return std::unique_ptr<polyLine>(result->makeFacets(Build3D::kOutlineFacetAngle, 0.0, DBL_MAX));
    }
    if (outline.which() == Line::kLineType) {
        auto result = std::make_unique<polyLine>();
        result->pAdd(static_cast<Line*>(static_cast<const Line&>(outline).makeCopy()));
        return result;
    }
    auto const* poly = dynamic_cast<const polyLine*>(&outline);
    if (poly == nullptr)
        return nullptr;
    return std::unique_ptr<polyLine>(poly->makeFacets(Build3D::kOutlineFacetAngle, 0.0, DBL_MAX));
}

// Which side of a cabinet a rim face looks to: 3 front, 2 back, 1 the side to the right of the front, else 0.
std::int32_t cabinetRimSurfaceId(const vector& planNormal, const vector& front)
{
    double const facing = planNormal.vGetx() * front.vGetx() + planNormal.vGety() * front.vGety();
    if (facing > kCabinetFacing)
        return 3;
    if (facing < -kCabinetFacing)
        return 2;
    double const sideways = planNormal.vGetx() * front.vGety() - planNormal.vGety() * front.vGetx();
    return sideways > kCabinetFacing ? 1 : 0;
}

// The plan normal of a rim quad over the edge: faces look to the left of their edge (seen from there the
// quad's loop runs clockwise).
vector rimPlanNormal(const Line& edge)
{
    vector const along = edge.getPvector().vec;
    return vector(-along.vGety(), along.vGetx()).unitVector();
}

// The height of a plan point on the plane (its normal vector at a point on it); z when there is no plane or
// the plane is (nearly) vertical.
class PlaneHeight
{
public:
    PlaneHeight(const pvector3f* plane, double z) : flatHeight(z)
    {
        if (plane == nullptr)
            return;
        Vector3 const normal = Vector3(plane->getvector()).unitVector();
        if (std::fabs(normal.getDZ()) <= kSteepestPlane)
            return;
        sloped = true;
        point = plane->getlocation();
        double const horizontal = std::hypot(normal.getDX(), normal.getDY());
        rise = horizontal / normal.getDZ();
        // The level line of the plane through its point runs along normal x (0, 0, 1).
        level = pvector(location(point.getX(), point.getY()), vector(normal.getDY(), -normal.getDX()).unitVector());
    }

    double at(const location& q) const
    {
        return sloped ? point.getZ() + level.distanceToSide(q) * rise : flatHeight;
    }

private:
    double flatHeight;
    bool sloped = false;
    Location3 point;
    double rise = 0.0;
    pvector level;
};

// The corners and edge flags of a plan piece, lifted into space by the mapping.
template <class Lift>
void pieceCorners(const polyLine& piece, const Lift& lift, std::vector<Location3>& points,
                  std::vector<std::int16_t>& flags)
{
    for (const Line* edge : piece.getLines()) {
        if (edge == nullptr)
            continue;
        points.push_back(lift(edge->getLoc(0)));
        flags.push_back(drawnFlag(*edge));
    }
}

// A notch closed by the hidden edge h: its neighbours p and n stand square on it, and the edges around them
// (pp and nn) run on along one straight line.
struct Notch
{
    Line* pp = nullptr;
    Line* p = nullptr;
    Line* h = nullptr;
    Line* n = nullptr;
    Line* nn = nullptr;
};

bool isArc(const Line* edge)
{
    return edge->which() == Line::kArcType;
}

bool findNotch(Line* h, Notch& notch)
{
    if (!isHidden(*h))
        return false;
    notch = {nullptr, h->next(0), h, h->next(1), nullptr};
    if (notch.p == nullptr || notch.n == nullptr)
        return false;
    notch.pp = notch.p->next(0);
    notch.nn = notch.n->next(1);
    if (notch.pp == nullptr || notch.nn == nullptr || notch.pp == notch.nn)
        return false;
    vector const& across = h->getPvector().vec;
    return notch.p->getPvector().vec.perpenTo(across, kNotchAngleTolerance) &&
           notch.n->getPvector().vec.perpenTo(across, kNotchAngleTolerance) &&
           notch.pp->getPvector().vec.sameAngleAs(notch.nn->getPvector().vec, kNotchAngleTolerance) &&
           std::fabs(notch.pp->getPvector().distanceToSide(notch.nn->getLoc(1))) <= kNotchLineDistance &&
           !isArc(h) && !isArc(notch.pp) && !isArc(notch.nn);
}

// Moves h sideways onto the line through the end of pp, keeping its direction and length.
void moveOntoLineOf(Line& h, const Line& pp)
{
    pvector seam = h.getPvector();
    seam.moveRight(seam.distanceToSide(pp.getLoc(1)));
    h.setPvector(seam);
}

} // namespace build3d_outline_detail

bool Build3D::isCabinetSurfaceType(int type)
{
    for (int const cabinetType : {1, 4, 9, 17, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 65, 67, 68})
        if (type == cabinetType)
            return true;
    return false;
}

// ------------------------------------------------------------------------------------------------ convex split

std::int16_t Build3D::makeConvex3D(Face* face, std::vector<Face*>* madePieces)
{
    using namespace build3d_outline_detail;
    if (face == nullptr || face->getVertexCount() < 3)
        return 0;
    std::vector<Location3> const& vertices = face->getVertexList();
    auto const count = static_cast<unsigned>(vertices.size());
    Location3 const origin = vertices[0];
    Vector3 const u = (vertices[1] - origin).unitVector();
    if (u.getLength() == 0.0)
        return 0;
    Vector3 second;
    for (unsigned k = 1; k + 1 < count; ++k) {
        second = (vertices[k + 1] - vertices[k]).unitVector();
        if (std::fabs(dot(second, u)) < kSecondAxisLimit)
            break;
    }
    Vector3 const v = (second - u * dot(second, u)).unitVector();

    std::vector<pvector> sides;
    auto plan = [&](const Location3& p) { return location(dot(p - origin, u), dot(p - origin, v)); };
    for (unsigned i = 0; i < count; ++i)
        sides.emplace_back(plan(vertices[i]), plan(vertices[(i + 1) % count]));
    polyLine outline;
    outline.createFromPVectorArray(sides.data(), static_cast<long>(sides.size()));
    for (unsigned i = 0; i < count; ++i) {
        // Edges past the 32 edge bits are drawn, except on platform floors.
        bool const hidden = i < kEdgeBitCount ? !face->isEdgeVisible(i)
                                              : face->getFaceType() == FaceEnums::PlatformFloor;
        outline.getEdgePtr(static_cast<long>(i))->setFlagA(kHiddenEdge, hidden);
    }
    bool const reverse = outline.getArea() < 0.0;
    if (reverse)
        outline.reversePoly(false);

    std::vector<polyLine*> rawPieces;
    outline.makeConvex(rawPieces, 0.0);
    std::vector<std::unique_ptr<polyLine>> pieces;
    for (polyLine* piece : rawPieces)
        pieces.emplace_back(piece);
    if (pieces.size() == 1)
        return 0;

    auto* owner = dynamic_cast<FaceObject*>(face->getOwner());
    auto lift = [&](const location& p) { return origin + u * p.pGetx() + v * p.pGety(); };
    for (auto const& piece : pieces) {
        std::vector<Location3> points;
        std::vector<std::int16_t> flags;
        pieceCorners(*piece, lift, points, flags);
        Face* made = makeGenSurf(points.data(), flags.data(), static_cast<std::int32_t>(points.size()), reverse,
                                 face->getOwnerNumber(), face->getFaceType(), face->getOwnerPart(), owner, false);
        if (made == nullptr)
            continue;
        made->copyProperties(*face);
        made->copyRenderInfoProperties(*face);
        appendTo(madePieces, made);
    }
    removeFace(face);
    return 1;
}

void Build3D::removeFace(Face* face)
{
    {
        std::unique_lock lock(guard.mutex());
        guard.store().clearFace(face->getSurfaceId());
    }
    if (recording)
        for (Face*& entry : tempTab)
            if (entry == face)
                entry = nullptr;
    delete face;
}

// ------------------------------------------------------------------------------------------------ rims

Face* Build3D::makeRimQuad(const Line& edge, FaceInterface* owner, FaceEnums::Type type, std::int32_t objectId,
                           double bottom, double top, bool rotateTexture)
{
    using namespace build3d_outline_detail;
    location const start = edge.getLoc(0);
    location const end = edge.getLoc(1);
    Location3 const corners[] = {Location3(start, bottom), Location3(end, bottom), Location3(end, top),
                                 Location3(start, top)};
    std::int16_t const flags[] = {1, 0, 1, 0};
    std::int32_t surfaceId = edge.getSequence();
    auto const* cabinet = dynamic_cast<const CabinetFrontInterface*>(owner);
    if (cabinet != nullptr && isCabinetSurfaceType(type))
        surfaceId = cabinetRimSurfaceId(rimPlanNormal(edge), cabinet->getFrontDirection().unitVector());
    Face* face = makeGenSurf(corners, flags, 4, false, objectId, type, surfaceId, owner, true);
    face->setRotateTexture(rotateTexture);
    return face;
}

namespace build3d_outline_detail {

// Joins a rim quad to the one made before it: a seam line where the edge is not an arc facet, smooth
// neighbours where it continues an arc facet smoothly (the faceting marks exactly those facets). The closing
// join of the last quad to the first sets only the first quad's smooth mark.
void joinRimQuads(Face& earlier, Face& current, const Line& currentEdge, bool closing)
{
    if (!currentEdge.hasLineMark(Line::kInvisible)) {
        setEdgeBit(current, kRimStartEdge);
        setEdgeBit(earlier, kRimEndEdge);
        return;
    }
    current.setSmooth(true);
    if (!closing)
        earlier.setSmooth(true);
    current.setAdjacentSurface(kRimStartEdge, earlier.getSurfaceId());
    earlier.setAdjacentSurface(kRimEndEdge, current.getSurfaceId());
}

} // namespace build3d_outline_detail

void Build3D::polyLineRim(const CADObject* outline, FaceInterface* owner, FaceEnums::Type type,
                          std::int32_t objectId, double top, double depth, bool rotateTexture,
                          std::vector<Face*>* out)
{
    using namespace build3d_outline_detail;
    if (outline == nullptr)
        return;
    std::unique_ptr<polyLine> const straight = straightOutline(*outline);
    double const bottom = top - depth;
    if (straight == nullptr || top == bottom)
        return;
    Face* first = nullptr;
    Face* previous = nullptr;
    const Line* firstEdge = nullptr;
    for (const Line* edge : straight->getLines()) {
        if (edge == nullptr || isHidden(*edge) || edge->getLineLength() == 0.0)
            continue;
        Face* face = makeRimQuad(*edge, owner, type, objectId, bottom, top, rotateTexture);
        appendTo(out, face);
        if (previous != nullptr)
            joinRimQuads(*previous, *face, *edge, false);
        else {
            first = face;
            firstEdge = edge;
        }
        previous = face;
    }
    if (first != nullptr && previous != nullptr)
        joinRimQuads(*previous, *first, *firstEdge, true);
}

// ------------------------------------------------------------------------------------------------ tops and bottoms

void Build3D::makePolySurf3D2(const polyLine* outline, FaceInterface* owner, double z, std::int32_t objectId,
                              FaceEnums::Type type, bool convex, std::int32_t surfaceId, bool reverse,
                              const pvector3f* plane, std::vector<Face*>* out)
{
    using namespace build3d_outline_detail;
    if (outline == nullptr)
        return;
    std::vector<std::unique_ptr<polyLine>> pieces;
    if (convex)
        pieces.emplace_back(outline->makeCopy());
    else {
        std::vector<polyLine*> rawPieces;
        outline->makeConvex(rawPieces, 0.0);
        for (polyLine* piece : rawPieces)
            pieces.emplace_back(piece);
    }
    PlaneHeight const height(plane, z);
    auto lift = [&](const location& p) { return Location3(p, height.at(p)); };
    for (auto const& piece : pieces) {
        if (std::fabs(piece->getArea()) <= kSmallestPieceArea)
            continue;
        std::vector<Location3> points;
        std::vector<std::int16_t> flags;
        pieceCorners(*piece, lift, points, flags);
        appendTo(out, makeGenSurf(points.data(), flags.data(), static_cast<std::int32_t>(points.size()), reverse,
                                  objectId, type, surfaceId, owner, true));
    }
}

void Build3D::makeNotchQuad(const Line& p, const Line& h, const Line& n, const Line& nn, FaceInterface* owner,
                            double z, std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId,
                            bool reverse, std::vector<Face*>* out)
{
    using build3d_outline_detail::drawnFlag;
    Location3 const corners[] = {Location3(p.getLoc(0), z), Location3(h.getLoc(0), z), Location3(n.getLoc(0), z),
                                 Location3(nn.getLoc(0), z)};
    std::int16_t const flags[] = {drawnFlag(p), 0, drawnFlag(n), 0};
    build3d_outline_detail::appendTo(
        out, makeGenSurf(corners, flags, 4, reverse, objectId, type, surfaceId, owner, true));
}

void Build3D::makePolySurf3D(const polyLine* outline, FaceInterface* owner, double z, std::int32_t objectId,
                             FaceEnums::Type type, std::int32_t surfaceId, bool reverse, std::vector<Face*>* out)
{
    using namespace build3d_outline_detail;
    if (outline == nullptr || outline->numEdges() == 0 || !outline->isClosed())
        return;
    std::unique_ptr<polyLine> const faceted(outline->makeFacets(kOutlineFacetAngle, 0.0, DBL_MAX));
    auto const firstEdge = [&faceted] {
        std::vector<Line*> const edges = faceted->occupiedEdges();
        return edges.empty() ? nullptr : edges.front();
    };
    Line* edge = firstEdge();
    for (int step = 0; edge != nullptr && step < kMostNotchSteps; ++step) {
        Notch notch;
        if (findNotch(edge, notch)) {
            makeNotchQuad(*notch.p, *notch.h, *notch.n, *notch.nn, owner, z, objectId, type, surfaceId, reverse,
                          out);
            faceted->pRemCompDel(notch.p);
            faceted->pRemCompDel(notch.n);
            moveOntoLineOf(*notch.h, *notch.pp);
            edge = notch.nn;
        }
        edge = edge->next(1);
        if (edge == firstEdge())
            break;
    }
    makePolySurf3D2(faceted.get(), owner, z, objectId, type, false, surfaceId, reverse, nullptr, out);
}

void Build3D::polyLineSurf(const polyLine* outline, FaceInterface* owner, FaceEnums::Type type,
                           std::int32_t objectId, double top, double depth, std::int16_t flags,
                           std::vector<Face*>* out)
{
    using namespace build3d_outline_detail;
    if (outline == nullptr)
        NullPointerRaiser::Throw("poly", kSourcePath, __LINE__);
    if (outline->isNotContained()) {
        bool const cabinet = isCabinetSurfaceType(type);
        std::int32_t topId = cabinet ? kCabinetTopId : type == FaceEnums::SlabSurface ? kSlabTopId : kTopId;
        if ((flags & 1) != 0)
            makePolySurf3D(outline, owner, top, objectId, type, topId, false, out);
        else if (!cabinet)
            topId = kTopId;
        if ((flags & 2) != 0)
            makePolySurf3D(outline, owner, top - depth, objectId, type, cabinet ? kCabinetBottomId : topId, true,
                           out);
    }
    if ((flags & 8) != 0)
        polyLineRim(outline, owner, type, objectId, top, depth, (flags & 4) != 0, out);
}
