// The map of a block instance between block and plan: point mapping both ways, scales, mirroring, the
// insertion point and the device transform used for drawing.

#include <gtest/gtest.h>

#include <cmath>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/tests/support/BlockTestSupport.h"

namespace cad_block_inst_placement_test {

using block_test_support::makeBlock;
using block_test_support::placeInstance;

constexpr double kTolerance = 1e-9;

void expectNear(const location& actual, const location& expected, const std::string& what)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), kTolerance) << what;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), kTolerance) << what;
}

// A block 10 long and 4 wide with an instance of it.
class CadBlockInstPlacementTest : public ::testing::Test
{
protected:
    std::unique_ptr<cadBlock> block = makeBlock(10.0, 4.0);
    cadBlockInst instance;

    void SetUp() override { instance.setBlock(block.get(), false); }
    // The instance at S = (5, 7), direction (dx, dy), scaled by (xs, ys).
    void place(double dx, double dy, double xs, double ys, bool mirrored)
    {
        placeInstance(instance, location(5.0, 7.0), dx, dy, 10.0 * ys, 4.0 * xs);
        instance.setFlags(mirrored ? cadBlockInst::kMirrored : 0);
    }
};

TEST_F(CadBlockInstPlacementTest, BlockPointsLandAlongTheRightNormalAndTheBaseLine)
{
    struct Case
    {
        const char* what;
        double dx, dy, xs, ys;
        bool mirrored;
        location block;
        location plan;
    };
    const Case cases[] = {
        {"upright, x", 0, 1, 1, 1, false, {1, 0}, {6, 7}},
        {"upright, y", 0, 1, 1, 1, false, {0, 1}, {5, 8}},
        {"upright mirrored", 0, 1, 1, 1, true, {1, 0}, {4, 7}},
        {"turned to +x", 1, 0, 1, 1, false, {1, 0}, {5, 6}},
        {"turned to +x, y", 1, 0, 1, 1, false, {0, 1}, {6, 7}},
        {"scaled 2 x 3", 0, 1, 2, 3, false, {1, 1}, {7, 10}},
        {"mirrored and scaled 2 x 2", 0, 1, 2, 2, true, {1, 0}, {3, 7}},
    };
    for (const Case& c : cases) {
        place(c.dx, c.dy, c.xs, c.ys, c.mirrored);
        expectNear(instance.instanceTran(c.block), c.plan, c.what);
        short nonUniform = -1;
        expectNear(instance.instanceTranBack(c.plan, nonUniform), c.block, std::string(c.what) + " back");
        expectNear(instance.fromBlockParametric(c.block), c.plan, std::string(c.what) + " parametric");
        expectNear(instance.toBlockParametric(c.plan), c.block, std::string(c.what) + " parametric back");
    }
}

TEST_F(CadBlockInstPlacementTest, MappingBackReportsNonUniformScalesBeyondOneThousandth)
{
    const struct
    {
        double xs, ys;
        short nonUniform;
    } cases[] = {{1.0, 1.0, 0}, {1.0, 1.0009, 0}, {1.0, 1.002, 1}, {2.0, 2.0, 0}};
    for (const auto& c : cases) {
        place(0.6, 0.8, c.xs, c.ys, false);
        short nonUniform = -1;
        const location p(3.25, -1.5);
        expectNear(instance.instanceTranBack(instance.instanceTran(p), nonUniform), p, "round trip");
        EXPECT_EQ(nonUniform, c.nonUniform) << c.xs << " x " << c.ys;
    }
}

TEST_F(CadBlockInstPlacementTest, ScaleAnswersWhetherTheInstanceDiffersFromTheBlock)
{
    const struct
    {
        double xs;
        bool mirrored;
        std::int16_t answer;
    } cases[] = {{1.0, false, 0}, {1.00005, false, 0}, {1.00005, true, 1}, {1.5, false, 1}};
    for (const auto& c : cases) {
        place(0, 1, c.xs, 1.0, c.mirrored);
        double xScale = 0;
        double yScale = 0;
        short mirrored = -1;
        EXPECT_EQ(instance.getScale(xScale, yScale, mirrored), c.answer) << c.xs << " " << c.mirrored;
        EXPECT_NEAR(xScale, c.xs, kTolerance);
        EXPECT_NEAR(yScale, 1.0, kTolerance);
        EXPECT_EQ(mirrored, c.mirrored ? 1 : 0);
    }
}

