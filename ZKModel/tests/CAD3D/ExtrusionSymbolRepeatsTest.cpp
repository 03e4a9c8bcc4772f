#include "ZKModel/CAD3D/Extrusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZKCommon/Geometry/Plane.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/CAD3D/ExtrusionSymbol.h"
#include "ZKModel/Symbol/Sym3DDXF.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"

namespace {

// A symbol that records where each copy was placed instead of making faces.
class RecordingSymbol : public ExtrusionSymbol
{
public:
    std::string getSymbolName() const override { return "Dentil"; }
    double getSymbolWidth() const override { return width; }
    double getSymbolHeight() const override { return height; }
    std::int32_t getSymbolFaceCount() const override { return faces; }
    void copyFaces(copyDXFInfo& info, const Extrusion& source) const override
    {
        double p[4] = {};
        info.placement.multiplyNoNorm(Location3(0, 0, 0), p);
        origins.emplace_back(p[0], p[1], p[2]);
        double q[4] = {};
        info.placement.multiplyNoNorm(Location3(0, 0, 1), q);
        tops.emplace_back(q[0], q[1], q[2]);
        objectIds.push_back(source.objectId);
    }

    double width = 1.0;
    double height = 1.0;
    std::int32_t faces = 2000;
    mutable std::vector<Location3> origins;
    mutable std::vector<Location3> tops;
    mutable std::vector<std::int32_t> objectIds;
};

class ExtrusionSymbolRepeatsTest : public ::testing::Test
{
protected:
    void runAlong(double length, std::int32_t mode)
    {
        path = {Location3(0, 0, 0), Location3(length, 0, 0)};
        extrusion.l3 = path.data();
        extrusion.pointCount = 2;
        extrusion.symbol = &symbol;
        extrusion.repeatMode = mode;
        extrusion.objectId = 31;
        extrusion.build3D(&builder);
    }

    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    RecordingSymbol symbol;
    Extrusion extrusion;
    std::vector<Location3> path;
};

TEST_F(ExtrusionSymbolRepeatsTest, ManyFacesAlongOneSegmentAreReportedAndStillCopied)
{
    struct Case {
        double length;
        std::int32_t mode;
        std::size_t copies;
        bool warned;
    };
    // 40 whole repeats of 2000 faces pass 76800; 38 do not. Mode 1 adds a copy past each end.
    Case const cases[] = {{40.0, Extrusion::kCentredRepeats, 40, true},
                          {38.0, Extrusion::kCentredRepeats, 38, false},
                          {38.0, Extrusion::kOverrunRepeats, 40, true}};
    for (Case const& c : cases) {
        messaging_test_support::RecordingScene scene;
        symbol.origins.clear();
        runAlong(c.length, c.mode);
        EXPECT_EQ(symbol.origins.size(), c.copies) << c.length << " mode " << c.mode;
        std::vector<long> const ids = scene.shownIds();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), Extrusion::kManySymbolFacesWarning), c.warned ? 1 : 0)
            << c.length << " mode " << c.mode;
    }
}

TEST_F(ExtrusionSymbolRepeatsTest, CentredRepeatsSplitTheRemainderAndStandUp)
{
    symbol.faces = 1;
    symbol.height = 2.0;
    extrusion.symbolSize[0] = 2.0; // twice the symbol's width: repeats of 2
    extrusion.symbolSize[1] = 1.0; // half its height
    runAlong(7.0, Extrusion::kCentredRepeats);
    ASSERT_EQ(symbol.origins.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(symbol.origins[i].getX(), 0.5 + 2.0 * static_cast<double>(i), 1e-12);
        EXPECT_NEAR(symbol.origins[i].getY(), 0.0, 1e-12);
        // The symbol's z runs along up, scaled to the wanted height.
        EXPECT_NEAR(symbol.tops[i].getZ() - symbol.origins[i].getZ(), 0.5, 1e-12);
    }
    EXPECT_EQ(symbol.objectIds, std::vector<std::int32_t>(3, 31));
}

TEST_F(ExtrusionSymbolRepeatsTest, OverrunDependsOnTheSymbolsProportionsAndTheRemainder)
{
    struct Case {
        double height;
        double length;
        std::int32_t overrun;
    };
    // A symbol as high as two widths overruns by two; a remainder adds one more.
    Case const cases[] = {{2.0, 10.0, 2}, {2.0, 10.5, 3}, {0.5, 10.0, 1}};
    for (Case const& c : cases) {
        symbol.faces = 1;
        symbol.height = c.height;
        extrusion.symbolSize[1] = c.height;
        symbol.origins.clear();
        runAlong(c.length, Extrusion::kOverrunRepeats);
        EXPECT_EQ(symbol.origins.size(), static_cast<std::size_t>(10 + 2 * c.overrun)) << c.height << " " << c.length;
    }
}

// A symbol of one flat unit square (along x, out y) that keeps what the copy's cut planes leave of it.
class CuttingSymbol : public RecordingSymbol
{
public:
    void copyFaces(copyDXFInfo& info, const Extrusion&) const override
    {
        std::vector<Location3> placed;
        for (Location3 const& corner : {Location3(0, 0, 0), Location3(1, 0, 0), Location3(1, 1, 0), Location3(0, 1, 0)}) {
            double p[4] = {};
            info.placement.multiplyNoNorm(corner, p);
            placed.emplace_back(p[0], p[1], p[2]);
        }
        std::vector<Location3> kept = info.cutToPlanes(placed);
        if (!kept.empty())
            pieces.push_back(kept);
    }

