// Neighbours of a 3-D symbol's faces: which faces touch along an edge (each face's horizon entries), which of
// those shared edges are smooth and which are drawn, and the sharp angle chosen from them.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/PointAdjacentEngine.h"
#include "ZKModel/Symbol/Sym3DDXF.h"

namespace symbol_adjacency_detail {

constexpr double kPi = 3.14159265358979323846;

// One corner of a face of the symbol.
struct CornerRecord
{
    double shortestEdge = 0.0;
    sym3DFace* face = nullptr;
    std::int32_t faceIndex = -1;
    std::int32_t cornerIndex = -1;
};

// Switches the wait cursor's idle check off for its lifetime and restores the previous setting.
class IdleCheckPause
{
public:
    IdleCheckPause() : mManager(WaitCursorManager::getWaitCursorManager()), mSaved(mManager.getCheckForIdle())
    {
        mManager.setCheckForIdle(false);
    }
    ~IdleCheckPause() { mManager.setCheckForIdle(mSaved); }
    IdleCheckPause(const IdleCheckPause&) = delete;
    IdleCheckPause& operator=(const IdleCheckPause&) = delete;

private:
    WaitCursorManager& mManager;
    bool mSaved;
};

// The largest search distance: a tenth of the fraction unit.
double searchTolerance() { return sm_frac / 10.0; }

double shortestEdgeOf(const sym3DFace& face)
{
    double shortest = std::numeric_limits<double>::max();
    const unsigned n = face.getVertCount();
    for (unsigned k = 0; k < n; ++k)
        shortest = std::min(shortest, face.getVertex(k).distanceTo(face.getVertex((k + 1) % n)));
    return shortest;
}

double largestCoordinate(const Location3& a, const Location3& b)
{
    double largest = 0.0;
    for (unsigned k = 0; k < 3; ++k)
        largest = std::max({largest, std::fabs(a[k]), std::fabs(b[k])});
    return largest;
}

double normalDot(const sym3DFace& a, const sym3DFace& b)
{
    const vector3f& n = a.getNormal();
    const vector3f& m = b.getNormal();
    return n.getDX() * m.getDX() + n.getDY() * m.getDY() + n.getDZ() * m.getDZ();
}

unsigned nextCorner(const sym3DFace& face, unsigned corner) { return corner + 1 == face.getVertCount() ? 0 : corner + 1; }

unsigned previousCorner(const sym3DFace& face, unsigned corner)
{
    return corner == 0 ? face.getVertCount() - 1u : corner - 1;
}

class symAdjacentVertEngine : public PointAdjacentEngine
{
public:
    symAdjacentVertEngine(std::vector<CornerRecord>& records, sym3DDxf& symbol)
        : mRecords(records), mSymbol(symbol)
    {
        setTolerance(searchTolerance());
    }

    // Corners of one face, and corners farther apart than their pair tolerance, are not matched.
    bool reject(long a, long b) override
    {
        const CornerRecord& first = record(a);
        const CornerRecord& second = record(b);
        if (first.faceIndex == second.faceIndex)
            return true;
        return !(corner(first).distanceTo(corner(second)) <= pairTolerance(first, second));
    }

    void adjacentAv(long a, long b, const long*) override
    {
        const CornerRecord& first = record(a);
        const CornerRecord& second = record(b);
        edgeTest(first, second, pairTolerance(first, second));
    }

private:
    const CornerRecord& record(long listIndex) const
    {
        return mRecords[static_cast<std::size_t>(mList[static_cast<std::size_t>(listIndex)].number)];
    }

    static Location3 corner(const CornerRecord& r) { return r.face->getVertex(static_cast<unsigned>(r.cornerIndex)); }

    static double pairTolerance(const CornerRecord& a, const CornerRecord& b)
    {
        const double byEdges = 0.1 * std::min(a.shortestEdge, b.shortestEdge);
        const double byPrecision = 10.0 * FLT_EPSILON * largestCoordinate(corner(a), corner(b));
        return std::min(std::max(byEdges, byPrecision), searchTolerance());
    }

    void edgeTest(const CornerRecord& r, const CornerRecord& i, double tolerance);
    void linkSmoothEdge(sym3DFace& rFace, unsigned rEdge, std::int32_t rIndex, sym3DFace& iFace, unsigned iEdge,
                        std::int32_t iIndex);