TEST_F(CadBlockInstPlacementTest, SetScaleKeepsTheStartAndNeverShrinksToNothing)
{
    place(0, 1, 1, 1, false);
    instance.setScale(2.0, 0.5, 1);
    EXPECT_DOUBLE_EQ(instance.getWidth(), 8.0);
    EXPECT_DOUBLE_EQ(instance.getLength(), 5.0);
    EXPECT_TRUE(instance.isMirrored());
    expectNear(instance.getObjectPVector().start, location(5, 7), "start");

    instance.setScale(0.0, 0.0, 0);
    EXPECT_DOUBLE_EQ(instance.getWidth(), 0.0001);
    EXPECT_DOUBLE_EQ(instance.getLength(), 0.0001);
    EXPECT_FALSE(instance.isMirrored());
}

TEST_F(CadBlockInstPlacementTest, PlacingPutsTheInsertionPointWhereAsked)
{
    block->setInsertionPointOffset(location(1.0, -2.0));
    place(0.6, 0.8, 2.0, 1.5, true);
    instance.placeAt(location(-3.0, 4.0));
    expectNear(instance.getCenter(), location(-3.0, 4.0), "insertion point");
    expectNear(instance.getInsertionPoint(), location(-3.0, 4.0), "insertion point");
}

TEST_F(CadBlockInstPlacementTest, InsertionOffsetFollowsTheMapOfTheInstance)
{
    block->setInsertionPointOffset(location(1.0, 1.0));
    place(0, 1, 2.0, 3.0, true);
    const vector offset = instance.getInsertionPointOffsetVector();
    EXPECT_NEAR(offset.getDX(), -2.0, kTolerance);
    EXPECT_NEAR(offset.getDY(), 3.0, kTolerance);
}

TEST_F(CadBlockInstPlacementTest, ReflectingTheInstanceFlipsTheMirroredBit)
{
    place(0, 1, 1, 1, false);
    const location before = instance.instanceTran(location(1.0, 2.0));
    const pvector mirrorLine(location(0.0, 0.0), vector(0.0, 1.0));
    instance.vreflect(mirrorLine);
    EXPECT_TRUE(instance.isMirrored());
    location expected = before;
    expected.vreflect(mirrorLine);
    expectNear(instance.instanceTran(location(1.0, 2.0)), expected, "mirror image of the block point");
}

TEST_F(CadBlockInstPlacementTest, WithoutABlockMappingsGiveTheOrigin)
{
    cadBlockInst lonely;
    placeInstance(lonely, location(5.0, 7.0), 0, 1, 10, 4);
    expectNear(lonely.instanceTran(location(1, 1)), location(0, 0), "to plan");
    short nonUniform = 7;
    expectNear(lonely.instanceTranBack(location(1, 1), nonUniform), location(0, 0), "to block");
    EXPECT_EQ(nonUniform, 7);
    double xScale = 3;
    double yScale = 3;
    short mirrored = 3;
    EXPECT_EQ(lonely.getScale(xScale, yScale, mirrored), 0);
    EXPECT_EQ(xScale, 3);
    EXPECT_DOUBLE_EQ(lonely.getWidthFactor(), 1.0);
}

TEST_F(CadBlockInstPlacementTest, DeviceTransformAgreesWithThePointMap)
{
    angleX::setupAngleX();
    drawing_context_test::TestContext context;
    for (bool mirrored : {false, true}) {
        place(0.6, 0.8, 2.0, 1.5, mirrored);
        devTrans trans;
        instance.transFix(context, trans);
        for (const location& p : {location(0, 0), location(1, 0), location(0, 1), location(-2.5, 3)})
            expectNear(trans.toDev(p), instance.instanceTran(p), mirrored ? "mirrored" : "plain");
    }
}

} // namespace cad_block_inst_placement_test
