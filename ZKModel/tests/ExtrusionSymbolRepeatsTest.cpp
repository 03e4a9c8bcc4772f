#include "ZKModel/CAD3D/Extrusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/tests/MessagingTestSupport.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/CAD3D/ExtrusionSymbol.h"
#include "ZKModel/Symbol/Sym3DDXF.h"
#include "ZKModel/tests/Build3DTestSupport.h"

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

TEST_F(ExtrusionSymbolRepeatsTest, SymbolsNeedNoProfile)
{
    extrusion.symbol = &symbol;
    EXPECT_TRUE(extrusion.isValidFor3D());
}

} // namespace