    double keptArea() const
    {
        double area = 0.0;
        for (std::vector<Location3> const& piece : pieces)
            for (std::size_t i = 0; i < piece.size(); ++i) {
                Location3 const& a = piece[i];
                Location3 const& b = piece[(i + 1) % piece.size()];
                area += (a.getX() * b.getY() - b.getX() * a.getY()) / 2.0;
            }
        return std::fabs(area);
    }

    double extreme(double (Location3::*coordinate)() const, bool largest) const
    {
        double result = largest ? -1e300 : 1e300;
        for (std::vector<Location3> const& piece : pieces)
            for (Location3 const& corner : piece)
                result = largest ? std::max(result, (corner.*coordinate)()) : std::min(result, (corner.*coordinate)());
        return result;
    }

    mutable std::vector<std::vector<Location3>> pieces;
};

class ExtrusionSymbolCutsTest : public ::testing::Test
{
protected:
    void runThrough(std::vector<Location3> const& points, std::int32_t mode)
    {
        path = points;
        extrusion.l3 = path.data();
        extrusion.pointCount = static_cast<std::int32_t>(path.size());
        extrusion.outVectors.assign(path.size(), vector3f(0, 1, 0));
        extrusion.upVectors.assign(path.size(), vector3f(0, 0, 1));
        extrusion.symbol = &symbol;
        extrusion.repeatMode = mode;
        extrusion.build3D(&builder);
    }

    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    CuttingSymbol symbol;
    Extrusion extrusion;
    std::vector<Location3> path;
};

TEST_F(ExtrusionSymbolCutsTest, CopiesAreCutAtTheEndsOfAStraightSegment)
{
    struct Case {
        std::int32_t mode;
        double area;
        double firstX;
        double lastX;
    };
    // 3.5 long: centred repeats leave a quarter free at each end; overrunning copies are cut flush with both.
    Case const cases[] = {{Extrusion::kCentredRepeats, 3.0, 0.25, 3.25}, {Extrusion::kOverrunRepeats, 3.5, 0.0, 3.5}};
    for (Case const& c : cases) {
        symbol.pieces.clear();
        runThrough({Location3(0, 0, 0), Location3(3.5, 0, 0)}, c.mode);
        EXPECT_NEAR(symbol.keptArea(), c.area, 1e-9) << c.mode;
        EXPECT_NEAR(symbol.extreme(&Location3::getX, false), c.firstX, 1e-9) << c.mode;
        EXPECT_NEAR(symbol.extreme(&Location3::getX, true), c.lastX, 1e-9) << c.mode;
    }
}

TEST_F(ExtrusionSymbolCutsTest, OverrunningCopiesMeetAtTheMitres)
{
    struct Case {
        std::vector<Location3> points;
        double area;
    };
    // A band of width 1 inside the path: the legs meet on the mitres without overlap or gap. The open L keeps
    // square ends; the closed square is mitred at its joint too.
    Case const cases[] = {
        {{Location3(0, 0, 0), Location3(4, 0, 0), Location3(4, 4, 0)}, 7.0},
        {{Location3(0, 0, 0), Location3(4, 0, 0), Location3(4, 4, 0), Location3(0, 4, 0), Location3(0, 0, 0)}, 12.0}};
    for (Case const& c : cases) {
        symbol.pieces.clear();
        runThrough(c.points, Extrusion::kOverrunRepeats);
        EXPECT_NEAR(symbol.keptArea(), c.area, 1e-9) << c.points.size();
        EXPECT_NEAR(symbol.extreme(&Location3::getX, false), 0.0, 1e-9) << c.points.size();
        EXPECT_NEAR(symbol.extreme(&Location3::getX, true), 4.0, 1e-9) << c.points.size();
        EXPECT_NEAR(symbol.extreme(&Location3::getY, false), 0.0, 1e-9) << c.points.size();
        EXPECT_NEAR(symbol.extreme(&Location3::getY, true), 4.0, 1e-9) << c.points.size();
    }
}

TEST(copyDXFInfoTest, CutKeepsTheSideTheNormalsFaceAndDropsWhatIsLeftBehind)
{
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    copyDXFInfo info(builder);
    std::vector<Location3> const square = {Location3(0, 0, 0), Location3(2, 0, 0), Location3(2, 2, 0), Location3(0, 2, 0)};
    EXPECT_EQ(info.cutToPlanes(square), square);
    info.cutPlanes = {Plane(Location3(1, 0, 0), Vector3(1, 0, 0))};
    EXPECT_EQ(info.cutToPlanes(square), (std::vector<Location3>{Location3(1, 0, 0), Location3(2, 0, 0),
                                                                  Location3(2, 2, 0), Location3(1, 2, 0)}));
    info.cutPlanes.push_back(Plane(Location3(0.5, 0, 0), Vector3(-1, 0, 0)));
    EXPECT_TRUE(info.cutToPlanes(square).empty());
}

TEST_F(ExtrusionSymbolRepeatsTest, SymbolsNeedNoProfile)
{
    extrusion.symbol = &symbol;
    EXPECT_TRUE(extrusion.isValidFor3D());
}

} // namespace
