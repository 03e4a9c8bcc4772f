#include "ZKModel/CAD3D/Extrusion.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/Molding/MoldingGeometry.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

// A cross-section with an outline or a symbol box.
class TestMolding : public MoldingGeometry
{
public:
    std::int16_t which() const override { return 122; }
    lobject* makeCopy() const override { return new TestMolding(*this); }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
    const polyLine* getOutline() const override { return outline.get(); }
    bool getSymbolSize(double& width, double& height) const override
    {
        width = symbolWidth;
        height = symbolHeight;
        return hasSymbol;
    }
    bool isMoldingSymbol() const override { return hasSymbol; }

    std::shared_ptr<polyLine> outline;
    bool hasSymbol = false;
    double symbolWidth = 0.0;
    double symbolHeight = 0.0;
};

class ExtrusionMoldingProfileTest : public ::testing::Test
{
protected:
    void SetUp() override { sm_in = 1.0; }
    void TearDown() override { sm_in = savedUnit; }

private:
    double savedUnit = sm_in;
};

TEST_F(ExtrusionMoldingProfileTest, OutlinesAreScaledMovedAndCut)
{
    struct Case {
        const char* name;
        bool closed;
        double height, width;
        std::int16_t bufferSize;
        std::vector<double> values; // lnum2 values
        std::int32_t lnum;
        bool doubleSided;
    };
    // A 4 x 2 rectangle from the origin, standing on y = 0 (flag 0); offset (1, 0.5).
    std::vector<Case> const cases = {
        {"scaled to 8 x 6", true, 6, 8, 20, {1, 0.5, 1, 6.5, 9, 6.5, 9, 0.5, 1, 0.5}, 10, false},
        {"no width: one unit per x", true, 6, 0, 20, {1, 0.5, 1, 6.5, 5, 6.5, 5, 0.5, 1, 0.5}, 10, false},
        {"no height: y as drawn", true, 0, 8, 20, {1, 0.5, 1, 2.5, 9, 2.5, 9, 0.5, 1, 0.5}, 10, false},
        {"two values kept back", true, 6, 8, 10, {1, 0.5, 1, 6.5, 9, 6.5, 9, 0.5}, 8, false},
        {"odd buffer", true, 6, 8, 9, {1, 0.5, 1, 6.5, 9, 6.5}, 6, false},
        {"open outline", false, 6, 8, 20, {1, 0.5, 1, 6.5, 9, 6.5, 1, 0.5}, 6, true},
    };
    for (Case const& c : cases) {
        TestMolding molding;
        molding.outline = polyline_test_support::outline({{0, 0}, {0, 2}, {4, 2}, {4, 0}}, c.closed);
        if (!c.closed) {
            // The open outline keeps the closed outline's box: 4 x 2.
            molding.outline = polyline_test_support::outline({{0, 0}, {0, 2}, {4, 2}}, false);
        }
        Extrusion extrusion;
        std::vector<double> buffer(static_cast<std::size_t>(c.bufferSize), -99.0);
        ASSERT_TRUE(extrusion.makeProfile(&molding, c.height, c.width, vector(1, 0.5), 0, buffer.data(),
                                          c.bufferSize, Extrusion::NoTrim))
            << c.name;
        EXPECT_EQ(extrusion.getlnum(), c.lnum) << c.name;
        ASSERT_EQ(extrusion.getlnum2(), static_cast<std::int32_t>(c.values.size())) << c.name;
        EXPECT_EQ(std::vector<double>(buffer.begin(), buffer.begin() + extrusion.getlnum2()), c.values) << c.name;
        EXPECT_EQ((extrusion.faceMarks & Extrusion::kDoubleSided) != 0, c.doubleSided) << c.name;
        for (std::size_t i = static_cast<std::size_t>(extrusion.getlnum2()); i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], -99.0) << c.name << " wrote past the profile at " << i;
    }
}

TEST_F(ExtrusionMoldingProfileTest, BuffersUnderEightValuesLeaveTheProfileEmpty)
{
    TestMolding molding;
    molding.outline = polyline_test_support::square(0, 0, 2);
    Extrusion extrusion;
    std::vector<double> buffer(7, -99.0);
    EXPECT_FALSE(extrusion.makeProfile(&molding, 2, 2, vector(0, 0), 1, buffer.data(), 7, Extrusion::FlatTrim));
    EXPECT_EQ(extrusion.profile, nullptr);
    EXPECT_EQ(extrusion.getlnum2(), 0);
    EXPECT_FALSE(extrusion.isValidFor3D());
    EXPECT_EQ(buffer, std::vector<double>(7, -99.0));
}

TEST_F(ExtrusionMoldingProfileTest, SymbolMoldingsTakeTheirSize)
{
    struct Case {
        double width;
        double expectedWidth;
    };
    // A symbol 2 wide and 4 high: without a width, half the height.
    Case const cases[] = {{0.0, 3.0}, {5.0, 5.0}};
    for (Case const& c : cases) {
        TestMolding molding;
        molding.hasSymbol = true;
        molding.symbolWidth = 2.0;
        molding.symbolHeight = 4.0;
        Extrusion extrusion;
        double buffer[8] = {};
        EXPECT_TRUE(extrusion.makeProfile(&molding, 6.0, c.width, vector(1, 2), 1, buffer, 8, Extrusion::FlatTrim));
        EXPECT_DOUBLE_EQ(extrusion.symbolSize[0], c.expectedWidth);
        EXPECT_DOUBLE_EQ(extrusion.symbolSize[1], 6.0);
        EXPECT_DOUBLE_EQ(extrusion.profileOffset.getDX(), 1.0);
        EXPECT_DOUBLE_EQ(extrusion.profileOffset.getDY(), 2.0);
        EXPECT_EQ(extrusion.symbolFlag, 1);
        EXPECT_EQ(extrusion.getlnum2(), 0);
    }
}

TEST_F(ExtrusionMoldingProfileTest, WithoutOutlineOrSymbolTheTrimIsUsed)
{
    struct Case {
        Extrusion::TrimType trim;
        double height;
        std::vector<double> values;
    };
    // An L trim no higher than the unit size is the flat trim's rectangle.
    std::vector<Case> const cases = {{Extrusion::LTrim, 1.0, {0, 0, 1.3, 0, 1.3, -1, 0, -1, 0, 0}},
                                     {Extrusion::FlatTrim, 1.0, {0, 0, 1.3, 0, 1.3, -1, 0, -1, 0, 0}},
                                     {Extrusion::NoTrim, 1.0, {}}};
    for (Case const& c : cases) {
        TestMolding molding;
        Extrusion extrusion;
        std::vector<double> buffer(16, 0.0);
        EXPECT_EQ(extrusion.makeProfile(&molding, c.height, 0.0, vector(0, 0), 0, buffer.data(), 16, c.trim),
                  !c.values.empty());
        ASSERT_EQ(extrusion.getlnum2(), static_cast<std::int32_t>(c.values.size()));
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(buffer[i], c.values[i], 1e-12) << i;
    }
}

} // namespace