    std::vector<CornerRecord>& mRecords;
    sym3DDxf& mSymbol;
};

void symAdjacentVertEngine::edgeTest(const CornerRecord& r, const CornerRecord& i, double tolerance)
{
    if (r.face == nullptr || i.face == nullptr) {
        error::assertionFailed("ZKModel/Symbol/Sym3DDXF", __LINE__, "rface != NULL && iface != NULL");
        return;
    }
    sym3DFace& rFace = *r.face;
    sym3DFace& iFace = *i.face;
    const unsigned b = static_cast<unsigned>(r.cornerIndex);
    const unsigned d = static_cast<unsigned>(i.cornerIndex);
    const unsigned nextR = nextCorner(rFace, b), prevR = previousCorner(rFace, b);
    const unsigned nextI = nextCorner(iFace, d), prevI = previousCorner(iFace, d);
    const double distances[4] = {
        rFace.getVertex(nextR).distanceTo(iFace.getVertex(nextI)),
        rFace.getVertex(nextR).distanceTo(iFace.getVertex(prevI)),
        rFace.getVertex(prevR).distanceTo(iFace.getVertex(nextI)),
        rFace.getVertex(prevR).distanceTo(iFace.getVertex(prevI)),
    };
    const unsigned rEdges[4] = {b, b, prevR, prevR};
    const unsigned iEdges[4] = {d, prevI, d, prevI};
    const unsigned best = static_cast<unsigned>(std::min_element(distances, distances + 4) - distances);
    if (!(rFace.getVertex(b).distanceTo(iFace.getVertex(d)) < tolerance && distances[best] < tolerance))
        return;
    const unsigned rEdge = rEdges[best];
    const unsigned iEdge = iEdges[best];
    if (!mSymbol.getAutoEdges()) {
        if (rFace.isEdgeVisible(rEdge)) {
            iFace.setEdgeVisible(iEdge, true);
            return;
        }
        if (iFace.isEdgeVisible(iEdge)) {
            rFace.setEdgeVisible(rEdge, true);
            return;
        }
    }
    const double angle = std::acos(std::clamp(normalDot(rFace, iFace), -1.0, 1.0)) * 180.0 / kPi;
    if (angle < mSymbol.getSharpAngle()) {
        linkSmoothEdge(rFace, rEdge, r.faceIndex, iFace, iEdge, i.faceIndex);
    } else if (angle > mSymbol.getSharpAngle() && mSymbol.getAutoEdges()) {
        rFace.setEdgeVisible(rEdge, true);
        iFace.setEdgeVisible(iEdge, true);
    }
}

void symAdjacentVertEngine::linkSmoothEdge(sym3DFace& rFace, unsigned rEdge, std::int32_t rIndex, sym3DFace& iFace,
                                           unsigned iEdge, std::int32_t iIndex)
{
    if (rFace.getHorizon(rEdge) != -1 || iFace.getHorizon(iEdge) != -1)
        return;
    rFace.setHorizon(rEdge, iIndex);
    iFace.setHorizon(iEdge, rIndex);
    if (mSymbol.getAutoEdges()) {
        rFace.setEdgeVisible(rEdge, false);
        iFace.setEdgeVisible(iEdge, false);
    }
    for (sym3DFace* face : {&rFace, &iFace})
        face->setEdgeVisibility(static_cast<std::uint16_t>(face->getEdgeVisibility() | sym3DFace::kSmoothNeighbourBit));
}

std::vector<CornerRecord> buildCornerRecords(std::vector<sym3DFace>& faces)
{
    std::size_t total = 0;
    for (const sym3DFace& face : faces)
        total += face.getVertCount();
    std::vector<CornerRecord> records;
    records.reserve(total);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const double shortest = shortestEdgeOf(faces[f]);
        for (unsigned c = 0; c < faces[f].getVertCount(); ++c)
            records.push_back({shortest, &faces[f], static_cast<std::int32_t>(f), static_cast<std::int32_t>(c)});
    }
    return records;
}

} // namespace symbol_adjacency_detail

void sym3DDxf::horizonDXF()
{
    using namespace symbol_adjacency_detail;
    if (faces.empty())
        return;
    const IdleCheckPause pause;
    std::vector<CornerRecord> records = buildCornerRecords(faces);
    if (autoEdges)
        for (sym3DFace& face : faces) {
            face.clearHorizon();
            face.setEdgeVisibility(0);
        }
    symAdjacentVertEngine engine(records, *this);
    for (std::size_t r = 0; r < records.size(); ++r)
        engine.getList().emplace_back(records[r].face->getVertex(static_cast<unsigned>(records[r].cornerIndex)),
                                      static_cast<long>(r), 0, nullptr, 0);
    engine.doAllAdjacencyEngine();
    if (!autoEdges)
        return;
    for (sym3DFace& face : faces)
        for (unsigned k = 0; k < face.getVertCount(); ++k)
            if (face.getHorizon(k) == -1)
                face.setEdgeVisible(k, true);
}

void sym3DDxf::computeSharpAngleFromFaces()
{
    double largest = 0.0;
    for (const sym3DFace& face : faces)
        for (unsigned k = 0; k < sym3DFace::kMaxCorners; ++k) {
            const std::int32_t neighbour = face.getHorizon(k);
            if (neighbour < 0 || static_cast<std::size_t>(neighbour) >= faces.size())
                continue;
            const double angle =
                std::acos(symbol_adjacency_detail::normalDot(faces[static_cast<std::size_t>(neighbour)], face));
            if (angle >= 0.0 && angle < symbol_adjacency_detail::kPi)
                largest = std::max(largest, angle);
        }
    if (largest <= 0.0)
        return;
    sharpAngle = (largest + 0.01) * 180.0 / symbol_adjacency_detail::kPi;
    bits.reset(kSharpAngleFromKind);
    bits.set(kSharpAngleComputed);
}
